/*
 * Assembles the objects that a scene's screens share and wires them into UIController.
 * buildScreenController makes the controller's root with background and curtain, then calls the
 * two header builders, which create root objects of their own, and finally sets up the logo cache.
 * Positions are screen fractions worked out from an 800 by 480 layout, with y growing upwards,
 * while picture rectangles are pixel offsets from that point. The score animations depend on node
 * names and depths matching those given to the pictures.
 */
#include "content/ui/ScreenControllerBuilder.h"

#include <memory>
#include <string>

#include "content/ui/TeamLogoTextures.h"
#include "content/ui/UiArt.h"
#include "content/ui/UiPalette.h"
#include "content/ui/UiWidgets.h"
#include "engine/animation/Animation.h"
#include "engine/render/ScreenPicture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/ui/MyButton.h"
#include "game/ui/TeamLogo.h"
#include "game/ui/UIController.h"
#include "game/ui/UIHeadCoin.h"
#include "game/ui/UIHeadVS.h"

namespace content::ui {

namespace {

// The headers' row of things sits on this line, in the middle of a 56-pixel bar at the top.
constexpr float kHeaderLine = 1.0f - 28.0f / 480.0f;

game::UIHeadCoin* buildCoinHeader(eng::Scene& scene) {
  eng::Object* root = scene.createObject("UIHeadCoin");
  root->transform().setLocalPosition({0.0f, 0.0f, depth::HEADER});
  auto* head = root->addComponent<game::UIHeadCoin>();
  // The rectangle is left, bottom, width and height relative to the anchor. From the middle of the
  // top edge, -400 and -56 make an 800 by 56 bar hanging down from the top.
  addPicture(*root, "Bar", headerBarTexture(), {0.5f, 1.0f}, {-400, -56, 800, 56}, 0.0f);
  // The titles are stacked in one place and stored by enum value, so that one can be shown by its
  // type. This needs the enum to run from 0 without gaps up to the count.
  for (int t = 0; t < game::HEAD_TITLE_TYPE_COUNT; ++t) {
    const auto type = static_cast<game::HeadTitleType>(t);
    eng::ScreenPicture* title = addPicture(*root, std::string("Title") + titleText(type), titleTexture(type), {0.0f, kHeaderLine},
                                           {8, -22, 300, 44}, 1.0f);
    head->ojTitles[static_cast<std::size_t>(t)] = &title->object();
  }
  TextLook level;
  level.size = 18;
  level.anchor = eng::TextAnchor::MiddleRight;
  head->txtLevel = addText(*root, "Level", "LV 1", {380.0f / 800.0f, kHeaderLine}, 1.0f, level);
  addPicture(*root, "LevelFrame", levelFrameTexture(), {0.0f, kHeaderLine}, {388, -16.5f, 121, 33}, 1.0f);
  // Leaves 4 pixels of the frame free on each side: 388 + 4 = 392 across, 121 - 8 = 113 wide and
  // 33 - 8 = 25 high. Its greater depth number puts it over the frame's dark inside.
  head->imgLevel = addPicture(*root, "LevelFill", levelFillTexture(), {0.0f, kHeaderLine}, {392, -12.5f, 113, 25}, 2.0f);

  eng::Object* movie = addNode(*root, "ObjectButton", {554.0f / 800.0f, kHeaderLine}, 1.0f);
  game::MyButton* btMovie = addIconButton(*movie, "btMovie", Icon::Video, {0.0f, 0.0f}, 48, 0.0f);
  // The helper makes a round 48-pixel icon button. Its picture is replaced here by the wider movie
  // plate, so the rectangle has to grow to 64 by 48 as well, or the plate would be squeezed.
  eng::ScreenPicture* face = btMovie->object().getComponent<eng::ScreenPicture>();
  face->texture = movieTexture(true);
  face->pixelInset = {-32, -24, 64, 48};
  btMovie->activedType = game::ButtonActivedType::ChangeScale;
  head->btMovie = btMovie;
  head->guiMovie = face;
  head->ObjectButton = movie;
  // The order matters to whoever indexes this: the ready picture is first, the waiting one second.
  head->MovieTextures = {movieTexture(true), movieTexture(false)};

  addPicture(*root, "Coin", coinTexture(), {622.0f / 800.0f, kHeaderLine}, {-18, -18, 36, 36}, 1.0f);
  TextLook coins;
  coins.size = 22;
  coins.anchor = eng::TextAnchor::MiddleLeft;
  coins.colour = {1.0f, 0.86f, 0.35f, 1.0f};
  head->txtCoins = addText(*root, "Coins", "0", {646.0f / 800.0f, kHeaderLine}, 1.0f, coins);
  return head;
}

// The points just scored rise from under the board and grow, then settle into the score.
std::shared_ptr<eng::AnimationClip> addScoreClip(const char* name, const char* node, float x) {
  auto clip = std::make_shared<eng::AnimationClip>(name, 1.0f);
  eng::NodeTrack& track = clip->track(node);
  // A position key sets depth too, so the 5 repeats the depth the picture was added with; another
  // value would move it to a different layer as soon as the clip plays. The first key also matches
  // the picture's starting place.
  track.position.add(0.0f, {x, 0.80f, 5.0f}).add(0.35f, {x, 0.84f, 5.0f}).add(1.0f, {x, 0.87f, 5.0f});
  track.scale.add(0.0f, {0.0f, 0.0f, 1.0f}).add(0.25f, {0.03f, 0.05f, 1.0f}).add(1.0f, {0.0f, 0.0f, 1.0f});
  // Placed at the clip's full length of one second, so the header hears of the end when the points
  // have finished rising, not before.
  clip->addEvent(1.0f, game::UIHeadVS::ADD_SCORE_OVER_EVENT);
  return clip;
}

game::UIHeadVS* buildMatchHeader(eng::Scene& scene) {
  eng::Object* root = scene.createObject("UIHeadVS");
  root->transform().setLocalPosition({0.0f, 0.0f, depth::HEADER});
  auto* head = root->addComponent<game::UIHeadVS>();
  addPicture(*root, "Board", scoreBoardTexture(), {0.5f, 1.0f}, {-280, -54, 560, 54}, 0.0f);
  // The centre line of the logos, scores and possession balls. The user's and the opponent's parts
  // mirror each other about x = 400: 150 and 650, 205 and 595, 250 and 550.
  const float line = 1.0f - 25.0f / 480.0f;
  head->imgUserLogo = addPicture(*root, "UserLogo", nullLogoTexture(), {150.0f / 800.0f, line}, {-21, -21, 42, 42}, 1.0f);
  head->imgOpponentLogo = addPicture(*root, "OpponentLogo", nullLogoTexture(), {650.0f / 800.0f, line}, {-21, -21, 42, 42}, 1.0f);
  TextLook score;
  score.size = 30;
  head->txtUserScore = addText(*root, "UserScore", "0", {205.0f / 800.0f, line}, 1.0f, score);
  head->txtOpponentScore = addText(*root, "OpponentScore", "0", {595.0f / 800.0f, line}, 1.0f, score);
  head->imgUserAttack = addPicture(*root, "UserAttack", possessionBallTexture(), {250.0f / 800.0f, line}, {-13, -8, 26, 16}, 1.0f);
  head->imgOpponentAttack = addPicture(*root, "OpponentAttack", possessionBallTexture(), {550.0f / 800.0f, line}, {-13, -8, 26, 16}, 1.0f);
  TextLook clock;
  clock.size = 22;
  clock.colour = {1.0f, 0.86f, 0.35f, 1.0f};
  head->txtTime = addText(*root, "Time", "0:0", {0.5f, 1.0f - 17.0f / 480.0f}, 2.0f, clock);
  TextLook small;
  small.size = 13;
  small.anchor = eng::TextAnchor::MiddleRight;
  // The number ends at 366 and its postfix starts at 367, aligned right and left, so the two read
  // as one word, such as 1ST, whatever the width of either.
  head->txtQuarter = addText(*root, "Quarter", "1", {366.0f / 800.0f, 1.0f - 41.0f / 480.0f}, 2.0f, small);
  small.anchor = eng::TextAnchor::MiddleLeft;
  head->txtQuarterPostfix = addText(*root, "QuarterPostfix", "ST", {367.0f / 800.0f, 1.0f - 41.0f / 480.0f}, 2.0f, small);
  small.anchor = eng::TextAnchor::MiddleCenter;
  small.colour = {0.75f, 0.9f, 1.0f, 1.0f};
  head->txtDown = addText(*root, "Down", "", {440.0f / 800.0f, 1.0f - 41.0f / 480.0f}, 2.0f, small);

  head->imgUserAddScore = addPicture(*root, "UserAddScore", addScoreTexture(0), {0.26f, 0.8f}, {-48, -32, 96, 64}, 5.0f);
  head->imgOpponentAddScore = addPicture(*root, "OpponentAddScore", addScoreTexture(0), {0.74f, 0.8f}, {-48, -32, 96, 64}, 5.0f);
  // The index is a place in the list of pictures, not the points: 0 to 3 stand for +1, +2, +3 and
  // +6.
  for (int i = 0; i < 4; ++i) head->textureAddScoreNums[static_cast<std::size_t>(i)] = addScoreTexture(i);
  auto* animation = root->addComponent<eng::Animation>();
  // The node name and x must be those of the picture added above, since the clip finds it by name
  // and overwrites its position.
  animation->addClip(addScoreClip(game::UIHeadVS::USER_ADD_SCORE_CLIP, "UserAddScore", 0.26f));
  animation->addClip(addScoreClip(game::UIHeadVS::OPPONENT_ADD_SCORE_CLIP, "OpponentAddScore", 0.74f));
  return head;
}

}  // namespace

ScreenControllerParts buildScreenController(eng::Scene& scene) {
  ScreenControllerParts parts;
  // Makes the logo texture paths known to the resources before the TeamLogo below is pointed at
  // them.
  registerTeamLogoTextures(eng::Engine::current().resources());
  eng::Object* root = scene.createObject("UIController");
  auto* ui = root->addComponent<game::UIController>();
  parts.controller = ui;
  // Index 0 is the half-transparent black, index 1 the stadium.
  ui->backgroudTextures = {halfBlack(), stadiumBackdrop()};
  ui->background = addFullScreenPicture(*root, "Background", stadiumBackdrop(), depth::BACKGROUND);
  eng::Object* curtainLayer = addNode(*root, "Curtain", {0.0f, 0.0f}, 0.0f);
  ui->curtain = addFullScreenPicture(*curtainLayer, "CurtainPicture", curtainTexture(), depth::CURTAIN);
  // Fully transparent and switched off at first. The picture sits under a node of its own, so the
  // controller can switch the whole layer while it fades the colour separately.
  ui->curtain->colour.w = 0.0f;
  ui->curtainCameraObject = curtainLayer;
  curtainLayer->setActive(false);
  parts.coinHeader = buildCoinHeader(scene);
  parts.matchHeader = buildMatchHeader(scene);
  ui->uiHeadCoin = parts.coinHeader;
  ui->uiHeadVS = parts.matchHeader;
  // Both headers stay awake (the match header is the rules' score board from the start);
  // the first switch hides whichever the first screen does not want.
  parts.logos = root->addComponent<game::TeamLogo>();
  configureTeamLogo(*parts.logos);
  return parts;
}

}  // namespace content::ui
