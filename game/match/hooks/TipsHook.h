#pragma once
// The tips the rules ask for, the control hints, and the tips display they go to. The
// default display does nothing and never locks the input.
#include "game/tutorial/OperationHintType.h"
#include "game/tutorial/TipType.h"

namespace game {

class TipsHook {
 public:
  virtual ~TipsHook() = default;
  // Queued behind the tips already showing.
  virtual void showTip(TipType /*type*/) {}
  // Replaces the picture tip showing now.
  virtual void forceShowTip(TipType /*type*/) {}
  // Ends a tip early with its fade-out.
  virtual void hideTip(TipType /*type*/) {}
  // Every tip showing ends early with its fade-out.
  virtual void hideTips() {}
  // The flick-to-throw tip, once the operation tip showing now has gone.
  virtual void setWillShowFlickToThrow() {}
  virtual bool isLockInput() const { return false; }
  virtual void playerHint(OperationHintType /*type*/) {}
  virtual void stopHint(OperationHintType /*type*/) {}
  virtual bool isHintPlaying(OperationHintType /*type*/) const { return false; }
};

}  // namespace game
