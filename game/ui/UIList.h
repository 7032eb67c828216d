#pragma once
// A vertical list longer than its window (a camera's part of the screen): it follows the
// finger, keeps moving with the speed it was let go at, and when it passes an end it stops
// within 0.1 s and springs back to the end in 0.2 s. A scroll bar shows where the window is.
// Lengths are pixels of the window; the list's object moves in fractions of its height.
#include <array>

#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class Camera;
class Object;
class ScreenPicture;
}  // namespace eng

namespace game {

class UIList : public eng::Component {
 public:
  enum class ListState { InScreen = 0, Hand = 1, OutScreen_SlowVelocity = 2, OutScreen_Return = 3, CanNotMove = 4 };
  static constexpr int velocityQueueCount = 8;

  eng::Ref<eng::Camera> listCamera;
  eng::Ref<eng::ScreenPicture> topItem;
  eng::Ref<eng::ScreenPicture> bottomItem;
  float topScreen = 0.0f;
  float bottomScreen = 0.0f;
  float topList = 0.0f;
  float bottomList = 0.0f;
  ListState state = ListState::InScreen;
  eng::Vec2 lastPos{0.0f};
  float offset = 0.0f;
  float velocityY = 0.0f;  // pixels a second
  float velocitySign = 1.0f;
  float slowAccelerationInScreen = 1500.0f;
  float limitSpeed = 2000.0f;
  float slowTimeOutScreen = 0.1f;
  float startVelocityOutScreen = 0.0f;
  float returnTimeOutScreen = 0.2f;
  float returnLength = 0.0f;
  float returnTimeFlag = 0.0f;
  float preReturnPos = 0.0f;
  std::array<float, velocityQueueCount> velocityQueue{};
  int velocityQueueIndex = 0;
  eng::Rect relativeInputRect{0.0f, 0.0f, 1.0f, 1.0f};
  eng::Ref<eng::ScreenPicture> imgScrollBar;
  eng::Ref<eng::Object> ojScrollBar;
  float listViewLength = 0.0f;
  float listScreenLength = 0.0f;
  float rateScollBar = 0.0f;
  float realDeltaTime = 0.0f;

  void show();
  void hide();
  void forceToTop();
  void forceToBottom();
  // Moves the list up by d pixels (down when negative).
  void moveList(float d);
  // Whether the list is past one of its ends.
  bool isOutOfScreen() const;

  void onUpdate(float deltaTime) override;

 private:
  void init();
  float windowHeight() const;
  void rememberRestingPlace();
  void release();
  void enterReturn();
  void clearVelocities();

  bool hasRestingPlace_ = false;
  eng::Vec3 listRest_{0.0f};
  eng::Vec3 barRest_{0.0f};
};

}  // namespace game
