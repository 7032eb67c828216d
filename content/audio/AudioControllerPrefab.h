#pragma once
// The sound controller as the scenes place it: the controller with one source per sound,
// each source holding its synthesised clip and looping as the sound is authored to.
#include <string_view>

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
// Registers the sixteen sounds and the controller prefab.
void registerAudioController(eng::Resources& resources);

}  // namespace content
