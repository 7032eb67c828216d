#pragma once
// Told when a screen switch starts, reaches its midpoint (the new screen is up behind the
// closed curtain) and ends. An immediate switch only tells the end.
namespace game {

class UIChangeEvenBase {
 public:
  virtual ~UIChangeEvenBase() = default;
  virtual void onChangeEnter() = 0;
  virtual void onChangeHalf() = 0;
  virtual void onChangeExit() = 0;
};

}  // namespace game
