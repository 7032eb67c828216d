/*
 * Makes the flat marker meshes, their see-through material and the head flag pictures. Each mesh
 * function fills a local mesh through addQuad, addTriangle or addRing and passes it to finished,
 * which turns it into a shared one. Shapes are laid out in Vec2, whose y becomes z on the ground.
 * The pictures are painted layer by layer from distance functions, later layers over earlier ones,
 * and toTexture takes over their pixels. Nothing is cached here, so a caller that wants to share a
 * result has to keep it.
 */
#include "content/markers/MarkerLooks.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "game/match/MatchField.h"

namespace content::markerlook {

namespace {

using eng::Vec2;
using eng::Vec3;

// Appends the quad a, b, c, d (its corners in order round it) lying on the ground.
void addQuad(eng::Mesh& m, Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  // Must be read before the corners are added, so the indices point at this quad's own vertices.
  // With 4 vertices already there, base is 4 and the triangles are 4, 5, 6 and 4, 6, 7. They share
  // the diagonal from a to c, so corners given out of order would overlap instead of filling the
  // quad.
  const auto base = static_cast<std::uint32_t>(m.positions.size());
  for (Vec2 p : {a, b, c, d}) {
    m.positions.push_back({p.x, 0.0f, p.y});
    m.normals.push_back(eng::kUp);
  }
  m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void addTriangle(eng::Mesh& m, Vec2 a, Vec2 b, Vec2 c) {
  const auto base = static_cast<std::uint32_t>(m.positions.size());
  for (Vec2 p : {a, b, c}) {
    m.positions.push_back({p.x, 0.0f, p.y});
    m.normals.push_back(eng::kUp);
  }
  m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
}

// Angles start at +z and turn towards +x, hence sine for x and cosine for z. Neighbouring quads
// repeat their common edge instead of sharing vertices: 32 segments of 11.25 degrees give 128
// vertices and 192 indices. The last segment ends at a full turn, which closes the ring.
void addRing(eng::Mesh& m, float inner, float outer, int segments) {
  for (int i = 0; i < segments; ++i) {
    const float a0 = 2.0f * eng::kPi * static_cast<float>(i) / static_cast<float>(segments);
    const float a1 = 2.0f * eng::kPi * static_cast<float>(i + 1) / static_cast<float>(segments);
    const Vec2 u0{std::sin(a0), std::cos(a0)}, u1{std::sin(a1), std::cos(a1)};
    addQuad(m, u0 * inner, u0 * outer, u1 * outer, u1 * inner);
  }
}

// Call it once the shape is complete: it takes the mesh's contents over and marks them as changed.
std::shared_ptr<eng::Mesh> finished(eng::Mesh&& built, const char* name) {
  auto m = std::make_shared<eng::Mesh>(std::move(built));
  m->name = name;
  m->markChanged();
  return m;
}

}  // namespace

std::shared_ptr<eng::Mesh> ringMesh(float inner, float outer, int segments) {
  eng::Mesh m;
  addRing(m, inner, outer, segments);
  return finished(std::move(m), "markerRing");
}

std::shared_ptr<eng::Mesh> userMarkerMesh() {
  eng::Mesh m;
  addRing(m, 0.58f, 0.74f, 32);
  // The arrow head's base lies at z = -0.82, leaving a gap of 0.08 to the ring's outer edge at
  // 0.74, and its tip is 0.5 further out.
  addTriangle(m, {-0.32f, -0.82f}, {0.32f, -0.82f}, {0.0f, -1.32f});
  return finished(std::move(m), "userMarker");
}

std::shared_ptr<eng::Mesh> fieldLineMesh(float width) {
  eng::Mesh m;
  // SIDELINE is used as the distance from the middle to one side, so the band is twice that long.
  // It is centred on its object along z: a width of 0.3 reaches from -0.15 to 0.15.
  const float x = game::MatchField::SIDELINE, z = 0.5f * width;
  addQuad(m, {-x, -z}, {x, -z}, {x, z}, {-x, z});
  return finished(std::move(m), "fieldLine");
}

std::shared_ptr<eng::Mesh> blockerMarkMesh() {
  eng::Mesh m;
  constexpr float kLength = 0.32f, kHalfWidth = 0.07f;
  for (float turn : {45.0f, -45.0f}) {
    const float a = turn * eng::kDeg2Rad;
    // `across` is `along` turned by a right angle: at 45 degrees they are about (0.71, 0.71) and
    // (0.71, -0.71). Each bar reaches kLength both ways from the middle, so it is 0.64 long and
    // 0.14 wide.
    const Vec2 along{std::sin(a), std::cos(a)}, across{along.y, -along.x};
    addQuad(m, -along * kLength - across * kHalfWidth, along * kLength - across * kHalfWidth,
            along * kLength + across * kHalfWidth, -along * kLength + across * kHalfWidth);
  }
  return finished(std::move(m), "blockerMark");
}

// Without depth writes, overlapping markers blend instead of cutting holes in each other. Being
// double-sided, the shapes above need not agree on the winding of their triangles.
std::shared_ptr<eng::Material> markerMaterial(const eng::Vec4& colour, const char* name) {
  auto m = eng::Material::make(colour, eng::ShaderKind::Unlit, name);
  m->blend = eng::BlendMode::Transparent;
  m->depthWrite = false;
  m->depthBias = 2.0f;
  m->doubleSided = true;
  return m;
}

namespace {

std::shared_ptr<eng::Texture> toTexture(PixelImage&& image, const char* name) {
  auto tex = std::make_shared<eng::Texture>();
  tex->setName(name);
  // Only the pixel buffer is moved from; width and height are separate members, so the order in
  // which the arguments are evaluated does not matter.
  tex->setPixels(image.width, image.height, std::move(image.rgba));
  return tex;
}

// The pennant: a shield with its point down, outlined dark.
PixelImage pennant(Rgba fill) {
  PixelImage image = blankImage(kHeadFlagWidth, kHeadFlagHeight);
  // The dark shield has half sizes 15 by 20, a pixel short of the picture's edge. The coloured one
  // on top has 12.5 by 17, which leaves the dark one showing as an outline. Swapping the two fills
  // would hide the colour.
  const float cx = 0.5f * kHeadFlagWidth, cy = 0.5f * kHeadFlagHeight;
  const float hw = 0.5f * kHeadFlagWidth - 1.0f, hh = 0.5f * kHeadFlagHeight - 1.0f;
  fillShape(image, Rgba{20, 20, 24, 230}, [=](float x, float y) { return shieldDistance(x, y, cx, cy, hw, hh); });
  fillShape(image, fill, [=](float x, float y) { return shieldDistance(x, y, cx, cy, hw - 2.5f, hh - 3.0f); });
  // A light band across the top catches the eye against the crowd.
  fillShape(image, Rgba{255, 255, 255, 90}, [=](float x, float y) { return shieldDistance(x, y, cx, cy, hw - 2.5f, hh - 3.0f); },
            [=](float x, float y) { return boxDistance(x, y, cx, 7.0f, hw, 3.0f); });
  return image;
}

}  // namespace

std::shared_ptr<eng::Texture> headFlagTexture(Rgba colour, const char* name) { return toTexture(pennant(colour), name); }

std::shared_ptr<eng::Texture> ballHolderFlagTexture() {
  PixelImage image = pennant(Rgba{255, 200, 40, 255});
  // Shrinking x by 0.6 about the centre makes the circle of radius 5 about 8.3 wide to each side
  // while it stays 5 high. The ball goes on after the pennant, and the lace after the ball.
  const float cx = 0.5f * kHeadFlagWidth, cy = 0.42f * kHeadFlagHeight;
  // A ball lying across the pennant: an ellipse (a circle in stretched coordinates) with a lace.
  fillShape(image, Rgba{120, 62, 28, 255}, [=](float x, float y) { return circleDistance((x - cx) * 0.6f + cx, y, cx, cy, 5.0f); });
  fillShape(image, Rgba{250, 250, 250, 255}, [=](float x, float y) { return boxDistance(x, y, cx, cy, 3.5f, 0.8f); });
  return toTexture(std::move(image), "ballHolderFlag");
}

}  // namespace content::markerlook
