#include "core/Prompts.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <optional>

#include "core/EventSystem.h"
#include "core/Scheduler.h"
#include "core/events/ViewEvents.h"
#include "engine/action/Actions.h"
#include "engine/input/Clickable.h"
#include "engine/input/Input.h"
#include "engine/render/NineSlice.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/timeline/Timeline.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Panel.h"
#include "net/NetLoadingViewLogic.h"
#include "routes/CommonRoutes.h"
#include "routes/Router.h"
#include "tests/support/ScreenTest.h"
#include "ui/prompts/TipsManager.h"
#include "ui/screen/ClearPlace.h"
#include "ui/screen/LevelXViewLogic.h"
#include "ui/screen/SceneHelper.h"
#include "ui/screen/ViewStack.h"

namespace zorvy {
namespace {

/// What reaches the node of its own opacity and those above it, 0 to 255.
float opacityOf(const Node& node) {
    float opacity = 255;
    for (const Node* at = &node; at; at = at->getParent()) opacity *= at->getOpacity() / 255.f;
    return opacity;
}

/// The view of the screen on a layer that the node is part of.
const Node& viewOf(const Node& node) {
    const Node* at = &node;
    while (at->getParent() && at->getParent()->getParent() && at->getParent()->getParent()->getParent()) {
        at = at->getParent();
    }
    return *at;
}

/// Whether a view of a layer is drawn after another.
bool drawnAbove(const Node& view, const Node& other) {
    if (view.getParent() != other.getParent()) return view.getParent()->getZOrder() > other.getParent()->getZOrder();
    if (view.getZOrder() != other.getZOrder()) return view.getZOrder() > other.getZOrder();
    const auto& views = view.getParent()->getChildren();
    const auto at = [&](const Node& one) {
        return std::ranges::find_if(views, [&](const Ref<Node>& child) { return child.get() == &one; });
    };
    return at(view) > at(other);
}

struct PromptsTest : ScreenTest {
    std::function<void()> note(std::string word) {
        return [this, word] { calls += word; };
    }
    std::string calls;
};

TEST_F(PromptsTest, ADialogShowsTheButtonsThatHaveCaptions) {
    const struct {
        DialogOptions options;
        bool left, right;
    } cases[] = {{{}, true, true},
                 {{.leftText = "甲"}, true, false},
                 {{.rightText = "乙"}, false, true},
                 {{.leftText = "甲", .oneButton = true}, false, true}};
    for (const auto& expected : cases) {
        const DialogId dialog = showDialog(expected.options);
        settle();
        const Node* left = findShown("btn_left");
        const Node* right = findShown("btn_right");
        EXPECT_EQ(left != nullptr, expected.left);
        EXPECT_EQ(right != nullptr, expected.right);
        if (!left != !right) EXPECT_NEAR((left ? left : right)->getWorldBox().center().x, 480, 1);
        Prompts::get().closeDialog(dialog);
    }
}

TEST_F(PromptsTest, TheLastAnswerRunsOnceTheDialogIsGone) {
    createDiagBase({.title = "温馨提示",
                    .content = "是否花费%s钻石重置关卡？",
                    .leftCallback = note("left"),
                    .rightCallback = note("right")},
                   {{"50"}});
    settle();
    screenshot("dialog");
    tap("btn_right");
    tap("btn_left");
    EXPECT_EQ(calls, "");
    settle();
    EXPECT_EQ(calls, "left");
    EXPECT_FALSE(ViewStack::get().getTopLogic());
}

TEST_F(PromptsTest, ADialogClosedAtOnceNeverComesBack) {
    showDialog({.content = "一闪而过", .dismissCallback = note("dismissed")});
    ViewStack::get().getTopLogic()->closeAtOnce();
    settle();
    EXPECT_FALSE(shows("一闪而过"));
    EXPECT_EQ(calls, "");
}

TEST_F(PromptsTest, ColouredPiecesLongerThanEighteenCharactersWrapNarrowerThanPlainText) {
    std::string line;
    for (int i = 0; i < 11; ++i) line += "舰队";
    for (const bool coloured : {false, true}) {
        const DialogId dialog =
            coloured ? createDiagBase({.content = line + "%s"}, {{"50"}}) : showDialog({.content = line + "50"});
        settle();
        const Node* content = findShown("txt_content");
        ASSERT_TRUE(content);
        screenshot(coloured ? "dialog_pieces" : "dialog_plain");
        EXPECT_EQ(content->getContentSize().width <= 480, coloured);
        Prompts::get().closeDialog(dialog);
        settle();
    }
}

TEST_F(PromptsTest, ALongTextScrollsAndStaysInTheWindow) {
    std::string rules;
    for (int i = 0; i < 40; ++i) rules += "舰队每日可出击五次，胜利后获得勇气。";
    showDialog({.title = "规则", .content = rules, .bgClick = true});
    settle();
    Input::get().tap({5, 5});
    settle();
    screenshot("dialog_long");
    ASSERT_TRUE(findShown("scroll_content"));
    EXPECT_GT(findShown("btn_right")->getWorldBox().y, 0);
}

TEST_F(PromptsTest, ASentenceWithHighlightedFiguresStandsOnOneLineInASmallerFont) {
    const TextPieces figures{{"6480", palette::white}, {"6480", palette::white}};
    for (const bool oneLine : {false, true}) {
        const DialogId dialog = createDiagConfirm(
            {.title = "温馨提示", .content = "恭喜您已充值%s钻石，额外获得%s钻石首充奖励！", .oneLine = oneLine},
            figures);
        settle();
        screenshot(oneLine ? "dialog_one_line" : "dialog_pieces_wrapped");
        const auto* content = dynamic_cast<const Label*>(findShown("txt_content"));
        ASSERT_TRUE(content);
        EXPECT_EQ(content->getLineCount() == 1, oneLine);
        for (const TextRun& run : content->getRuns()) EXPECT_EQ(run.fontSize == 20, oneLine);
        Prompts::get().closeDialog(dialog);
        settle();
    }
}

TEST_F(PromptsTest, AWideTextLowerThanItsScrollingAreaStandsInItsMiddleAndATallerOneAtItsTop) {
    const std::string line = "今晚八点集合进攻敌方港口，各舰准时出发。";
    for (const int lines : {1, 12, 40}) {
        std::string notice;
        for (int i = 0; i < lines; ++i) notice += line;
        const DialogId dialog =
            createDiagConfirm({.title = "查看部署", .content = "%s", .fixedWidth = true}, {{notice, palette::white}});
        settle();
        screenshot(fmt::format("dialog_wide_{}", lines));
        const Node* scroll = findShown("scroll_content");
        const Node* text = findShown("txt_long_content");
        ASSERT_TRUE(scroll && text);
        const Rect area = scroll->getWorldBox();
        const Rect shown = text->getWorldBox();
        if (shown.height < area.height) {
            EXPECT_NEAR(shown.center().y, area.center().y, 1) << lines;
        } else {
            EXPECT_NEAR(shown.top(), area.top(), 1) << lines;
        }
        Prompts::get().closeDialog(dialog);
        settle();
    }
}

TEST_F(PromptsTest, TheInputBoxAnswersOnlyOnceWithItsTextCutToTheLimit) {
    open(route::InputBox{.title = "军团公告", .text = "今晚", .maxLen = 6, .cbR = [&](auto& text) { calls += text; }});
    settle();
    tap("TextField_1");
    Input::get().textEntered("八点集合出击");
    screenshot("input_box");
    tap("确 认");
    tap("确 认");
    EXPECT_EQ(calls, "今晚八点集合");
}

// Its two buttons are the only ways out, and each answers only its own callback.
TEST_F(PromptsTest, TheInputBoxHasNoCloseButtonOfItsOwn) {
    open(route::InputBox{.cbR = [&](auto&) { calls += "R"; }});
    settle();
    EXPECT_FALSE(findShown("btn_close"));
    tap("取 消");
    settle();
    EXPECT_FALSE(findShown("TextField_1"));
    EXPECT_EQ(calls, "");
}

TEST_F(PromptsTest, TheChoicesReportWhatWasChosen) {
    std::vector<int> chosen;
    open(route::ChooseByQuality{[&](auto&, auto& ticked) { chosen = ticked; }});
    settle();
    tap("check_2");
    tap("check_4");
    screenshot("quality_choice");
    tap("btn_ok");
    EXPECT_EQ(chosen, (std::vector{2, 4}));

    open(route::SweepSelect{{.title = "扫荡", .content = "今日还可扫荡20次", .rightCallback = note("five")}});
    settle();
    screenshot("sweep_choice");
    tap("Button_1_Copy");
    settle();
    EXPECT_EQ(calls, "five");
}

TEST_F(PromptsTest, ToastsAndFloatingWordsTakeTurnsAndAllGo) {
    for (const char* text : {"金币不足", "获得原油×20", "扫荡完成"}) showTips(text);
    EXPECT_TRUE(shows("金币不足"));
    EXPECT_FALSE(shows("扫荡完成"));
    advance(1);
    screenshot("toasts");
    EXPECT_NEAR(findShown("金币不足")->getWorldBox().y - findShown("扫荡完成")->getWorldBox().y, 80, 1);
    advance(3);

    for (int line = 1; line <= 7; ++line) Prompts::get().addFloatingWord(fmt::format("攻击+{}", line));
    EXPECT_FALSE(shows("攻击+6"));
    advance(4.2);
    screenshot("floating_words");
    EXPECT_TRUE(shows("攻击+7"));
    advance(10.2);
    EXPECT_FALSE(shows("攻击") || shows("扫荡完成"));
}

TEST_F(PromptsTest, FloatingWordsStayTwoSecondsEachAndTheStackRisesALineAtATime) {
    const Vec2 anchor{winSize().width / 2, winSize().height - 50};
    const auto heightOf = [this](const char* text) -> std::optional<float> {
        const Node* label = findShown(text);
        return label ? std::optional(label->getWorldBox().center().y) : std::nullopt;
    };
    // One word stands still at the anchor on its strip, and goes at once when its time is up.
    Prompts::get().addFloatingWord("攻击+1");
    advance(.1);
    const Node* label = findShown("攻击+1");
    ASSERT_TRUE(label);
    EXPECT_NEAR(label->getWorldBox().center().x, anchor.x, .5);
    const NineSlice* strip = nullptr;
    for (const Ref<Node>& part : label->getParent()->getChildren()) {
        if (const auto* slice = dynamic_cast<const NineSlice*>(part.get())) strip = slice;
    }
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->getOpacity(), 160);
    EXPECT_NEAR(strip->getContentSize().width, label->getContentSize().width + 20, .5);
    EXPECT_NEAR(strip->getContentSize().height, label->getContentSize().height + 2, .5);
    screenshot("floating_word");
    advance(1.8);
    EXPECT_NEAR(*heightOf("攻击+1"), anchor.y, .5);
    EXPECT_NEAR(opacityOf(*label), 255, 1);
    advance(.15);
    EXPECT_FALSE(shows("攻击+1")) << "the last word of a stack goes without fading";
    advance(.05);

    // Two together: the second waits a line below, then the stack slides up a line in half a second at even speed,
    // the first fading out a fifth of a second into the slide.
    Prompts::get().addFloatingWord("防御+2");
    Prompts::get().addFloatingWord("速度+3");
    struct Moment {
        double at;
        std::optional<float> first, second;
    };
    const float line = 35;
    double now = 0;
    for (const auto& [at, first, second] :
         std::vector<Moment>{{.1, anchor.y, anchor.y - line},
                             {1.9, anchor.y, anchor.y - line},
                             {2.1, anchor.y + 7, anchor.y - line + 7},
                             {2.35, std::nullopt, anchor.y - line + 14 + 21 * .15f / .3f},
                             {2.6, std::nullopt, anchor.y},
                             {3.95, std::nullopt, anchor.y},
                             {4.05, std::nullopt, std::nullopt}}) {
        advance(at - now);
        now = at;
        for (const auto& [text, height] : {std::pair{"防御+2", first}, std::pair{"速度+3", second}}) {
            const std::optional<float> shown = heightOf(text);
            EXPECT_EQ(shown.has_value(), height.has_value()) << text << " at " << at;
            if (shown && height) EXPECT_NEAR(*shown, *height, 1.5) << text << " at " << at;
        }
    }

    // Seven at once: five stand, and each of the other two joins at the foot of the stack as one goes.
    for (int word = 1; word <= 7; ++word) Prompts::get().addFloatingWord(fmt::format("暴击+{}", word));
    advance(.1);
    for (int word = 1; word <= 5; ++word) {
        EXPECT_NEAR(*heightOf(fmt::format("暴击+{}", word).c_str()), anchor.y - line * static_cast<float>(word - 1),
                    .5);
    }
    EXPECT_FALSE(shows("暴击+6"));
    advance(2.5);
    EXPECT_FALSE(shows("暴击+1"));
    EXPECT_NEAR(*heightOf("暴击+6"), anchor.y - line * 4, .5);
    EXPECT_FALSE(shows("暴击+7"));
    advance(2);
    EXPECT_NEAR(*heightOf("暴击+7"), anchor.y - line * 4, .5);
    advance(9.35);
    EXPECT_TRUE(shows("暴击+7")) << "the last goes fourteen seconds after the seven came";
    advance(.1);
    EXPECT_FALSE(shows("暴击"));

    // Closing mid-slide takes the lines and the queue along, and the next word starts a stack of its own.
    for (int word = 1; word <= 7; ++word) Prompts::get().addFloatingWord(fmt::format("闪避+{}", word));
    advance(2.1);
    Prompts::get().closeFloatingWords();
    advance(3);
    EXPECT_FALSE(shows("闪避"));
    Prompts::get().addFloatingWord("命中+1");
    advance(.1);
    EXPECT_NEAR(*heightOf("命中+1"), anchor.y, .5);
    advance(2);
    EXPECT_FALSE(shows("命中+1"));
}

TEST_F(PromptsTest, TheStartUpsToastsStandTogether200BelowTheTop) {
    TipsManager::get().startingUp();
    showTips("白名单秘钥不能为空");
    showTips("Test CDN: 127.0.0.1");
    advance(1);
    const Node* first = findShown("白名单秘钥不能为空");
    const Node* second = findShown("Test CDN: 127.0.0.1");
    ASSERT_TRUE(first && second) << "both at once, without waiting their turn";
    screenshot("startup_toasts");
    EXPECT_NEAR(first->getWorldBox().center().y, second->getWorldBox().center().y, 0.5) << "one on the other";
    for (const Ref<Node>& toast : SceneHelper::get().getLayer(TIPS_LYAER).getChildren()) {
        EXPECT_EQ(toast->getPosition(), (Vec2{winSize().width / 2, winSize().height - 200}));
    }
    advance(10);
    EXPECT_FALSE(shows("白名单秘钥不能为空") || shows("Test CDN: 127.0.0.1"));

    TipsManager::get().gameReady();
    showTips("金币不足");
    showTips("扫荡完成");
    EXPECT_FALSE(shows("扫荡完成")) << "in the game, toasts take turns";
    advance(10);
}

// As the debug build's loading time, told as the start-up ends: the harbour comes beneath it with its activity bar
// where it stands, and it moves off the bar's button rather than stand over it for the rest of its time; and as a
// failed request's word when the game's notice opens beneath it, it moves off the notice's lines where the window has
// room.
TEST_F(PromptsTest, AStartUpsToastMovesOffAButtonOrALineThatComesBeneathIt) {
    for (const bool line : {false, true}) {
        SCOPED_TRACE(line ? "a line" : "a button");
        TipsManager::get().startingUp();
        showTips("0.37");
        advance(0.5);
        const Node* word = findShown("0.37");
        ASSERT_TRUE(word);
        const Ref<Node> strip(word->getParent()->findChild("word_bg"));
        Node& layer = SceneHelper::get().getLayer(BASE_LYAER);
        Node& under = line ? static_cast<Node&>(layer.add<Label>("充值不会产生任何费用，钻石会立即到账。", 22))
                           : static_cast<Node&>(layer.add<Button>());
        if (!line) under.setContentSize({80, 80});
        under.setPosition(strip->getWorldBox().center() + Vec2{20, line ? 0 : 10});
        TipsManager::get().gameReady();
        // It looks every quarter of a second, and fades out and in again at its new place.
        advance(0.5);
        EXPECT_TRUE(strip->getWorldBox().intersection(under.getWorldBox()).empty()) << strip->getWorldBox().center().y;
        advance(10);
        under.removeFromParent();
    }
}

// A start-up's toast that has moved off a notice's line beneath it slides out clear of it too, rather than rise over
// the line that it moved off as it fades away.
TEST_F(PromptsTest, AStartUpsToastThatMovedOffALineSlidesOutClearOfIt) {
    TipsManager::get().startingUp();
    showTips("网络请求失败，请检查网络");
    advance(0.5);
    const Node* word = findShown("网络请求失败，请检查网络");
    ASSERT_TRUE(word);
    const Ref<Node> strip(word->getParent()->findChild("word_bg"));
    // The notice's last line just above where it stands, as it opens beneath it.
    Label& line = SceneHelper::get().getLayer(BASE_LYAER).add<Label>("充值不会产生任何费用，钻石会立即到账。", 22);
    line.setPosition(strip->getWorldBox().center() + Vec2{0, 12});
    TipsManager::get().gameReady();
    advance(0.5);
    ASSERT_TRUE(strip->getWorldBox().intersection(line.getWorldBox()).empty()) << "it moves off the line";
    int over = 0;
    for (int frame = 0; frame < 600 && findShown("网络请求失败，请检查网络"); ++frame) {
        advance(1.0 / 60);
        if (opacityOf(*strip) >= 32 && !strip->getWorldBox().intersection(line.getWorldBox()).empty()) ++over;
    }
    EXPECT_EQ(over, 0) << "frames in which a player sees it over the line";
    line.removeFromParent();
}

// As a failed request's word when the game's notice, which opened beneath it as it loaded, shows its lines: the toast
// starts to leave the line that comes beneath it in the frame in which the line comes, rather than stand over it until
// its next look a quarter of a second on; also where it has moved, unseen, off what lay at its place in its first
// frame, as off the logo, and the notice's line comes in its second beneath the place it moved to.
TEST_F(PromptsTest, AStartUpsToastLeavesALineThatComesBeneathItInTheFrameItComes) {
    for (const bool afterAMove : {false, true}) {
        SCOPED_TRACE(afterAMove ? "after a move in its first frame" : "just after a look");
        Button& logo = SceneHelper::get().getLayer(BASE_LYAER).add<Button>();
        logo.setContentSize({80, 80});
        logo.setPosition({winSize().width / 2, winSize().height - 200});
        logo.setVisible(afterAMove);
        TipsManager::get().startingUp();
        showTips("网络请求失败，请检查网络");
        const Node* word = findShown("网络请求失败，请检查网络");
        ASSERT_TRUE(word);
        const Ref<Node> strip(word->getParent()->findChild("word_bg"));
        if (afterAMove) {
            nextFrame();
            ASSERT_TRUE(strip->getWorldBox().intersection(logo.getWorldBox()).empty());
        } else {
            advance(0.26);
        }
        Label& line = SceneHelper::get().getLayer(BASE_LYAER).add<Label>("充值不会产生任何费用，钻石会立即到账。", 22);
        line.setPosition(strip->getWorldBox().center() + Vec2{0, 16});
        int standing = 0;
        for (int frame = 0; frame < 30; ++frame) {
            nextFrame();
            if (opacityOf(*strip) >= 240 && !strip->getWorldBox().intersection(line.getWorldBox()).empty()) ++standing;
        }
        EXPECT_LE(standing, 1) << "frames in which it stands over the line as it did";
        EXPECT_TRUE(strip->getWorldBox().intersection(line.getWorldBox()).empty()) << strip->getWorldBox().center().y;
        TipsManager::get().gameReady();
        advance(10);
        line.removeFromParent();
        logo.removeFromParent();
    }
}

TEST_F(PromptsTest, ToastsOnAScreenFullOfButtonsCoverNoneAndStayInTheWindow) {
    // The frames of common/TipsNode's timeline between which a toast stands.
    constexpr int kSlidIn = 10;
    constexpr int kSlidesOut = 110;
    // Buttons fill the window but for a strip along its top, too low for a toast, and one gap at the foot.
    std::vector<Rect> buttons;
    for (float y = 0; y < 580; y += 56) {
        for (float x = y == 0 ? 720 : 0; x < 960; x += 120) {
            Button& button = SceneHelper::get().getLayer(BASE_LYAER).add<Button>();
            button.setAnchorPoint({0, 0});
            button.setContentSize({116, 52});
            button.setPosition({x, y});
            buttons.push_back(button.getWorldBox());
        }
    }
    showTips("已领取");
    for (int captain = 1; captain <= 5; ++captain) {
        showTips(fmt::format("激活百科-第{}位将领，所有上阵将领爆破防御：+35", captain));
    }
    for (int step = 0; step < 12; ++step) {
        advance(0.25);
        for (const Ref<Node>& toast : SceneHelper::get().getLayer(TIPS_LYAER).getChildren()) {
            const Node* strip = toast->isShown() ? toast->findChild("word_bg") : nullptr;
            if (!strip || !strip->isShown()) continue;
            const Rect box = strip->getWorldBox();
            EXPECT_GE(box.x, 0) << step;
            EXPECT_LE(box.right(), winSize().width) << step;
            // Only while it slides in and out may it cross a button.
            const Timeline* timeline = toast->findComponent<Timeline>();
            if (!timeline || timeline->getCurrentFrame() < kSlidIn || timeline->getCurrentFrame() > kSlidesOut)
                continue;
            for (const Rect& button : buttons) EXPECT_TRUE(box.intersection(button).empty()) << step;
        }
    }
    advance(10);
}

// As on the harbour, where a toast's place lies in a band between the marquee and the activity bar only a little
// taller than it: it fades in and out there without rising across either, whether the band is there when it comes or
// comes beneath it as it slides in, as when a page closes over the harbour.
TEST_F(PromptsTest, AToastInABandWithoutRoomToRiseFadesWithoutCrossingWhatBoundsIt) {
    for (const bool bandComesLater : {false, true}) {
        SCOPED_TRACE(bandComesLater ? "the band comes beneath it" : "the band is there");
        Node& layer = SceneHelper::get().getLayer(BASE_LYAER);
        std::vector<Ref<Button>> buttons;
        const auto fill = [&] {
            for (float y = 0; y < 640; y += 56) {
                for (float x = 0; x < 960; x += 120) {
                    const float bottom = y < 500 ? y : std::max(y, 542.f);
                    const float top = std::min(y + 56, y < 500 ? 500.f : 640.f);
                    if (top <= bottom) continue;
                    Button& button = layer.add<Button>();
                    button.setAnchorPoint({0, 0});
                    button.setContentSize({116, top - bottom});
                    button.setPosition({x, bottom});
                    buttons.emplace_back(button);
                }
            }
        };
        if (!bandComesLater) fill();
        showTips("没有加入军团");
        advance(2.0 / 60);
        if (bandComesLater) fill();
        // It looks again for its place at the end of the frame, and fades out and in again at its new place.
        advance(0.25);
        bool seen = false;
        for (int frame = 0; frame < 150; ++frame) {
            advance(1.0 / 60);
            const Node* word = findShown("没有加入军团");
            if (!word) continue;
            seen = true;
            const Rect strip = word->getParent()->findChild("word_bg")->getWorldBox();
            for (const Ref<Button>& button : buttons) {
                EXPECT_TRUE(strip.intersection(button->getWorldBox()).empty())
                    << frame << ": " << strip.y << " to " << strip.top();
            }
        }
        EXPECT_TRUE(seen);
        advance(5);
        for (const Ref<Button>& button : buttons) button->removeFromParent();
    }
}

// As on the harbour when the power panel stands below the top bar: the only place clear of the lines beneath lies just
// above the panel, too close to rise in from below. The toast stands there and only fades, rather than over the lines.
TEST_F(PromptsTest, AToastStandsJustAboveAnotherOverlayRatherThanOverTheLines) {
    Node& layer = SceneHelper::get().getLayer(BASE_LYAER);
    std::vector<Rect> lines;
    for (float y = 15; y < 540; y += 30) {
        for (float x = 80; x < 960; x += 160) {
            Label& line = layer.add<Label>("战舰工厂", 22);
            line.setPosition({x, y});
            lines.push_back(line.getWorldBox());
        }
    }
    const Rect panel{0, 540, 960, 56};
    const OverlayRoom::Claim claim = OverlayRoom::get().claim([panel] { return std::vector<Rect>{panel}; });
    showTips("改造成功");
    for (int frame = 0; frame < 120; ++frame) {
        advance(1.0 / 60);
        const Node* word = findShown("改造成功");
        if (!word) continue;
        const Rect strip = word->getParent()->findChild("word_bg")->getWorldBox();
        EXPECT_TRUE(coversNone(strip, lines)) << frame << ": " << strip.y;
        EXPECT_TRUE(strip.intersection(panel).empty()) << frame << ": " << strip.y;
    }
    OverlayRoom::get().release(claim);
    advance(10);
}

// As when a draw's reply tells its toast and opens the drawn card's screen in the same frame: the toast moves off the
// card at once, in the next frame.
TEST_F(PromptsTest, AToastMovesOffAScreenOpenedBeneathItInTheSameFrameAtOnce) {
    showTips("抽奖成功");
    const Node* word = findShown("抽奖成功");
    ASSERT_TRUE(word);
    const Node& strip = *word->getParent()->findChild("word_bg");
    Button& card = SceneHelper::get().getLayer(BASE_LYAER).add<Button>();
    card.setContentSize({280, 400});
    card.setPosition(strip.getWorldBox().center());
    advance(2.0 / 60);
    EXPECT_TRUE(strip.getWorldBox().intersection(card.getWorldBox()).empty()) << strip.getWorldBox().center().y;
    advance(10);
}

// As when a ship is sent into battle from the ship list: its collection bonus, told a while after the ship came, comes
// up as the list closes over the harbour, later in the same frame or in the next one after the toast's own first look.
// The toast is never drawn over the harbour's buildings, not even in that frame, nor when a screen opens beneath it.
TEST_F(PromptsTest, AToastNeverShowsOverWhatComesBeneathItAsItComesUp) {
    enum class Change { ListGoesInItsFrame, ScreenOpensInItsFrame, ListGoesInTheNext };
    for (const Change change : {Change::ListGoesInItsFrame, Change::ScreenOpensInItsFrame, Change::ListGoesInTheNext}) {
        SCOPED_TRACE(static_cast<int>(change));
        // The harbour's buildings fill the window but for a strip at its foot.
        std::vector<Ref<Button>> buildings;
        const auto build = [&] {
            for (float y = 100; y < 640; y += 90) {
                for (float x = 0; x < 960; x += 160) {
                    Button& building = SceneHelper::get().getLayer(BASE_LYAER).add<Button>();
                    building.setAnchorPoint({0, 0});
                    building.setContentSize({156, 86});
                    building.setPosition({x, y});
                    buildings.emplace_back(building);
                }
            }
        };
        // The list lies on a surround of its own, which hides the harbour, and leaves the toast's place clear.
        Node& list = SceneHelper::get().getLayer(SECOND_LYAER).add();
        list.setAnchorPoint({0, 0});
        list.setContentSize(winSize());
        Clickable::of(list);
        bool listUp = true;
        const auto closeList = [&] {
            list.removeFromParent();
            listUp = false;
        };
        if (change == Change::ScreenOpensInItsFrame) {
            closeList();
        } else {
            build();
        }
        Scheduler::get().scheduleOnce(
            [&] {
                showTips("激活百科-克利夫兰级，所有上阵战舰生命值:+350");
                if (change == Change::ListGoesInItsFrame) closeList();
                if (change == Change::ScreenOpensInItsFrame) build();
                // A screen of the stack that closes after the toast's first look, in the next frame, tells the
                // stack's change.
                if (change == Change::ListGoesInTheNext) {
                    Scheduler::get().scheduleOnce(
                        [&] {
                            closeList();
                            postEvent(event::View_State{false});
                        },
                        1.0 / 60);
                }
            },
            0.5);
        std::vector<Rect> boxes;
        int shown = 0;
        for (int frame = 0; frame < 60 && shown < 10; ++frame) {
            nextFrame();
            const Node* word = findShown("激活百科-克利夫兰级，所有上阵战舰生命值:+350");
            if (!word || listUp) continue;
            ++shown;
            boxes.clear();
            for (const Ref<Button>& building : buildings) boxes.push_back(building->getWorldBox());
            const Rect strip = word->getParent()->findChild("word_bg")->getWorldBox();
            EXPECT_TRUE(coversNone(strip, boxes)) << shown << ": " << strip.center().y;
        }
        EXPECT_EQ(shown, 10);
        advance(10);
        for (const Ref<Button>& building : buildings) building->removeFromParent();
    }
}

TEST_F(PromptsTest, ToastsKeepTheirSizeAndTheirOrderWhereverTheyStand) {
    // Buttons fill the window but for a gap at its top, where a short toast fits and a long one only if it shrank.
    for (float y = 0; y < 640; y += 56) {
        for (float x = 0; x < 960; x += 120) {
            if (y > 540 && x >= 240 && x < 720) continue;
            Button& button = SceneHelper::get().getLayer(BASE_LYAER).add<Button>();
            button.setAnchorPoint({0, 0});
            button.setContentSize({116, 52});
            button.setPosition({x, y});
        }
    }
    const std::vector<std::string> texts = {"已领取", "激活百科-第1位将领，所有上阵将领爆破防御：+35",
                                            "激活百科-第2位将领，所有上阵将领生命值：+350", "获得将领"};
    for (const std::string& text : texts) showTips(text);
    for (int step = 0; step < 16; ++step) {
        advance(0.25);
        float above = -1;
        for (const std::string& text : texts) {
            const Node* word = findShown(text);
            if (!word) continue;
            const Rect box = word->getWorldBox();
            const Rect strip = word->getParent()->findChild("word_bg")->getWorldBox();
            EXPECT_FLOAT_EQ(box.width, word->getContentSize().width) << text;
            EXPECT_NEAR(strip.width, box.width + 100, 1) << text;
            EXPECT_GE(strip.x, 0) << text;
            EXPECT_LE(strip.right(), winSize().width) << text;
            // A later toast stands below the earlier ones.
            if (above >= 0) EXPECT_LT(box.y, above) << text;
            above = box.y;
        }
    }
    advance(10);
}

TEST_F(PromptsTest, TheNewestToastTakesTheOnlyClearPlaceFromAnEarlierOne) {
    // Buttons fill the window but for a band below its top bar, with room for one toast standing; while the first
    // toast comes up, a popup's button covers that band too.
    Node& layer = SceneHelper::get().getLayer(BASE_LYAER);
    const auto addButton = [&](Rect box) -> Button& {
        Button& button = layer.add<Button>();
        button.setAnchorPoint({0, 0});
        button.setContentSize(box.size());
        button.setPosition({box.x, box.y});
        return button;
    };
    std::vector<Rect> buttons;
    for (float y = 0; y < 540; y += 54) {
        for (float x = 0; x < 960; x += 120) buttons.push_back(addButton({x, y, 116, 52}).getWorldBox());
    }
    buttons.push_back(addButton({0, 596, 960, 44}).getWorldBox());
    Button& popup = addButton({0, 540, 960, 56});
    showTips("激活百科-三等铁壁勋章，所有上阵战舰穿甲防御:+5");
    showTips("激活百科-二等神炮勋章，所有上阵战舰穿甲攻击:+30");
    // The popup goes after the first toast has looked for a clear place again and before the second comes up: the
    // first then rises into the band.
    advance(0.26);
    popup.removeFromParent();
    advance(1);
    EXPECT_FALSE(shows("激活百科-三等铁壁勋章"));
    const Node* word = findShown("激活百科-二等神炮勋章，所有上阵战舰穿甲攻击:+30");
    ASSERT_TRUE(word);
    const Rect strip = word->getParent()->findChild("word_bg")->getWorldBox();
    for (const Rect& button : buttons) EXPECT_TRUE(strip.intersection(button).empty());
    advance(10);
}

// As when a tab fills its grid beneath two toasts, leaving a gap at its foot with room for either and not for both:
// the newest takes the gap, and the earlier one goes rather than lie over the grid, whichever of them looks first.
TEST_F(PromptsTest, TheNewestToastTakesAGapThatAScreenLeavesAndTheEarlierOneGoes) {
    const std::string earlier = "获得战舰：得梅因级";
    const std::string newest = "激活百科-得梅因级，所有上阵战舰爆破攻击:+100";
    const auto stripOf = [&](const std::string& text) {
        const Node* word = findShown(text);
        return word ? std::optional(word->getParent()->findChild("word_bg")->getWorldBox()) : std::nullopt;
    };
    for (const double comesAfter : {1.0, 1.1, 1.2}) {
        SCOPED_TRACE(comesAfter);
        showTips(earlier);
        showTips(newest);
        advance(comesAfter);
        ASSERT_TRUE(stripOf(earlier) && stripOf(newest));
        ASSERT_GT(stripOf(earlier)->width + stripOf(newest)->width, 700);
        ASSERT_LT(stripOf(newest)->width, 700);
        Node& layer = SceneHelper::get().getLayer(BASE_LYAER);
        std::vector<Ref<Button>> buttons;
        const auto addButton = [&](Rect box) {
            Button& button = layer.add<Button>();
            button.setAnchorPoint({0, 0});
            button.setContentSize(box.size());
            button.setPosition({box.x, box.y});
            buttons.emplace_back(button);
        };
        for (float y = 60; y < 640; y += 56) {
            for (float x = 0; x < 960; x += 120) addButton({x, y, 116, 52});
        }
        addButton({0, 0, 130, 56});
        addButton({830, 0, 130, 56});
        advance(0.3);
        EXPECT_TRUE(stripOf(newest));
        for (int frame = 0; frame < 30; ++frame) {
            advance(1.0 / 60);
            for (const std::string& text : {earlier, newest}) {
                const auto strip = stripOf(text);
                if (!strip) continue;
                for (const Ref<Button>& button : buttons) {
                    EXPECT_TRUE(strip->intersection(button->getWorldBox()).empty()) << text << " " << frame;
                }
            }
        }
        advance(5);
        for (const Ref<Button>& button : buttons) button->removeFromParent();
    }
}

// As on a grid beneath its title bar: no place keeps off every button and the bar, and the toast stands over the bar
// between its title and its close button, whether the grid comes beneath it or is there when it comes.
TEST_F(PromptsTest, AToastThatNoPlaceKeepsClearStandsOverATitleBarOffItsWords) {
    Node& layer = SceneHelper::get().getLayer(BASE_LYAER);
    Node& bar = layer.add<Node>();
    bar.setAnchorPoint({0, 0});
    bar.setContentSize({960, 56});
    bar.setPosition({0, 584});
    Label& title = bar.add<Label>("图 鉴", 30);
    title.setPosition({60, 28});
    std::vector<Rect> keptOff{title.getWorldBox()};
    const auto addButton = [&](Rect box) {
        Button& button = layer.add<Button>();
        button.setAnchorPoint({0, 0});
        button.setContentSize(box.size());
        button.setPosition({box.x, box.y});
        keptOff.push_back(button.getWorldBox());
    };
    addButton({900, 587, 50, 50});
    const std::string first = "激活百科-苏维埃联盟级，所有上阵战舰生命值:+500";
    const std::string second = "激活百科-希佩尔海军上将级，所有上阵战舰生命值:+500";
    showTips(first);
    advance(0.3);
    ASSERT_TRUE(findShown(first));
    for (float y = 0; y + 52 <= 580; y += 56) {
        for (float x = 0; x < 960; x += 120) addButton({x, y, 116, 52});
    }
    const auto expectClear = [&](const std::string& text) {
        bool seen = false;
        for (int frame = 0; frame < 60; ++frame) {
            advance(1.0 / 60);
            const Node* word = findShown(text);
            if (!word) continue;
            seen = true;
            const Rect strip = word->getParent()->findChild("word_bg")->getWorldBox();
            EXPECT_LE(strip.top(), winSize().height) << text << " " << frame;
            EXPECT_TRUE(coversNone(strip, keptOff)) << text << " " << frame << ": " << strip.x << "," << strip.y;
        }
        EXPECT_TRUE(seen) << text;
    };
    advance(0.25);
    expectClear(first);
    showTips(second);
    advance(2.0 / 60);
    expectClear(second);
    advance(10);
}

// As beneath a ten-ship reveal: buttons fill the window but for a band along its top, with room for one toast, and a
// wider one lower down that holds the lines a player reads. The toasts take the narrow band, one after another.
TEST_F(PromptsTest, ToastsSpareTheLinesOfAScreenInABandWithRoomForOneAndTakeTurnsThere) {
    Node& layer = SceneHelper::get().getLayer(BASE_LYAER);
    for (float y = 0; y < 560; y += 54) {
        if (y >= 380 && y < 540) continue;
        for (float x = 0; x < 960; x += 120) {
            Button& button = layer.add<Button>();
            button.setAnchorPoint({0, 0});
            button.setContentSize({116, 52});
            button.setPosition({x, y});
        }
    }
    std::vector<Rect> lines;
    for (const float y : {430.f, 490.f}) {
        Label& line = layer.add<Label>(y > 450 ? "另缴获金币 200000" : "高级特工令 110/10", 20);
        line.setPosition({winCenter().x, y});
        lines.push_back(line.getWorldBox());
    }
    const std::string first = "激活百科-皇家方舟级，所有上阵战舰穿甲攻击:+70";
    const std::string second = "激活百科-伊丽莎白女王级，所有上阵战舰穿甲防御:+35";
    showTips(first);
    showTips(second);
    const auto stripOf = [&](const std::string& text) {
        const Node* word = findShown(text);
        return word ? std::optional(word->getParent()->findChild("word_bg")->getWorldBox()) : std::nullopt;
    };
    bool secondShown = false;
    for (int step = 0; step < 20; ++step) {
        advance(0.25);
        for (const std::string& text : {first, second}) {
            if (const auto strip = stripOf(text)) EXPECT_TRUE(coversNone(*strip, lines)) << text << " " << step;
        }
        if (step < 4) {
            EXPECT_TRUE(stripOf(first)) << "it stands until it has been read, " << step;
            EXPECT_FALSE(stripOf(second)) << "it waits for the first, " << step;
        }
        secondShown = secondShown || stripOf(second);
    }
    EXPECT_TRUE(secondShown);
    advance(10);
}

// As on a narrow window's line-up: lines fill the window but for a ship's picture, over whose sky a toast stands rather
// than over the lines, and the toasts that follow take turns there.
TEST_F(PromptsTest, AToastStandsOverAPictureRatherThanOverTheLines) {
    Node& layer = SceneHelper::get().getLayer(BASE_LYAER);
    const Rect sky{80, 200, 320, 140};
    Sprite& ship = layer.add<Sprite>("kit/star_off");
    ship.setAnchorPoint({0, 0});
    ship.setContentSize(sky.size());
    ship.setPosition({sky.x, sky.y});
    std::vector<Rect> lines;
    for (float y = 15; y < 640; y += 30) {
        for (float x = 80; x < 960; x += 160) {
            if (sky.contains({x, y})) continue;
            Label& line = layer.add<Label>("战舰工厂", 22);
            line.setPosition({x, y});
            if (!line.getWorldBox().intersection(sky).empty()) {
                line.removeFromParent();
                continue;
            }
            lines.push_back(line.getWorldBox());
        }
    }
    const std::vector<std::string> tips{"穿甲攻击 +1060", "穿甲防御 +424"};
    for (const std::string& tip : tips) showTips(tip);
    std::vector<std::string> seen;
    for (int frame = 0; frame < 360; ++frame) {
        advance(1.0 / 60);
        for (const std::string& tip : tips) {
            const Node* word = findShown(tip);
            if (!word || opacityOf(*word) < 32) continue;
            if (std::ranges::find(seen, tip) == seen.end()) seen.push_back(tip);
            const Rect strip = word->getParent()->findChild("word_bg")->getWorldBox();
            EXPECT_TRUE(coversNone(strip, lines)) << tip << " " << frame << ": " << strip.x << "," << strip.y;
        }
    }
    EXPECT_EQ(seen, tips);
    advance(10);
}

// Where the lane has room for one toast, the same word told by each tap keeps the one shown standing, and one that
// others wait for goes once it has been read: the word of the last tap comes soon after it, and none is lost.
TEST_F(PromptsTest, TheWordOfTheLastTapComesSoonWhereToastsTakeTurns) {
    const struct {
        const char* moment;
        std::vector<std::string> before;
        double comesWithin;
    } cases[] = {{"five refits", {"改造成功", "改造成功", "改造成功", "改造成功", "改造成功"}, 2.5},
                 {"three tips", {"穿甲攻击 +1060", "穿甲防御 +424", "爆破防御 +424"}, 4.7}};
    for (const auto& [moment, before, comesWithin] : cases) {
        SCOPED_TRACE(moment);
        // Buttons fill the window but for a band along its top with room for one toast.
        Node& layer = SceneHelper::get().getLayer(BASE_LYAER);
        std::vector<Ref<Button>> buttons;
        for (float y = 0; y < 590; y += 54) {
            for (float x = 0; x < 960; x += 120) {
                Button& button = layer.add<Button>();
                button.setAnchorPoint({0, 0});
                button.setContentSize({116, std::min(52.f, 592 - y)});
                button.setPosition({x, y});
                buttons.emplace_back(button);
            }
        }
        double time = 0;
        std::vector<std::string> seen;
        const auto look = [&] {
            int shown = 0;
            for (const Ref<Node>& toast : SceneHelper::get().getLayer(TIPS_LYAER).getChildren()) {
                const Node* word = toast->findChild("word");
                if (!word || !word->isShown()) continue;
                ++shown;
                const std::string text = static_cast<const Label*>(word)->getString();
                if (seen.empty() || seen.back() != text) seen.push_back(text);
            }
            EXPECT_LE(shown, 1) << time;
        };
        const auto pass = [&](double seconds) {
            for (long frame = 0; frame < std::lround(seconds * 60); ++frame) {
                advance(1.0 / 60);
                time += 1.0 / 60;
                look();
            }
        };
        for (const std::string& word : before) {
            showTips(word);
            pass(0.3);
        }
        const double asked = time;
        showTips("未满足条件");
        while (time < asked + 6 && !(!seen.empty() && seen.back() == "未满足条件")) pass(1.0 / 60);
        EXPECT_LT(time - asked, comesWithin);
        pass(4);
        std::vector<std::string> told;
        for (const std::string& word : before) {
            if (told.empty() || told.back() != word) told.push_back(word);
        }
        told.push_back("未满足条件");
        EXPECT_EQ(seen, told);
        for (const Ref<Button>& button : buttons) button->removeFromParent();
    }
}

// A toast stands wholly over a popup's frame or wholly off it, rather than across its edge, where the window leaves
// room: as over a narrow dialog whose top edge or side edge runs through its usual place.
TEST_F(PromptsTest, AToastLiesAcrossNoEdgeOfAPopupsFrame) {
    const struct {
        const char* edge;
        Rect frame;
    } cases[] = {{"the top edge", {180, 200, 600, 320}}, {"a side edge", {80, 100, 440, 480}}};
    for (const auto& [edge, frame] : cases) {
        SCOPED_TRACE(edge);
        Panel& popup = SceneHelper::get().getLayer(SECOND_LYAER).add<Panel>(frame.size());
        popup.setBackground("kit/popup");
        popup.setPosition(frame.origin());
        showTips("未开启");
        for (int frameNumber = 0; frameNumber < 90; ++frameNumber) {
            advance(1.0 / 60);
            const Node* word = findShown("未开启");
            if (!word || opacityOf(*word) < 32) continue;
            const Rect strip = word->getParent()->findChild("word_bg")->getWorldBox();
            const Rect over = strip.intersection(frame);
            EXPECT_TRUE(over.empty() || over == strip)
                << frameNumber << ": " << strip.x << "," << strip.y << " " << strip.width << "x" << strip.height;
        }
        advance(5);
        popup.removeFromParent();
    }
}

TEST_F(PromptsTest, AToastStandsBesideTheLinesOnItsCentreLineRatherThanOverThem) {
    // A column of lines down the middle of the window, and room beside it.
    Node& layer = SceneHelper::get().getLayer(BASE_LYAER);
    std::vector<Rect> lines;
    for (float y = 20; y < 640; y += 30) {
        Label& line = layer.add<Label>("战舰工厂", 22);
        line.setPosition({winCenter().x, y});
        lines.push_back(line.getWorldBox());
    }
    showTips("钻石不足");
    for (int step = 0; step < 8; ++step) {
        advance(0.25);
        if (const Node* word = findShown("钻石不足")) {
            EXPECT_TRUE(coversNone(word->getParent()->findChild("word_bg")->getWorldBox(), lines)) << step;
        }
    }
    advance(10);
}

// Lines written in runs of several colours, as a list of winners, are lines that a toast spares. Where no place keeps
// clear of every line, as on a grid of wares beneath its tabs whose names fill only the left of their rows, it stands
// where it hides the fewest characters rather than over the words nearest its line.
TEST_F(PromptsTest, AToastHidesTheFewestWordsOfTheLinesBeneathIt) {
    const struct {
        const char* name;
        bool rich;
    } cases[] = {{"a column of lines in several colours", true}, {"rows of names that fill their left ends", false}};
    for (const auto& [name, rich] : cases) {
        SCOPED_TRACE(name);
        Node& layer = SceneHelper::get().getLayer(BASE_LYAER);
        std::vector<Ref<Node>> lines;
        std::vector<Rect> words;
        if (rich) {
            for (float y = 20; y < 640; y += 30) {
                auto& line =
                    layer.add<RichText>(std::vector<TextRun>{{.text = "9:00 恭喜1区", .color = Color::rgb(0xFFFFFF)},
                                                             {.text = "铁血舰长", .color = Color::rgb(0xE0B040)}});
                line.setPosition({winCenter().x, y});
                lines.emplace_back(line);
                words.push_back(line.getWorldBox());
            }
        } else {
            // Rows 36 apart, each 24 tall, leave no gap as tall as a toast; each name's words take the left third of
            // its row, and the one nearest the toast's line lies beneath its middle.
            for (float y = 20; y < 640; y += 36) {
                for (float left = winCenter().x - 40 - 2 * 284; left < winSize().width; left += 284) {
                    Label& line = layer.add<Label>("特级钥匙", 22);
                    line.setDimensions({280, 24});
                    line.setAnchorPoint({0, 0.5f});
                    line.setPosition({left, y});
                    lines.emplace_back(line);
                    const Rect box = line.getWorldBox();
                    words.push_back({box.x, box.y, line.getTextSize().width, box.height});
                }
            }
        }
        showTips("购买成功");
        const Node* word = findShown("购买成功");
        ASSERT_TRUE(word);
        const Node& strip = *word->getParent()->findChild("word_bg");
        for (int frame = 0; frame < 90; ++frame) {
            advance(1.0 / 60);
            if (frame < 12) continue;
            const Rect box = strip.getWorldBox();
            EXPECT_TRUE(coversNone(box, words)) << frame << ": " << box.center().x << "," << box.center().y;
        }
        advance(10);
        for (const Ref<Node>& line : lines) line->removeFromParent();
    }
}

// As a page whose tabs fill the middle of the toast's line beneath its bar of title and counters, with its buttons
// beside them: the toast comes up near its line beside the tabs rather than in the bar's row between the title and the
// counters, though only in its column there.
TEST_F(PromptsTest, AToastStandsNearItsLineRatherThanInTheTopBarWhereTheLineIsBusy) {
    Node& layer = SceneHelper::get().getLayer(BASE_LYAER);
    std::vector<Ref<Node>> shown;
    for (const auto& [word, x] : {std::pair{"商店", 60.f}, std::pair{"185/185", 860.f}}) {
        Label& label = layer.add<Label>(word, 22);
        label.setPosition({x, winSize().height - 28});
        shown.emplace_back(label);
    }
    // The tabs, and beside them the page's buttons, up to a little below the bar.
    for (const Rect& box : {Rect{200, 490, 556, 90}, Rect{0, 0, 196, 540}, Rect{764, 0, 196, 540}}) {
        Button& controls = layer.add<Button>();
        controls.setAnchorPoint({0, 0});
        controls.setContentSize(box.size());
        controls.setPosition({box.x, box.y});
        shown.emplace_back(controls);
    }
    showTips("购买成功");
    const Node* word = findShown("购买成功");
    ASSERT_TRUE(word);
    const Node& strip = *word->getParent()->findChild("word_bg");
    for (int frame = 0; frame < 90; ++frame) {
        advance(1.0 / 60);
        if (frame < 12) continue;
        const Rect box = strip.getWorldBox();
        EXPECT_LE(box.top(), winSize().height - 56) << frame;
        EXPECT_GE(box.center().y, winSize().height - 160) << frame;
        for (const Ref<Node>& node : shown) EXPECT_TRUE(box.intersection(node->getWorldBox()).empty()) << frame;
    }
    advance(10);
    for (const Ref<Node>& node : shown) node->removeFromParent();
}

// As on a recruit's reveal: its heading lies just above the toast's usual line, the drawn card below it, and the
// buttons at the foot come only once the card has turned. The toast stands in the narrow room above the heading,
// where it only fades, rather than at the foot of the window, where the buttons are to come; also where it has come
// up over the screen that the reveal replaces, which leaves it only the foot.
TEST_F(PromptsTest, AToastStaysNearItsLineRatherThanAtTheFootOfARevealStillToShowItsButtons) {
    for (const bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "over the screen that the reveal replaces" : "over the reveal");
        Node& layer = SceneHelper::get().getLayer(BASE_LYAER);
        std::vector<Ref<Node>> shown;
        const auto reveal = [&] {
            Label& heading = layer.add<Label>("获得5000金币，额外赠送以下将领", 24);
            heading.setPosition({winCenter().x, 567});
            shown.emplace_back(heading);
            // The card turns at a tap.
            Button& card = layer.add<Button>();
            card.setContentSize({280, 400});
            card.setPosition({winCenter().x, 329});
            shown.emplace_back(card);
        };
        std::vector<Ref<Button>> menu;
        if (replaced) {
            // A menu of buttons down to a little above the foot.
            for (float y = 110; y < 640; y += 60) {
                Button& button = layer.add<Button>();
                button.setAnchorPoint({0, 0});
                button.setContentSize({960, 56});
                button.setPosition({0, y});
                menu.emplace_back(button);
            }
        } else {
            reveal();
        }
        showTips("激活百科-梅里尔,所有上阵将领生命值:+350");
        const Node* word = findShown("激活百科-梅里尔,所有上阵将领生命值:+350");
        ASSERT_TRUE(word);
        const Node& strip = *word->getParent()->findChild("word_bg");
        if (replaced) {
            for (const Ref<Button>& button : menu) button->removeFromParent();
            reveal();
        }
        for (int frame = 0; frame < 90; ++frame) {
            advance(1.0 / 60);
            const Rect box = strip.getWorldBox();
            if (frame < 12) continue;
            EXPECT_GE(box.center().y, winSize().height - 160) << frame;
            for (const Ref<Node>& node : shown) EXPECT_TRUE(box.intersection(node->getWorldBox()).empty()) << frame;
        }
        advance(10);
        for (const Ref<Node>& node : shown) node->removeFromParent();
    }
}

// As when a popup closes over the harbour: its buildings and their names come beneath a toast that stands, and the
// window has room above them.
TEST_F(PromptsTest, AToastMovesOffLinesThatComeBeneathItWhereTheWindowHasRoom) {
    showTips("获得48,393金币");
    advance(0.5);
    const Node* word = findShown("获得48,393金币");
    ASSERT_TRUE(word);
    const Node& strip = *word->getParent()->findChild("word_bg");
    const float row = strip.getWorldBox().center().y;
    Node& layer = SceneHelper::get().getLayer(BASE_LYAER);
    std::vector<Rect> lines;
    for (float x = 80; x < 960; x += 160) {
        for (const float y : {row - 60, row, row + 60}) {
            Label& line = layer.add<Label>("战舰工厂", 22);
            line.setPosition({x, y});
            lines.push_back(line.getWorldBox());
        }
    }
    advance(0.5);
    EXPECT_TRUE(coversNone(strip.getWorldBox(), lines));
    EXPECT_LE(strip.getWorldBox().top(), winSize().height);
    advance(10);
}

// As a refit that improves three parts at once, each telling 改造成功: the word stands once, for as long as from the
// last, rather than three copies of it stacked; another word still takes its turn after it.
TEST_F(PromptsTest, TheSameWordToldInABurstStandsOnce) {
    for (int part = 0; part < 3; ++part) showTips("改造成功");
    showTips("战斗力 +155");
    const auto copies = [] {
        int shown = 0;
        for (const Ref<Node>& toast : SceneHelper::get().getLayer(TIPS_LYAER).getChildren()) {
            const auto* word = dynamic_cast<const Label*>(toast->findChild("word"));
            if (word && word->getString() == "改造成功" && opacityOf(*word) > 0) ++shown;
        }
        return shown;
    };
    int most = 0;
    for (int frame = 0; frame < 60; ++frame) {
        advance(1.0 / 60);
        most = std::max(most, copies());
    }
    EXPECT_EQ(most, 1);
    EXPECT_TRUE(comesUp("战斗力 +155"));
    advance(10);
}

// As a battle's speed button tapped again as the skill's title flies in under the word it told: the word told again
// while its toast fades out to leave a button keeps that toast, which comes up at its new place and stands its time
// again there, rather than a second copy beside it.
TEST_F(PromptsTest, AWordToldAgainWhileItsToastMovesKeepsThatToast) {
    showTips("角色5级解锁2倍速度");
    advance(1);
    const Node* word = findShown("角色5级解锁2倍速度");
    ASSERT_TRUE(word);
    Button& under = SceneHelper::get().getLayer(BASE_LYAER).add<Button>();
    under.setContentSize({120, 60});
    under.setPosition(word->getParent()->getParent()->getPosition());
    advance(1.0 / 30);
    showTips("角色5级解锁2倍速度");
    int most = 0;
    for (int frame = 0; frame < 60; ++frame) {
        advance(1.0 / 60);
        int shown = 0;
        for (const Ref<Node>& toast : SceneHelper::get().getLayer(TIPS_LYAER).getChildren()) {
            const auto* text = dynamic_cast<const Label*>(toast->findChild("word"));
            if (text && text->getString() == "角色5级解锁2倍速度" && opacityOf(*text) > 0) ++shown;
        }
        most = std::max(most, shown);
    }
    EXPECT_EQ(most, 1);
    // It stands its whole time again from its new place.
    advance(0.5);
    EXPECT_TRUE(findShown("角色5级解锁2倍速度"));
    advance(10);
    under.removeFromParent();
}

// A player reads a toast where it came up: where a button or a line comes beneath one that stands, it fades out and
// comes up at its new place, never seen on the way; one that meets a button wherever it goes, as while screen after
// screen opens beneath it, goes after three such moves rather than blink on, but one that has stood a while since its
// third, as once the page that came in beneath it has settled, moves off what comes next as it did at first, and so
// does one whose word is told again after its third, as a second purchase's: a player has yet to read it.
TEST_F(PromptsTest, AToastThatMustLeaveItsPlaceFadesOutAndComesUpAtTheNewOne) {
    enum class Beneath { Button, Line, EveryPlace, OnceSettled, ToldAgain };
    for (const Beneath beneath :
         {Beneath::Button, Beneath::Line, Beneath::EveryPlace, Beneath::OnceSettled, Beneath::ToldAgain}) {
        SCOPED_TRACE(static_cast<int>(beneath));
        showTips("任命成功");
        advance(0.5);
        const Node* word = findShown("任命成功");
        ASSERT_TRUE(word);
        const Ref<Node> view(word->getParent()->getParent());
        const Ref<Node> strip(word->getParent()->findChild("word_bg"));
        std::vector<Ref<Node>> added;
        const auto putBeneath = [&] {
            Node& layer = SceneHelper::get().getLayer(BASE_LYAER);
            Node& under = beneath == Beneath::Line ? static_cast<Node&>(layer.add<Label>("雷德尔 指挥德国战舰", 22))
                                                   : static_cast<Node&>(layer.add<Button>());
            if (beneath != Beneath::Line) under.setContentSize({120, 60});
            under.setPosition(view->getPosition());
            added.emplace_back(under);
        };
        putBeneath();
        std::optional<Vec2> last;
        int moves = 0;
        const bool longer = beneath == Beneath::OnceSettled || beneath == Beneath::ToldAgain;
        for (int frame = 0; frame < (longer ? 105 : 90) && findShown("任命成功"); ++frame) {
            if (beneath == Beneath::ToldAgain && frame == 50) showTips("任命成功");
            advance(1.0 / 60);
            if (opacityOf(*strip) < 32) {
                last.reset();
                continue;
            }
            const Vec2 at = view->getPosition();
            if (last && (std::abs(at.x - last->x) > 1 || std::abs(at.y - last->y) > 1)) {
                ADD_FAILURE() << frame << ": from " << last->x << "," << last->y << " to " << at.x << "," << at.y;
            }
            if (!last && frame > 0) ++moves;
            last = at;
            // Each place it comes to stand at gets a button too: soon, or the fourth once it has stood at its third
            // for a third of a second.
            const bool everyPlace = beneath == Beneath::EveryPlace || beneath == Beneath::ToldAgain;
            if ((everyPlace && frame % 20 == 19 && added.size() < 5) ||
                (beneath == Beneath::OnceSettled && (frame == 19 || frame == 39 || frame == 79))) {
                putBeneath();
            }
        }
        if (beneath == Beneath::EveryPlace) {
            EXPECT_FALSE(findShown("任命成功"));
            EXPECT_EQ(moves, 3);
        } else {
            EXPECT_EQ(moves, beneath == Beneath::ToldAgain ? 5 : beneath == Beneath::OnceSettled ? 4 : 1);
            ASSERT_TRUE(findShown("任命成功"));
            for (const Ref<Node>& under : added)
                EXPECT_TRUE(strip->getWorldBox().intersection(under->getWorldBox()).empty());
        }
        advance(10);
        for (const Ref<Node>& node : added) node->removeFromParent();
    }
}

// A title that comes under a standing toast, as a battle's skill title stamped in letter by letter or the tabs of a
// page that fades in beneath it, is left within a glance, whichever frame it comes in: on a window that draws ten
// frames a second, by the next frame, since the toast looks in every frame so long rather than in every other, and on a
// smooth one within a twelfth of a second, since it fades out sooner off a control than where it only moves to spare
// a line.
TEST_F(PromptsTest, AToastLeavesATitleThatComesBeneathItWithinAGlance) {
    struct Case {
        int framesASecond;
        int early;
        int framesOverIt;
    };
    for (const auto& [framesASecond, early, framesOverIt] :
         {Case{10, 0, 1}, Case{10, 1, 1}, Case{60, 0, 5}, Case{60, 1, 5}}) {
        SCOPED_TRACE(fmt::format("{} frames a second, {} early", framesASecond, early));
        const float frameTime = 1.f / static_cast<float>(framesASecond);
        const auto frame = [&] {
            clock.advance(frameTime);
            Director::get().update(frameTime);
        };
        showTips("角色5级解锁2倍速度");
        advance(0.5);
        const Node* word = findShown("角色5级解锁2倍速度");
        ASSERT_TRUE(word);
        const Ref<Node> strip(word->getParent()->findChild("word_bg"));
        for (int one = 0; one < early; ++one) frame();
        Button& letter = SceneHelper::get().getLayer(BATTLE_EFFECT_LYAER).add<Button>();
        letter.setContentSize({92, 92});
        letter.setPosition(strip->getWorldBox().center() + Vec2{60, 10});
        int over = 0;
        for (int one = 0; one < 20; ++one) {
            frame();
            if (opacityOf(*strip) >= 32 && !strip->getWorldBox().intersection(letter.getWorldBox()).empty()) ++over;
        }
        EXPECT_LE(over, framesOverIt);
        advance(10);
        letter.removeFromParent();
    }
}

// What comes beneath a standing toast, as a button, a heading, or the like cards of a list on a page that fades in
// beneath it, is seen in the frame that first shows it, and the toast is dimmed in the next, whatever the frame rate
// and whichever frame it comes in, and never stands at full strength over it again.
TEST_F(PromptsTest, AToastIsDimmedInTheFrameAfterSomethingComesBeneathIt) {
    enum class Beneath { Button, Heading, CardsOfAFadingPage };
    const struct {
        const char* what;
        int framesASecond;
        int early;
        Beneath beneath;
    } cases[] = {{"a button at 40 frames a second", 40, 0, Beneath::Button},
                 {"a button at 60", 60, 0, Beneath::Button},
                 {"a button at 60, a frame later", 60, 1, Beneath::Button},
                 {"a heading at 60", 60, 1, Beneath::Heading},
                 {"a page's cards at 40", 40, 0, Beneath::CardsOfAFadingPage},
                 {"a page's cards at 60", 60, 0, Beneath::CardsOfAFadingPage},
                 {"a page's cards at 60, a frame later", 60, 1, Beneath::CardsOfAFadingPage}};
    for (const auto& [what, framesASecond, early, beneath] : cases) {
        SCOPED_TRACE(what);
        const float frameTime = 1.f / static_cast<float>(framesASecond);
        const auto frame = [&] {
            clock.advance(frameTime);
            Director::get().update(frameTime);
        };
        showTips("该位置90级开启");
        advance(0.5);
        const Node* word = findShown("该位置90级开启");
        ASSERT_TRUE(word);
        const Ref<Node> strip(word->getParent()->findChild("word_bg"));
        const Vec2 at = strip->getWorldBox().center();
        for (int one = 0; one < early; ++one) frame();
        Node& page = SceneHelper::get().getLayer(SECOND_LYAER).add();
        page.setAnchorPoint({0, 0});
        page.setContentSize(winSize());
        std::vector<Node*> things;
        if (beneath == Beneath::Button) {
            Button& button = page.add<Button>();
            button.setContentSize({92, 92});
            button.setPosition(at + Vec2{60, 10});
            things.push_back(&button);
        } else if (beneath == Beneath::Heading) {
            Label& heading = page.add<Label>("选择战舰", 24);
            heading.setPosition(at + Vec2{40, 0});
            things.push_back(&heading);
        } else {
            page.setOpacity(0);
            page.runAction(act::fadeIn(.2f));
            for (const float x : {-110.f, 110.f}) {
                Button& card = page.add<Button>();
                card.setName("btn_card");
                card.setContentSize({212, 140});
                card.setPosition(at + Vec2{x, -50});
                things.push_back(&card);
            }
        }
        // How the toast shows in each frame, and whether a player sees it over one of them.
        std::vector<std::pair<float, bool>> frames;
        for (int one = 0; one < 20; ++one) {
            frame();
            const float shown = opacityOf(*strip);
            const bool over =
                shown >= 32 && std::ranges::any_of(things, [&](const Node* thing) {
                    return opacityOf(*thing) >= 32 && !strip->getWorldBox().intersection(thing->getWorldBox()).empty();
                });
            frames.emplace_back(shown, over);
        }
        const auto came = std::ranges::find_if(frames, [](const auto& one) { return one.second; });
        ASSERT_NE(came, frames.end());
        ASSERT_NE(std::next(came), frames.end());
        for (auto later = std::next(came); later != frames.end(); ++later) {
            EXPECT_TRUE(!later->second || later->first < came->first)
                << "frame " << later - came << " after it came: " << later->first;
        }
        EXPECT_LT(std::next(came)->first, came->first);
        page.removeFromParent();
        advance(10);
    }
}

// As a payment's word with the notice of its bonus that comes over it: the toast is gone from the notice's title and
// buttons from the frame in which the notice grows in over it, though the notice swells a little past its size as it
// settles, and shows wherever it comes up again, also where the notice stands on the toasts' own layer, above every
// screen. Told with the notice, it comes up once, where it is to stay.
TEST_F(PromptsTest, AToastLeavesADialogThatOpensOverItAndStandsBesideIt) {
    const struct {
        bool topmost;
        double after;
        /// Opened by the reply that the word tells of, in the frame in which the toast first shows, as a payment's.
        bool withTheWord;
    } cases[] = {{false, 0.5, false},
                 {true, 0.5, false},
                 {true, 1.0 / 60, false},
                 {true, 1.0 / 60, true},
                 {false, 1.0 / 60, true}};
    for (const auto& [topmost, after, withTheWord] : cases) {
        SCOPED_TRACE(fmt::format("{}, {} s after the word{}",
                                 topmost ? "on the toasts' layer" : "on the dialogs' layer", after,
                                 withTheWord ? ", with it" : ""));
        // Two bars of the screen's controls keep the toast in the gap between them, where the notice's title comes.
        std::vector<Ref<Button>> bars;
        for (const auto& [from, to] : {std::pair{0.f, 405.f}, std::pair{455.f, winSize().height}}) {
            Button& bar = SceneHelper::get().getLayer(BASE_LYAER).add<Button>();
            bar.setAnchorPoint({0, 0});
            bar.setContentSize({winSize().width, to - from});
            bar.setPosition({0, from});
            bars.emplace_back(bar);
        }
        showTips("支付成功");
        advance(after);
        const Node* word = findShown("支付成功");
        ASSERT_TRUE(word);
        const Ref<Node> strip(word->getParent()->findChild("word_bg"));
        DialogId dialog{};
        const auto open = [&dialog, topmost = topmost] {
            dialog = showDialog({.title = "温馨提示",
                                 .content = "恭喜您已充值60钻石，额外获得120钻石首充奖励！",
                                 .rightText = "确定",
                                 .oneButton = true,
                                 .topmost = topmost});
        };
        if (withTheWord) {
            Scheduler::get().scheduleOnce(open, 0.001);
        } else {
            open();
        }
        int over = 0;
        // Where a player sees it, frame by frame.
        std::vector<Vec2> places;
        for (int frame = 0; frame < 60; ++frame) {
            advance(1.0 / 60);
            if (opacityOf(*strip) < 32) continue;
            const Vec2 place = viewOf(*strip).getPosition();
            if (places.empty() || std::abs(place.x - places.back().x) > 1 || std::abs(place.y - places.back().y) > 1)
                places.push_back(place);
            for (const char* part : {"温馨提示", "btn_right"}) {
                const Node* under = findShown(part);
                if (under && !strip->getWorldBox().intersection(under->getWorldBox()).empty()) ++over;
            }
        }
        EXPECT_EQ(over, 0);
        if (withTheWord) EXPECT_EQ(places.size(), 1U);
        // It shows where it stands: over the notice's card where it stands on it, rather than beneath it.
        EXPECT_GE(opacityOf(*strip), 32);
        const Node& card = viewOf(*findShown("温馨提示"));
        if (!strip->getWorldBox().intersection(card.getWorldBox()).empty())
            EXPECT_TRUE(drawnAbove(viewOf(*strip), card));
        Prompts::get().closeDialog(dialog);
        advance(10);
        for (const Ref<Button>& bar : bars) bar->removeFromParent();
    }
}

// As a claim's word with the popup of its rewards, opened by the same reply before the word or as it comes up: the
// toast comes up once, where it is to stay, off the popup's controls, though the popup's panel stays hidden for a
// moment before its entrance starts.
TEST_F(PromptsTest, AToastToldWithAPopupComesUpOnceOffIt) {
    const struct {
        LAYER_TYPE layer;
        bool popupFirst;
        /// Another popup opens over it in the same frame.
        bool another;
    } cases[] = {{THIRD_LYAER, false, false},
                 {THIRD_LYAER, true, false},
                 {SECOND_LYAER, false, false},
                 {SECOND_LYAER, false, true}};
    for (const auto& [layer, popupFirst, another] : cases) {
        SCOPED_TRACE(fmt::format("layer {}, popup {}{}", static_cast<int>(layer), popupFirst ? "first" : "after",
                                 another ? ", with another over it" : ""));
        // The popup's own button stands across the toasts' usual line.
        const auto open = [](LAYER_TYPE layer) {
            ViewBaseLogic& opened = openScreen<ViewBaseLogic>("common/MessageView", layer);
            Button& claim = opened.getView().add<Button>();
            claim.setName("btn_claim");
            claim.setContentSize({400, 60});
            // Where it stands once the popup has grown in.
            Node& panel = *opened.getView().getParent();
            const Vec2 scale{panel.getScaleX(), panel.getScaleY()};
            panel.setScale(1);
            claim.setPosition(opened.getView().convertToNodeSpace({winSize().width / 2, winSize().height - 120}));
            panel.setScaleX(scale.x);
            panel.setScaleY(scale.y);
            return Ref<ViewBaseLogic>(&opened);
        };
        std::vector<Ref<ViewBaseLogic>> popups;
        const auto openAll = [&, layer = layer, another = another] {
            popups.push_back(open(layer));
            if (another) popups.push_back(open(THIRD_LYAER));
        };
        if (popupFirst) openAll();
        showTips("领奖成功");
        // Otherwise the reply opens it as the toast comes up, in its first frame.
        if (!popupFirst) Scheduler::get().scheduleOnce(openAll, 0.001);
        const Node* word = findShown("领奖成功");
        ASSERT_TRUE(word);
        const Ref<Node> strip(word->getParent()->findChild("word_bg"));
        int over = 0;
        std::vector<Vec2> places;
        for (int frame = 0; frame < 60; ++frame) {
            advance(1.0 / 60);
            if (opacityOf(*strip) < 32) continue;
            const Vec2 place = viewOf(*strip).getPosition();
            if (places.empty() || std::abs(place.x - places.back().x) > 1 || std::abs(place.y - places.back().y) > 1)
                places.push_back(place);
            for (const char* part : {"留言", "btn_claim", "Button_1", "Button_2"}) {
                const Node* under = findShown(part);
                if (under && !strip->getWorldBox().intersection(under->getWorldBox()).empty()) ++over;
            }
        }
        EXPECT_EQ(over, 0);
        EXPECT_EQ(places.size(), 1U);
        for (const Ref<ViewBaseLogic>& popup : popups) popup->closeView();
        advance(10);
    }
}

// As the shop's gold supply opening in its frame beneath a toast: the popup grows in from four fifths of its size, and
// its buttons, which stand just clear of the toast once it has, cross the toast's place on their way out from the
// middle of the window. The toast keeps off them in every frame that shows them, whether it stood there already or,
// having left the buttons of the screen beneath three times, was only about to come up there, and it still stands
// until it has been read rather than go.
TEST_F(PromptsTest, AToastKeepsOffWhatAPopupsButtonsSweepAsItGrowsIn) {
    for (const int movesBefore : {0, 3}) {
        SCOPED_TRACE(fmt::format("{} moves before", movesBefore));
        showTips("支付成功");
        advance(0.5);
        const Node* word = findShown("支付成功");
        ASSERT_TRUE(word);
        const Ref<Node> view(word->getParent()->getParent());
        const Ref<Node> strip(word->getParent()->findChild("word_bg"));
        std::vector<Ref<Node>> added;
        for (int move = 0; move < movesBefore; ++move) {
            Button& under = SceneHelper::get().getLayer(BASE_LYAER).add<Button>();
            under.setContentSize({120, 60});
            under.setPosition(view->getPosition());
            added.emplace_back(under);
            const Vec2 from = view->getPosition();
            // It has left once it stands, hidden, at its new place; before the last move it comes up there too.
            for (int frame = 0; frame < 30 && view->getPosition() == from; ++frame) advance(1.0 / 60);
            ASSERT_NE(view->getPosition(), from) << move;
            if (move + 1 == movesBefore) break;
            for (int frame = 0; frame < 30 && opacityOf(*strip) < 255; ++frame) advance(1.0 / 60);
        }
        // The popup's button stands just beyond the toast from the middle of the window, clear of all that the toast
        // covers as it rises in and out.
        const Rect toast = strip->getWorldBox();
        const float outwards = toast.center().y > winCenter().y ? 1.f : -1.f;
        ViewBaseLogic& popup = openScreen<ViewBaseLogic>("common/MessageView", SECOND_LYAER);
        Button& claim = popup.getView().add<Button>();
        claim.setContentSize({toast.width, 50});
        Node& panel = *popup.getView().getParent();
        const Vec2 scale{panel.getScaleX(), panel.getScaleY()};
        panel.setScale(1);
        claim.setPosition(popup.getView().convertToNodeSpace(
            {toast.center().x, toast.center().y + outwards * (toast.height / 2 + 24 + 4 + 25)}));
        panel.setScaleX(scale.x);
        panel.setScaleY(scale.y);
        const Ref<ViewBaseLogic> held(&popup);
        int over = 0;
        for (int frame = 0; frame < 30; ++frame) {
            advance(1.0 / 60);
            if (opacityOf(*strip) >= 32 && opacityOf(claim) >= 32 &&
                !strip->getWorldBox().intersection(claim.getWorldBox()).empty()) {
                ++over;
            }
        }
        EXPECT_EQ(over, 0);
        ASSERT_TRUE(findShown("支付成功"));
        EXPECT_GE(opacityOf(*strip), 32);
        held->closeView();
        advance(10);
        for (const Ref<Node>& node : added) node->removeFromParent();
    }
}

// As a claim's word with the popup of its rewards, whose ribbon the popup's own timeline stamps in from twice its size
// across the toasts' usual line as it fades in: the toast comes up once, where it is to stay, off the ribbon.
TEST_F(PromptsTest, AToastToldWithAPopupThatStampsItsRibbonInComesUpOnceOffIt) {
    ViewBaseLogic& rewards = openScreen<ViewBaseLogic>("awardCenter/GiftcheckLayer", LEVEL_X_LYAER);
    rewards.timeline().setTimeSpeed(1.5f);
    rewards.playByName({0, 75});
    const Ref<ViewBaseLogic> held(&rewards);
    showTips("领奖成功");
    const Node* word = findShown("领奖成功");
    ASSERT_TRUE(word);
    const Ref<Node> strip(word->getParent()->findChild("word_bg"));
    const Node& ribbon = rewards.node("banner");
    int over = 0;
    std::vector<Vec2> places;
    for (int frame = 0; frame < 60; ++frame) {
        advance(1.0 / 60);
        if (opacityOf(*strip) < 32) continue;
        const Vec2 place = viewOf(*strip).getPosition();
        if (places.empty() || std::abs(place.x - places.back().x) > 1 || std::abs(place.y - places.back().y) > 1)
            places.push_back(place);
        if (opacityOf(ribbon) >= 32 && !strip->getWorldBox().intersection(ribbon.getWorldBox()).empty()) ++over;
    }
    EXPECT_EQ(over, 0);
    EXPECT_EQ(places.size(), 1U);
    held->closeView();
    advance(10);
}

// As when a popup closes beneath two toasts as the earlier one fades: it moves to the only place in its column, and
// the later one finds room beside and just above it, where the earlier one slides out.
TEST_F(PromptsTest, ToastsThatMoveOffWhatComesBeneathThemKeepOffEachOther) {
    showTips("获得48,393金币");
    showTips("获得12,345金币");
    // The buttons come as the first has begun to fade, so that it looks for a place once more only as it slides out.
    advance(1.8);
    const auto stripOf = [&](std::string_view text) -> const Node* {
        const Node* word = findShown(text);
        return word ? word->getParent()->findChild("word_bg") : nullptr;
    };
    ASSERT_TRUE(stripOf("获得48,393金币") && stripOf("获得12,345金币"));
    const float width = stripOf("获得48,393金币")->getWorldBox().width;
    // Buttons cover the window but for a gap in the column below both toasts, with room for one to slide, and a
    // taller one beside it and reaching above it, whose top leaves room for a toast to slide just above the first.
    const Rect column{winCenter().x - width / 2 - 4, 200, width + 8, 80};
    const Rect beside{column.x - width * 0.6f, 60, width + 8, column.top() - 60 + 40};
    Node& layer = SceneHelper::get().getLayer(BASE_LYAER);
    std::vector<float> rows = {0, column.y, column.top(), beside.y, beside.top(), winSize().height};
    std::ranges::sort(rows);
    for (size_t row = 0; row + 1 < rows.size(); ++row) {
        const float bottom = rows[row];
        const float top = rows[row + 1];
        std::vector<std::pair<float, float>> gaps;
        for (const Rect& gap : {column, beside}) {
            if (gap.y < top && gap.top() > bottom) gaps.emplace_back(gap.x, gap.right());
        }
        std::ranges::sort(gaps);
        float from = 0;
        gaps.emplace_back(winSize().width, winSize().width);
        for (const auto& [left, right] : gaps) {
            if (left > from && top > bottom) {
                Button& button = layer.add<Button>();
                button.setAnchorPoint({0, 0});
                button.setContentSize({left - from, top - bottom});
                button.setPosition({from, bottom});
            }
            from = std::max(from, right);
        }
    }
    for (int step = 0; step < 60; ++step) {
        advance(0.05);
        const Node* earlier = stripOf("获得48,393金币");
        const Node* later = stripOf("获得12,345金币");
        if (!earlier || !later) continue;
        const Rect both = earlier->getWorldBox().intersection(later->getWorldBox());
        EXPECT_TRUE(both.width <= 4 || both.height <= 4) << step << ": " << both.width << "x" << both.height;
    }
    advance(10);
}

// A burst of toasts, as eight failed requests or the attribute tips of a ship's gear fitted all at once, fills the room
// that the lane has: each earlier one that has to give way stands until it has been read, and none rises past the top.
TEST_F(PromptsTest, EveryToastOfABurstStandsUntilReadAndNoneRisesPastTheTop) {
    const struct {
        const char* where;
        std::vector<std::string> words;
        /// The foot and the top of a band clear of buttons, or none for an empty window.
        std::optional<std::pair<float, float>> band;
    } cases[] = {{"an empty window",
                  {"网络请求失败1", "网络请求失败2", "网络请求失败3", "网络请求失败4", "网络请求失败5", "网络请求失败6",
                   "网络请求失败7", "网络请求失败8"},
                  std::nullopt},
                 {"a band with room for two",
                  {"爆破攻击 +318", "爆破防御 +57", "穿甲防御 +57", "生命值 +206"},
                  std::pair{430.f, 570.f}}};
    for (const auto& [where, words, band] : cases) {
        SCOPED_TRACE(where);
        std::vector<Ref<Button>> buttons;
        for (float y = 0; band && y < 640; y += 54) {
            for (float x = 0; x < 960; x += 120) {
                const float top = std::min(y + 52, 640.f);
                if (top > band->first && y < band->second) continue;
                Button& button = SceneHelper::get().getLayer(BASE_LYAER).add<Button>();
                button.setAnchorPoint({0, 0});
                button.setContentSize({116, top - y});
                button.setPosition({x, y});
                buttons.emplace_back(button);
            }
        }
        std::vector<Rect> boxes;
        for (const Ref<Button>& button : buttons) boxes.push_back(button->getWorldBox());
        for (const std::string& word : words) showTips(word);
        std::vector<std::string> seen;
        std::map<std::string, int> framesShown;
        for (int frame = 0; frame < 60 * 20; ++frame) {
            advance(1.0 / 60);
            for (const std::string& word : words) {
                const Node* shown = findShown(word);
                if (!shown || opacityOf(*shown) < 32) continue;
                if (std::ranges::find(seen, word) == seen.end()) seen.push_back(word);
                ++framesShown[word];
                const Rect strip = shown->getParent()->findChild("word_bg")->getWorldBox();
                EXPECT_LE(strip.top(), winSize().height) << word << " " << frame;
                EXPECT_TRUE(coversNone(strip, boxes)) << word << " " << frame;
            }
        }
        EXPECT_EQ(seen, words);
        for (const std::string& word : words) {
            EXPECT_GE(framesShown[word], 60) << word;
            EXPECT_FALSE(shows(word)) << word;
        }
        for (const Ref<Button>& button : buttons) button->removeFromParent();
    }
}

// As a campaign's list that opens beneath a toast with a guide's talk box across the only band that it could take:
// once the talk box closes, the toast leaves the list's buttons for that band within a glance, however long it has
// covered them.
TEST_F(PromptsTest, AToastOverButtonsLeavesThemAsSoonAsWhatFilledTheOnlyClearBandCloses) {
    const std::string word = "激活百科-克利夫兰级，所有上阵战舰生命值:+350";
    showTips(word);
    advance(0.3);
    ASSERT_TRUE(findShown(word));
    const Ref<Node> strip(findShown(word)->getParent()->findChild("word_bg"));
    Node& layer = SceneHelper::get().getLayer(BASE_LYAER);
    std::vector<Ref<Button>> buttons;
    std::vector<Rect> boxes;
    for (float y = 0; y < 640; y += 60) {
        if (y >= 300 && y < 360) continue;
        for (float x = 0; x < 960; x += 120) {
            Button& button = layer.add<Button>();
            button.setAnchorPoint({0, 0});
            button.setContentSize({116, 56});
            button.setPosition({x, y});
            buttons.emplace_back(button);
            boxes.push_back(button.getWorldBox());
        }
    }
    Button& talk = layer.add<Button>();
    talk.setAnchorPoint({0, 0});
    talk.setContentSize({960, 60});
    talk.setPosition({0, 300});
    // Long past the frames in which it looks again each frame after something came beneath it.
    advance(0.5);
    ASSERT_FALSE(coversNone(strip->getWorldBox(), boxes)) << "nowhere clear while the talk box stands";
    talk.removeFromParent();
    int over = 0;
    for (int frame = 0; frame < 30; ++frame) {
        advance(1.0 / 60);
        if (opacityOf(*strip) >= 32 && !coversNone(strip->getWorldBox(), boxes)) ++over;
    }
    EXPECT_LE(over, 4) << "frames over the buttons after the band came clear";
    EXPECT_TRUE(coversNone(strip->getWorldBox(), boxes)) << strip->getWorldBox().center().y;
    advance(10);
    for (const Ref<Button>& button : buttons) button->removeFromParent();
}

// A drawer of rows that fills the window but for a strip beside it narrower than the toast, as a chat on a narrow
// window whose list fills beneath a toast when its tab changes: with no place left, a toast that has stood long enough
// to be read goes within a glance, rather than stand over a row for the rest of its time; one that has yet to be read
// stands until it has been.
TEST_F(PromptsTest, AToastThatRowsComeBeneathWithNowhereLeftGoesOnceRead) {
    const struct {
        const char* when;
        double shownBefore;
    } cases[] = {{"once read", 1.5}, {"before it is read", 0.3}};
    for (const auto& [when, shownBefore] : cases) {
        SCOPED_TRACE(when);
        const std::string word = "用户不存在或您输入的昵称有误。";
        showTips(word);
        advance(shownBefore);
        ASSERT_TRUE(findShown(word));
        const Ref<Node> strip(findShown(word)->getParent()->findChild("word_bg"));
        std::vector<Ref<Button>> rows;
        std::vector<Rect> boxes;
        for (float y = 0; y < 640; y += 110) {
            Button& row = SceneHelper::get().getLayer(CHAT_LYAER).add<Button>();
            row.setAnchorPoint({0, 0});
            row.setContentSize({720, 106});
            row.setPosition({0, y});
            rows.emplace_back(row);
            boxes.push_back(row.getWorldBox());
        }
        ASSERT_GT(strip->getWorldBox().width, 960 - 720 - 8);
        double over = 0;
        double shown = 0;
        for (double time = 0; time < 2; time += 1.0 / 60) {
            advance(1.0 / 60);
            if (!findShown(word) || opacityOf(*strip) < 32) continue;
            shown += 1.0 / 60;
            if (!coversNone(strip->getWorldBox(), boxes)) over += 1.0 / 60;
        }
        if (shownBefore > 1) {
            EXPECT_LE(over, 0.1);
        } else {
            // It stands until it has been read, and goes then.
            EXPECT_GE(shown, 1.1 - shownBefore);
            EXPECT_LE(shown, 1.5 - shownBefore);
        }
        EXPECT_FALSE(shows(word));
        advance(10);
        for (const Ref<Button>& row : rows) row->removeFromParent();
    }
}

/// A full screen or a page of the stack, whose buttons a test lays where it likes.
struct Page : ViewBaseLogic {
    explicit Page(LAYER_TYPE layer) : ViewBaseLogic("common/MessageView", layer) { fullScene = true; }
    // Only what the test lays there.
    void onOpen() override { getView().removeAllChildren(); }

    /// Buttons in rows across the window, with `gap` left free.
    std::vector<Ref<Button>> fill(const Rect& gap) {
        std::vector<Ref<Button>> buttons;
        for (float y = 0; y < 640; y += 60) {
            if (y + 56 > gap.y && y < gap.top()) continue;
            for (float x = 0; x < 960; x += 120) {
                Button& button = getView().add<Button>();
                button.setAnchorPoint({0, 0});
                button.setContentSize({116, 56});
                button.setPosition(getView().convertToNodeSpace({x, y}));
                buttons.emplace_back(button);
            }
        }
        return buttons;
    }
};

std::vector<Rect> boxesOf(const std::vector<Ref<Button>>& buttons) {
    std::vector<Rect> boxes;
    for (const Ref<Button>& button : buttons) boxes.push_back(button->getWorldBox());
    return boxes;
}

// As the campaign's chart, tapped from the harbour, fades in beneath a toast that stood clear on the harbour: the toast
// leaves the chart's stages as the chart comes, rather than stand over them until the harbour has gone beneath it,
// and comes up again off them once the chart shows more than the harbour, never over the harbour's buttons while they
// still show through. It still stands its time.
TEST_F(PromptsTest, AToastLeavesWhatAPageBringsAsItFadesInAndComesUpOnceThePageShows) {
    const Ref<Page> harbour = make<Page>(BASE_LYAER);
    harbour->openView();
    const std::vector<Rect> harbourButtons = boxesOf(harbour->fill({0, 300, 960, 60}));
    settle();
    const std::string word = "激活百科-克利夫兰级，所有上阵战舰生命值:+350";
    showTips(word);
    advance(0.5);
    ASSERT_TRUE(findShown(word));
    const Ref<Node> strip(findShown(word)->getParent()->findChild("word_bg"));
    ASSERT_TRUE(coversNone(strip->getWorldBox(), harbourButtons)) << strip->getWorldBox().center().y;

    const Ref<Page> chart = openScreen<Page>(BASE_II_LYAER);
    const std::vector<Rect> stages = boxesOf(chart->fill({0, 420, 960, 60}));
    const Node& panel = chart->getFrame()->node("action_panel");
    int overStages = 0;
    int overHarbour = 0;
    double shown = 0;
    for (int frame = 0; frame < 60; ++frame) {
        nextFrame();
        if (opacityOf(*strip) < 32) continue;
        shown += 1.0 / 60;
        const Rect box = strip->getWorldBox();
        if (opacityOf(panel) >= 32 && !coversNone(box, stages)) ++overStages;
        if (opacityOf(panel) < 128 && harbour->isVisible() && !coversNone(box, harbourButtons)) ++overHarbour;
    }
    EXPECT_LE(overStages, 2) << "frames over the chart's stages as it fades in";
    EXPECT_EQ(overHarbour, 0) << "frames over the harbour's buttons while they show through the chart";
    EXPECT_FALSE(harbour->isVisible());
    EXPECT_TRUE(coversNone(strip->getWorldBox(), stages)) << strip->getWorldBox().center().y;
    EXPECT_GT(shown, 0.5) << "it comes up again";
    advance(10);
    EXPECT_FALSE(shows(word));
    chart->closeAtOnce();
    harbour->closeAtOnce();
}

// A page whose entrance stalls, as the chart above when its frame's timeline stops as soon as its panel shows: a toast
// that waits, hidden, for it to show more than the screen beneath comes up again after a third of a second, in game
// time, however long the frames.
TEST_F(PromptsTest, AToastWaitsForAStalledPageNoLongerThanAThirdOfASecond) {
    for (const int framesASecond : {40, 30}) {
        SCOPED_TRACE(fmt::format("{} frames a second", framesASecond));
        const float frameTime = 1.f / static_cast<float>(framesASecond);
        const Ref<Page> harbour = make<Page>(BASE_LYAER);
        harbour->openView();
        harbour->fill({0, 300, 960, 60});
        settle();
        showTips("战舰出战成功");
        advance(0.5);
        ASSERT_TRUE(findShown("战舰出战成功"));
        const Ref<Node> strip(findShown("战舰出战成功")->getParent()->findChild("word_bg"));
        const Ref<Page> chart = openScreen<Page>(BASE_II_LYAER);
        chart->fill({0, 420, 960, 60});
        Timeline& entrance = chart->getFrame()->timeline();
        const Node& panel = chart->getFrame()->node("action_panel");
        double hidden = 0;
        double longest = 0;
        for (int frame = 0; frame < framesASecond; ++frame) {
            clock.advance(frameTime);
            Director::get().update(frameTime);
            if (panel.isVisible() && panel.getOpacity() > 0 && entrance.isPlaying()) entrance.pause();
            hidden = opacityOf(*strip) < 32 ? hidden + frameTime : 0;
            longest = std::max(longest, hidden);
        }
        EXPECT_GT(longest, 0) << "it leaves the page's stages";
        EXPECT_LE(longest, 1.0 / 3 + 0.1);
        chart->closeAtOnce();
        harbour->closeAtOnce();
        advance(10);
    }
}

// A guide's talk dims the screen beneath it and takes every tap until it has been read, as a popup's surround does:
// what lies beneath it counts no more than what lies beneath a popup, so a toast over a campaign's list of stages,
// whose buttons leave no band clear, stands off the talk's own words for its whole time rather than over the list's
// buttons until it has been read.
TEST_F(PromptsTest, AToastStandsItsTimeOffAGuidesTalkOverAListWithNoClearBand) {
    const Ref<Page> list = make<Page>(BASE_LYAER);
    list->openView();
    const std::vector<Rect> buttons = boxesOf(list->fill({}));
    Node& talk = SceneHelper::get().getLayer(GUIDE_LYAER).add();
    talk.setAnchorPoint({0, 0});
    talk.setContentSize(winSize());
    Clickable::of(talk);
    Label& line = talk.add<Label>("损失的战舰越少，评价越高。拿到三星，还有额外奖励哦。", 24);
    line.setPosition({480, 140});
    const std::vector<Rect> obstacles = controlsAndHeadings(TIPS_LYAER);
    EXPECT_TRUE(coversNone(buttons.front(), obstacles)) << "the list's buttons lie beneath the talk";
    EXPECT_FALSE(coversNone(line.getWorldBox(), obstacles)) << "the talk's words count";

    const std::string word = "激活百科-克利夫兰级，所有上阵战舰生命值:+350";
    showTips(word);
    double shown = 0;
    for (int frame = 0; frame < 180; ++frame) {
        nextFrame();
        const Node* shownWord = findShown(word);
        if (!shownWord || opacityOf(*shownWord) < 32) continue;
        const Rect strip = shownWord->getParent()->findChild("word_bg")->getWorldBox();
        shown += 1.0 / 60;
        EXPECT_TRUE(strip.intersection(line.getWorldBox()).empty()) << frame;
    }
    EXPECT_GT(shown, 1.8) << "it stands its whole time";
    advance(10);
    talk.removeFromParent();
    list->closeAtOnce();
}

TEST_F(PromptsTest, TheLoadingCoverTakesTapsAndWaitsForThePictures) {
    askToConfirm("出击？", note("tapped"));
    Prompts::get().showLoadingCover(note("shut "));
    advance(1);
    screenshot("loading_cover");
    tap("btn_right");
    Prompts::get().hideLoadingCover(note("open"));
    advance(2);
    EXPECT_EQ(calls, "shut ");
    Prompts::get().loadingCoverAsyncDone();
    advance(1);
    EXPECT_EQ(calls, "shut open");

    Prompts::get().showLoadingCover(note("never"));
    Prompts::get().hideLoadingCover({});
    advance(2);
    EXPECT_EQ(calls, "shut open");

    // With the doors open, an opening asked for goes on at once, and a cover shut after it does not hold it back.
    Prompts::get().hideLoadingCover(note(" again"));
    EXPECT_EQ(calls, "shut open again");
    Prompts::get().showLoadingCover(note(" shut"));
    advance(2);
    Prompts::get().hideLoadingCover(note(" opened"));
    Prompts::get().loadingCoverAsyncDone();
    advance(2);
    EXPECT_EQ(calls, "shut open again shut opened");
}

TEST_F(PromptsTest, TheBusyOverlayTakesTapsAtOnceAndShowsOnlyAfterAWhile) {
    askToConfirm("出击？", note("tapped"));
    settle();
    NetLoadingViewLogic::get().show();
    tap("btn_right");
    EXPECT_FALSE(findShown("loading_panel"));
    advance(1.1);
    screenshot("busy_overlay");
    EXPECT_TRUE(findShown("loading_panel"));
    EXPECT_EQ(calls, "");
}

}  // namespace
}  // namespace zorvy
