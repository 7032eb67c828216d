/*
 * Checks the table of teams: its size and names, the fallback for a bad index, and whether the
 * kits can be told apart. The colour test runs each pair of teams through `distance`, which turns
 * both colours into Lab values with `seen` and measures between them. A matrix stands for one kind
 * of vision, so the same limits can be tried for normal and colour-blind eyes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <set>
#include <string>

#include "content/teams/TeamData.h"
#include "engine/base/Log.h"

namespace {

using content::allTeams;
using content::Rgb8;

// CIE Lab: `l` is lightness, 0 for black to 100 for white, while `a` and `b` carry the colour.
struct Lab {
  double l, a, b;
};

// Colour as seen with full protanopia, deuteranopia or tritanopia (the usual linear-RGB
// simulation matrices), or with normal vision.
using Matrix = std::array<std::array<double, 3>, 3>;
const Matrix kNormal{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
const Matrix kProtan{{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
const Matrix kDeutan{{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
const Matrix kTritan{{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};

// Undoes the sRGB curve, as the matrices work on linear light. A byte of 10 is 0.039 and takes the
// straight part, giving 0.003; 128 takes the power and gives about 0.216.
double linear(std::uint8_t c) {
  const double v = c / 255.0;
  return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

Lab seen(Rgb8 c, const Matrix& m) {
  const double in[3] = {linear(c.r), linear(c.g), linear(c.b)};
  double rgb[3];
  // The matrices have negative entries, so a result can leave the range and must be clamped. Pure
  // blue through kDeutan gives a red of -0.228, which becomes 0.
  for (int i = 0; i < 3; ++i) rgb[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
  const double x = 0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2];
  const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
  const double z = 0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2];
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
  const double fx = f(x / 0.95047), fy = f(y), fz = f(z / 1.08883);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// The straight-line distance in Lab, so a difference in lightness alone counts as much as one in
// colour.
double distance(Rgb8 p, Rgb8 q, const Matrix& m) {
  const Lab a = seen(p, m), b = seen(q, m);
  return std::hypot(a.l - b.l, a.a - b.a, a.b - b.b);
}

TEST(Teams, SixteenTeamsWithTheirOwnNamesAndAbbreviations) {
  ASSERT_EQ(allTeams().size(), 16u);
  std::set<std::string> names, abbreviations;
  for (const content::TeamInfo& t : allTeams()) {
    names.insert(std::string(t.name));
    abbreviations.insert(std::string(t.abbreviation));
    EXPECT_EQ(std::string(t.town) + " " + std::string(t.nickname), t.name);
    // Asserted before the first letter is compared below, so index 0 is known to exist.
    ASSERT_EQ(t.abbreviation.size(), 3u) << t.name;
    for (char c : t.abbreviation) EXPECT_TRUE(std::isupper(static_cast<unsigned char>(c))) << t.name;
    EXPECT_EQ(t.abbreviation[0], t.town[0]) << t.name;
  }
  EXPECT_EQ(names.size(), 16u);
  EXPECT_EQ(abbreviations.size(), 16u);
}

TEST(Teams, AnIndexOutsideTheLeagueGivesTheFirstTeamWithAWarning) {
  eng::ScopedLogCapture log;
  // Addresses are compared, not contents: the result has to be the table's own first entry. Each
  // of the three calls must log one warning.
  for (int bad : {-1, 16, 1000}) EXPECT_EQ(&content::teamInfo(bad), &allTeams()[0]) << bad;
  EXPECT_EQ(log->count(eng::LogLevel::Warning), 3);
  EXPECT_EQ(&content::teamInfo(15), &allTeams()[15]);
}

TEST(Teams, KitsStayApartForEveryKindOfColourVision) {
  struct Vision {
    const char* name;
    const Matrix* matrix;
    double minJersey;  // between two teams' jerseys
    double minKit;     // between two teams' jersey and trim together
  };
  // Colour-blind players lose one axis of colour, so there the trim and lightness carry
  // the difference; a team's own two colours must contrast for everyone.
  const Vision visions[] = {
      {"normal", &kNormal, 30, 40},
      {"protanopia", &kProtan, 0, 22},
      {"deuteranopia", &kDeutan, 0, 22},
      {"tritanopia", &kTritan, 0, 22},
  };
  const auto& teams = allTeams();
  for (const Vision& v : visions) {
    SCOPED_TRACE(v.name);
    // Start at the opposite ends of the lightness scale, so the first team replaces both.
    double lightest = 0, darkest = 100;
    for (std::size_t i = 0; i < teams.size(); ++i) {
      EXPECT_GE(distance(teams[i].primary, teams[i].secondary, *v.matrix), 35) << teams[i].name;
      const double l = seen(teams[i].primary, *v.matrix).l;
      lightest = std::max(lightest, l);
      darkest = std::min(darkest, l);
      for (std::size_t j = i + 1; j < teams.size(); ++j) {
        const double jersey = distance(teams[i].primary, teams[j].primary, *v.matrix);
        const double trim = distance(teams[i].secondary, teams[j].secondary, *v.matrix);
        EXPECT_GE(jersey, v.minJersey) << teams[i].name << " / " << teams[j].name;
        // Jersey and trim add up like the sides of a right angle: 16 and 16 give 22.6 and pass a
        // limit of 22, as does a trim of 22 with equal jerseys.
        EXPECT_GE(std::hypot(jersey, trim), v.minKit) << teams[i].name << " / " << teams[j].name;
        // Teams sharing a pattern must differ in jersey colour alone.
        if (teams[i].pattern == teams[j].pattern) {
          EXPECT_GE(jersey, 35) << teams[i].name << " / " << teams[j].name;
        }
      }
    }
    // Jerseys run from dark to light, not only round the colour wheel.
    EXPECT_GE(lightest - darkest, 60);
  }
}

}  // namespace
