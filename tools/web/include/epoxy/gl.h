#pragma once
// The browser build's GL header in place of libepoxy's: WebGL 2 is OpenGL ES 3.0, whose
// functions emscripten links directly, so there is nothing to load and never desktop GL.
#include <GLES3/gl3.h>

inline bool epoxy_is_desktop_gl() { return false; }
