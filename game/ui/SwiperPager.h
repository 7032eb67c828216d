#pragma once
// The pager the three swipers share: a few whole pages side by side that follow the finger
// horizontally, and on release glide to a page (the next one after a fling, the nearest
// otherwise, the outermost one when dragged past it) and report the page at rest.
//
// Page i sits at textureOffset + middlePos + space * (i - originIndex), so the page at
// position k = i - originIndex is centred when middlePos = -space * k.
#include <vector>

#include "engine/base/Rect.h"
#include "engine/scene/Ref.h"
#include "game/core/FloatQueue.h"
#include "game/ui/Pointer.h"

namespace eng {
class Object;
}

namespace game {

enum class SwiperState { STOP = 0, HAND_HOLD = 1, ALIGN_MOVE = 2 };

// How a swiper's pages sit and settle.
struct PagerLayout {
  float space;            // distance between neighbouring pages
  int originIndex;        // the page at position 0
  float leftBoundry;      // the drag limits of the page position
  float rightBoundry;
  float snapThreshold;    // beyond this distance a glide speeds up to distance * factor
  float snapFactor;
  float centreTolerance;  // how near the middle a page counts as centred
};

class SwiperPager {
 public:
  // What the swiper that owns the pager decides and hears.
  class Client {
   public:
    virtual ~Client() = default;
    // Whether this finger starts a drag while the pages rest / glide.
    virtual bool grabsAtRest(const SwiperPager& pager, const PointerSample& p) const = 0;
    virtual bool grabsWhileGliding(const SwiperPager& pager, const PointerSample& p) const = 0;
    virtual void onDragStart() {}
    // The pages came to rest with the page at `position` centred (kNoPage: none is).
    virtual void onStop(int position) = 0;
  };
  static constexpr int kNoPage = -1000;

  SwiperState state = SwiperState::STOP;
  std::vector<eng::Ref<eng::Object>> swiperItems;  // the pages, left to right
  float space = 1.0f;
  float textureOffset = 0.5f;
  float remainLengthToAlign = 0.0f;
  bool isMovePositiveDirection = false;
  float alignMoveSpeed = 1.0f;
  float minAlignMoveSpeed = 0.5f;  // also the fling threshold
  FloatQueue speedQueue{4};
  float middlePos = 0.0f;  // the page position
  float prePos = 0.0f;     // the finger's last x, pixels
  eng::Rect relativeInputRect{0.0f, 0.208f, 1.0f, 0.6458f};
  float leftBoundry = -1.125f;  // the drag limits of middlePos
  float rightBoundry = 1.125f;
  int originIndex = 0;  // the page at position 0
  float snapThreshold = 0.25f;
  float snapFactor = 4.0f;
  float centreTolerance = 0.5f;

  void setLayout(const PagerLayout& layout);
  int pageCount() const { return static_cast<int>(swiperItems.size()); }
  int lowestPosition() const { return -originIndex; }
  int highestPosition() const { return pageCount() - 1 - originIndex; }
  // The page centred within the tolerance, as a position; kNoPage when none is.
  int centredPosition() const;
  float positionOf(int position) const { return -space * static_cast<float>(position); }

  // Places the pages at once with the page at `position` centred.
  void setTo(int position);
  // Glides to the page at `position`, unless gliding already or there already.
  void moveTo(int position);
  void update(float deltaTime, const PointerSample& pointer, Client& client);

  bool beganInside(const PointerSample& p) const;
  // A finger that moved since the last frame, inside the input rectangle.
  bool movedInside(const PointerSample& p) const;
  void placePages();

 private:
  void startDrag(const PointerSample& p, Client& client);
  void startGlide(float target);
  float releaseTarget() const;
  void glide(float deltaTime, Client& client);

  float target_ = 0.0f;
  eng::Vec2 lastPointer_{0.0f};
};

}  // namespace game
