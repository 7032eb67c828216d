#pragma once
// The match scene: what a match needs and nothing else. The stadium around the match
// field, the physics world with the match's collision matrix, the field's colliders, the
// ball, the player template, the match controller with both teams of six made from it,
// and the match camera.
#include <optional>

#include "content/match/MatchLineUp.h"
#include "content/screens/ScreenPreview.h"

namespace eng {
class Scene;
class SceneManager;
}  // namespace eng

namespace content {

inline constexpr int kMatchScene = 1;

struct MatchSceneOptions {
  // Line the teams up for this play as soon as the scene runs.
  std::optional<LineUpPlay> lineUp;
  // Then run a short play by hand from it (PreviewPlay).
  bool previewPlay = false;
  // Put this match screen up over a play that suits it, with sample figures.
  std::optional<ui::PreviewScreen> screen;
};

void buildMatchScene(eng::Scene& scene, const MatchSceneOptions& options = {});
void registerMatchScene(eng::SceneManager& scenes, const MatchSceneOptions& options = {});

}  // namespace content
