/*
 * Opens, closes and layers small probe screens on the view stack and compares what the stack, the
 * dims and the drawn window then show. The probes count their hooks, so a test can open a screen,
 * let animations run with settle or single frames, and read afterwards what reached it. Several
 * tests walk frame by frame instead, because the dimming and fading rules they hold must be true
 * during a transition and not merely at its end. Popups live inside a frame that the stack holds
 * for them, which is why many checks go through getFrame or getFramedLogic. The last test mixes
 * these actions at random and checks the stack after each step.
 */
#include "ui/screen/ViewStack.h"

#include "base/Random.h"
#include "core/Analytics.h"
#include "core/Prompts.h"
#include "core/ServerConfig.h"
#include "core/Time.h"
#include "core/Tutorial.h"
#include "core/events/MenuEvents.h"
#include "core/events/ViewEvents.h"
#include "engine/input/Input.h"
#include "engine/render/ImageTools.h"
#include "engine/widgets/Panel.h"
#include "host/AppLifecycle.h"
#include "net/NetLoadingViewLogic.h"
#include "tests/support/Dims.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/Screenshot.h"
#include "ui/Install.h"
#include "ui/screen/HeldDim.h"
#include "ui/screen/KeypadListener.h"
#include "ui/screen/LevelXViewLogic.h"
#include "ui/screen/SceneHelper.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

/// A screen whose hooks a test fills in.
struct Probe : ViewBaseLogic {
    // Both hooks are optional. They receive the probe itself, so a hook can close or reopen the
    // very screen that is calling it without capturing a reference beforehand.
    explicit Probe(LAYER_TYPE layer, std::function<void(Probe&)> opened = {}, std::function<void(Probe&)> closed = {})
        : ViewBaseLogic("common/MessageView", layer), opened(std::move(opened)), closed(std::move(closed)) {
        ++alive;
    }
    ~Probe() override { --alive; }

    // A probe on BASE_SCENE_UI swaps the message layout for that of the main view; on other layers
    // the name given to the base class holds.
    std::string_view getCSBName() const override { return viewLevel == BASE_SCENE_UI ? kMainViewLayout : csbName; }
    // One live registration adds one per event, so a listener left over from an earlier opening
    // would show up as an extra count.
    void initEventListener() override {
        registerEventListener<event::EffectLevel>([this] { ++heard; });
    }
    void onOpen() override {
        if (opened) opened(*this);
    }
    // The count goes up before the callback runs, so a callback that closes the screen again
    // already sees this closing counted.
    void onClose() override {
        ++closes;
        if (closed) closed(*this);
    }
    void beTop() override { ++timesOnTop; }
    // Counts the back presses that reach this screen, then closes it, so a press that is swallowed
    // elsewhere leaves both the count and the screen as they were.
    void onESCClicked() override {
        ++backs;
        closeView();
    }

    std::function<void(Probe&)> opened, closed;
    int heard = 0, closes = 0, timesOnTop = 0, backs = 0;
    // Shared by all probes of the process. The random test relies on it returning to zero to show
    // that no reference keeps a closed screen alive.
    static inline int alive = 0;
};

struct ViewStackTest : ScreenTest {
    // Sums the members over the groups. A framed popup adds one, not two, since its frame is the
    // member and the popup sits inside it.
    static std::size_t stacked() {
        std::size_t count = 0;
        for (const auto& group : ViewStack::get().getGroups()) count += group.size();
        return count;
    }
    // Reads the opacity of the panel's fill, which is separate from the opacity of the node. The
    // popup must have been opened in a frame, for the dim belongs to the frame.
    static int dimOf(Probe& popup) { return popup.getFrame()->node<Panel>("gray_bg").getFillOpacity(); }

    /// How much of the screens beneath the popups and dialogs their dims hide, 0 to 1.
    static double behindPopups() {
        return dimmedBy({LEVEL_X_LYAER, SECOND_LYAER, LEVEL_X_II_LYAER, THIRD_LYAER, DIALOG_LYAER, TIPS_LYAER});
    }
};

TEST_F(ViewStackTest, APageHidesWhatIsBelowAndTakesItsPopupsAlong) {
    const Ref<Probe> main = openScreen<Probe>(BASE_SCENE_UI);
    const Ref<Probe> hidden = openScreen<Probe>(BASE_LYAER);
    // Hidden before the page opens, so that its own hiding can be told apart from the page's: when
    // the page goes, main must return and this one must not.
    hidden->setVisible(false);
    const Ref<Probe> page = openScreen<Probe>(BASE_II_LYAER);
    const Ref<Probe> popup = openScreen<Probe>(SECOND_LYAER);
    EXPECT_FALSE(main->isVisible());
    // The page starts a new group and the popup joins it, which makes that group 0 from the top
    // and puts main and the hidden screen together in group 1.
    EXPECT_EQ(ViewStack::get().getLogicLv(*hidden), 1);
    EXPECT_TRUE(ViewStack::get().isTopLogic(*popup));

    page->closeView();
    settle();
    EXPECT_FALSE(popup->isOpen());
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(hidden->isVisible());

    openScreen<Probe>(BASE_II_LYAER);
    // Besides the new page, the clearing event also has to remove the hidden screen beside main,
    // since a single member may remain.
    postEvent(event::MenuOpt_ClearVO{});
    EXPECT_EQ(stacked(), 1u);
    EXPECT_EQ(main->timesOnTop, 2);
}

TEST_F(ViewStackTest, AClosingScreenIsAnnouncedFirstAndLeavesLast) {
    const Ref<Probe> page = openScreen<Probe>(BASE_II_LYAER);
    const Ref<Probe> popup = openScreen<Probe>(SECOND_LYAER);
    // The two listeners append to one string, so the order between different kinds of events is
    // recorded too.
    std::string events;
    const Subscription leaving =
        EventSystem::get().registerEventListener<event::View_State>([&](const event::View_State& state) {
            if (!state.entered) events += "state ";
        });
    const Subscription popped =
        EventSystem::get().registerEventListener<event::VIEW_STACK_POP>([&](const event::VIEW_STACK_POP& pop) {
            // What is popped for the popup is its frame, so the probe inside is asked for before
            // comparing. For the page the same call yields the page itself.
            events += &pop.view->getFramedLogic() == page.get() ? "page " : "popup ";
        });
    page->closeAtOnce();
    // Both screens announce their leaving before either is popped, and then the popup is popped
    // ahead of the page beneath it.
    EXPECT_EQ(events, "state state popup page ");
}

TEST_F(ViewStackTest, APopupListensThroughItsExitAndThenCallsBackOnce) {
    const Ref<Probe> lower = make<Probe>(SECOND_LYAER);
    lower->backGrayOpacity = 130;
    lower->openView();
    const Ref<Probe> popup = openScreen<Probe>(THIRD_LYAER);
    settle();
    // The upper popup has taken over the dimming, so the lower fill is down to 0 although its own
    // setting is still 130.
    EXPECT_EQ(dimOf(*lower), 0);

    int calls = 0;
    // Adds 1 only if a single screen is left on the stack at that moment. A final count of 1
    // therefore shows both that the callback ran once and that the popup had already left when it
    // did.
    popup->closeView([&] { calls += stacked() == 1; });
    // A second close during the exit must neither restart it nor run the callback again.
    popup->closeView();
    // This event falls within the exit and is heard; the one after settle comes when the popup is
    // gone and is not, which makes the expected count 1.
    postEvent(event::EffectLevel{});
    settle();
    postEvent(event::EffectLevel{});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(popup->heard, 1);
    EXPECT_EQ(dimOf(*lower), 130);

    // A point near the corner, beside the popup, where a tap closes it.
    Input::get().tap({5, 5});
    settle();
    EXPECT_FALSE(lower->isOpen());
}

// A popup or a dialog is drawn whole as it grows in and as it shrinks away, and leaves before its dim lifts, so that
// its texts never show through over those of the screen beneath, nor those beneath through it.
TEST_F(ViewStackTest, APopupIsDrawnWholeAsItComesAndGoesBeforeItsDimLifts) {
    // Fully clear or fully opaque are the two states allowed. Anything between would let the texts
    // of two screens mix.
    const auto drawnWhole = [](const Node& panel) { return panel.getOpacity() == 0 || panel.getOpacity() == 255; };
    const auto enter = [&](const std::function<void()>& open) {
        open();
        // The top logic is the frame or the dialog, so the panel looked up here is the one that
        // holds the content and grows, not the view of the probe.
        const Node& panel = *ViewStack::get().getTopLogic()->getView().findChild("action_panel");
        for (int frames = 0; frames < 30; ++frames) {
            if (panel.isVisible()) EXPECT_EQ(panel.getOpacity(), 255) << "frame " << frames;
            advance(1.0 / 60);
        }
    };
    enter([] { openScreen<Probe>(SECOND_LYAER); });
    enter([] { openScreen<Probe>(THIRD_LYAER); });
    enter([] { showDialog({.content = "出击？"}); });
    // The names must follow the reverse order of opening, because each round closes whatever is on
    // top at that time.
    for (const char* what : {"dialog", "upper popup", "popup"}) {
        SCOPED_TRACE(what);
        // This reference keeps the nodes alive after the screen leaves the stack, so that dim and
        // panel can still be read in the loop.
        const Ref<BaseLogic> leaving = ViewStack::get().getTopLogic();
        const Node& dim = *leaving->getView().findChild("gray_bg");
        const Node& panel = *leaving->getView().findChild("action_panel");
        ASSERT_EQ(dim.getOpacity(), 255);
        leaving->getFramedLogic().closeView();
        int frames = 0;
        // The limit of 60 frames turns an exit that never ends into a failed expectation rather
        // than an endless loop.
        for (; leaving->isOpen() && frames < 60; ++frames) {
            EXPECT_TRUE(drawnWhole(panel)) << "frame " << frames << ": " << panel.getOpacity();
            // As long as the panel can be seen, its dim must be at full strength; it may start to
            // lift once the panel has gone clear.
            if (panel.getOpacity() > 0) EXPECT_EQ(dim.getOpacity(), 255) << "frame " << frames;
            advance(1.0 / 60);
        }
        EXPECT_FALSE(leaving->isOpen());
        // Ten frames of 1/60 s, so the whole exit has to fit into about 0.17 s.
        EXPECT_LE(frames, 10);
    }
}

// From one popup or dialog to the next that its answer brings, what lies behind them stays dim, whether the next comes
// in the same frame or on the reply to a request that the first one sent; with none to come, the dim lifts soon after
// the first has gone, and once a reply that it awaits has come.
TEST_F(ViewStackTest, WhatLiesBehindStaysDimFromOnePopupOrDialogToTheNext) {
    // What the answer brings. With ownDim the next screen paints its own dark panel instead of
    // relying on a popup's dim.
    enum class Next { none, popup, dialog, ownDim };
    struct Case {
        const char* what;
        bool dialogFirst;
        Next next;
        bool awaitsReply = false;
    };
    const Case cases[] = {
        {"a popup's answer opens a popup", false, Next::popup},
        {"a popup's answer opens a dialog", false, Next::dialog},
        {"a dialog above all, once read, lets a popup come", true, Next::popup},
        {"a dialog's request is answered with a popup", true, Next::popup, true},
        {"a popup's request is answered with a dialog", false, Next::dialog, true},
        {"a dialog's request is answered with a reward that dims by itself", true, Next::ownDim, true},
        {"a popup closes", false, Next::none},
        {"a dialog's request is answered with nothing", true, Next::none, true},
    };
    openScreen<Probe>(BASE_II_LYAER);
    settle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Below zero means that no reply is awaited. Otherwise it holds the frames still to pass
        // before the reply comes.
        int replyIn = -1;
        const std::function<void()> openNext = [&] {
            if (c.next == Next::popup) openScreen<Probe>(SECOND_LYAER);
            if (c.next == Next::dialog) showDialog({.content = "屏蔽此人？"});
            if (c.next == Next::ownDim) {
                openScreen<Probe>(LEVEL_X_LYAER, [](Probe& reward) {
                    const Ref<Panel> dim = make<Panel>(winSize());
                    dim->setFill({0, 0, 0, 210});
                    // Converting the window's origin into the view's space makes the panel cover
                    // the whole window wherever the view stands. The order of -1 puts it behind
                    // the view's other children.
                    dim->setPosition(reward.getView().convertToNodeSpace({0, 0}));
                    reward.getView().addChild(dim, -1);
                });
            }
        };
        // Runs as the callback of the first popup or dialog. It either opens the next one directly
        // or shows the loading view and leaves it to the frame loop to play the reply.
        const std::function<void()> answer = [&] {
            if (!c.awaitsReply) return openNext();
            NetLoadingViewLogic::get().show();
            replyIn = 12;
        };
        if (c.dialogFirst) {
            showDialog({.content = "充值成功", .rightCallback = answer, .rightText = "确定", .topmost = true});
            settle();
            tap("确定");
        } else {
            const Ref<Probe> first = openScreen<Probe>(SECOND_LYAER);
            settle();
            first->closeView(answer);
        }
        int lifted = -1;
        // Each frame as it is drawn.
        for (int frame = 0; frame < 40; ++frame) {
            // Read before the countdown moves, so the frame in which the reply arrives still
            // counts as awaited and must still be dim, even when nothing follows.
            const bool awaited = replyIn >= 0;
            // From 12 the test sees 12, 11 and so on to 0, so the reply comes in the thirteenth
            // frame of counting. The decrement then leaves -1, which ends the wait and keeps the
            // reply from coming twice.
            if (replyIn >= 0 && replyIn-- == 0) {
                NetLoadingViewLogic::get().hide();
                openNext();
            }
            advance(1.0 / 60);
            // 128 of 255 is about half dark. When nothing follows and no reply is due, the dim is
            // free to lift and this is not checked.
            if (c.next != Next::none || awaited) EXPECT_GE(behindPopups(), 128 / 255.0) << "frame " << frame;
            // Nor does it go darker beneath both than beneath either.
            EXPECT_LE(behindPopups(), 212 / 255.0) << "frame " << frame;
            // Keeps the first frame without any dimming; later clear frames do not overwrite it.
            if (lifted < 0 && behindPopups() == 0) lifted = frame;
        }
        // Once the next stands, it dims alone.
        EXPECT_EQ(HeldDim::get().panel(), nullptr);
        // 190 is the fill a popup or dialog dims with here, 210 that of the reward's own panel.
        // Dimming twice would miss the target clearly: two layers of 190 hide about 0.94 instead
        // of 0.75.
        EXPECT_NEAR(behindPopups(), c.next == Next::none ? 0 : (c.next == Next::ownDim ? 210 : 190) / 255.0, 0.01);
        // Waiting for the reply takes 13 frames of its own, hence the higher limit for those
        // cases.
        if (c.next == Next::none) EXPECT_LE(lifted, c.awaitsReply ? 25 : 15);
        // Removes what the case left above the page, without animation, so that the next case
        // starts from the bare page.
        while (ViewStack::get().getTopLogic()->viewLevel != BASE_II_LYAER)
            ViewStack::get().getTopLogic()->closeAtOnce();
    }
}

// While a popup over another leaves, what lies beneath both stays as dim as it was, never flashing bright for the
// frames between the upper dim's lifting and the lower one's return.
TEST_F(ViewStackTest, ThePopupBeneathTakesTheDimOverAsTheOneAboveLeaves) {
    // The fill's opacity and the node's multiply. A fill of 130 on a fully opaque node hides
    // 130/255, about 0.51, and half of that once the node has faded to half.
    const auto cover = [](const Panel& dim) { return dim.getFillOpacity() / 255.0 * dim.getOpacity() / 255.0; };
    // The one above may take no taps beside it, and dims all the same.
    for (const bool ignoringTaps : {false, true}) {
        SCOPED_TRACE(ignoringTaps ? "taps ignored" : "taps close");
        const Ref<Probe> lower = make<Probe>(SECOND_LYAER);
        // Set before opening. 130 lies just above the limit of 128 used below, so the lower dim
        // can meet it alone, but only once it is back at nearly full strength.
        lower->backGrayOpacity = 130;
        lower->openView();
        const Ref<Probe> upper = make<Probe>(THIRD_LYAER);
        upper->ignoreBgTouch = ignoringTaps;
        upper->openView();
        settle();
        // The frame is what leaves the stack, so its state ends the loop. Holding it also keeps
        // upperDim valid after the exit.
        const Ref<LevelXViewLogic> upperFrame = upper->getFrame();
        const Panel& upperDim = upperFrame->node<Panel>("gray_bg");
        const Panel& lowerDim = lower->getFrame()->node<Panel>("gray_bg");

        upper->closeView();
        int frames = 0;
        for (; upperFrame->isOpen() && frames < 60; ++frames) {
            // Each dim lets through what it does not hide, and the two shares multiply. With 190
            // above and 130 below, 1 - 0.25 * 0.49 gives about 0.87; with 130 alone it is 0.51.
            const double behind = 1 - (1 - cover(upperDim)) * (1 - cover(lowerDim));
            EXPECT_GE(behind, 128 / 255.0) << "frame " << frames;
            advance(1.0 / 60);
        }
        EXPECT_FALSE(upperFrame->isOpen());
        EXPECT_EQ(dimOf(*lower), 130);
        lower->closeAtOnce();
    }
}

// The same as a popup comes over another: the lower dim goes as the upper one comes up, not before.
TEST_F(ViewStackTest, ThePopupAboveTakesTheDimOverAsItComes) {
    const auto cover = [](const Panel& dim) { return dim.getFillOpacity() / 255.0 * dim.getOpacity() / 255.0; };
    for (const bool ignoringTaps : {false, true}) {
        SCOPED_TRACE(ignoringTaps ? "taps ignored" : "taps close");
        const Ref<Probe> lower = make<Probe>(SECOND_LYAER);
        lower->backGrayOpacity = 130;
        lower->openView();
        // Lets the lower popup come in fully, so that its dim is at 130 when the upper one starts
        // to open.
        settle();
        const Panel& lowerDim = lower->getFrame()->node<Panel>("gray_bg");
        const Ref<Probe> upper = make<Probe>(THIRD_LYAER);
        upper->ignoreBgTouch = ignoringTaps;
        upper->openView();
        const Panel& upperDim = upper->getFrame()->node<Panel>("gray_bg");
        for (int frames = 0; frames < 40; ++frames) {
            const double behind = 1 - (1 - cover(upperDim)) * (1 - cover(lowerDim));
            EXPECT_GE(behind, 128 / 255.0) << "frame " << frames;
            advance(1.0 / 60);
        }
        // Once in, only the top one dims.
        EXPECT_EQ(dimOf(*lower), 0);
        // Closing at once skips the exit, and the lower dim has to be back as soon as the call
        // returns, with no frame in between.
        upper->closeAtOnce();
        EXPECT_EQ(dimOf(*lower), 130);
        lower->closeAtOnce();
    }
}

// A popup that opens while another leaves dims alone once in, and hands the dim back to the one that stayed.
TEST_F(ViewStackTest, APopupOpeningWhileAnotherLeavesKeepsWhatIsBehindDim) {
    const auto cover = [](const Node* dim) {
        const auto& panel = static_cast<const Panel&>(*dim);
        return panel.getFillOpacity() / 255.0 * panel.getOpacity() / 255.0;
    };
    const Ref<Probe> lower = make<Probe>(SECOND_LYAER);
    lower->backGrayOpacity = 130;
    lower->openView();
    const Ref<Probe> leaving = openScreen<Probe>(THIRD_LYAER);
    settle();
    // The order matters: index 1 is the leaving popup, which the sum below treats differently, and
    // the coming one is appended later.
    std::vector<const Node*> dims{lower->getFrame()->getView().findChild("gray_bg"),
                                  leaving->getFrame()->getView().findChild("gray_bg")};
    const Ref<LevelXViewLogic> leavingFrame = leaving->getFrame();
    leaving->closeView();
    Ref<Probe> coming;
    for (int frames = 0; frames < 60; ++frames) {
        // Two frames into the exit the leaving popup is still on its way out, so for a while three
        // dims take part.
        if (frames == 2) {
            coming = openScreen<Probe>(THIRD_LYAER);
            dims.push_back(coming->getFrame()->getView().findChild("gray_bg"));
        }
        double clear = 1;
        // A dim that has left the stack is no longer drawn, though its node keeps its last
        // opacity. The leaving one therefore counts as clear, a factor of 1, once its frame has
        // closed.
        for (const Node* dim : dims) clear *= leavingFrame->isOpen() || dim != dims[1] ? 1 - cover(dim) : 1;
        EXPECT_GE(1 - clear, 128 / 255.0) << "frame " << frames;
        advance(1.0 / 60);
    }
    EXPECT_FALSE(leavingFrame->isOpen());
    EXPECT_EQ(dimOf(*lower), 0);
    EXPECT_EQ(dimOf(*coming), 190);
    coming->closeView();
    settle();
    EXPECT_EQ(dimOf(*lower), 130);
}

TEST_F(ViewStackTest, AFramedPopupStandsInTheMiddleOfItsFrameWhichTheStackHoldsInItsStead) {
    // One opening is told twice, as is one closing, since the frame and the popup within it are
    // both views.
    std::vector<event::ViewOpt::Kind> told;
    const Subscription listening = EventSystem::get().registerEventListener<event::ViewOpt>(
        [&](const event::ViewOpt& opt) { told.push_back(opt.kind); });
    using enum event::ViewOpt::Kind;
    const Ref<Probe> popup = make<Probe>(SECOND_LYAER);
    // A position given before the opening is kept instead of the centred one.
    popup->setPosition({40, 50});
    popup->openView();
    EXPECT_EQ(told, (std::vector{openview, openview}));
    EXPECT_EQ(popup->getView().getPosition(), (Vec2{40, 50}));
    EXPECT_EQ(ViewStack::get().getTopLogic(), popup->getFrame());
    EXPECT_EQ(&popup->getFrame()->getActionNode(), popup->getView().getParent());

    told.clear();
    // With kAtOnce there is no exit to wait for, so the state can be checked without settling.
    popup->closeView(kAtOnce);
    EXPECT_FALSE(popup->isOpen());
    EXPECT_EQ(stacked(), 0u);
    EXPECT_EQ(told, (std::vector{realclose, realclose}));

    // The place set before the first opening held for that opening alone.
    popup->openView();
    const Node& panel = popup->getFrame()->getActionNode();
    const Node& view = popup->getView();
    const Vec2 anchor = view.getAnchorPoint();
    // Centres the view whatever its anchor. With an anchor of 0.5 the position is the panel's
    // middle; with 0 it is the middle less half the view's size.
    EXPECT_EQ(view.getPosition(),
              (Vec2{panel.getContentSize().width / 2 - view.getContentSize().width * (.5f - anchor.x),
                    panel.getContentSize().height / 2 - view.getContentSize().height * (.5f - anchor.y)}));
}

struct Framed : Probe {
    // A type of its own, because the lookup by name goes by the class name and "Probe" would match
    // the pages as well.
    Framed() : Probe(SECOND_LYAER) {}
};
struct Inset : ViewBaseLogic {
    // Gives no layer, as it is opened as a child of a page and does not join the stack by itself.
    Inset() : ViewBaseLogic("common/MessageView") {}
};

TEST_F(ViewStackTest, TheQueriesLookIntoFramesAndChildrenOfTheTopFiveGroupsOnly) {
    const ViewStack& stack = ViewStack::get();
    std::vector<Ref<Probe>> pages;
    // Each page starts a group of its own, so pages[6] ends up in group 0, pages[5] in group 1 and
    // pages[1] in group 5, which is past the five groups searched.
    for (int page = 0; page < 7; ++page) pages.push_back(openScreen<Probe>(BASE_II_LYAER));
    const Inset& inset = pages[5]->openChild<Inset>(pages[5]->getView());
    const Ref<Framed> popup = openScreen<Framed>();

    EXPECT_TRUE(stack.isTopLogic(*popup));
    EXPECT_FALSE(stack.isTopLogic(*pages[6])) << "open in the top group, but not the last of it";
    EXPECT_EQ(stack.getLogicLv(*pages[6]), ViewStack::kNotFound);
    EXPECT_EQ(stack.getLogicLv(*pages[5]), 1);
    EXPECT_EQ(stack.getLogicLv(*pages[2]), 4);
    EXPECT_EQ(stack.getLogicLv(*pages[1]), ViewStack::kNotFound) << "the sixth group from the top";

    // The search goes through the frame and returns the popup inside it, with the depth of the
    // group that holds the frame.
    const ViewStack::Found framed = stack.getLogicLvByName("Framed");
    EXPECT_EQ(framed.depth, 0);
    EXPECT_EQ(framed.logic, popup.get());
    const ViewStack::Found child = stack.getLogicLvByName("Inset");
    EXPECT_EQ(child.depth, 1);
    EXPECT_EQ(child.logic, &inset);
    EXPECT_EQ(stack.getLogicLvByName("Level2ViewLogic").depth, 0) << "the frame itself";
    EXPECT_EQ(stack.getLogicLvByName("Nothing").logic, nullptr);

    pages[6]->closeAtOnce();
    EXPECT_EQ(stack.getTopLogic(), pages[5].get()) << "the popup went with the page below it";
    // Closing the lowest page takes the pages above it along, which empties the stack.
    pages[0]->closeAtOnce();
    EXPECT_EQ(stack.getTopLogic(), nullptr);
    EXPECT_EQ(stack.getLogicLvByName("Probe").depth, ViewStack::kNotFound);
}

TEST_F(ViewStackTest, OnlyTheLastPageLeavesWithAnAnimation) {
    std::vector<bool> fades;
    const Subscription fading = EventSystem::get().registerEventListener<event::MainUI_FadeAction>(
        [&](const event::MainUI_FadeAction& action) { fades.push_back(action.fade); });
    const Ref<Probe> lower = openScreen<Probe>(BASE_II_LYAER);
    settle();
    // A page still lies beneath, so this one is gone when closeView returns, and the count below
    // needs no settling.
    openScreen<Probe>(BASE_II_LYAER).closeView();
    EXPECT_EQ(stacked(), 1u);
    lower->closeView();
    EXPECT_TRUE(lower->isOpen());
    settle();
    // Two pages opened and two closed, yet there is one event of each kind: the second page
    // neither fades the main view out again nor brings it back.
    EXPECT_EQ(fades, (std::vector{true, false}));
}

// A page fades in over the full screen that it covers, a page or another, which goes only once the page stands over
// it: in no frame of the opening does the window show the black of an empty window between the two.
TEST_F(ViewStackTest, APageFadesInOverTheFullScreenItCoversAndNeverOverBlack) {
    // Fills the window with one colour. It is called after the opening, when the view has its
    // place and the window's origin can be converted into its space.
    const auto paint = [](Probe& probe, Color colour) {
        const Ref<Panel> fill = make<Panel>(winSize());
        fill->setFill(colour);
        probe.getView().addChild(fill);
        fill->setPosition(probe.getView().convertToNodeSpace({0, 0}));
    };
    // As bright as each other: a mix of the two is no darker than half of either.
    constexpr Color kBeneath{200, 60, 40};
    constexpr Color kPage{40, 60, 200};
    // Both colours add up to 300, so any mix of them does too, while a blend with black falls
    // below that. The limit is half, 150.
    const auto brightness = [](Color colour) { return colour.r + colour.g + colour.b; };
    for (const LAYER_TYPE beneath : {BASE_LYAER, BASE_II_LYAER}) {
        const Ref<Probe> screen = make<Probe>(beneath);
        // Marks the screen as filling the window, so that on BASE_LYAER too it has to stay drawn
        // until the page stands over it.
        screen->fullScene = true;
        screen->openView();
        paint(*screen, kBeneath);
        settle();
        const Ref<Probe> page = openScreen<Probe>(BASE_II_LYAER);
        paint(*page, kPage);
        Color middle;
        for (int frame = 0; frame < 30; ++frame) {
            nextFrame();
            const Image shot = takeScreenshot();
            middle = colorAt(shot, shot.width / 2, shot.height / 2);
            EXPECT_GE(brightness(middle), brightness(kBeneath) / 2)
                << beneath << " frame " << frame << ": " << int{middle.r} << "," << int{middle.g} << ","
                << int{middle.b};
        }
        // The two channels in which the colours differ may be off by 6 together, which leaves room
        // for rounding but not for a remaining trace of the screen beneath.
        EXPECT_LE(std::abs(middle.b - kPage.b) + std::abs(middle.r - kPage.r), 6) << beneath << ": the page stands";
        EXPECT_FALSE(screen->isVisible()) << beneath << ": nothing draws what the page hides";
        page->closeAtOnce();
        screen->closeAtOnce();
    }
}

// What a page covers goes once the page has come in, a page or any other full screen, and shows again as the last page
// begins to leave, rather than only once it has gone: the page fades out over it, not over the black of an empty
// window. A screen hidden by its own code stays hidden.
TEST_F(ViewStackTest, WhatAPageCoversGoesOnceItHasComeInAndShowsAgainAsTheLastPageBeginsToLeave) {
    for (const LAYER_TYPE beneath : {BASE_LYAER, BASE_II_LYAER}) {
        const Ref<Probe> screen = make<Probe>(beneath);
        screen->fullScene = true;
        screen->openView();
        const Ref<Probe> hidden = openScreen<Probe>(BASE_LYAER);
        hidden->setVisible(false);
        settle();
        const Ref<Probe> page = openScreen<Probe>(BASE_II_LYAER);
        // Covered and hidden are separate states: the screen counts as covered as soon as the page
        // opens, but is drawn until the page has come in.
        EXPECT_TRUE(screen->isVisible()) << beneath;
        EXPECT_TRUE(screen->isCovered()) << beneath;
        settle();
        EXPECT_FALSE(screen->isVisible()) << beneath;

        page->closeView();
        if (beneath == BASE_II_LYAER) {
            EXPECT_FALSE(page->isOpen()) << "a page over a page leaves at once";
        }
        // Looks at the first frames after the close, not at the settled end, since the screen must
        // be back while the page is still fading out.
        for (int frame = 0; frame < 3; ++frame) {
            nextFrame();
            EXPECT_TRUE(screen->isVisible()) << beneath << " frame " << frame;
            EXPECT_FALSE(hidden->isVisible()) << beneath << " frame " << frame;
        }
        EXPECT_EQ(page->isOpen(), beneath == BASE_LYAER) << "the last page is still fading out";
        settle();
        EXPECT_TRUE(screen->isVisible()) << beneath;
        EXPECT_FALSE(hidden->isVisible()) << beneath;
        hidden->closeAtOnce();
        screen->closeAtOnce();
        EXPECT_EQ(stacked(), 0u);
    }
}

TEST_F(ViewStackTest, AScreenOpenedDuringAnExitStays) {
    for (const LAYER_TYPE leaving : {SECOND_LYAER, BASE_II_LYAER}) {
        // Nothing here keeps this screen alive once its exit is over, so it must not be touched
        // after closeView.
        Probe& first = openScreen<Probe>(leaving);
        settle();
        first.closeView();
        // A page takes the popups above it along when it closes. This one opens after the closing
        // began, so it must not be counted among them.
        const Ref<Probe> next = openScreen<Probe>(SECOND_LYAER);
        settle();
        EXPECT_TRUE(next->isOpen());
        next->closeAtOnce();
    }
}

TEST_F(ViewStackTest, AScreenMayCloseItselfInItsOwnHooksAndOpenAgain) {
    const auto close = [](Probe& self) { self.closeView(); };
    for (const LAYER_TYPE layer : {BASE_LYAER, SECOND_LYAER, BASE_II_LYAER}) {
        // The first hook closes the screen while it is still opening, the second closes it again
        // while it is already closing. Each opening must still lead to one onClose, hence 2 after
        // the reopening.
        const Ref<Probe> screen = openScreen<Probe>(layer, close, close);
        settle();
        screen->openView();
        settle();
        EXPECT_EQ(screen->closes, 2);
        EXPECT_EQ(stacked(), 0u);
    }
}

TEST_F(ViewStackTest, AReopenedScreenListensAgainAndAClosedOneNever) {
    const Ref<Probe> screen = openScreen<Probe>(BASE_LYAER);
    for (const bool open : {true, false, true}) {
        // In the first round the screen is open already, so this opening must not add a second
        // listener. The rounds hear 1, 0 and 1 events, 2 in all.
        if (open) screen->openView();
        postEvent(event::EffectLevel{});
        screen->closeView();
        settle();
    }
    EXPECT_EQ(screen->heard, 2);
}

TEST_F(ViewStackTest, TimersOutliveClosingUnlessTheyAreTiedToIt) {
    std::string calls;
    Probe& screen = openScreen<Probe>(BASE_LYAER);
    const Weak<Probe> watched = screen;
    // Not tied to the opening: it still fires after the close, and until then it has to keep the
    // screen alive, as the callback reads it and no other reference is held here.
    screen.scheduleOnce([&] { calls += screen.isOpen() ? "open" : "closed"; }, 1);
    screen.after(1, [&] { calls += "tied"; });
    screen.closeView();
    advance(1.1);
    EXPECT_EQ(calls, "closed");
    // Once the timer has fired, nothing may hold the screen any longer.
    EXPECT_FALSE(watched);
}

// A countdown that reads the clock is drawn once in each second of the server's clock, however the frames fall, and
// once within a few frames after a stay in the background or a jump of the clock.
TEST_F(ViewStackTest, EverySecondFollowsTheSecondsOfTheServersClockUntilClosing) {
    std::vector<std::int64_t> seconds;
    Probe& screen = openScreen<Probe>(BASE_LYAER);
    // Moves the clock off the start of a second. If it begins on a whole one, the later steps read
    // 0.4, 2.4, 4.4 and then a little past 34 seconds, well clear of the boundaries.
    clock.advance(0.3);
    const std::int64_t opened = Time::getTime();
    screen.everySecond([&] { seconds.push_back(Time::getTime()); });
    advance(0.1);
    EXPECT_THAT(seconds, testing::IsEmpty()) << "not in the second it starts in";
    advance(2);
    EXPECT_THAT(seconds, testing::ElementsAre(opened + 1, opened + 2));
    for (int frame = 0; frame < 10; ++frame) {  // five frames a second
        // The clock and the frame are moved by hand in steps of 0.2 s. Ten of them pass two
        // boundaries, so two calls are due and not ten.
        clock.advance(0.2);
        Director::get().update(0.2f);
    }
    EXPECT_THAT(seconds, testing::ElementsAre(opened + 1, opened + 2, opened + 3, opened + 4));
    clock.advance(30);
    advance(0.1);
    // The jump of 30 seconds yields a single call with the newest second; the skipped ones are not
    // made up for.
    EXPECT_THAT(seconds, testing::ElementsAre(opened + 1, opened + 2, opened + 3, opened + 4, opened + 34));
    screen.closeView();
    advance(2);
    EXPECT_EQ(seconds.size(), 5);
}

TEST_F(ViewStackTest, AViewThatWasNeverOpenedKeepsItsLogicForAsLongAsItHasAParent) {
    Ref<Node> parent = make<Node>();
    Ref<Probe> icon = make<Probe>(BASE_LYAER);
    parent->addChild(icon->getView());
    // The temporary that exchange returns dies with this statement, which leaves the view's place
    // under its parent as the one thing keeping the logic alive.
    const Weak<Probe> watched = std::exchange(icon, nullptr);
    nextFrame();
    EXPECT_TRUE(watched);
    parent = nullptr;
    nextFrame();
    EXPECT_FALSE(watched);
}

TEST_F(ViewStackTest, TheBackKeyClosesTheTopScreenAndThenAsksToLeave) {
    struct Exits : Analytics {
        void exitSdk() override { ++told; }
        int told = 0;
    };
    const Exits& analytics = run.provide<Analytics>(std::make_unique<Exits>());
    KeypadListener::get().init();
    // Initialising twice must not make one press count twice; a doubled press would also open the
    // question and dismiss it in one go.
    KeypadListener::get().init();
    openScreen<Probe>(BASE_SCENE_UI);
    const Ref<Probe> popup = openScreen<Probe>(SECOND_LYAER);
    // The first press falls while the loading view shows and must be swallowed, so two presses
    // lead to one onESCClicked.
    NetLoadingViewLogic::get().show();
    pressBack();
    NetLoadingViewLogic::get().hide();
    pressBack();
    settle();
    EXPECT_EQ(popup->backs, 1);

    // With no popup left a press brings the question up, the next one dismisses it, and the third
    // brings it up again, ready for the tap that confirms.
    for (const bool asked : {true, false, true}) {
        pressBack();
        settle();
        EXPECT_EQ(shows("确定要退出游戏吗？"), asked);
    }
    // Asking is not leaving: the exit is reported once the player has confirmed.
    EXPECT_EQ(analytics.told, 0);
    tap("退出");
    settle();
    EXPECT_TRUE(AppLifecycle::get().quitRequested());
    EXPECT_EQ(analytics.told, 1);
}

TEST_F(ViewStackTest, TheBackKeyIsSilentDuringABattleAndWhileTheTutorialShows) {
    struct Guiding : Tutorial {
        // Answers the inverse of showing, so false is the answer under which the back key stays
        // silent.
        bool isShowDialog() const override { return !showing; }
        bool showing = false;
    };
    Guiding& tutorial = run.provide<Tutorial>(std::make_unique<Guiding>());
    ServerConfig::get().WEB_LOGINED = true;
    KeypadListener::get().init();
    openScreen<Probe>(BASE_SCENE_UI);
    const Ref<Probe> battle = openScreen<Probe>(BATTLE_LYAER);
    pressBack();
    settle();
    EXPECT_EQ(battle->backs, 0);

    // A popup above the battle does take the back key, as the last press shows; until then it is
    // the tutorial that holds it back.
    const Ref<Probe> popup = openScreen<Probe>(SECOND_LYAER);
    tutorial.showing = true;
    pressBack();
    settle();
    EXPECT_EQ(popup->backs, 0);
    tutorial.showing = false;
    pressBack();
    settle();
    EXPECT_EQ(popup->backs, 1);
    EXPECT_TRUE(battle->isOpen());
}

/// Opens, closes and goes back at random, also from inside the callbacks of doing so.
class Churn {
public:
    // Steps can nest through the callbacks. Depths 1 to 3 act and a fourth does nothing, which
    // ends the recursion, and the depth is lowered again in either case.
    void step() {
        if (++depth_ < 4) act();
        --depth_;
    }

private:
    void act() {
        constexpr LAYER_TYPE kLayers[] = {BASE_LYAER,  BASE_II_LYAER, SECOND_LYAER,
                                          THIRD_LYAER, BATTLE_LYAER,  CHAT_LYAER};
        Random& random = Random::get();
        // Takes any arguments, so that it fits both the hooks that receive a probe and the
        // callbacks that receive nothing. It goes on in 40% of the calls.
        const auto again = [this](auto&&...) {
            if (Random::get().chance(.4f)) step();
        };
        Probe* known = screens_.empty() ? nullptr : screens_[random.bits() % screens_.size()].get();
        // The choices from 6 on use known, so they are drawn only when there is a screen to act
        // on.
        const int choice = random.integer(0, known ? 13 : 5);
        if (choice < 3) {
            const Ref<Probe> screen = make<Probe>(kLayers[random.bits() % std::size(kLayers)], again, again);
            screen->fullScene = screen->fullScene || random.chance(.2f);
            // Holds at most 13 screens: at 13 the oldest is dropped before the new one is added.
            // Dropping does not close it, so it may stay open with the stack alone holding it.
            if (screens_.size() > 12) screens_.erase(screens_.begin());
            // Remembered before it opens, so that a step nested in its opening can already pick
            // it.
            screens_.push_back(screen);
            screen->openView();
        }
        if (choice == 3) showDialog({.leftCallback = again, .rightCallback = again, .dismissCallback = again});
        if (choice == 4) Input::get().keyPressed(Key::Back);
        if (choice == 5) Input::get().tap({random.real(0, 960), random.real(0, 640)});
        // No check for being open here or in the next two: closing a closed screen and opening an
        // open one belong to the mix.
        if (choice == 6) known->closeView(again);
        if (choice == 7) known->closeAtOnce();
        if (choice == 8) known->openView();
        if (choice == 9) known->scheduleOnce(again, random.real());
        // A child needs a view that is open to go into, so a closed screen is passed over. The
        // child gets the same hooks and can start further steps.
        if (choice == 10 && known->isOpen()) known->openChild<Probe>(known->getView(), BASE_LYAER, again, again);
        if (choice == 11) postEvent(event::MenuOpt_ClearVO{});
        if (choice == 12) showTips("金币不足");
        if (choice == 13 && known->isOpen())
            CCX::transformAsCountdownText(known->text("txt_name"), random.real(), "ss", again);
    }

    // These references keep closed screens alive, which is what lets a later step open them again.
    std::vector<Ref<Probe>> screens_;
    int depth_ = 0;
};

TEST_F(ViewStackTest, SurvivesRandomOpeningClosingAndRestarting) {
    for (int seed = 0; seed < 8; ++seed) {
        // Whatever the churn left open or scheduled goes with its Run.
        ASSERT_EQ(Probe::alive, 0) << seed;
        // Declared before the Run, so it is destroyed after it and is still there while the Run
        // tears its screens down.
        FakeHost device;
        zorvy::Run restarted;
        device.install(restarted);
        // Seeding per round makes a failure repeatable from the seed and step that its message
        // prints.
        Random::get().seed(seed);
        installUi();
        KeypadListener::get().init();
        openScreen<Probe>(BASE_SCENE_UI);
        Churn churn;
        for (int step = 0; step < 600; ++step) {
            churn.step();
            // Time moves on in every third step by up to 0.2 s, so several actions can fall within
            // one exit or entrance.
            if (step % 3 == 0) Director::get().update(Random::get().real(0, .2f));
            for (const auto& group : ViewStack::get().getGroups()) {
                // The rule that holds after each step, even amid animations: a member of a group
                // is open, so a closed screen has to leave its group as it closes.
                for (const Ref<BaseLogic>& member : group) ASSERT_TRUE(member->isOpen()) << seed << " " << step;
            }
        }
    }
    // The check at the head of the loop covers the rounds before it; this one covers the last.
    EXPECT_EQ(Probe::alive, 0);
}

}  // namespace
}  // namespace zorvy
