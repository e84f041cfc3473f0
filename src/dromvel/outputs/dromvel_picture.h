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

// The caption: "Moving point load, $w$:  " (or $\sigma_{zz}$), then nu, zeta
// and v/c, each with as many decimals as its size asks for.
std::string PictureCaption(FieldKind kind, const Parameters& p);
// The arrow's label number: w trunc(50/factor), Szz trunc(100/factor + 0.5).
int PictureLabelNumber(FieldKind kind, double factor);

}  // namespace dromvel
