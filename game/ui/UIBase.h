#pragma once
// What every screen is to the screen controller: something it can show, hide, make
// touchable or not, and ask what background, header and title it wants.
#include "engine/scene/Component.h"
#include "game/ui/UITypes.h"

namespace game {

class UIBase : public eng::Component {
 public:
  virtual void show() = 0;
  virtual void hide() = 0;
  virtual void enableButtons() = 0;
  virtual void disableButtons() = 0;
  virtual bool isShowing() const = 0;
  virtual BackgroundType getBackgroundType() const = 0;
  virtual UIHeadType getHeadType() const = 0;
  virtual HeadTitleType getHeadTitleType() const = 0;
};

}  // namespace game
