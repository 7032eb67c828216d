#pragma once
// The user's team chooses its play: run, pass or kick. In an extra-point try the same three
// buttons offer the two-point conversions and the kick. The match music is turned down
// while it is up. The set-formation state reads the three buttons.
#include <array>

#include "engine/scene/Ref.h"
#include "game/core/MonoInstance.h"
#include "game/ui/UIScreen.h"

namespace game {

class MyButton;
class MyText;

class UISetFormation : public MonoInstance<UISetFormation, UIScreen> {
 public:
  static constexpr float MUSIC_DOWN_VOLUME = 0.3f;
  static constexpr int CHOICE_COUNT = 3;  // run, pass, kick
  static constexpr std::array<const char*, CHOICE_COUNT> tacticsDescribeList = std::to_array<const char*>({"Run Attack", "Pass Attack", "Field Goal"});
  static constexpr std::array<const char*, CHOICE_COUNT> patDescribeList =
      std::to_array<const char*>({"2 point\ncoversion Run", "2 point\ncoversion Pass", "Kick extra\npoint"});

  eng::Ref<MyButton> btRun;
  eng::Ref<MyButton> btPass;
  eng::Ref<MyButton> btKick;
  eng::Ref<eng::Object> ojTitleTactics;
  eng::Ref<eng::Object> ojTitlePat;
  std::array<eng::Ref<MyText>, CHOICE_COUNT> txtDescribeList;

  UISetFormation() : MonoInstance(ScreenId::UISetFormation) {}

  void show() override;
  void hide() override;
};

}  // namespace game
