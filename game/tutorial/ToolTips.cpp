/*
 * Starts, fades and retires the on-screen tips. showTip begins a tip through startTip and appends
 * it to currentPlayingTips; onUpdate polls that list and passes an entry that has stopped playing
 * to endTip, which puts its object away. Pictures and the banner are timed by their animation
 * clips, while the operation box is driven by hand through showState and timeFlag. Hiding a tip
 * therefore does not take it off the list: it moves the clip or the fade into its closing part,
 * and later polls do the rest.
 */
#include "game/tutorial/ToolTips.h"

#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/base/Rounding.h"
#include "engine/base/Screen.h"
#include "engine/render/ScreenPicture.h"
#include "engine/render/ScreenText.h"
#include "engine/scene/Object.h"
#include "game/core/MathHelper.h"
#include "game/match/MessageDispatcher.h"
#include "game/match/Stadium.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/tutorial/OperationHint.h"
#include "game/ui/GUITextureScaler.h"
#include "game/ui/MyText.h"
#include "game/ui/UIHeadVS.h"

namespace game {

namespace {

// Whole yards for the banner: 4.572 m gives 5.
int roundedYards(float metres) { return eng::roundToInt(MathHelper::meter2yard(metres)); }

bool isQuickPicture(TipType type) { return type == TipType::IMG_PERFECT_JUKE || type == TipType::IMG_PERFECT_SPIN; }

}  // namespace

// Just the registered instance takes the tips hook, so a duplicate object does not become the
// rules' display.
void ToolTips::onCreate() {
  MonoInstance<ToolTips>::onCreate();
  if (isRegisteredInstance()) tipsHook_.emplace(*this);
  currentPlayingTips.reserve(16);
}

void ToolTips::onDestroy() {
  // The registration was made with this object, so it goes before the base class tears down.
  tipsHook_.reset();
  MonoInstance<ToolTips>::onDestroy();
}

void ToolTips::onStart() {
  // Texts get a size class by screen height; the boxes behind them follow on small screens.
  const int h = eng::Screen::height();
  // A height of 350 takes the scale_320 factors and 299 the scale_240 ones; from 400 up the boxes
  // keep their authored size.
  if (h < 400) {
    const bool tiny = h < 300;
    const eng::Vec2 op = tiny ? scale_240_imgOpBack : scale_320_imgOpBack;
    const eng::Vec2 top = tiny ? scale_240_imgTopInfoBack : scale_320_imgTopInfoBack;
    if (eng::ScreenPicture* p = imgOpBack.get()) scalePixelInset(*p, op.x, op.y);
    if (eng::ScreenPicture* p = imgTopInfoBack.get()) scalePixelInset(*p, top.x, top.y);
  }
  // The shadow's authored alpha is kept because setOperationAlpha overwrites it on each fade step
  // and scales from this value.
  if (eng::ScreenText* shadow = txtOp ? txtOp->txtShadow.get() : nullptr) opShadowAlpha_ = shadow->colour.w;
  for (const auto& a : allImgAnimations)
    if (eng::Animation* anim = a.get()) anim->object().setActive(false);
  if (eng::Animation* a = animTopInfo.get()) a->object().setActive(false);
  if (eng::Object* o = ojOp.get()) o->setActive(false);
}

// The kind check keeps the index within 0 to 13, the bounds of the array. The result is also null
// when no animation is assigned.
eng::Animation* ToolTips::imgAnimation(TipType type) const {
  if (tipKind(type) != TipKind::IMG) return nullptr;
  return allImgAnimations[static_cast<std::size_t>(toInt(type))].get();
}

// Starting and hiding a picture both ask here, so they agree on the clip. A quick picture without
// the quick clip falls back to the ordinary one.
const char* ToolTips::imgClip(TipType type) const {
  if (isQuickPicture(type))
    if (const eng::Animation* a = imgAnimation(type); a && a->state(IMG_QUICK_CLIP)) return IMG_QUICK_CLIP;
  return IMG_CLIP;
}

void ToolTips::showTip(TipType type) {
  if (tipKind(type) == TipKind::NONE) return;
  startTip(type);
  currentPlayingTips.push_back(type);
}

// The old picture is only sent into its fade-out, so both can be on screen briefly. The count-down
// is not recorded in currenImgTip and so is left alone.
void ToolTips::forceShowTip(TipType type) {
  if (tipKind(type) == TipKind::NONE) return;
  if (currenImgTip != TipType::NULL_TYPE) hideTip(currenImgTip);
  showTip(type);
}

void ToolTips::startTip(TipType type) {
  if (isQuickPicture(type)) MatchHooks::sound().playSound(AudioName::TIPS);
  switch (tipKind(type)) {
    case TipKind::IMG:
      if (eng::Animation* a = imgAnimation(type)) {
        a->object().setActive(true);
        a->play(imgClip(type));
      }
      if (type == TipType::IMG_COUNT_DOWN) {
        lockInput_ = true;
        // The lock lasts 4 seconds by this regulator, whatever the length of the clip.
        regulator.setTimePeriod(COUNT_DOWN_LOCK_TIME);
        regulator.reset();
      } else {
        currenImgTip = type;
      }
      break;
    case TipKind::TOP:
      if (eng::Animation* a = animTopInfo.get()) {
        a->object().setActive(true);
        a->play(TOP_CLIP);
      }
      if (MyText* t = txtTopInfo.get()) t->setText(getTopString(type));
      break;
    case TipKind::OP:
      if (eng::Object* o = ojOp.get()) o->setActive(true);
      if (MyText* t = txtOp.get()) t->setText(getOperationTipString(type));
      // A new text while the box fades out comes back in from where the fade is; while it
      // stays, it gets its full time.
      if (isShowOp && showState == ShowState::SHOW_OUT) {
        showState = ShowState::SHOW_IN;
        // Mirroring the time keeps the alpha steady: 0.4 s into the fade-out the text is at 1 -
        // 0.8 = 0.2, and 0.5 - 0.4 = 0.1 s into the fade-in gives 0.2 again.
        timeFlag = opShowIn_OutTime - timeFlag;
      } else if (isShowOp && showState == ShowState::SHOW) {
        timeFlag = 0.0f;
      }
      // A newly opened box starts clear, so it does not flash at its authored alpha before the
      // first fade step.
      if (!isShowOp) setOperationAlpha(0.0f, 0.0f);
      isShowOp = true;
      break;
    case TipKind::NONE:
      break;
  }
}

// Operation tips share one box, so while it is up this is true for each of them, including one
// whose text was replaced.
bool ToolTips::isPlaying(TipType type) const {
  switch (tipKind(type)) {
    case TipKind::IMG: {
      const eng::Animation* a = imgAnimation(type);
      return a && a->object().activeInHierarchy() && a->isPlaying();
    }
    case TipKind::TOP: {
      const eng::Animation* a = animTopInfo.get();
      return a && a->object().activeInHierarchy() && a->isPlaying(TOP_CLIP);
    }
    case TipKind::OP:
      return isShowOp;
    case TipKind::NONE:
      break;
  }
  return false;
}

void ToolTips::endTip(TipType type) {
  switch (tipKind(type)) {
    case TipKind::IMG: {
      if (currenImgTip == type) currenImgTip = TipType::NULL_TYPE;
      eng::Animation* a = imgAnimation(type);
      // A picture listed twice ends once: the second entry finds it put away already.
      const bool wasUp = a && a->object().activeSelf();
      if (a) {
        a->stopAll();
        a->object().setActive(false);
      }
      // Without an animation the count-down counts as stopped at the next poll, and the message
      // still goes out, so whoever waits for it is not left hanging.
      if (type == TipType::IMG_COUNT_DOWN && (wasUp || !a)) MessageDispatcher::sendToStadium(nullptr, MessageType::MSG_UI_COUNT_DOWN_OVER);
      break;
    }
    case TipKind::TOP:
      if (eng::Animation* a = animTopInfo.get()) {
        a->stopAll();
        a->object().setActive(false);
      }
      break;
    case TipKind::OP:
      // Another operation tip may have taken the box meanwhile.
      if (!isShowOp)
        if (eng::Object* o = ojOp.get()) o->setActive(false);
      break;
    case TipKind::NONE:
      break;
  }
}

// The clip is taken to fade symmetrically. With a length of 2 s and a fade of 0.2 s, a clip at
// 0.05 jumps to 1.95, one at 1.0 jumps to 1.8, and one at 1.9 is already fading and is left.
void ToolTips::fadeOutClip(eng::Animation& animation, const char* clip, float fade) {
  const eng::AnimationState* s = animation.state(clip);
  if (!s || !animation.isPlaying(clip)) return;
  const float t = s->time(), length = s->length();
  if (t < fade)
    animation.setTime(clip, length - t);
  else if (t < length - fade)
    animation.setTime(clip, length - fade);
}

void ToolTips::hideTip(TipType type) {
  switch (tipKind(type)) {
    case TipKind::IMG:
      if (type == TipType::IMG_COUNT_DOWN) return;
      if (eng::Animation* a = imgAnimation(type)) fadeOutClip(*a, imgClip(type), IMG_FADE_TIME);
      break;
    case TipKind::TOP:
      if (eng::Animation* a = animTopInfo.get()) fadeOutClip(*a, TOP_CLIP, TOP_FADE_TIME);
      break;
    case TipKind::OP:
      if (!isShowOp) return;
      if (showState == ShowState::SHOW) {
        showState = ShowState::SHOW_OUT;
        timeFlag = 0.0f;
      } else if (showState == ShowState::SHOW_IN) {
        showState = ShowState::SHOW_OUT;
        // Turned round at the same alpha, as in startTip. A box already in SHOW_OUT is left to
        // finish.
        timeFlag = opShowIn_OutTime - timeFlag;
      }
      break;
    case TipKind::NONE:
      break;
  }
}

// hideTip does not change the list, so looping over it directly holds.
void ToolTips::hideTips() {
  for (TipType t : currentPlayingTips) hideTip(t);
}

void ToolTips::playerHint(OperationHintType type) {
  if (OperationHint* hints = OperationHint::instance) hints->playerHint(type);
}

void ToolTips::stopHint(OperationHintType type) {
  if (OperationHint* hints = OperationHint::instance) hints->stopHint(type);
}

void ToolTips::setWillShowFlickToThrow() {
  // The wait is a single flag, so several requests during one box show the tip once.
  if (isShowOp)
    willShowFlickToThrow = true;
  else
    showTip(TipType::OP_FLICK_TO_THROW);
}

void ToolTips::onUpdate(float deltaTime) {
  if (lockInput_ && regulator.isReady(deltaTime)) lockInput_ = false;
  // Ending a tip can send a message that starts others: take each off the list first.
  for (std::size_t i = currentPlayingTips.size(); i-- > 0;) {
    // endTip may run other code through its message, so the index is checked again. Tips added
    // meanwhile land at the end, behind the walk, and are first polled next frame.
    if (i >= currentPlayingTips.size()) continue;
    const TipType t = currentPlayingTips[i];
    if (isPlaying(t)) continue;
    currentPlayingTips.erase(currentPlayingTips.begin() + static_cast<std::ptrdiff_t>(i));
    endTip(t);
  }
  if (isShowOp) runOperationFade(deltaTime);
}

// One full pass is 0.5 s in, 2 s held and 0.5 s out. Each branch sets the alpha from the time
// before adding the frame's step.
void ToolTips::runOperationFade(float deltaTime) {
  switch (showState) {
    case ShowState::SHOW_IN:
      if (timeFlag < opShowIn_OutTime) {
        // The factor 2 fits the 0.5 s fade: 0.25 s gives a text alpha of 0.5 and a back alpha of
        // 0.2. Changing opShowIn_OutTime means changing the factors here and in SHOW_OUT.
        const float a = 2.0f * timeFlag;
        setOperationAlpha(a, OP_BACK_ALPHA * a);
        timeFlag += deltaTime;
        return;
      }
      // The last step usually falls short of the end of the fade, so the full values are set
      // outright.
      setOperationAlpha(1.0f, OP_BACK_ALPHA);
      showState = ShowState::SHOW;
      timeFlag = 0.0f;
      return;
    case ShowState::SHOW:
      if (timeFlag < opShowTime) {
        timeFlag += deltaTime;
        return;
      }
      showState = ShowState::SHOW_OUT;
      timeFlag = 0.0f;
      return;
    case ShowState::SHOW_OUT:
      if (timeFlag < opShowIn_OutTime) {
        setOperationAlpha(1.0f - 2.0f * timeFlag, OP_BACK_ALPHA - 0.8f * timeFlag);
        timeFlag += deltaTime;
        return;
      }
      setOperationAlpha(0.0f, 0.0f);
      isShowOp = false;
      // startTip relies on finding SHOW_IN at time 0 when it opens the box again.
      showState = ShowState::SHOW_IN;
      timeFlag = 0.0f;
      // isShowOp is already false here, so showTip opens a fresh box from clear instead of
      // reversing the old fade.
      if (willShowFlickToThrow) {
        willShowFlickToThrow = false;
        showTip(TipType::OP_FLICK_TO_THROW);
      }
      return;
  }
}

void ToolTips::setOperationAlpha(float text, float back) {
  if (MyText* t = txtOp.get()) {
    const eng::Vec4 c = t->fontColor;
    t->setColor(c.x, c.y, c.z, text);
    if (eng::ScreenText* shadow = t->txtShadow.get()) shadow->colour.w = opShadowAlpha_ * text;
  }
  if (eng::ScreenPicture* p = imgOpBack.get()) p->colour.w = back;
}

std::string ToolTips::getTopString(TipType type) {
  const Stadium* s = Stadium::instance;
  switch (type) {
    case TipType::TOP_NEED_YARD:
      if (!s) return {};
      return UIHeadVS::downText(s->downCount, roundedYards(std::fabs(s->targetLine - s->scrimmageLine)));
    case TipType::TOP_END_DOWN_YARD: {
      if (!s) return {};
      const char* what = nullptr;
      // The kick-off is tested first, so a return is not labelled by the offensive type. With no
      // match or no fitting type the banner text is empty.
      if (s->gameStep == GameStep::KICK_OFF)
        what = " Yards Return";
      else if (s->offensiveType == OffensiveType::RUN)
        what = " Yards Run";
      else if (s->offensiveType == OffensiveType::PASS)
        what = " Yards Pass";
      if (!what) return {};
      return std::to_string(roundedYards(s->currentOffenseMeter)) + what;
    }
    case TipType::TOP_PAT_ATTEMPT: return "PAT Attempt";
    case TipType::TOP_KICK_EXTRA_POINT: return "Kick Extra Point";
    case TipType::TOP_EXTRA_BONUS: return "Extra Bonus";
    default: return {};
  }
}

const char* ToolTips::getOperationTipString(TipType type) {
  switch (type) {
    case TipType::OP_TAP_TO_START: return "Tap the screen to start";
    case TipType::OP_FLICK_TO_THROW: return "Flick the ball to throw";
    case TipType::OP_FLICK_TO_KICK: return "Flick the ball to kick";
    case TipType::OP_TAP_TO_KICKOFF: return "Tap the screen to kickoff";
    default: return "";
  }
}

}  // namespace game
