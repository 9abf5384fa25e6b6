#pragma once
// OpenGL as the renderer speaks it: 3.3 core through libepoxy on the desktop, OpenGL ES 3.0
// (WebGL 2) in the browser. The two share everything the renderer calls; shaders are written
// once, in GLSL 330 core, and get the ES version line and precisions when compiled for the web
// (see ShaderProgram).

#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#define RAILMAG_GLES 1
#else
#include <epoxy/gl.h>
#endif
