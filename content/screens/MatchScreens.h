#pragma once
// The screens of the match scene and what goes over the match: the screen controller with
// its headers, the in-scene screens (set formation, snap, playing, end of down, pause, half
// time), the creators of the large screens (coin toss, prepare, game over, store) with their
// prefabs, the tips display and the control hints with the phone and finger prefabs.
#include "engine/scene/Ref.h"

namespace eng {
class Camera;
class Resources;
class Scene;
}  // namespace eng

namespace game {
class MatchScreens;
class OperationHint;
class ToolTips;
class UIController;
class UIEndDown;
class UIHalftime;
class UIPause;
class UIPlaying;
class UISetFormation;
class UISnap;
}  // namespace game

namespace content::ui {

inline constexpr const char* kMatchScreensRoot = "MatchScreens";

struct MatchScreenSet {
  game::UIController* controller = nullptr;
  game::MatchScreens* screens = nullptr;
  game::UISetFormation* setFormation = nullptr;
  game::UISnap* snap = nullptr;
  game::UIPlaying* playing = nullptr;
  game::UIEndDown* endDown = nullptr;
  game::UIPause* pause = nullptr;
  game::UIHalftime* halftime = nullptr;
  game::ToolTips* tips = nullptr;
  game::OperationHint* hints = nullptr;
};

// The prefabs the creators and the hints make: "UIGuessCoin", "UIPrepare", "UIGameOver",
// the store's "UIStoreSwiper", "phone" and "finger".
void registerMatchScreenPrefabs(eng::Resources& resources);
// Call inside the scene's builder; `mainCamera` carries the steering hint's phone.
MatchScreenSet buildMatchScreens(eng::Scene& scene, eng::Camera* mainCamera);

// The in-scene screens, one builder each (PlayScreens.cpp, PauseScreens.cpp).
game::UISetFormation* buildSetFormationScreen(eng::Scene& scene, eng::Object* parent);
game::UISnap* buildSnapScreen(eng::Scene& scene, eng::Object* parent);
game::UIPlaying* buildPlayingScreen(eng::Scene& scene, eng::Object* parent);
game::UIEndDown* buildEndDownScreen(eng::Scene& scene, eng::Object* parent);
game::UIPause* buildPauseScreen(eng::Scene& scene, eng::Object* parent);
game::UIHalftime* buildHalftimeScreen(eng::Scene& scene, eng::Object* parent, game::UIPause& pause);
// The tips over the match (TipsLook.cpp) and the hints (HintsLook.cpp).
game::ToolTips* buildToolTips(eng::Scene& scene);
game::OperationHint* buildOperationHint(eng::Scene& scene);
void registerHintPrefabs(eng::Resources& resources);
// The large screens' prefabs (GuessCoinScreen.cpp, PrepareScreen.cpp, GameOverScreen.cpp).
void registerGuessCoinPrefab(eng::Resources& resources);
void registerPreparePrefab(eng::Resources& resources);
void registerGameOverPrefab(eng::Resources& resources);

}  // namespace content::ui
