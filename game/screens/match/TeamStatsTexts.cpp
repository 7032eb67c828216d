/*
 * Writes one team's yards, first downs and logo into whichever of the given references are set,
 * skipping the rest.
 */
#include "game/screens/match/TeamStatsTexts.h"

#include <string>

#include "engine/base/Rounding.h"
#include "engine/render/ScreenPicture.h"
#include "game/core/MathHelper.h"
#include "game/team/Team.h"
#include "game/ui/MyText.h"
#include "game/ui/TeamLogo.h"

namespace game {

namespace {

void setNumber(const eng::Ref<MyText>& text, int value) {
  if (MyText* t = text.get()) t->setText(std::to_string(value));
}

int yards(float metres) { return eng::roundToInt(MathHelper::meter2yard(metres)); }

}  // namespace

void fillTeamStats(const TeamStatsTexts& texts, const Team* team) {
  if (!team) return;
  setNumber(texts.txtPassYards, yards(team->passMeters));
  setNumber(texts.txtRushYards, yards(team->runMeters));
  // Rounded from the summed metres, so it can differ from the two lines above: 10.4 and 10.4 yards
  // show as 10 and 10, but the total as 21.
  setNumber(texts.txtTotalYards, yards(team->passMeters + team->runMeters));
  setNumber(texts.txt1stCount, team->firstDownCount);
  // When no logo is found the picture keeps its present texture.
  if (eng::ScreenPicture* logo = texts.imgLogo.get())
    if (TeamLogo* logos = TeamLogo::instance)
      if (auto texture = logos->getLogo(team->teamName)) logo->texture = texture;
}

}  // namespace game
