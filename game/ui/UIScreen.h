#pragma once
// The usual shape of a screen: one object shown and hidden as a whole, a list of buttons
// made touchable or not together, and its background, header and title from the screen
// table. Screens derive from it (as MonoInstance<UIPause, UIScreen>) and add their own
// behaviour; a screen with other needs implements UIBase directly.
#include <vector>

#include "engine/scene/Ref.h"
#include "game/ui/UIBase.h"
#include "game/ui/UIScreenTable.h"

namespace game {

class MyButton;

class UIScreen : public UIBase {
 public:
  std::vector<eng::Ref<MyButton>> buttons;

  void show() override;
  void hide() override;
  void enableButtons() override;
  void disableButtons() override;
  bool isShowing() const override;
  BackgroundType getBackgroundType() const override;
  UIHeadType getHeadType() const override;
  HeadTitleType getHeadTitleType() const override;

  ScreenId screenId() const { return screen_; }
  // Whether the screen may read its buttons and keys now: it is up and no switch runs.
  bool canReadInput() const;

 protected:
  explicit UIScreen(ScreenId screen) : screen_(screen) {}

 private:
  ScreenId screen_;
};

}  // namespace game
