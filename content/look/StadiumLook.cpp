/*
 * Generates the stadium as meshes and textures under one root object, dressed in the two teams'
 * colours. The field is laid first, because the rectangle its painter covers tells the surrounding
 * grass where to stop. Stands, wall and grass go into one mesh with one grain material and take
 * their colours from the builder, while crowd, boards and lamps need materials of their own.
 * Repeated pieces are described in a local frame and placed by a matrix. Sky, sun and fog are set
 * by a separate call that touches the global render settings and no scene objects.
 */
#include "content/look/StadiumLook.h"

#include <cmath>
#include <string>

#include "content/look/LookTools.h"
#include "content/look/StadiumTextures.h"
#include "content/teams/TeamData.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "game/match/MatchField.h"

namespace content {

namespace MF = game::MatchField;
using eng::Mat4;
using eng::Vec2;
using eng::Vec3;
using eng::Vec4;

namespace {

// The rotation applies first and the translation second, so a piece turns about its own origin and
// is then moved to `at`.
Mat4 placeYaw(const Vec3& at, float yawDegrees) {
  return glm::translate(Mat4(1.0f), at) * glm::toMat4(eng::fromEuler(0.0f, yawDegrees, 0.0f));
}

FieldArea buildField(eng::Scene& scene, eng::Object& root, const StadiumLook& look) {
  const TeamInfo& home = teamInfo(look.homeTeam);
  FieldPaintStyle style;
  style.endZone = toColour(home.primary);
  style.endZoneWord = toColour(home.secondary);
  style.endZoneName = std::string(home.nickname);
  // The cast to unsigned char is required: std::toupper has undefined behaviour for negative
  // values, which a plain char can hold for non-ASCII letters.
  for (char& c : style.endZoneName) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  FieldPainter painter;
  auto texture = painter.paint(style);
  // The painter is local to this function, so the area is returned by value; a reference into the
  // painter must not leave here.
  const FieldArea& a = painter.area();

  auto mesh = std::make_shared<eng::Mesh>();
  mesh->name = "field";
  eng::MeshBuilder b(*mesh);
  // u follows x and v follows z, matching the painter's columns and rows.
  b.quad({a.x0, 0, a.z0}, {a.x0, 0, a.z1}, {a.x1, 0, a.z1}, {a.x1, 0, a.z0}, Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0));
  b.finish();
  auto mat = eng::Material::make(Vec4(1.0f), eng::ShaderKind::Lit, "field");
  mat->texture = texture;
  addMesh(*scene.createObject("Field", &root), mesh, mat);
  return a;
}

// The grass beyond the painted area, out under the stands. It shares the stands' grainy
// material, so it is built into their mesh and costs no draw of its own.
void addSurround(eng::MeshBuilder& b, const FieldArea& a) {
  // The two side strips run the full depth from -140 to 140, and the last two rectangles fill just
  // the gap between a.x0 and a.x1, so the four meet without overlapping. Coordinates are in the
  // stadium's frame, so the builder must have no stand transform left on it.
  b.setColour(Vec4(0.17f, 0.38f, 0.15f, 1.0f));
  constexpr float kOut = 140.0f;
  b.groundRect(-kOut, -kOut, a.x0, kOut, 0.0f, {0, 0, kOut / 2.0f, kOut / 2.0f});
  b.groundRect(a.x1, -kOut, kOut, kOut, 0.0f, {0, 0, kOut / 2.0f, kOut / 2.0f});
  b.groundRect(a.x0, a.z1, a.x1, kOut, 0.0f, {0, 0, 20.0f, 20.0f});
  b.groundRect(a.x0, -kOut, a.x1, a.z0, 0.0f, {0, 0, 20.0f, 20.0f});
}

void buildGoalposts(eng::Scene& scene, eng::Object& root, const StadiumLook& look) {
  auto mesh = std::make_shared<eng::Mesh>();
  mesh->name = "goalposts";
  eng::MeshBuilder b(*mesh);
  const Vec4 yellow{0.98f, 0.84f, 0.12f, 1.0f};
  const float half = MF::GOALPOST_SPREAD * 0.5f;
  const float bar = MF::CROSSBAR_HEIGHT;
  // Both posts come from the same code mirrored by `side`. The support's foot is 1.5 further from
  // midfield than the crossbar, and the second cylinder bridges that gap at bar height.
  for (int side = -1; side <= 1; side += 2) {
    const float z = side * MF::GOALPOST_Z;
    const float baseZ = z + side * 1.5f;  // the support stands behind the end line
    b.setColour(yellow);
    b.cylinder({0, 0, baseZ}, 0.11f, 0.11f, bar, 10);
    b.cylinderBetween({0, bar, baseZ}, {0, bar, z}, 0.09f, 8);
    b.cylinderBetween({-half, bar, z}, {half, bar, z}, 0.08f, 8);
    b.cylinder({-half, bar, z}, 0.06f, 0.06f, stadium::kUprightHeight, 8);
    b.cylinder({half, bar, z}, 0.06f, 0.06f, stadium::kUprightHeight, 8);
    b.setColour(toColour(teamInfo(look.homeTeam).primary));
    // The padding is a wider sleeve around the lower 1.9 of the support, radius 0.22 against 0.11,
    // so it hides the pole without the pole being cut.
    b.cylinder({0, 0, baseZ}, 0.22f, 0.22f, 1.9f, 10);  // padding
  }
  b.finish();
  addMesh(*scene.createObject("Goalposts", &root), mesh, eng::Material::make(Vec4(1.0f), eng::ShaderKind::Lit, "goalposts"));
}

// One stand in its own frame: it runs along z over [-length/2, length/2], starts at x = 0
// and rises towards +x, facing -x (the field).
void addStand(eng::MeshBuilder& structure, eng::MeshBuilder* crowds, const Mat4& place, float length, const Vec4& seat) {
  using namespace stadium;
  // `crowds` must point to three builders, since rows are dealt out by i % 3. The order of the
  // corners in each quad decides which way it faces, so keep it when moving an edge.
  const float z0 = -length * 0.5f, z1 = length * 0.5f;
  structure.setTransform(place);
  const Vec4 concrete{0.62f, 0.62f, 0.64f, 1.0f};
  const float baseY = kWallHeight + 0.25f;
  // Front wall under the first row.
  structure.setColour(scaleColour(concrete, 0.8f));
  structure.quad({0, 0, z0}, {0, 0, z1}, {0, baseY, z1}, {0, baseY, z0});
  for (int i = 0; i < kStandRows; ++i) {
    // Each row is a flat tread and a riser at its back edge. Row 0 lies at y = 1.45, and the riser
    // of row 17 ends at 1.45 + 18 * 0.5 = 10.45, which is where the back wall starts (topY).
    const float x0 = static_cast<float>(i) * kRowDepth, x1 = x0 + kRowDepth;
    const float y = baseY + static_cast<float>(i) * kRowRise;
    structure.setColour(concrete);
    structure.groundRect(x0, z0, x1, z1, y);
    // Rows 5, 11 and 17 get a dark concrete riser instead of seat colour, which breaks the stand
    // into bands of six.
    structure.setColour(i % 6 == 5 ? scaleColour(concrete, 0.7f) : seat);
    structure.quad({x1, y, z0}, {x1, y, z1}, {x1, y + kRowRise, z1}, {x1, y + kRowRise, z0});
    // Spectators sitting on this row, seen against the next riser.
    eng::MeshBuilder& crowd = crowds[i % 3];
    // Neighbouring rows go to different builders and so get different crowd textures. The
    // transform is set again for each row because the builder is shared by the four stands.
    crowd.setTransform(place);
    const float cx = x0 + 0.35f;
    // One repeat of the crowd texture covers 16 * 0.55 = 8.8 units, so a side stand 121 long shows
    // 13.75 repeats and people keep their width whatever the length.
    const float u = length / (16.0f * 0.55f);
    // Rows with the same texture are three apart, so their shifts differ by 1.11, or 0.11 of a
    // repeat once wrapped. Without it the same faces would line up in columns up the stand.
    const float shift = static_cast<float>(i) * 0.37f;
    // The lower edge takes v = 1 because the crowd texture counts its rows from the top, heads
    // first.
    crowd.quad({cx, y, z0}, {cx, y, z1}, {cx, y + 1.1f, z1}, {cx, y + 1.1f, z0}, Vec2(shift, 1), Vec2(shift + u, 1), Vec2(shift + u, 0), Vec2(shift, 0));
  }
  const float backX = static_cast<float>(kStandRows) * kRowDepth;
  const float topY = baseY + static_cast<float>(kStandRows) * kRowRise;
  structure.setColour(scaleColour(concrete, 0.75f));
  structure.quad({backX, topY, z0}, {backX, topY, z1}, {backX, topY + 5.0f, z1}, {backX, topY + 5.0f, z0});
  // The roof over the upper rows, and its underside.
  structure.setColour(Vec4(0.3f, 0.32f, 0.36f, 1.0f));
  // With 18 rows backX is 15.3, so the roof reaches forward to about 6.9 and leaves the lower rows
  // open, 5 above the top of the seating.
  const float roofY = topY + 5.0f, roofIn = backX * 0.45f;
  structure.quad({roofIn, roofY, z1}, {roofIn, roofY, z0}, {backX, roofY, z0}, {backX, roofY, z1});
  structure.quad({roofIn, roofY + 0.4f, z0}, {roofIn, roofY + 0.4f, z1}, {backX, roofY + 0.4f, z1}, {backX, roofY + 0.4f, z0});
  structure.quad({roofIn, roofY, z0}, {roofIn, roofY, z1}, {roofIn, roofY + 0.4f, z1}, {roofIn, roofY + 0.4f, z0});
  // Back of the stand, seen from behind.
  structure.setColour(scaleColour(concrete, 0.6f));
  structure.quad({backX + 0.3f, 0, z1}, {backX + 0.3f, 0, z0}, {backX + 0.3f, roofY + 0.4f, z0}, {backX + 0.3f, roofY + 0.4f, z1});
  // Callers go on adding the wall and the grass to this builder in stadium coordinates, which
  // would land in the last stand's frame without this reset.
  structure.resetTransform();
}

void buildStands(eng::Scene& scene, eng::Object& root, const StadiumLook& look, const FieldArea& field) {
  using namespace stadium;
  const Vec4 homeColour = toColour(teamInfo(look.homeTeam).primary);
  const Vec4 awayColour = toColour(teamInfo(look.awayTeam).primary);
  auto structureMesh = std::make_shared<eng::Mesh>();
  std::shared_ptr<eng::Mesh> crowdMeshes[3] = {std::make_shared<eng::Mesh>(), std::make_shared<eng::Mesh>(), std::make_shared<eng::Mesh>()};
  eng::MeshBuilder structure(*structureMesh);
  eng::MeshBuilder crowds[3] = {eng::MeshBuilder(*crowdMeshes[0]), eng::MeshBuilder(*crowdMeshes[1]), eng::MeshBuilder(*crowdMeshes[2])};
  const Vec4 seat = mixColour(homeColour, Vec4(0.5f, 0.5f, 0.5f, 1.0f), 0.3f);
  // A stand rises towards its local +x, so each yaw turns +x outwards: 0 for +x, 180 for -x, -90
  // for +z and 90 for -z. The extra 0.5 starts the stand behind the wall, which is 0.3 thick.
  addStand(structure, crowds, placeYaw({kWallX + 0.5f, 0, 0}, 0.0f), 2.0f * kWallZ, seat);
  addStand(structure, crowds, placeYaw({-kWallX - 0.5f, 0, 0}, 180.0f), 2.0f * kWallZ, seat);
  addStand(structure, crowds, placeYaw({0, 0, kWallZ + 0.5f}, -90.0f), 2.0f * kWallX, seat);
  addStand(structure, crowds, placeYaw({0, 0, -kWallZ - 0.5f}, 90.0f), 2.0f * kWallX, seat);

  // The wall around the field, in the home colour, with boards on its face.
  structure.setColour(scaleColour(homeColour, 0.55f));
  const float h = kWallHeight;
  // Centres are offset by half the thickness, so the inner faces fall exactly on kWallX and
  // kWallZ. The side walls are 0.6 longer to cover the ends of the end walls and close the
  // corners.
  structure.box({kWallX + 0.15f, h * 0.5f, 0}, {0.3f, h, 2.0f * kWallZ + 0.6f});
  structure.box({-kWallX - 0.15f, h * 0.5f, 0}, {0.3f, h, 2.0f * kWallZ + 0.6f});
  structure.box({0, h * 0.5f, kWallZ + 0.15f}, {2.0f * kWallX, h, 0.3f});
  structure.box({0, h * 0.5f, -kWallZ - 0.15f}, {2.0f * kWallX, h, 0.3f});
  addSurround(structure, field);
  structure.finish();
  auto grain = makeGrainTexture();
  auto structureMat = eng::Material::make(Vec4(1.0f), eng::ShaderKind::Lit, "stands");
  structureMat->texture = grain;
  addMesh(*scene.createObject("Stands", &root), structureMesh, structureMat);

  eng::Object* crowdRoot = scene.createObject("Crowd", &root);
  for (int v = 0; v < 3; ++v) {
    crowds[v].finish();
    auto mat = eng::Material::make(Vec4(1.0f), eng::ShaderKind::Lit, "crowd");
    mat->texture = makeCrowdTexture(v, homeColour, awayColour);
    // The cutoff drops the empty texels between people, so the risers show through without
    // blending or sorting the rows.
    mat->alphaCutoff = 0.5f;
    addMesh(*scene.createObject("CrowdRows" + std::to_string(v), crowdRoot), crowdMeshes[v], mat);
  }

  // Boards: one long strip just in front of the wall, the words repeating along it, facing
  // the field (the corners run the other way round to the words).
  auto boards = std::make_shared<eng::Mesh>();
  eng::MeshBuilder bb(*boards);
  // The boards stand 0.02 off the wall's face, since surfaces in the same plane would flicker, and
  // stay within its height of 1.2.
  const float by0 = 0.15f, by1 = 1.05f, inset = 0.02f;
  auto strip = [&](const Vec3& a, const Vec3& b2, float len) {
    // The text repeats once per 12 units, so a side of 121 shows about 10.1 repeats and an end of
    // 61 about 5.1.
    const float u = len / 12.0f;
    bb.quad({b2.x, by0, b2.z}, {a.x, by0, a.z}, {a.x, by1, a.z}, {b2.x, by1, b2.z}, Vec2(u, 1), Vec2(0, 1), Vec2(0, 0), Vec2(u, 0));
  };
  strip({kWallX - inset, 0, kWallZ}, {kWallX - inset, 0, -kWallZ}, 2.0f * kWallZ);
  strip({-kWallX + inset, 0, -kWallZ}, {-kWallX + inset, 0, kWallZ}, 2.0f * kWallZ);
  strip({-kWallX, 0, kWallZ - inset}, {kWallX, 0, kWallZ - inset}, 2.0f * kWallX);
  strip({kWallX, 0, -kWallZ + inset}, {-kWallX, 0, -kWallZ + inset}, 2.0f * kWallX);
  bb.finish();
  auto word = makeWordTexture("  BRIMVALE BOWL  \xc2\xb7  SIX-MAN FOOTBALL  \xc2\xb7", 48);
  // The words on a coloured board: bake them over the home colour.
  auto board = std::make_shared<eng::Texture>(word->width(), word->height(), "boards");
  // Just the alpha of the word texture is used, as the mix between board and ink. If the font was
  // not found that alpha is 0 and the boards come out plain.
  const Vec4 back = scaleColour(homeColour, 0.9f), ink = toColour(teamInfo(look.homeTeam).secondary);
  for (int y = 0; y < word->height(); ++y)
    for (int x = 0; x < word->width(); ++x) board->setPixel(x, y, mixColour(back, ink, word->pixel(x, y).w));
  // u runs well past 1 along a strip, so the texture has to wrap.
  board->repeat = true;
  board->mipmaps = true;
  board->markChanged();
  auto boardMat = eng::Material::make(Vec4(1.0f), eng::ShaderKind::Unlit, "boards");
  boardMat->texture = board;
  addMesh(*scene.createObject("Boards", &root), boards, boardMat);
}

void buildLights(eng::Scene& scene, eng::Object& root) {
  auto towers = std::make_shared<eng::Mesh>();
  auto lamps = std::make_shared<eng::Mesh>();
  eng::MeshBuilder t(*towers), l(*lamps);
  constexpr float kHeight = 38.0f;
  for (int sx = -1; sx <= 1; sx += 2)
    for (int sz = -1; sz <= 1; sz += 2) {
      // The side stands end at z = ±60.5 and the end stands at x = ±30.5, so a foot at (±46, ±66)
      // falls in the open corner between them.
      const Vec3 base{static_cast<float>(sx) * 46.0f, 0.0f, static_cast<float>(sz) * 66.0f};
      // Face the centre of the field.
      const float yaw = std::atan2(-base.x, -base.z) * eng::kRad2Deg;
      const Mat4 place = placeYaw(base, yaw);
      t.setTransform(place);
      t.setColour(Vec4(0.55f, 0.56f, 0.6f, 1.0f));
      t.cylinder({0, 0, 0}, 0.7f, 0.4f, kHeight, 8);
      t.setColour(Vec4(0.25f, 0.26f, 0.3f, 1.0f));
      t.box({0, kHeight + 2.0f, 0.2f}, {9.0f, 5.0f, 0.5f});
      // Lamps on the front face, tilted down a little.
      l.setTransform(place * glm::translate(Mat4(1.0f), Vec3(0, kHeight + 2.0f, -0.06f)) * glm::toMat4(eng::fromEuler(-15.0f, 0.0f, 0.0f)));
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c) {
          // Five columns 1.8 apart and three rows 1.5 apart are centred on the panel. With lamps
          // 1.4 by 1.2 the grid measures 8.6 by 4.2, inside the 9 by 5 panel.
          const float x = -3.6f + static_cast<float>(c) * 1.8f, y = -1.5f + static_cast<float>(r) * 1.5f;
          l.setColour(Vec4(1.0f, 0.97f, 0.85f, 1.0f));
          // Facing -z in the tower frame, towards the field.
          l.quad({x + 0.7f, y - 0.6f, 0}, {x - 0.7f, y - 0.6f, 0}, {x - 0.7f, y + 0.6f, 0}, {x + 0.7f, y + 0.6f, 0});
        }
    }
  t.finish();
  l.finish();
  addMesh(*scene.createObject("LightTowers", &root), towers, eng::Material::make(Vec4(1.0f), eng::ShaderKind::Lit, "towers"));
  // Lamps are unlit so that they keep their full brightness whatever the sun's direction, which is
  // why they cannot share the towers' mesh and material.
  addMesh(*scene.createObject("Lamps", &root), lamps, eng::Material::make(Vec4(1.0f), eng::ShaderKind::Unlit, "lamps"));
}

}  // namespace

eng::Object* buildStadium(eng::Scene& scene, const StadiumLook& look) {
  eng::Object* root = scene.createObject("Stadium");
  const FieldArea field = buildField(scene, *root, look);
  buildGoalposts(scene, *root, look);
  buildStands(scene, *root, look, field);
  buildLights(scene, *root);
  return root;
}

// These settings are shared by whatever is rendered and stay until something else overwrites them.
// buildStadium does not call this, so a scene that wants the afternoon look must do so itself.
void applyStadiumLighting() {
  eng::RenderSettings& s = eng::RenderSettings::current();
  s.sunDirection = glm::normalize(Vec3(0.35f, -0.8f, 0.5f));
  s.sunColour = Vec3(1.0f, 0.95f, 0.85f);
  s.ambientSky = Vec3(0.5f, 0.55f, 0.65f);
  s.ambientGround = Vec3(0.3f, 0.32f, 0.28f);
  s.skyTop = Vec3(0.2f, 0.4f, 0.78f);
  s.skyHorizon = Vec3(0.75f, 0.84f, 0.93f);
  s.skyGround = Vec3(0.3f, 0.35f, 0.3f);
  s.fog = true;
  s.fogColour = Vec3(0.72f, 0.8f, 0.88f);
  // Fog starts at 120, about the distance between the end walls (121), so play stays clear and the
  // haze falls on what lies beyond.
  s.fogStart = 120.0f;
  s.fogEnd = 700.0f;
}

}  // namespace content
