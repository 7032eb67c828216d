#pragma once
// Puts a scene's screen controller together: the shared background, the curtain, the
// coins header, the match header (with its points-just-scored clips) and the team logo
// cache. Screens of the scene are added beside it and switched with UIController.
namespace eng {
class Scene;
}

namespace game {
class TeamLogo;
class UIController;
class UIHeadCoin;
class UIHeadVS;
}  // namespace game

namespace content::ui {

struct ScreenControllerParts {
  game::UIController* controller = nullptr;
  game::UIHeadCoin* coinHeader = nullptr;
  game::UIHeadVS* matchHeader = nullptr;
  game::TeamLogo* logos = nullptr;
};

// Call inside the scene's builder.
ScreenControllerParts buildScreenController(eng::Scene& scene);

}  // namespace content::ui
