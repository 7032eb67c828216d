#pragma once
// The shader programs of the desktop renderer, in the OpenGL ES 3.0 subset (GLSL ES 3.00)
// so the web build can use the same sources: the world shader in its variants (lit or
// unlit, with or without an alpha cut-out, rigid or skinned), the screen shader (pictures
// and text) and the sky gradient. Each program is compiled on its first use, so a screen
// that draws only pictures starts without waiting for the world shaders.
#include <GLES3/gl3.h>

#include <array>
#include <string>

namespace eng::gl {

// The matrices one skinned draw can use (uniform vectors: 4 each; GLES 3.0 promises 256).
inline constexpr int kSkinPaletteSize = 32;

struct WorldProgram {
  GLuint id = 0;
  GLint model = -1, viewProj = -1, normalMat = -1, texST = -1, tex = -1, colour = -1, bones = -1;
  GLint sunDir = -1, sunColour = -1, ambSky = -1, ambGround = -1, camPos = -1, fogColour = -1, fog = -1, cutoff = -1;
  // The camera pass whose view and lighting this program holds now.
  unsigned pass = 0;
};

struct ScreenProgram {
  GLuint id = 0;
  GLint screen = -1, tex = -1;
};

struct SkyProgram {
  GLuint id = 0;
  GLint invViewProj = -1, camPos = -1, top = -1, horizon = -1, ground = -1;
};

struct WorldVariant {
  bool lit = true;
  // Texels below an alpha cut-off are discarded; kept apart because a shader that may
  // discard loses the early depth test.
  bool cutout = false;
  // Vertices moved by a palette of part matrices instead of one model matrix.
  bool skinned = false;
  int index() const { return (lit ? 1 : 0) | (cutout ? 2 : 0) | (skinned ? 4 : 0); }
};

class Programs {
 public:
  Programs() = default;
  ~Programs() = default;
  Programs(const Programs&) = delete;
  Programs& operator=(const Programs&) = delete;

  // Null when the program does not compile (the reason is logged once).
  WorldProgram* world(WorldVariant variant);
  ScreenProgram* screen();
  SkyProgram* sky();
  // Needs the context that built the programs to be current.
  void destroy();

 private:
  enum class State { NotBuilt, Built, Failed };
  template <typename Program, typename Build>
  static Program* ensureBuilt(State& state, Program& program, Build&& build);

  std::array<WorldProgram, 8> world_{};
  std::array<State, 8> worldState_{};
  ScreenProgram screen_;
  State screenState_ = State::NotBuilt;
  SkyProgram sky_;
  State skyState_ = State::NotBuilt;
};

}  // namespace eng::gl
