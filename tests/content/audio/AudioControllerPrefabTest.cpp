/*
 * Instantiates the audio controller prefab in a headless engine and compares it, sound by sound,
 * with the game's enum and the content sound list. It then plays one sound through the match hook
 * and measures what the mixer puts out. The order matters: mixer and prefab are registered first,
 * and instantiating the prefab is expected to set the static controller instance that the rest of
 * the test reads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/audio/AudioControllerPrefab.h"
#include "content/audio/Sounds.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/backends/headless/Harness.h"
#include "engine/scene/Object.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/presentation/AudioController.h"
#include "game/progress/GameData.h"

namespace {

using game::AudioName;

// The authored controller: every sound has its synthesised clip on its own source, looping
// as the sound list says, and the rules' sound hook plays it out of the mixer.
TEST(AudioControllerPrefab, EverySoundIsAuthoredAndTheHookIsHeard) {
  eng::Harness h({.frameTime = 0.02});
  auto& mixer = h.engine().addSubsystem(std::make_unique<eng::AudioMixer>());
  content::registerAudioController(h.engine().resources());
  ASSERT_NE(h.engine().resources().instantiate(content::kAudioControllerPrefab), nullptr);
  auto* audio = game::AudioController::instance;
  ASSERT_NE(audio, nullptr);

  for (int i = 0; i < game::AUDIO_NAME_COUNT; ++i) {
    const auto name = static_cast<AudioName>(i);
    const game::AudioNameInfo& info = *game::audioNameInfo(name);
    SCOPED_TRACE(std::string(info.name));
    const content::SoundInfo* sound = content::findSound(info.name);
    ASSERT_NE(sound, nullptr);
    // The enum value doubles as the index into the list, so reordering either side alone fails
    // here.
    EXPECT_EQ(content::soundList()[static_cast<std::size_t>(i)].name, info.name) << "same numbering";
    const eng::AudioSource* source = audio->source(name);
    ASSERT_NE(source, nullptr);
    ASSERT_NE(source->clip, nullptr);
    EXPECT_EQ(source->clip->name(), info.name);
    EXPECT_EQ(source->loop, sound->loops);
    EXPECT_EQ(source->group == eng::AudioGroup::Music, sound->isMusic);
  }

  // Effects are switched on explicitly so that the result does not depend on the setting's earlier
  // value.
  game::GameData::isSoundEffectOn = true;
  game::MatchHooks::sound().playSound(AudioName::WHISTLING);
  h.step(1);
  // The buffer holds two samples for each frame, so 2048 frames need 4096 floats.
  std::vector<float> out(2048 * 2);
  mixer.mix(out.data(), 2048);
  float peak = 0.0f;
  for (float v : out) peak = std::max(peak, std::abs(v));
  EXPECT_GT(peak, 0.1f);
  EXPECT_FALSE(h.log().contains("no source"));
}

}  // namespace
