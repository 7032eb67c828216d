/*
 * Draws a frame in two stages: the enabled cameras from lowest depth up, then pictures and text
 * over the whole window. For each camera the visible renderers become Items, sorted into an opaque
 * and a transparent list, and drawItem sends them to GL with their material. The vectors, merged
 * characters and trail meshes are members reused between frames to save allocations, so Items are
 * good only within one drawCamera call. GL state carries over from draw to draw, so each stage
 * sets what it depends on. A current GL context is needed throughout, and draw() does nothing
 * until init() has succeeded.
 */
#include "engine/backends/sdl/GlRenderer.h"

#include <algorithm>
#include <memory>

#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScreenPicture.h"
#include "engine/render/ScreenText.h"
#include "engine/render/SkinnedRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Object.h"

namespace eng::gl {

namespace {
// Additive counts as transparent too: both blend with what is already in the target, so they must
// come after the opaque surfaces.
bool isTransparent(const Material& m) { return m.blend != BlendMode::Opaque; }
}  // namespace

// The GL context must still be current here unless shutdown() has already run, in which case the
// second call does nothing.
GlRenderer::~GlRenderer() { shutdown(); }

bool GlRenderer::init(std::string& error) {
  if (ready_) return true;
  if (!buildPrograms(programs_, error)) return false;
  // The sky: one triangle that covers the screen.
  const float sky[] = {-1.0f, -1.0f, 3.0f, -1.0f, -1.0f, 3.0f};
  // The corners are (-1,-1), (3,-1) and (-1,3). The long edge is the line x + y = 2, which passes
  // exactly through the screen corner (1,1), so the whole square is inside.
  glGenVertexArrays(1, &skyVao_);
  glGenBuffers(1, &skyVbo_);
  glBindVertexArray(skyVao_);
  glBindBuffer(GL_ARRAY_BUFFER, skyVbo_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(sky), sky, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glGenVertexArrays(1, &screenVao_);
  glGenBuffers(1, &screenVbo_);
  glBindVertexArray(screenVao_);
  glBindBuffer(GL_ARRAY_BUFFER, screenVbo_);
  // Eight floats a vertex: position at byte 0, texture coordinates at byte 8, colour at byte 16,
  // 32 bytes in all. The order must match what `quad` in drawScreen writes and the attribute
  // locations of the screen shader. Each pointer call records the buffer bound at that moment, so
  // the buffer is bound first.
  const GLsizei stride = 8 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(2 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(4 * sizeof(float)));
  glBindVertexArray(0);
  // Set last, because draw() and shutdown() take it to mean that the programs and buffers exist.
  ready_ = true;
  return true;
}

void GlRenderer::shutdown() {
  if (!ready_) return;
  resources_.releaseAll();
  destroyPrograms(programs_);
  glDeleteVertexArrays(1, &skyVao_);
  glDeleteBuffers(1, &skyVbo_);
  glDeleteVertexArrays(1, &screenVao_);
  glDeleteBuffers(1, &screenVbo_);
  skyVao_ = skyVbo_ = screenVao_ = screenVbo_ = 0;
  ready_ = false;
}

void GlRenderer::draw(int width, int height) {
  if (!ready_) return;
  stats_ = FrameStats{};
  resources_.releaseUnused();
  // Characters are merged again each frame, on the first camera that sees them, and the later
  // cameras of the frame share the result.
  mergedUsed_ = 0;
  std::vector<Camera*>& cams = cameras_;
  cams.clear();
  for (Camera* c : RenderRegistry::cameras())
    if (c->isActiveAndEnabled()) cams.push_back(c);
  // Lowest depth first; equal depths keep creation order.
  std::stable_sort(cams.begin(), cams.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

  // glClear obeys the scissor box and the depth mask, so both are reset before the window is
  // cleared. Without that, only part of the colour or no depth at all might be cleared.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  for (const Camera* c : cams) drawCamera(*c, width, height);
  // The last camera may have left a render texture's framebuffer bound, and the screen elements
  // belong in the window.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  drawScreen(width, height);
}

void GlRenderer::drawCamera(const Camera& cam, int screenWidth, int screenHeight) {
  ++stats_.cameras;
  if (cam.targetTexture) {
    const GpuTarget* t = resources_.target(cam.targetTexture);
    if (!t) return;
    glBindFramebuffer(GL_FRAMEBUFFER, t->fbo);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  const int tw = cam.targetTexture ? cam.targetTexture->targetWidth() : screenWidth;
  const int th = cam.targetTexture ? cam.targetTexture->targetHeight() : screenHeight;
  const Rect r = ScreenLayout::viewportPixels(cam.viewport, tw, th);
  const GLint vx = static_cast<GLint>(r.x), vy = static_cast<GLint>(r.y);
  const GLsizei vw = static_cast<GLsizei>(r.width), vh = static_cast<GLsizei>(r.height);
  if (vw <= 0 || vh <= 0) return;
  glViewport(vx, vy, vw, vh);
  // The viewport does not limit glClear but the scissor box does, so a camera covering half the
  // window clears only its own half.
  glEnable(GL_SCISSOR_TEST);
  glScissor(vx, vy, vw, vh);
  glDepthMask(GL_TRUE);
  switch (cam.clearMode) {
    case ClearMode::Sky:
    case ClearMode::SolidColour:
      glClearColor(cam.backgroundColour.x, cam.backgroundColour.y, cam.backgroundColour.z, cam.backgroundColour.w);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case ClearMode::DepthOnly:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case ClearMode::Nothing:
      break;
  }

  // The projection must use this target's aspect (the camera reads the screen size).
  const float aspect = vh > 0 ? static_cast<float>(vw) / static_cast<float>(vh) : 1.0f;
  const Mat4 proj = glm::perspective(cam.fieldOfView * kDeg2Rad, aspect, cam.nearClip, cam.farClip);
  const Mat4 viewProj = proj * cam.viewMatrix();
  const Vec3 camPos = cam.transform().position();

  const Frustum frustum = Frustum::fromMatrix(viewProj);
  std::vector<Item>& opaque = opaque_;
  std::vector<Item>& transparent = transparent_;
  opaque.clear();
  transparent.clear();
  // The trail meshes are handed out from the start again for every camera, because a trail's shape
  // is built for one camera position. Reuse works since this camera's Items are drawn before the
  // function returns.
  std::size_t trailsUsed = 0;
  const float now = Time::time();
  for (Renderer* rd : RenderRegistry::renderers()) {
    if (!rd->isActiveAndEnabled() || !cam.drawsLayer(rd->object().layer())) continue;
    if (!frustum.intersects(rd->worldBounds())) {
      // Counted per camera: a renderer outside the view of two cameras adds two.
      ++stats_.culled;
      continue;
    }
    // The sort distance is measured to the model's origin, the translation in the fourth column of
    // its matrix, and not to the middle of its bounds.
    auto push = [&](Item item) {
      if (!item.material) return;
      const Vec3 centre = Vec3(item.model[3]);
      item.distance = glm::length(centre - camPos);
      (isTransparent(*item.material) ? transparent : opaque).push_back(std::move(item));
    };
    if (auto* mr = dynamic_cast<MeshRenderer*>(rd)) {
      if (mr->mesh() && mr->sharedMaterial()) push(Item{mr->mesh(), nullptr, mr->sharedMaterial().get(), mr->transform().localToWorld(), 0.0f});
    } else if (auto* sk = dynamic_cast<SkinnedRenderer*>(rd)) {
      const MergedCharacter& mc = merged(*sk);
      // Merged vertices are already in world space, so the Item's matrix is the identity and its
      // origin says nothing about where the character stands. The centre of the bounds is used for
      // sorting instead.
      const float distance = glm::length(sk->worldBounds().center() - camPos);
      for (int slot = 0; slot < SkinnedRenderer::SlotCount; ++slot) {
        const Mesh& mesh = *mc.slots[static_cast<std::size_t>(slot)];
        if (mesh.indices.empty()) continue;
        Item item{nullptr, &mesh, &sk->material(slot), Mat4(1.0f), distance};
        (isTransparent(*item.material) ? transparent : opaque).push_back(std::move(item));
      }
    } else if (auto* tr = dynamic_cast<TrailRenderer*>(rd)) {
      if (!tr->material || tr->points().size() < 2) continue;
      // The pool grows only when this camera sees more trails than any before it. Meshes are held
      // by pointer, so growing the vector does not move those that Items already refer to.
      if (trailsUsed == trailMeshes_.size()) trailMeshes_.push_back(std::make_unique<Mesh>());
      Mesh& mesh = *trailMeshes_[trailsUsed++];
      tr->buildMesh(camPos, now, mesh);
      Item item{nullptr, &mesh, tr->material.get(), Mat4(1.0f), 0.0f};
      item.distance = glm::length(tr->worldBounds().center() - camPos);
      transparent.push_back(std::move(item));
    }
  }

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glFrontFace(GL_CW);  // the world frame is left-handed: outward faces wind clockwise on screen
  glDisable(GL_BLEND);
  // Near to far, so the depth test spares the shading of what is hidden.
  std::stable_sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) { return a.distance < b.distance; });
  for (const Item& it : opaque) drawItem(it, viewProj, camPos);
  // The sky after the opaque world, at the far plane: only uncovered pixels are shaded.
  if (cam.clearMode == ClearMode::Sky) drawSky(viewProj, camPos);
  // Far to near, since blending mixes each surface with what lies behind it and that has to be
  // there first.
  std::stable_sort(transparent.begin(), transparent.end(), [](const Item& a, const Item& b) { return a.distance > b.distance; });
  glEnable(GL_BLEND);
  for (const Item& it : transparent) drawItem(it, viewProj, camPos);
  glDisable(GL_BLEND);
  // The last material may have switched depth writes off, and the scissor box is still this
  // camera's. Both are put back, as drawScreen sets its own viewport but relies on the scissor
  // test being off.
  glDepthMask(GL_TRUE);
  glDisable(GL_SCISSOR_TEST);
}

// Gathers a character's parts into one world-space mesh per material slot, so it takes at most one
// draw per slot. Entries below mergedUsed_ belong to this frame and are found by the renderer's
// address. Those above are left from earlier frames and are taken over with their vectors'
// capacity.
const GlRenderer::MergedCharacter& GlRenderer::merged(const SkinnedRenderer& sk) {
  for (std::size_t i = 0; i < mergedUsed_; ++i)
    if (merged_[i].renderer == &sk) return merged_[i];
  if (mergedUsed_ == merged_.size()) {
    merged_.emplace_back();
    for (auto& m : merged_.back().slots) m = std::make_unique<Mesh>();
  }
  MergedCharacter& mc = merged_[mergedUsed_++];
  mc.renderer = &sk;
  for (auto& m : mc.slots) {
    m->positions.clear();
    m->normals.clear();
    m->uvs.clear();
    m->colours.clear();
    m->indices.clear();
  }
  Mat4 world;
  for (std::size_t i = 0; i < sk.parts().size(); ++i) {
    if (!sk.partMatrix(i, world)) continue;
    const SkinnedRenderer::Part& part = sk.parts()[i];
    const Mesh& src = *part.mesh;
    if (!src.isValid()) continue;
    Mesh& dst = *mc.slots[static_cast<std::size_t>(part.slot)];
    // The inverse transpose keeps normals perpendicular under uneven scale: where x is stretched
    // by 2, the normal's x is halved. The result is then no longer of unit length, hence the
    // normalising below.
    const Mat3 normalMatrix = glm::transpose(glm::inverse(Mat3(world)));
    // Indices count from the start of their own part, so they are shifted by the vertices already
    // merged. If the first part has 24 vertices, index 0 of the second becomes 24.
    const auto base = static_cast<std::uint32_t>(dst.positions.size());
    for (std::size_t v = 0; v < src.positions.size(); ++v) {
      dst.positions.push_back(Vec3(world * Vec4(src.positions[v], 1.0f)));
      // Missing attributes get defaults (up normal, zero uv, white) so that all the arrays stay as
      // long as positions.
      dst.normals.push_back(safeNormalize(normalMatrix * (v < src.normals.size() ? src.normals[v] : kUp)));
      dst.uvs.push_back(v < src.uvs.size() ? src.uvs[v] : Vec2(0.0f));
      dst.colours.push_back(v < src.colours.size() ? src.colours[v] : Vec4(1.0f));
    }
    for (std::uint32_t idx : src.indices) dst.indices.push_back(base + idx);
  }
  return mc;
}

void GlRenderer::drawSky(const Mat4& viewProj, const Vec3& camPos) {
  const RenderSettings& s = RenderSettings::current();
  glEnable(GL_DEPTH_TEST);
  // The sky lies at depth 1.0, the same value an empty pixel was cleared to, so the test must
  // accept equality or no sky would appear.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glUseProgram(programs_.sky.id);
  const Mat4 inv = glm::inverse(viewProj);
  glUniformMatrix4fv(programs_.sky.invViewProj, 1, GL_FALSE, &inv[0][0]);
  glUniform3fv(programs_.sky.camPos, 1, &camPos[0]);
  glUniform3fv(programs_.sky.top, 1, &s.skyTop[0]);
  glUniform3fv(programs_.sky.horizon, 1, &s.skyHorizon[0]);
  glUniform3fv(programs_.sky.ground, 1, &s.skyGround[0]);
  glBindVertexArray(skyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
  ++stats_.drawCalls;
}

// Program `p` must already be in use, because glUniform writes to the current program. Culling,
// depth writes and polygon offset are set either way, so nothing carries over from the previous
// material.
void GlRenderer::applyMaterial(const Material& m, const WorldProgram& p) {
  if (m.doubleSided)
    glDisable(GL_CULL_FACE);
  else
    glEnable(GL_CULL_FACE);
  switch (m.blend) {
    case BlendMode::Opaque: break;
    case BlendMode::Transparent: glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA); break;
    case BlendMode::Additive: glBlendFunc(GL_SRC_ALPHA, GL_ONE); break;
  }
  glDepthMask(m.depthWrite ? GL_TRUE : GL_FALSE);
  if (m.depthBias != 0.0f) {
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negated so that a positive bias pulls the surface towards the camera, letting it win the
    // depth test against a coplanar one.
    glPolygonOffset(-m.depthBias, -m.depthBias);
  } else {
    glDisable(GL_POLYGON_OFFSET_FILL);
  }
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, resources_.texture(m.texture));
  glUniform1i(p.tex, 0);
  glUniform4fv(p.colour, 1, &m.colour[0]);
  glUniform1f(p.cutoff, m.alphaCutoff);
  const Vec4 st{m.textureScale.x, m.textureScale.y, m.textureOffset.x, m.textureOffset.y};
  glUniform4fv(p.texST, 1, &st[0]);
}

void GlRenderer::drawItem(const Item& it, const Mat4& viewProj, const Vec3& camPos) {
  // Streamed meshes are the trails and merged characters rebuilt by this renderer; the others go
  // through the per-mesh cache.
  const GpuMesh* g = it.streamed ? resources_.stream(*it.streamed) : resources_.mesh(it.mesh);
  if (!g || g->indexCount == 0) return;
  const Material& m = *it.material;
  const bool cut = m.alphaCutoff > 0.0f;
  const WorldProgram& p = m.shader == ShaderKind::Lit ? (cut ? programs_.litCutout : programs_.lit)
                                                      : (cut ? programs_.unlitCutout : programs_.unlit);
  glUseProgram(p.id);
  const RenderSettings& s = RenderSettings::current();
  glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, &viewProj[0][0]);
  glUniformMatrix4fv(p.model, 1, GL_FALSE, &it.model[0][0]);
  const Mat3 nm = glm::transpose(glm::inverse(Mat3(it.model)));
  glUniformMatrix3fv(p.normalMat, 1, GL_FALSE, &nm[0][0]);
  glUniform3fv(p.sunDir, 1, &s.sunDirection[0]);
  glUniform3fv(p.sunColour, 1, &s.sunColour[0]);
  glUniform3fv(p.ambSky, 1, &s.ambientSky[0]);
  glUniform3fv(p.ambGround, 1, &s.ambientGround[0]);
  glUniform3fv(p.camPos, 1, &camPos[0]);
  glUniform3fv(p.fogColour, 1, &s.fogColour[0]);
  const Vec3 fog{s.fogStart, s.fogEnd, s.fog ? 1.0f : 0.0f};
  glUniform3fv(p.fog, 1, &fog[0]);
  applyMaterial(m, p);
  glBindVertexArray(g->vao);
  glDrawElements(GL_TRIANGLES, g->indexCount, GL_UNSIGNED_INT, nullptr);
  ++stats_.drawCalls;
}

void GlRenderer::drawScreen(int width, int height) {
  std::vector<Element>& elements = elements_;
  elements.clear();
  for (ScreenPicture* p : RenderRegistry::pictures())
    if (p->isActiveAndEnabled() && p->texture) elements.push_back({p->depth(), p->creationId(), p, nullptr});
  for (ScreenText* t : RenderRegistry::texts())
    if (t->isActiveAndEnabled() && !t->text.empty()) elements.push_back({t->depth(), t->creationId(), nullptr, t});
  if (elements.empty()) return;
  // Lower depths are drawn first and end up underneath; at equal depth the element with the lower
  // creation id does.
  std::sort(elements.begin(), elements.end(), [](const Element& a, const Element& b) {
    return a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
  });

  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(programs_.screen.id);
  glUniform2f(programs_.screen.screen, static_cast<float>(width), static_cast<float>(height));
  glUniform1i(programs_.screen.tex, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(screenVao_);
  glBindBuffer(GL_ARRAY_BUFFER, screenVbo_);

  std::vector<float>& verts = screenVerts_;
  verts.clear();
  // Adds two triangles, six vertices of eight floats, so 48 floats for each rectangle.
  auto quad = [&](const Rect& r, const Vec4& uv, const Vec4& c) {
    const float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
    // uv.y is the top row of the texture, drawn at the top (y1) of the rectangle.
    const float corners[6][4] = {{x0, y0, uv.x, uv.w}, {x1, y0, uv.z, uv.w}, {x1, y1, uv.z, uv.y},
                                 {x0, y0, uv.x, uv.w}, {x1, y1, uv.z, uv.y}, {x0, y1, uv.x, uv.y}};
    for (const auto& k : corners) verts.insert(verts.end(), {k[0], k[1], k[2], k[3], c.x, c.y, c.z, c.w});
  };
  // Draws everything collected so far with one texture and empties the list. A text of four glyphs
  // goes out as one draw of 24 vertices, and a text without glyphs costs no draw. Flushing after
  // every element keeps the sorted order on screen.
  auto flush = [&](GLuint tex) {
    if (verts.empty()) return;
    glBindTexture(GL_TEXTURE_2D, tex);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(float)), verts.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(verts.size() / 8));
    ++stats_.drawCalls;
    verts.clear();
  };
  for (const Element& e : elements) {
    if (e.picture) {
      // A mirrored rectangle (negative size) mirrors the picture: the quad keeps its corners.
      // Render textures hold their bottom row first.
      const Vec4 uv = e.picture->texture->isRenderTarget() ? Vec4(0, 1, 1, 0) : Vec4(0, 0, 1, 1);
      quad(e.picture->screenRect(), uv, e.picture->effectiveTint());
      flush(resources_.texture(e.picture->texture));
    } else {
      const TextBlock block = e.text->layout();
      for (const GlyphQuad& g : block.quads) quad(g.rect, g.uv, e.text->colour);
      flush(resources_.texture(block.atlas));
    }
  }
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace eng::gl
