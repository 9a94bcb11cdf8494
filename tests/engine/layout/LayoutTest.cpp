/*
 * Loads layouts, both the shipped ones and small ones written for a test, and checks the nodes,
 * boxes, pictures, callbacks and error messages that come of them. The fixture adds a temporary
 * folder to Resources; write puts an XML file there, and show also loads it and adds its root to
 * the scene. Tests then look nodes up by name below that root and compare boxes worked out by
 * hand. Those that change a text or the window's size need a frame, or a call to reflow, before
 * the new places can be read.
 */
#include "engine/layout/Layout.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "base/Files.h"
#include "base/Resources.h"
#include "engine/input/Input.h"
#include "engine/layout/LayoutPictures.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "tests/support/RunTest.h"

namespace zorvy {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class LayoutTest : public RunTest {
protected:
    LayoutTest() { Resources::get().addFolder(folder_); }
    ~LayoutTest() override { std::filesystem::remove_all(folder_); }

    // Returns nothing because ASSERT_TRUE needs a void function; when it fails it leaves only this
    // function, and the calling test goes on.
    void write(const std::string& name, std::string_view xml) {
        ASSERT_TRUE(writeFileAtomically(folder_ / "layouts" / (name + ".xml"), xml));
    }

    // Each call writes a file of its own, shown1, shown2 and so on. The reference returned
    // outlives the local Ref because the scene holds the root from then on.
    Node& show(std::string_view xml) {
        const std::string name = fmt::format("shown{}", ++count_);
        write(name, xml);
        const Ref<Node> root = loadLayout(name).root;
        Director::get().getScene().addChild(root);
        return *root;
    }

private:
    // The process id keeps test processes that run at the same time out of each other's folder,
    // which the destructor deletes.
    std::filesystem::path folder_ = std::filesystem::temp_directory_path() / fmt::format("zorvy-layouts-{}", getpid());
    // Starts at 0 in each test, since every test gets a new fixture; a test may therefore count on
    // its first layout being named shown1.
    int count_ = 0;
};

TEST_F(LayoutTest, EveryShippedLayoutLoadsWithItsPictures) {
    const std::vector<std::string> names = Layouts::get().names();
    // Without this check an empty list of names would let the loops below pass without loading
    // anything.
    ASSERT_FALSE(names.empty());
    for (const int width : {960, 1386}) {
        Director::get().setWinSize({width, 640});
        for (const std::string& name : names) {
            const Result<Layout> layout = Layouts::get().load(name);
            EXPECT_TRUE(layout) << layout.error().message;
            // Taking the errors also clears them, so an error is put down to the layout that
            // caused it.
            EXPECT_THAT(takeProgrammingErrors(), IsEmpty()) << name;
            run.collect();
        }
    }
}

// The game's ships are warships, in the texts that its layouts write themselves too.
TEST_F(LayoutTest, NoShippedLayoutCallsAShipATank) {
    // A lambda cannot name itself, so it gets itself as its first argument. The return type has to
    // be written out, because it could not be deduced while the body calls itself.
    const auto tanks = [](auto& self, const Node& node, std::vector<std::string>& found) -> void {
        if (const auto* label = dynamic_cast<const Label*>(&node);
            label && label->getString().find("坦克") != std::string::npos) {
            found.push_back(label->getString());
        }
        for (const Ref<Node>& child : node.getChildren()) self(self, *child, found);
    };
    for (const std::string& name : Layouts::get().names()) {
        const Result<Layout> layout = Layouts::get().load(name);
        ASSERT_TRUE(layout) << layout.error().message;
        std::vector<std::string> found;
        tanks(tanks, *layout->root, found);
        EXPECT_THAT(found, IsEmpty()) << name;
        run.collect();
    }
}

TEST_F(LayoutTest, ALayoutNamesThePicturesItShowsAndThoseThatItGivesItsTemplates) {
    // The flag's mast falls back on mast/plain. The fleet hands its flag only the ship, so
    // mast/tall is not listed, and neither is the image put inside the fleet, whose template has
    // no slot. Counting 2 from 3 gives bg_3 and bg_4. Names with a placeholder that nothing fills,
    // such as {code} and {unknown}, are left out.
    write("named", R"(<layout template="page" backdrop="war" pictures="arena/card_1, arena/card_2">
        <template name="flag" of="" mast="mast/plain"><image src="flag/{of}"/><image src="{mast}"/></template>
        <template name="fleet" ship=""><flag of="{ship}"/><image src="{code}"/></template>
        <panel bg="kit/well"><image src="ship/hull"/><button icon="icon/home"/><image src="ship/hull"/></panel>
        <flag of="red"/>
        <fleet ship="blue" mast="mast/tall"><image src="icon/{ship}"/></fleet>
        <repeat count="2" from="3"><image src="bg_{i}"/></repeat>
        <repeat values="a|b" as="x"><flag of="{x}"/></repeat>
        <repeat values="{unknown}"><image src="{value}"/></repeat>
        </layout>)");
    // The order counts: the layout's own list first, then its backdrop, then pictures as they are
    // first met. A repeated one, such as ship/hull or mast/plain, is listed once.
    EXPECT_THAT(picturesOfLayout("named"),
                ElementsAre("arena/card_1", "arena/card_2", "backdrop/war", "kit/well", "ship/hull", "icon/home",
                            "flag/red", "mast/plain", "flag/blue", "bg_3", "bg_4", "flag/a", "flag/b"));
    EXPECT_THAT(picturesOfLayout("no/such"), IsEmpty());

    // The list is for drawing ahead, and the layout loads with it.
    write("listed", R"(<layout size="10,10" pictures="arena/card_1"><panel name="card"/></layout>)");
    const Result<Layout> listed = Layouts::get().load("listed");
    ASSERT_TRUE(listed) << listed.error().message;
    EXPECT_THAT(picturesOfLayout("listed"), ElementsAre("arena/card_1"));
}

// Boxes are x, y, width, height with y upwards from the bottom left. A margin of 20 from the top
// and a height of 50 thus give y = 200 - 20 - 50 = 130.
TEST_F(LayoutTest, PlacesANodeInAParentOf400By200) {
    // Some of the sums: margins of 60 leave 280, below the limit of 300, while margins of 10 leave
    // 380, which is cut to 300. Growing by 1 and 2 shares 400 - 10 = 390 as 130 and 260. Four
    // cells of 90 with three gaps of 10 take 390, so the grid starts at 5 and the fifth cell opens
    // a second row at 200 - 50 - 10 - 50 = 90. The second page and the end of the list lie outside
    // the parent.
    const std::pair<const char*, Rect> cases[] = {
        {R"(<panel name="a"/>)", {0, 0, 400, 200}},
        {R"(<panel name="a" size="50%,40"/>)", {100, 80, 200, 40}},
        {R"(<panel name="a" left="10" right="30" top="20" height="50"/>)", {10, 130, 360, 50}},
        {R"(<panel name="a" top="60"/>)", {0, 0, 400, 140}},
        {R"(<panel name="a" left="60" right="60" max-width="300" height="50" x="50%" anchor="center"/>)",
         {60, 75, 280, 50}},
        {R"(<panel name="a" left="10" right="10" max-width="300" height="50" x="50%" anchor="center"/>)",
         {50, 75, 300, 50}},
        {R"(<panel name="a" size="20" at="top-right" offset="-5,0"/>)", {385, 190, 20, 20}},
        {R"(<image name="a" src="icon/gold" width="40" pos="25%,30"/>)", {80, 10, 40, 40}},
        {R"(<row><button/><spacer/><button name="a" style="small"/></row>)", {288, 78, 112, 44}},
        {R"(<row align="center" gap="20" bottom="8"><button/><button name="a"/></row>)", {210, 8, 160, 56}},
        {R"(<row gap="10"><panel grow="1"/><panel name="a" grow="2"/></row>)", {140, 0, 260, 200}},
        {R"(<row align="spread"><node/><button name="a"/><node/></row>)", {120, 72, 160, 56}},
        {R"(<row collapse="true"><button visible="false"/><button name="a"/></row>)", {0, 72, 160, 56}},
        {R"(<row><image src="icon/gold" scale="0.5"/><panel name="a"/></row>)", {56, 0, 344, 200}},
        {R"(<column padding="10"><button/><panel><panel name="a"/></panel></column>)", {10, 10, 380, 116}},
        {R"(<column valign="bottom"><button name="a" self="right"/></column>)", {240, 0, 160, 56}},
        {R"(<column><label text="一"/><label name="a" text="二"/></column>)", {0, 142, 400, 25}},
        {R"(<grid cell="90,50" gap="10"><repeat count="4"><node/></repeat><panel name="a"/></grid>)", {5, 90, 90, 50}},
        {R"(<list gap="0"><panel height="150"/><panel name="a" height="150"/></list>)", {0, -100, 400, 150}},
        {R"(<row gap="0"><column><label text="一二三四五六七八九十一二三四五六七八九十"/></column><panel name="a"/></row>)",
         {200, 0, 200, 200}},
        {R"(<pages><panel/><panel name="a"/></pages>)", {400, 0, 400, 200}},
    };
    for (const auto& [body, box] : cases) {
        // Earlier roots stay in the scene, so the node is looked up below the root of its own
        // case.
        const Rect found = show(fmt::format(R"(<layout size="400,200">{}</layout>)", body)).child("a").getWorldBox();
        EXPECT_TRUE(found == box) << fmt::format("{} is at {}, {}, {}, {}", body, found.x, found.y, found.width,
                                                 found.height);
    }
}

TEST_F(LayoutTest, FlowsAgainForNewTextsButLeavesWhatCodeHasPlaced) {
    Node& root = show(R"(<layout size="300,100"><scroll name="scroll" gap="0">
        <row gap="0"><label name="first"/><label name="second" text="乙"/><node name="moved"/></row>
        <label name="story"/>
    </scroll></layout>)");
    // Placed by code before the texts change, so the new flow must leave it at (7, 7).
    root.child("moved").setPosition({7, 7});
    root.child<Label>("first").setString("甲甲");
    std::string story;
    // A character is 20 wide, so 15 fill a line of 300 and the story takes 6 lines. With the row
    // above it that makes 7 lines of 25.
    for (int i = 0; i < 15 * 6; ++i) story += "海";
    root.child<Label>("story").setString(story);
    nextFrame();
    EXPECT_EQ(root.child("second").getWorldBox(), (Rect{40, 75, 20, 25}));
    EXPECT_EQ(root.child("moved").getPosition(), Vec2(7, 7));
    EXPECT_EQ(root.child<ScrollView>("scroll").getInnerSize(), Size(300, 25 * 7));

    // Too long for the row: the long text breaks, and the short one stays whole and inside.
    root.child<Label>("first").setString(story);
    // Flows at once, without waiting for the next frame.
    reflow(root.child("first"));
    EXPECT_EQ(root.child("second").getBoundingBox().right(), 300);
    EXPECT_EQ(root.child<Label>("second").getLineCount(), 1);
    root.child<Label>("first").setString("甲");
    nextFrame();
    // The label is measured afresh from its short text, not held at the width it had when broken.
    EXPECT_EQ(root.child("second").getWorldBox().x, 20);
}

TEST_F(LayoutTest, APageFollowsTheWindowAndSoDoesAListPutInItsPlaceholder) {
    Director::get().setWinSize({960, 640});
    Node& root = show(R"(<layout template="page"><panel name="list"/></layout>)");
    Node& placeholder = root.child("list");
    ScrollView& list = placeholder.getParent()->add<ScrollView>(placeholder.getContentSize());
    // The list takes over the placeholder's name, size and position before the placeholder goes,
    // and must then be resized as the placeholder would have been.
    list.setName("list");
    list.setPosition(placeholder.getPosition());
    placeholder.removeFromParent();
    Director::get().setWinSize({1386, 640});
    nextFrame();
    // 1386 less 24 at each side leaves 1338.
    EXPECT_EQ(list.getWorldBox(), (Rect{24, 16, 1338, 552}));
}

TEST_F(LayoutTest, ExpandsTemplatesStylesRepeatsAndNestedLayouts) {
    // The brackets show which texts went through translation.
    Layouts::get().translate = [](const std::string& key) { return "[" + key + "]"; };
    write("parts", R"(<kit><color name="sand" value="#C0A060"/><style name="loud" base="title" color="sand"/>
        <template name="prize" index="" note=""><column name="prize_{index}">
          <label if="{note}" name="note" text="{note}"/><slot/><row><slot name="foot"/></row>
        </column></template></kit>)");
    write("inner", R"(<layout size="10,10"><timeline><event frame="9" name="done"/></timeline></layout>)");
    // The two values, a blank one and 稀有, make prize_1 and prize_2. The blank one drops the note
    // by its condition. The button goes to the slot named foot, inside the row, and the label to
    // the unnamed one. {0} is no template parameter and reaches the translation unchanged.
    Node& root = show(R"(<layout><import src="parts"/>
        <repeat values="|稀有"><prize index="{i}" note="{value}" tag="{i}">
          <button slot="foot" name="btn_{i}" text="{0}"/><label name="name_{i}" style="loud small"/>
        </prize></repeat>
        <include name="nested" src="inner" width="30"/></layout>)");
    EXPECT_EQ(root.child("prize_1").findChild("note"), nullptr);
    EXPECT_EQ(root.findChildByTag(2)->child<Label>("note").getString(), "[稀有]");
    EXPECT_EQ(root.child<Button>("btn_2").getCaption(), "[{0}]");
    EXPECT_EQ(root.child("btn_2").getParent()->getParent(), &root.child("prize_2"));
    EXPECT_EQ(root.child<Label>("name_1").getColor(), Color::rgb(0xC0A060));
    // Of two styles the later one sets the size, while the colour from loud remains.
    EXPECT_EQ(root.child<Label>("name_1").getFontSize(), 16);
    // The include's width replaces the inner layout's 10, and its height stays.
    EXPECT_EQ(root.child("nested").getContentSize(), Size(30, 10));
    EXPECT_TRUE(Timeline::of(root.child("nested")).hasEvent("done"));
}

TEST_F(LayoutTest, ReportsDeclaredCallbacksAndAPopupKeepsTapsFromWhatIsBelow) {
    std::vector<std::string> reports;
    Input::get().declaredCallback = [&](const DeclaredCallback& call) {
        reports.push_back(fmt::format("{} {} {}", call.layout, call.sender.getName(), call.code));
    };
    Node& root =
        show(R"(<layout template="popup" size="400,300"><button name="btn_close" callback="Touch"/></layout>)");
    Input::get().tap(root.child("btn_close").getWorldBox().center());
    EXPECT_THAT(reports, ElementsAre("shown1 btn_close 0", "shown1 btn_close 2"));
    // The title takes no touches itself, so a touch on it stops at the popup's root.
    EXPECT_EQ(Input::get().hitTest(root.child("txt_title").getWorldBox().center()), &root);
}

TEST_F(LayoutTest, AMalformedLayoutNamesItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<lable/>", "unknown element"},
        {"<label txet='a'/>", "txet"},
        {"<card titel='a'/>", "titel"},
        {"<label style='huge'/>", "huge"},
        {"<label color='beige'/>", "beige"},
        {"<panel size='nan,1e30'/>", "nan"},
        {"<row align='top'/>", "top"},
        {"<image src='no_such.png'/>", "no_such.png"},
        {"<label>text</label>", "attribute"},
        {"<label text='a></label>", ":"},
        {"<card><label slot='side'/></card>", "side"},
        {"<template name='t'><t/></template><t/>", "itself"},
        {"<repeat count='9999'><repeat count='9999'><node/></repeat></repeat>", "too many"},
        {"<timeline><popIn node='nobody'/></timeline>", "nobody"},
    };
    for (int index = 0; const auto& [body, word] : cases) {
        const std::string name = fmt::format("bad{}", index++);
        write(name, fmt::format("<layout>\n{}</layout>", body));
        const Result<Layout> layout = Layouts::get().load(name);
        ASSERT_FALSE(layout) << body;
        EXPECT_THAT(layout.error().message, HasSubstr(name + ".xml:2"));
        EXPECT_THAT(layout.error().message, HasSubstr(word));
    }
    write("loop", "<layout><include src='loop'/></layout>");
    // loadLayout reports a failure as a programming error and still returns a root, where
    // Layouts::load hands the error to its caller. One report for each name makes three.
    for (const char* name : {"loop", "missing", "../outside"}) EXPECT_TRUE(loadLayout(name).root);
    EXPECT_EQ(takeProgrammingErrors().size(), 3u);
}

}  // namespace
}  // namespace zorvy
