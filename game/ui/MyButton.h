#pragma once
// A push button on an object that carries one picture. It polls the finger (or the mouse)
// itself once a frame and raises one-shot flags: `isPress` when a press starts inside it,
// `isClick` when a press that started inside is released inside. The screen that reads a
// flag clears it. A button does nothing while screens are switching, while disabled, or
// while told to ignore input.
#include <array>
#include <functional>
#include <memory>

#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/input/InputTypes.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/ui/ButtonTypes.h"

namespace eng {
class Camera;
class ScreenPicture;
}  // namespace eng

namespace game {

class MyButton : public eng::Component {
 public:
  using Method = std::function<void(int id)>;

  // Ids for the Extend callbacks, process-wide.
  static constexpr int FIRST_ID = 0;
  static inline int idCount = FIRST_ID;

  ButtonActivedType activedType = ButtonActivedType::ChangeTexture;
  std::shared_ptr<eng::Texture> normalTexture;  // taken from the picture at initialisation
  std::shared_ptr<eng::Texture> activatedTexture;
  // Object scale when normal / pressed: the pressed default grows the picture by 1 % of the
  // screen each way. Only x and y are applied; z keeps the object's depth spacing.
  eng::Vec3 normalScale{0.0f, 0.0f, 0.0f};
  eng::Vec3 activedScale{0.01f, 0.01f, 0.0f};
  Color32 normalColor{64, 64, 64, 64};
  Color32 activedColor{128, 128, 128, 128};
  float offset = 0.0f;  // pixels the pressed picture moves up
  eng::Rect normalPixelInset;
  eng::Rect activatedPixelInset;
  bool isClick = false;
  bool isPress = false;
  bool isTouchEnter = false;
  bool isTwoTouch = false;
  ButtonState state = ButtonState::Normal;
  Method normalMethod;
  Method activedMethod;
  Method disableMethod;
  int id = -1;
  bool isPressSound = true;
  eng::Ref<eng::Camera> renderCamera;
  bool isDisableChangeFace = false;
  bool isIgnoreInput = false;
  bool isInit = false;
  // Keys that press the button as a finger would (keyboards and gamepads); Unknown: none.
  std::array<eng::Key, 2> hotKeys{eng::Key::Unknown, eng::Key::Unknown};

  void setState(ButtonState next);
  void show();
  void hide();
  void changeMainTexture(std::shared_ptr<eng::Texture> texture);
  void setAlpha(float alpha);
  // Whether a screen point (pixels) lies on the button's pixel rectangle, edges included.
  bool isPosIn(const eng::Vec2& point, const eng::Camera* camera) const;
  // The picture the button is drawn with (null when the object carries none).
  eng::ScreenPicture* picture() const;
  void init();
  // A key going down on the button and coming up again: a press, then a click, as a finger
  // would give them (nothing while input is blocked).
  void pressByKey();
  void releaseByKey();

  void onStart() override;
  void onUpdate(float deltaTime) override;

 private:
  bool inputBlocked() const;
  void setActived();
  void setNormal();
  void setDisable();
  void applyScale(const eng::Vec3& scale);
  void readHotKeys();

  bool keyHeld_ = false;
};

// Every button of a list (of refs) to one state; missing ones are skipped.
template <typename Buttons>
void setButtonsState(const Buttons& buttons, ButtonState state) {
  for (const auto& ref : buttons)
    if (MyButton* b = ref.get()) b->setState(state);
}
// Whether a button of the list is held down.
template <typename Buttons>
bool anyButtonActived(const Buttons& buttons) {
  for (const auto& ref : buttons)
    if (const MyButton* b = ref.get(); b && b->state == ButtonState::Actived) return true;
  return false;
}

// Whether the button was clicked, clearing the click (what a screen does with a button it
// reads). False for a missing button.
bool takeClick(MyButton* button);
inline bool takeClick(const eng::Ref<MyButton>& button) { return takeClick(button.get()); }

}  // namespace game
