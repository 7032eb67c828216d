#pragma once
// A looping carousel of equal items along one axis (team badges, opponents). The item at
// the centre is the selection; items shrink and fade with their distance from the centre;
// the list follows the finger, coasts after a fling and snaps an item to the centre.
// Positions along the axis are fractions of the screen (or of the render camera's window).
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/core/FloatQueue.h"

namespace eng {
class Camera;
class ScreenPicture;
}  // namespace eng

namespace game {

class MyButton;
class UIListEventBase;

// One item of a carousel; with `type` 1 it is a button, touchable only at the centre.
class UIAlignListItem : public eng::Component {
 public:
  eng::Ref<MyButton> button;  // taken from the same object when `type` is 1
  int type = 0;

  MyButton* itemButton() const;
  void onCreate() override;
};

class UIAlignList : public eng::Component {
 public:
  enum class ListState { STOP = 0, HAND_HOLD = 1, SLOW_DOWN = 2, ALIGN_MOVE = 3 };

  ListState state = ListState::STOP;
  int moveType = 0;  // 0 horizontal, otherwise vertical
  bool isDynamicAddItem = false;
  std::vector<eng::Ref<UIAlignListItem>> items;
  float space = 0.3555f;
  float textureOffset = 0.3335f;
  float headPos = 0.0f;        // distance moved since the last stop
  float alignMoveSpeed = 0.5f;  // snapping speed, and the fling threshold
  FloatQueue speedQueue{4};
  float speed = 0.0f;
  float speedSign = 1.0f;
  float deceleration = 2.0f;
  float minScale = 0.2f;
  eng::Vec2 minTextureScale{0.0f};
  eng::Rect relativeInputRect{0.0f, 0.208f, 1.0f, 0.6458f};
  bool isTouchEnterInInputRect = false;
  eng::Vec2 touchStartPos{0.0f};
  float minDistanceForTouchBtToMove = 20.0f;
  bool hasThroughSlowDown = false;
  float boundryForReturn = 0.0f;
  eng::Ref<eng::Camera> renderCamera;
  UIListEventBase* listEventListener = nullptr;  // not owned
  int currentCenterIndex = -1;
  int centerIndex = -1;
  bool isIgnoreInput = false;
  bool isInit = false;

  void addItem(UIAlignListItem* item);
  void clearItems();
  // For lists filled by code: set up, then lay the items out again.
  void postAddItems();
  void setItemToCenter(int index);
  void registerEventListener(UIListEventBase* listener) { listEventListener = listener; }
  // The item at the centre (recorded as centerIndex and currentCenterIndex); -1 when none.
  int getCenterItemIndex();
  // An item's place along the axis.
  float itemPosition(int index) const;
  void moveAll(float delta);

  void onStart() override;
  void onUpdate(float deltaTime) override;

 private:
  void init();
  void layoutItems();
  eng::ScreenPicture* itemPicture(int index) const;
  void setItemPosition(int index, float position);
  void updateFace(int index);
  void setButtonsEnabled(bool enabled);
  void enableCenterButton();
  void enterHandHold(const eng::Vec2& pointer);
  void enterSlowDown();
  void enterAlignMove();
  void enterStop();
  void release();
  float axisOf(const eng::Vec2& v) const { return moveType == 0 ? v.x : v.y; }
  int count() const { return static_cast<int>(items.size()); }

  eng::Vec2 prePointer_{0.0f};
  float remainLength_ = 0.0f;  // left to go while snapping
};

}  // namespace game
