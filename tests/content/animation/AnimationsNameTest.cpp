#include "game/presentation/AnimationsName.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/animation/ClipCatalogue.h"

namespace {

namespace A = game::AnimationsName;

// The names the game plays and the clips content authors are one list: a clip renamed on
// either side, or a clip added to only one of them, shows up here.
TEST(AnimationsName, NamesExactlyTheClipsOfTheCatalogue) {
  std::set<std::string> named;
  for (std::string_view n : A::all) {
    EXPECT_TRUE(named.insert(std::string(n)).second) << "named twice: " << n;
    const eng::ClipPtr clip = content::findClip(n);
    ASSERT_NE(clip, nullptr) << n;
    EXPECT_EQ(content::isMoveClip(n), n.substr(0, 5) == "Move_") << n;
  }
  for (const eng::ClipPtr& clip : content::clipCatalogue()) EXPECT_EQ(named.count(clip->name()), 1u) << clip->name();
  EXPECT_EQ(named.size(), content::clipCatalogue().size());
}

}  // namespace
