// The one value of pi the kernels of the suite use.
#pragma once

namespace soil {

inline constexpr double kPi = 3.141592653589793;  // 4 atan(1) in double

}  // namespace soil
