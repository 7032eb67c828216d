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
#include "engine/scene/Scene.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/presentation/AudioController.h"
#include "game/progress/GameData.h"

namespace {

using game::AudioName;

// The loudest sample of the next `frames` the device would pull.
float mixedPeak(eng::AudioMixer& mixer, int frames = 1024) {
  std::vector<float> out(static_cast<std::size_t>(frames) * 2);
  mixer.mix(out.data(), frames);
  float peak = 0;
  for (float v : out) peak = std::max(peak, std::abs(v));
  return peak;
}

// A registered sound played the way the game plays it: from Resources, on a source,
// advanced by the mixer with the frame clock.
TEST(SoundPlayback, AWhistleFromResourcesPlaysForItsLengthAndIsHeard) {
  eng::Harness h({.frameTime = 0.02});
  auto& mixer = h.engine().addSubsystem(std::make_unique<eng::AudioMixer>());
  content::registerSounds(h.engine().resources());
  auto* source = h.scene().createObject("referee")->addComponent<eng::AudioSource>();
  source->clip = h.engine().resources().get<eng::AudioClip>("WHISTLING");
  ASSERT_NE(source->clip, nullptr);
  source->play();
  h.step(1);

  EXPECT_GT(mixedPeak(mixer), 0.1f);

  const int frames = static_cast<int>(source->clip->length() / 0.02);
  h.step(static_cast<std::uint64_t>(frames - 5));
  EXPECT_TRUE(source->isPlaying());
  h.step(10);
  EXPECT_FALSE(source->isPlaying());
}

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
    EXPECT_EQ(content::soundList()[static_cast<std::size_t>(i)].name, info.name) << "same numbering";
    const eng::AudioSource* source = audio->source(name);
    ASSERT_NE(source, nullptr);
    ASSERT_NE(source->clip, nullptr);
    EXPECT_EQ(source->clip->name(), info.name);
    EXPECT_EQ(source->loop, sound->loops);
    EXPECT_EQ(source->group == eng::AudioGroup::Music, sound->isMusic);
  }

  game::GameData::isSoundEffectOn = true;
  game::MatchHooks::sound().playSound(AudioName::WHISTLING);
  h.step(1);
  EXPECT_GT(mixedPeak(mixer), 0.1f);
  EXPECT_FALSE(h.log().contains("no source"));
}

}  // namespace
