// The coin as its camera films it: the face that the toss reports is the one the camera sees,
// upright and not mirrored.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/screens/match/UIGuessCoin.h"
#include "tests/content/screens/MatchScreensFixture.h"

namespace screens_test {
namespace {

TEST_F(MatchScreensTest, TheCameraSeesTheFaceTheTossReportsUprightAndUnmirrored) {
  GameController::gameMode = GameMode::CHAMPIONSHIPS_GROUP;
  struct Case {
    float angle;
    const char* face;
  };
  for (const Case c : {Case{0.0f, "FaceHelmet"}, Case{180.0f, "FaceFootball"}}) {
    UIGuessCoin::coinRotateAngle = c.angle;
    EXPECT_EQ(UIGuessCoin::faceFor(c.angle), c.face == std::string("FaceHelmet") ? UIGuessCoin::TwoSide::HELMET : UIGuessCoin::TwoSide::FOOTBALL);
    showNow(screens().uiGuessCoin.get());
    auto* coin = made<UIGuessCoin>(screens().uiGuessCoin);
    ASSERT_NE(coin, nullptr);
    const eng::Camera& camera = *coin->coinCamera;
    for (const char* name : {"FaceHelmet", "FaceFootball"}) {
      const eng::Object* face = coin->coin->findChild(name);
      ASSERT_NE(face, nullptr);
      const eng::Mesh& mesh = *face->getComponent<eng::MeshRenderer>()->mesh();
      const eng::Vec3 normal = glm::normalize(eng::Vec3(face->transform().localToWorld() * eng::Vec4(mesh.normals[0], 0.0f)));
      const eng::Vec3 toCamera = glm::normalize(camera.transform().position() - face->transform().transformPoint(mesh.positions[0]));
      const bool seen = glm::dot(normal, toCamera) > 0.5f;
      EXPECT_EQ(seen, std::string(name) == c.face) << name << " at " << c.angle;
      if (!seen) continue;
      // Along the picture's u the face runs left to right on the screen, along v top to bottom.
      for (std::size_t i = 0; i < mesh.positions.size(); ++i)
        for (std::size_t j = 0; j < mesh.positions.size(); ++j) {
          const eng::Vec3 a = camera.worldToScreenPoint(face->transform().transformPoint(mesh.positions[i]));
          const eng::Vec3 b = camera.worldToScreenPoint(face->transform().transformPoint(mesh.positions[j]));
          if (mesh.uvs[i].x < mesh.uvs[j].x) {
            EXPECT_LT(a.x, b.x) << name;
          }
          if (mesh.uvs[i].y < mesh.uvs[j].y) {
            EXPECT_GT(a.y, b.y) << name;
          }
        }
    }
    screens().uiGuessCoin->hide();
    h->step();
  }
}

}  // namespace
}  // namespace screens_test
