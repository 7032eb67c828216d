/*
 * Plays sounds through the real AudioController and mixer and checks which of them come out. The
 * fixture gives every sound a clip with a level of its own, steps the engine, pulls the matching
 * samples and turns the first one back into a bit mask. Tests compare that mask with bits(), and
 * look into the controller's two loop lists where what is remembered differs from what is heard.
 * The music and effect switches in GameData are static, so SetUp turns them on before each fixture
 * test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/backends/headless/Harness.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/match/hooks/MatchHooks.h"
#include "game/presentation/AudioController.h"
#include "game/progress/GameData.h"

namespace {

using game::AudioController;
using game::AudioName;
using game::GameData;

constexpr double kFrame = 0.02;
// Pulling exactly one frame's samples per step keeps sound time and game time together, so
// durations can be counted in frames: a 0.5 s clip lasts 25.
constexpr int kDeviceFramesPerFrame = 882;  // 0.02 s at 44100 Hz

bool loops(AudioName name) {
  return name == AudioName::MENU || name == AudioName::GAMEOVER || name == AudioName::MATCH_BACK || name == AudioName::NUM_UP;
}

// Every sound is a constant level of its own bit (2^(i-16)), so one mixed sample tells
// exactly which sounds are heard. One-shots last 0.5 s, loops 1 s.
std::shared_ptr<const eng::AudioClip> bitClip(AudioName name) {
  // Index 0 gives 1/65536 and each later index doubles it, so a sum of different sounds has only
  // one possible make-up. Multiplying by 65536 in run() turns it back into an integer mask.
  const float level = std::ldexp(1.0f, game::audioIndex(name) - 16);
  const double seconds = loops(name) ? 1.0 : 0.5;
  return std::make_shared<eng::AudioClip>("bit", std::vector<float>(static_cast<std::size_t>(seconds * 44100), level), 44100, 1);
}

unsigned bits(std::initializer_list<AudioName> names) {
  unsigned b = 0;
  // Repeated names collapse here, but a sound mixed twice would not: its level doubles and reads
  // as the next index's bit, so accidental double playback fails the comparison.
  for (AudioName n : names) b |= 1u << game::audioIndex(n);
  return b;
}

struct AudioFixture : ::testing::Test {
  eng::Harness h{{.frameTime = kFrame}};
  // The engine owns the mixer and this is only a reference to it, so h has to be declared first.
  eng::AudioMixer& mixer = h.engine().addSubsystem(std::make_unique<eng::AudioMixer>());
  AudioController* audio = nullptr;
  std::vector<float> block = std::vector<float>(kDeviceFramesPerFrame * 2);
  unsigned lastHeard = 0;

  void SetUp() override {
    GameData::isMusicOn = true;
    GameData::isSoundEffectOn = true;
    audio = build();
  }

  // The controller with a source for every sound.
  AudioController* build() {
    eng::BuildScope scope(h.engine());
    eng::Object* root = h.scene().createObject("AudioController");
    // The sources are created as children of the root before the controller is added, so they are
    // there when it looks for them.
    for (int i = 0; i < game::AUDIO_NAME_COUNT; ++i) {
      const auto name = static_cast<AudioName>(i);
      const game::AudioNameInfo& info = *game::audioNameInfo(name);
      auto* s = h.scene().createObject(std::string(info.sourceName), root)->addComponent<eng::AudioSource>();
      s->clip = bitClip(name);
      s->loop = loops(name);
      s->group = info.group;
    }
    return root->addComponent<AudioController>();
  }

  // Frames of the game, with the device pulling each frame's samples as a sound card does.
  void run(int frames) {
    for (int i = 0; i < frames; ++i) {
      h.step(1);
      mixer.mix(block.data(), kDeviceFramesPerFrame);
      // Stepping comes before mixing, so a sound started just before run() is already in the first
      // block. One sample is enough because the clips are constant; rounding absorbs small float
      // errors.
      lastHeard = static_cast<unsigned>(std::lround(block[0] * 65536.0f));
    }
  }
  unsigned heard() {
    // Listening costs a frame: each call moves the game and every playing sound on by 0.02 s,
    // which the frame counts in the tests include.
    run(1);
    return lastHeard;
  }
  bool listed(const std::vector<AudioName>& list, AudioName name) {
    // Exactly one entry is wanted, so a loop listed twice fails too.
    return std::count(list.begin(), list.end(), name) == 1;
  }
};

TEST_F(AudioFixture, AHeldSoundPlaysOnceWhileARestartingOneStartsAgain) {
  audio->playSound(AudioName::DASH);
  audio->playSound(AudioName::JUKE);
  EXPECT_EQ(heard(), bits({AudioName::DASH, AudioName::JUKE}));
  // With the frame spent in heard() this makes 15 frames, or 0.3 s. The held dash keeps its first
  // start and ends at 0.5 s, while the juke starts over and lasts until 0.8 s.
  run(14);  // 0.3 s in
  audio->playSound(AudioName::DASH);
  audio->playSound(AudioName::JUKE);
  EXPECT_EQ(heard(), bits({AudioName::DASH, AudioName::JUKE}));
  run(14);  // 0.6 s: the first dash is over, the restarted juke is not
  EXPECT_EQ(heard(), bits({AudioName::JUKE}));
  // That leads to frame 42, or 0.84 s, just past the end of the restarted juke.
  run(10);
  EXPECT_EQ(heard(), 0u);
}

TEST_F(AudioFixture, TheFinalWhistleCutsTheOrdinaryOneShort) {
  audio->playSound(AudioName::WHISTLING);
  EXPECT_EQ(heard(), bits({AudioName::WHISTLING}));
  audio->playSound(AudioName::WHISTLING_2);
  EXPECT_EQ(heard(), bits({AudioName::WHISTLING_2}));
}

// A looping sound asked for while its switch is off is only listed; switching on starts
// it, switching off stops it, and the other switch leaves it alone.
TEST_F(AudioFixture, LoopingSoundsFollowTheirOwnSwitch) {
  struct Case {
    AudioName name;
    bool music;
  };
  // The match background is an effect throughout.
  for (const Case c : {Case{AudioName::MENU, true}, Case{AudioName::NUM_UP, false}, Case{AudioName::MATCH_BACK, false}}) {
    SCOPED_TRACE(game::audioNameInfo(c.name)->name);
    // References, so that one body serves both kinds of sound: writing ownSwitch changes the
    // GameData flag itself. The flag is set before the matching turnOn call.
    bool& ownSwitch = c.music ? GameData::isMusicOn : GameData::isSoundEffectOn;
    const auto& ownList = c.music ? audio->currentLoopAudioList_Music : audio->currentLoopAudioList_Effect;
    const auto& otherList = c.music ? audio->currentLoopAudioList_Effect : audio->currentLoopAudioList_Music;
    ownSwitch = false;
    audio->playSound(c.name);
    // The second request must not add a second entry, which listed() would catch.
    audio->playSound(c.name);
    EXPECT_EQ(heard(), 0u);
    EXPECT_TRUE(listed(ownList, c.name));
    EXPECT_TRUE(otherList.empty());

    ownSwitch = true;
    c.music ? audio->turnOnMusic() : audio->turnOnEffect();
    EXPECT_EQ(heard(), bits({c.name}));
    c.music ? audio->turnOffEffect() : audio->turnOffMusic();
    EXPECT_EQ(heard(), bits({c.name}));
    c.music ? audio->turnOffMusic() : audio->turnOffEffect();
    EXPECT_EQ(heard(), 0u);

    // The next case expects the other list to be empty, so the loop still listed here has to go.
    audio->stopAllSounds();
  }
}

TEST_F(AudioFixture, AOneShotWithItsSwitchOffIsNeitherHeardNorListed) {
  GameData::isSoundEffectOn = false;
  audio->playSound(AudioName::KICK);
  EXPECT_EQ(heard(), 0u);
  EXPECT_TRUE(audio->currentLoopAudioList_Effect.empty());
  // A one-shot asked for while effects are off is dropped, not kept for later, so this call has
  // nothing to start.
  audio->turnOnEffect();
  EXPECT_EQ(heard(), 0u);
}

TEST_F(AudioFixture, AStoppedMatchBackgroundStaysStopped) {
  audio->playSound(AudioName::MATCH_BACK);
  audio->playSound(AudioName::MENU);
  EXPECT_EQ(heard(), bits({AudioName::MATCH_BACK, AudioName::MENU}));
  audio->stopSound(AudioName::MATCH_BACK);
  EXPECT_TRUE(audio->currentLoopAudioList_Effect.empty());
  EXPECT_TRUE(listed(audio->currentLoopAudioList_Music, AudioName::MENU));
  // Turning effects off and on restarts what is listed. The stopped background has left the list,
  // so only the menu music, which belongs to the other switch, is heard.
  audio->turnOffEffect();
  audio->turnOnEffect();
  EXPECT_EQ(heard(), bits({AudioName::MENU}));
}

TEST_F(AudioFixture, PauseAndResumeLeaveTheMenuMusicAlone) {
  audio->playSound(AudioName::MENU);
  audio->playSound(AudioName::MATCH_BACK);
  audio->playSound(AudioName::TRUMPET);
  run(10);
  // The play position is kept to show that the crowd is held in place during the pause and goes on
  // from there, instead of starting again.
  const double crowdAt = audio->source(AudioName::MATCH_BACK)->time();

  audio->pauseSounds();
  EXPECT_EQ(heard(), bits({AudioName::MENU}));
  run(20);
  EXPECT_EQ(heard(), bits({AudioName::MENU}));
  EXPECT_NEAR(audio->source(AudioName::MATCH_BACK)->time(), crowdAt, 1e-9);

  audio->resumeSounds();
  EXPECT_EQ(heard(), bits({AudioName::MENU, AudioName::MATCH_BACK, AudioName::TRUMPET}));
  EXPECT_NEAR(audio->source(AudioName::MATCH_BACK)->time(), crowdAt + kFrame, 1e-6);
  // Only what was playing comes back: the trumpet ends, the crowd goes on.
  run(25);
  EXPECT_EQ(heard(), bits({AudioName::MENU, AudioName::MATCH_BACK}));
}

TEST_F(AudioFixture, ResetForgetsTheLoopsWithoutStoppingThem) {
  audio->playSound(AudioName::MENU);
  audio->playSound(AudioName::NUM_UP);
  audio->reset();
  EXPECT_TRUE(audio->currentLoopAudioList_Music.empty());
  EXPECT_TRUE(audio->currentLoopAudioList_Effect.empty());
  // Turning a switch off stops only the listed loops. After reset() the lists are empty, so both
  // sounds play on.
  audio->turnOffMusic();
  audio->turnOffEffect();
  EXPECT_EQ(heard(), bits({AudioName::MENU, AudioName::NUM_UP}));

  audio->playSound(AudioName::TRUMPET);
  // This does not depend on the lists: it silences the two forgotten loops as well as the trumpet.
  audio->stopAllSounds();
  EXPECT_EQ(heard(), 0u);
}

TEST_F(AudioFixture, TheControllerIsTheMatchSoundHookWhileItLives) {
  game::MatchHooks::sound().playSound(AudioName::WHISTLING);
  EXPECT_EQ(heard(), bits({AudioName::WHISTLING}));
  game::MatchHooks::sound().pauseSounds();
  EXPECT_EQ(heard(), bits({AudioName::WHISTLING})) << "the whistle is not one of the sounds that pause";
  audio->object().destroy();
  // A frame is run so that the destruction has taken effect before the hook is checked. From here
  // audio serves only as an address to compare and is not dereferenced.
  run(1);
  EXPECT_NE(&game::MatchHooks::sound(), static_cast<game::SoundHook*>(audio));
  EXPECT_EQ(AudioController::instance, nullptr);
}

TEST(AudioControllerSources, MissingSourcesAreIgnoredAndReported) {
  eng::Harness h;
  const AudioName missing = AudioName::TIPS;
  eng::Object* root = nullptr;
  {
    // The inner block closes the build scope before the log and the component are looked at.
    eng::BuildScope scope(h.engine());
    root = h.scene().createObject("AudioController");
    root->addComponent<AudioController>();
  }
  AudioController* audio = root->getComponent<AudioController>();
  EXPECT_TRUE(h.log().contains("audioTips"));
  audio->playSound(missing);
  audio->stopSound(missing);
  audio->pauseSounds();
  audio->resumeSounds();
  // A missing source is reported as null, so callers of source() have to check for it.
  EXPECT_EQ(audio->source(missing), nullptr);
}

}  // namespace
