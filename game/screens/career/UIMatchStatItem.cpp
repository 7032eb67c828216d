/*
 * Turns a fresh history row into a match or a season header by destroying the parts the other kind
 * needs.
 */
#include "game/screens/career/UIMatchStatItem.h"

#include "engine/render/ScreenPicture.h"
#include "engine/scene/Object.h"
#include "game/ui/MyText.h"

namespace game {

namespace {
template <typename T>
void destroyPart(eng::Ref<T>& part) {
  if (T* p = part.get()) p->object().destroy();
  part.reset();
}
}  // namespace

// Not reversible: a row given one face has lost the other's parts.
void UIMatchStatItem::setFace(bool isSeason) {
  isSeason_ = isSeason;
  if (isSeason) {
    destroyPart(userTeamLogo);
    destroyPart(opponentTeamLogo);
    destroyPart(score);
    if (eng::ScreenPicture* back = imgBack.get(); back && seasonBackTexture) back->texture = seasonBackTexture;
  } else {
    destroyPart(season);
  }
}

}  // namespace game
