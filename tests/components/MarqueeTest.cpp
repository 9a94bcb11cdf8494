#include "components/marquee/CompRollText.h"
#include "components/marquee/MainBrodcastList.h"
#include "core/Time.h"
#include "core/Utils.h"
#include "core/events/SocialEvents.h"
#include "core/events/ViewEvents.h"
#include "engine/input/Clickable.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Panel.h"
#include "protocol/broadcast.pb.h"
#include "tables/MessageTables.h"
#include "tests/components/ComponentTest.h"
#include "tests/support/Recorders.h"
#include "ui/screen/ClearPlace.h"
#include "ui/screen/SceneHelper.h"

namespace zorvy {
namespace {

class MarqueeTest : public ComponentTest {
protected:
    MarqueeTest() { pattern.setPosition({0, 20}); }

    void broadcast(int id, const std::string& params = "") {
        server.push<pb::DseBroadcast>(fmt::format("id: {} {}", id, params));
    }

    void broadcastGlobal(int times = 1) {
        const int global = BroadcastTemplate::firstWhere(&BroadcastTemplate::global, true)->id;
        for (int time = 0; time < times; ++time) broadcast(global, R"(param: ["海狼", "1", "1"])");
    }

    /// A narrow window with nothing of the page's, and a screen beneath the banner to fill.
    Node& narrowScreen() {
        page->getView().setVisible(false);
        Director::get().setWinSize({960, 640});
        return SceneHelper::get().getLayer(BASE_LYAER).add();
    }

    static Button& addButton(Node& screen, Rect box) {
        auto& button = screen.add<Button>();
        button.setAnchorPoint({});
        button.setContentSize(box.size());
        button.setPosition(box.origin());
        return button;
    }

    /// The banner with its glow, while it shows.
    std::optional<Rect> bannerBox() const {
        const Node* banner = findShown("banner");
        if (!banner || banner->getScaleY() < 1) return std::nullopt;
        Rect box = banner->getWorldBox();
        box.y -= 8;
        box.height += 16;
        return box;
    }

    static float apart(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

    Node& bar = place({480, 400}, {400, 40});
    Label& pattern = bar.add<Label>();
    Heard<event::Chat_Broadcast> chat;
};

TEST(BroadcastQueueTest, OrdersByPriorityAndKeepsAPlayersRewardsTogether) {
    BroadcastQueue queue;
    for (const char* name : {"A", "B", "A"}) queue.push({{{name}}, 100, 8, name});
    queue.push({{{"t"}}, 1});
    queue.push({{{"x"}}, 100, 3});
    queue.push({{{"B"}}, 100, 8, "B"});
    queue.push({{{"!"}}, 300});
    std::string order;
    while (!queue.empty()) order += plainText(queue.take().text);
    EXPECT_EQ(order, "!AABxBt");
}

TEST(BroadcastQueueTest, FillsEachKindOfPlaceAndSkipsAValueThatIsMissing) {
    const std::vector<std::string> colors{"ff0000", "", "00ff00"};
    const struct {
        const char* content;
        std::vector<std::string> values;
        const char* shown;
    } cases[] = {
        {"%s升到了#2#级", {"甲", "9"}, "甲升到了9级"},
        {"#1#获得%d钻石", {"9", "甲"}, "#1#获得9钻石"},
        {"#01#与#02#结盟", {"甲", "乙"}, "甲与乙结盟"},
        {"%s夺得%s", {"甲"}, "甲夺得"},
        {"无需填写", {"甲"}, "无需填写"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(plainText(fillBroadcast(each.content, each.values, colors)), each.shown) << each.content;
    }
    const TextPieces pieces = fillBroadcast("%s对%s", {"甲", "乙"}, colors);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].color, hexToRGB("ff0000"));
    EXPECT_FALSE(pieces[1].color);
    EXPECT_EQ(pieces[2].color, palette::white);
}

TEST_F(MarqueeTest, TipsRollUntilAnOperatorSpeaksAndRestWhileHidden) {
    CompRollText& marquee = CompRollText::createBase(pattern, bar);
    EXPECT_TRUE(shows("竞技场"));
    EXPECT_FALSE(shows("每5分钟"));
    server.push<pb::DseBroadcast>(R"(type: 1 content: "100%s 维护")");
    EXPECT_TRUE(shows("100%s 维护"));
    // A line with coloured values stands a point above an operator's plain words.
    const Node* tip = findShown("角色等级达到15级后可以参加竞技场，并可获得勇气来兑换各种稀有道具。");
    const Node* notice = findShown("100%s 维护");
    ASSERT_TRUE(tip && notice);
    EXPECT_FLOAT_EQ(tip->getPosition().y, notice->getPosition().y + 1);

    marquee.setVisible(false);
    advance(40);
    marquee.setVisible(true);
    EXPECT_TRUE(shows("竞技场"));
    advance(18);
    EXPECT_FALSE(shows("竞技场"));
    EXPECT_TRUE(shows("每5分钟"));
    EXPECT_TRUE(chat.empty());
}

TEST_F(MarqueeTest, CrossServerStandingsReachTheChatLateAndInOrder) {
    CompRollText::createBase(pattern, bar);
    const std::string params = R"(param: ["1", "1", "1", "1", "1", "1", "{}"])";
    broadcast(46, fmt::format(fmt::runtime(params), 2));
    broadcast(47, fmt::format(fmt::runtime(params), 1));
    broadcast(9);
    broadcast(123456);
    advance(9);
    EXPECT_TRUE(chat.empty());
    advance(2);
    ASSERT_EQ(chat.size(), 2u);
    EXPECT_EQ(chat[0]._bcid, 47);
    EXPECT_LT(chat[0]._exIdx, chat[1]._exIdx);
}

TEST_F(MarqueeTest, TheCampWarShowsOnlyItsOwnNews) {
    const auto marquee = make<CompRollText>(pattern, bar, CompRollText::Mode::CampWar);
    broadcast(9);
    broadcast(1);
    server.push<pb::DseBroadcast>(R"(type: 1 content: "维护")");
    advance(2);
    EXPECT_EQ(bar.getChildren().size(), 1u);
    broadcast(12);
    EXPECT_EQ(bar.getChildren().size(), 2u);
}

TEST_F(MarqueeTest, AGlobalBroadcastOpensTheBannerUntilItHasPassed) {
    CompRollText::createBase(pattern, bar);
    broadcast(BroadcastTemplate::firstWhere(&BroadcastTemplate::global, true)->id, R"(param: ["海狼", "1", "1"])");
    advance(3.5);
    EXPECT_TRUE(findShown("word_bg"));
    screenshot("banner");
    advance(12);
    EXPECT_FALSE(findShown("word_bg"));
}

// Once it stands, the banner keeps its place while its words roll, also when a screen opens beneath it; where what
// comes beneath it must not be hidden, it fades out, its words held, and grows in again elsewhere: in no frame does it
// show at one place and then at another.
TEST_F(MarqueeTest, TheBannerKeepsItsPlaceWhileItsWordsRollAndFadesOutOfOneThatItMustLeave) {
    Node& screen = narrowScreen();
    Label& heading = screen.add<Label>("第2届军团争霸赛", 30);
    heading.setPosition({winCenter().x, winSize().height - 30});
    CompRollText::createBase(pattern, bar);
    broadcastGlobal(3);
    advance(1);
    const auto first = bannerBox();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->intersection(heading.getWorldBox()).empty());

    heading.removeFromParent();
    postEvent(event::ViewOpt{event::ViewOpt::Kind::openview});
    advance(1.5);
    ASSERT_TRUE(bannerBox());
    EXPECT_LT(apart(bannerBox()->center(), first->center()), 1);

    Node* words = SceneHelper::get().getLayer(VIDEO_LYAER).findChild("word_bg");
    ASSERT_TRUE(words);
    addButton(screen, {first->center().x - 40, first->center().y - 20, 80, 40});
    std::optional<Vec2> shownAt;
    std::optional<float> wordsAtFade;
    bool moved = false;
    for (int frame = 0; frame < 90; ++frame) {
        advance(1.0 / 60);
        const Node* banner = SceneHelper::get().getLayer(VIDEO_LYAER).findChild("banner");
        ASSERT_TRUE(banner);
        const float wordsAt = words->getChildren().back()->getPosition().x;
        if (!banner->isShown() || banner->getOpacity() < 32) {
            if (!wordsAtFade) wordsAtFade = wordsAt;
            EXPECT_EQ(wordsAt, *wordsAtFade) << frame;
            shownAt.reset();
            continue;
        }
        const Vec2 at = banner->getWorldBox().center();
        EXPECT_TRUE(!shownAt || apart(*shownAt, at) < 1)
            << frame << ": from " << shownAt->x << "," << shownAt->y << " to " << at.x << "," << at.y;
        moved = moved || apart(at, first->center()) >= 1;
        shownAt = at;
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(wordsAtFade);
}

// A full page that comes at once over the harbour shows first in the frame in which it enters the stack: a banner whose
// place it takes is gone from that frame, rather than show over the page where it stood over the harbour, and grows in
// again at a place of the page's.
TEST_F(MarqueeTest, TheBannerLeavesAPlaceThatAScreenComingAtOnceTakesBeforeAFrameShowsItThere) {
    Node& screen = narrowScreen();
    CompRollText::createBase(pattern, bar);
    broadcastGlobal(3);
    advance(1);
    const auto first = bannerBox();
    ASSERT_TRUE(first);
    Node& page = SceneHelper::get().getLayer(BASE_II_LYAER).add();
    addButton(page, {first->x, first->y, 120, first->height});
    postEvent(event::View_State{.entered = true});
    bool cameAgain = false;
    for (int frame = 0; frame < 60; ++frame) {
        nextFrame();
        const Node* banner = findShown("banner");
        if (!banner || banner->getOpacity() < 32) continue;
        const Rect box = banner->getWorldBox();
        EXPECT_TRUE(coversNone({box.x + 1, box.y + 1, box.width - 2, box.height - 2}, controlsAndHeadings()))
            << "frame " << frame << " at " << box.center().x << "," << box.center().y;
        cameAgain = true;
    }
    EXPECT_TRUE(cameAgain);
    page.removeFromParent();
    screen.removeFromParent();
}

// Made to leave its place, or kept waiting, once all that it still has to show are the last characters of its words,
// the banner ends there rather than grow in again elsewhere for a lone "！".
TEST_F(MarqueeTest, TheBannerThatMustMoveWithOnlyItsLastCharactersLeftEndsThere) {
    for (const bool waiting : {false, true}) {
        SCOPED_TRACE(waiting ? "kept waiting" : "made to move");
        Node& screen = narrowScreen();
        CompRollText::createBase(pattern, bar);
        broadcastGlobal();
        advance(1);
        const auto first = bannerBox();
        ASSERT_TRUE(first);
        Node* words = SceneHelper::get().getLayer(VIDEO_LYAER).findChild("word_bg");
        ASSERT_TRUE(words);
        const auto wordsEnd = [&] { return words->getChildren().back()->getBoundingBox().right(); };
        for (int frame = 0; frame < 1200 && wordsEnd() > 60; ++frame) nextFrame();
        ASSERT_GT(wordsEnd(), 0);
        // A popup's card comes over the whole top, as one that opens there, and goes again a moment later.
        Button& under = addButton(screen, {0, first->y - 20, winSize().width, first->height + 40});
        for (int frame = 0; frame < 6; ++frame) nextFrame();
        if (waiting) under.removeFromParent();
        for (int frame = 0; frame < 60; ++frame) {
            nextFrame();
            const Node* banner = findShown("banner");
            EXPECT_FALSE(banner && banner->getOpacity() >= 32 &&
                         apart(banner->getWorldBox().center(), first->center()) >= 1)
                << "frame " << frame;
        }
        EXPECT_FALSE(findShown("word_bg"));
        CompRollText::closeBase();
        screen.removeFromParent();
        advance(1);
    }
}

// Where the banner must move to a narrower place, the words that were still to come in at the edge of its wide place
// come in at the new edge at once, rather than leave it an empty strip while they roll up to its window.
TEST_F(MarqueeTest, TheWordsOfABannerThatMovesToANarrowerPlaceComeInAtOnce) {
    Node& screen = narrowScreen();
    CompRollText::createBase(pattern, bar);
    broadcastGlobal();
    advance(.5);
    const auto wide = bannerBox();
    ASSERT_TRUE(wide);
    ASSERT_GT(wide->width, 900);
    // Buttons fill the top third but for a gap at the middle of its top row.
    addButton(screen, {0, 560, 320, 80});
    addButton(screen, {640, 560, 320, 80});
    addButton(screen, {0, 400, 960, 160});
    postEvent(event::ViewOpt{event::ViewOpt::Kind::openview});
    const Node* words = SceneHelper::get().getLayer(VIDEO_LYAER).findChild("word_bg");
    ASSERT_TRUE(words);
    const auto wordsShow = [&] {
        return std::ranges::any_of(words->getChildren(), [&](const Ref<Node>& text) {
            return text->isVisible() && !text->getWorldBox().intersection(words->getWorldBox()).empty();
        });
    };
    std::optional<int> standsFrom;
    std::optional<int> readFrom;
    for (int frame = 0; frame < 240 && !readFrom; ++frame) {
        advance(1.0 / 60);
        const auto box = bannerBox();
        if (!box || box->width > 400 || findShown("banner")->getOpacity() < 32) continue;
        if (!standsFrom) standsFrom = frame;
        if (wordsShow()) readFrom = frame;
    }
    ASSERT_TRUE(standsFrom);
    ASSERT_TRUE(readFrom);
    // Its words hold until it has grown in, a third of a second.
    EXPECT_LE(*readFrom - *standsFrom, 20) << "the banner stood empty from frame " << *standsFrom;
}

// Its words come in at the middle of its window, as they come in at the middle of the window when it stands across it,
// so that its first words show as soon as it has grown in, rather than roll up to them through an empty strip.
TEST_F(MarqueeTest, TheBannersFirstWordsShowAsSoonAsItHasGrownIn) {
    Node& screen = narrowScreen();
    addButton(screen, {0, 560, 320, 80});
    CompRollText::createBase(pattern, bar);
    bar.setVisible(false);
    broadcastGlobal();
    for (int frame = 0; frame < 60 && !bannerBox(); ++frame) advance(1.0 / 60);
    ASSERT_TRUE(bannerBox());
    const Node* words = SceneHelper::get().getLayer(VIDEO_LYAER).findChild("word_bg");
    ASSERT_TRUE(words);
    const Rect window = words->getWorldBox();
    EXPECT_TRUE(std::ranges::any_of(words->getChildren(), [&](const Ref<Node>& text) {
        const Rect shown = text->getWorldBox().intersection(window);
        return text->isVisible() && shown.width >= window.width / 3;
    }));
}

// The banner keeps to the upper third of the window, its top strip first, on every screen: where that holds only
// controls, or texts while the window has room clear of them lower down, it waits rather than stand in the middle.
TEST_F(MarqueeTest, TheBannerKeepsToTheTopOfTheWindowOrWaits) {
    const struct {
        const char* screen;
        std::vector<Rect> buttons;
        bool textsAcrossTheTop;
        bool shows;
        float highestMiddle;
        std::vector<std::pair<const char*, Rect>> pictures{};
    } cases[] = {
        {"empty", {}, false, true, 640 - 34},
        {"a top bar", {{0, 560, 960, 80}}, false, true, 560 - 34},
        {"buttons across the top third", {{0, 420, 960, 220}}, false, false, 0},
        {"rows of texts across the top third", {}, true, false, 0},
        // A victory's crest at its own size below the top edge, a sixth of the narrow window, with a button in each
        // corner beside it, over a page full below it.
        {"a crest between corner buttons",
         {{0, 580, 60, 60}, {900, 580, 60, 60}, {0, 0, 960, 460}},
         false,
         false,
         0,
         {{"result/victory", {190, 459, 580, 172}}}},
        // A backdrop laid across the whole window is no picture that it spares.
        {"a backdrop", {}, false, true, 640 - 34, {{"backdrop/dusk_sea", {-213, 0, 1386, 640}}}},
    };
    for (const auto& screenCase : cases) {
        SCOPED_TRACE(screenCase.screen);
        Node& screen = narrowScreen();
        for (const Rect& box : screenCase.buttons) addButton(screen, box);
        for (const auto& [name, box] : screenCase.pictures) {
            auto& picture = screen.add<Sprite>(name);
            picture.setAnchorPoint({});
            picture.setContentSize(box.size());
            picture.setPosition(box.origin());
        }
        for (float top = 636; screenCase.textsAcrossTheTop && top > 420; top -= 30) {
            for (float x = 10; x < 940; x += 70) {
                auto& name = screen.add<Label>("深蓝", 20);
                name.setAnchorPoint({});
                name.setPosition({x, top - name.getContentSize().height});
            }
        }
        CompRollText::createBase(pattern, bar);
        broadcastGlobal();
        advance(1);
        const auto box = bannerBox();
        EXPECT_EQ(box.has_value(), screenCase.shows);
        if (box) {
            EXPECT_GE(box->y, 640 * 2 / 3.f);
            EXPECT_NEAR(box->center().y, screenCase.highestMiddle, 6);
        }
        screen.removeFromParent();
        postEvent(event::ViewOpt{event::ViewOpt::Kind::realclose});
        advance(15);
        EXPECT_FALSE(findShown("word_bg"));
    }
}

// Over the harbour's marquee, which runs along the top, the banner stands in its stead: the marquee rests out of
// sight beneath it, and rolls on from where it stood once the banner has gone.
TEST_F(MarqueeTest, TheBannerStandsOverTheHarboursMarqueeWhichRestsBeneathIt) {
    Node& screen = narrowScreen();
    addButton(screen, {0, 590, 960, 50});
    Node& marquee = screen.add();
    marquee.setContentSize({780, 32});
    marquee.setPosition({180, 550});
    Label& look = marquee.add<Label>();
    look.setPosition({0, 16});
    CompRollText::createBase(look, marquee);
    advance(.5);
    ASSERT_TRUE(marquee.isVisible());
    broadcastGlobal();
    advance(1);
    const auto box = bannerBox();
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->intersection(marquee.getWorldBox()).empty());
    EXPECT_FALSE(marquee.isVisible());
    // Held, so that it can be looked at after it has rolled off.
    const Ref<Node> tip = marquee.getChildren().back();
    const float rested = tip->getPosition().x;
    advance(2);
    EXPECT_EQ(tip->getPosition().x, rested);
    advance(25);
    EXPECT_FALSE(findShown("word_bg"));
    EXPECT_TRUE(marquee.isVisible());
    advance(.5);
    EXPECT_LT(tip->getPosition().x, rested);
}

// As when a new hour refreshes the gold island's panels just as a broadcast comes: what comes beneath the banner as it
// grows in sends it at once to a place clear of it, not a quarter of a second later.
TEST_F(MarqueeTest, TheBannerMovesOffWhatComesBeneathItAsItGrowsIn) {
    CompRollText::createBase(pattern, bar);
    broadcast(BroadcastTemplate::firstWhere(&BroadcastTemplate::global, true)->id, R"(param: ["海狼", "1", "1"])");
    advance(1.0 / 60);
    const Node* banner = findShown("banner");
    ASSERT_TRUE(banner);
    const Rect first = banner->getWorldBox();
    Button& panel = page->getView().add<Button>();
    panel.setContentSize({first.width, first.height + 40});
    panel.setPosition(first.center());
    advance(2.0 / 60);
    const Rect under = banner->getWorldBox().intersection(panel.getWorldBox());
    EXPECT_TRUE(under.width <= 4 || under.height <= 4) << under.width << "x" << under.height;
    advance(15);
}

// Where the harbour leaves the banner room only along its marquee's row, the banner keeps ahead of the texts that
// roll there, and none of them rolls under it.
TEST_F(MarqueeTest, TheBannerKeepsAheadOfTheMarqueesRollingTexts) {
    const float row = winSize().height - 272;
    for (float x = 40; x < winSize().width; x += 80) {
        for (const float y : {row - 80, row + 80}) {
            Button& button = page->getView().add<Button>();
            button.setContentSize({76, 76});
            button.setPosition({x, y});
        }
    }
    Node& marquee = place({winCenter().x, row}, {winSize().width, 40});
    Label& look = marquee.add<Label>();
    look.setPosition({0, 20});
    CompRollText::createBase(look, marquee);
    const int global = BroadcastTemplate::firstWhere(&BroadcastTemplate::global, true)->id;
    for (int times = 0; times < 3; ++times) broadcast(global, R"(param: ["海狼", "1", "1"])");
    int looks = 0;
    for (int step = 0; step < 200; ++step) {
        advance(0.05);
        const Node* banner = findShown("banner");
        if (!banner || banner->getScaleY() < 1) continue;
        ++looks;
        const Rect box = banner->getWorldBox();
        for (const Ref<Node>& text : marquee.getChildren()) {
            if (text.get() == &look || !text->isVisible()) continue;
            const Rect under = box.intersection(text->getWorldBox());
            EXPECT_TRUE(under.width <= 4 || under.height <= 4) << step;
        }
    }
    EXPECT_GT(looks, 100);
}

// As on a narrow window's guild-war map: the header's names lie just below the top bar's row, and the map's ships and
// their names fill the rest. The banner stands across the top, between the bar's buttons, where its upper glow spills
// off the window, rather than over a name.
TEST_F(MarqueeTest, TheBannerStandsAcrossTheTopWhereTheScreenBelowLeavesNoPlaceClearOfTexts) {
    Node& screen = narrowScreen();
    addButton(screen, {16, 587, 50, 50});
    addButton(screen, {894, 587, 50, 50});
    std::vector<Label*> names;
    for (float top = 572; top > 40; top -= 44) {
        for (float x = 10; x < 940; x += 70) {
            auto& name = screen.add<Label>("深蓝", 20);
            name.setAnchorPoint({});
            name.setPosition({x, top - name.getContentSize().height});
            names.push_back(&name);
        }
    }
    CompRollText::createBase(pattern, bar);
    bar.setVisible(false);
    broadcastGlobal();
    advance(1);
    const auto box = bannerBox();
    ASSERT_TRUE(box);
    EXPECT_GT(box->center().y, 600);
    for (const Label* name : names) EXPECT_TRUE(box->intersection(name->getWorldBox()).empty());
    screenshot("banner_across_the_top");
}

// As on the welfare page: its title heads the top bar's row, and its lines fill the upper third below. The banner
// stands in the top row beside the title, as it does between the harbour's buttons, rather than over a line.
TEST_F(MarqueeTest, TheBannerStandsInAPagesTopBarBesideItsTitleRatherThanOverItsLines) {
    // Lines down the page beside a free strip, or, as on the salute's page, one line just below the top bar over a
    // body free below it.
    for (const bool oneLine : {false, true}) {
        SCOPED_TRACE(oneLine ? "one line below the bar" : "lines down the page");
        Node& screen = narrowScreen();
        auto& bar = screen.add<Node>();
        bar.setAnchorPoint({});
        bar.setContentSize({900, 56});
        bar.setPosition({16, 584});
        auto& title = bar.add<Label>("福利中心", 30);
        title.setAnchorPoint({0, .5f});
        title.setPosition({0, 28});
        addButton(screen, {894, 587, 50, 50});
        std::vector<Label*> lines;
        for (float top = 572; top > (oneLine ? 540 : 40); top -= 44) {
            auto& line = screen.add<Label>("补给舰每天三次靠港，按时前来免费领取", 20);
            line.setAnchorPoint({});
            line.setPosition({oneLine ? 16.f : 300.f, top - line.getContentSize().height});
            lines.push_back(&line);
        }
        CompRollText::createBase(pattern, this->bar);
        this->bar.setVisible(false);
        broadcastGlobal();
        advance(1);
        const auto box = bannerBox();
        ASSERT_TRUE(box);
        EXPECT_GT(box->center().y, 600);
        EXPECT_TRUE(box->intersection(title.getWorldBox()).empty());
        for (const Label* line : lines) EXPECT_TRUE(box->intersection(line->getWorldBox()).empty());
        if (!oneLine) screenshot("banner_beside_a_title");
        screen.removeFromParent();
        CompRollText::closeBase();
        postEvent(event::GlobalBCView{event::GlobalBCView::Kind::exit});
        advance(1);
    }
}

// As on the salute's page, which opens over the harbour: its lines fill the middle of the upper third, and its list of
// winners beside them writes each line in runs of colours. The banner grows in beside the lines, below the harbour's
// top bar, which the page hides once it has come in, or over the list's first row before it fills. It takes the top
// row as soon as that is free, while it still grows in, and leaves a row of coloured runs that fills beneath it as it
// leaves a plain text.
TEST_F(MarqueeTest, TheBannerTakesTheTopRowThatAPageFreesAndLeavesAListRowThatFillsBeneathIt) {
    for (const bool rowFillsLater : {false, true}) {
        SCOPED_TRACE(rowFillsLater ? "a row fills beneath it" : "the harbour's top bar goes beneath the page");
        Node& screen = narrowScreen();
        addButton(screen, {894, 587, 50, 50});
        for (float top = 580; top > 420; top -= 30) {
            auto& line = screen.add<Label>("活动期间，每次鸣炮都可获得丰厚奖励", 20);
            line.setAnchorPoint({});
            line.setPosition({330, top - line.getContentSize().height});
        }
        Node& harbour = screen.add<Node>();
        for (float x = 20; x < 880; x += 140) {
            auto& figure = harbour.add<Label>("53,240K", 20);
            figure.setAnchorPoint({});
            figure.setPosition({x, 604});
        }
        CompRollText::createBase(pattern, bar);
        bar.setVisible(false);
        broadcastGlobal();
        advance(2.0 / 60);
        ASSERT_TRUE(findShown("banner"));
        const Rect first = findShown("banner")->getWorldBox();
        ASSERT_LT(first.center().y, 600) << "below the harbour's top bar at first";
        auto& row = screen.add<RichText>(std::vector<TextRun>{{.text = " 9:00  恭喜1区", .color = Color::rgb(0xFFFFFF)},
                                                              {.text = "铁血舰长", .color = Color::rgb(0x40A0FF)},
                                                              {.text = "获得大奖", .color = Color::rgb(0xFFFFFF)}});
        row.setPosition(first.center());
        row.setVisible(false);
        if (rowFillsLater) {
            advance(1);
            ASSERT_TRUE(bannerBox());
            row.setVisible(true);
            advance(.6);
        } else {
            harbour.setVisible(false);
            advance(1);
        }
        const auto box = bannerBox();
        ASSERT_TRUE(box);
        if (rowFillsLater) {
            EXPECT_TRUE(box->intersection(row.getWorldBox()).empty()) << box->center().x << "," << box->center().y;
        } else {
            EXPECT_GT(box->center().y, 600);
        }
        screen.removeFromParent();
        advance(20);
    }
}

// As when a page closes over the harbour: the banner stands on the page, and the harbour's row of buttons, which comes
// beneath it as the page fades out, sends it elsewhere. It fades out and grows in at its new place only once the
// page has gone, rather than over the page's last sight.
TEST_F(MarqueeTest, TheBannerThatAPageLeavingSendsElsewhereGrowsInOnceThePageHasGone) {
    CompRollText::createBase(pattern, bar);
    bar.setVisible(false);
    broadcastGlobal();
    advance(1);
    const auto first = bannerBox();
    ASSERT_TRUE(first);
    Node& harbour = SceneHelper::get().getLayer(BASE_LYAER).add();
    for (float x = 0; x < winSize().width; x += 80) addButton(harbour, {x, first->y, 76, first->height});
    harbour.setVisible(false);

    // As a page that has begun to leave, it no longer takes the taps that would reach the harbour.
    const std::function<void(Node&)> letTapsThrough = [&](Node& node) {
        if (auto* clickable = node.findComponent<Clickable>()) clickable->setEnabled(false);
        for (const Ref<Node>& child : node.getChildren()) letTapsThrough(*child);
    };
    letTapsThrough(SceneHelper::get().getLayer(LEVEL_BASE_II_LYAER));
    letTapsThrough(SceneHelper::get().getLayer(BASE_II_LYAER));
    page->closeView();
    harbour.setVisible(true);
    int frames = 0;
    for (; page->isOpen() && frames < 120; ++frames) {
        advance(1.0 / 60);
        const Node* banner = findShown("banner");
        if (!banner || !page->isOpen()) continue;
        EXPECT_LT(apart(banner->getWorldBox().center(), first->center()), 1) << "frame " << frames;
    }
    EXPECT_GT(frames, 3) << "the page fades out";
    advance(1);
    const auto box = bannerBox();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->top() <= first->y + 4 || box->y >= first->top() - 4) << box->center().y;
    harbour.removeFromParent();
    advance(20);
}

// As in the harbour, where a toast stands in the marquee's row below the top bar and the rows beneath are full of
// buttons: the only place left lies over the top bar's counters. The banner waits for the toast to go rather than hide
// a counter meanwhile, and then stands in the marquee's row.
TEST_F(MarqueeTest, TheBannerWaitsForAToastThatHoldsTheOnlyPlaceClearOfTextsRatherThanCoverOne) {
    Node& screen = narrowScreen();
    for (float x = 0; x < 960; x += 80) {
        for (float y = 0; y < 440; y += 80) addButton(screen, {x, y, 76, 76});
    }
    std::vector<Label*> counters;
    for (float x = 20; x < 900; x += 140) {
        auto& counter = screen.add<Label>("53,240K", 20);
        counter.setAnchorPoint({});
        counter.setPosition({x, 604});
        counters.push_back(&counter);
    }
    const Rect toast{300, 520, 360, 40};
    const OverlayRoom::Claim claim = OverlayRoom::get().claim([&] { return std::vector<Rect>{toast}; });
    CompRollText::createBase(pattern, bar);
    bar.setVisible(false);
    broadcastGlobal();
    for (int tenth = 0; tenth < 15; ++tenth) {
        advance(.1);
        if (const auto box = bannerBox()) {
            for (const Label* counter : counters) {
                EXPECT_TRUE(box->intersection(counter->getWorldBox()).empty()) << tenth << ": " << box->center().y;
            }
        }
    }
    OverlayRoom::get().release(claim);
    advance(1);
    const auto box = bannerBox();
    ASSERT_TRUE(box);
    EXPECT_LE(box->top(), 604);
    EXPECT_GT(box->y, 476);
}

// As when a commander's card is revealed on a narrow window: the card fills the middle, the headings the top and the
// buttons the foot, and beside the card less than the banner's width is left. It stands there narrower rather than
// over the card.
TEST_F(MarqueeTest, TheBannerStandsNarrowerBesideACardThatLeavesLessThanItsWidth) {
    Node& screen = narrowScreen();
    const Button& card = addButton(screen, {340, 129, 280, 400});
    addButton(screen, {0, 532, 960, 108});
    addButton(screen, {0, 0, 960, 126});
    CompRollText::createBase(pattern, bar);
    bar.setVisible(false);
    broadcastGlobal();
    advance(1);
    const auto box = bannerBox();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->intersection(card.getWorldBox()).empty()) << box->center().x << " " << box->width;
    EXPECT_GE(box->width, 300);
}

// As on a narrow window's chapter of the campaign: between the top bar's buttons and the stages' cards, a row holds the
// chapter's name at its left and, at its right, a framed box whose star count is a button. The banner narrows into the
// row between the two, and keeps off the box's frame, a little apart, as it keeps off the button that the box holds.
TEST_F(MarqueeTest, TheBannerKeepsOffTheFrameOfABoxThatHoldsAButton) {
    Node& screen = narrowScreen();
    addButton(screen, {0, 588, 960, 52});
    addButton(screen, {0, 0, 960, 480});
    auto& name = screen.add<Label>("七尾", 30);
    name.setPosition({54, 534});
    auto& chests = screen.add<Panel>(Size{440, 84});
    chests.setBackground("kit/card");
    chests.setPosition({504, 492});
    addButton(chests, {12, 12, 120, 60});
    CompRollText::createBase(pattern, bar);
    bar.setVisible(false);
    broadcastGlobal();
    advance(1);
    const auto box = bannerBox();
    ASSERT_TRUE(box);
    EXPECT_LE(box->right(), chests.getWorldBox().x - 8) << box->center().x << " " << box->width;
    EXPECT_TRUE(coversNone(*box, {name.getWorldBox()}));
}

// Where every place of the window lies over a control, the banner waits out of sight, its words held where they stand,
// and grows in once the screen beneath has gone.
TEST_F(MarqueeTest, TheBannerWaitsWhileTheScreenLeavesItNoPlaceAndComesOnceOneOpens) {
    Node& screen = narrowScreen();
    for (float x = 0; x < 960; x += 80) {
        for (float y = 0; y < 640; y += 80) addButton(screen, {x, y, 76, 76});
    }
    CompRollText::createBase(pattern, bar);
    bar.setVisible(false);
    broadcastGlobal();
    advance(.5);
    EXPECT_FALSE(findShown("banner"));
    Node* words = SceneHelper::get().getLayer(VIDEO_LYAER).findChild("word_bg");
    ASSERT_TRUE(words);
    ASSERT_FALSE(words->getChildren().empty());
    const Node& first = *words->getChildren().back();
    const float held = first.getPosition().x;
    advance(3);
    EXPECT_FALSE(findShown("banner"));
    EXPECT_EQ(first.getPosition().x, held);

    screen.removeFromParent();
    postEvent(event::ViewOpt{event::ViewOpt::Kind::realclose});
    advance(1);
    EXPECT_TRUE(bannerBox());
    EXPECT_LT(first.getPosition().x, held);
}

// A dialog over the screen, on a shade across the window: the banner keeps off the dialog's panel where the window
// has room beside it, rather than taking the shade for the dialog and lying over the panel's edge.
TEST_F(MarqueeTest, TheBannerKeepsOffAnOpenDialogsPanel) {
    for (const Size window : {Size{960, 640}, Size{1136, 640}}) {
        SCOPED_TRACE(window.width);
        page->getView().setVisible(false);
        Director::get().setWinSize(window);
        const auto dialog = make<ViewBaseLogic>("sample/SamplePopup", DIALOG_LYAER);
        dialog->openView();
        settle();
        CompRollText::createBase(pattern, bar);
        bar.setVisible(false);
        broadcastGlobal();
        advance(1);
        const auto box = bannerBox();
        ASSERT_TRUE(box);
        const Node* panel = findShown("popup");
        ASSERT_TRUE(panel);
        EXPECT_TRUE(box->intersection(panel->getWorldBox()).empty()) << box->center().y << " " << box->width;
        dialog->closeView();
        advance(15);
    }
}

TEST_F(MarqueeTest, AnOperatorsAnnouncementRunsInItsWindowAndWaitsForTheMainScene) {
    MainBrodcastList::get().init();
    const auto showsWithin = [this](const char* text, double seconds) {
        for (double waited = 0; waited < seconds; waited += .5) {
            if (shows(text)) return true;
            advance(.5);
        }
        return shows(text);
    };
    const std::int64_t now = Time::getTime();
    server.push<pb::DseLocalBrodcastList>(fmt::format(
        R"(localbrodcastinfo {{ id: "a" content: "今晚维护" begintime: {} endtime: {} limittime: 100 }}
           localbrodcastinfo {{ id: "b" content: "新服开启" begintime: {} }}
           localbrodcastinfo {{ id: "c" content: "已经过期" begintime: {} endtime: {} }})",
        now + 40, now + 400, now, now - 100, now - 50));
    advance(1);
    EXPECT_EQ(MainBrodcastList::get().getEntries().size(), 2u) << "the one whose window has closed is dropped";

    // No main scene yet: what is due waits for it.
    CompRollText::createBase(pattern, bar);
    EXPECT_TRUE(showsWithin("新服开启", 30));
    EXPECT_EQ(MainBrodcastList::get().getEntries().size(), 1u) << "one that runs once is done";
    EXPECT_FALSE(shows("今晚维护"));

    EXPECT_TRUE(showsWithin("今晚维护", 40));
    advance(40);
    EXPECT_FALSE(shows("今晚维护"));
    EXPECT_TRUE(showsWithin("今晚维护", 80)) << "it comes back every limittime";

    server.push<pb::DseDelLocalBrodcast>(R"(id: "a")");
    EXPECT_TRUE(MainBrodcastList::get().getEntries().empty());
    advance(60);
    EXPECT_FALSE(showsWithin("今晚维护", 120));
}

TEST_F(MarqueeTest, AnAnnouncementWithWildTimesNeitherOverflowsNorRepeatsEachFrame) {
    MainBrodcastList::get().init();
    CompRollText::createBase(pattern, bar);
    server.push<pb::DseLocalBrodcastList>(
        R"(localbrodcastinfo { id: "x" content: "乱" begintime: -9223372036854775808 limittime: 1 }
           localbrodcastinfo { id: "y" content: "远" begintime: 9223372036854775807 endtime: -1 })");
    advance(3);
    ASSERT_EQ(MainBrodcastList::get().getEntries().size(), 2u);
    const MainBrodcastList::Entry& often = MainBrodcastList::get().getEntries()[0];
    EXPECT_EQ(often.every, MainBrodcastList::kShortestRepeat);
    EXPECT_GT(often.due, Time::getTime());
}

}  // namespace
}  // namespace zorvy
