#pragma once
// A match screen put up over the match scene with sample figures, to look at it
// (sixman --match-screen NAME --screenshot FILE).
#include <optional>
#include <string>
#include <string_view>

#include "content/match/MatchLineUp.h"
#include "engine/scene/Component.h"

namespace game {
class Stadium;
}

namespace content::ui {

enum class PreviewScreen { GuessCoin, GuessCoinLost, GuessCoinWon, Prepare, SetFormation, Snap, Playing, EndDown, Pause, Halftime, GameOver, GameOverDialog };
inline constexpr int PREVIEW_SCREEN_COUNT = 12;
static_assert(static_cast<int>(PreviewScreen::GameOverDialog) == PREVIEW_SCREEN_COUNT - 1);

// "coin", "coinlost" (the coin at rest after a wrong call), "coinwon" (after a right one), "prepare", "formation", "snap",
// "playing", "enddown", "pause", "halftime", "gameover" and "gameoverdialog" (a championship
// left in its quarter final); nothing for anything else.
std::optional<PreviewScreen> parsePreviewScreen(std::string_view text);
std::string previewScreenNames();
// The play the screen is shown over.
LineUpPlay previewLineUp(PreviewScreen screen);

// Fills the match with sample figures and puts the screen up at once, after the line-up.
class ScreenPreview : public eng::Component {
 public:
  game::Stadium* stadium = nullptr;
  PreviewScreen screen = PreviewScreen::Snap;

  void onStart() override;
  void onUpdate(float deltaTime) override;

 private:
  bool shown_ = false;
};

}  // namespace content::ui
