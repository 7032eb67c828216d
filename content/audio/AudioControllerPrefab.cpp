#include "content/audio/AudioControllerPrefab.h"

#include <string>

#include "content/audio/Sounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/presentation/AudioController.h"

namespace content {

eng::Object* buildAudioController(eng::Scene& scene, eng::Object* parent) {
  eng::Resources& resources = eng::Engine::current().resources();
  eng::Object* root = scene.createObject(std::string(kAudioControllerPrefab), parent);
  for (int i = 0; i < game::AUDIO_NAME_COUNT; ++i) {
    const game::AudioNameInfo& info = *game::audioNameInfo(static_cast<game::AudioName>(i));
    auto* source = scene.createObject(std::string(info.sourceName), root)->addComponent<eng::AudioSource>();
    source->clip = resources.get<eng::AudioClip>(info.name);
    const SoundInfo* sound = findSound(info.name);
    source->loop = sound && sound->loops;
    source->group = info.group;
  }
  // Added after its sources so it finds them when it wakes.
  root->addComponent<game::AudioController>();
  return root;
}

void registerAudioController(eng::Resources& resources) {
  registerSounds(resources);
  resources.registerPrefab(std::string(kAudioControllerPrefab), buildAudioController);
}

}  // namespace content
