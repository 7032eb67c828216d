/*
 * Starts and stops the control hints, with one flag per hint type as the record of what is
 * playing. STEER and FLICK own an object that is made on start and destroyed on stop; the other
 * types borrow buttons from the match or snap screen and only play a clip on them. Each start is
 * undone by stopHint, though STEER also ends by itself through onUpdate.
 */
#include "game/tutorial/OperationHint.h"

#include "engine/animation/Animation.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "game/screens/match/UIPlaying.h"
#include "game/screens/match/UISnap.h"
#include "game/ui/MyButton.h"

namespace game {

namespace {

int index(OperationHintType t) { return static_cast<int>(t); }
// Guards the index into playingFlags, so it must be checked before a type is used there.
bool inRange(OperationHintType t) { return index(t) >= 0 && index(t) < OPERATION_HINT_COUNT; }

void playFirstClip(eng::Object& o) {
  if (auto* a = o.getComponentInChildren<eng::Animation>(true); a && !a->states().empty()) a->play(a->states().front()->name());
}

}  // namespace

// Either entry may be null, because the screen or a single button can be absent; callers test each
// one.
std::array<MyButton*, 2> OperationHint::buttonsOf(OperationHintType type) const {
  const UIPlaying* playing = uiPlaying.get();
  const UISnap* snap = uiSnap.get();
  switch (type) {
    case OperationHintType::JUKE:
      if (playing) return {playing->btJukeLeft.get(), playing->btJukeRight.get()};
      break;
    case OperationHintType::SPIN:
      if (playing) return {playing->btSpinLeft.get(), playing->btSpinRight.get()};
      break;
    case OperationHintType::TACKLE:
      if (playing) return {playing->btTackle.get(), nullptr};
      break;
    case OperationHintType::CHANGE_FORMATION:
      if (snap) return {snap->btChangeLeft.get(), snap->btChangeRight.get()};
      break;
    case OperationHintType::STEER:
    case OperationHintType::FLICK:
      break;
  }
  return {nullptr, nullptr};
}

// The caller's reference is filled only on success, so a resource that could not be made is tried
// again at the next start.
eng::Object* OperationHint::makeOrReplay(eng::Ref<eng::Object>& made, const char* resource, eng::Object* parent) {
  eng::Object* o = made.get();
  if (!o) {
    // Made under its parent, so it keeps the place the resource gives it there.
    o = eng::Engine::current().resources().instantiate(resource, parent);
    if (!o) {
      eng::Log::warning(std::string("the hint resource \"") + resource + "\" is missing");
      return nullptr;
    }
    made = o;
  }
  o->setActive(true);
  playFirstClip(*o);
  return o;
}

void OperationHint::playerHint(OperationHintType type) {
  if (!inRange(type) || playingFlags[static_cast<std::size_t>(index(type))]) return;
  // Set before anything is shown, and it stays set even if the object or buttons are missing. For
  // STEER the next onUpdate then finds no animation and clears it.
  playingFlags[static_cast<std::size_t>(index(type))] = true;
  switch (type) {
    case OperationHintType::STEER: {
      eng::Camera* camera = mainCamera.get();
      makeOrReplay(ojPhone, PHONE_RESOURCE, camera ? &camera->object() : nullptr);
      break;
    }
    case OperationHintType::FLICK:
      makeOrReplay(ojFinger, FINGER_RESOURCE, &object());
      break;
    default:
      for (MyButton* b : buttonsOf(type))
        if (b)
          if (auto* a = b->object().getComponent<eng::Animation>()) a->play(ATTENTION_CLIP);
      break;
  }
}

void OperationHint::stopHint(OperationHintType type) {
  if (!isPlaying(type)) return;
  playingFlags[static_cast<std::size_t>(index(type))] = false;
  switch (type) {
    case OperationHintType::STEER:
      // Dropping the reference along with the object makes the next playerHint build a new one.
      if (eng::Object* o = ojPhone.get()) o->destroy();
      ojPhone.reset();
      break;
    case OperationHintType::FLICK:
      if (eng::Object* o = ojFinger.get()) o->destroy();
      ojFinger.reset();
      break;
    default:
      for (MyButton* b : buttonsOf(type)) {
        if (!b) continue;
        if (auto* a = b->object().getComponent<eng::Animation>()) a->stop(ATTENTION_CLIP);
        // The pulse leaves the button at whatever size it had reached.
        b->transform().setLocalScale({b->normalScale.x, b->normalScale.y, b->transform().localScale().z});
      }
      break;
  }
}

bool OperationHint::isPlaying(OperationHintType type) const {
  return inRange(type) && playingFlags[static_cast<std::size_t>(index(type))];
}

void OperationHint::stopAll() {
  // Relies on the hint types being numbered from 0 without gaps; types that are not playing are
  // skipped by stopHint.
  for (int i = 0; i < OPERATION_HINT_COUNT; ++i) stopHint(static_cast<OperationHintType>(i));
}

// Only the phone is watched: when its clip has run out, or the object is gone, the hint stops. The
// finger and the button pulses last until stopHint is called.
void OperationHint::onUpdate(float) {
  if (!isPlaying(OperationHintType::STEER)) return;
  const eng::Object* phone = ojPhone.get();
  const auto* a = phone ? phone->getComponentInChildren<eng::Animation>(true) : nullptr;
  if (!a || !a->isPlaying()) stopHint(OperationHintType::STEER);
}

}  // namespace game
