/*
 * Sets the pause screen up afresh each time it is shown: title, buttons, both teams' figures,
 * button places and a red match clock. hide() only has to turn the clock white again, because
 * show() works the rest out anew from the Stadium and the game mode.
 */
#include "game/screens/match/UIPause.h"

#include "engine/scene/Object.h"
#include "game/host/GameController.h"
#include "game/match/Stadium.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/ui/MyButton.h"
#include "game/ui/MyText.h"
#include "game/ui/UIHeadVS.h"

namespace game {

namespace {

void setClockColour(const eng::Ref<UIHeadVS>& header, const eng::Vec4& colour) {
  UIHeadVS* h = header.get();
  // An unset reference falls back to the live header, so the clock still changes colour.
  if (!h) h = UIHeadVS::instance;
  if (MyText* t = h ? h->txtTime.get() : nullptr) t->setColor(colour.x, colour.y, colour.z, colour.w);
}

void place(const eng::Ref<MyButton>& button, eng::Vec2 at) {
  if (MyButton* b = button.get()) {
    eng::Transform& t = b->transform();
    // Only x and y are replaced; the button keeps its own depth.
    t.setLocalPosition({at.x, at.y, t.localPosition().z});
  }
}

}  // namespace

void UIPause::show() {
  UIScreen::show();
  // Half time turns the title and the buttons off after calling this show(), so a plain pause has
  // to turn them back on.
  if (eng::Object* o = imgPauseTitle.get()) o->setActive(true);
  if (eng::Object* o = ojPauseButtons.get()) o->setActive(true);
  setClockColour(uiHeadVS, {1.0f, 0.0f, 0.0f, 1.0f});
  if (const Stadium* s = Stadium::instance) {
    fillTeamStats(user, s->blueTeam);
    fillTeamStats(opponent, s->redTeam);
  }
  const bool championship = isChampionshipMode(GameController::gameMode);
  if (MyButton* b = btRestart.get()) b->object().setActive(!championship);
  place(btResume, championship ? posResume_Championships : posResume_QuickGame);
  place(btMenu, championship ? posMenu_Championships : posMenu_QuickGame);
}

void UIPause::hide() {
  UIScreen::hide();
  setClockColour(uiHeadVS, {1.0f, 1.0f, 1.0f, 1.0f});
}

void UIPause::onAppPause(bool paused) {
  if (paused) MatchHooks::sound().pauseSounds();
}

}  // namespace game
