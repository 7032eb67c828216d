#pragma once
// The screen controller as the rules see it. The default never runs a screen change and
// remembers no start screen.
namespace game {

class ScreensHook {
 public:
  virtual ~ScreensHook() = default;
  // A curtain fade between two screens is running; the match waits for it.
  virtual bool isChanging() const { return false; }
  // The menu scene opens with the match-up screen when the match is left.
  virtual void startWithTeamVersus() {}
};

}  // namespace game
