/*
 * Builds two scenes that show the widgets with sample values, one in the menu look and one in the
 * match look. Both go through startScene for the camera, the quit handler and the shared screen
 * controller, then add a GalleryScreen and fill in its pointers and button list. Once running, the
 * screen puts itself up in onStart, polls its buttons in onUpdate and swaps the team name picture
 * when the carousel reports that it has come to rest.
 */
#include "content/ui/WidgetGallery.h"

#include <string>

#include "content/showcase/QuitOnBack.h"
#include "content/teams/TeamData.h"
#include "content/teams/TeamImages.h"
#include "content/ui/ScreenControllerBuilder.h"
#include "content/ui/UiPalette.h"
#include "content/ui/UiWidgets.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenPicture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GlobalDefine.h"
#include "game/host/GameController.h"
#include "game/match/Clock.h"
#include "game/ui/MyButton.h"
#include "game/ui/PropertyTextures.h"
#include "game/ui/TeamLogo.h"
#include "game/ui/UIAlignList.h"
#include "game/ui/UIController.h"
#include "game/ui/UIHeadCoin.h"
#include "game/ui/UIHeadVS.h"
#include "game/ui/UIListEventBase.h"
#include "game/ui/UIScreen.h"

namespace content::ui {

namespace {

// A screen that only holds widgets; it goes up at once when the gallery starts, and a
// clicked button shows that it was clicked in the caption.
class GalleryScreen : public game::UIScreen, public game::UIListEventBase {
 public:
  explicit GalleryScreen(game::ScreenId look) : UIScreen(look) {}
  // The builders set these after creating the screen, and the screen does not own them. The match
  // gallery leaves all five pointers null, so each use has to test first.
  game::MyText* caption = nullptr;
  game::UIAlignList* carousel = nullptr;
  eng::ScreenPicture* teamName = nullptr;
  game::MyButton* pressedSample = nullptr;
  game::PropertyTextures* pips = nullptr;
  bool matchLook = false;

  void onStart() override {
    if (game::UIController* ui = game::UIController::instance) ui->changeUI(this, game::UIChangeType::NULL_TYPE);
    if (pressedSample) pressedSample->setState(game::ButtonState::Actived);
    if (pips) pips->setProperty(3);
    // The listener goes in before the centring, so a report made by the centring itself would
    // reach this screen.
    if (carousel) {
      carousel->registerEventListener(this);
      carousel->setItemToCenter(0);
    }
    if (matchLook) showMatchSample();
    if (game::UIHeadCoin* coin = game::UIHeadCoin::instance) coin->setLevle(2.6f);
  }
  void onUpdate(float) override {
    // A click arrives as a flag on the button. Clearing it here takes the click once; left set, it
    // would be handled again on the next update. The match gallery has no caption, so there clicks
    // are just cleared.
    for (const auto& ref : buttons) {
      game::MyButton* b = ref.get();
      if (!b || !b->isClick) continue;
      b->isClick = false;
      if (caption) caption->setText(b->object().name() + " clicked");
    }
  }
  // The index counts badges in the order addCarousel added them and is cast straight to TeamName,
  // so the badge order and the enum must stay in step.
  void onListEndMove(int index) override {
    if (game::TeamLogo* logos = game::TeamLogo::instance; logos && teamName)
      teamName->texture = logos->getName(static_cast<game::TeamName>(index));
  }
  void onListStartMove() override {}
  void onListMoveChangeCenter(int, int) override {}

 private:
  void showMatchSample() {
    game::UIHeadVS* vs = game::UIHeadVS::instance;
    if (!vs) return;
    game::Clock clock(8.0f);
    // The quarter is set before the clock is handed to the header, which is given its figures once
    // and not updated again from here.
    clock.currenQuarter = 2;
    vs->updateQuarter(clock);
    vs->updateTime("2:35");
    vs->updateDown(3, 7);
    vs->updateAttack(true);
    vs->txtUserScore->setText("14");
    vs->txtOpponentScore->setText("7");
  }
};

eng::Object* startScene(eng::Scene& scene) {
  auto* camera = scene.createObject("Camera")->addComponent<eng::Camera>();
  camera->clearMode = eng::ClearMode::SolidColour;
  camera->backgroundColour = {0.05f, 0.08f, 0.14f, 1.0f};
  scene.createObject("Quit")->addComponent<QuitOnBack>();
  // Set before the controller is built, so that anything reading the opponent during the build
  // finds a team. The field is static and keeps this value after the gallery is left.
  game::GameController::userOpponetTeam = game::TeamName::Team09;
  buildScreenController(scene);
  return scene.createObject("Gallery");
}

// Adds one badge per team and the picture that names the centred one. Both the carousel's
// textureOffset and the name picture use x 0.72, which keeps the name under the centre badge.
void addCarousel(eng::Object& root, GalleryScreen& screen) {
  eng::Object* list = addNode(root, "Carousel", {0.0f, 0.0f}, 1.0f);
  auto* carousel = list->addComponent<game::UIAlignList>();
  carousel->isDynamicAddItem = true;
  carousel->space = 0.15f;
  carousel->textureOffset = 0.72f;
  // Covers x from 0.46 to 1.0 and y from 0.45 to 0.8, so drags count around the badges at y 0.62
  // but not over the button column on the left.
  carousel->relativeInputRect = {0.46f, 0.45f, 0.54f, 0.35f};
  auto& resources = eng::Engine::current().resources();
  for (int i = 0; i < kTeamCount; ++i) {
    const std::string name = "Badge" + std::to_string(i + 1);
    eng::Object* o = addNode(*list, name, {0.0f, 0.62f}, 0.0f);
    auto* badge = o->addComponent<eng::ScreenPicture>();
    badge->texture = resources.get<eng::Texture>(std::string("TeamLogos/Large/") + largeLogoName(i));
    // Badges carry no GUITextureScaler, so their size is scaled here: at a screenScale.y of 1.5 a
    // badge is 180 pixels. Using y for both sides keeps it square.
    const float s = 120.0f * game::GlobalDefine::screenScale.y;
    badge->pixelInset = {-s * 0.5f, -s * 0.5f, s, s};
    carousel->addItem(o->addComponent<game::UIAlignListItem>());
  }
  // Comes after the last addItem, once the list holds every badge.
  carousel->postAddItems();
  screen.carousel = carousel;
  // Starts without a texture; onListEndMove supplies it.
  screen.teamName = addPicture(root, "TeamName", nullptr, {0.72f, 0.43f}, {-160, -25, 320, 50}, 1.0f);
}

}  // namespace

void buildMenuGallery(eng::Scene& scene) {
  eng::Object* root = startScene(scene);
  auto* screen = root->addComponent<GalleryScreen>(game::ScreenId::UIChampionships);
  addPicture(*root, "Panel", panelTexture(360, 370), {0.25f, 0.46f}, {-180, -185, 360, 370}, depth::SCREEN);
  const float x = 0.25f;
  // Makes a button in the left column and enters it in the screen's list. A button missing from
  // that list would never have its click noticed by onUpdate.
  auto add = [&](const char* name, ButtonStyle style, const char* label, float y) {
    game::MyButton* b = addButton(*root, name, style, label, {x, y}, {220, 56}, depth::SCREEN + 1.0f);
    screen->buttons.emplace_back(b);
    return b;
  };
  add("Play", ButtonStyle::Primary, "PLAY", 0.76f);
  add("Store", ButtonStyle::Secondary, "STORE", 0.62f);
  screen->pressedSample = add("Next", ButtonStyle::Go, "NEXT", 0.48f);
  add("Quit", ButtonStyle::Danger, "QUIT", 0.34f);
  const Icon icons[] = {Icon::Back, Icon::Pause, Icon::Play, Icon::Gear};
  // The factor i - 1.5 centres the four icons on the column: x is 0.115, 0.205, 0.295 and 0.385.
  for (int i = 0; i < 4; ++i) {
    game::MyButton* b = addIconButton(*root, "Icon" + std::to_string(i), icons[i], {x + (i - 1.5f) * 0.09f, 0.18f}, 56, depth::SCREEN + 1.0f);
    screen->buttons.emplace_back(b);
  }
  addCarousel(*root, *screen);
  TextLook label;
  label.size = 20;
  label.anchor = eng::TextAnchor::MiddleLeft;
  addText(*root, "SpeedLabel", "SPEED", {0.52f, 0.28f}, depth::SCREEN + 1.0f, label);
  screen->pips = addPips(*root, "SpeedPips", 5, {0.68f, 0.28f}, depth::SCREEN + 1.0f);
  TextLook caption;
  caption.size = 16;
  caption.colour = {0.8f, 0.88f, 1.0f, 1.0f};
  screen->caption = addText(*root, "Caption", "drag the badges, press the buttons", {0.72f, 0.14f}, depth::SCREEN + 1.0f, caption);
  TextLook big;
  big.size = 28;
  big.colour = {1.0f, 0.86f, 0.35f, 1.0f};
  addText(*root, "Sizes", "Aa 28  ", {0.72f, 0.06f}, depth::SCREEN + 1.0f, big);
}

void buildMatchGallery(eng::Scene& scene) {
  eng::Object* root = startScene(scene);
  auto* screen = root->addComponent<GalleryScreen>(game::ScreenId::UIPause);
  // Read in onStart, where it leads to the sample score and time being filled in.
  screen->matchLook = true;
  addPicture(*root, "Panel", panelTexture(320, 300), {0.5f, 0.44f}, {-160, -150, 320, 300}, depth::SCREEN);
  TextLook title;
  title.size = 30;
  title.colour = {1.0f, 0.86f, 0.35f, 1.0f};
  addText(*root, "Paused", "PAUSED", {0.5f, 0.69f}, depth::SCREEN + 1.0f, title);
  const char* labels[] = {"RESUME", "RESTART", "MENU"};
  const ButtonStyle styles[] = {ButtonStyle::Go, ButtonStyle::Secondary, ButtonStyle::Danger};
  // The two arrays are read with the same index. The buttons sit at y 0.55, 0.41 and 0.27, and
  // each object is named after its label.
  for (int i = 0; i < 3; ++i)
    screen->buttons.emplace_back(addButton(*root, labels[i], styles[i], labels[i], {0.5f, 0.55f - i * 0.14f}, {240, 56}, depth::SCREEN + 1.0f));
}

void registerWidgetGalleries(eng::SceneManager& scenes) {
  scenes.registerScene(kMenuGalleryScene, "Widget gallery", buildMenuGallery);
  scenes.registerScene(kMatchGalleryScene, "Match widget gallery", buildMatchGallery);
}

}  // namespace content::ui
