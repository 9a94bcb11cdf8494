/*
 * Tests the order that PicturesAhead gives for an open screen. orderFor returns two tiers: the
 * first holds the pictures of layouts in the same folder, the second holds others, sorted by how
 * often the layouts show them.
 */
#include "ui/screen/PicturesAhead.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/layout/Layout.h"
#include "engine/layout/LayoutPictures.h"
#include "tests/support/RunTest.h"

namespace zorvy {
namespace {

using PicturesAheadTest = RunTest;

TEST_F(PicturesAheadTest, TheScreensOfTheOpenOnesFolderComeFirstAndNoPictureTwice) {
    const std::vector<std::vector<std::string>> tiers = PicturesAhead::get().orderFor("guild/guild_base");
    ASSERT_EQ(tiers.size(), 2u);
    for (const std::string& picture : picturesOfLayout("guild/guild_createView")) {
        EXPECT_THAT(tiers[0], testing::Contains(picture));
    }
    EXPECT_THAT(tiers[1], testing::Contains("backdrop/war"));
    std::set<std::string> seen;
    for (const auto& tier : tiers) {
        // One set spans both tiers, so a picture repeated across them fails as well as one
        // repeated within a tier.
        for (const std::string& picture : tier) EXPECT_TRUE(seen.insert(picture).second) << picture;
    }
}

TEST_F(PicturesAheadTest, WhatMoreScreensShowComesFirst) {
    std::map<std::string, int> showings;
    for (const std::string& layout : Layouts::get().names()) {
        for (const std::string& picture : picturesOfLayout(layout)) ++showings[picture];
    }
    const std::vector<std::string> others = PicturesAhead::get().orderFor("guild/guild_base").at(1);
    ASSERT_GT(others.size(), 100u);
    EXPECT_GT(showings[others.front()], 10);
    // Equal counts may stand in any order; only a rise, such as 3 followed by 5, fails.
    for (std::size_t at = 1; at < others.size(); ++at) {
        EXPECT_GE(showings[others[at - 1]], showings[others[at]]) << others[at];
    }
}

}  // namespace
}  // namespace zorvy
