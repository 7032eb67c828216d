/*
 * Builds a player's body from rigid mesh parts hung on the rig's bones and drawn through kit, skin
 * and number materials. The shapes depend on the jersey pattern, while team colours come from a
 * small palette texture that the vertices point into, so teams with the same pattern share one set
 * of parts. buildPlayerFigure makes the rig, fits the parts to its bones and then sets the
 * materials. Parts and textures stay in static caches and are shared between players.
 */
#include "content/look/PlayerFigure.h"

#include <array>
#include <map>
#include <string>
#include <utility>

#include "content/animation/CharacterRig.h"
#include "content/look/LookTools.h"
#include "content/teams/TeamData.h"
#include "content/teams/TeamImages.h"
#include "content/teams/TextRaster.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/SkinnedRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace content {

using eng::Mat4;
using eng::Vec2;
using eng::Vec3;
using eng::Vec4;

namespace {

// Cells of the kit palette, 4 x 2 cells of 4 x 4 texels.
enum Cell { Jersey, Trim, Trousers, Socks, Helmet, Mask, Boots, Pads };
constexpr int kCellTexels = 4;

Vec2 cellUv(Cell c) {
  const int i = static_cast<int>(c);
  // Points at the middle of the cell, as far as possible from its neighbours. Mask is 5, so column
  // 1 of row 1, which gives (0.375, 0.75).
  return {(static_cast<float>(i % 4) + 0.5f) / 4.0f, (static_cast<float>(i / 4) + 0.5f) / 2.0f};
}

// Adds a shape with the builder, then points all its new vertices at one palette cell.
template <typename Fn>
void painted(eng::Mesh& mesh, eng::MeshBuilder& b, Cell cell, Fn&& shape) {
  // The vertex count before the shape marks where its own vertices begin. This relies on the
  // builder adding positions and uvs to the mesh in step while the shape runs, not later in
  // finish.
  const std::size_t first = mesh.positions.size();
  shape(b);
  const Vec2 uv = cellUv(cell);
  for (std::size_t i = first; i < mesh.uvs.size(); ++i) mesh.uvs[i] = uv;
}

// One mesh with the bone it hangs from and the material slot that draws it. `bone` owns no text
// and the parts are cached for the whole run, so it must view a name that lives as long.
struct PartSpec {
  std::string_view bone;
  int slot;
  std::shared_ptr<eng::Mesh> mesh;
};

using Parts = std::vector<PartSpec>;

std::shared_ptr<eng::Mesh> newMesh(const std::string& name) {
  auto m = std::make_shared<eng::Mesh>();
  m->name = name;
  return m;
}

// Kit parts for one jersey pattern; shared by every player wearing it.
Parts buildKitParts(KitPattern pattern) {
  Parts parts;
  // `fill` gets the mesh as well as the builder, because painted rewrites the mesh's uvs directly.
  auto kit = [&](std::string_view bone, const std::string& name, auto&& fill) {
    auto m = newMesh(name);
    eng::MeshBuilder b(*m);
    fill(*m, b);
    b.finish();
    parts.push_back({bone, eng::SkinnedRenderer::Kit, m});
  };
  // Patterns are geometry, not texture: trim-coloured shapes over or instead of the jersey ones. A
  // pattern that matches none of these gives a plain jersey with its usual trim.
  const bool hoops = pattern == KitPattern::Hoops, stripes = pattern == KitPattern::Stripes;
  const bool sash = pattern == KitPattern::Sash, yoke = pattern == KitPattern::Shoulders;
  kit(rig::kPelvis, "hips", [&](eng::Mesh& m, eng::MeshBuilder& b) {
    painted(m, b, Trousers, [](eng::MeshBuilder& s) { s.box({0, 0.0f, 0}, {0.36f, 0.2f, 0.25f}); });
    // 5 mm larger than the hips in width and depth, so that the faces do not coincide and flicker.
    // Trim boxes further down use small margins for the same reason.
    painted(m, b, Trim, [](eng::MeshBuilder& s) { s.box({0, 0.095f, 0}, {0.365f, 0.03f, 0.255f}); });  // belt
  });
  kit(rig::kSpine, "waist", [&](eng::Mesh& m, eng::MeshBuilder& b) {
    painted(m, b, Jersey, [](eng::MeshBuilder& s) { s.box({0, 0.045f, 0}, {0.34f, 0.11f, 0.23f}); });
  });
  kit(rig::kSpine1, "belly", [&](eng::Mesh& m, eng::MeshBuilder& b) {
    painted(m, b, hoops ? Trim : Jersey, [](eng::MeshBuilder& s) { s.box({0, 0.045f, 0}, {0.38f, 0.1f, 0.245f}); });
  });
  kit(rig::kSpine2, "chest", [&](eng::Mesh& m, eng::MeshBuilder& b) {
    painted(m, b, Jersey, [](eng::MeshBuilder& s) { s.box({0, 0.05f, 0}, {0.42f, 0.11f, 0.26f}); });
    if (stripes)
      for (float x : {-0.12f, 0.0f, 0.12f})
        painted(m, b, Trim, [x](eng::MeshBuilder& s) { s.box({x, 0.05f, 0}, {0.04f, 0.112f, 0.265f}); });
    if (sash) {
      // The tilt applies to what is added while it is set, so it is reset straight after the sash.
      b.setTransform(glm::translate(Mat4(1.0f), Vec3(0, 0.06f, 0)) * glm::toMat4(eng::fromEuler(0.0f, 0.0f, 35.0f)));
      painted(m, b, Trim, [](eng::MeshBuilder& s) { s.box({0, 0, 0}, {0.5f, 0.07f, 0.268f}); });
      b.resetTransform();
    }
  });
  kit(rig::kSpine3, "shoulders", [&](eng::Mesh& m, eng::MeshBuilder& b) {
    painted(m, b, Jersey, [](eng::MeshBuilder& s) { s.box({0, 0.04f, -0.005f}, {0.44f, 0.1f, 0.27f}); });
    if (hoops) painted(m, b, Trim, [](eng::MeshBuilder& s) { s.box({0, 0.02f, -0.005f}, {0.445f, 0.04f, 0.275f}); });
    // Shoulder pads: wide rounded blocks over the shoulders, the jersey stretched on them.
    for (float x : {-0.2f, 0.2f})
      painted(m, b, yoke ? Trim : Pads, [x](eng::MeshBuilder& s) { s.ellipsoid({x, 0.09f, -0.01f}, {0.13f, 0.075f, 0.16f}, 8, 4); });
    painted(m, b, yoke ? Trim : Jersey, [](eng::MeshBuilder& s) { s.box({0, 0.1f, -0.01f}, {0.3f, 0.07f, 0.28f}); });
    painted(m, b, Trim, [](eng::MeshBuilder& s) { s.cylinder({0, 0.125f, 0}, 0.075f, 0.07f, 0.03f, 8); });  // collar
  });
  kit(rig::kHead, "helmet", [&](eng::Mesh& m, eng::MeshBuilder& b) {
    painted(m, b, Helmet, [](eng::MeshBuilder& s) { s.ellipsoid({0, 0.125f, -0.01f}, {0.135f, 0.125f, 0.15f}, 10, 6); });
    painted(m, b, Trim, [](eng::MeshBuilder& s) { s.box({0, 0.245f, -0.01f}, {0.035f, 0.02f, 0.22f}); });  // stripe
    // The front bars lie at z 0.155 and beyond, ahead of the helmet, whose front ends at -0.01 +
    // 0.15 = 0.14.
    painted(m, b, Mask, [](eng::MeshBuilder& s) {
      s.box({0, 0.03f, 0.155f}, {0.17f, 0.015f, 0.015f});
      s.box({0, 0.075f, 0.16f}, {0.18f, 0.015f, 0.015f});
      s.box({0, 0.05f, 0.163f}, {0.015f, 0.06f, 0.015f});
      s.box({-0.085f, 0.05f, 0.12f}, {0.015f, 0.07f, 0.08f});
      s.box({0.085f, 0.05f, 0.12f}, {0.015f, 0.07f, 0.08f});
    });
  });
  for (const auto& side : {std::pair{rig::kLUpperArm, -1.0f}, std::pair{rig::kRUpperArm, 1.0f}}) {
    kit(side.first, "sleeve", [&](eng::Mesh& m, eng::MeshBuilder& b) {
      // Limb shapes have negative y centres because they hang down from the bone's origin. This
      // sleeve ends at -0.13 and the bare arm from buildSkinParts starts at -0.125, so no gap
      // shows between them.
      painted(m, b, Jersey, [](eng::MeshBuilder& s) { s.box({0, -0.06f, 0}, {0.14f, 0.14f, 0.14f}); });
      painted(m, b, Trim, [](eng::MeshBuilder& s) { s.box({0, -0.13f, 0}, {0.142f, 0.03f, 0.142f}); });
    });
  }
  for (std::string_view bone : {rig::kLThigh, rig::kRThigh})
    kit(bone, "thigh", [&](eng::Mesh& m, eng::MeshBuilder& b) {
      painted(m, b, Trousers, [](eng::MeshBuilder& s) { s.box({0, -0.2f, 0.005f}, {0.17f, 0.44f, 0.18f}); });
      // 2.5 mm proud of the thigh on each side but only 3 cm deep, so it shows as a stripe on the
      // outer and inner faces.
      painted(m, b, Trim, [](eng::MeshBuilder& s) { s.box({0, -0.2f, 0.0f}, {0.175f, 0.4f, 0.03f}); });  // side stripe
    });
  for (std::string_view bone : {rig::kLCalf, rig::kRCalf})
    kit(bone, "calf", [&](eng::Mesh& m, eng::MeshBuilder& b) {
      // The trouser leg reaches down to -0.08 and the narrower sock starts at -0.05, so the sock's
      // top is hidden inside it.
      painted(m, b, Trousers, [](eng::MeshBuilder& s) { s.box({0, -0.03f, 0.005f}, {0.15f, 0.1f, 0.16f}); });
      painted(m, b, Socks, [](eng::MeshBuilder& s) { s.box({0, -0.22f, 0}, {0.115f, 0.34f, 0.125f}); });
      painted(m, b, Trim, [](eng::MeshBuilder& s) { s.box({0, -0.12f, 0}, {0.118f, 0.03f, 0.128f}); });
    });
  for (std::string_view bone : {rig::kLFoot, rig::kRFoot})
    kit(bone, "boot", [&](eng::Mesh& m, eng::MeshBuilder& b) {
      painted(m, b, Boots, [](eng::MeshBuilder& s) {
        s.box({0, -0.02f, 0.04f}, {0.11f, 0.09f, 0.27f});
        s.box({0, 0.04f, -0.02f}, {0.105f, 0.06f, 0.12f});
      });
    });
  return parts;
}

// No palette cells are needed here: the skin textures are one flat colour, so any uv gives the
// same result.
Parts buildSkinParts() {
  Parts parts;
  auto skin = [&](std::string_view bone, const std::string& name, auto&& fill) {
    auto m = newMesh(name);
    eng::MeshBuilder b(*m);
    fill(b);
    b.finish();
    parts.push_back({bone, eng::SkinnedRenderer::Skin, m});
  };
  skin(rig::kNeck, "neck", [](eng::MeshBuilder& b) { b.cylinder({0, -0.01f, 0}, 0.06f, 0.055f, 0.11f, 8); });
  skin(rig::kHead, "face", [](eng::MeshBuilder& b) { b.box({0, 0.055f, 0.095f}, {0.13f, 0.12f, 0.08f}); });
  for (std::string_view bone : {rig::kLUpperArm, rig::kRUpperArm})
    skin(bone, "upperArm", [](eng::MeshBuilder& b) { b.box({0, -0.21f, 0}, {0.1f, 0.17f, 0.105f}); });
  for (std::string_view bone : {rig::kLForearm, rig::kRForearm})
    skin(bone, "forearm", [](eng::MeshBuilder& b) { b.box({0, -0.13f, 0}, {0.09f, 0.27f, 0.095f}); });
  for (std::string_view bone : {rig::kLHand, rig::kRHand})
    skin(bone, "hand", [](eng::MeshBuilder& b) { b.box({0, -0.06f, 0.0f}, {0.05f, 0.12f, 0.085f}); });
  return parts;
}

Parts buildNumberParts() {
  Parts parts;
  auto plate = [&](float z, float width, float height, float y, bool back) {
    auto m = newMesh(back ? "numberBack" : "numberFront");
    eng::MeshBuilder b(*m);
    // The two plates list their corners in opposite directions round the quad, so that each faces
    // outwards. In both, v is 1 at the bottom edge and 0 at the top.
    const float hw = width * 0.5f, hh = height * 0.5f;
    // One cell of the sheet; the sheet's scale and offset pick which number.
    // Seen from behind, +x is to the viewer's right; seen from the front, to the left.
    if (back)
      b.quad({hw, y - hh, z}, {-hw, y - hh, z}, {-hw, y + hh, z}, {hw, y + hh, z}, Vec2(1, 1), Vec2(0, 1), Vec2(0, 0), Vec2(1, 0));
    else
      b.quad({-hw, y - hh, z}, {hw, y - hh, z}, {hw, y + hh, z}, {-hw, y + hh, z}, Vec2(1, 1), Vec2(0, 1), Vec2(0, 0), Vec2(1, 0));
    b.finish();
    parts.push_back({rig::kSpine2, eng::SkinnedRenderer::Number, m});
  };
  // Just outside the jersey boxes of the chest and the shoulders.
  plate(-0.153f, 0.21f, 0.21f, 0.045f, true);
  // On this bone the sash reaches furthest forward, 0.268 / 2 = 0.134, so the plate clears it by 8
  // mm. A thicker chest shape would need the plate moved out with it.
  plate(0.142f, 0.13f, 0.13f, 0.055f, false);
  return parts;
}

// Returns a reference into the cache; a std::map keeps its entries in place when others are added,
// so it stays valid. The skin and number parts are built anew for each pattern.
const Parts& partsFor(KitPattern pattern) {
  static std::map<KitPattern, Parts> cache;
  auto it = cache.find(pattern);
  if (it != cache.end()) return it->second;
  Parts all = buildKitParts(pattern);
  for (auto& p : buildSkinParts()) all.push_back(p);
  for (auto& p : buildNumberParts()) all.push_back(p);
  return cache.emplace(pattern, std::move(all)).first->second;
}

Vec4 darker(const Vec4& c, float k) { return scaleColour(c, k); }

}  // namespace

std::shared_ptr<eng::Texture> kitTexture(int team) {
  static std::map<int, std::shared_ptr<eng::Texture>> cache;
  // The cache does more than save work: teamOfKitTexture recognises a team by this pointer, so a
  // team must keep the same texture object for the whole run.
  if (auto it = cache.find(team); it != cache.end()) return it->second;
  const TeamInfo& t = teamInfo(team);
  const Vec4 primary = toColour(t.primary), secondary = toColour(t.secondary);
  std::array<Vec4, 8> colours{};
  colours[Jersey] = primary;
  colours[Trim] = secondary;
  // A quarter of the way from the second colour to light grey.
  colours[Trousers] = mixColour(secondary, Vec4(0.85f, 0.85f, 0.85f, 1.0f), 0.25f);
  colours[Socks] = darker(primary, 0.9f);
  colours[Helmet] = darker(primary, 0.95f);
  colours[Mask] = Vec4(0.75f, 0.75f, 0.78f, 1.0f);
  colours[Boots] = Vec4(0.08f, 0.08f, 0.09f, 1.0f);
  // The same colour as the jersey, but in a cell of its own, so the pads can be recoloured
  // separately.
  colours[Pads] = primary;
  auto tex = std::make_shared<eng::Texture>(4 * kCellTexels, 2 * kCellTexels, "kit" + std::to_string(team));
  // Must use the same layout as cellUv. Socks is 3, so it fills texels 12 to 15 across and 0 to 3
  // down.
  for (int i = 0; i < 8; ++i)
    for (int y = 0; y < kCellTexels; ++y)
      for (int x = 0; x < kCellTexels; ++x) tex->setPixel((i % 4) * kCellTexels + x, (i / 4) * kCellTexels + y, colours[static_cast<std::size_t>(i)]);
  // Smoothing would mix neighbouring cells along their borders.
  tex->smooth = false;
  tex->markChanged();
  cache[team] = tex;
  return tex;
}

const std::vector<std::shared_ptr<eng::Texture>>& skinTextures() {
  // The order is part of the data, since a player's skin index picks from it. Changing the count
  // also changes which tone the wrapped indices get.
  static const std::vector<std::shared_ptr<eng::Texture>> skins = {
      eng::Texture::solid({0.96f, 0.8f, 0.67f, 1.0f}, "skin0"), eng::Texture::solid({0.84f, 0.64f, 0.48f, 1.0f}, "skin1"),
      eng::Texture::solid({0.62f, 0.43f, 0.3f, 1.0f}, "skin2"), eng::Texture::solid({0.42f, 0.28f, 0.19f, 1.0f}, "skin3")};
  return skins;
}

std::shared_ptr<eng::Texture> numberSheet(int team, bool userTeam) {
  static std::map<std::pair<int, bool>, std::shared_ptr<eng::Texture>> cache;
  // Each team can have two sheets, one per side. The picture is made from the team alone; the side
  // goes into the key and the texture's name.
  const auto key = std::make_pair(team, userTeam);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  static const TextRaster raster;
  PixelImage image = makeNumberSheet(team, raster);
  auto tex = std::make_shared<eng::Texture>();
  tex->setName("numbers" + std::to_string(team) + (userTeam ? "user" : "computer"));
  // If the pixels are refused, a fully transparent texture stands in; its alpha of 0 is below the
  // cutoff set in dressPlayerFigure, so the player just shows no number.
  if (!tex->setPixels(image.width, image.height, std::move(image.rgba))) tex = eng::Texture::solid(Vec4(0.0f), "numbers");
  tex->mipmaps = true;
  cache[key] = tex;
  return tex;
}

// Touches materials and the number, not the shapes. Moving a player to a team with another jersey
// pattern also needs fitPlayerFigure.
void dressPlayerFigure(eng::SkinnedRenderer& r, const PlayerKit& kit) {
  eng::Material& k = r.material(eng::SkinnedRenderer::Kit);
  k.name = "kit";
  k.texture = kitTexture(kit.team);
  eng::Material& s = r.material(eng::SkinnedRenderer::Skin);
  s.name = "skin";
  const auto& skins = skinTextures();
  // A negative index becomes 0, as the cast would turn it into a huge number; larger ones wrap, so
  // with four tones 5 picks tone 1.
  s.texture = skins[static_cast<std::size_t>(kit.skin < 0 ? 0 : kit.skin) % skins.size()];
  eng::Material& n = r.material(eng::SkinnedRenderer::Number);
  n.name = "number";
  n.texture = numberSheet(kit.team, kit.userTeam);
  n.alphaCutoff = 0.4f;
  // Helps the number win the depth test against the jersey a few millimetres behind it.
  n.depthBias = 1.0f;
  // Same treatment as the skin index: negatives become 0 and the rest wrap within the sheet.
  r.setNumber(kit.numberIndex < 0 ? 0 : kit.numberIndex % kNumbersPerSheet, kNumbersPerSheet);
}

void fitPlayerFigure(eng::SkinnedRenderer& renderer, eng::Object& player, int team) {
  eng::Object* holder = player.findDeep(rig::kCharactorHolder);
  // Without a rig the renderer keeps the parts it had.
  if (!holder) return;
  // Old parts go first, so fitting a figure again replaces its shapes instead of piling new ones
  // on top. A part whose bone is absent from the rig is left out.
  renderer.clearParts();
  for (const PartSpec& p : partsFor(teamInfo(team).pattern))
    if (eng::Object* bone = holder->findDeep(p.bone)) renderer.addPart(*bone, p.mesh, p.slot);
}

// Compares pointers, not colours, so only a texture that came from kitTexture is recognised;
// others give -1. The search itself creates and caches the textures of the teams it passes.
int teamOfKitTexture(const eng::Texture* kit) {
  if (!kit) return -1;
  for (int t = 0; t < kTeamCount; ++t)
    if (kitTexture(t).get() == kit) return t;
  return -1;
}

eng::SkinnedRenderer* buildPlayerFigure(eng::Scene& scene, eng::Object& parent, const PlayerKit& kit) {
  // The rig must come first: fitPlayerFigure looks for its holder and bones under the parent and
  // would add nothing without them.
  buildCharacterRig(scene, &parent);
  auto* renderer = parent.addComponent<eng::SkinnedRenderer>();
  fitPlayerFigure(*renderer, parent, kit.team);
  dressPlayerFigure(*renderer, kit);
  return renderer;
}

}  // namespace content
