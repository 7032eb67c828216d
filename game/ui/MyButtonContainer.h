#pragma once
// A button whose sibling pictures (an icon, a label plate) follow its pressed, normal and
// disabled looks. The button is expected to use the Extend look: the container installs
// its handlers as the button's callbacks when it starts.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/ui/ButtonTypes.h"

namespace eng {
class Object;
}

namespace game {

class MyButton;

class MyButtonContainer : public eng::Component {
 public:
  eng::Ref<MyButton> btMain;                        // the first button below when not set
  std::vector<eng::Ref<eng::Object>> childrenObject;  // every direct child when empty at start
  ButtonActivedType activedType = ButtonActivedType::ChangeScale;

  bool isClick() const;
  void setClick(bool click);
  void show();
  void hide();

  void onStart() override;

 private:
  void onNormal();
  void onActived();
  // Not onDisable: that is the engine's callback for a disabled component, which must not
  // tint the children.
  void onDisabled();
};

}  // namespace game
