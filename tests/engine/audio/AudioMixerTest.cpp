/*
 * Checks the playback clock of audio sources and the samples the mixer hands to an output device.
 * Two positions are in play: stepping the harness moves a playing source on by 0.02 s a frame,
 * while mix() moves the device's own reading position by the frames it fills. publish() carries
 * the state of the sources and the mixer's settings over to the device side, so the tests that
 * compare mixed samples call it after a change and before mixing.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/backends/headless/Harness.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace {

using eng::AudioClip;
using eng::AudioMixer;
using eng::AudioSource;

// A mono clip whose every sample is `value`.
std::shared_ptr<const AudioClip> constantClip(double seconds, float value, int rate = 44100) {
  // In a mono clip one sample is one frame, so 0.5 s at 44100 Hz becomes 22050 samples; a
  // fractional count is cut off.
  return std::make_shared<AudioClip>("constant", std::vector<float>(static_cast<std::size_t>(seconds * rate), value), rate, 1);
}

struct MixerFixture : ::testing::Test {
  eng::Harness h{{.frameTime = 0.02}};
  // The engine takes ownership and the fixture keeps a reference, so h has to stay declared before
  // this member.
  AudioMixer& mixer = h.engine().addSubsystem(std::make_unique<AudioMixer>());

  AudioSource* makeSource(std::shared_ptr<const AudioClip> clip, bool loop = false) {
    eng::Object* o = h.scene().createObject("speaker");
    auto* s = o->addComponent<AudioSource>();
    s->clip = std::move(clip);
    s->loop = loop;
    return s;
  }
  // The output is interleaved stereo, hence two floats per frame. The prefill of 99 exposes
  // samples that mix() leaves unwritten: silence has to be written as zeros.
  std::vector<float> mixed(int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames) * 2, 99.0f);
    mixer.mix(out.data(), frames);
    return out;
  }
};

TEST_F(MixerFixture, PauseAndResumeKeepThePosition) {
  AudioSource* s = makeSource(constantClip(2.0, 0.1f));
  s->play();
  h.step(10);
  ASSERT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.2, 1e-6);

  s->pause();
  // Had the clock run through these 25 frames, the last reading would be 0.9 instead of 0.4.
  h.step(25);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(s->isPaused());
  EXPECT_NEAR(s->time(), 0.2, 1e-6);

  s->resume();
  h.step(10);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.4, 1e-6);

  // Resume without a pause does nothing; stop rewinds.
  s->stop();
  s->resume();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.0);
}

TEST_F(MixerFixture, LoopingSourceWrapsAndOneShotEnds) {
  AudioSource* looping = makeSource(constantClip(0.5, 0.1f), true);
  AudioSource* once = makeSource(constantClip(0.5, 0.1f), false);
  looping->play();
  once->play();
  h.step(40);  // 0.8 s
  EXPECT_TRUE(looping->isPlaying());
  // 0.8 s into a 0.5 s loop leaves 0.3 s; the one-shot has ended and gone back to zero.
  EXPECT_NEAR(looping->time(), 0.3, 1e-6);
  EXPECT_FALSE(once->isPlaying());
  EXPECT_EQ(once->time(), 0.0);
  EXPECT_EQ(mixer.playingCount(), 1);
}

TEST_F(MixerFixture, PlayRestartsFromTheBeginning) {
  AudioSource* s = makeSource(constantClip(2.0, 0.1f));
  s->play();
  h.step(30);
  s->play();
  h.step(5);
  EXPECT_NEAR(s->time(), 0.1, 1e-6);
}

// The effect source keeps its default group, which the effects mute governs. With the master at
// 0.5 the sum is 0.5 * (0.5 * 0.5 + 1 * 0.2) = 0.225.
TEST_F(MixerFixture, VolumeMasterAndGroupMutesScaleTheMix) {
  AudioSource* effect = makeSource(constantClip(1.0, 0.5f));
  AudioSource* music = makeSource(constantClip(1.0, 0.2f));
  music->group = eng::AudioGroup::Music;
  effect->setVolume(0.5f);
  effect->play();
  music->play();

  struct Case {
    float master;
    bool musicMuted, effectsMuted;
    float expected;
  };
  const Case cases[] = {
      {1.0f, false, false, 0.25f + 0.2f},
      {0.5f, false, false, 0.125f + 0.1f},
      {1.0f, true, false, 0.25f},
      {1.0f, false, true, 0.2f},
      {1.0f, true, true, 0.0f},
  };
  for (const Case& c : cases) {
    mixer.setMasterVolume(c.master);
    mixer.setMusicMuted(c.musicMuted);
    mixer.setEffectsMuted(c.effectsMuted);
    mixer.publish();
    std::vector<float> out = mixed(64);
    for (float v : out) ASSERT_NEAR(v, c.expected, 1e-6) << "master " << c.master;
  }
  // Muting silences but keeps the clock running.
  EXPECT_TRUE(effect->isPlaying());
  EXPECT_TRUE(music->isPlaying());
  effect->setVolume(3.0f);
  EXPECT_EQ(effect->volume(), 1.0f);
}

TEST_F(MixerFixture, DeactivatedObjectStopsItsSource) {
  AudioSource* s = makeSource(constantClip(1.0, 0.1f), true);
  s->play();
  h.step(5);
  s->object().setActive(false);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.0);
  s->play();  // refused while inactive
  EXPECT_FALSE(s->isPlaying());
  mixer.publish();
  for (float v : mixed(32)) ASSERT_EQ(v, 0.0f);

  // Activating the object again does not bring back the playback that deactivation ended.
  s->object().setActive(true);
  h.step(5);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(MixerFixture, PlayOnAwakeStartsWhenEnabled) {
  eng::Object* o = h.scene().createObject("music");
  // The object is inactive during set-up, so the clip and the flag are in place when activation
  // starts playback. The start happens inside setActive(), with no frame stepped.
  o->setActive(false);
  auto* s = o->addComponent<AudioSource>();
  s->clip = constantClip(1.0, 0.1f);
  s->playOnAwake = true;
  EXPECT_FALSE(s->isPlaying());
  o->setActive(true);
  EXPECT_TRUE(s->isPlaying());
}

TEST_F(MixerFixture, MixReadsTheClipSamplesAndEndsWithTheClip) {
  // Stereo clip at the output rate: left counts up, right counts down.
  std::vector<float> samples;
  for (int i = 0; i < 100; ++i) {
    samples.push_back(i / 1000.0f);
    samples.push_back(-i / 1000.0f);
  }
  AudioSource* s = makeSource(std::make_shared<AudioClip>("ramp", samples, 44100, 2));
  s->play();
  mixer.publish();
  std::vector<float> out = mixed(150);
  for (int i = 0; i < 100; ++i) {
    ASSERT_FLOAT_EQ(out[2 * i], i / 1000.0f) << i;
    ASSERT_FLOAT_EQ(out[2 * i + 1], -i / 1000.0f) << i;
  }
  // Floats 200 to 299 are output frames 100 to 149, past the end of the 100-frame clip.
  for (int i = 200; i < 300; ++i) ASSERT_EQ(out[i], 0.0f);
}

TEST_F(MixerFixture, MixResamplesMonoToBothChannelsAndWrapsALoop) {
  // 4 frames at half the output rate: every second output frame lies between two samples.
  std::vector<float> samples{0.0f, 0.2f, 0.4f, 0.6f};
  AudioSource* s = makeSource(std::make_shared<AudioClip>("steps", samples, 22050, 1), true);
  s->play();
  mixer.publish();
  std::vector<float> out = mixed(10);
  // Each output frame advances half a source frame. Frame 7 falls at 3.5, halfway between the last
  // sample 0.6 and the first 0.0, which gives 0.3; frame 8 is back at the start.
  const float expected[] = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.3f, 0.0f, 0.1f};
  for (int i = 0; i < 10; ++i) {
    EXPECT_NEAR(out[2 * i], expected[i], 1e-6) << i;
    EXPECT_EQ(out[2 * i], out[2 * i + 1]);
  }
}

TEST_F(MixerFixture, DeviceFollowsAJumpAndAPause) {
  std::vector<float> samples(44100);
  // Each sample's value is its own time in seconds, so a mixed value tells where the device is
  // reading. A slip of one frame would show as about 2.3e-5, well over the tolerance.
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(i) / 44100.0f;
  AudioSource* s = makeSource(std::make_shared<AudioClip>("ramp", samples, 44100, 1));
  s->play();
  mixer.publish();
  mixed(100);
  s->setTime(0.5);
  mixer.publish();
  EXPECT_NEAR(mixed(1)[0], 0.5f, 1e-6);

  // A device far ahead of the frame clock is pulled back in step.
  mixed(20000);
  // No frame was stepped, so the source still stands at 0.5 s while the device has run about 0.45
  // s past it.
  mixer.publish();
  EXPECT_NEAR(mixed(1)[0], 0.5f, 1e-6);

  s->pause();
  mixer.publish();
  EXPECT_EQ(mixed(1)[0], 0.0f);
  s->resume();
  mixer.publish();
  EXPECT_NEAR(mixed(1)[0], 0.5f, 1e-6);
}

TEST_F(MixerFixture, DeviceThreadMixesWhileSourcesComeAndGo) {
  std::atomic<bool> running{true};
  std::thread device([&] {
    std::vector<float> buffer(512 * 2);
    while (running.load()) mixer.mix(buffer.data(), 512);
  });
  for (int round = 0; round < 30; ++round) {
    // The clip lasts 0.05 s and two frames take 0.04 s, so one-shots too are still playing when
    // their object is destroyed.
    AudioSource* s = makeSource(constantClip(0.05, 0.3f), round % 2 == 0);
    s->play();
    h.step(2);
    s->object().destroy();
    h.step(1);
  }
  running.store(false);
  // Destroying a thread that was not joined ends the program, so an ASSERT that returns early must
  // not go into the loop above.
  device.join();
  EXPECT_EQ(mixer.sources().size(), 0u);
}

}  // namespace
