#pragma once

#include <string>

namespace engine {

// The shortest text that reads back as the same float, in fixed or scientific notation,
// whichever is shorter (fixed on a tie; a whole number in fixed notation is exact): "0.1",
// "150000", "1e+05", "1.5e-07", "76502432", "-0", "inf".
// The same text std::to_chars writes, for standard libraries that lack its floating-point form.
std::string FloatText(float value);

}  // namespace engine
