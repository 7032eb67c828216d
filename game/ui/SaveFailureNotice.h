#pragma once
// Tells the player, once a session, that progress cannot be saved: a notice over whatever
// screen is up, with the reason, until its button is pressed or its time is over. The game
// plays on either way.
#include <cstddef>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class Object;
}

namespace game {

class MyButton;
class MyText;

class SaveFailureNotice : public eng::Component {
 public:
  static constexpr float SHOW_TIME = 8.0f;  // seconds of real time
  // A longer reason keeps its end, which names the file or folder.
  static constexpr std::size_t MAX_REASON_LENGTH = 80;

  eng::Ref<eng::Object> ojNotice;  // shown while the notice is up
  eng::Ref<MyText> txtReason;
  eng::Ref<MyButton> btOk;

  bool isShowing() const;
  static std::string shortReason(const std::string& reason);

  void onStart() override;
  void onUpdate(float deltaTime) override;

 private:
  void setShown(bool shown);

  float shownAt_ = 0.0f;
};

}  // namespace game
