/*
 * Creates a parent object with one child audio source per sound name, then puts the controller
 * component on the parent. Both public builders share one routine and differ only in which sources
 * receive a clip. Registration adds the sounds to the resources before the prefab that fetches
 * clips from them.
 */
#include "content/audio/AudioControllerPrefab.h"

#include <algorithm>
#include <functional>
#include <string>

#include "content/audio/Sounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/presentation/AudioController.h"

namespace content {

namespace {

eng::Object* buildController(eng::Scene& scene, eng::Object* parent, const std::function<bool(game::AudioName)>& withClip) {
  eng::Resources& resources = eng::Engine::current().resources();
  eng::Object* root = scene.createObject(std::string(kAudioControllerPrefab), parent);
  for (int i = 0; i < game::AUDIO_NAME_COUNT; ++i) {
    const auto name = static_cast<game::AudioName>(i);
    // The lookup is dereferenced unchecked, so each value from 0 up to AUDIO_NAME_COUNT needs an
    // entry.
    const game::AudioNameInfo& info = *game::audioNameInfo(name);
    auto* source = scene.createObject(std::string(info.sourceName), root)->addComponent<eng::AudioSource>();
    // A sound that is filtered out still gets its source, loop flag and group; only the clip is
    // not assigned.
    if (withClip(name)) source->clip = resources.get<eng::AudioClip>(info.name);
    const SoundInfo* sound = findSound(info.name);
    source->loop = sound && sound->loops;
    source->group = info.group;
  }
  // Added after its sources so it finds them when it wakes.
  root->addComponent<game::AudioController>();
  return root;
}

}  // namespace

eng::Object* buildAudioController(eng::Scene& scene, eng::Object* parent) {
  return buildController(scene, parent, [](game::AudioName) { return true; });
}

eng::Object* buildAudioController(eng::Scene& scene, eng::Object* parent, std::span<const game::AudioName> sounds) {
  // The span is copied but not its elements; the predicate runs only during this call, so the list
  // need not outlive it.
  return buildController(scene, parent, [sounds](game::AudioName name) { return std::find(sounds.begin(), sounds.end(), name) != sounds.end(); });
}

void registerAudioController(eng::Resources& resources) {
  registerSounds(resources);
  resources.registerPrefab(std::string(kAudioControllerPrefab), [](eng::Scene& scene, eng::Object* parent) { return buildAudioController(scene, parent); });
}

}  // namespace content
