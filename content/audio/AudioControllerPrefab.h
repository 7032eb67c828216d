#pragma once
// The sound controller as the scenes place it: the controller with one source per sound,
// each source holding its synthesised clip and looping as the sound is authored to.
#include <span>
#include <string_view>

#include "game/presentation/AudioName.h"

namespace eng {
class Object;
class Resources;
class Scene;
}  // namespace eng

namespace content {

inline constexpr std::string_view kAudioControllerPrefab = "AudioController";

// Builds the controller in `scene` under `parent`; the clips come from the resources of the
// current engine (registerSounds must have run).
eng::Object* buildAudioController(eng::Scene& scene, eng::Object* parent);
// The same with the clips of only the listed sounds, for a scene that plays no others (the
// rest are made only when a scene needs them).
eng::Object* buildAudioController(eng::Scene& scene, eng::Object* parent, std::span<const game::AudioName> sounds);
// Registers the sixteen sounds and the controller prefab.
void registerAudioController(eng::Resources& resources);

}  // namespace content
