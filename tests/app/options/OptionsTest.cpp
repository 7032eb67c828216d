/*
 * Passes argument lists straight to parseOptions and checks the sample count it stores for --aa,
 * or the exact error text it returns when the value is refused.
 */
#include <gtest/gtest.h>

#include "app/Options.h"

namespace app {
namespace {

TEST(Options, AntiAliasingTakesTheSampleCountsADriverOffers) {
  // With no arguments at all the default of 4 samples stands.
  EXPECT_EQ(parseOptions({}).options.antiAliasing, 4);
  for (int samples : {0, 2, 4, 8}) {
    const ParseResult r = parseOptions({"--aa", std::to_string(samples)});
    EXPECT_TRUE(r.error.empty()) << samples;
    EXPECT_EQ(r.options.antiAliasing, samples);
  }
  for (const char* bad : {"3", "16", "-1", "four"})
    EXPECT_EQ(parseOptions({"--aa", bad}).error, std::string("--aa needs 0, 2, 4 or 8 samples, not '") + bad + "'");
  EXPECT_EQ(parseOptions({"--aa"}).error, "--aa needs a value");
  EXPECT_NE(usageText().find("--aa N"), std::string::npos);
}

}  // namespace
}  // namespace app
