#pragma once
// A stand-in for the tips display: it remembers the last tip asked for (the labels show its
// text), and runs the count-down picture, which locks the input for its 4 s and then tells
// the match controller it is over.
#include <optional>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/match/hooks/MatchHooks.h"

namespace game {

class StandInTips : public eng::Component, public TipsHook {
 public:
  static constexpr float COUNT_DOWN_TIME = 4.0f;
  // How long a tip is up (an operation tip fades in, stays and fades out in this time).
  static constexpr float TIP_TIME = 3.0f;

  void showTip(TipType type) override;
  void forceShowTip(TipType type) override { showTip(type); }
  void hideTips() override { lastTip_ = TipType::NULL_TYPE; }
  bool isLockInput() const override { return countDownLeft_ > 0.0f; }

  TipType lastTip() const { return lastTip_; }
  // The words a tip shows; empty for a picture tip.
  static std::string_view tipText(TipType type);

  void onCreate() override;
  void onDestroy() override;
  void onUpdate(float deltaTime) override;

 private:
  TipType lastTip_ = TipType::NULL_TYPE;
  float tipLeft_ = 0.0f;
  float countDownLeft_ = 0.0f;
  std::optional<HookRegistration<TipsHook>> tipsHook_;
};

}  // namespace game
