#pragma once
// The menus' header: the title of the screen below it, the user's coins, the popularity
// level as "LV n" with a bar filling towards the next level, and the rewarded-video button
// of advertising builds.
#include <array>
#include <memory>

#include "engine/render/Texture.h"
#include "engine/scene/Ref.h"
#include "game/core/MonoInstance.h"
#include "game/ui/UIHeadBase.h"
#include "game/ui/UITypes.h"

namespace eng {
class Object;
class ScreenPicture;
}  // namespace eng

namespace game {

class MyButton;
class MyText;

class UIHeadCoin : public MonoInstance<UIHeadCoin, UIHeadBase> {
 public:
  UIHeadType type = UIHeadType::COIN;
  HeadTitleType titleType = HeadTitleType::GAME_NAME;
  std::array<eng::Ref<eng::Object>, HEAD_TITLE_TYPE_COUNT> ojTitles;
  eng::Ref<MyText> txtCoins;
  eng::Ref<eng::ScreenPicture> imgLevel;
  eng::Ref<MyText> txtLevel;
  bool isUpdateLevel = false;
  float levelUpdateFlag = 0.0f;  // the level shown now
  int currentLevelInt = 0;
  float levelUpdateSpeed = 0.3f;  // levels a second
  float levelFrom = 0.0f;
  float levelTo = 0.0f;
  // The full bar in layout units; multiplied by the screen scale when the header starts.
  float originLevelWidth = 113.0f;
  float originLevelHeight = 25.0f;
  eng::Ref<MyButton> btMovie;
  eng::Ref<eng::Object> ObjectButton;
  eng::Ref<eng::ScreenPicture> guiMovie;
  std::array<std::shared_ptr<eng::Texture>, 2> MovieTextures;  // video ready, not ready
  float TimeUpdate = 1.0f;  // seconds of real time between asking the host
  float LastUpdateTime = 0.0f;

  void updateCoins();
  // Shows a level at once.
  void setLevle(float level);
  // Counts the shown level up to `levelTo`.
  void updateLevel(float levelTo);
  void show() override;
  void enableButtons() override;
  void disableButtons() override;
  // Whether the rewarded-video button belongs on a header with this title.
  static bool showsMovieButton(HeadTitleType title);

  void onStart() override;
  void onUpdate(float deltaTime) override;
  void onDestroy() override;

 private:
  void showLevel(float level);
  void pollVideo();
};

}  // namespace game
