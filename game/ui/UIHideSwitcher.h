#pragma once
// Switches off a picture that has left the screen (or its camera's window), so long
// scrolled lists and pagers draw only what can be seen. When the tested picture is the
// object's own, only its drawing is switched; otherwise the object's children are switched
// off and on while the object itself keeps testing.
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class Camera;
class Object;
class ScreenPicture;
}  // namespace eng

namespace game {

class UIHideSwitcher : public eng::Component {
 public:
  eng::Ref<eng::Camera> renderCamera;            // the picture's own camera when not set
  eng::Ref<eng::ScreenPicture> mainChildTexture;  // this object's picture when not set
  eng::Vec2 relativeWidthHeight{0.0f};           // the picture's size as a fraction of its window
  bool isTextureItSelf = false;

  // Whether any of the picture lies inside its window.
  bool isInScreen() const;

  void onStart() override;
  void onUpdate(float deltaTime) override;

 private:
  void switchChildren(bool on);

  bool ready_ = false;
  bool childrenOn_ = true;
  // The children that were on when they were switched off: only they come back.
  std::vector<eng::Ref<eng::Object>> switchedOff_;
};

}  // namespace game
