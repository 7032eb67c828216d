#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/audio/Sounds.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/backends/headless/Harness.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace {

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

  std::vector<float> out(1024 * 2);
  mixer.mix(out.data(), 1024);
  float peak = 0;
  for (float v : out) peak = std::max(peak, std::abs(v));
  EXPECT_GT(peak, 0.1f);

  const int frames = static_cast<int>(source->clip->length() / 0.02);
  h.step(static_cast<std::uint64_t>(frames - 5));
  EXPECT_TRUE(source->isPlaying());
  h.step(10);
  EXPECT_FALSE(source->isPlaying());
}

}  // namespace
