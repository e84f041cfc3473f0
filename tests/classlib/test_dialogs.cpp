/*
 * Tests for message boxes and the snapshot delay setting. LaidOutBox builds a box through
 * MakeMessageBox and lays it out so that sizes can be measured without showing it. HelpLikeText
 * supplies text with lines of a chosen length. The message box tests measure the box's label
 * against the screen width: lines that fit must not wrap, a line wider than the screen must wrap,
 * and short text must give a small box. The snapshot test runs SnapshotDelayMs once per
 * environment value and restores the variable afterwards.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <cstdlib>
#include <string>

#include "forms.h"
#include "gui_support.h"

using namespace classlib;

namespace {

struct LaidOutBox {
  std::unique_ptr<QDialog> box;
  QLabel* label = nullptr;
  explicit LaidOutBox(const std::string& text, bool error = false) : box(MakeMessageBox(text, error)) {
    // The layout has to be activated here, because the label's geometry is only computed then and
    // the tests read contentsRect straight away.
    box->layout()->activate();
    // If no child is named "text", this stays null, which is why every test asserts on it first.
    label = box->findChild<QLabel*>("text");
  }
};

// A help text in the manner of the programs': short and long lines and
// blank lines between paragraphs.
std::string HelpLikeText(int longLineChars) {
  std::string longLine;
  while (int(longLine.size()) < longLineChars) longLine += "The solution is obtained using transforms, ";
  // The phrase is repeated until the line is long enough, then cut to exactly that length; for 110
  // this gives a 43-character phrase twice plus 24 characters.
  longLine.resize(longLineChars);
  return "Title\n\n" + longLine + "\n  nu : Poisson's ratio,\n\n" + longLine + "\nOption :\n\n";
}

TEST(MessageBox, EveryLineOfAHelpTextStaysOnOneLine) {
  for (bool error : {false, true}) {
    const std::string text = HelpLikeText(110);
    LaidOutBox b(text, error);
    ASSERT_NE(b.label, nullptr);
    const QFontMetrics fm(b.label->font());
    const QString lines = QString::fromStdString(text);
    int widest = 0, count = 0;
    // Every piece between newlines is counted, including empty ones from the blank lines and the
    // trailing "\n\n", so count is the number of lines the label should show.
    for (const QString& line : lines.split('\n')) {
      widest = std::max(widest, fm.horizontalAdvance(line));
      ++count;
    }
    // The long lines are wider than a box of half the screen would hold.
    ASSERT_GT(widest, Screen::Width() / 2) << "the text does not test wrapping";
    ASSERT_LT(widest, Screen::Width() - 100);
    EXPECT_FALSE(b.label->wordWrap());
    EXPECT_GE(b.label->contentsRect().width(), widest) << "error box: " << error;
    // As many text lines as the text has, no more: nothing wrapped.
    EXPECT_LT(b.label->contentsRect().height(), (count + 1) * fm.lineSpacing()) << "error box: " << error;
    // The lowest allowed height is count lines with the leading after the last one left out.
    EXPECT_GE(b.label->contentsRect().height(), count * fm.lineSpacing() - fm.leading());
    EXPECT_LE(b.box->width(), Screen::Width());
  }
}

TEST(MessageBox, ALineWiderThanTheScreenBreaksWithinIt) {
  LaidOutBox b(HelpLikeText(400));
  ASSERT_NE(b.label, nullptr);
  EXPECT_TRUE(b.label->wordWrap());
  EXPECT_LE(b.box->width(), Screen::Width());
  EXPECT_GT(b.box->width(), Screen::Width() / 2);
}

TEST(MessageBox, ShortTextGivesASmallBox) {
  LaidOutBox b("Datafile not saved");
  ASSERT_NE(b.label, nullptr);
  EXPECT_LT(b.box->width(), Screen::Width() / 2);
  EXPECT_EQ(b.label->text(), "Datafile not saved");
}

// The numbers the environment of a snapshot run gives.
TEST(Snapshot, DelayIsAWholeNumberOfMillisecondsOrTheDefault) {
  struct Case {
    const char* value;  // nullptr: unset
    int ms;
  };
  const Case cases[] = {{nullptr, 500},
                        {"250", 250},
                        {"0", 0},
                        {"600000", 600000},
                        {"600001", 500},
                        {"", 500},
                        {"abc", 500},
                        {"12x", 500},
                        {"-5", 500},
                        {" 7", 500},
                        {"+7", 500},
                        {"1e3", 500},
                        {"99999999999999999999", 500}};
  const char* saved = std::getenv("SOIL_SNAPSHOT_MS");
  // The value is copied because the pointer returned by getenv may not stay valid once setenv
  // changes the variable.
  const std::string keep = saved ? saved : "";
  for (const Case& c : cases) {
    if (c.value)
      ::setenv("SOIL_SNAPSHOT_MS", c.value, 1);
    else
      ::unsetenv("SOIL_SNAPSHOT_MS");
    EXPECT_EQ(SnapshotDelayMs(), c.ms) << (c.value ? c.value : "(unset)");
  }
  if (saved)
    ::setenv("SOIL_SNAPSHOT_MS", keep.c_str(), 1);
  else
    ::unsetenv("SOIL_SNAPSHOT_MS");
}

}  // namespace
