#pragma once
// Every clip of the character: the body clips (played on charactorHolder) and the move
// clips (names beginning "Move_", played on animationMoveHelper), built once.
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace eng {
class Animation;
class Object;
}  // namespace eng

namespace content {

// All clips in a fixed order: body clips first, then move clips.
const std::vector<eng::ClipPtr>& clipCatalogue();
const std::vector<eng::ClipPtr>& characterClips();
const std::vector<eng::ClipPtr>& moveClips();
// Null for an unknown name.
eng::ClipPtr findClip(std::string_view name);
bool isMoveClip(std::string_view name);

// Puts an Animation with the body clips on the rig's charactorHolder and one with the move
// clips on the player's animationMoveHelper (made by buildCharacterRig). Returns the body
// one; null (and an error logged) when `player` has no rig.
eng::Animation* attachCharacterAnimation(eng::Object& player);

}  // namespace content
