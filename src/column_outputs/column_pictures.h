// The PiCTeX pictures of the three column programs, each as the whole text of
// the file (LF line ends, numbers in the C locale):
//  - the pore-pressure picture of Vendrisk and Quillarn: a 400 x 400 frame
//    with a dotted 10 x 10 grid, the curve of p/p0 over the time range and
//    the labels, in units of 0.35 pt; with colour a blue frame, a red curve
//    and black labels, the picture defining the font \pictplotfontc;
//  - the pile picture of Voruze: a 20 x 200 box, node 0 at the top, one bar
//    per node whose stress exceeds 0.001 in size, in units of 1 pt; with
//    colour the bars are red (stress below -0.001) or blue (above 0.001).
//    This picture names \pictplotfontc without defining it.
// The label is "Fig:" followed by the chosen file's name without folder and
// without extension (up to its first full stop, at most 24 characters).
// Values that are not finite are left out (a time axis that is not finite
// ends the curve), so the file holds numbers only. Free of Qt.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace columns {

// Vendrisk: curve holds the 101 values of p/p0 (vendrisk::PressureCurve),
// point i at (4 i, 400 curve[i]); T is the time range printed "%12.6g" at the
// end of the time axis. A notice, when not empty, is one more label, centred
// above the frame at (200, 420), after the label of the p axis.
std::string VendriskPicture(const std::vector<double>& curve, double T, bool color,
                            std::string_view path, std::string_view notice = {});

// Quillarn: record is the run's record (quillarn::Run::record), point i at
// (400 i dt / T, 400 record[i]) for i = 0..3999, ending after the first item
// whose x exceeds 400.
std::string QuillarnPicture(const std::vector<double>& record, double dt, double T, bool color,
                            std::string_view path);

// Voruze: stress holds nodes 0..n (voruze::PileRun::Stress()), node i at
// y = 200 - i (200 / n), its bar from (10, y) to (10 - 10 stress[i], y).
// Two calls with the same state give the same text.
std::string VoruzePicture(const std::vector<double>& stress, int n, bool color,
                          std::string_view path);

}  // namespace columns
