#pragma once
// A screen built round a carousel: the carousel takes the finger exactly while the
// screen's buttons do, so it holds still while screens switch.
#include "engine/scene/Ref.h"
#include "game/ui/UIScreen.h"

namespace game {

class UIAlignList;

class CarouselScreen : public UIScreen {
 public:
  eng::Ref<UIAlignList> alignList;

  void enableButtons() override;
  void disableButtons() override;

 protected:
  explicit CarouselScreen(ScreenId screen) : UIScreen(screen) {}
};

}  // namespace game
