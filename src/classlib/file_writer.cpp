#include "file_writer.h"

#include <QSaveFile>
#include <algorithm>

#include "qt_glue.h"

namespace classlib {

using detail::Q;
using detail::S;

namespace {

WriteSeam seam;

// One write as the system performs it: the number of bytes it took, or -1
// with the reason, in the words the file would give for the error number.
qint64 SystemWrite(QSaveFile& file, const char* data, qint64 offset, qint64 length, std::string& reason) {
  if (seam.write) {
    const WriteSeam::Step s = seam.write(offset, length);
    if (s.taken <= 0) {
      reason = S(qt_error_string(s.error));
      return -1;
    }
    length = std::min<qint64>(length, s.taken);
  }
  const qint64 n = file.write(data, length);
  if (n <= 0) reason = S(file.errorString());
  return n;
}

}  // namespace

void SetWriteSeam(WriteSeam s) { seam = std::move(s); }

std::string FileErrorText(const std::string& path, const WriteFailure& failure) {
  return failure.what + " \"" + path + "\": " + failure.reason + "\nThe file has not been saved.";
}

std::optional<WriteFailure> WriteWholeFile(const std::string& path, std::string_view bytes) {
  QSaveFile file(Q(path));
  // Unbuffered: every write goes to the system at once, so that a refusal
  // is seen at the write with its reason, not lost in the commit.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    return WriteFailure{"Cannot create file", S(file.errorString())};
  // A file that is not committed takes its temporary file with it when it
  // goes; the reason is read before the cancel, which puts one of its own
  // in its place.
  auto fail = [&](std::string reason) {
    file.cancelWriting();
    return WriteFailure{"Cannot write file", std::move(reason)};
  };
  // The system may take a part of a write; asking again for the rest makes
  // it say why it takes no more (a full disk, a file size limit).
  const qint64 size = qint64(bytes.size());
  qint64 done = 0;
  while (done < size) {
    std::string reason;
    const qint64 n = SystemWrite(file, bytes.data() + done, done, size - done, reason);
    if (n <= 0) return fail(reason);
    done += n;
  }
  if (file.size() != size)
    return fail(std::to_string(file.size()) + " of " + std::to_string(size) + " bytes reached the file");
  // A refused commit removes the temporary file as a failed one does.
  const int refused = seam.commit ? seam.commit() : 0;
  if (refused != 0) file.cancelWriting();
  if (!file.commit())
    return WriteFailure{"Cannot write file", refused != 0 ? S(qt_error_string(refused)) : S(file.errorString())};
  return std::nullopt;
}

}  // namespace classlib
