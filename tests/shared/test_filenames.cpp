/*
 * Checks the path helpers in soil against tables of cases and against the system. Each
 * FileNameWithoutPath and FileNameWithoutExtension row runs through both the buffer form and the
 * string form, so the two must agree. The buffer form of FileNameWithoutPath also returns where
 * the name starts. The CurrentDirectory tests change the process's working directory and go back
 * to it before they end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "case_names.h"
#include "filenames.h"

namespace {

// One row holds the path, the name expected after its last separator, and the offset of that name,
// which the buffer form returns.
struct PathCase {
  const char* source;
  const char* tail;
  int start;
};

class FileNameWithoutPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(FileNameWithoutPathTest, TailAndStart) {
  const PathCase& c = GetParam();
  char dest[260];
  // The return is an offset, not a length: in "C:\work\fig1.tex" eight characters come before
  // fig1.tex, so it is 8.
  EXPECT_EQ(soil::FileNameWithoutPath(dest, sizeof dest, c.source), c.start);
  EXPECT_STREQ(dest, c.tail);
  EXPECT_EQ(soil::FileNameWithoutPath(std::string(c.source)), c.tail);
}

// A trailing separator gives an empty name with the offset just past it. With mixed separators the
// last one of either kind counts, so "a\b/c.tex" and "a/b\c.tex" both give c.tex at 4.
INSTANTIATE_TEST_SUITE_P(Separators, FileNameWithoutPathTest,
                         ::testing::Values(PathCase{"C:\\work\\fig1.tex", "fig1.tex", 8},
                                           PathCase{"fig1.tex", "fig1.tex", 0}, PathCase{"C:\\work\\", "", 8},
                                           PathCase{"C:fig1.tex", "C:fig1.tex", 0},  // a colon is no separator
                                           PathCase{"\\fig1.tex", "fig1.tex", 1},
                                           PathCase{"/home/me/fig1.tex", "fig1.tex", 9}, PathCase{"/home/me/", "", 9},
                                           PathCase{"/fig1.tex", "fig1.tex", 1}, PathCase{"a\\b/c.tex", "c.tex", 4},
                                           PathCase{"a/b\\c.tex", "c.tex", 4}, PathCase{"", "", 0}),
                         [](const auto& info) { return case_names::Name(info.param.source); });

TEST(FileNameWithoutPath, NeverOverrunsItsDestination) {
  char dest[8];
  std::memset(dest, 'x', sizeof dest);
  // The name starts at offset 5, after "/tmp/". Capacity 5 holds four characters and the
  // terminator, and the full offset is still returned.
  EXPECT_EQ(soil::FileNameWithoutPath(dest, 5, "/tmp/abcdefgh.tex"), 5);
  EXPECT_STREQ(dest, "abcd");
  // Byte 4 is the terminator, so an untouched byte 5 shows nothing was written past the capacity.
  EXPECT_EQ(dest[5], 'x');
  // Capacity 0 writes nothing at all.
  EXPECT_EQ(soil::FileNameWithoutPath(dest, 0, "/tmp/zz"), 5);
  // The old contents survive, so not even a terminator was written, though the offset 5 of "zz" is
  // still returned.
  EXPECT_STREQ(dest, "abcd");
}

struct StemCase {
  std::string source;
  std::string stem;
};

class FileNameWithoutExtensionTest : public ::testing::TestWithParam<StemCase> {};

TEST_P(FileNameWithoutExtensionTest, CutsAtFirstFullStopAnd24Bytes) {
  const StemCase& c = GetParam();
  char dest[25];
  soil::FileNameWithoutExtension(dest, c.source.c_str());
  EXPECT_EQ(std::string(dest), c.stem);
  EXPECT_EQ(soil::FileNameWithoutExtension(c.source), c.stem);
}

// A cut at 24 bytes never keeps part of a UTF-8 character. Bytes that begin no valid sequence are
// cut as plain bytes, so 20 letters and ten 0x80 bytes keep four of them.
INSTANTIATE_TEST_SUITE_P(
    Names, FileNameWithoutExtensionTest,
    ::testing::Values(StemCase{"fig1.tex", "fig1"}, StemCase{"fig.old.tex", "fig"}, StemCase{".tex", ""},
                      StemCase{"abcdefghijklmnopqrstuvwxyzABCD", "abcdefghijklmnopqrstuvwx"}, StemCase{"abc", "abc"},
                      StemCase{"", ""},
                      // 23 ASCII letters and a two-byte letter: the letter does not fit whole.
                      StemCase{"abcdefghijklmnopqrstuvw\xc3\xa9z.tex", "abcdefghijklmnopqrstuvw"},
                      // 22 letters and a two-byte letter fit exactly into 24 bytes.
                      StemCase{"abcdefghijklmnopqrstuv\xc3\xa9z", "abcdefghijklmnopqrstuv\xc3\xa9"},
                      // A four-byte character on bytes 21 to 24 is left out whole; on 20 to 23 it fits.
                      StemCase{"abcdefghijklmnopqrstu\xf0\x9f\x98\x80z", "abcdefghijklmnopqrstu"},
                      StemCase{"abcdefghijklmnopqrst\xf0\x9f\x98\x80z", "abcdefghijklmnopqrst\xf0\x9f\x98\x80"},
                      // A full stop right at the limit, and bytes that are no UTF-8: the cut stays at 24.
                      StemCase{"abcdefghijklmnopqrstuvwx.tex", "abcdefghijklmnopqrstuvwx"},
                      StemCase{"abcdefghijklmnopqrst" + std::string(10, '\x80'),
                               "abcdefghijklmnopqrst" + std::string(4, '\x80')}),
    [](const auto& info) { return case_names::Name(info.param.source); });

// Only full stops in the name itself count, and the first one ends the label, so "run.b.tex" gives
// run; FileBaseName instead gives 2 for run.2.tex.
TEST(FileBaseLabel, FolderWithFullStopDoesNotMatter) {
  EXPECT_EQ(soil::FileBaseLabel("D:\\my.dir\\TVSzz.tex"), "TVSzz");
  EXPECT_EQ(soil::FileBaseLabel("/home/me/my.dir/fig.tex"), "fig");
  EXPECT_EQ(soil::FileBaseLabel("run.b.tex"), "run");
}

TEST(CurrentDirectory, IsTheWorkingDirectory) {
  char buffer[4096];
  ASSERT_NE(::getcwd(buffer, sizeof buffer), nullptr);
  EXPECT_EQ(soil::CurrentDirectory(), buffer);
  // A working directory that no longer exists gives the root.
  char tmpl[] = "/tmp/cwdtestXXXXXX";
  ASSERT_NE(::mkdtemp(tmpl), nullptr);
  ASSERT_EQ(::chdir(tmpl), 0);
  // Removing the directory while the process is in it leaves a working directory that no longer
  // exists, which is the case that must give "/".
  ASSERT_EQ(::rmdir(tmpl), 0);
  EXPECT_EQ(soil::CurrentDirectory(), "/");
  // Going back to the starting directory kept in buffer keeps later tests out of the removed one.
  ASSERT_EQ(::chdir(buffer), 0);
}

TEST(CurrentDirectory, LongPathsHaveNoLimit) {
  char buffer[4096];
  ASSERT_NE(::getcwd(buffer, sizeof buffer), nullptr);
  char tmpl[] = "/tmp/cwdlongXXXXXX";
  ASSERT_NE(::mkdtemp(tmpl), nullptr);
  std::string path = tmpl;
  ASSERT_EQ(::chdir(tmpl), 0);
  const std::string part(100, 'd');
  for (int i = 0; i < 5; ++i) {
    ASSERT_EQ(::mkdir(part.c_str(), 0700), 0);
    ASSERT_EQ(::chdir(part.c_str()), 0);
    path += "/" + part;
  }
  EXPECT_EQ(soil::CurrentDirectory(), path);
  ASSERT_EQ(::chdir(buffer), 0);
  // rmdir removes only empty directories, so the deepest goes first: i = 5 names all five levels
  // and i = 1 only the first.
  for (int i = 5; i > 0; --i) {
    std::string p = tmpl;
    for (int k = 0; k < i; ++k) p += "/" + part;
    ::rmdir(p.c_str());
  }
  ::rmdir(tmpl);
}

// The base name between the last two full stops of the file name, whichever
// separator the path uses; a full stop in a folder name does not count.
struct BaseNameCase {
  std::string path;
  std::string base;
};

class FileBaseNameTest : public ::testing::TestWithParam<BaseNameCase> {};

TEST_P(FileBaseNameTest, BetweenTheLastTwoFullStopsOfTheFileName) {
  EXPECT_EQ(soil::FileBaseName(GetParam().path), GetParam().base);
}

// A name without any full stop, such as README, is kept whole, while ".tex" and "a..tex" give an
// empty base and "run.2.tex" gives 2.
INSTANTIATE_TEST_SUITE_P(BothSeparators, FileBaseNameTest,
                         ::testing::Values(BaseNameCase{"/x/v1.2/W.tex", "W"}, BaseNameCase{"C:\\x\\v1.2\\W.tex", "W"},
                                           BaseNameCase{"C:\\x/v1.2\\S.tex", "S"}, BaseNameCase{"/home/me/W.tex", "W"},
                                           BaseNameCase{"C:\\work\\run.2.tex", "2"}, BaseNameCase{"run.2.tex", "2"},
                                           BaseNameCase{"W.tex", "W"}, BaseNameCase{"/x/v1.2/README", "README"},
                                           BaseNameCase{"/x/.tex", ""}, BaseNameCase{"/x/a..tex", ""},
                                           BaseNameCase{"/x/", ""}, BaseNameCase{"", ""},
                                           BaseNameCase{"/x/fig\xc3\xa4.tex", "fig\xc3\xa4"},
                                           BaseNameCase{"/x/a-rather-long-name-of-more-than-forty-characters.tex",
                                                        "a-rather-long-name-of-more-than-forty-characters"}),
                         [](const auto& info) { return case_names::Name(info.param.path); });

}  // namespace
