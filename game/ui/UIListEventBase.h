#pragma once
// Told by a carousel or a swiper when it comes to rest on an item, starts moving, and when
// another item passes the centre on the way.
namespace game {

class UIListEventBase {
 public:
  virtual ~UIListEventBase() = default;
  virtual void onListEndMove(int index) = 0;
  virtual void onListStartMove() = 0;
  virtual void onListMoveChangeCenter(int previousIndex, int newIndex) = 0;
};

}  // namespace game
