#include "ui/screen/ClearPlace.h"

#include "engine/input/Clickable.h"
#include "engine/input/TouchListener.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "tests/support/ScreenTest.h"
#include "ui/screen/ViewBaseLogic.h"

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

// A victory's stars, a portrait or a tile are pictures that a player looks at, and are spared as texts are; a
// backdrop, a glow laid over them and a speck are not, or no place would spare anything.
TEST_F(ClearPlaceTest, AnOverlayThatSparesTextsSparesThePicturesThatAPlayerLooksAt) {
    Node& screen = SceneHelper::get().getLayer(BASE_LYAER);
    Sprite& backdrop = screen.add<Sprite>("kit/star_off");
    backdrop.setAnchorPoint({0, 0});
    backdrop.setContentSize(winSize());
    std::vector<Rect> stars;
    for (const float x : {-108.f, 0.f, 108.f}) {
        Sprite& star = screen.add<Sprite>("kit/star_off");
        star.setContentSize({88, 88});
        star.setPosition({winCenter().x + x, 300});
        stars.push_back(star.getWorldBox());
        Sprite& glow = screen.add<Sprite>("kit/glow");
        glow.setContentSize({190, 190});
        glow.setBlend(kBlendAdditive);
        glow.setPosition(star.getPosition());
    }
    Sprite& speck = screen.add<Sprite>("kit/star_off");
    speck.setContentSize({16, 16});
    speck.setPosition({winCenter().x, 500});

    const ClearPlaceWish banner{.size = {600, 68}, .wanted = {winCenter().x, 300}, .sparesTexts = true};
    const ClearPlace place = findClearPlace(banner);
    ASSERT_TRUE(place.clear);
    const Rect box{place.centre.x - place.width / 2, place.centre.y - 34, place.width, 68};
    EXPECT_TRUE(coversNone(box, stars));
    EXPECT_EQ(shownFigures().size(), stars.size());
    EXPECT_FALSE(placeToMoveTo(box, {.sparesTexts = true}));
    EXPECT_TRUE(placeToMoveTo({winCenter().x - 300, 266, 600, 68}, {.sparesTexts = true}));
}

// A sign that writes its words as large as a heading, as the one between two sides does, and a line that stands in a
// row of its own across the screen, as a countdown below them does, are kept clear like headings; a small badge and a
// card's caption are not.
TEST_F(ClearPlaceTest, ASignAndALineOfItsOwnAcrossTheScreenAreHeadings) {
    Node& screen = SceneHelper::get().getLayer(BASE_LYAER);
    const auto placed = [&](Node& node, Vec2 at, Size size) -> Node& {
        node.setContentSize(size);
        node.setPosition(at);
        return node;
    };
    const Rect sign = placed(screen.add<Sprite>("battle/vs"), {winCenter().x, 560}, {64, 48}).getWorldBox();
    const Rect badge = placed(screen.add<Sprite>("battle/vs"), {100, 560}, {40, 30}).getWorldBox();
    Node& row = placed(screen.add(), {winCenter().x, 500}, {winSize().width - 32, 26});
    const Rect countdown =
        placed(row.add<Label>("距离本轮军团战结束：11时59分46秒", 20), {row.getContentSize().width / 2, 13}, {330, 26})
            .getWorldBox();
    Node& card = placed(screen.add(), {200, 300}, {240, 26});
    const Rect caption = placed(card.add<Label>("普通膜拜", 20), {120, 13}, {100, 26}).getWorldBox();

    const std::vector<Rect> obstacles = controlsAndHeadings();
    EXPECT_FALSE(coversNone(sign, obstacles));
    EXPECT_FALSE(coversNone(countdown, obstacles));
    EXPECT_TRUE(coversNone(badge, obstacles));
    EXPECT_TRUE(coversNone(caption, obstacles));
}

// A dialog's foot, where it writes nothing, is kept clear too, where a place clear of it is to be had.
TEST_F(ClearPlaceTest, AnOverlayThatSparesTextsKeepsOffAnOpenDialog) {
    const Ref<ViewBaseLogic> dialog = make<ViewBaseLogic>("Energywar/EnergywarWorshipdetail", SECOND_LYAER);
    dialog->openView();
    settle();
    const Rect frame = dialog->getView().getWorldBox();
    ASSERT_LT(frame.height, winSize().height - 120);
    const ClearPlace place = findClearPlace(
        {.size = {400, 52}, .narrowest = 360, .wanted = {winCenter().x, frame.y + 20}, .sparesTexts = true});
    ASSERT_TRUE(place.clear);
    const Rect box{place.centre.x - place.width / 2, place.centre.y - 26, place.width, 52};
    EXPECT_TRUE(coversNone(box, {frame}));
}

// On a map that its ships fill with controls, no place is clear: the banner keeps off the countdown at least, where it
// comes and where it stands.
TEST_F(ClearPlaceTest, WhereNoPlaceIsClearABannerKeepsOffTheHeadings) {
    Node& screen = SceneHelper::get().getLayer(BASE_LYAER);
    for (float x = 75; x < winSize().width; x += 150) {
        for (float y = 60; y < winSize().height; y += 120) {
            Button& ship = screen.add<Button>();
            ship.setContentSize({140, 110});
            ship.setPosition({x, y});
        }
    }
    Node& row = screen.add();
    row.setContentSize({winSize().width - 32, 26});
    row.setPosition({winCenter().x, 480});
    const Rect countdown = row.add<Label>("距离本轮军团战结束：11时59分46秒", 20).getWorldBox();
    const float height = 68;
    const ClearPlaceWish banner{
        .size = {600, height}, .narrowest = 360, .wanted = {winCenter().x, 474}, .sparesTexts = true};
    const auto boxOf = [&](const ClearPlace& place) {
        return Rect{place.centre.x - place.width / 2, place.centre.y - height / 2, place.width, height};
    };
    const ClearPlace place = findClearPlace(banner);
    EXPECT_FALSE(place.clear);
    EXPECT_TRUE(coversNone(boxOf(place), {row.getWorldBox(), countdown}));

    const Rect over{winCenter().x - 300, 474 - height / 2, 600, height};
    const auto moved = placeToMoveTo(over, {.narrowest = 360, .sparesTexts = true});
    ASSERT_TRUE(moved);
    EXPECT_TRUE(coversNone(boxOf(*moved), {countdown}));
    EXPECT_FALSE(placeToMoveTo(boxOf(*moved), {.narrowest = 360, .sparesTexts = true}));
}

// Beneath a popup's surround, which takes every tap in the window, the screen's controls cannot be tapped and its
// headings stand dimmed: an overlay may lie over them, though not over the popup's own, nor over what a surround that
// lets taps through, or the busy overlay that lasts a moment, leaves beneath; over a popup, it leaves the surround as
// it was.
TEST_F(ClearPlaceTest, WhatLiesBeneathAPopupsSurroundIsNoObstacle) {
    Node& screen = SceneHelper::get().getLayer(BASE_LYAER);
    Button& beneath = screen.add<Button>();
    beneath.setContentSize({150, 120});
    beneath.setPosition({200, 200});
    Label& heading = screen.add<Label>("军团战", 30);
    heading.setPosition({200, 500});
    const auto catcherOn = [](LAYER_TYPE layer) -> Node& {
        Node& surround = SceneHelper::get().getLayer(layer).add();
        surround.setAnchorPoint({0, 0});
        surround.setContentSize(winSize());
        Clickable::of(surround);
        return surround;
    };
    Node& popup = catcherOn(SECOND_LYAER);
    Button& own = popup.add<Button>();
    own.setContentSize({50, 50});
    own.setPosition({600, 400});

    std::vector<Rect> obstacles = controlsAndHeadings(TIPS_LYAER);
    EXPECT_TRUE(coversNone(beneath.getWorldBox(), obstacles));
    EXPECT_TRUE(coversNone(heading.getWorldBox(), obstacles));
    EXPECT_FALSE(coversNone(own.getWorldBox(), obstacles));

    // The busy overlay leaves the popup's surround as it was, and is none of its own.
    Node& busy = catcherOn(NET_LOADING_LYAER);
    obstacles = controlsAndHeadings(TIPS_LYAER);
    EXPECT_TRUE(coversNone(beneath.getWorldBox(), obstacles));
    EXPECT_FALSE(coversNone(own.getWorldBox(), obstacles));
    popup.setVisible(false);
    obstacles = controlsAndHeadings(TIPS_LYAER);
    EXPECT_FALSE(coversNone(beneath.getWorldBox(), obstacles));
    popup.setVisible(true);

    busy.setVisible(false);
    Clickable::of(popup).getListener().swallows = false;
    obstacles = controlsAndHeadings(TIPS_LYAER);
    EXPECT_FALSE(coversNone(beneath.getWorldBox(), obstacles));
    EXPECT_FALSE(coversNone(heading.getWorldBox(), obstacles));
}

// A drawer that opens at the side of its own dimmed surround, which closes it at a tap, hides and takes the taps of
// the screen beneath it as a popup does, also while a request is on its way: an overlay may lie over what is beneath
// either, though not over the drawer's own controls.
TEST_F(ClearPlaceTest, WhatLiesBeneathADrawerAndItsSurroundIsNoObstacle) {
    Button& beneath = SceneHelper::get().getLayer(BASE_LYAER).add<Button>();
    beneath.setContentSize({150, 120});
    beneath.setPosition({200, 200});
    Node& view = SceneHelper::get().getLayer(SECOND_LYAER).add();
    const Ref<Node> screen = make<Node>();
    view.setOwner(screen.get());
    view.setAnchorPoint({0, 0});
    view.setContentSize(winSize());
    Node& surround = view.add();
    surround.setAnchorPoint({0, 0});
    surround.setContentSize(winSize());
    Clickable::of(surround);
    Node& drawer = view.add();
    drawer.setAnchorPoint({0, 0});
    drawer.setContentSize({winSize().width / 2, winSize().height});
    Clickable::of(drawer);
    Button& own = drawer.add<Button>();
    own.setContentSize({50, 50});
    own.setPosition({100, 400});

    std::vector<Rect> obstacles = controlsAndHeadings(TIPS_LYAER);
    EXPECT_TRUE(coversNone(beneath.getWorldBox(), obstacles));
    EXPECT_FALSE(coversNone(own.getWorldBox(), obstacles));

    // The busy overlay, which takes every tap while a request is on its way, leaves the drawer as it was.
    Node& busy = SceneHelper::get().getLayer(NET_LOADING_LYAER).add();
    busy.setAnchorPoint({0, 0});
    busy.setContentSize(winSize());
    Clickable::of(busy);
    obstacles = controlsAndHeadings(TIPS_LYAER);
    EXPECT_TRUE(coversNone(beneath.getWorldBox(), obstacles));
    EXPECT_FALSE(coversNone(own.getWorldBox(), obstacles));
    busy.setVisible(false);

    // Where the panel that takes the taps at its corners is another screen's, the surround is not the last word on
    // what can be tapped.
    const Ref<Node> keep = &drawer;
    drawer.removeFromParent();
    SceneHelper::get().getLayer(SECOND_LYAER).addChild(keep);
    obstacles = controlsAndHeadings(TIPS_LYAER);
    EXPECT_FALSE(coversNone(beneath.getWorldBox(), obstacles));
}

}  // namespace
}  // namespace zorvy
