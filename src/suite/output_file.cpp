#include "output_file.h"

#include <QSaveFile>

#include "forms.h"

namespace suite {

bool WriteTextFile(const std::string& path, const std::string& text) {
  QSaveFile file(QString::fromUtf8(path.c_str()));
  // The reason is read before the write is cancelled, which replaces it.
  auto fail = [&](const char* what) {
    const std::string reason = file.errorString().toUtf8().toStdString();
    file.cancelWriting();
    classlib::ShowError(std::string(what) + " \"" + path + "\": " + reason + "\nThe file has not been saved.");
    return false;
  };
  if (!file.open(QIODevice::WriteOnly)) return fail("Cannot create file");
  const qint64 n = file.write(text.data(), qint64(text.size()));
  if (n != qint64(text.size())) return fail("Cannot write file");
  if (!file.commit()) return fail("Cannot write file");
  return true;
}

}  // namespace suite
