#pragma once
// Graphics-side copies of meshes and textures, uploaded on first use and again when their
// version changes; entries whose source is gone are released once a frame. Every mesh has
// buffers of its own, so a mesh that does not change is never sent again.
#include <GLES3/gl3.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace eng::gl {

struct GpuMesh {
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
};

struct GpuTarget {
  GLuint fbo = 0, colour = 0, depth = 0;
  int width = 0, height = 0;
};

class GlResources {
 public:
  ~GlResources();
  // Everything must be released while the context is current.
  void releaseAll();
  void releaseUnused();

  const GpuMesh* mesh(const std::shared_ptr<Mesh>& mesh);
  // The GL texture of a texture (render textures: their colour buffer); white when null.
  GLuint texture(const std::shared_ptr<Texture>& texture);
  // The framebuffer of a render texture, made on first use.
  const GpuTarget* target(const std::shared_ptr<RenderTexture>& texture);
  GLuint white();

 private:
  struct MeshEntry {
    std::weak_ptr<Mesh> source;
    std::uint64_t version = 0;
    bool valid = false;
    GpuMesh gpu;
  };
  struct TextureEntry {
    std::weak_ptr<Texture> owner;
    bool owned = false;
    std::uint64_t version = 0;
    GLuint id = 0;
  };
  struct TargetEntry {
    std::weak_ptr<RenderTexture> source;
    GpuTarget gpu;
  };
  void upload(const Mesh& m, GpuMesh& gpu);
  void uploadTexture(const Texture& t, GLuint id);

  std::map<const Mesh*, MeshEntry> meshes_;
  std::map<const Texture*, TextureEntry> textures_;
  std::map<const RenderTexture*, TargetEntry> targets_;
  GLuint white_ = 0;
  std::vector<float> vertexData_;  // kept between uploads
};

}  // namespace eng::gl
