// Small conversions between the library's types and Qt's, shared by the
// library's own sources (not part of its interface).
#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <string>

#include "canvas.h"

namespace classlib::detail {

inline QString Q(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
inline std::string S(const QString& s) { return s.toUtf8().toStdString(); }

// Fills the widget with a solid colour (background and button face).
inline void SetBackground(QWidget* w, TColor c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, QColor::fromRgb(c));
  p.setColor(QPalette::Button, QColor::fromRgb(c));
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

}  // namespace classlib::detail
