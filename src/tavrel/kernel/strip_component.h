// The five stress components shown by the strip-load program.
#pragma once

namespace tavrel {

enum class Component { S, Sxx, Sxz, Szz, T };

}  // namespace tavrel
