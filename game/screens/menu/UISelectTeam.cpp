/*
 * Drives the team selection through the carousel's resting item. When it comes to rest, the item's
 * index becomes the candidate team, and the name picture and the model's kit follow it. The user's
 * saved team changes only on confirmation: directly the first time, through a dialog afterwards.
 * The model is drawn by its own camera into a render texture that a picture on the screen shows.
 * While the launch wait or a dialog is on, the carousel and the main buttons ignore input.
 */
#include "game/screens/menu/UISelectTeam.h"

#include <numeric>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ScreenPicture.h"
#include "engine/render/SkinnedRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "game/championship/ChampionshipsController.h"
#include "game/host/GameController.h"
#include "game/progress/GameData.h"
#include "game/screens/career/UIChampionships.h"
#include "game/screens/menu/LaunchWait.h"
#include "game/screens/menu/TeamBadges.h"
#include "game/ui/BackKey.h"
#include "game/ui/DragTracking.h"
#include "game/ui/MyButton.h"
#include "game/ui/MyText.h"
#include "game/ui/Pointer.h"
#include "game/ui/SceneScreens.h"
#include "game/ui/TeamLogo.h"
#include "game/ui/UIAlignList.h"
#include "game/ui/UIController.h"

namespace game {

namespace {
// The model faces away from its camera at 0 degrees.
constexpr float kFacingTheCamera = 180.0f;
}  // namespace

void UISelectTeam::onCreate() {
  MonoInstance::onCreate();
  if (UIAlignList* list = alignList.get()) list->registerEventListener(this);
}

void UISelectTeam::onEnable() { createPlayerGUI(); }

void UISelectTeam::onStart() { addTeams(); }

// Called from both onStart and show, whichever comes first. The flag is set only once a list is
// there, so a call without one leaves the work to the next.
void UISelectTeam::addTeams() {
  if (hasAddTeams) return;
  UIAlignList* list = alignList.get();
  if (!list) return;
  hasAddTeams = true;
  std::vector<int> teams(TEAM_COUNT);
  // Teams go in as 0 to 15, so an item's index is also its team number. show and onListEndMove
  // rely on this when they pass one for the other.
  std::iota(teams.begin(), teams.end(), 0);
  fillTeamBadges(*list, itemTemplate, itemStandardPos, teams);
}

// Connects camera and picture through one shared render texture. It runs on the first enable and
// is skipped on later ones.
void UISelectTeam::createPlayerGUI() {
  if (hasCreatePlayerGUI) return;
  hasCreatePlayerGUI = true;
  rtAsset = eng::Engine::current().resources().get<eng::RenderTexture>(kRenderTexture);
  if (!rtAsset) eng::Log::warning(std::string("the render texture \"") + kRenderTexture + "\" is not available");
  // A camera that is already assigned is kept; the search by name is the fallback. The picture
  // below is treated the same way.
  if (!playerCamera)
    if (eng::Object* o = object().findDeep(kPlayerCamera)) playerCamera = o->getComponent<eng::Camera>();
  if (eng::Camera* camera = playerCamera.get()) {
    camera->clearMode = eng::ClearMode::SolidColour;
    // Cleared to zero alpha, so the area around the model carries no colour of its own in the
    // texture.
    camera->backgroundColour = eng::Vec4(0.0f);
    camera->viewport = {0.0f, 0.0f, 1.0f, 1.0f};
    camera->targetTexture = rtAsset;
  }
  if (!playerGUITexture)
    if (eng::Object* o = object().findDeep(kPlayerPicture)) playerGUITexture = o->getComponent<eng::ScreenPicture>();
  if (eng::ScreenPicture* picture = playerGUITexture.get()) picture->texture = rtAsset;
}

void UISelectTeam::show() {
  UIScreen::show();
  // The badges must be in the list before an item can be centred below.
  addTeams();
  GameController::hideFeatureView();
  setPlayerYaw(kFacingTheCamera);
  UIAlignList* list = alignList.get();
  // With a team already chosen the carousel opens on it. Otherwise it opens on a random one, with
  // the back button hidden and the welcome dialog up.
  if (GameData::hasSelectTeam) {
    if (list) list->setItemToCenter(toInt(GameData::userTeam));
    closeDialog();
  } else {
    if (MyButton* back = btBack.get()) back->hide();
    if (list) list->setItemToCenter(eng::Random::range(0, TEAM_COUNT));
    showDialog(ojWelcome, txtDialogDescribe_Welcome, strDescribe_Welcome);
  }
}

void UISelectTeam::onListEndMove(int index) {
  // This check also guards dressPlayer, which indexes the array of kit names without one of its
  // own.
  if (index < 0 || index >= TEAM_COUNT) return;
  if (eng::ScreenPicture* name = imgTeamName.get()) {
    if (TeamLogo* logos = TeamLogo::instance) name->texture = logos->getName(static_cast<TeamName>(index));
    name->colour.w = 0.5f;
  }
  // Only a candidate: GameData::userTeam stays as it is until confirm or changeTeam copies this
  // over.
  choosedTeam = index;
  dressPlayer(index);
}

void UISelectTeam::onListStartMove() {
  if (eng::ScreenPicture* name = imgTeamName.get()) name->colour.w = 0.1f;
}

void UISelectTeam::dressPlayer(int team) {
  eng::SkinnedRenderer* renderer = skinRender.get();
  if (!renderer) return;
  const std::string& name = skinMatNames[static_cast<std::size_t>(team)];
  if (auto kit = eng::Engine::current().resources().get<eng::Material>(name))
    renderer->setMaterial(eng::SkinnedRenderer::Kit, *kit);
  else
    eng::Log::warning("the kit material \"" + name + "\" is not available");
  // Counts each pass, so the 4th, 8th and 12th ask for a release. The unloading itself waits for
  // the next onUpdate, outside the carousel's callback.
  if (++countSwitchCloth % KIT_CHANGES_PER_RELEASE == 0) willClear = true;
}

void UISelectTeam::setPlayerYaw(float degrees) {
  if (eng::Object* model = player.get()) model->transform().setLocalEulerAngles({0.0f, degrees, 0.0f});
}

// A two-state drag. It must begin inside relativeInputRect, by default the left half of the
// screen, but once held it goes on wherever the finger moves, until it lifts or disappears.
void UISelectTeam::turnPlayer() {
  const PointerSample p = primaryPointer();
  switch (rotateState) {
    case RotateState::STOP:
      if (p.began() && relativeInputRect.contains(toScreenFraction(p.position))) {
        rotateState = RotateState::HAND_HOLD;
        prePos = p.position.x;
      }
      break;
    case RotateState::HAND_HOLD: {
      if (!p.present || p.lifted()) {
        rotateState = RotateState::STOP;
        break;
      }
      eng::Object* model = player.get();
      const float width = static_cast<float>(eng::Screen::width());
      // The turn follows the share of the screen width moved since the last frame, so it doesn't
      // depend on resolution. On an 800 pixel screen, 80 pixels to the right give -2000 * 80 / 800
      // = -200 degrees.
      if (model && width > 0.0f) model->transform().rotateYaw(-rotateSpeed * (p.position.x - prePos) / width);
      // Moved along even when there is no model, so that each frame measures its own step and not
      // the whole drag.
      prePos = p.position.x;
      break;
    }
  }
}

// The dialogs share one frame, ojDialog. The part passed in is switched on and the other off, so
// the two are not shown together.
void UISelectTeam::showDialog(const eng::Ref<eng::Object>& dialog, const eng::Ref<MyText>& text, const std::string& describe) {
  isShowDialog = true;
  if (eng::Object* d = ojDialog.get()) d->setActive(true);
  for (const eng::Ref<eng::Object>* part : {&ojWelcome, &ojIsChangeTeam})
    if (eng::Object* o = part->get()) o->setActive(part->get() == dialog.get());
  if (MyText* t = text.get()) t->setText(describe);
}

void UISelectTeam::closeDialog() {
  isShowDialog = false;
  if (eng::Object* d = ojDialog.get()) d->setActive(false);
}

void UISelectTeam::readDialog() {
  if (takeClick(btOk_Welcome)) {
    closeDialog();
  } else if (takeClick(btOK_ChangeTeam)) {
    closeDialog();
    changeTeam();
  } else if (takeClick(btCancle_ChangeTeam)) {
    closeDialog();
  }
}

// Reached only after the user agrees in the dialog. The new team is stored first, because the
// championship started below is meant for it.
void UISelectTeam::changeTeam() {
  GameData::userTeam = static_cast<TeamName>(choosedTeam);
  GameData::saveUserTeam();
  GameData::saveData();
  // The match left off belongs to the old team, and so does the season.
  GameData::hasSavedProgress = false;
  // Saved after the flag is cleared, so the stored progress no longer offers the old match.
  GameData::saveProgress();
  ChampionshipsController::startNewChampionships();
  // Tells the championship screen, if it exists, that what it holds is out of date.
  if (UIChampionships* championships = UIChampionships::instance) championships->isDataDirt = true;
  if (UIController* ui = UIController::instance) ui->backToPreUI();
}

// The first choice is saved at once and leads to the main menu, as there is no season to lose.
// Later, a different team goes through the dialog, and confirming the current team does nothing.
void UISelectTeam::confirm() {
  if (!GameData::hasSelectTeam) {
    GameData::hasSelectTeam = true;
    GameData::userTeam = static_cast<TeamName>(choosedTeam);
    switchToScreen(ScreenId::UIMainMenu);
    GameData::saveHasSelectTeam();
    GameData::saveUserTeam();
    GameData::saveData();
    return;
  }
  if (choosedTeam != toInt(GameData::userTeam)) showDialog(ojIsChangeTeam, txtDialogDescribe_ChangeTeam, strDescribe_ChangeTeam);
}

void UISelectTeam::onUpdate(float) {
  // Done ahead of the early returns, so a pending release isn't held up by a dialog or by blocked
  // input.
  if (willClear) {
    willClear = false;
    eng::Engine::current().resources().unloadUnused();
  }
  UIAlignList* list = alignList.get();
  // Asked once and kept for the frame, because the call can itself end the wait and change what
  // the host shows.
  const bool waiting = !LaunchWait::isOver();
  // Set afresh each frame, so input comes back by itself on the first frame after the wait or the
  // dialog ends.
  if (list) list->isIgnoreInput = waiting || isShowDialog;
  for (const eng::Ref<MyButton>* b : {&btConfirm, &btBack})
    if (MyButton* button = b->get()) button->isIgnoreInput = waiting || isShowDialog;
  if (waiting || !canReadInput()) return;
  // An open dialog takes the whole frame: no turning, no confirming, and the back key is not read.
  if (isShowDialog) {
    readDialog();
    return;
  }
  turnPlayer();
  if (takeClick(btConfirm)) {
    // The back key counts only once a team has been chosen, matching the back button hidden in
    // show.
    confirm();
  } else if (takeClick(btBack) || (GameData::hasSelectTeam && BackKey::pressed())) {
    switchToScreen(ScreenId::UISetting);
  }
}

}  // namespace game
