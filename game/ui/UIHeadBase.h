#pragma once
// A header bar over the screens. It slides between its place (`normalHeight`) and a place
// off the top of the screen (`outHeight`), as fractions of the screen height; a move asked
// for over t seconds takes t / 2, and the bar's buttons wait until it has arrived.
#include "engine/scene/Component.h"

namespace game {

class UIHeadBase : public eng::Component {
 public:
  static constexpr int STILL = 0;
  static constexpr int MOVING_IN = 1;
  static constexpr int MOVING_OUT = 2;

  int state = STILL;
  float normalHeight = 0.0f;
  float outHeight = 0.15f;
  float moveHeight = 0.0f;  // outHeight - normalHeight
  float moveTime = 0.0f;

  virtual void show();
  virtual void hide();
  void startMoveOut(float time);
  void startMoveIn(float time);
  virtual void enableButtons() {}
  virtual void disableButtons() {}
  bool isShown() const;
  // The bar's vertical place now.
  float height() const;

  void onStart() override;
  void onUpdate(float deltaTime) override;

 protected:
  void setHeight(float h);
  void startMove(int direction, float from, float time);
  void moveBar(float deltaTime);
};

}  // namespace game
