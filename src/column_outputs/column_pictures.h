// The PiCTeX pore-pressure pictures of the two poroelastic column programs,
// Vendrisk and Quillarn, each as the whole text of the file (LF line ends,
// numbers in the C locale): a 400 x 400 frame with a dotted 10 x 10 grid, the
// curve of p/p0 over the time range and the labels, in units of 0.35 pt; with
// colour a blue frame, a red curve and black labels, the picture defining the
// font \pictplotfontc.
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
std::string VendriskPicture(const std::vector<double>& curve, double T, bool color, std::string_view path,
                            std::string_view notice = {});

// Quillarn: record is the run's record (quillarn::Run::record), point i at
// (400 i dt / T, 400 record[i]) for i = 0..3999, ending after the first item
// whose x exceeds 400.
std::string QuillarnPicture(const std::vector<double>& record, double dt, double T, bool color, std::string_view path);

}  // namespace columns
