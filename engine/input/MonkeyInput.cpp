#include "engine/input/MonkeyInput.h"

#include <numeric>

#include "engine/base/Screen.h"
#include "engine/input/GamepadMapping.h"

namespace eng {

namespace {

using T = InputEvent::Type;

// How often each act is chosen: mostly presses and tilts, so that screens move on and plays
// get played; now and then the upsets that leave a match (focus, the back key).
constexpr std::array<int, MonkeyInput::ACT_COUNT> kWeights{30, 20, 10, 12, 6, 3, 12, 1, 1, 1, 1};
// A new act begins on about one frame in this many while nothing is held.
constexpr int kIdleOdds = 12;
// The back key (Escape) has an act of its own.
constexpr std::array<Key, 12> kKeys{Key::Return, Key::Space, Key::Left, Key::Right, Key::Up,        Key::Down,
                                    Key::A,      Key::D,     Key::W,    Key::S,     Key::LeftShift, Key::Backspace};

}  // namespace

MonkeyInput::MonkeyInput(std::uint64_t seed) : random_(seed) {}

void MonkeyInput::setTargets(std::span<const Rect> onward, std::span<const Rect> away) {
  onward_.assign(onward.begin(), onward.end());
  away_.assign(away.begin(), away.end());
}

std::uint64_t MonkeyInput::total() const { return std::accumulate(counts_.begin(), counts_.end(), std::uint64_t{0}); }

MonkeyInput::Act MonkeyInput::choose() {
  const int sum = std::accumulate(kWeights.begin(), kWeights.end(), 0);
  int pick = random_.range(0, sum);
  for (std::size_t i = 0; i < ACT_COUNT; ++i) {
    if (pick < kWeights[i]) return static_cast<Act>(i);
    pick -= kWeights[i];
  }
  return Act::Tap;
}

Vec2 MonkeyInput::anywhere() {
  return {random_.range(0.0f, static_cast<float>(Screen::width())), random_.range(0.0f, static_cast<float>(Screen::height()))};
}

void MonkeyInput::press(Vec2 at, Vec2 to, int frames, std::vector<InputEvent>& out) {
  out.push_back(InputEvent::touch(T::TouchBegan, 0, at));
  out.push_back(InputEvent::mouseDown(0, at));
  finger_ = Finger{at, to, frames, frames};
}

void MonkeyInput::continueFinger(std::vector<InputEvent>& out) {
  Finger& f = *finger_;
  if (f.framesLeft > 0) {
    // An even share of the way each frame, so a flick is fast and a drag is slow.
    const Vec2 step = (f.to - f.at) / static_cast<float>(f.framesLeft);
    f.at += step;
    --f.framesLeft;
    if (step != Vec2{0.0f}) {
      out.push_back(InputEvent::touch(T::TouchMoved, 0, f.at));
      out.push_back(InputEvent::mouseMove(f.at));
    }
    return;
  }
  out.push_back(InputEvent::touch(T::TouchEnded, 0, f.at));
  out.push_back(InputEvent::mouseUp(0, f.at));
  finger_.reset();
}

void MonkeyInput::begin(Act act, std::vector<InputEvent>& out) {
  if (act == Act::AimedTap && onward_.empty() && away_.empty()) act = Act::Tap;
  ++counts_[static_cast<std::size_t>(act)];
  switch (act) {
    case Act::AimedTap: {
      // Where nothing moves on, the tap lands anywhere rather than always leaving.
      const bool away = !away_.empty() && random_.value() < AWAY_SHARE;
      if (!away && onward_.empty()) {
        const Vec2 at = anywhere();
        return press(at, at, random_.range(1, 6), out);
      }
      const std::vector<Rect>& places = away ? away_ : onward_;
      const Rect r = places[static_cast<std::size_t>(random_.range(0, static_cast<int>(places.size())))];
      const Vec2 at{r.x + r.width * random_.range(0.2f, 0.8f), r.y + r.height * random_.range(0.2f, 0.8f)};
      return press(at, at, random_.range(1, 6), out);
    }
    case Act::Tap: {
      const Vec2 at = anywhere();
      return press(at, at, random_.range(1, 6), out);
    }
    case Act::Drag:
      return press(anywhere(), anywhere(), random_.range(10, 60), out);
    case Act::Flick: {
      // Mostly upwards, as a kick or a pass is flicked, but any way at all now and then.
      const Vec2 from = anywhere();
      const float h = static_cast<float>(Screen::height());
      const Vec2 way = random_.value() < 0.7f ? Vec2{random_.range(-0.3f, 0.3f) * h, random_.range(0.3f, 0.8f) * h}
                                              : random_.insideUnitCircle() * h;
      return press(from, from + way, random_.range(2, 7), out);
    }
    case Act::Key:
    case Act::PadButton: {
      const Key key = act == Act::Key
                          ? kKeys[static_cast<std::size_t>(random_.range(0, static_cast<int>(kKeys.size())))]
                          : keyForPadButton(static_cast<PadButton>(random_.range(0, static_cast<int>(PadButton::Count))));
      if (key == Key::Unknown) return;
      out.push_back(InputEvent::keyDown(key));
      heldKey_ = key;
      keyFramesLeft_ = random_.range(1, 40);
      return;
    }
    case Act::Tilt:
      out.push_back(InputEvent::acceleration({random_.range(-1.2f, 1.2f), random_.range(-1.2f, 0.2f), random_.range(-1.2f, 1.2f)}));
      out.push_back(InputEvent::axis(random_.range(-1.0f, 1.0f)));
      return;
    case Act::FocusLoss:
      if (focusFramesLeft_ > 0) return;
      out.push_back(InputEvent::focus(false));
      focusFramesLeft_ = random_.range(1, 180);
      return;
    case Act::AppPause:
      if (pauseFramesLeft_ > 0) return;
      out.push_back(InputEvent::pause(true));
      pauseFramesLeft_ = random_.range(1, 240);
      return;
    case Act::BackKeySpam:
      spamFramesLeft_ = random_.range(6, 40);
      return;
    case Act::Resize: {
      const auto& size = SIZES[static_cast<std::size_t>(random_.range(0, static_cast<int>(SIZES.size())))];
      Screen::setSize(size[0], size[1]);
      return;
    }
    case Act::Count:
      return;
  }
}

void MonkeyInput::provide(std::uint64_t /*frame*/, double /*realTime*/, std::vector<InputEvent>& out) {
  if (focusFramesLeft_ > 0 && --focusFramesLeft_ == 0) out.push_back(InputEvent::focus(true));
  if (pauseFramesLeft_ > 0 && --pauseFramesLeft_ == 0) out.push_back(InputEvent::pause(false));
  if (spamFramesLeft_ > 0) {
    // Down on one frame, up on the next.
    out.push_back(spamFramesLeft_ % 2 == 0 ? InputEvent::keyDown(Key::Escape) : InputEvent::keyUp(Key::Escape));
    --spamFramesLeft_;
    return;
  }
  if (heldKey_ && --keyFramesLeft_ <= 0) {
    out.push_back(InputEvent::keyUp(*heldKey_));
    heldKey_.reset();
  }
  if (finger_) return continueFinger(out);
  if (!heldKey_ && random_.range(0, kIdleOdds) == 0) begin(choose(), out);
}

}  // namespace eng
