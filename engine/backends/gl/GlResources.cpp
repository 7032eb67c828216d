/*
 * Creates GL objects for meshes, textures and render textures on first request and hands back the
 * same ones until the source changes. Each cache is keyed by the source's address and also holds a
 * weak pointer, which tells a live source from a dead one or from a new one at the same address.
 * Lookups upload when the version differs, or rebuild a target when its size does. releaseUnused()
 * drops entries of dead sources and releaseAll() empties everything; both need the GL context
 * current.
 */
#include "engine/backends/gl/GlResources.h"

#include <vector>

namespace eng::gl {

namespace {
constexpr int kFloatsPerVertex = 13;  // position 3, normal 3, uv 2, colour 4, bone 1

// Resetting the struct clears the names, so a second call deletes nothing and upload() knows to
// generate new ones.
void deleteMesh(GpuMesh& g) {
  if (g.vao) glDeleteVertexArrays(1, &g.vao);
  if (g.vbo) glDeleteBuffers(1, &g.vbo);
  if (g.ibo) glDeleteBuffers(1, &g.ibo);
  g = GpuMesh{};
}

void deleteTarget(GpuTarget& t) {
  if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
  if (t.colour) glDeleteTextures(1, &t.colour);
  if (t.depth) glDeleteRenderbuffers(1, &t.depth);
  t = GpuTarget{};
}
}  // namespace

GlResources::~GlResources() = default;

// The shared white texture is freed too; its zeroed name lets white() create it again on demand.
void GlResources::releaseAll() {
  for (auto& [k, e] : meshes_) deleteMesh(e.gpu);
  meshes_.clear();
  for (auto& [k, e] : textures_)
    if (e.id) glDeleteTextures(1, &e.id);
  textures_.clear();
  for (auto& [k, e] : targets_) deleteTarget(e.gpu);
  targets_.clear();
  if (white_) glDeleteTextures(1, &white_);
  white_ = 0;
}

// The caches hold no strong references, so a source can die at any time and its GL objects wait
// here for the next sweep. Pointers returned earlier by mesh() or target() are invalid once their
// entry is erased.
void GlResources::releaseUnused() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.source.expired()) {
      deleteMesh(it->second.gpu);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.owned && it->second.owner.expired()) {
      if (it->second.id) glDeleteTextures(1, &it->second.id);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = targets_.begin(); it != targets_.end();) {
    if (it->second.source.expired()) {
      deleteTarget(it->second.gpu);
      it = targets_.erase(it);
    } else {
      ++it;
    }
  }
}

// Interleaves the vertex arrays into one buffer of 13 floats (52 bytes) per vertex. The GL names
// are generated once and reused by later uploads, so a mesh that changes every frame keeps its
// vertex array. vertexData_ is shared scratch between calls.
void GlResources::upload(const Mesh& m, GpuMesh& g) {
  const std::size_t n = m.positions.size();
  std::vector<float>& data = vertexData_;
  data.resize(n * kFloatsPerVertex);
  for (std::size_t i = 0; i < n; ++i) {
    float* v = &data[i * kFloatsPerVertex];
    const Vec3 p = m.positions[i];
    // Optional arrays may be short or empty: missing entries become an up normal, zero uv, white
    // colour and bone 0.
    const Vec3 nrm = i < m.normals.size() ? m.normals[i] : kUp;
    const Vec2 uv = i < m.uvs.size() ? m.uvs[i] : Vec2(0.0f);
    const Vec4 c = i < m.colours.size() ? m.colours[i] : Vec4(1.0f);
    const float bone = i < m.bones.size() ? static_cast<float>(m.bones[i]) : 0.0f;
    v[0] = p.x; v[1] = p.y; v[2] = p.z;
    v[3] = nrm.x; v[4] = nrm.y; v[5] = nrm.z;
    v[6] = uv.x; v[7] = uv.y;
    v[8] = c.x; v[9] = c.y; v[10] = c.z; v[11] = c.w;
    v[12] = bone;
  }
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
  }
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_DYNAMIC_DRAW);
  // The index buffer binding is stored in the vertex array, so it has to be made while that is
  // bound. Unbinding the array at the end keeps later binds from altering it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * sizeof(std::uint32_t)), m.indices.data(), GL_DYNAMIC_DRAW);
  const GLsizei stride = kFloatsPerVertex * sizeof(float);
  auto attrib = [&](GLuint loc, GLint size, int offset) {
    glEnableVertexAttribArray(loc);
    glVertexAttribPointer(loc, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offset) * sizeof(float)));
  };
  // Location, component count and offset in floats; the offsets are running sums of 3, 3, 2 and 4,
  // and must match the order written above.
  attrib(0, 3, 0);
  attrib(1, 3, 3);
  attrib(2, 2, 6);
  attrib(3, 4, 8);
  attrib(4, 1, 12);
  glBindVertexArray(0);
  g.indexCount = static_cast<GLsizei>(m.indices.size());
}

// Returns null for a missing, invalid or index-free mesh, which the renderer's push() then drops.
// A bad result is remembered with the version, so the mesh is not examined again until it changes.
const GpuMesh* GlResources::mesh(const std::shared_ptr<Mesh>& m) {
  if (!m) return nullptr;
  MeshEntry& e = meshes_[m.get()];
  if (e.source.lock() != m) {
    // A new mesh at an address an old one used: start over.
    deleteMesh(e.gpu);
    e = MeshEntry{};
    e.source = m;
  }
  if (e.version != m->version()) {
    // Checked once per change, not once per draw.
    e.valid = m->isValid() && !m->indices.empty();
    if (e.valid) upload(*m, e.gpu);
    e.version = m->version();
  }
  return e.valid ? &e.gpu : nullptr;
}

GLuint GlResources::white() {
  if (!white_) {
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    const unsigned char px[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    // The default minifying filter expects mipmaps; with only one level the texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
  return white_;
}

// Respecifies the whole image, so a change of size needs no new texture name. Mipmaps are derived
// from level 0 and so are rebuilt after it on every upload.
void GlResources::uploadTexture(const Texture& t, GLuint id) {
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, t.pixels().data());
  const GLint wrap = t.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, t.smooth ? GL_LINEAR : GL_NEAREST);
  if (t.mipmaps) {
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, t.smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST);
  } else {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, t.smooth ? GL_LINEAR : GL_NEAREST);
  }
}

// Yields a bindable name in every case: a null or empty texture, or a render texture without a
// size, gives plain white. Render textures are looked up in the target cache, so sampling one
// reads the same colour texture that cameras draw into.
GLuint GlResources::texture(const std::shared_ptr<Texture>& t) {
  if (!t) return white();
  if (t->isRenderTarget()) {
    const GpuTarget* tg = target(std::static_pointer_cast<RenderTexture>(t));
    return tg ? tg->colour : white();
  }
  if (t->width() <= 0 || t->height() <= 0) return white();
  TextureEntry& e = textures_[t.get()];
  // True for a fresh entry and for one left by an earlier texture at this address, whose GL
  // texture is deleted first.
  if (!e.owned || e.owner.lock() != t) {
    if (e.id) glDeleteTextures(1, &e.id);
    e = TextureEntry{};
    e.owner = t;
    e.owned = true;
  }
  if (!e.id) glGenTextures(1, &e.id);
  if (e.version != t->version()) {
    uploadTexture(*t, e.id);
    e.version = t->version();
  }
  return e.id;
}

// Returns null when either dimension is not positive. A new size rebuilds all three GL objects,
// which discards the picture held before.
const GpuTarget* GlResources::target(const std::shared_ptr<RenderTexture>& t) {
  if (!t || t->targetWidth() <= 0 || t->targetHeight() <= 0) return nullptr;
  TargetEntry& e = targets_[t.get()];
  if (e.source.lock() != t || e.gpu.width != t->targetWidth() || e.gpu.height != t->targetHeight()) {
    deleteTarget(e.gpu);
    e.source = t;
    GpuTarget& g = e.gpu;
    g.width = t->targetWidth();
    g.height = t->targetHeight();
    glGenTextures(1, &g.colour);
    glBindTexture(GL_TEXTURE_2D, g.colour);
    // Null data only reserves storage; the contents are undefined until a camera clears or draws
    // into it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, g.width, g.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Depth is a renderbuffer because, unlike the colour, nothing samples it afterwards.
    glGenRenderbuffers(1, &g.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, g.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, g.width, g.height);
    glGenFramebuffers(1, &g.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, g.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g.colour, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, g.depth);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  return &e.gpu;
}

}  // namespace eng::gl
