#pragma once
// Draws the render state with OpenGL ES 3.0: every enabled camera in depth order (its
// viewport, clear mode, culling mask and target texture), then the screen pictures and
// texts ordered by depth. Needs a current GL context.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/sdl/GlResources.h"
#include "engine/backends/sdl/GlShaders.h"
#include "engine/base/Math.h"

namespace eng {
class Camera;
class Mesh;
class ScreenPicture;
class ScreenText;
class SkinnedRenderer;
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
    std::shared_ptr<Mesh> mesh;      // uploaded and kept
    const Mesh* streamed = nullptr;  // built this frame (trails)
    const Material* material = nullptr;
    Mat4 model{1.0f};
    float distance = 0.0f;
  };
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
  // Scratch kept between frames so drawing does not allocate once warm.
  struct Element {
    float depth;
    std::uint64_t order;
    ScreenPicture* picture;
    ScreenText* text;
  };
  // A character's parts gathered into one mesh per material slot, once a frame, so a
  // player costs three draws rather than one per bone.
  struct MergedCharacter {
    const SkinnedRenderer* renderer = nullptr;
    std::array<std::unique_ptr<Mesh>, 3> slots;
  };
  const MergedCharacter& merged(const SkinnedRenderer& renderer);
  std::vector<MergedCharacter> merged_;
  std::size_t mergedUsed_ = 0;
  std::vector<Camera*> cameras_;
  std::vector<Item> opaque_, transparent_;
  std::vector<std::unique_ptr<Mesh>> trailMeshes_;
  std::vector<Element> elements_;
  std::vector<float> screenVerts_;
};

}  // namespace eng::gl
