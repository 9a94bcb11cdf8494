#include "ui/screen/ClearPlace.h"

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "tests/support/ScreenTest.h"

namespace zorvy {
namespace {

using ClearPlaceTest = ScreenTest;

// A badge that writes its words into its picture is spared as a text is; a backdrop that bears words is not, or no
// place would spare anything.
TEST_F(ClearPlaceTest, AnOverlayThatSparesTextsSparesBadgesThatWriteTheirOwnWords) {
    Node& screen = SceneHelper::get().getLayer(BASE_LYAER);
    Sprite& backdrop = screen.add<Sprite>("leitai_8q");
    backdrop.setAnchorPoint({0, 0});
    backdrop.setContentSize(winSize());
    const float rows[] = {100, 300, 500};
    std::vector<Rect> spared;
    for (float y : rows) {
        Sprite& badge = screen.add<Sprite>("leitai_8q");
        badge.setPosition({winCenter().x, y});
        spared.push_back(badge.getWorldBox());
    }
    Label& name = screen.add<Label>();
    name.setString("[1区]深蓝舰队");
    name.setPosition({winCenter().x, 200});
    spared.push_back(name.getWorldBox());
    for (float wantedY : rows) {
        const ClearPlace place =
            findClearPlace({.size = {400, 52}, .wanted = {winCenter().x, wantedY}, .sparesTexts = true});
        ASSERT_TRUE(place.clear) << wantedY;
        const Rect box{place.centre.x - place.width / 2, place.centre.y - 26, place.width, 52};
        EXPECT_TRUE(coversNone(box, spared)) << wantedY;
    }
}

}  // namespace
}  // namespace zorvy
