#pragma once
// The players' look: a low-poly figure made of one rigid part per bone of the character
// rig — helmet with face mask, shoulder pads, jersey in the team's kit (with its pattern),
// trousers, socks and boots, skin on the face, neck and arms, and the shirt number on
// back and chest from the team's number sheet.
#include <memory>
#include <vector>

#include "engine/render/Texture.h"

namespace eng {
class Object;
class Scene;
class SkinnedRenderer;
}  // namespace eng

namespace content {

struct PlayerKit {
  int team = 0;
  bool userTeam = true;  // which of the two number sheets the shirt shows
  int numberIndex = 0;   // which number of the sheet (0..10)
  int skin = 0;          // which skin variant
};

inline constexpr int kNumbersPerSheet = 11;

// The kit palette of a team: small cells of jersey, trim, trousers, socks, helmet, mask
// and boot colours that the figure's parts point into.
std::shared_ptr<eng::Texture> kitTexture(int team);
// The skin variants, lightest first.
const std::vector<std::shared_ptr<eng::Texture>>& skinTextures();
// The shirt-number sheet for the user's side or the computer's side of a team.
std::shared_ptr<eng::Texture> numberSheet(int team, bool userTeam);

// Builds the rig under `parent` (see buildCharacterRig) and puts the skinned renderer on
// `parent` itself, so the player's own components hear when it comes into view.
eng::SkinnedRenderer* buildPlayerFigure(eng::Scene& scene, eng::Object& parent, const PlayerKit& kit);
// Re-dresses an existing figure (another team, number or skin).
void dressPlayerFigure(eng::SkinnedRenderer& renderer, const PlayerKit& kit);
// Gives an existing figure on `player`'s rig the cut of `team`'s jersey (its pattern);
// the colours stay those of the materials it wears.
void fitPlayerFigure(eng::SkinnedRenderer& renderer, eng::Object& player, int team);
// The team whose kit palette `kit` is (kitTexture), or -1.
int teamOfKitTexture(const eng::Texture* kit);

}  // namespace content
