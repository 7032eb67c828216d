#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/Resources.h"

namespace {

struct Asset {
  int value = 0;
};

TEST(Resources, StoresPinnedAndMadeOnUseAssetsByNameAndType) {
  eng::Resources r;
  r.add<Asset>("pinned", std::make_shared<Asset>(Asset{1}));
  int made = 0;
  r.addFactory<Asset>("lazy", [&made] {
    ++made;
    return std::make_shared<Asset>(Asset{2});
  });
  EXPECT_EQ(made, 0);
  ASSERT_NE(r.get<Asset>("pinned"), nullptr);
  EXPECT_EQ(r.get<Asset>("pinned")->value, 1);
  EXPECT_EQ(r.get<Asset>("lazy")->value, 2);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(r.get<std::string>("pinned"), nullptr);
  EXPECT_EQ(r.get<Asset>("missing"), nullptr);

  // A made asset nobody holds is released and made again; a pinned one stays.
  EXPECT_EQ(r.unloadUnused(), 1u);
  EXPECT_EQ(r.get<Asset>("lazy")->value, 2);
  EXPECT_EQ(made, 2);

  // Adding under a taken name replaces the asset.
  r.add<Asset>("pinned", std::make_shared<Asset>(Asset{3}));
  EXPECT_EQ(r.get<Asset>("pinned")->value, 3);
}

}  // namespace
