#pragma once
// One row of the match history: a match (both badges and the score) or the header of a
// season (its number). A row is made as a match row and, as a header, gives up its badges
// and score; a match row gives up the season text.
#include <memory>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace eng {
class ScreenPicture;
}

namespace game {

class MyText;

class UIMatchStatItem : public eng::Component {
 public:
  eng::Ref<eng::ScreenPicture> imgBack;
  eng::Ref<eng::ScreenPicture> userTeamLogo;
  eng::Ref<eng::ScreenPicture> opponentTeamLogo;
  eng::Ref<MyText> score;
  eng::Ref<MyText> season;
  // The background a season header wears instead (none: the same as a match row's).
  std::shared_ptr<eng::Texture> seasonBackTexture;

  void setFace(bool isSeason);
  bool isSeasonHeader() const { return isSeason_; }

 private:
  bool isSeason_ = false;
};

}  // namespace game
