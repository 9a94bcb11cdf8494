#include "tools/drive/Overlaps.h"

#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/Resources.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/TemporaryFolder.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy::drive {
namespace {

using namespace testing;

class OverlapsTest : public ScreenTest {
protected:
    /// A screen of its own on the pages' layer.
    Node& addScreen(std::string_view name) {
        Node& screen = SceneHelper::get().getLayer(BASE_II_LYAER).add();
        screen.setName(std::string(name));
        screen.setAnchorPoint({0, 0});
        screen.setContentSize(winSize());
        return screen;
    }

    static Label& addLabel(Node& parent, std::string_view name, std::string_view text, Vec2 position) {
        Label& label = parent.add<Label>(text);
        label.setName(std::string(name));
        label.setPosition(position);
        return label;
    }

    static Button& addButton(Node& parent, std::string_view name, Vec2 position) {
        Button& button = parent.add<Button>();
        button.setName(std::string(name));
        button.setContentSize({68, 68});
        button.setPosition(position);
        return button;
    }

    /// A toast's strip, of its size, from its bottom left corner.
    static Node& addToast(std::string_view words, Vec2 place) {
        Node& toast = SceneHelper::get().getLayer(TIPS_LYAER).add();
        toast.setPosition(place);
        Node& strip = toast.add();
        strip.setName("word_bg");
        strip.setContentSize({232, 40});
        addLabel(toast, "word", words, {});
        return toast;
    }

    /// The pairs found, each as `FIRST & SECOND`.
    static std::vector<std::string> pairs() {
        std::vector<std::string> found;
        for (const Overlap& overlap : findOverlaps()) found.push_back(overlap.first + " & " + overlap.second);
        return found;
    }
};

// A row whose entries come to rest on each other, as a bar's first entry under its last, is found by its controls
// and not again by the captions they hold; the caption on its own button, and neighbours that only touch, are not.
TEST_F(OverlapsTest, EntriesOfARowThatStandOnEachOtherAreFoundOnce) {
    Node& bar = addScreen("bar");
    Button& first = addButton(bar, "btn_first", {589, 466});
    addLabel(first, "txt_caption", "首充", {34, 8});
    Button& more = addButton(bar, "btn_more", {600, 466});
    addLabel(more, "txt_caption", "更多", {34, 8});
    addButton(bar, "btn_next", {530, 300});
    addButton(bar, "btn_touching", {530 + 68 - 3, 300});
    EXPECT_THAT(pairs(), ElementsAre("bar/btn_first & bar/btn_more"));

    first.setPosition({600 - 80, 466});
    EXPECT_THAT(pairs(), IsEmpty());

    // Two texts that cross are found whatever holds them; one on the other screen is another's business.
    addLabel(bar, "txt_power", "战斗力 313478", {400, 200});
    addLabel(bar, "txt_rank", "排名 12", {430, 205});
    addLabel(addScreen("page"), "txt_other", "其他", {400, 200});
    EXPECT_THAT(pairs(), ElementsAre(R"(bar/txt_power "战斗力 313478" & bar/txt_rank "排名 12")"));
}

// An overlay that lies over what a player reads beneath it is found with what it covers, named by the outermost of
// them; one that has faded out, or stands clear, is not.
TEST_F(OverlapsTest, AnOverlayIsFoundOverWhatLiesBeneathIt) {
    Node& screen = addScreen("line");
    Button& slot = addButton(screen, "slot_1", {568, 476});
    addLabel(slot, "txt_note", "Lv.78", {34, 8});
    Node& toast = addToast("战舰出战成功", {568, 476});
    EXPECT_THAT(pairs(), ElementsAre(R"(toast "战舰出战成功" & line/slot_1)"));

    toast.setOpacity(20);
    EXPECT_THAT(pairs(), IsEmpty());
    toast.setOpacity(255);
    toast.setPosition({568, 300});
    EXPECT_THAT(pairs(), IsEmpty());
}

// A toast keeps off every control and heading, but where texts fill the window, as a long list does, it may stand over
// some of them; where it had room to spare them, it may not.
TEST_F(OverlapsTest, AToastMayLieOverTextsOnlyWhereTheWindowHasNoRoomToSpareThem) {
    Node& list = addScreen("list");
    std::vector<Label*> rows;
    for (float y = 12; y < winSize().height; y += 30) {
        for (float x = 60; x < winSize().width; x += 130)
            rows.push_back(&addLabel(list, "txt_row", "第一行第一行", {x, y}));
    }
    addToast("已领取", {winCenter().x - 116, winCenter().y});
    EXPECT_THAT(pairs(), IsEmpty());

    for (Label* row : rows) row->setVisible(std::abs(row->getPosition().y - winCenter().y) < 40);
    EXPECT_THAT(pairs(), Contains(StartsWith(R"(toast "已领取" & list/txt_row)")));
}

// A place that another overlay takes is no room to spare the texts in: the toast could not stand there either.
TEST_F(OverlapsTest, APlaceThatAnotherOverlayTakesIsNoRoomToSpareTexts) {
    Node& list = addScreen("list");
    const float band = winSize().height - 100;
    for (float y = 12; y < winSize().height; y += 30) {
        if (std::abs(y - band) < 50) continue;
        for (float x = 60; x < winSize().width; x += 130) addLabel(list, "txt_row", "第一行第一行", {x, y});
    }
    addToast("改造成功", {winCenter().x - 116, winCenter().y});
    EXPECT_THAT(pairs(), Contains(StartsWith(R"(toast "改造成功" & list/txt_row)")));

    Node& view = SceneHelper::get().getLayer(VIDEO_LYAER).add();
    Node& banner = view.add();
    banner.setName("banner");
    banner.setAnchorPoint({.5f, .5f});
    banner.setContentSize({winSize().width - 8, 90});
    banner.setPosition({winCenter().x, band});
    EXPECT_THAT(pairs(), IsEmpty());
}

// A banner that grows in from a line is judged by its size at rest: a band that only its first frames would fit is
// no room to spare the texts in.
TEST_F(OverlapsTest, ABannerGrowingInIsJudgedByItsSizeAtRest) {
    Node& list = addScreen("list");
    const float middle = winCenter().y;
    for (float off = 32; off < middle; off += 30) {
        for (float x = 60; x < winSize().width; x += 130) {
            addLabel(list, "txt_row", "第一行第一行", {x, middle - off});
            addLabel(list, "txt_row", "第一行第一行", {x, middle + off});
        }
    }
    Node& view = SceneHelper::get().getLayer(VIDEO_LYAER).add();
    Node& banner = view.add();
    banner.setName("banner");
    banner.setAnchorPoint({.5f, .5f});
    banner.setContentSize({600, 52});
    banner.setPosition({winCenter().x, middle + 28});
    banner.setScaleY(0.4f);
    EXPECT_THAT(pairs(), IsEmpty());
    banner.setScaleY(1);
    EXPECT_THAT(pairs(), IsEmpty());
}

// A toast's own view hides nothing beneath it, though it is a screen of its own; a popup or a page drawn over a thing
// hides it only once a player sees the popup more than the thing, as it fades in or out.
TEST_F(OverlapsTest, OnlyAPopupOrAPageMoreThanHalfSeenHidesWhatLiesBeneathIt) {
    TemporaryFolder folder;
    ASSERT_TRUE(writeFileAtomically(folder.path() / "layouts/Toast.xml",
                                    R"(<layout size="232,40"><frame name="word_bg" src="kit/toast" size="232,40"/>
                                       <label name="word" text="抽奖成功"/></layout>)"));
    ASSERT_TRUE(writeFileAtomically(folder.path() / "layouts/Popup.xml", R"(<layout size="500,300"/>)"));
    Resources::get().addFolder(folder.path());
    Node& reveal = addScreen("reveal");
    addButton(reveal, "btn_again", {568, 480});
    ViewBaseLogic& toast = openScreen<ViewBaseLogic>("Toast", TIPS_LYAER);
    toast.setPosition({568 - 116, 480 - 20});
    EXPECT_THAT(pairs(), Contains(StartsWith(R"(toast "抽奖成功" & reveal/btn_again)")));

    // A panel opened over part of its screen, as a bracket over the lines that it replaces.
    ViewBaseLogic& popup = openScreen<ViewBaseLogic>("Popup", BASE_III_LYAER);
    popup.setPosition({568 - 250, 480 - 150});
    for (const auto& [opacity, hidden] : {std::pair{255, true}, {160, true}, {100, false}, {40, false}}) {
        SCOPED_TRACE(opacity);
        popup.getView().setOpacity(opacity);
        if (hidden) {
            EXPECT_THAT(pairs(), Not(Contains(HasSubstr("btn_again"))));
        } else {
            EXPECT_THAT(pairs(), Contains(HasSubstr("btn_again")));
        }
    }
    popup.closeView();
    toast.closeView();
}

TEST_F(OverlapsTest, AnAllowedPairNeedsItsReason) {
    TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "allowed";
    ASSERT_TRUE(
        writeFileAtomically(file, "# why\n*/red_dot | *ActivityBar/btn_* | a dot marks its entry  # as laid out\n\n"));
    const Result<std::vector<AllowedOverlap>> allowed = readAllowedOverlaps(file);
    ASSERT_TRUE(allowed);
    ASSERT_EQ(allowed->size(), 1);
    EXPECT_EQ(allowed->front().first, "*/red_dot");
    EXPECT_EQ(allowed->front().second, "*ActivityBar/btn_*");
    EXPECT_EQ(allowed->front().reason, "a dot marks its entry");

    ASSERT_TRUE(writeFileAtomically(file, "*/red_dot | *ActivityBar/btn_*\n"));
    EXPECT_THAT(readAllowedOverlaps(file).error().message, HasSubstr(":1: an entry is FIRST | SECOND | REASON"));
}

}  // namespace
}  // namespace zorvy::drive
