/*
 * Drives the menu scene by taps, swipes and the back key, then checks the result on the screen, in
 * GameData and in the saved file. Most tests first write a career with savedCareer, which ends by
 * resetting the process state, so a start screen or a host channel has to be set after it and
 * before launch. The launch then reads the files back as a new process would. Screens are reached
 * through their static instance, and since tap and pressBack settle any switch they start, the
 * next line can look at the new screen straight away.
 */
#include <algorithm>
#include <string>

#include "MenuSceneFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SkinnedRenderer.h"
#include "game/host/HostChannel.h"
#include "game/ui/MyText.h"
#include "game/match/MatchLengths.h"
#include "game/presentation/AudioController.h"
#include "game/screens/menu/UIMainMenu.h"
#include "game/screens/menu/UISelectTeam.h"
#include "game/screens/menu/UISetting.h"
#include "game/screens/menu/UITeamVS.h"
#include "game/screens/menu/UIWelcome.h"
#include "game/ui/SceneScreens.h"
#include "game/ui/UIAlignList.h"

namespace menus_test {
namespace {

using MenuScreens = MenuSceneTest;

// No career is written here, so the fresh folder makes this a first launch. The seed is fixed to
// keep the random team the same from run to run.
TEST_F(MenuScreens, AFirstLaunchOpensTheTeamChoiceWithARandomTeamTheWelcomeAndNoWayBack) {
  launch(11);
  UISelectTeam* teams = UISelectTeam::instance;
  ASSERT_TRUE(isUp(teams));
  EXPECT_TRUE(teams->isShowDialog);
  EXPECT_TRUE(teams->ojWelcome->activeInHierarchy());
  EXPECT_FALSE(teams->ojIsChangeTeam->activeInHierarchy());
  EXPECT_EQ(teams->txtDialogDescribe_Welcome->getText(), "Welcome to Brimvale Football!\nPick a team to begin!");
  EXPECT_FALSE(teams->btBack->object().activeSelf());
  EXPECT_EQ(teams->alignList->getCenterItemIndex(), teams->choosedTeam);
  EXPECT_NE(teams->skinRender->material(eng::SkinnedRenderer::Kit).texture, nullptr) << "dressed in the centred team's kit";

  // Under the dialog the carousel and the confirm button do nothing.
  const int shown = teams->choosedTeam;
  // The same kind of swipe and the same confirm button are used again after the dialog closes,
  // where they do work. That contrast shows it is the dialog that blocks them here.
  swipe({700, 300}, {450, 300});
  tap(teams->btConfirm);
  EXPECT_EQ(teams->choosedTeam, shown);
  EXPECT_TRUE(isUp(teams));
  pressBack();
  EXPECT_TRUE(isUp(teams)) << "no way back before a team is chosen";

  tap(teams->btOk_Welcome);
  EXPECT_FALSE(teams->isShowDialog);
  swipe({700, 300}, {560, 300});
  // Read again after the swipe, because the carousel has moved to another team. This number, not
  // the random one, must end up as the user's team.
  const int chosen = teams->choosedTeam;
  EXPECT_NE(chosen, shown) << "a swipe moves the badges once the dialog is gone";
  tap(teams->btConfirm);
  EXPECT_TRUE(isUp(UIMainMenu::instance));
  EXPECT_EQ(savedValue("has_select_team"), "1");
  EXPECT_EQ(toInt(GameData::userTeam), chosen);
}

TEST_F(MenuScreens, TheRandomTeamOfAFirstLaunchFollowsTheSeed) {
  // -1 marks that no seed has run yet, since 0 is a valid team number. Centred teams of 5, 5, 5
  // and 2 would pass: one seed that differs from the first is enough.
  int first = -1;
  bool differs = false;
  for (std::uint64_t seed : {1, 2, 3, 4}) {
    // The files are kept, but no team is ever confirmed, so each relaunch is still a first launch
    // and opens the team choice again.
    relaunch(seed);
    const int centred = UISelectTeam::instance->choosedTeam;
    if (first < 0) first = centred;
    differs = differs || centred != first;
  }
  EXPECT_TRUE(differs) << "four seeds all centred team " << first;
}

TEST_F(MenuScreens, ConfirmingTheUsersOwnTeamDoesNothingAndChangingTeamStartsANewSeason) {
  savedCareer(TeamName::Team04, [] {
    // These values are set before savedCareer saves, so they reach the file and the launched game
    // loads a season with one match played and progress to lose.
    ChampionshipsController::startNewChampionships();
    ChampionshipsController::userCompelteCurrentMatch(21.0f, 7.0f, MatchReulstType::Win);
    GameData::hasSavedProgress = true;
    GameData::userScore = 14;
  });
  StartUIConfig::startType = StartUIType::MAIN_MENU;
  launch();
  // Taken after the launch, when the season has been loaded from the file. The change of team
  // further down must raise it by exactly one.
  const int season = GameData::championshipsSeason;
  ASSERT_EQ(GameData::completedMatchCount, 1);
  tap(UIMainMenu::instance->btSetting);
  tap(UISetting::instance->btChangeTeam);
  UISelectTeam* teams = UISelectTeam::instance;
  ASSERT_TRUE(isUp(teams));
  EXPECT_FALSE(teams->isShowDialog) << "no welcome once a team is chosen";
  // Teams count from 0 in the carousel and in the file: Team04 is 3 here, and Team10 is item 9
  // below and is saved as "9".
  EXPECT_EQ(teams->choosedTeam, 3);

  tap(teams->btConfirm);
  EXPECT_FALSE(teams->isShowDialog) << "the user's own team: nothing to confirm";
  EXPECT_TRUE(isUp(teams));

  // Centres another team directly instead of swiping, so the test does not depend on how far a
  // swipe carries the carousel.
  teams->alignList->setItemToCenter(9);
  tap(teams->btConfirm);
  ASSERT_TRUE(teams->isShowDialog);
  EXPECT_TRUE(teams->ojIsChangeTeam->activeInHierarchy());
  EXPECT_EQ(teams->txtDialogDescribe_ChangeTeam->getText(),
            "Your current Championship \nprogress will be canceled. \nAre you sure to \nchange your team?");
  tap(teams->btCancle_ChangeTeam);
  EXPECT_FALSE(teams->isShowDialog);
  EXPECT_EQ(GameData::userTeam, TeamName::Team04);
  EXPECT_EQ(GameData::completedMatchCount, 1);

  // Cancelling left the carousel on item 9, so a second confirm asks about the same team without
  // centring it again.
  tap(teams->btConfirm);
  tap(teams->btOK_ChangeTeam);
  EXPECT_EQ(GameData::userTeam, TeamName::Team10);
  EXPECT_EQ(savedValue("user_team"), "9");
  EXPECT_EQ(GameData::completedMatchCount, 0);
  EXPECT_EQ(GameData::championshipsSeason, season + 1);
  EXPECT_FALSE(GameData::hasSavedProgress);
  EXPECT_EQ(savedValue("has_saved_progress"), "0");
  EXPECT_TRUE(isUp(UISetting::instance)) << "back where the team choice was opened from";
}

TEST_F(MenuScreens, TheUsersTeamIsNeverAnOpponentAndTheGaugeFollowsTheCentredOne) {
  for (TeamName user : {TeamName::Team01, TeamName::Team08, TeamName::Team16}) {
    const std::vector<int> opponents = UITeamVS::opponentsOf(user);
    ASSERT_EQ(opponents.size(), 15u);
    // Sorted when read from the back means the team numbers fall from front to back. For Team08,
    // number 7, the list should go from 15 down to 8 and on from 6 to 0.
    EXPECT_TRUE(std::is_sorted(opponents.rbegin(), opponents.rend())) << "strongest first";
    EXPECT_EQ(std::count(opponents.begin(), opponents.end(), toInt(user)), 0);
  }
  savedCareer(TeamName::Team08);
  StartUIConfig::startType = StartUIType::MAIN_MENU;
  launch();
  tap(UIMainMenu::instance->btQuickFire);
  UITeamVS* versus = UITeamVS::instance;
  ASSERT_TRUE(isUp(versus));
  EXPECT_EQ(GameController::gameMode, GameMode::QUICK_GAME);
  EXPECT_EQ(versus->alignList->items.size(), 15u);
  const int centre = versus->alignList->getCenterItemIndex();
  ASSERT_GE(centre, 0);
  // The centred item is a position in the opponent list, not a team number, so it has to be looked
  // up there. Comparing the two directly would fail.
  EXPECT_EQ(toInt(GameController::userOpponetTeam), versus->opponentList[static_cast<std::size_t>(centre)]);
  EXPECT_NE(GameController::userOpponetTeam, TeamName::Team08);
  const eng::Vec3 marker = versus->transPowerIndex->transform().localPosition();
  EXPECT_FLOAT_EQ(marker.x, UITeamVS::indexXposList[centre]);
  EXPECT_FLOAT_EQ(marker.y, UITeamVS::powerIndexPos(centre).y);
  EXPECT_FLOAT_EQ(UITeamVS::powerIndexPos(0).y, UITeamVS::indexYpos_max);

  // Flicking through the whole carousel never lands on the user's team.
  for (int i = 0; i < 6; ++i) {
    // This carousel runs up and down, so only y changes. The helper runs two more seconds after
    // the finger lifts, so the opponent is read once the flick has had time to come to rest.
    swipe({496, 200}, {496, 330}, 4);
    EXPECT_NE(GameController::userOpponetTeam, TeamName::Team08);
  }
}

TEST_F(MenuScreens, MatchLengthStepsStopAtTheEndsAndPlayGoesToTheMatchScene) {
  savedCareer(TeamName::Team02);
  StartUIConfig::startType = StartUIType::TEAM_VS;
  launch();
  UITeamVS* versus = UITeamVS::instance;
  ASSERT_TRUE(isUp(versus));
  // The lengths a match can be played at (the headless match takes the same).
  ASSERT_EQ(versus->timeList.size(), MATCH_LENGTHS.size());
  for (float minutes : versus->timeList) EXPECT_TRUE(isOfferedMatchLength(static_cast<int>(minutes))) << minutes;
  const int last = static_cast<int>(versus->timeList.size()) - 1;
  ASSERT_GE(last, 1);
  tap(versus->btReduceTime);
  EXPECT_EQ(versus->timeIndex, 0) << "no step below the first length";
  // From index 0 it takes `last` taps to reach the end; the two extra ones try to go past it. With
  // three lengths that is four taps, ending at index 2.
  for (int i = 0; i < last + 2; ++i) tap(versus->btAddTime);
  EXPECT_EQ(versus->timeIndex, last) << "add at the last length keeps it";
  EXPECT_EQ(versus->imgTime->texture, versus->textureTimeList.back());
  // The opponent and the longest time are copied before play is tapped, because that leaves the
  // menu scene the versus screen belongs to.
  const TeamName opponent = GameController::userOpponetTeam;
  const float longest = versus->timeList.back();
  tap(versus->btPlay);
  h().runFor(1.0);
  EXPECT_FLOAT_EQ(GameController::totalMatchMinute, longest);
  EXPECT_TRUE(sceneHas(kMatchStandIn)) << "the match scene was loaded (through the loading scene)";
  EXPECT_EQ(GameController::userOpponetTeam, opponent);
  EXPECT_NE(GameController::instance, nullptr) << "the app-wide controller survives the scene change";
}

TEST_F(MenuScreens, TogglingMusicTwiceRestoresItAndTheSwitchesAreSavedWhenTheScreenCloses) {
  savedCareer(TeamName::Team05);
  StartUIConfig::startType = StartUIType::MAIN_MENU;
  launch();
  eng::AudioSource* music = AudioController::instance->source(AudioName::MENU);
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->isPlaying());
  tap(UIMainMenu::instance->btSetting);
  UISetting* settings = UISetting::instance;
  ASSERT_TRUE(isUp(settings));
  EXPECT_FALSE(settings->imgMusicOff->object().activeSelf());
  tap(settings->btMusic);
  EXPECT_FALSE(GameData::isMusicOn);
  EXPECT_FALSE(music->isPlaying()) << "heard at once";
  EXPECT_TRUE(settings->imgMusicOff->object().activeSelf());
  EXPECT_EQ(savedValue("music_on"), "1") << "not saved while the screen is up";
  tap(settings->btMusic);
  EXPECT_TRUE(GameData::isMusicOn);
  EXPECT_TRUE(music->isPlaying());
  tap(settings->btEffect);
  EXPECT_FALSE(GameData::isSoundEffectOn);
  tap(settings->btBack);
  EXPECT_TRUE(isUp(UIMainMenu::instance));
  EXPECT_EQ(savedValue("music_on"), "1");
  // Music was switched off and on again, so its "1" would read the same without any save. The
  // effect switch was tapped once, and its "0" proves that closing the screen wrote the file.
  EXPECT_EQ(savedValue("sound_effect_on"), "0") << "saved when the settings closed";
}

TEST_F(MenuScreens, TheMainMenuOpensOnTheModePlayedLastAndItsBackKeySavesAndQuits) {
  savedCareer(TeamName::Team03);
  const struct {
    // The carousel item expected in the centre after playing each mode. Both championship modes
    // share item 4, and no case expects item 0, which therefore serves as the uncentred flag
    // below.
    GameMode mode;
    int item;
  } kCases[] = {{GameMode::QUICK_GAME, 3}, {GameMode::TUTORIAL, 2}, {GameMode::CHAMPIONSHIPS_GROUP, 4}, {GameMode::CHAMPIONSHIPS_KNOCK_OUT, 4}};
  for (const auto& c : kCases) {
    relaunch();
    // The relaunch clears the process state and has already opened the menus once. The mode can
    // only be set after that, and the scene is loaded a second time so that the menu is built with
    // it.
    GameController::gameMode = c.mode;
    StartUIConfig::startType = StartUIType::MAIN_MENU;
    h().loadScene(content::kMenuScene);
    settle();
    UIMainMenu* menu = UIMainMenu::instance;
    ASSERT_TRUE(isUp(menu));
    EXPECT_EQ(menu->alignList->getCenterItemIndex(), c.item) << static_cast<int>(c.mode);
    EXPECT_FLOAT_EQ(menu->imgFlags[static_cast<std::size_t>(c.item)]->colour.w, 0.5f);
    EXPECT_FLOAT_EQ(menu->imgFlags[0]->colour.w, 0.25f);
  }
  // Changed in memory only, so finding 4321 in the file shows that the back key saved before
  // quitting.
  GameData::coins = 4321;
  pressBack();
  EXPECT_TRUE(h().engine().quitRequested());
  EXPECT_EQ(savedValue("coins"), "4321");
}

// A host whose launch screen has 3 s left, with a small advertisement that can be up.
struct FakeHost : HostChannel {
  std::vector<std::string> calls;
  bool adShowing = false;
  bool isConnected() override { return true; }
  void call(const std::string& m) override {
    calls.push_back(m);
    // Hiding takes effect in the fake as well, while showing is only recorded. A test that wants
    // the advertisement up sets adShowing itself.
    if (m == "internalHideFullScreenSmall") adShowing = false;
  }
  void callWithInt(const std::string&, int) override {}
  bool callBool(const std::string& m) override { return m == "internalIsFullScreenSmallShowing" && adShowing; }
  int callInt(const std::string&) override { return 0; }
  // The time left is given in milliseconds, so 3000 stands for the three seconds.
  float callFloat(const std::string& m) override { return m == "internalGetLeftTime" ? 3000.0f : 0.0f; }
  int count(const std::string& m) const { return static_cast<int>(std::count(calls.begin(), calls.end(), m)); }
};

TEST_F(MenuScreens, TheWelcomeWaitsOutTheHostsLaunchScreenThenAnyTapGoesToTheMainMenu) {
  savedCareer(TeamName::Team06);
  auto owned = std::make_unique<FakeHost>();
  // The bridge takes ownership on the next line. This plain pointer is kept to read the recorded
  // calls and is valid only while the bridge holds the channel.
  FakeHost* host = owned.get();
  HostBridge::setChannel(std::move(owned));
  // Launched without settling, since settling runs on until the launch wait is over and the test
  // would miss the wait itself.
  launch(1, false);
  h().runFor(1.2);
  UIWelcome* welcome = UIWelcome::instance;
  ASSERT_TRUE(isUp(welcome));
  ASSERT_FALSE(ui()->isChangingUI);
  // Sent straight to the input rather than through tapAt, which settles afterwards and would run
  // past the wait.
  h().input().tap(nextFrame(), {400, 240}, 2);
  h().step(6);
  EXPECT_TRUE(isUp(welcome)) << "nothing happens during the launch wait";
  EXPECT_FALSE(ui()->isChangingUI);
  EXPECT_EQ(host->count("internalHideFakeLoading"), 0);

  // The wait still held after the first 1.2 s and must be over after this second stretch, so the
  // two runs close in on its end from both sides.
  h().runFor(1.2);
  EXPECT_TRUE(GameController::hasWaitFakeLoadingOver);
  EXPECT_EQ(host->count("internalHideFakeLoading"), 1);
  EXPECT_EQ(host->count("internalDisableFeatureScreen"), 1);
  EXPECT_EQ(host->count("internalShowFullScreenSmall"), 1);
  EXPECT_TRUE(AudioController::instance->source(AudioName::MENU)->isPlaying()) << "the menu music starts with the first screen";

  host->adShowing = true;
  pressBack();
  EXPECT_EQ(host->count("internalHideFullScreenSmall"), 1);
  EXPECT_FALSE(h().engine().quitRequested()) << "the back key closed the advertisement and nothing else";
  EXPECT_TRUE(isUp(welcome));

  tapAt({400, 240});
  EXPECT_TRUE(isUp(UIMainMenu::instance));
  EXPECT_EQ(host->count("internalShowFullScreenSmall"), 1) << "once per process";
}

}  // namespace
}  // namespace menus_test
