/*
 * Runs a two-state cycle from onUpdate: while hidden it polls SaveHealth and opens with the
 * shortened reason, and while shown it waits for the button or the timeout. The notice object's
 * own active flag is the state, so there is no second flag to keep in step.
 */
#include "game/ui/SaveFailureNotice.h"

#include "engine/base/Time.h"
#include "engine/scene/Object.h"
#include "game/progress/SaveHealth.h"
#include "game/ui/MyButton.h"
#include "game/ui/MyText.h"

namespace game {

bool SaveFailureNotice::isShowing() const {
  const eng::Object* o = ojNotice.get();
  return o && o->activeSelf();
}

std::string SaveFailureNotice::shortReason(const std::string& reason) {
  if (reason.size() <= MAX_REASON_LENGTH) return reason;
  // The dots count towards the limit: a reason of 100 characters keeps its last 77, which makes
  // 80.
  return "..." + reason.substr(reason.size() - (MAX_REASON_LENGTH - 3));
}

void SaveFailureNotice::setShown(bool shown) {
  if (eng::Object* o = ojNotice.get()) o->setActive(shown);
}

void SaveFailureNotice::onStart() { setShown(false); }

void SaveFailureNotice::onUpdate(float) {
  const float now = eng::Time::realtimeSinceStartup();
  if (!isShowing()) {
    if (!SaveHealth::takeNotice()) return;
    if (MyText* t = txtReason.get()) t->setText(shortReason(SaveHealth::firstFailure()));
    shownAt_ = now;
    setShown(true);
    return;
  }
  MyButton* ok = btOk.get();
  const bool dismissed = ok && ok->isClick;
  // Clears the click once read, so one press cannot count again in a later frame.
  if (ok) ok->isClick = false;
  if (dismissed || now - shownAt_ >= SHOW_TIME) setShown(false);
}

}  // namespace game
