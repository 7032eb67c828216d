#pragma once
// The screen controller as the rules see it. The default never runs a screen change,
// remembers no start screen and loads no scene.
#include <optional>

namespace game {

class UIChangeEvenBase;

class ScreensHook {
 public:
  virtual ~ScreensHook() = default;
  // A curtain fade between two screens is running; the match waits for it.
  virtual bool isChanging() const { return false; }
  // The screen the menu scene opens with when the match is left.
  virtual void startWithTeamVersus() {}
  virtual void startWithMainMenu() {}
  virtual void startWithChampionships() {}
  // Curtain down, then the scene `nextLevel` (0 the menu) through the loading scene.
  virtual void fadeToNextScene(int /*nextLevel*/) {}
  // The scene a fade is leaving for; nothing while none runs.
  virtual std::optional<int> sceneFadingTo() const { return std::nullopt; }
  // Told when each switch starts, reaches its midpoint and ends.
  virtual void registerEventListener(UIChangeEvenBase* /*listener*/) {}
  // Clears the listener if it is this one.
  virtual void unregisterEventListener(const UIChangeEvenBase* /*listener*/) {}
};

}  // namespace game
