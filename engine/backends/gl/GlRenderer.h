#pragma once
// Draws the render state with OpenGL ES 3.0: every enabled camera in depth order (its
// viewport, clear mode, culling mask and target texture), then the screen pictures and
// texts ordered by depth. Needs a current GL context.
//
// A camera draws the opaque world near to far, then the cut-outs (whose discard would spoil
// the early depth test for what lies behind them), then the sky where nothing covers it,
// then the blended surfaces far to near. Characters are skinned on the GPU: their batches
// are uploaded once and moved by a palette of part matrices each frame.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/gl/GlResources.h"
#include "engine/backends/gl/GlShaders.h"
#include "engine/base/Math.h"
#include "engine/render/SkinnedRenderer.h"

namespace eng {
class Camera;
class Mesh;
class ScreenPicture;
class ScreenText;
struct Material;
}

namespace eng::gl {

struct FrameStats {
  int cameras = 0;
  int drawCalls = 0;
  int culled = 0;
};

class GlRenderer {
 public:
  GlRenderer() = default;
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  bool init(std::string& error);
  void shutdown();
  // Draws one frame into the default framebuffer of `width` x `height` pixels.
  void draw(int width, int height);
  const FrameStats& stats() const { return stats_; }

 private:
  // One mesh with one material at one pose, ready to draw.
  struct Item {
    const GpuMesh* gpu = nullptr;
    const Material* material = nullptr;
    Mat4 model{1.0f};
    // Skinned batches take their matrices from the character's parts instead of `model`.
    const SkinnedRenderer* skin = nullptr;
    const SkinnedRenderer::Batch* batch = nullptr;
    float distance = 0.0f;
    std::uint32_t order = 0;  // set when gathered
  };
  void gather(const Camera& camera, const Mat4& viewProj, const Vec3& camPos);
  void push(Item item);
  void drawCamera(const Camera& camera, int screenWidth, int screenHeight);
  void drawSky(const Mat4& viewProj, const Vec3& camPos);
  void drawItem(const Item& item, const Mat4& viewProj, const Vec3& camPos);
  void applyMaterial(const Material& m, const WorldProgram& p);
  void drawScreen(int width, int height);

  Programs programs_;
  GlResources resources_;
  GLuint skyVao_ = 0, skyVbo_ = 0;
  GLuint screenVao_ = 0, screenVbo_ = 0;
  bool ready_ = false;
  FrameStats stats_;
  unsigned pass_ = 0;  // counts camera passes, so shared uniforms are set once a pass
  // Scratch kept between frames so drawing does not allocate once warm.
  struct Element {
    float depth;
    std::uint64_t order;
    ScreenPicture* picture;
    ScreenText* text;
  };
  struct ScreenBatch {
    GLuint texture;
    GLint first;
    GLsizei count;
  };
  std::vector<Camera*> cameras_;
  std::vector<Item> opaque_, cutout_, transparent_;
  std::vector<std::shared_ptr<Mesh>> trailMeshes_;
  std::array<Mat4, kSkinPaletteSize> palette_{};
  std::vector<Element> elements_;
  std::vector<float> screenVerts_;
  std::vector<ScreenBatch> screenBatches_;
};

}  // namespace eng::gl
