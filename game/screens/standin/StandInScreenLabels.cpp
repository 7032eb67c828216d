/*
 * Turns the reports of the match rules into one line of score text, and shows the state line and
 * the button labels beside it. Most reports store a value and mark the score line dirty;
 * onLateUpdate then rebuilds it once, however many reports came in that frame. Nothing reports a
 * change of state, screen or tip, so those are read every late update and compared with what the
 * line was last built from. Reports arrive through the hook registered in onCreate and dropped in
 * onDestroy.
 */
#include "game/screens/standin/StandInScreenLabels.h"

#include <cstdio>

#include "engine/render/ScreenText.h"
#include "game/match/Clock.h"
#include "game/match/Stadium.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/screens/standin/StandInMatchScreens.h"
#include "game/screens/standin/StandInTips.h"
#include "game/team/Team.h"

namespace game {

namespace {
// The ampersand is part of the name because the yards to go are appended straight after it.
constexpr std::array<const char*, 4> kDownNames{"1st&", "2nd&", "3rd&", "4th&"};

void setText(eng::ScreenText* t, const std::string& text) {
  if (t && t->text != text) t->text = text;
}
}  // namespace

void StandInScreenLabels::onCreate() { scoreBoardHook_.emplace(*this); }

void StandInScreenLabels::onDestroy() { scoreBoardHook_.reset(); }

// The arguments are not needed: rebuildScoreLine reads both totals from the teams.
void StandInScreenLabels::updateScore(bool /*isUser*/, int /*scoreAdd*/) { scoreDirty_ = true; }

void StandInScreenLabels::updateQuarter(const Clock& clock) {
  quarter_ = clock.currenQuarter;
  scoreDirty_ = true;
}

void StandInScreenLabels::updateTime(const std::string& text) {
  time_ = text;
  scoreDirty_ = true;
}

void StandInScreenLabels::updateDown(int down, int needYard) {
  // A down outside 1 to 4 leaves this part of the line empty; down 2 with 6 yards to go gives
  // "2nd&6".
  down_ = down >= 1 && down <= 4 ? kDownNames[static_cast<std::size_t>(down - 1)] + std::to_string(needYard) : "";
  scoreDirty_ = true;
}

void StandInScreenLabels::updateAttack(bool isUser) {
  userAttacks_ = isUser;
  scoreDirty_ = true;
}

void StandInScreenLabels::rebuildScoreLine() {
  scoreDirty_ = false;
  const Stadium* s = Stadium::instance;
  const int user = s && s->blueTeam ? s->blueTeam->score : 0;
  const int cpu = s && s->redTeam ? s->redTeam->score : 0;
  char line[160];
  // The star stands on the side in possession: "* YOU 7 - 3 CPU" or "YOU 7 - 3 CPU *". Text beyond
  // the buffer is cut off.
  std::snprintf(line, sizeof line, "Q%d  %s   %sYOU %d - %d CPU%s   %s", quarter_, time_.c_str(), userAttacks_ ? "* " : "",
                user, cpu, userAttacks_ ? "" : " *", down_.c_str());
  scoreText_ = line;
  setText(scoreLine.get(), scoreText_);
}

void StandInScreenLabels::refreshStateLine() {
  const Stadium* s = Stadium::instance;
  const StandInMatchScreens* sc = screens.get();
  const StandInTips* t = tips.get();
  // Without a stadium the last state text is kept, so it compares equal below and causes no
  // rebuild.
  const std::string& state = s ? s->currentStateText : shownState_;
  const MatchScreen screen = sc ? sc->currentScreen() : MatchScreen::NONE;
  // No tips display gives -1, which differs from the start value -2 of shownTip_, so the first
  // pass still builds the line.
  const int tip = t ? static_cast<int>(t->lastTip()) : -1;
  if (state == shownState_ && screen == shownScreen_ && tip == shownTip_) return;
  shownState_ = state;
  shownScreen_ = screen;
  shownTip_ = tip;
  const std::string_view tipText = t ? StandInTips::tipText(t->lastTip()) : std::string_view{};
  char line[192];
  // A string_view need not end in a null character, so its length is passed along with its data.
  std::snprintf(line, sizeof line, "%s   [%.*s]%s%.*s", state.c_str(),
                static_cast<int>(StandInMatchScreens::screenName(screen).size()), StandInMatchScreens::screenName(screen).data(),
                tipText.empty() ? "" : "   ", static_cast<int>(tipText.size()), tipText.data());
  stateLine_ = line;
  setText(stateLine.get(), stateLine_);
}

void StandInScreenLabels::onLateUpdate(float /*deltaTime*/) {
  if (scoreDirty_) rebuildScoreLine();
  refreshStateLine();
  const StandInMatchScreens* sc = screens.get();
  // The index is the MatchButton value, the same order in which the builder fills the array.
  // Without screens every label is hidden.
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    eng::ScreenText* label = buttons[i].get();
    if (!label) continue;
    const bool visible = sc && sc->isButtonVisible(static_cast<MatchButton>(i));
    if (label->enabled() != visible) label->setEnabled(visible);
  }
}

}  // namespace game
