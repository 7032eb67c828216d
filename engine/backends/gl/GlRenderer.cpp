/*
 * Turns the registered cameras, renderers, pictures and texts into GL draw calls, one frame per
 * draw(). For each camera, drawCamera() has gather() cull the renderers and push() sort them into
 * three lists, which drawItem() then sends with the state set by applyMaterial(); drawScreen()
 * comes last. The lists are refilled per camera and hold raw pointers to materials, batches and
 * GPU meshes, so they are good only until that camera is drawn. Until init() has succeeded, draw()
 * and shutdown() do nothing.
 */
#include "engine/backends/gl/GlRenderer.h"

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
bool isTransparent(const Material& m) { return m.blend != BlendMode::Opaque; }
bool isCutout(const Material& m) { return m.alphaCutoff > 0.0f; }
}  // namespace

// Once init() has succeeded this makes GL calls, so the context must still be current when the
// renderer is destroyed, unless shutdown() ran before.
GlRenderer::~GlRenderer() { shutdown(); }

bool GlRenderer::init(std::string& error) {
  if (ready_) return true;
  // Programs are compiled when first drawn with; the screen program is needed by every
  // frame, so a driver that cannot build it fails here rather than drawing nothing.
  if (!programs_.screen()) {
    error = "the screen shader does not compile on this driver";
    return false;
  }
  // The sky: one triangle that covers the screen.
  const float sky[] = {-1.0f, -1.0f, 3.0f, -1.0f, -1.0f, 3.0f};
  // The corners (-1,-1), (3,-1) and (-1,3) put the long edge through (1,1), so the whole -1..1
  // clip square lies inside the triangle and no diagonal seam crosses the screen.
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
  // A screen vertex is 8 floats (32 bytes): position at byte 0, uv at byte 8, colour at byte 16.
  // The quads built in drawScreen() must keep this layout.
  const GLsizei stride = 8 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(2 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(4 * sizeof(float)));
  glBindVertexArray(0);
  ready_ = true;
  return true;
}

void GlRenderer::shutdown() {
  // Makes a second call harmless, such as the destructor's after an explicit shutdown.
  if (!ready_) return;
  resources_.releaseAll();
  programs_.destroy();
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
  // Done before any list is filled, so no GPU mesh that an Item points to is deleted during the
  // frame.
  resources_.releaseUnused();
  std::vector<Camera*>& cams = cameras_;
  cams.clear();
  for (Camera* c : RenderRegistry::cameras())
    if (c->isActiveAndEnabled()) cams.push_back(c);
  // Lowest depth first; equal depths keep creation order. (std::sort with the order as a
  // tie-break sorts in place, where a stable sort would take a buffer every frame.)
  std::sort(cams.begin(), cams.end(), [](const Camera* a, const Camera* b) {
    return a->depth != b->depth ? a->depth < b->depth : a->creationId() < b->creationId();
  });

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  // glClear obeys both the scissor box and the depth mask. Both are reset so the clear reaches the
  // whole window, including parts that no camera's viewport covers.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  for (const Camera* c : cams) drawCamera(*c, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  drawScreen(width, height);
}

// Items without a usable mesh, indices or material are dropped here, so drawItem() can dereference
// its pointers unchecked.
void GlRenderer::push(Item item) {
  if (!item.gpu || item.gpu->indexCount == 0 || !item.material) return;
  // Counts what all three lists hold so far: after 3 opaque, 1 cut-out and 2 blended items the
  // next gets 6. The number is unique within a camera, which gives the sorts a definite order for
  // equal distances.
  item.order = static_cast<std::uint32_t>(opaque_.size() + cutout_.size() + transparent_.size());
  // Blending is tested first, so a blended material that also has a cutoff goes to the blended
  // list; drawItem() still picks the cut-out program for it.
  if (isTransparent(*item.material))
    transparent_.push_back(item);
  else
    (isCutout(*item.material) ? cutout_ : opaque_).push_back(item);
}

// Refills the three lists for one camera. Renderers that are disabled or on a layer the camera
// skips are passed over silently; those outside the frustum add to the culled count, once for each
// camera that misses them.
void GlRenderer::gather(const Camera& cam, const Mat4& viewProj, const Vec3& camPos) {
  opaque_.clear();
  cutout_.clear();
  transparent_.clear();
  std::size_t trailsUsed = 0;
  const float now = Time::time();
  const Frustum frustum = Frustum::fromMatrix(viewProj);
  for (Renderer* rd : RenderRegistry::renderers()) {
    if (!rd->isActiveAndEnabled() || !cam.drawsLayer(rd->object().layer())) continue;
    const Bounds bounds = rd->worldBounds();
    if (!frustum.intersects(bounds)) {
      ++stats_.culled;
      continue;
    }
    // Opaque surfaces sort by their nearest point; blended ones by their middle, a mesh's
    // by its object's place (decals on the ground lie in the order their objects stand).
    const float nearest = bounds.distanceTo(camPos);
    const float middle = glm::length(bounds.center() - camPos);
    if (auto* mr = dynamic_cast<MeshRenderer*>(rd)) {
      const Material* m = mr->sharedMaterial().get();
      if (mr->mesh() && m) {
        // The fourth column of the model matrix is the object's world position, which is what a
        // blended mesh sorts by.
        const Mat4& model = mr->transform().localToWorld();
        push(Item{resources_.mesh(mr->mesh()), m, model, nullptr, nullptr,
                  isTransparent(*m) ? glm::length(Vec3(model[3]) - camPos) : nearest, 0});
      }
    } else if (auto* sk = dynamic_cast<SkinnedRenderer*>(rd)) {
      // One character gives one item per batch. They share the distance measures of the whole
      // character, and the identity model goes unused because drawItem() sends the part matrices
      // instead.
      for (const SkinnedRenderer::Batch& b : sk->batches()) {
        const Material& m = sk->material(b.slot);
        push(Item{resources_.mesh(b.mesh), &m, Mat4(1.0f), sk, &b, isTransparent(m) ? middle : nearest, 0});
      }
    } else if (auto* tr = dynamic_cast<TrailRenderer*>(rd)) {
      if (!tr->material || tr->points().size() < 2) continue;
      // Trail meshes are pooled by position in the gathering, not tied to a trail. Each camera
      // starts again at slot 0 and rebuilds them for its own position, which works because a
      // camera's items are drawn before the next camera gathers. The pool grows to the largest
      // number of trails seen in one pass.
      if (trailsUsed == trailMeshes_.size()) trailMeshes_.push_back(std::make_shared<Mesh>());
      const std::shared_ptr<Mesh>& mesh = trailMeshes_[trailsUsed++];
      tr->buildMesh(camPos, now, *mesh);
      push(Item{resources_.mesh(mesh), tr->material.get(), Mat4(1.0f), nullptr, nullptr, middle, 0});
    }
  }
}

void GlRenderer::drawCamera(const Camera& cam, int screenWidth, int screenHeight) {
  ++stats_.cameras;
  // A new number makes each program resend its shared uniforms on its first draw for this camera,
  // since the matrix and eye position differ from the last one's.
  ++pass_;
  if (cam.targetTexture) {
    // Must come before the bind below: creating or resizing a target leaves framebuffer 0 bound.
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
  // The viewport does not limit glClear, only the scissor does. Without it a camera covering half
  // the target would clear the other half too.
  glEnable(GL_SCISSOR_TEST);
  glScissor(vx, vy, vw, vh);
  glDepthMask(GL_TRUE);
  // Sky clears the colour as well, so the background colour is what shows if the sky program is
  // unavailable. DepthOnly keeps the picture of earlier cameras and draws over it; Nothing also
  // keeps their depth, so their surfaces can still hide this camera's.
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
  gather(cam, viewProj, camPos);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glFrontFace(GL_CW);  // the world frame is left-handed: outward faces wind clockwise on screen
  glDisable(GL_BLEND);
  // Near to far, so the depth test spares the shading of what is hidden.
  // Equal distances keep the order of gathering (creation order).
  const auto nearFirst = [](const Item& a, const Item& b) { return a.distance != b.distance ? a.distance < b.distance : a.order < b.order; };
  std::sort(opaque_.begin(), opaque_.end(), nearFirst);
  for (const Item& it : opaque_) drawItem(it, viewProj, camPos);
  std::sort(cutout_.begin(), cutout_.end(), nearFirst);
  for (const Item& it : cutout_) drawItem(it, viewProj, camPos);
  // The sky after the opaque world, at the far plane: only uncovered pixels are shaded.
  if (cam.clearMode == ClearMode::Sky) drawSky(viewProj, camPos);
  // The distance test is reversed here: blending mixes with what is already in the framebuffer, so
  // farther surfaces have to be there first.
  std::sort(transparent_.begin(), transparent_.end(),
            [](const Item& a, const Item& b) { return a.distance != b.distance ? a.distance > b.distance : a.order < b.order; });
  // Enabled only now because drawSky() turns blending off.
  glEnable(GL_BLEND);
  for (const Item& it : transparent_) drawItem(it, viewProj, camPos);
  glDisable(GL_BLEND);
  // A blended material may have left depth writes off, which would make a later depth clear do
  // nothing.
  glDepthMask(GL_TRUE);
  glDisable(GL_SCISSOR_TEST);
}

// Sets every state it depends on, since the last world item may have left culling, depth bias or
// depth writes either way. With GL_LEQUAL a fragment at depth 1.0 passes against the cleared depth
// of 1.0 but fails behind any nearer surface.
void GlRenderer::drawSky(const Mat4& viewProj, const Vec3& camPos) {
  SkyProgram* p = programs_.sky();
  if (!p) return;
  const RenderSettings& s = RenderSettings::current();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glUseProgram(p->id);
  const Mat4 inv = glm::inverse(viewProj);
  glUniformMatrix4fv(p->invViewProj, 1, GL_FALSE, &inv[0][0]);
  glUniform3fv(p->camPos, 1, &camPos[0]);
  glUniform3fv(p->top, 1, &s.skyTop[0]);
  glUniform3fv(p->horizon, 1, &s.skyHorizon[0]);
  glUniform3fv(p->ground, 1, &s.skyGround[0]);
  glBindVertexArray(skyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
  ++stats_.drawCalls;
}

// Sets each switch in both directions, because nothing tracks what the previous item left behind.
// The program must already be in use, as glUniform calls act on the current one.
void GlRenderer::applyMaterial(const Material& m, const WorldProgram& p) {
  if (m.doubleSided)
    glDisable(GL_CULL_FACE);
  else
    glEnable(GL_CULL_FACE);
  // With alpha 0.25, Transparent gives a quarter of the new colour plus three quarters of the old;
  // Additive adds that quarter to the whole old colour, so it can only brighten. Opaque needs no
  // function, because blending is off while those lists are drawn.
  switch (m.blend) {
    case BlendMode::Opaque: break;
    case BlendMode::Transparent: glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA); break;
    case BlendMode::Additive: glBlendFunc(GL_SRC_ALPHA, GL_ONE); break;
  }
  glDepthMask(m.depthWrite ? GL_TRUE : GL_FALSE);
  // A negative offset pulls the surface towards the viewer, so a positive depthBias lets a decal
  // win over the coplanar ground beneath it.
  if (m.depthBias != 0.0f) {
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-m.depthBias, -m.depthBias);
  } else {
    glDisable(GL_POLYGON_OFFSET_FILL);
  }
  glActiveTexture(GL_TEXTURE0);
  // texture() may upload and bind on the way. Unit 0 is selected first so that this happens there,
  // and the outer bind then sets the final texture.
  glBindTexture(GL_TEXTURE_2D, resources_.texture(m.texture));
  glUniform4fv(p.colour, 1, &m.colour[0]);
  glUniform1f(p.cutoff, m.alphaCutoff);
  const Vec4 st{m.textureScale.x, m.textureScale.y, m.textureOffset.x, m.textureOffset.y};
  glUniform4fv(p.texST, 1, &st[0]);
}

void GlRenderer::drawItem(const Item& it, const Mat4& viewProj, const Vec3& camPos) {
  const Material& m = *it.material;
  // The program variant follows from three facts: lit or not, cut-out or not, skinned or not. If
  // it cannot be had, the item is skipped and not counted as a draw call.
  WorldProgram* p = programs_.world({m.shader == ShaderKind::Lit, isCutout(m), it.skin != nullptr});
  if (!p) return;
  glUseProgram(p->id);
  // GL keeps uniform values with the program object, so switching back to a program within the
  // same pass needs no resend.
  if (p->pass != pass_) {
    // What every draw of this camera shares, once per program.
    p->pass = pass_;
    const RenderSettings& s = RenderSettings::current();
    glUniformMatrix4fv(p->viewProj, 1, GL_FALSE, &viewProj[0][0]);
    glUniform3fv(p->sunDir, 1, &s.sunDirection[0]);
    glUniform3fv(p->sunColour, 1, &s.sunColour[0]);
    glUniform3fv(p->ambSky, 1, &s.ambientSky[0]);
    glUniform3fv(p->ambGround, 1, &s.ambientGround[0]);
    glUniform3fv(p->camPos, 1, &camPos[0]);
    glUniform3fv(p->fogColour, 1, &s.fogColour[0]);
    // The third component is an on/off flag, which saves a separate uniform.
    const Vec3 fog{s.fogStart, s.fogEnd, s.fog ? 1.0f : 0.0f};
    glUniform3fv(p->fog, 1, &fog[0]);
    glUniform1i(p->tex, 0);
  }
  if (it.skin) {
    const std::vector<std::uint32_t>& parts = it.batch->parts;
    // Parts beyond the palette size are not sent, which keeps the writes inside palette_.
    const std::size_t n = std::min(parts.size(), palette_.size());
    // A part whose bone is gone collapses to nothing, as if it were not there.
    for (std::size_t k = 0; k < n; ++k)
      if (!it.skin->partMatrix(parts[k], palette_[k])) palette_[k] = Mat4(0.0f);
    glUniformMatrix4fv(p->bones, static_cast<GLsizei>(n), GL_FALSE, &palette_[0][0][0]);
  } else {
    glUniformMatrix4fv(p->model, 1, GL_FALSE, &it.model[0][0]);
    // The inverse transpose keeps normals perpendicular under uneven scale: a scale of (2,1,1)
    // gives normals a factor of (0.5,1,1). Skinned items do not get this matrix.
    const Mat3 nm = glm::transpose(glm::inverse(Mat3(it.model)));
    glUniformMatrix3fv(p->normalMat, 1, GL_FALSE, &nm[0][0]);
  }
  applyMaterial(m, *p);
  glBindVertexArray(it.gpu->vao);
  glDrawElements(GL_TRIANGLES, it.gpu->indexCount, GL_UNSIGNED_INT, nullptr);
  ++stats_.drawCalls;
}

// Builds all quads and resolves all textures first, then sets the GL state and draws. Uploads made
// by texture() therefore cannot disturb the bindings of the draw loop. Pictures and texts share
// one depth order, with creation order deciding ties.
void GlRenderer::drawScreen(int width, int height) {
  std::vector<Element>& elements = elements_;
  elements.clear();
  for (ScreenPicture* p : RenderRegistry::pictures())
    if (p->isActiveAndEnabled() && p->texture) elements.push_back({p->depth(), p->creationId(), p, nullptr});
  for (ScreenText* t : RenderRegistry::texts())
    if (t->isActiveAndEnabled() && !t->text.empty()) elements.push_back({t->depth(), t->creationId(), nullptr, t});
  if (elements.empty()) return;
  ScreenProgram* program = programs_.screen();
  if (!program) return;
  std::sort(elements.begin(), elements.end(), [](const Element& a, const Element& b) {
    return a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
  });

  // Every quad of the frame goes into one buffer, sent once; the draws run over ranges
  // of it, one per run of quads that share a texture.
  std::vector<float>& verts = screenVerts_;
  std::vector<ScreenBatch>& batches = screenBatches_;
  verts.clear();
  batches.clear();
  constexpr std::size_t kFloatsPerCorner = 8;
  // Appends two triangles, 6 corners of 8 floats, so a quad takes 48 floats. The shift moves
  // glyphs, whose rectangles are relative to the text's anchor point.
  auto quad = [&](const Rect& r, const Vec2& shift, const Vec4& uv, const Vec4& c) {
    const float x0 = r.x + shift.x, y0 = r.y + shift.y, x1 = x0 + r.width, y1 = y0 + r.height;
    // uv.y is the top row of the texture, drawn at the top (y1) of the rectangle.
    const float corners[6][4] = {{x0, y0, uv.x, uv.w}, {x1, y0, uv.z, uv.w}, {x1, y1, uv.z, uv.y},
                                 {x0, y0, uv.x, uv.w}, {x1, y1, uv.z, uv.y}, {x0, y1, uv.x, uv.y}};
    for (const auto& k : corners) verts.insert(verts.end(), {k[0], k[1], k[2], k[3], c.x, c.y, c.z, c.w});
  };
  // Turns the floats added since firstFloat into a vertex range, joined to the last batch when the
  // texture matches and the ranges touch. A picture gives first 0, count 6; two glyphs on the same
  // texture start at float 48, so first 6, count 12, and the batch becomes count 18. A text
  // without glyphs adds nothing.
  auto close = [&](GLuint texture, std::size_t firstFloat) {
    const auto first = static_cast<GLint>(firstFloat / kFloatsPerCorner);
    const auto count = static_cast<GLsizei>((verts.size() - firstFloat) / kFloatsPerCorner);
    if (count == 0) return;
    if (!batches.empty() && batches.back().texture == texture && batches.back().first + batches.back().count == first)
      batches.back().count += count;
    else
      batches.push_back({texture, first, count});
  };
  for (const Element& e : elements) {
    const std::size_t start = verts.size();
    if (e.picture) {
      // A mirrored rectangle (negative size) mirrors the picture: the quad keeps its corners.
      // Render textures hold their bottom row first.
      const Vec4 uv = e.picture->texture->isRenderTarget() ? Vec4(0, 1, 1, 0) : Vec4(0, 0, 1, 1);
      quad(e.picture->screenRect(), Vec2(0.0f), uv, e.picture->effectiveTint());
      close(resources_.texture(e.picture->texture), start);
    } else {
      const TextBlock& block = e.text->anchoredLayout();
      const Vec2 at = e.text->anchorPoint();
      for (const GlyphQuad& g : block.quads) quad(g.rect, at, g.uv, e.text->colour);
      close(resources_.texture(block.atlas), start);
    }
  }
  if (batches.empty()) return;

  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  // Mirrored rectangles reverse their winding, so culling would make them vanish.
  glDisable(GL_CULL_FACE);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(program->id);
  glUniform2f(program->screen, static_cast<float>(width), static_cast<float>(height));
  glUniform1i(program->tex, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(screenVao_);
  glBindBuffer(GL_ARRAY_BUFFER, screenVbo_);
  // Replaces the whole buffer each frame; the batch ranges count vertices from its start.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(float)), verts.data(), GL_STREAM_DRAW);
  for (const ScreenBatch& b : batches) {
    glBindTexture(GL_TEXTURE_2D, b.texture);
    glDrawArrays(GL_TRIANGLES, b.first, b.count);
    ++stats_.drawCalls;
  }
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace eng::gl
