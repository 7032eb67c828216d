#pragma once
// The one reset point of the game's process-wide holders.
namespace game {

// Brings every process-wide holder of the game back to how a fresh launch finds it: the
// app-wide settings, the saved data in memory (the store forgets its file and path too), the
// save failures noted, the season, the achievement pop-ups waiting, the items, the time
// scale, the host channel, the match hooks and the message observer, the snap's line-up
// flag, the play choice, the role and player pools, the menus' start screen and store page,
// the back key taken by an advertisement, the coin toss and the game-over count, the button
// ids, the layer and screen-scale tables.
// Program start and every test fixture call it, so a holder added later is reset in one
// place for all of them. The engine's own clocks and random source start afresh with each
// engine and each seed.
void resetProcessState();

}  // namespace game
