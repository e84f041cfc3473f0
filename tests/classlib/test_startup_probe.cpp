#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "forms.h"
#include "startup_probe.h"

using namespace classlib;

namespace {

long long MonotonicNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// In a child process: a window whose client area a panel covers wholly (so
// the window itself is never painted, only the panel on it), watched by the
// probe, shown, and the messages let through a bounded number of times. The
// probe ends the process with status 0 and its line in `out`; status 3
// means it never reported.
void ShowCoveredWindowUnderProbe(const std::string& out) {
  if (std::freopen(out.c_str(), "w", stdout) == nullptr) std::_Exit(4);
  auto* form = Application().CreateForm<TForm>("ProbedWindow");
  form->SetBounds(0, 0, 200, 100);
  auto* panel = new TPanel(form, form, "covering", clr::Lime, form->FormFont());
  panel->SetBounds(0, 0, 200, 100);
  panel->Widget()->setAutoFillBackground(true);
  ProbeFirstPaint(form);
  form->Show();
  for (int i = 0; i < 200; ++i) QCoreApplication::processEvents();
  std::_Exit(3);
}

}  // namespace

TEST(StartupProbe, ReportsTheFirstPaintOfAWindowItsChildrenCoverAndEnds) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string out = dir.filePath("probe.txt").toStdString();
  const long long before = MonotonicNs();
  EXPECT_EXIT(ShowCoveredWindowUnderProbe(out), ::testing::ExitedWithCode(0), "");
  std::ifstream in(out);
  std::string word;
  long long ns = 0;
  in >> word >> ns;
  EXPECT_EQ(word, "first-window");
  EXPECT_GT(ns, before);
  EXPECT_LT(ns, MonotonicNs());
  std::string rest;
  EXPECT_FALSE(in >> rest) << "one line only: " << rest;
}
