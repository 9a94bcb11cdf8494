/*
 * Drives a ranking row through its public calls and checks what it ends up displaying. Each test
 * opens the row on a page, fills it from a player message with update, lets it settle, then
 * compares effect layouts or sprite picture names.
 */
#include "components/ranking/RankNode.h"

#include "components/effects/EffectView.h"
#include "engine/render/Sprite.h"
#include "model/arena/RankData.h"
#include "protocol/ranking.pb.h"
#include "tests/components/ComponentTest.h"

namespace zorvy {
namespace {

class RankNodeTest : public ComponentTest {
protected:
    /// The layouts of the effects that shine on the row.
    std::vector<std::string> shines() {
        std::vector<std::string> layouts;
        // Walks a copy of the direct children only; an effect nested deeper would not be reported.
        for (const Ref<Node>& child : std::vector(row->getView().getChildren())) {
            if (const auto* effect = dynamic_cast<const EffectView*>(child->getOwner())) {
                layouts.emplace_back(effect->getCSBName());
            }
        }
        return layouts;
    }

    // Player id and name stay the same between calls, so only the place can change the effects.
    void showPlace(int place) {
        pb::RankPlayer player;
        player.set_rank(place);
        player.set_uid("100200300");
        player.set_name("深海霸主");
        row->update(player, RankData::_CONST_POWER);
        settle();
    }

    Ref<RankNode> row = make<RankNode>();
};

TEST_F(RankNodeTest, OnlyTheFirstThreePlacesShineAndARefilledRowFollowsItsPlace) {
    row->openView(&place({480, 320}), page.get());
    using Shines = std::vector<std::string>;
    showPlace(2);
    EXPECT_EQ(shines(), Shines{"effect/frame_rank2"});
    // Repeating place 2 must leave one effect, since a stacked second one would make the list two
    // long.
    showPlace(2);
    EXPECT_EQ(shines(), Shines{"effect/frame_rank2"});
    showPlace(1);
    EXPECT_EQ(shines(), Shines{"effect/frame_rank1"});
    // Place 4 must also remove the effect left by place 1.
    showPlace(4);
    EXPECT_EQ(shines(), Shines{});
    showPlace(3);
    EXPECT_EQ(shines(), Shines{"effect/frame_rank3"});
}

TEST_F(RankNodeTest, APlayerWearingAFrameShowsTheHeadOnTheCampsBackgroundInThePlainFrame) {
    row->openView(&place({480, 320}), page.get());
    pb::RankPlayer player;
    player.set_rank(5);
    player.set_uid("100200300");
    player.set_head(32);
    player.set_camp(3);
    player.set_headframe(2);
    row->update(player, RankData::_CONST_POWER);
    settle();
    // Camp 3 picks the background, while head frame 2 still yields frame picture 0.
    EXPECT_EQ(row->node<Sprite>("portrait_camp").getPictureName(), "headframe_bg_3.png");
    EXPECT_EQ(row->node<Sprite>("portrait_frame").getPictureName(), "headframe_0.png");
}

}  // namespace
}  // namespace zorvy
