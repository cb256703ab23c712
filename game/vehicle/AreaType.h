#pragma once
// The shape of a zombie group's formation area.
#include <cstdint>

enum class AreaType : int32_t { None = 0, Cube = 1, Sphere = 2 };
