// The whole-file writer behind the text files, bitmaps and PDF prints: on a
// disk that fills up, on short writes and on a refused commit the user gets
// the box with the file and the system's reason, no partial file is left,
// an existing file stays byte for byte, and the next write works.
#include <gtest/gtest.h>

#include <QPageSize>
#include <QPrinter>
#include <cerrno>
#include <cstring>

#include "controls.h"
#include "forms.h"
#include "output_file.h"
#include "printer.h"
#include "small_disk.h"

using namespace classlib;

namespace {

// Sizes from 1 byte to 100 KB, around the 4096-byte pages and 8192-byte
// blocks where a disk's last free space ends.
const long long kSizes[] = {1,    2,     100,   1000,  3000,  4095,  4096,  4097,  6000,  8191,   8192,  8193,
                            9000, 11696, 12288, 16000, 16384, 32768, 65535, 65536, 65537, 100000, 102400};

// A text of n bytes in lines of varying characters, LF at the end of each.
std::string Text(long long n) {
  std::string s;
  s.reserve(size_t(n));
  for (long long i = 0; i < n; ++i) s += (i % 61 == 60) ? '\n' : char('0' + (i * 7 + i / 61) % 43);
  return s;
}

const std::string kGood = std::string(2999, 'g') + "\n";  // the good file a failed write must keep

// The system's words for an error number, as a file reports them (Qt's own
// for a full disk: "No space left on device").
std::string Reason(int error) { return qt_error_string(error).toStdString(); }

// The error box of every output, a text, a bitmap or a printed file alike.
std::string ErrorBox(const std::string& what, const std::string& path, int error) {
  return what + " \"" + path + "\": " + Reason(error) + "\nThe file has not been saved.";
}

QStringList Names(std::initializer_list<const char*> names) {
  QStringList l;
  for (const char* n : names) l << n;
  l.sort();
  return l;
}

// A PDF as a program writes it: its header, and its trailer at the end.
bool WholePdf(const std::string& bytes) {
  return bytes.size() > 500 && bytes.compare(0, 5, "%PDF-") == 0 &&
         bytes.find("%%EOF", bytes.size() - 16) != std::string::npos;
}

class FullDisk : public ::testing::Test {
 protected:
  void SetUp() override { guitest::Script().Clear(); }
  void TearDown() override { guitest::Script().Clear(); }
};

// A disk with no byte left: every size is refused at its first write, with
// the system's reason in the box; no temporary or partial file stays, an
// existing good file is kept byte for byte, and once there is room again
// the same write succeeds.
TEST_F(FullDisk, EverySizeIsRefusedAndTheNextWriteWorks) {
  guitest::SmallDisk disk(256 * 1024);
  if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a tmpfs here: " << disk.Why();
  for (const bool existing : {false, true}) {
    for (const long long n : kSizes) {
      SCOPED_TRACE(testing::Message() << n << " bytes" << (existing ? " over a good file" : ""));
      disk.Clear();
      const std::string path = disk.Path("out.tex");
      if (existing) guitest::Put(path, kGood);
      disk.Fill();
      const std::string text = Text(n);
      guitest::Script().Clear();
      EXPECT_FALSE(suite::WriteTextFile(path, text));
      EXPECT_EQ(guitest::Script().errors, std::vector<std::string>{ErrorBox("Cannot write file", path, ENOSPC)});
      EXPECT_EQ(disk.Files(), existing ? Names({"filler", "out.tex"}) : Names({"filler"}));
      EXPECT_EQ(guitest::Contents(path), existing ? kGood : "<none>");
      disk.Free();
      guitest::Script().Clear();
      EXPECT_TRUE(suite::WriteTextFile(path, text));
      EXPECT_TRUE(guitest::Script().errors.empty());
      EXPECT_EQ(guitest::Contents(path), text);
    }
  }
}

// An 8 KB disk: what fits is saved whole, what does not is refused with
// the reason and leaves nothing of itself. Over a good file of one page the
// room is the other page, as the old file stays until the new one is
// complete.
TEST_F(FullDisk, AnEightKilobyteDiskSavesWhatFitsAndRefusesTheRest) {
  guitest::SmallDisk disk(8192);
  if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a tmpfs here: " << disk.Why();
  for (const bool existing : {false, true}) {
    const long long room = existing ? 4096 : 8192;
    for (const long long n : kSizes) {
      SCOPED_TRACE(testing::Message() << n << " bytes" << (existing ? " over a good file" : ""));
      disk.Clear();
      const std::string path = disk.Path("good.tex");
      if (existing) guitest::Put(path, kGood);
      const std::string text = Text(n);
      guitest::Script().Clear();
      const bool saved = suite::WriteTextFile(path, text);
      EXPECT_EQ(saved, n <= room);
      EXPECT_EQ(disk.Files(), (saved || existing) ? Names({"good.tex"}) : QStringList{});
      if (saved) {
        EXPECT_TRUE(guitest::Script().errors.empty());
        EXPECT_EQ(guitest::Contents(path), text);
      } else {
        EXPECT_EQ(guitest::Script().errors, std::vector<std::string>{ErrorBox("Cannot write file", path, ENOSPC)});
        EXPECT_EQ(guitest::Contents(path), existing ? kGood : "<none>");
      }
    }
  }
}

// The bitmap and the PDF go through the same writer, with the library's
// own wording of the box.
TEST_F(FullDisk, BitmapAndPrintAreRefusedAndKeepTheOldFiles) {
  guitest::SmallDisk disk(1024 * 1024);
  if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a tmpfs here: " << disk.Why();
  TForm form("FormFullDisk");
  TImage image(&form, &form);
  image.SetBounds(0, 0, 64, 48);
  image.Canvas().Rectangle(0, 0, 64, 48);
  const std::string bmp = disk.Path("fig.bmp"), pdf = disk.Path("page.pdf");
  auto print = [&](const std::string& file) -> std::string {
    SetPrintHook([file](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(QString::fromStdString(file));
      p.setResolution(600);
      p.setFullPage(true);
      p.setPageSize(QPageSize(QPageSize::A4));
      return true;
    });
    const bool chosen = TPrintDialog().Execute();
    SetPrintHook(nullptr);
    if (!chosen) return "not chosen";
    try {
      Printer().BeginDoc();
      Printer().Canvas().TextOut(600, 600, "A page on a full disk");
      Printer().Canvas().Rectangle(600, 1200, 3000, 3000);
      Printer().EndDoc();
    } catch (const FileError& e) {
      return e.what();
    }
    return "";
  };
  image.SaveToFile(bmp);
  ASSERT_EQ(print(pdf), "");
  const std::string goodBmp = guitest::Contents(bmp), goodPdf = guitest::Contents(pdf);
  ASSERT_TRUE(WholePdf(goodPdf));
  disk.Fill();
  for (const std::string& name : {std::string("fig.bmp"), std::string("new.bmp")}) {
    const std::string path = disk.Path(name);
    try {
      image.SaveToFile(path);
      ADD_FAILURE() << name << " reported as saved";
    } catch (const FileError& e) {
      EXPECT_EQ(std::string(e.what()), ErrorBox("Cannot write file", path, ENOSPC));
    }
  }
  EXPECT_EQ(print(pdf), ErrorBox("Cannot write file", pdf, ENOSPC));
  EXPECT_EQ(print(disk.Path("new.pdf")), ErrorBox("Cannot write file", disk.Path("new.pdf"), ENOSPC));
  EXPECT_FALSE(Printer().Printing());
  EXPECT_EQ(disk.Files(), Names({"fig.bmp", "filler", "page.pdf"}));
  EXPECT_EQ(guitest::Contents(bmp), goodBmp);
  EXPECT_EQ(guitest::Contents(pdf), goodPdf);
  // With room again the next print and the next bitmap are whole.
  disk.Free();
  EXPECT_EQ(print(disk.Path("new.pdf")), "");
  const std::string again = guitest::Contents(disk.Path("new.pdf"));
  EXPECT_TRUE(WholePdf(again));
  EXPECT_EQ(again.size(), goodPdf.size());
  image.SaveToFile(disk.Path("new.bmp"));
  EXPECT_EQ(guitest::Contents(disk.Path("new.bmp")), goodBmp);
}

class WriteSeam : public FullDisk {};

// Short writes the system completes when asked again: the file is whole
// and reported as saved, at every size.
TEST_F(WriteSeam, ShortWritesAreCompletedByAskingForTheRest) {
  const std::string dir = guitest::TempDir();
  for (const long long step : {1LL, 1000LL, 4096LL}) {
    long long writes = 0;
    classlib::WriteSeam s;
    s.write = [&](long long, long long length) -> classlib::WriteSeam::Step {
      ++writes;
      return {std::min(length, step), 0};
    };
    guitest::WriteSeamGuard guard(s);
    for (const long long n : kSizes) {
      if (step == 1 && n > 20000) continue;  // a byte a write: the small sizes show it
      SCOPED_TRACE(testing::Message() << n << " bytes, " << step << " a write");
      writes = 0;
      const std::string text = Text(n);
      EXPECT_TRUE(suite::WriteTextFile(dir + "/short.tex", text));
      EXPECT_TRUE(guitest::Script().errors.empty());
      EXPECT_EQ(guitest::Contents(dir + "/short.tex"), text);
      EXPECT_EQ(writes, (n + step - 1) / step);
    }
  }
}

// A disk that takes part of the file and then refuses (a short write and
// then ENOSPC, or a refusal at once; an I/O error likewise): the box gives
// the reason, no file is left, an existing one is kept, and the next write
// without the fault is whole.
TEST_F(WriteSeam, ARefusalOnTheWayGivesTheBoxAndLeavesNoFile) {
  const struct {
    long long free;
    int error;
  } faults[] = {{0, ENOSPC}, {1, ENOSPC}, {4096, ENOSPC}, {8192, ENOSPC}, {5000, EIO}, {8192, EFBIG}};
  for (const bool existing : {false, true}) {
    for (const auto& f : faults) {
      for (const long long n : kSizes) {
        if (n <= f.free) continue;  // fits: nothing is refused
        SCOPED_TRACE(testing::Message() << n << " bytes on " << f.free << " free, " << Reason(f.error)
                                        << (existing ? ", over a good file" : ""));
        const std::string dir = guitest::TempDir(), path = dir + "/out.tex";
        if (existing) guitest::Put(path, kGood);
        const std::string text = Text(n);
        guitest::Script().Clear();
        {
          guitest::WriteSeamGuard guard(guitest::RefuseAfter(f.free, f.error));
          EXPECT_FALSE(suite::WriteTextFile(path, text));
        }
        EXPECT_EQ(guitest::Script().errors, std::vector<std::string>{ErrorBox("Cannot write file", path, f.error)});
        EXPECT_EQ(QDir(QString::fromStdString(dir)).entryList(QDir::Files | QDir::Hidden),
                  existing ? Names({"out.tex"}) : QStringList{});
        EXPECT_EQ(guitest::Contents(path), existing ? kGood : "<none>");
        guitest::Script().Clear();
        EXPECT_TRUE(suite::WriteTextFile(path, text));
        EXPECT_TRUE(guitest::Script().errors.empty());
        EXPECT_EQ(guitest::Contents(path), text);
      }
    }
  }
}

// Every byte written, but the commit that puts the file in place fails:
// the box, no file, the old one kept.
TEST_F(WriteSeam, ARefusedCommitGivesTheBoxAndLeavesNoFile) {
  for (const bool existing : {false, true}) {
    for (const long long n : kSizes) {
      SCOPED_TRACE(testing::Message() << n << " bytes" << (existing ? " over a good file" : ""));
      const std::string dir = guitest::TempDir(), path = dir + "/out.tex";
      if (existing) guitest::Put(path, kGood);
      const std::string text = Text(n);
      guitest::Script().Clear();
      {
        classlib::WriteSeam s;
        s.commit = [] { return EIO; };
        guitest::WriteSeamGuard guard(s);
        EXPECT_FALSE(suite::WriteTextFile(path, text));
      }
      EXPECT_EQ(guitest::Script().errors, std::vector<std::string>{ErrorBox("Cannot write file", path, EIO)});
      EXPECT_EQ(QDir(QString::fromStdString(dir)).entryList(QDir::Files | QDir::Hidden),
                existing ? Names({"out.tex"}) : QStringList{});
      EXPECT_EQ(guitest::Contents(path), existing ? kGood : "<none>");
      guitest::Script().Clear();
      EXPECT_TRUE(suite::WriteTextFile(path, text));
      EXPECT_EQ(guitest::Contents(path), text);
    }
  }
}

// A commit the system itself refuses: a folder has taken the file's name
// while it was written, so the written file cannot take its place. The box
// names the file, and the written bytes are gone.
TEST_F(WriteSeam, ACommitTheSystemRefusesLeavesNoFile) {
  const std::string dir = guitest::TempDir(), path = dir + "/out.tex";
  classlib::WriteSeam s;
  s.commit = [&] { return QDir().mkdir(QString::fromStdString(path)) ? 0 : EEXIST; };
  guitest::WriteSeamGuard guard(s);
  EXPECT_FALSE(suite::WriteTextFile(path, Text(5000)));
  ASSERT_EQ(guitest::Script().errors.size(), 1u);
  EXPECT_EQ(guitest::Script().errors[0].rfind("Cannot write file \"" + path + "\": ", 0), 0u)
      << guitest::Script().errors[0];
  EXPECT_NE(guitest::Script().errors[0].find("\nThe file has not been saved."), std::string::npos);
  EXPECT_TRUE(QDir(QString::fromStdString(dir)).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// The bitmap and the PDF share the checks: a short write then a refusal,
// and a refused commit, give the library's box and keep the old files;
// the next bitmap and print are whole.
TEST_F(WriteSeam, BitmapAndPrintShareTheChecks) {
  TForm form("FormWriteSeam");
  TImage image(&form, &form);
  image.SetBounds(0, 0, 120, 90);  // 32 kB of bitmap
  image.Canvas().Rectangle(0, 0, 120, 90);
  const std::string dir = guitest::TempDir(), bmp = dir + "/fig.bmp", pdf = dir + "/page.pdf";
  auto print = [&](const std::string& file) -> std::string {
    SetPrintHook([file](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(QString::fromStdString(file));
      p.setResolution(600);
      p.setFullPage(true);
      p.setPageSize(QPageSize(QPageSize::A4));
      return true;
    });
    TPrintDialog().Execute();
    SetPrintHook(nullptr);
    try {
      Printer().BeginDoc();
      Printer().Canvas().TextOut(600, 600, "A page");
      Printer().EndDoc();
    } catch (const FileError& e) {
      return e.what();
    }
    return "";
  };
  image.SaveToFile(bmp);
  ASSERT_EQ(print(pdf), "");
  const std::string goodBmp = guitest::Contents(bmp), goodPdf = guitest::Contents(pdf);
  ASSERT_TRUE(WholePdf(goodPdf));
  classlib::WriteSeam refusedCommit;
  refusedCommit.commit = [] { return EIO; };
  const struct {
    classlib::WriteSeam seam;
    int error;
  } faults[] = {{guitest::RefuseAfter(0, ENOSPC), ENOSPC},
                {guitest::RefuseAfter(300, ENOSPC), ENOSPC},
                {refusedCommit, EIO}};
  for (const auto& f : faults) {
    for (const std::string& name : {std::string("fig.bmp"), std::string("new.bmp")}) {
      guitest::WriteSeamGuard guard(f.seam);
      try {
        image.SaveToFile(dir + "/" + name);
        ADD_FAILURE() << name << " reported as saved";
      } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), ErrorBox("Cannot write file", dir + "/" + name, f.error));
      }
    }
    for (const std::string& name : {std::string("page.pdf"), std::string("new.pdf")}) {
      guitest::WriteSeamGuard guard(f.seam);
      EXPECT_EQ(print(dir + "/" + name), ErrorBox("Cannot write file", dir + "/" + name, f.error));
      EXPECT_FALSE(Printer().Printing());
    }
    EXPECT_EQ(QDir(QString::fromStdString(dir)).entryList(QDir::Files | QDir::Hidden), Names({"fig.bmp", "page.pdf"}));
    EXPECT_EQ(guitest::Contents(bmp), goodBmp);
    EXPECT_EQ(guitest::Contents(pdf), goodPdf);
  }
  EXPECT_EQ(print(dir + "/new.pdf"), "");
  EXPECT_TRUE(WholePdf(guitest::Contents(dir + "/new.pdf")));
  EXPECT_EQ(guitest::Contents(dir + "/new.pdf").size(), goodPdf.size());
  image.SaveToFile(dir + "/new.bmp");
  EXPECT_EQ(guitest::Contents(dir + "/new.bmp"), goodBmp);
}

}  // namespace
