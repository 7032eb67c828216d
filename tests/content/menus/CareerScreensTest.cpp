/*
 * Drives the career screens (store, statistics, championship, achievements) and the save failure
 * notice through taps and swipes. A test usually prepares a career with savedCareer, launches on
 * the main menu, opens a screen from the carousel and then compares the widgets with the static
 * game state behind them. Where saving matters, the stored values are read back with savedValue,
 * so memory and file are checked apart. Screens are reached through their static instance
 * pointers, which the tests read after opening the screen.
 */
#include <string>

#include "MenuSceneFixture.h"
#include "engine/render/ScreenText.h"
#include "game/championship/ChampionshipsSchedule.h"
#include "game/progress/AchievementsSystem.h"
#include "game/screens/career/UIAchievements.h"
#include "game/screens/career/UIChampionships.h"
#include "game/screens/career/UIMatchStatItem.h"
#include "game/screens/career/UIStatistics.h"
#include "game/screens/career/UIStore.h"
#include "game/screens/career/UIUpgrade.h"
#include "game/screens/menu/UIMainMenu.h"
#include "game/screens/menu/UITeamVS.h"
#include "game/ui/MyText.h"
#include "game/ui/PropertyTextures.h"
#include "game/ui/SaveFailureNotice.h"
#include "game/ui/TeamLogo.h"
#include "game/ui/UIAchievementsSwiper.h"
#include "game/ui/UIAlignList.h"
#include "game/ui/UIHeadCoin.h"
#include "game/ui/UIList.h"


namespace menus_test {
namespace {

// Shared steps for the tests below. The store helpers go through UIStoreSwiper::instance, so they
// are for use once the store has been opened.
class CareerScreens : public MenuSceneTest {
 protected:
  // Opens a screen from the main menu the way the player does.
  void openFromMainMenu(eng::Ref<MyButton> UIMainMenu::*button) {
    // The argument is a pointer to member, so one helper serves every menu entry. The entry is
    // found by comparing button addresses; if none matches, the carousel stays where it is and the
    // tap goes ahead anyway.
    UIMainMenu* menu = UIMainMenu::instance;
    // A failed ASSERT leaves this helper but not the calling test, which is why callers check for
    // the opened screen themselves.
    ASSERT_TRUE(isUp(menu));
    // Entries off the centre are not touchable: turn the carousel to the entry first.
    for (std::size_t i = 0; i < menu->alignList->items.size(); ++i)
      if (menu->alignList->items[i]->itemButton() == (menu->*button).get()) menu->alignList->setItemToCenter(static_cast<int>(i));
    tap(menu->*button);
  }
  void launchOnMainMenu() {
    // The start type has to be chosen before launch() so that the game comes up on the main menu.
    StartUIConfig::startType = StartUIType::MAIN_MENU;
    launch();
  }
  UIStoreSwiper* store() { return UIStoreSwiper::instance; }
  // The cast gives null if the page is of another type; the first test asserts on that before
  // using the result.
  UIUpgrade* upgrades() { return dynamic_cast<UIUpgrade*>(store()->uiUpgrade.get()); }
  UIStore* items() { return dynamic_cast<UIStore*>(store()->uiStore.get()); }
};

// The starting 2500 coins sit between two prices: too few for the upgrade at index 4, enough for
// one slow motion item. Skill 0 begins at level 5, the top, to cover the hidden price.
TEST_F(CareerScreens, TheStoreOpensOnUpgradesSellsOnlyWhatCoinsPayForAndSavesWhenItCloses) {
  savedCareer(TeamName::Team03, [] {
    GameData::coins = 2500;
    GameData::skillLevelList = {5, 0, 0, 0, 0, 0};
  });
  launchOnMainMenu();
  openFromMainMenu(&UIMainMenu::btStore);
  ASSERT_TRUE(isUp(store()));
  EXPECT_EQ(store()->currentPosType, 0) << "the upgrade page first";
  UIUpgrade* up = upgrades();
  ASSERT_NE(up, nullptr);

  // A skill at the top: its price is hidden and its button does nothing.
  EXPECT_FALSE(up->txtCoinList[0]->object().activeSelf());
  // Skill 1 is at level 0, so its price stays visible; this shows that the hiding goes by skill
  // and is not a blank page.
  EXPECT_TRUE(up->txtCoinList[1]->object().activeSelf());
  tap(up->btUpgradeList[0]);
  EXPECT_EQ(GameData::coins, 2500);
  // Short of coins (pass distance costs more): nothing changes, texts included.
  const std::string describe = up->txtDescribeList[4]->getText();
  tap(up->btUpgradeList[4]);
  EXPECT_EQ(GameData::skillLevelList[4], 0);
  EXPECT_EQ(up->txtDescribeList[4]->getText(), describe);
  EXPECT_EQ(GameData::coins, 2500);

  // The finger moves right from x 200 to 640, which takes the store from page 0 to page -1.
  swipe({200, 250}, {640, 250});
  EXPECT_EQ(store()->currentPosType, -1) << "swiping right shows the items";
  UIStore* shop = items();
  const int slow = static_cast<int>(GameItem::Type::SLOW_MOTION);
  // The starting stock is read rather than assumed, and the later checks compare with stock + 1.
  const int stock = GameItem::getItemAmounts(GameItem::Type::SLOW_MOTION);
  const std::string more = std::to_string(stock + 1);
  EXPECT_EQ(shop->txtItemCountList[static_cast<std::size_t>(slow)]->getText(), std::to_string(stock));
  tap(shop->btBuyList[static_cast<std::size_t>(slow)]);
  // 2500 - 2000 = 500, so the second tap further down falls short of the same price and must
  // change neither the coins nor the count.
  EXPECT_EQ(GameData::coins, 500);
  EXPECT_EQ(shop->txtItemCountList[static_cast<std::size_t>(slow)]->getText(), more);
  EXPECT_EQ(UIHeadCoin::instance->txtCoins->getText(), "500");
  tap(shop->btBuyList[static_cast<std::size_t>(slow)]);
  EXPECT_EQ(GameData::coins, 500) << "500 coins do not buy another";
  EXPECT_EQ(shop->txtItemCountList[static_cast<std::size_t>(slow)]->getText(), more);

  // Two presses of an equip switch leave the item as it was.
  const int fans = static_cast<int>(GameItem::Type::MORE_FANS);
  const bool equipped = GameItem::isItemEquiped(GameItem::Type::MORE_FANS);
  MyButton* equip = shop->btEquipList[static_cast<std::size_t>(fans)].get();
  tap(equip);
  EXPECT_NE(GameItem::isItemEquiped(GameItem::Type::MORE_FANS), equipped);
  // equipped holds the state before the first tap, so the picture expected here is that of the
  // opposite state. After the second tap the two pictures swap back.
  EXPECT_EQ(equip->normalTexture, equipped ? shop->imgEquip : shop->imgEquiped);
  tap(equip);
  EXPECT_EQ(GameItem::isItemEquiped(GameItem::Type::MORE_FANS), equipped);
  EXPECT_EQ(equip->normalTexture, equipped ? shop->imgEquiped : shop->imgEquip);

  // Memory already holds 500 here while the file still has 2500. Tapping back is what writes the
  // purchase.
  EXPECT_EQ(savedValue("coins"), "2500") << "nothing reaches the file while the store is open";
  tap(store()->btBack);
  EXPECT_TRUE(isUp(UIMainMenu::instance));
  EXPECT_EQ(savedValue("coins"), "500");
  EXPECT_EQ(savedValue("item_count_1"), more);
}

// Five skills are at 5 and the last is at 4, so a single purchase brings all of them to the top
// and triggers the achievement.
TEST_F(CareerScreens, UpgradingTheLastSkillBelowTheTopObtainsMadSkillsAndItsBannerShows) {
  savedCareer(TeamName::Team07, [] {
    GameData::skillLevelList = {5, 5, 5, 5, 5, 4};
    // The coins match the price exactly, so the purchase leaves 0 and the 1000 found afterwards is
    // the achievement's bonus alone.
    GameData::coins = UserCenter::getSkillUpgradeCoins(SkillType::KICK);
  });
  launchOnMainMenu();
  openFromMainMenu(&UIMainMenu::btStore);
  UIUpgrade* up = upgrades();
  tap(up->btUpgradeList[5]);
  EXPECT_EQ(GameData::skillLevelList[5], 5);
  EXPECT_EQ(up->propertyList[5]->guiTextures.back()->texture, up->propertyList[5]->textureOn);
  EXPECT_FALSE(up->txtCoinList[5]->object().activeSelf());
  const int madSkills = 11;
  // Ties index 11 to its name first, so a reordered table stops the test here instead of failing
  // on the wrong achievement.
  ASSERT_EQ(AchievementsSystem::content(static_cast<AchievementsType>(madSkills)).name, "Mad Skills");
  EXPECT_TRUE(GameData::achivements[madSkills]);
  EXPECT_EQ(GameData::coins, 1000) << "its bonus";
  // The store is still open at this point. Unlike a plain purchase, which waits for the store to
  // close, the achievement writes the file, and the bonus coins go with it.
  EXPECT_EQ(savedValue("achivments_11"), "1") << "an achievement saves at once";
  EXPECT_EQ(savedValue("coins"), "1000");
  const eng::Object* banner = h().scene().find("AchievementsHint");
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->findDeep("Name")->getComponent<eng::ScreenText>()->text, "Mad Skills");
}

TEST_F(CareerScreens, TheHistoryReadsNewestSeasonFirstWithEachSeasonsMatchesNewestFirst) {
  savedCareer(TeamName::Team01);
  launchOnMainMenu();
  openFromMainMenu(&UIMainMenu::btStatistics);
  UIStatistics* stats = UIStatistics::instance;
  ASSERT_TRUE(isUp(stats));
  // With the single header row there is nothing to scroll, hence the CanNotMove state of the list
  // below.
  ASSERT_EQ(stats->matchItems.size(), 1u) << "no match yet: one header row";
  EXPECT_TRUE(stats->matchItems[0]->isSeasonHeader());
  EXPECT_FALSE(stats->matchItems[0]->userTeamLogo);
  EXPECT_EQ(stats->matchList->state, UIList::ListState::CanNotMove);
  tap(stats->btBack);

  // The season number is set before its matches are added, since it decides which header they
  // appear under. The scores differ in each row (10:0, 11:1, 12:2, then 20:0, 21:1), so any wrong
  // order shows.
  GameData::championshipsSeason = 1;
  for (int i = 0; i < 3; ++i) GameData::addStatMatchData(TeamName::Team01, static_cast<TeamName>(i + 1), 10 + i, i);
  GameData::championshipsSeason = 2;
  for (int i = 0; i < 2; ++i) GameData::addStatMatchData(TeamName::Team01, static_cast<TeamName>(i + 5), 20 + i, i);
  GameData::statistics[toInt(StatisticsType::TOTAL_PASS)] = 42;
  openFromMainMenu(&UIMainMenu::btStatistics);
  stats = UIStatistics::instance;
  // Two season headers plus three and two matches make 7 rows.
  ASSERT_EQ(stats->matchItems.size(), 7u);
  // Rows are made from the bottom up; read them from the top down.
  std::vector<std::string> fromTop;
  for (auto it = stats->matchItems.rbegin(); it != stats->matchItems.rend(); ++it)
    fromTop.push_back((*it)->isSeasonHeader() ? (*it)->season->getText() : (*it)->score->getText());
  EXPECT_EQ(fromTop, (std::vector<std::string>{"SEASON 2", "21:1", "20:0", "SEASON 1", "12:2", "11:1", "10:0"}));
  // Each later row must lie strictly higher than the one before it, which ties the order in the
  // vector to the order on the screen.
  for (std::size_t i = 1; i < stats->matchItems.size(); ++i)
    EXPECT_GT(stats->matchItems[i]->transform().position().y, stats->matchItems[i - 1]->transform().position().y);
  EXPECT_EQ(stats->matchList->topItem.get(), stats->matchItems.back()->imgBack.get());
  EXPECT_EQ(stats->matchList->bottomItem.get(), stats->matchItems.front()->imgBack.get());
  // The front row is the bottom one, the oldest match. It was added with i = 0, so its opponent is
  // TeamName value 1, which is Team02.
  EXPECT_EQ(stats->matchItems.front()->opponentTeamLogo->texture, TeamLogo::instance->getSmallLogo(TeamName::Team02));
  EXPECT_EQ(stats->txtDataStat[toInt(StatisticsType::TOTAL_PASS)]->getText(), "42");
  EXPECT_EQ(stats->imgLogo->texture, TeamLogo::instance->getLogo(TeamName::Team01));
}

// Opening the screen is what starts a season, in two cases: when none was ever started, and when
// the current one is over.
TEST_F(CareerScreens, TheFirstVisitStartsSeasonOneAndAVisitAfterAFinishedSeasonTheNext) {
  savedCareer(TeamName::Team05);
  launchOnMainMenu();
  EXPECT_FALSE(GameData::hasStartChampionships);
  openFromMainMenu(&UIMainMenu::btChampionships);
  UIChampionships* season = UIChampionships::instance;
  ASSERT_TRUE(isUp(season));
  EXPECT_TRUE(GameData::hasStartChampionships);
  EXPECT_EQ(GameData::championshipsSeason, 1);
  EXPECT_EQ(savedValue("has_start_championships"), "1");
  for (const auto& place : season->groupTeams) EXPECT_NE(place->team, nullptr);
  // The knock-out places have no teams yet, so they show the null logo, while every group place
  // already has its team.
  for (const auto& place : season->superbowTeams) EXPECT_EQ(place->imgTeamLogo->texture, TeamLogo::instance->getNullLogo());
  EXPECT_TRUE(season->imgUserTeamFlag->object().activeSelf());
  EXPECT_TRUE(season->imgOpponentTeamFlag->object().activeSelf());
  tap(season->btBack);

  // The user loses the first knock-out match: the season is over once it is simulated.
  for (int slot = 0; slot < 3; ++slot) ChampionshipsController::userCompelteCurrentMatch(40.0f, 0.0f, MatchReulstType::Win);
  // Three wins fill the group slots, so this fourth result is the first knock-out match, and
  // losing it ends the season.
  ChampionshipsController::userCompelteCurrentMatch(0.0f, 40.0f, MatchReulstType::Lose);
  ASSERT_TRUE(ChampionshipsController::isSesonOver());
  openFromMainMenu(&UIMainMenu::btChampionships);
  EXPECT_EQ(GameData::championshipsSeason, 2);
  // The new season must begin with an empty schedule: the four results above no longer count.
  EXPECT_EQ(ChampionshipsSchedule::getCompletedMatchCount(), 0);
  EXPECT_FALSE(ChampionshipsController::isSesonOver());
}

TEST_F(CareerScreens, TheScreenOpensOnTheUsersPageAndNextPlaysTheScheduledMatch) {
  TeamName inGroupC{};
  savedCareer(TeamName::Team01, [&] {
    // The season is drawn first because the draw decides who is in group C. The user's team is
    // then replaced by the second team of that group, index 2.
    ChampionshipsController::startNewChampionships();
    inGroupC = ChampionshipsController::groups[2].teamsData[1]->name;
    GameData::userTeam = inGroupC;
  });
  launchOnMainMenu();
  openFromMainMenu(&UIMainMenu::btChampionships);
  UIChampionships* season = UIChampionships::instance;
  ASSERT_TRUE(isUp(season));
  EXPECT_EQ(season->swiper->currentPosType, UIChampionships::PAGE_CD);
  EXPECT_EQ(season->btCD->state, ButtonState::Disable);
  EXPECT_EQ(season->btAB->state, ButtonState::Normal);
  EXPECT_EQ(season->btSuperbowl->state, ButtonState::Normal);
  // Places run four to a group, so group index 2, member 1 is place 4 * 2 + 1 = 9, the same widget
  // that carries the user's flag.
  EXPECT_EQ(season->userWidget(), season->groupTeams[4 * 2 + 1].get());
  EXPECT_EQ(season->imgUserTeamFlag->transform().parent(), &season->groupTeams[9]->transform());
  const ChampionshipsTeamData* opponent = ChampionshipsController::getCurrentUserOpponent();
  ASSERT_NE(opponent, nullptr);
  EXPECT_EQ(season->opponentWidget()->team, opponent);

  tap(season->btAB);
  // Gives the swiper a second to settle on the new page before its position and the buttons are
  // read. The button of the page in view is disabled.
  h().runFor(1.0);
  EXPECT_EQ(season->swiper->currentPosType, UIChampionships::PAGE_AB);
  EXPECT_EQ(season->btAB->state, ButtonState::Disable);
  EXPECT_EQ(season->btCD->state, ButtonState::Normal);

  // Next is pressed from the AB page, although the user is in CD: the match comes from the
  // schedule, not from the page in view.
  tap(season->btNext);
  EXPECT_EQ(GameController::gameMode, GameMode::CHAMPIONSHIPS_GROUP);
  EXPECT_EQ(GameController::userOpponetTeam, opponent->name);
  UITeamVS* versus = UITeamVS::instance;
  ASSERT_TRUE(isUp(versus));
  EXPECT_FALSE(versus->alignList->object().activeSelf()) << "no choice of opponent in a championship";
  EXPECT_TRUE(versus->imgOpponetTeamLogo->object().activeSelf());
  EXPECT_EQ(versus->imgOpponetTeamLogo->texture, TeamLogo::instance->getLogo(opponent->name));
  EXPECT_EQ(versus->timeIndex, 0);
  tap(versus->btBack);
  EXPECT_TRUE(isUp(UIChampionships::instance)) << "back from a championship match goes to the championship";

  // Through the groups to the final: the knock-out mode, and the middle page.
  for (int slot = 0; slot < 5; ++slot) {
    ChampionshipsController::userCompelteCurrentMatch(45.0f, 0.0f, MatchReulstType::Win);
    // After slots 0 to 2 the group matches are done, so reopening the screen and pressing Next
    // must now choose the knock-out mode. Back from the versus screen returns to the championship,
    // and the two remaining wins lead to the final.
    if (slot == 2) {
      tap(UIChampionships::instance->btBack);
      openFromMainMenu(&UIMainMenu::btChampionships);
      tap(UIChampionships::instance->btNext);
      EXPECT_EQ(GameController::gameMode, GameMode::CHAMPIONSHIPS_KNOCK_OUT);
      tap(UITeamVS::instance->btBack);
    }
  }
  tap(UIChampionships::instance->btBack);
  openFromMainMenu(&UIMainMenu::btChampionships);
  // The screen was closed and opened again, so the pointer is taken afresh.
  season = UIChampionships::instance;
  EXPECT_EQ(season->swiper->currentPosType, UIChampionships::PAGE_FINAL);
  EXPECT_EQ(season->btSuperbowl->state, ButtonState::Disable);
  EXPECT_NE(season->userWidget(), nullptr);
  EXPECT_EQ(season->userWidget()->team->name, inGroupC);
}

TEST_F(CareerScreens, AchievementCardsShowTheTableAndTheirMarksAndThePageDotsFollowTheSwipe) {
  savedCareer(TeamName::Team02, [] { GameData::achivements[7] = true; });
  launchOnMainMenu();
  openFromMainMenu(&UIMainMenu::btAchievements);
  UIAchievements* screen = UIAchievements::instance;
  ASSERT_TRUE(isUp(screen));
  ASSERT_EQ(screen->items.size(), static_cast<std::size_t>(ACHIEVEMENTS_TYPE_COUNT));
  for (int i = 0; i < ACHIEVEMENTS_TYPE_COUNT; ++i) {
    const UIAchievementsItem* card = screen->items[static_cast<std::size_t>(i)].get();
    const AchievementsContent& a = AchievementsSystem::content(static_cast<AchievementsType>(i));
    EXPECT_EQ(card->myName->getText(), a.name);
    EXPECT_EQ(card->describe->getText(), a.describe);
    EXPECT_EQ(card->numBonus->getText(), std::to_string(a.bonus));
    // Card 7 was the one marked in the saved career, so its flag alone may be on.
    EXPECT_EQ(card->obtainFlag->object().activeSelf(), i == 7) << i;
  }
  // The dot of the current page has alpha 0.5 and the one left behind drops to 0.25.
  EXPECT_FLOAT_EQ(screen->imgFlags[0]->colour.w, 0.5f);
  swipe({600, 250}, {150, 250});
  EXPECT_EQ(screen->swiper->currentPos, 1);
  EXPECT_FLOAT_EQ(screen->imgFlags[1]->colour.w, 0.5f);
  EXPECT_FLOAT_EQ(screen->imgFlags[0]->colour.w, 0.25f);
}

TEST_F(CareerScreens, AFailedSaveIsToldOnceOverTheScreenAndThePlayerPlaysOn) {
  savedCareer(TeamName::Team04, [] { GameData::coins = 9000; });
  launchOnMainMenu();
  const SaveFailureNotice* notice = h().scene().find("SaveFailureNotice")->getComponent<SaveFailureNotice>();
  EXPECT_FALSE(notice->isShowing());
  // The hook answers false at whatever stage it is asked, so saves fail from here on. It is set
  // after the launch, once the notice is known to be hidden.
  AtomicFile::setFaultHook([](FlushStage) { return false; });
  openFromMainMenu(&UIMainMenu::btStore);
  tap(upgrades()->btUpgradeList[2]);
  // Closing the store saves, so this tap is where the failure comes up.
  tap(store()->btBack);
  EXPECT_TRUE(SaveHealth::failedThisSession());
  EXPECT_TRUE(notice->isShowing());
  EXPECT_FALSE(notice->txtReason->getText().empty());
  EXPECT_TRUE(isUp(UIMainMenu::instance)) << "the game goes on";
  tap(notice->btOk);
  EXPECT_FALSE(notice->isShowing());
  // Later failures say nothing more.
  tap(UIMainMenu::instance->btSetting);
  pressBack();
  EXPECT_TRUE(isUp(UIMainMenu::instance));
  // Ten more frames give a second notice time to appear before its absence is checked.
  h().step(10);
  EXPECT_FALSE(notice->isShowing());
}

}  // namespace
}  // namespace menus_test
