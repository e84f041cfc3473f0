// The PiCTeX pictures of the moving-load program: the depth profiles of
// w mu/P or of Szz l/P with their grid, scale arrow, labels and caption, as
// one text ready to be written. Free of Qt.
#pragma once

#include <string>
#include <string_view>

#include "colour_field.h"
#include "parameters.h"

namespace dromvel {

// The whole file text for the parameters p (nu, zeta, v/c and factor are
// used) and the chosen file's name (its base name, soil::FileBaseName, made
// safe by soil::LabelName, goes into the comment line and the label).
std::string DisplacementPicture(const Parameters& p, std::string_view fileName);
std::string StressPicture(const Parameters& p, std::string_view fileName);
std::string ProfilePicture(FieldKind kind, const Parameters& p, std::string_view fileName);

// The caption: "Moving point load, $w$:  " (or $\sigma_{zz}$), then nu as
// typed (ShortestDecimal), zeta and v/c each with as many decimals as its
// size asks for.
std::string PictureCaption(FieldKind kind, const Parameters& p);
// The arrow, 400 picture units long, spans 50/factor units of w and
// 1000/factor units of Szz; its label number is w trunc(50/factor), Szz
// trunc(1000/factor + 0.5).
int PictureLabelNumber(FieldKind kind, double factor);
// The shortest fixed-point text, with at least one decimal, that the
// fields' parser (soil::ParseReal) reads back as v: 0.25 for 0.25, 0.0 for
// 0, 0.499999 for 0.499999; a value that takes more than 17 decimals is
// written with 17 significant digits.
std::string ShortestDecimal(double v);

}  // namespace dromvel
