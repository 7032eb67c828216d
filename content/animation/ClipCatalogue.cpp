/*
 * Builds the character's clips once, on first use, sorts them by name into body clips and move
 * clips, and puts both sets on a player's rig. The accessors return references into one
 * function-local static, so the lists stay valid and unchanged while the program runs, and players
 * share the same clips.
 */
#include "content/animation/ClipCatalogue.h"

#include "content/animation/CharacterRig.h"
#include "content/animation/ClipFamilies.h"
#include "engine/animation/Animation.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"

namespace content {

namespace {

struct Catalogue {
  std::vector<eng::ClipPtr> all, character, move;
  Catalogue() {
    std::vector<eng::ClipPtr> built;
    clips::addLocomotion(built);
    clips::addEvasion(built);
    clips::addTackling(built);
    clips::addBallWork(built);
    clips::addEmotions(built);
    // The name prefix alone decides the node a clip plays on; push_back keeps the build order
    // within both groups.
    for (const eng::ClipPtr& c : built) (isMoveClip(c->name()) ? move : character).push_back(c);
    all = character;
    all.insert(all.end(), move.begin(), move.end());
  }
};

const Catalogue& catalogue() {
  static const Catalogue c;
  return c;
}

}  // namespace

const std::vector<eng::ClipPtr>& clipCatalogue() { return catalogue().all; }
const std::vector<eng::ClipPtr>& characterClips() { return catalogue().character; }
const std::vector<eng::ClipPtr>& moveClips() { return catalogue().move; }

eng::ClipPtr findClip(std::string_view name) {
  // Linear search; of two clips with one name the earlier wins, and body clips come before move
  // clips.
  for (const eng::ClipPtr& c : clipCatalogue())
    if (c->name() == name) return c;
  return nullptr;
}

bool isMoveClip(std::string_view name) { return name.substr(0, 5) == "Move_"; }

eng::Animation* attachCharacterAnimation(eng::Object& player) {
  eng::Object* holder = player.findDeep(rig::kCharactorHolder);
  eng::Object* mover = player.findChild(rig::kAnimationMoveHelper);
  if (!holder || !mover) {
    eng::Log::error(player.name() + " has no character rig");
    return nullptr;
  }
  auto* body = holder->getComponent<eng::Animation>();
  // An Animation already on the node is reused, so the node does not get a second one.
  if (!body) body = holder->addComponent<eng::Animation>();
  for (const eng::ClipPtr& c : characterClips()) body->addClip(c);
  auto* moves = mover->getComponent<eng::Animation>();
  if (!moves) moves = mover->addComponent<eng::Animation>();
  for (const eng::ClipPtr& c : moveClips()) moves->addClip(c);
  return body;
}

}  // namespace content
