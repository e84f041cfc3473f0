// The PiCTeX pile picture of Voruze, as the whole text of the file (LF line
// ends, numbers in the C locale): a 20 x 200 box, node 0 at the top, one bar
// per node whose stress exceeds 0.001 in size, in units of 1 pt; with colour
// the bars are red (stress below -0.001) or blue (above 0.001). The picture
// names \pictplotfontc without defining it. The label is "Fig:" followed by
// the chosen file's name without folder and without extension (up to its
// first full stop, at most 24 characters). Values that are not finite are
// left out. Free of Qt.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace voruze {

// stress holds nodes 0..n (voruze::PileRun::Stress()), node i at
// y = 200 - i (200 / n), its bar from (10, y) to (10 - 10 stress[i], y).
// Two calls with the same state give the same text.
std::string PilePicture(const std::vector<double>& stress, int n, bool color, std::string_view path);

}  // namespace voruze
