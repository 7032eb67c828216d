#pragma once
// The three shader programs of the desktop renderer, in the OpenGL ES 3.0 subset so the
// web build can use the same sources: lit (field, players, props), unlit (markers,
// trails, painted lines), and screen (pictures and text). Plus the sky gradient.
#include <GLES3/gl3.h>

#include <string>

namespace eng::gl {

struct WorldProgram {
  GLuint id = 0;
  GLint model = -1, viewProj = -1, normalMat = -1, texST = -1, tex = -1, colour = -1;
  GLint sunDir = -1, sunColour = -1, ambSky = -1, ambGround = -1, camPos = -1, fogColour = -1, fog = -1, cutoff = -1;
};

struct ScreenProgram {
  GLuint id = 0;
  GLint screen = -1, tex = -1;
};

struct SkyProgram {
  GLuint id = 0;
  GLint invViewProj = -1, camPos = -1, top = -1, horizon = -1, ground = -1;
};

struct Programs {
  WorldProgram lit;
  WorldProgram unlit;
  // The same with texels below an alpha cut-off discarded; kept apart because a shader
  // that may discard loses the early depth test.
  WorldProgram litCutout;
  WorldProgram unlitCutout;
  ScreenProgram screen;
  SkyProgram sky;
};

// Compiles and links all programs; false (with the reason in `error`) on failure.
bool buildPrograms(Programs& out, std::string& error);
void destroyPrograms(Programs& p);

}  // namespace eng::gl
