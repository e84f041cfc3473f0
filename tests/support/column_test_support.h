// What the window tests of the column programs share: creating a window as
// the entry does, typing into a grid row and committing it by Enter,
// reading written files, logging a redraw and rendering a window to PNG.
#pragma once

#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "canvas_log.h"
#include "forms.h"
#include "grid_form.h"
#include "gui_support.h"
#include "text_files.h"

namespace coltest {

template <class F>
F* Create(F*& global) {
  guitest::Script().Clear();
  global = classlib::Application().CreateForm<F>();
  global->Show();
  return global;
}

template <class F>
void Destroy(F*& global) {
  guitest::InstallScripts();
  classlib::Application().DestroyForms();
  global = nullptr;
}

// Selects the row (committing the row left), writes the text into its value
// cell and presses Enter, which commits it and moves on.
inline void Enter(column_windows::TGridForm* w, int row, const std::string& text) {
  if (w->DataGrid->Row() != row) w->DataGrid->SetRow(row);
  w->DataGrid->SetCell(1, row, text);
  w->DataGrid->PressKey(Qt::Key_Return);
}

inline std::string Cell(column_windows::TGridForm* w, int row) { return w->DataGrid->Cell(1, row); }

using guitest::Lines;
using guitest::ReadFile;

// Every cell text of the window's grids.
inline std::vector<std::string> GridTexts(column_windows::TGridForm* w) {
  std::vector<std::string> t;
  for (classlib::TStringGrid* g : {w->DataGrid.get(), w->VelocitiesGrid.get()}) {
    if (!g) continue;
    for (int r = 0; r < g->RowCount(); ++r)
      for (int c = 0; c < g->ColCount(); ++c) t.push_back(g->Cell(c, r));
  }
  return t;
}

inline bool ShowsNoNonNumber(column_windows::TGridForm* w) {
  for (const std::string& s : GridTexts(w))
    if (s.find("nan") != std::string::npos || s.find("inf") != std::string::npos) return false;
  return true;
}

// The folder for PNGs of the windows: SOIL_SNAPSHOT_DIR when set.
inline std::string SnapshotDir() {
  static const std::string dir = [] {
    const char* d = std::getenv("SOIL_SNAPSHOT_DIR");
    return d ? std::string(d) : guitest::TempDir();
  }();
  return dir;
}

// Renders the window to dir/name.png and counts its pixels of one colour
// (0xRRGGBB).
inline int RenderAndCount(QWidget* w, const std::string& name, unsigned rgb, QSize* size = nullptr) {
  const std::string path = SnapshotDir() + "/" + name + ".png";
  if (!classlib::RenderToPng(w, path)) return -1;
  const QImage img(QString::fromStdString(path));
  if (size) *size = img.size();
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) n += (img.pixel(x, y) & 0xffffffu) == rgb;
  return n;
}

}  // namespace coltest
