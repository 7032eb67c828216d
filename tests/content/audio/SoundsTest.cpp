/*
 * Checks the synthesised sounds as signals: level, spectrum, blast pattern, loop seam and
 * repeatability are measured from the samples, not compared with stored audio. Clips are made by
 * name through the sound helper, or fetched from Resources in the first test, which covers
 * registration as well. The last test writes each listed sound to a WAV file and reads parts of
 * its header back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "content/audio/Sounds.h"
#include "content/audio/WavFile.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Resources.h"
#include "Spectrum.h"

namespace {

using soundcheck::bandShare;
using soundcheck::powerSpectrum;

// Callers use the result at once, so the name must be one that makeSound knows; a null is reported
// here with its name.
std::shared_ptr<eng::AudioClip> sound(std::string_view name) {
  auto clip = content::makeSound(name);
  EXPECT_NE(clip, nullptr) << name;
  return clip;
}

TEST(Sounds, EveryNamedSoundIsRegisteredAudibleAndSensiblyLong) {
  struct Expect {
    const char* name;
    double minSeconds, maxSeconds;
  };
  const Expect table[] = {
      {"MENU", 8, 40},        {"GAMEOVER", 6, 30},    {"BUTTON_PRESS", 0.03, 0.3}, {"MATCH_BACK", 5, 30},
      {"TRUMPET", 1, 5},      {"BOOING", 1.5, 6},     {"JUKE", 0.1, 1},            {"DASH", 0.2, 1.5},
      {"TRIP", 0.2, 1.5},     {"KICK", 0.1, 1},       {"TOUCHDOWN", 2, 8},         {"NUM_UP", 0.03, 0.3},
      {"SKILL_UP", 0.5, 3},   {"WHISTLING", 0.3, 1.5}, {"WHISTLING_2", 1.5, 5},     {"TIPS", 0.2, 1.5},
  };
  // The sizes must agree before the loop uses the table's row number as an index into the list.
  ASSERT_EQ(content::soundList().size(), std::size(table));
  eng::Resources resources;
  content::registerSounds(resources);
  for (std::size_t i = 0; i < std::size(table); ++i) {
    const Expect& e = table[i];
    SCOPED_TRACE(e.name);
    EXPECT_EQ(content::soundList()[i].name, e.name);  // in the game's sound order
    auto clip = resources.get<eng::AudioClip>(e.name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->sampleRate(), 44100);
    EXPECT_GE(clip->length(), e.minSeconds);
    EXPECT_LE(clip->length(), e.maxSeconds);
    // The sum reveals a constant offset and the squares give the RMS level. A full-scale sine
    // would have peak 1, RMS about 0.707 and mean 0.
    double peak = 0, sum = 0, sumSquares = 0;
    for (float s : clip->samples()) {
      ASSERT_TRUE(std::isfinite(s));
      peak = std::max(peak, double(std::abs(s)));
      sum += s;
      sumSquares += double(s) * s;
    }
    const double n = static_cast<double>(clip->samples().size());
    EXPECT_GT(peak, 0.3);
    EXPECT_LE(peak, 1.0);
    EXPECT_GT(std::sqrt(sumSquares / n), 0.02) << "too quiet to hear";
    EXPECT_LT(std::abs(sum / n), 0.01) << "off centre";
  }
  // A near miss of WHISTLING: a name must match in full.
  EXPECT_EQ(content::findSound("WHISTLE"), nullptr);
  EXPECT_EQ(content::makeSound("WHISTLE"), nullptr);
  EXPECT_TRUE(content::findSound("MATCH_BACK")->loops);
  EXPECT_TRUE(content::findSound("MENU")->isMusic);
}

TEST(Sounds, EachSoundHasTheSpectrumOfWhatItIs) {
  // The least fraction of a sound's power that must lie between lo and hi, both in hertz.
  struct Band {
    const char* name;
    double lo, hi, minShare;
  };
  const Band table[] = {
      {"WHISTLING", 2000, 4000, 0.85},   // a pea whistle near 3 kHz
      {"WHISTLING_2", 2000, 4000, 0.85},
      {"KICK", 0, 500, 0.5},             // a thump, not a click
      {"TRIP", 0, 600, 0.5},
      {"BOOING", 0, 1000, 0.7},          // deep "ooh"s
      {"MENU", 30, 250, 0.1},            // a bass line...
      {"MENU", 250, 2500, 0.2},          // ...and a melody over it
      {"GAMEOVER", 30, 250, 0.1},
      {"GAMEOVER", 250, 2500, 0.2},
      {"NUM_UP", 1500, 8000, 0.6},       // a bright tick
  };
  std::map<std::string, std::vector<double>> spectra;
  for (const Band& b : table) {
    SCOPED_TRACE(b.name);
    // Only a new name is inserted, so a sound with two bands is analysed once. The BOOING entry is
    // read again below and must stay in the table.
    auto [it, made] = spectra.try_emplace(b.name);
    if (made) it->second = powerSpectrum(sound(b.name)->samples());
    EXPECT_GE(bandShare(it->second, b.lo, b.hi), b.minShare) << b.lo << "-" << b.hi << " Hz";
  }
  // A cheer is brighter than a boo, and the crowd spreads over the voice range rather than
  // sitting on one tone.
  const double cheer = soundcheck::centroidHz(powerSpectrum(sound("TOUCHDOWN")->samples()));
  EXPECT_GT(cheer, 1.5 * soundcheck::centroidHz(spectra.at("BOOING")));
  const auto crowd = powerSpectrum(sound("MATCH_BACK")->samples());
  EXPECT_GE(bandShare(crowd, 200, 3000), 0.6);
  EXPECT_LE(bandShare(crowd, 200, 500), 0.6);
  EXPECT_LE(bandShare(crowd, 500, 3000), 0.8);
}

TEST(Sounds, FinalWhistleBlowsThreeTimesTheLastLongest) {
  const auto levels = soundcheck::windowLevels(sound("WHISTLING_2")->samples(), 0.05);
  const double peak = *std::max_element(levels.begin(), levels.end());
  std::vector<int> blasts;  // lengths in windows
  bool on = false;
  // A rise above a fifth of the peak opens a blast, and each loud window lengthens it. With a peak
  // of 1, levels 0, 1, 1, 0, 1 give blasts of 2 and 1.
  for (double l : levels) {
    const bool loud = l > 0.2 * peak;
    if (loud && !on) blasts.push_back(0);
    if (loud) ++blasts.back();
    on = loud;
  }
  ASSERT_EQ(blasts.size(), 3u);
  EXPECT_GT(blasts[2], 2 * blasts[0]);
  EXPECT_GT(blasts[2], 2 * blasts[1]);

  // The single whistle is one blast with the pea's trill: its level flutters quickly.
  const auto trill = soundcheck::windowLevels(sound("WHISTLING")->samples(), 0.005);
  // Counts peaks and troughs, where neighbouring differences change sign: 0.5, 0.8, 0.6 goes up
  // and then down, one turn. At two turns a flutter, 0.4 s holds nearly 29, so 20 leaves some
  // slack.
  int turns = 0;
  for (std::size_t i = 2; i + 1 < trill.size() && i < 80; ++i)
    if ((trill[i] - trill[i - 1]) * (trill[i + 1] - trill[i]) < 0) ++turns;
  EXPECT_GE(turns, 20);  // some 36 flutters a second over 0.4 s
}

TEST(Sounds, LoopsRunSeamlesslyIntoTheirStart) {
  for (const content::SoundInfo& info : content::soundList()) {
    if (!info.loops) continue;
    SCOPED_TRACE(std::string(info.name));
    const auto clip = sound(info.name);
    const auto& s = clip->samples();
    std::vector<float> steps;
    for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    // Puts the 99.9th percentile at its sorted place without a full sort: of 1,000,000 steps, at
    // most 999 are larger.
    std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 999 / 1000), steps.end());
    const float typicalBigStep = steps[steps.size() * 999 / 1000];
    // The jump from the last sample to the first is what is heard when the loop restarts; a larger
    // one could click.
    EXPECT_LE(std::abs(s.front() - s.back()), typicalBigStep);
  }
  // The music loops are whole bars: 8 bars at 120 and 4 bars at 96 beats a minute.
  EXPECT_EQ(sound("MENU")->frameCount(), 16u * 44100u);
  // At four beats a bar, 8 bars are 32 beats of 0.5 s, or 16 s, and 4 bars are 16 beats of 0.625
  // s, or 10 s.
  EXPECT_EQ(sound("GAMEOVER")->frameCount(), 10u * 44100u);
}

TEST(Sounds, CrowdSwellsButNeverFallsSilent) {
  const auto levels = soundcheck::windowLevels(sound("MATCH_BACK")->samples(), 0.5);
  const auto [lo, hi] = std::minmax_element(levels.begin(), levels.end());
  // Bounded from both sides: with a loudest window of 1.0, a quietest of 0.7 passes, while 0.9 is
  // too even and 0.3 too quiet.
  EXPECT_GT(*lo, 0.4 * *hi);
  EXPECT_GT(*hi, 1.15 * *lo);
}

TEST(Sounds, AreTheSameEveryTimeAndDifferFromEachOther) {
  // The samples must be exactly equal, so anything random in the synthesis has to repeat from call
  // to call.
  for (const char* name : {"KICK", "MATCH_BACK", "TOUCHDOWN"}) EXPECT_EQ(sound(name)->samples(), sound(name)->samples()) << name;
  // Different sounds are not the same samples under two names.
  const auto one = sound("WHISTLING"), three = sound("WHISTLING_2");
  // The shorter clip must come first, because std::equal reads as many samples from the second as
  // the first holds.
  ASSERT_LT(one->frameCount(), three->frameCount());
  EXPECT_FALSE(std::equal(one->samples().begin(), one->samples().end(), three->samples().begin()));
}

// Joins four bytes, lowest first, whatever the host's byte order: 44 AC 00 00 in hex is 44100. The
// top byte is widened first so that its shift stays out of an int's sign bit.
std::uint32_t read32(std::istream& in) {
  unsigned char b[4];
  in.read(reinterpret_cast<char*>(b), 4);
  return b[0] | (b[1] << 8) | (b[2] << 16) | (std::uint32_t(b[3]) << 24);
}

// Also the way to listen to them: the files land in <build>/tests/sounds/.
TEST(Sounds, WavFilesHoldEverySound) {
  const std::filesystem::path dir = std::filesystem::current_path() / "sounds";
  std::filesystem::create_directories(dir);
  for (const content::SoundInfo& info : content::soundList()) {
    SCOPED_TRACE(std::string(info.name));
    auto clip = sound(info.name);
    const std::string path = (dir / (std::string(info.name) + ".wav")).string();
    ASSERT_TRUE(content::writeWav(*clip, path));
    std::ifstream in(path, std::ios::binary);
    char tag[4];
    in.read(tag, 4);
    EXPECT_EQ(std::string(tag, 4), "RIFF");
    // In the 44-byte header, offset 24 holds the sample rate and offset 40 the size of the sample
    // data.
    in.seekg(24);
    EXPECT_EQ(read32(in), 44100u);
    in.seekg(40);
    // Each frame takes two bytes, so 1000 frames make 2000 bytes of data and a file of 2044.
    EXPECT_EQ(read32(in), clip->frameCount() * 2);
    EXPECT_EQ(std::filesystem::file_size(path), 44 + clip->frameCount() * 2);
  }
  // A path in a folder that does not exist must give false.
  EXPECT_FALSE(content::writeWav(*sound("TIPS"), (dir / "no-such-folder" / "x.wav").string()));
}

}  // namespace
