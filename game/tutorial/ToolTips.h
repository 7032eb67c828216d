#pragma once
// The tips over the match: picture tips (an animated image, such as the touchdown picture),
// the top banner (a line of text, such as "1st&10") and operation tips (a text box that
// fades in, stays and fades out, such as "Tap the screen to start"). The count-down picture
// locks the input while it runs and tells the match controller when it is over, however it
// ends. It is the match rules' tips display while it lives, and passes their control hints
// on to OperationHint.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "game/core/MonoInstance.h"
#include "game/core/Regulator.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/tutorial/TipType.h"

namespace eng {
class Animation;
class Object;
class ScreenPicture;
}  // namespace eng

namespace game {

class MyText;

class ToolTips : public MonoInstance<ToolTips>, public TipsHook {
 public:
  enum class ShowState : std::int32_t { SHOW_IN = 0, SHOW = 1, SHOW_OUT = 2 };
  static constexpr int SHOW_STATE_COUNT = 3;
  static_assert(static_cast<int>(ShowState::SHOW_OUT) == SHOW_STATE_COUNT - 1);

  static constexpr const char* IMG_CLIP = "info_img_in_out";
  static constexpr const char* IMG_QUICK_CLIP = "info_img_in_out_quick";
  static constexpr const char* TOP_CLIP = "top_info";
  // The fade at each end of the picture clips and of the banner's clip.
  static constexpr float IMG_FADE_TIME = 0.2f;
  static constexpr float TOP_FADE_TIME = 0.5f;
  static constexpr float COUNT_DOWN_LOCK_TIME = 4.0f;
  static constexpr float OP_BACK_ALPHA = 0.4f;

  // One animated picture per picture tip, by its TipType value.
  std::array<eng::Ref<eng::Animation>, IMG_TIP_COUNT> allImgAnimations;
  eng::Ref<eng::Animation> animTopInfo;
  eng::Ref<MyText> txtTopInfo;
  eng::Ref<eng::ScreenPicture> imgTopInfoBack;
  eng::Ref<eng::Object> ojOp;
  eng::Ref<MyText> txtOp;
  eng::Ref<eng::ScreenPicture> imgOpBack;

  std::vector<TipType> currentPlayingTips;
  TipType currenImgTip = TipType::NULL_TYPE;
  bool isShowOp = false;
  ShowState showState = ShowState::SHOW_IN;
  float timeFlag = 0.0f;
  static constexpr float opShowTime = 2.0f;
  static constexpr float opShowIn_OutTime = 0.5f;
  bool willShowFlickToThrow = false;
  Regulator regulator{3.0f};
  // Background scale factors for screens under 300 and under 400 pixels high.
  eng::Vec2 scale_320_imgOpBack{1.0f, 1.0f};
  eng::Vec2 scale_240_imgOpBack{1.0f, 1.0f};
  eng::Vec2 scale_320_imgTopInfoBack{1.0f, 1.0f};
  eng::Vec2 scale_240_imgTopInfoBack{1.0f, 1.0f};

  static ToolTips* getInstance() { return instance; }

  void showTip(TipType type) override;
  // Hides the picture tip showing now first.
  void forceShowTip(TipType type) override;
  // Ends a tip early with its fade-out (the count-down cannot be hidden).
  void hideTip(TipType type) override;
  void hideTips() override;
  // "Flick the ball to throw" once the operation tip showing now has faded out, or now.
  void setWillShowFlickToThrow() override;
  // While the count-down picture runs.
  bool isLockInput() const override { return lockInput_; }
  // The control hints, which the rules ask for through the tips display.
  void playerHint(OperationHintType type) override;
  void stopHint(OperationHintType type) override;
  bool isPlaying(TipType type) const;

  // The banner's text for a banner tip (empty for any other), read from the match now.
  static std::string getTopString(TipType type);
  // The operation tip's text (empty for any other tip).
  static const char* getOperationTipString(TipType type);

  void onCreate() override;
  void onStart() override;
  void onDestroy() override;
  void onUpdate(float deltaTime) override;

 private:
  void startTip(TipType type);
  void endTip(TipType type);
  void runOperationFade(float deltaTime);
  void setOperationAlpha(float text, float back);
  eng::Animation* imgAnimation(TipType type) const;
  const char* imgClip(TipType type) const;
  // Puts a picture's or the banner's clip into its fade-out.
  static void fadeOutClip(eng::Animation& animation, const char* clip, float fade);

  bool lockInput_ = false;
  float opShadowAlpha_ = 1.0f;
  std::optional<HookRegistration<TipsHook>> tipsHook_;
};

}  // namespace game
