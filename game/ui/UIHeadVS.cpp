/*
 * Shows the match state that the rules report through the score board hook, which is held from
 * onCreate to onDestroy by the registered header. A score runs in two steps: updateScore shows a
 * picture of the points and plays that side's clip, and the clip's closing event leads to
 * onAddScoreAnimOver, which writes the new total and hides the picture. Totals are read from the
 * teams in Stadium, not added up here, so refreshing a score twice does no harm.
 */
#include "game/ui/UIHeadVS.h"

#include "engine/animation/Animation.h"
#include "engine/base/Screen.h"
#include "engine/render/ScreenPicture.h"
#include "engine/render/ScreenText.h"
#include "engine/scene/Object.h"
#include "game/host/GameController.h"
#include "game/match/Clock.h"
#include "game/match/Stadium.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/progress/UserCenter.h"
#include "game/team/Team.h"
#include "game/ui/MyText.h"
#include "game/ui/TeamLogo.h"

namespace game {

namespace {

void setText(const eng::Ref<MyText>& text, const std::string& value) {
  if (MyText* t = text.get()) t->setText(value);
}

void showPicture(const eng::Ref<eng::ScreenPicture>& picture, bool on) {
  if (eng::ScreenPicture* p = picture.get()) p->setEnabled(on);
}

}  // namespace

int UIHeadVS::addScoreTextureIndex(int points) {
  switch (points) {
    case 2: return 1;
    case 3: return 2;
    case 6: return 3;
    default: return 0;
  }
}

std::string UIHeadVS::downText(int down, int needYard) {
  static constexpr const char* kDowns[4] = {"1st&", "2nd&", "3rd&", "4th&"};
  // The range check guards the table index: down 3 with 7 yards gives "3rd&7", while down 0 gives
  // an empty string, which blanks the text in updateDown.
  if (down < 1 || down > 4) return {};
  return kDowns[down - 1] + std::to_string(needYard);
}

void UIHeadVS::onCreate() {
  MonoInstance<UIHeadVS, UIHeadBase>::onCreate();
  // Only the registered header takes the hook; for another one the optional stays empty and the
  // reset in onDestroy does nothing.
  if (isRegisteredInstance()) scoreBoardHook_.emplace(*this);
}

void UIHeadVS::onDestroy() {
  scoreBoardHook_.reset();
  MonoInstance<UIHeadVS, UIHeadBase>::onDestroy();
}

void UIHeadVS::onStart() {
  normalHeight = 0.0f;
  outHeight = 0.12f;
  moveHeight = 0.12f;
  // Both start hidden because updateScore takes a visible picture to mean that the side's last
  // score is still being shown.
  showPicture(imgUserAddScore, false);
  showPicture(imgOpponentAddScore, false);
  if (TeamLogo* logos = TeamLogo::instance) {
    if (eng::ScreenPicture* p = imgUserLogo.get()) p->texture = logos->getSmallLogo(UserCenter::getTeamName());
    if (eng::ScreenPicture* p = imgOpponentLogo.get()) p->texture = logos->getSmallLogo(GameController::userOpponetTeam);
  }
  if (auto* a = object().getComponent<eng::Animation>()) {
    // Both clips send the same event, so the name of the playing state tells the side; any name
    // but the user's clip counts as the opponent.
    a->setEventListener([this](const eng::AnimationState& s, const eng::ClipEvent& e) {
      if (e.name == ADD_SCORE_OVER_EVENT) onAddScoreAnimOver(s.name() == USER_ADD_SCORE_CLIP);
    });
  }
  if (static_cast<float>(eng::Screen::height()) > TALL_SCREEN_HEIGHT) placeForTallScreen();
}

void UIHeadVS::placeForTallScreen() {
  // Moves only the height and keeps x and z. With the anchors passed below, the quarter's number
  // ends at its position and the postfix starts at its own.
  auto place = [](const eng::Ref<MyText>& ref, eng::TextAnchor anchor) {
    MyText* t = ref.get();
    if (!t) return;
    if (eng::ScreenText* text = t->text()) text->anchor = anchor;
    eng::Vec3 p = t->transform().localPosition();
    p.y = 0.94f;
    t->transform().setLocalPosition(p);
  };
  place(txtQuarter, eng::TextAnchor::MiddleRight);
  place(txtQuarterPostfix, eng::TextAnchor::MiddleLeft);
}

void UIHeadVS::refreshScoreText(bool isUser) {
  const Stadium* stadium = Stadium::instance;
  // The user's side is the blue team and the opponent's the red one. With no stadium or team yet
  // the score reads 0.
  const Team* team = stadium ? (isUser ? stadium->blueTeam : stadium->redTeam) : nullptr;
  setText(isUser ? txtUserScore : txtOpponentScore, std::to_string(team ? team->score : 0));
}

void UIHeadVS::updateScore(bool isUser, int scoreAdd) {
  // Zero points means only a refresh, with no picture or clip, which suits setting the score text
  // directly.
  if (scoreAdd == 0) {
    refreshScoreText(isUser);
    return;
  }
  const eng::Ref<eng::ScreenPicture>& picture = isUser ? imgUserAddScore : imgOpponentAddScore;
  eng::ScreenPicture* p = picture.get();
  // A side that scores again before its last points have settled settles them first.
  if (p && p->enabled()) onAddScoreAnimOver(isUser);
  if (p) {
    // Six points pick index 3; a value without its own picture picks index 0, so the index stays
    // within the four textures.
    p->texture = textureAddScoreNums[static_cast<std::size_t>(addScoreTextureIndex(scoreAdd))];
    p->setEnabled(true);
  }
  const char* clip = isUser ? USER_ADD_SCORE_CLIP : OPPONENT_ADD_SCORE_CLIP;
  auto* a = object().getComponent<eng::Animation>();
  // Each side on its own layer, so one side's clip never stops the other's.
  if (a && a->state(clip)) {
    a->setLayer(clip, isUser ? 0 : 1);
    a->play(clip);
  } else {
    // Without the clip no closing event would come, so the score is settled at once; otherwise the
    // text would stay old and the picture would stay up.
    onAddScoreAnimOver(isUser);
  }
}

void UIHeadVS::onAddScoreAnimOver(bool isUser) {
  refreshScoreText(isUser);
  showPicture(isUser ? imgUserAddScore : imgOpponentAddScore, false);
}

void UIHeadVS::updateQuarter(const Clock& clock) {
  setText(txtQuarter, std::to_string(clock.currenQuarter));
  setText(txtQuarterPostfix, clock.getQuarterName());
}

void UIHeadVS::updateTime(const std::string& text) { setText(txtTime, text); }

void UIHeadVS::updateDown(int down, int needYard) { setText(txtDown, downText(down, needYard)); }

void UIHeadVS::updateAttack(bool isUser) {
  // Exactly one side is marked as attacking, so a change of possession needs a single call.
  showPicture(imgUserAttack, isUser);
  showPicture(imgOpponentAttack, !isUser);
}

}  // namespace game
