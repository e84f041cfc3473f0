#include "output_file.h"

#include <QSaveFile>

#include "forms.h"

namespace suite {

bool WriteTextFile(const std::string& path, const std::string& text) {
  QSaveFile file(QString::fromUtf8(path.c_str()));
  auto fail = [&](const char* what) {
    file.cancelWriting();
    classlib::ShowError(std::string(what) + " \"" + path + "\": " + file.errorString().toUtf8().toStdString() +
                          "\nThe file has not been saved.");
    return false;
  };
  if (!file.open(QIODevice::WriteOnly)) return fail("Cannot create file");
  const qint64 n = file.write(text.data(), qint64(text.size()));
  if (n != qint64(text.size())) return fail("Cannot write file");
  if (!file.commit()) return fail("Cannot write file");
  return true;
}

}  // namespace suite
