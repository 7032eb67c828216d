/*
 * Holds the GLSL sources and turns them into linked programs when a caller first asks for one. A
 * request goes through ensureBuilt to the matching build function, which compiles and links the
 * sources and stores the uniform locations beside the program id. One pair of world sources serves
 * eight variants: buildWorld selects the parts with #define lines, and the variant's index picks
 * the slot that keeps the result. Each slot remembers success or failure, so later requests cost
 * only a state check. Every step here needs a current GL context.
 */
#include "engine/backends/gl/GlShaders.h"

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace eng::gl {

namespace {

// Surfaces are flat-faced, so lighting a vertex lights its whole face: it is worked out per
// vertex, for the front and for the back (double-sided surfaces show either), and the
// fragments only pick one.
const char* const kWorldVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColour;
uniform mat4 uViewProj;
uniform vec4 uTexST;
#ifdef SKINNED
// The parts are rigid and scaled evenly, so a matrix's upper 3x3 turns normals too.
layout(location = 4) in float aBone;
uniform mat4 uBones[PALETTE];
#else
uniform mat4 uModel;
uniform mat3 uNormalMat;
#endif
#ifdef LIT
uniform vec3 uSunDir;
uniform vec3 uSunColour;
uniform vec3 uAmbSky;
uniform vec3 uAmbGround;
out vec3 vLightFront;
out vec3 vLightBack;
vec3 lightFor(vec3 n) {
  float d = max(dot(n, -uSunDir), 0.0);
  return mix(uAmbGround, uAmbSky, n.y * 0.5 + 0.5) + uSunColour * d;
}
#endif
out vec2 vUv;
out vec4 vColour;
out vec3 vWorld;
void main() {
#ifdef SKINNED
  mat4 m = uBones[int(aBone + 0.5)];
  vec4 w = m * vec4(aPos, 1.0);
  vec3 normal = mat3(m) * aNormal;
#else
  vec4 w = uModel * vec4(aPos, 1.0);
  vec3 normal = uNormalMat * aNormal;
#endif
#ifdef LIT
  vec3 n = normalize(normal);
  vLightFront = lightFor(n);
  vLightBack = lightFor(-n);
#endif
  vWorld = w.xyz;
  vUv = aUv * uTexST.xy + uTexST.zw;
  vColour = aColour;
  gl_Position = uViewProj * w;
}
)";

// The cut-off is tested on the final alpha, after texture, tint and vertex colour are multiplied.
// Fog grows linearly with distance: with start 10 and end 30, a fragment 20 away gets f = 0.5. The
// max() avoids a division by zero when start equals end, and uFog.z = 0 turns fog off. Alpha is
// left unfogged, so blending is unaffected.
const char* const kWorldFragment = R"(
precision highp float;
#ifdef LIT
in vec3 vLightFront;
in vec3 vLightBack;
#endif
in vec2 vUv;
in vec4 vColour;
in vec3 vWorld;
uniform sampler2D uTex;
uniform vec4 uColour;
uniform vec3 uCamPos;
uniform vec3 uFogColour;
uniform vec3 uFog;  // start, end, on
uniform float uCutoff;
out vec4 outColour;
void main() {
  vec4 base = texture(uTex, vUv) * uColour * vColour;
#ifdef CUTOUT
  if (base.a < uCutoff) discard;
#endif
  vec3 c = base.rgb;
#ifdef LIT
  c *= gl_FrontFacing ? vLightFront : vLightBack;
#endif
  float dist = length(vWorld - uCamPos);
  float f = clamp((dist - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0) * uFog.z;
  outColour = vec4(mix(c, uFogColour, f), base.a);
}
)";

// Positions are pixels with y pointing up from the bottom edge. On a screen 800 wide, x = 0 maps
// to -1, 400 to 0 and 800 to 1.
const char* const kScreenVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColour;
void main() {
  vUv = aUv;
  vColour = aColour;
  gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kScreenFragment = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTex;
out vec4 outColour;
void main() { outColour = clamp(texture(uTex, vUv) * vColour, 0.0, 1.0); }
)";

const char* const kSkyVertex = R"(
layout(location = 0) in vec2 aPos;
out vec2 vNdc;
void main() {
  vNdc = aPos;
  gl_Position = vec4(aPos, 1.0, 1.0);  // on the far plane, behind everything drawn
}
)";

// The pixel is taken back through the inverse matrix to a point on the far plane, and the division
// by w undoes the perspective before the camera position is subtracted. Looking level gives the
// horizon colour. Below it, the ground colour is complete once dir.y reaches -1/6, since 6 * 1/6 =
// 1.
const char* const kSkyFragment = R"(
precision highp float;
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uCamPos;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec4 outColour;
void main() {
  vec4 p = uInvViewProj * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(p.xyz / p.w - uCamPos);
  vec3 c = dir.y >= 0.0 ? mix(uHorizon, uTop, pow(dir.y, 0.55)) : mix(uHorizon, uGround, min(1.0, -dir.y * 6.0));
  outColour = vec4(c, 1.0);
}
)";

// Returns 0 on failure, which GL does not use as a shader name, with the reason in `error`.
GLuint compile(GLenum type, const std::string& source, std::string& error) {
  const GLuint s = glCreateShader(type);
  const char* src = source.c_str();
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
    // At least one zeroed char, so log.data() is still a terminated string when the driver has no
    // log to give.
    std::vector<char> log(static_cast<std::size_t>(len > 1 ? len : 1));
    glGetShaderInfoLog(s, len, nullptr, log.data());
    error = std::string("shader compile: ") + log.data();
    glDeleteShader(s);
    return 0;
  }
  return s;
}

// Both sources get the version line and `defines` in front of them.
GLuint link(const std::string& defines, const char* vs, const char* fs, std::string& error) {
  // GLSL ES requires the version line before everything else, so the defines have to follow it.
  const std::string head = "#version 300 es\n" + defines;
  const GLuint v = compile(GL_VERTEX_SHADER, head + vs, error);
  if (!v) return 0;
  const GLuint f = compile(GL_FRAGMENT_SHADER, head + fs, error);
  if (!f) {
    glDeleteShader(v);
    return 0;
  }
  const GLuint p = glCreateProgram();
  glAttachShader(p, v);
  glAttachShader(p, f);
  glLinkProgram(p);
  // An attached shader is only marked for deletion and goes away with its program, so neither
  // handle has to be kept.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetProgramiv(p, GL_INFO_LOG_LENGTH, &len);
    std::vector<char> log(static_cast<std::size_t>(len > 1 ? len : 1));
    glGetProgramInfoLog(p, len, nullptr, log.data());
    error = std::string("shader link: ") + log.data();
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

bool buildWorld(WorldProgram& w, WorldVariant variant, std::string& error) {
  std::string defines;
  if (variant.lit) defines += "#define LIT 1\n";
  if (variant.cutout) defines += "#define CUTOUT 1\n";
  // The palette size comes from the C++ constant, which keeps the shader's array and the code that
  // fills it at the same length.
  if (variant.skinned) defines += "#define SKINNED 1\n#define PALETTE " + std::to_string(kSkinPaletteSize) + "\n";
  w.id = link(defines, kWorldVertex, kWorldFragment, error);
  if (!w.id) return false;
  // A uniform the variant does not use yields -1, such as uModel when skinned or uSunDir when
  // unlit. GL ignores writes to location -1, so callers can set values without checking the
  // variant.
  w.model = glGetUniformLocation(w.id, "uModel");
  w.viewProj = glGetUniformLocation(w.id, "uViewProj");
  w.normalMat = glGetUniformLocation(w.id, "uNormalMat");
  w.bones = glGetUniformLocation(w.id, "uBones");
  w.texST = glGetUniformLocation(w.id, "uTexST");
  w.tex = glGetUniformLocation(w.id, "uTex");
  w.colour = glGetUniformLocation(w.id, "uColour");
  w.sunDir = glGetUniformLocation(w.id, "uSunDir");
  w.sunColour = glGetUniformLocation(w.id, "uSunColour");
  w.ambSky = glGetUniformLocation(w.id, "uAmbSky");
  w.ambGround = glGetUniformLocation(w.id, "uAmbGround");
  w.camPos = glGetUniformLocation(w.id, "uCamPos");
  w.fogColour = glGetUniformLocation(w.id, "uFogColour");
  w.fog = glGetUniformLocation(w.id, "uFog");
  w.cutoff = glGetUniformLocation(w.id, "uCutoff");
  return true;
}

bool buildScreen(ScreenProgram& p, std::string& error) {
  p.id = link("", kScreenVertex, kScreenFragment, error);
  if (!p.id) return false;
  p.screen = glGetUniformLocation(p.id, "uScreen");
  p.tex = glGetUniformLocation(p.id, "uTex");
  return true;
}

bool buildSky(SkyProgram& p, std::string& error) {
  p.id = link("", kSkyVertex, kSkyFragment, error);
  if (!p.id) return false;
  p.invViewProj = glGetUniformLocation(p.id, "uInvViewProj");
  p.camPos = glGetUniformLocation(p.id, "uCamPos");
  p.top = glGetUniformLocation(p.id, "uTop");
  p.horizon = glGetUniformLocation(p.id, "uHorizon");
  p.ground = glGetUniformLocation(p.id, "uGround");
  return true;
}

}  // namespace

template <typename Program, typename Build>
Program* Programs::ensureBuilt(State& state, Program& program, Build&& build) {
  // A failed build stays Failed and is not tried again, which keeps a broken shader from being
  // recompiled on every request. Only destroy() puts the state back to NotBuilt.
  if (state == State::NotBuilt) {
    std::string error;
    state = build(program, error) ? State::Built : State::Failed;
    if (state == State::Failed) Log::error("renderer: " + error);
  }
  return state == State::Built ? &program : nullptr;
}

WorldProgram* Programs::world(WorldVariant variant) {
  // The index is a bit set, for example lit and skinned without cut-out gives 1 + 4 = 5, so the
  // eight combinations fill both arrays exactly.
  const auto i = static_cast<std::size_t>(variant.index());
  return ensureBuilt(worldState_[i], world_[i], [variant](WorldProgram& p, std::string& e) { return buildWorld(p, variant, e); });
}

ScreenProgram* Programs::screen() { return ensureBuilt(screenState_, screen_, buildScreen); }

SkyProgram* Programs::sky() { return ensureBuilt(skyState_, sky_, buildSky); }

void Programs::destroy() {
  for (WorldProgram& w : world_)
    if (w.id) glDeleteProgram(w.id);
  if (screen_.id) glDeleteProgram(screen_.id);
  if (sky_.id) glDeleteProgram(sky_.id);
  // Clearing ids and states together lets the next request build again, failed programs included.
  // Pointers handed out earlier now refer to emptied structs and must be asked for again.
  world_ = {};
  worldState_ = {};
  screen_ = {};
  sky_ = {};
  screenState_ = skyState_ = State::NotBuilt;
}

}  // namespace eng::gl
