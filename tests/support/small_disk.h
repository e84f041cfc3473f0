// A small file system of a test's own, to see what the programs do when a
// disk is full, and a guard for the whole-file writer's test seam, which
// makes the system's answers short or refusing wherever the tests run.
#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <string>

#include "file_writer.h"
#include "gui_support.h"

namespace guitest {

// A tmpfs of the given size mounted on a fresh temporary folder. Mounting
// needs the right to (root, for example); without it Mounted() is false and
// Why() says what the system answered, for the test to skip.
class SmallDisk {
 public:
  explicit SmallDisk(long long bytes) : dir_(TempDir()) {
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
    mounted_ = ::mount("tmpfs", dir_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, options.c_str()) == 0;
    if (!mounted_) why_ = std::strerror(errno);
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
    ::rmdir(dir_.c_str());
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool Mounted() const { return mounted_; }
  const std::string& Why() const { return why_; }
  const std::string& Dir() const { return dir_; }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }

  // Takes every byte still free with a file of its own ("filler"); Free
  // gives the space back.
  void Fill() const {
    const int fd = ::open(Path("filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd < 0) return;
    static const char block[4096] = {};
    while (::write(fd, block, sizeof block) > 0) {
    }
    ::close(fd);
  }
  void Free() const { ::unlink(Path("filler").c_str()); }
  // Removes every file but the filler.
  void Clear() const {
    for (const QString& f : Files())
      if (f != "filler") QFile::remove(QString::fromStdString(Path(f.toStdString())));
  }
  // The names of the files on the disk, sorted.
  QStringList Files() const {
    return QDir(QString::fromStdString(dir_)).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  }

 private:
  std::string dir_;
  bool mounted_ = false;
  std::string why_;
};

// Sets the writer's seam for the life of the guard.
class WriteSeamGuard {
 public:
  explicit WriteSeamGuard(classlib::WriteSeam seam) { classlib::SetWriteSeam(std::move(seam)); }
  ~WriteSeamGuard() { classlib::SetWriteSeam({}); }
  WriteSeamGuard(const WriteSeamGuard&) = delete;
  WriteSeamGuard& operator=(const WriteSeamGuard&) = delete;
};

// A system that takes at most `first` bytes in all and then refuses with
// `error` (a disk with `first` bytes free: ENOSPC).
inline classlib::WriteSeam RefuseAfter(long long first, int error) {
  classlib::WriteSeam s;
  s.write = [first, error](long long offset, long long length) -> classlib::WriteSeam::Step {
    if (offset >= first) return {0, error};
    return {std::min(length, first - offset), 0};
  };
  return s;
}

// The contents of a file, or "<none>" when there is none.
inline std::string Contents(const std::string& path) {
  QFile f(QString::fromStdString(path));
  if (!f.open(QIODevice::ReadOnly)) return "<none>";
  return f.readAll().toStdString();
}

inline void Put(const std::string& path, const std::string& bytes) {
  QFile f(QString::fromStdString(path));
  if (f.open(QIODevice::WriteOnly)) f.write(bytes.data(), qint64(bytes.size()));
}

}  // namespace guitest
