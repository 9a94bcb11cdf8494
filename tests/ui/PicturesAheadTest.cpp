#include "ui/screen/PicturesAhead.h"

#include <gmock/gmock.h>

#include <set>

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
        for (const std::string& picture : tier) EXPECT_TRUE(seen.insert(picture).second) << picture;
    }
}

}  // namespace
}  // namespace zorvy
