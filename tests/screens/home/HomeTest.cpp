#include <set>

#include "components/Install.h"
#include "components/marquee/CompRollText.h"
#include "components/marquee/GlobalRollTextView.h"
#include "core/EventSystem.h"
#include "core/Time.h"
#include "core/events/LimitActivityEvents.h"
#include "core/events/MenuEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/events/ShopEvents.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "model/activity/ActivityData.h"
#include "model/activity/ActivityType.h"
#include "model/activity/LimitActivityData.h"
#include "model/activity/LimitActivityManager.h"
#include "model/player/AwardCenterData.h"
#include "model/player/PlayerData.h"
#include "protocol/func_switch.pb.h"
#include "protocol/player.pb.h"
#include "protocol/supply.pb.h"
#include "protocol/welfare.pb.h"
#include "routes/ActivityRoutes.h"
#include "routes/ArenaRoutes.h"
#include "routes/BagRoutes.h"
#include "routes/CampWarRoutes.h"
#include "routes/CampaignRoutes.h"
#include "routes/FleetRoutes.h"
#include "routes/GearRoutes.h"
#include "routes/GuildRoutes.h"
#include "routes/HelperRoutes.h"
#include "routes/HomeRoutes.h"
#include "routes/Router.h"
#include "routes/ShopRoutes.h"
#include "routes/SocialRoutes.h"
#include "routes/WelfareRoutes.h"
#include "screens/home/Install.h"
#include "tests/support/Recorders.h"
#include "tests/support/ScreenTest.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {
namespace {

class HomeTest : public ScreenTest {
protected:
    HomeTest() {
        installComponents();
        installHome();
    }

    void showHome(int level) {
        PlayerData::get().level = level;
        open(route::Home{});
        settle();
    }

    /// Seven activities that can open, the n-th of which ends n + 1 hours from now. Gives the types opened.
    void startActivities() {
        if (std::exchange(activitiesStarted_, true)) return;
        LimitActivityData::get().init();
        LimitActivityManager::get().init();
    }

    const std::vector<int>& openSevenActivities(bool settled = true) {
        addActivityScreens();
        pushSwitches({4, 20, 21, 57, 10, 12, 28});
        if (settled) postEvent(event::LimitActivity_ClickUpdate{});
        return opened_;
    }

    /// The screens of seven activities that can open, which note the types opened.
    void addActivityScreens() {
        startActivities();
        const auto screen = [this]<class Route>(Route, int type) {
            Router::get().add<Route>([this, type] { opened_.push_back(type); });
        };
        screen(route::LA_LimitTank{}, 4);
        screen(route::LA_WolfCave{}, 20);
        screen(route::LA_ArmorArsenal{}, 21);
        screen(route::LA_Thinksgb{}, 57);
        screen(route::LA_LuckyCat{}, 10);
        screen(route::LA_BigWheel{}, 12);
        screen(route::LA_ChristmasTree{}, 28);
    }

    /// The server's whole list of switches: these groups, the n-th of which ends n + 1 hours from now.
    void pushSwitches(const std::vector<int>& groups) {
        startActivities();
        pb::DseFuncSwitch switches;
        for (const int group : groups) {
            pb::FuncSwitchData& record = *switches.add_funcswitch();
            record.set_id(switches.funcswitch_size());
            record.set_enable(true);
            record.set_group(group);
            record.set_start_time(static_cast<int>(kStartTime) - 60);
            record.set_end_time(static_cast<int>(kStartTime) + 3600 * (switches.funcswitch_size() + 1));
            for (std::string* filter : {record.mutable_day(), record.mutable_channel(), record.mutable_plat()}) {
                *filter = "-1";
            }
        }
        server.push(switches);
    }

    /// The shown ones of these entries, left to right, each in a place of its own: none stands on another. One that
    /// waits unseen to fade in is not yet there.
    std::vector<std::string> expectApart(std::initializer_list<std::string_view> names, std::string_view when) {
        std::vector<std::pair<Rect, std::string>> shown;
        for (const std::string_view name : names) {
            const Node* entry = findShown(name);
            if (entry && entry->getOpacity() > 0) {
                shown.emplace_back(entry->getWorldBox(), entry->child<Label>("txt_caption").getString());
            }
        }
        std::ranges::sort(shown, {}, [](const auto& entry) { return entry.first.x; });
        for (std::size_t i = 1; i < shown.size(); ++i) {
            EXPECT_TRUE(shown[i - 1].first.intersection(shown[i].first).empty())
                << shown[i - 1].second << " and " << shown[i].second << " stand on each other " << when;
        }
        std::vector<std::string> captions;
        for (const auto& [box, caption] : shown) captions.push_back(caption);
        return captions;
    }

    static constexpr std::initializer_list<std::string_view> kActivityEntries = {
        "btn_activity_1", "btn_activity_2", "btn_activity_3",   "btn_activity_4",
        "btn_activity_5", "btn_activity_6", "btn_activity_more"};

    /// A row's line for an activity that ends that long after the test's start.
    static std::string timeLeftLine(int end) {
        return "剩余时间" + Time::FormatLATime(static_cast<std::int64_t>(kStartTime) + end - Time::getTime());
    }

    std::vector<int> opened_;
    bool activitiesStarted_ = false;
};

TEST_F(HomeTest, OffersOnlyWhatIsBuiltAndUnlocked) {
    std::vector<route::Campaign::Page> opened;
    Router::get().add<route::Campaign>([&](const route::Campaign& campaign) { opened.push_back(campaign.page); });
    showHome(16);
    EXPECT_FALSE(findShown("btn_bag"));
    postEvent(event::MenuOpt_OpenView{MenuView::bag});
    settle();
    EXPECT_TRUE(shows("功能暂未开放"));

    postEvent(event::MenuOpt_JumpView{MenuJump::CampaignAdv});
    EXPECT_TRUE(opened.empty());
    PlayerData::get().level = 17;
    postEvent(event::MenuOpt_JumpView{MenuJump::CampaignAdv});
    tap("btn_pve");
    EXPECT_EQ(opened, (std::vector{route::Campaign::Page::Elite, route::Campaign::Page::Normal}));
}

TEST_F(HomeTest, KeepsDotsThatCameBeforeItAndHidesTheSupplyFromBeginners) {
    Router::get().add<route::Parts>([] {});
    postEvent(event::Notice_MainUI_Update{MenuNotice::parts, true});
    postEvent(event::Notice_MainUI_Update{.name = MenuNotice::supply, .number = 3});
    showHome(8);
    EXPECT_TRUE(findShown("notice_5"));
    EXPECT_FALSE(findShown("notice_2"));

    PlayerData::get().level = 9;
    postEvent(event::Notice_MainUI_Update{.name = MenuNotice::supply, .number = 3});
    EXPECT_EQ(textOf("Text_notice_2"), "3");
}

// A beginner is spared the glows of the entries; they come on as the player reaches their level with the harbour open.
TEST_F(HomeTest, TheEntriesGlowOnceThePlayerGrowsIntoThem) {
    Router::get().add<route::AwardCenter>([] {});
    AwardCenterData::get().init();
    server.push<pb::DseAwardCenter>("awardlist { id: 'a' awardid: 1 }");
    showHome(5);
    ASSERT_TRUE(findShown("award_glow"));
    EXPECT_FALSE(findShown("diquanguang"));
    PlayerData::get().level = 6;
    postEvent(event::UserDataUpdate{});
    settle();
    EXPECT_TRUE(findShown("diquanguang"));
}

TEST_F(HomeTest, AGoldSupplyCountsAsTheKindTakenUnlessItsReplyNamesAnother) {
    const Heard<event::GoldSupplyNormal> supplies;
    PlayerData::get().init();
    PlayerData::get().level = 30;
    PlayerData::get().cash = 10000;
    server.push<pb::DseSupplyData>("goldcount: 3");
    open(route::GoldSupply{});
    settle();
    const std::tuple<const char*, const char*, int> cases[] = {
        {"btn_free", "result: 0 times: 1", 1},
        {"btn_buy", "result: 0 times: 1", 2},
        {"btn_free", "type: 2 result: 0 times: 1", 2},
        {"btn_free", "result: 2", 0},
    };
    std::vector<int> expected;
    for (const auto& [control, reply, kind] : cases) {
        tap(control);
        server.push<pb::DseGoldSupply>(reply);
        settle();
        if (kind != 0) expected.push_back(kind);
    }
    std::vector<int> counted;
    for (const event::GoldSupplyNormal& supply : supplies) counted.push_back(supply.type);
    EXPECT_EQ(counted, expected);
}

TEST_F(HomeTest, OnlyABuildingTakesATapAndADragFromAnywhereMovesTheHarbour) {
    showHome(30);
    const Heard<event::MenuOpt_OpenView> opened;
    const Node& strip = *findShown("panel");
    for (const int building : {2, 3, 5, 6, 7}) {
        const Vec2 plate = findShown(fmt::format("plate_{}", building))->getWorldBox().center();
        Input::get().tap(plate);
        nextFrame();
        EXPECT_TRUE(opened.empty()) << "a tap on the name of building " << building;

        const float before = strip.getPosition().x;
        Input::get().touchBegan(plate);
        for (const float x : {-20.f, -40.f, -60.f}) Input::get().touchMoved(plate + Vec2{x, 0});
        Input::get().touchEnded(plate + Vec2{-60, 0});
        nextFrame();
        EXPECT_FLOAT_EQ(strip.getPosition().x, before - 60) << "a drag from the name of building " << building;
        Input::get().touchBegan(plate + Vec2{-60, 0});
        for (const float x : {-40.f, -20.f, 0.f}) Input::get().touchMoved(plate + Vec2{x, 0});
        Input::get().touchEnded(plate);
        nextFrame();
    }
    EXPECT_TRUE(opened.empty());
}

TEST_F(HomeTest, OfTheAmbientViewsTheHarbourOpensOnlyThePigeons) {
    showHome(30);
    advance(2);
    const Node& harbour = *findShown("panel");
    EXPECT_TRUE(harbour.findChild("flight"));
    for (const char* other : {"mainScene_feiji", "vehicle", "Sprite_2"}) {
        EXPECT_FALSE(Director::get().getScene().findChild(other)) << other;
    }
}

TEST_F(HomeTest, ChecksTheMeritsOnEveryFifthPlayerRecord) {
    showHome(30);
    const auto checksAfter = [this](int records) {
        for (int i = 0; i < records; ++i) server.push<pb::DseUserData>("level: 30");
        return std::ranges::count(server.sentNames(), "DceExploitsData");
    };
    EXPECT_EQ(checksAfter(5), 0);
    EXPECT_EQ(checksAfter(1), 1);
    EXPECT_EQ(checksAfter(4), 1);
    EXPECT_EQ(checksAfter(1), 2);
}

TEST_F(HomeTest, StarsTwinkleOnTheShopButtonAndGoWithIt) {
    Router::get().add<route::Shop>([] {});
    showHome(30);
    Node* shop = findShown("btn_shop");
    ASSERT_TRUE(shop);
    // The stars are a group of lights inside the button, so that they hide and move with it.
    const auto shownStars = [shop] {
        int count = 0;
        for (const Ref<Node>& group : std::vector(shop->getChildren())) {
            for (const Ref<Node>& child : std::vector(group->getChildren())) {
                const auto* star = dynamic_cast<const Sprite*>(child.get());
                count += star && star->isVisible() && star->getBlend() == kBlendAdditive;
            }
        }
        return count;
    };
    int most = 0;
    for (int step = 0; step < 30; ++step) {
        advance(.1);
        most = std::max(most, shownStars());
    }
    EXPECT_GT(most, 0);
}

TEST_F(HomeTest, TheMarqueeWaitsBehindAPageAndGoesOnWhenItCloses) {
    showHome(30);
    CompRollText::pushTextBrodcast("维护公告");
    const Ref<ViewBaseLogic> page = make<ViewBaseLogic>("sample/FramedPage", BASE_II_LYAER);
    page->openView();
    advance(60);
    page->closeView();
    settle();
    EXPECT_TRUE(shows("维护公告"));
    advance(60);
    EXPECT_FALSE(shows("维护公告"));
}

// A page fades in over the whole home screen: the menu goes once the page stands over it, not in the frame before
// the page's entrance begins, which showed the bare harbour.
TEST_F(HomeTest, TheMenuStaysUnderAPageUntilThePageHasComeIn) {
    showHome(30);
    ASSERT_TRUE(findShown("btn_profile"));
    const Ref<ViewBaseLogic> page = make<ViewBaseLogic>("sample/FramedPage", BASE_II_LYAER);
    page->fullScene = true;
    page->openView();
    nextFrame();
    EXPECT_TRUE(findShown("btn_profile"));
    advance(0.1);
    EXPECT_TRUE(findShown("btn_profile")) << "the page is still fading in";
    advance(0.3);
    EXPECT_FALSE(findShown("btn_profile"));
    page->closeView();
    settle();
    EXPECT_TRUE(findShown("btn_profile"));

    // A page opened over one that is still fading in hides that one at once, and the menu and the harbour beneath it
    // with it, as when the first page has come in: neither showed between the two pages.
    const Ref<ViewBaseLogic> first = make<ViewBaseLogic>("sample/FramedPage", BASE_II_LYAER);
    first->openView();
    advance(0.05);
    ASSERT_TRUE(findShown("btn_profile"));
    ASSERT_TRUE(findShown("wave_2"));
    const Ref<ViewBaseLogic> second = make<ViewBaseLogic>("sample/FramedPage", BASE_II_LYAER);
    second->openView();
    for (int frame = 0; frame < 20; ++frame) {
        nextFrame();
        EXPECT_FALSE(findShown("btn_profile")) << "frame " << frame;
        EXPECT_FALSE(findShown("wave_2")) << "frame " << frame;
    }
    second->closeView();
    first->closeView();
    settle();
    EXPECT_TRUE(findShown("btn_profile"));

    // A page that leaves before it has come in leaves the menu as it was.
    const Ref<ViewBaseLogic> brief = make<ViewBaseLogic>("sample/FramedPage", BASE_II_LYAER);
    brief->fullScene = true;
    brief->openView();
    brief->closeView();
    advance(1);
    EXPECT_TRUE(findShown("btn_profile"));
}

// As the last page fades out, the home screen shows through it, as it stayed while the page faded in: it no longer
// fades to black, with the harbour coming only once the page has gone.
TEST_F(HomeTest, TheHomeScreenShowsThroughTheLastPageAsItFadesOut) {
    showHome(30);
    const auto openPage = [] {
        const Ref<ViewBaseLogic> page = make<ViewBaseLogic>("sample/FramedPage", BASE_II_LYAER);
        page->fullScene = true;
        page->openView();
        return page;
    };
    const Ref<ViewBaseLogic> page = openPage();
    advance(1);
    ASSERT_FALSE(findShown("btn_profile"));
    ASSERT_FALSE(findShown("scene_smallship"));
    page->closeView();
    for (int frame = 0; frame < 24 && page->isOpen(); ++frame) {
        nextFrame();
        screenshot(fmt::format("page_fading_out_{:02}", frame));
        EXPECT_TRUE(findShown("btn_profile")) << "frame " << frame;
        EXPECT_TRUE(findShown("scene_smallship")) << "frame " << frame;
    }
    EXPECT_FALSE(page->isOpen());
    settle();
    EXPECT_TRUE(findShown("btn_profile"));

    // A page that comes while the last one fades covers the home screen again.
    const Ref<ViewBaseLogic> leaving = openPage();
    advance(1);
    leaving->closeView();
    advance(.1);
    const Ref<ViewBaseLogic> coming = openPage();
    advance(1);
    EXPECT_FALSE(leaving->isOpen());
    EXPECT_FALSE(findShown("btn_profile"));
    EXPECT_FALSE(findShown("scene_smallship"));
    coming->closeView();
    settle();
    EXPECT_TRUE(findShown("btn_profile"));
    EXPECT_TRUE(findShown("scene_smallship"));
}

TEST_F(HomeTest, TheBannerForEverybodyScrollsClearOfTheMenuButtons) {
    Router::get().add<route::Missions>([] {});
    Router::get().add<route::Mail>([] {});
    Router::get().add<route::RankView>([] {});
    Router::get().add<route::AddResource>([] {});
    Router::get().add<route::AwardCenter>([] {});
    Router::get().add<route::Recharge>([] {});
    showHome(20);
    GlobalRollTextView::pushGlobalBC({.text = {{"午间原油补给已经送达"}}}, palette::white);
    advance(1);
    const Rect banner = findShown("banner")->getWorldBox();
    for (const char* name : {"btn_mission", "btn_mail", "btn_rank", "btn_helper", "btn_award", "btn_pay", "btn_next",
                             "panel_activities"}) {
        ASSERT_TRUE(findShown(name)) << name;
        EXPECT_TRUE(findShown(name)->getWorldBox().intersection(banner).empty()) << name;
    }
}

TEST_F(HomeTest, DrawsInFewerThanFortyCalls) {
    Router::get().add<route::Campaign>([] {});
    Router::get().add<route::Bag>([] {});
    showHome(80);
    advance(3);
    DrawList list;
    list.recordScene();
    EXPECT_LT(list.batches().size(), 40u);
}

// The login's switches come after the harbour and are worked out half a second later: the bar waits for them, so that
// the first-recharge gift does not stand alone at the right and then jump to the left as the activities come.
TEST_F(HomeTest, TheActivityBarIsLaidOutOnceTheLoginsSwitchesHaveSettled) {
    startActivities();
    ActivityData::get().init();
    Router::get().add<route::Welfare>([] {});
    server.push<pb::DseActivityData>("firstrechargerange: 12000");
    showHome(80);
    openSevenActivities(/*settled=*/false);
    std::set<std::pair<std::string, float>> firstEntries;
    for (int step = 0; step < 12; ++step) {
        if (const Node* first = findShown("btn_activity_1")) {
            firstEntries.emplace(first->child<Label>("txt_caption").getString(), first->getWorldBox().x);
        }
        advance(0.1);
    }
    EXPECT_EQ(firstEntries.size(), 1u);
    EXPECT_TRUE(findShown("btn_activity_more"));
}

// An entry that comes once the harbour is shown makes its room: the others glide aside and it fades in.
TEST_F(HomeTest, AModeThatComesLaterMakesItsRoomWithoutAJump) {
    showHome(80);
    postEvent(event::GuildWar_Icon_Show{});
    settle();
    const float before = findShown("btn_guildwar")->getWorldBox().x;
    postEvent(event::Activity_Icon_Show{ActivityType::TYPE_GlobalArena});
    advance(0.02);
    const Node* arena = findShown("btn_globalarena");
    ASSERT_TRUE(arena);
    EXPECT_LT(arena->getOpacity(), 128);
    const float gliding = findShown("btn_guildwar")->getWorldBox().x;
    advance(0.6);
    const float after = findShown("btn_guildwar")->getWorldBox().x;
    EXPECT_LT(after, before - 40) << "it has made room";
    EXPECT_GT(gliding, (before + after) / 2) << "it has not jumped there";
    EXPECT_EQ(arena->getOpacity(), 255);
}

// Activities switch on and off while the player is at home, as they do at their hours: however many there are, and
// even when a change comes while the bar still glides from the one before, each entry comes to rest in a place of its
// own, the first-recharge gift first.
TEST_F(HomeTest, ActivitiesThatComeAndGoAtHomeEachEndInAPlaceOfTheirOwn) {
    addActivityScreens();
    ActivityData::get().init();
    Router::get().add<route::Welfare>([] {});
    server.push<pb::DseActivityData>("firstrechargerange: 12000");
    pushSwitches({4, 20});
    showHome(80);
    advance(1);
    struct Change {
        std::vector<int> groups;
        /// How long the bar has before the next change. The switches are worked out half a second after they come,
        /// or at once when the player's taps ask for it, which may be while the bar still glides.
        double seconds;
        const char* what;
        bool atOnce = false;
    };
    const Change changes[] = {
        {{4, 20, 21}, 2, "when one comes"},
        {{4, 20, 21, 57, 10, 12, 28}, 2, "when the more button comes"},
        {{4, 20, 21, 57}, 2, "when the more button goes"},
        {{4, 20, 21, 57, 10, 12}, .6, "when one comes"},
        {{4, 20, 21, 57, 10, 12, 28}, .1, "when more come as the bar glides", true},
        {{4}, .15, "when they go as the bar glides", true},
        {{4, 20, 21, 57, 10, 12, 28}, 2, "when they come as the bar glides", true},
        {{}, 2, "when all go"},
    };
    for (const Change& change : changes) {
        pushSwitches(change.groups);
        if (change.atOnce) postEvent(event::LimitActivity_ClickUpdate{});
        for (double waited = 0; waited < change.seconds; waited += .05) {
            advance(.05);
            expectApart(kActivityEntries, change.what);
        }
        if (change.seconds < 1) continue;
        // At rest.
        const std::vector<std::string> captions = expectApart(kActivityEntries, change.what);
        ASSERT_FALSE(captions.empty());
        EXPECT_EQ(captions.front(), "首充") << change.what;
        EXPECT_EQ(captions.size(), std::min<std::size_t>(change.groups.size() + 1, 6)) << change.what;
        EXPECT_EQ(findShown("btn_activity_more") != nullptr, change.groups.size() + 1 > 6) << change.what;
    }
    screenshot("activity_bar_after_changes");
}

// The modes' entries come as their schedules tell and as the player's level opens them, one while another still
// glides and while the player's record changes: none ends on another.
TEST_F(HomeTest, ModesThatComeWhileTheRowGlidesEachEndInAPlaceOfTheirOwn) {
    showHome(80);
    postEvent(event::GuildWar_Icon_Show{});
    advance(.1);
    postEvent(event::Peak_Icon_Show{});
    advance(.05);
    postEvent(event::UserDataUpdate{});
    advance(.05);
    postEvent(event::WorldBoss_Icon_Show{});
    nextFrame();
    postEvent(event::GuildWar_Icon_Hide{});
    advance(.1);
    postEvent(event::UserDataUpdate{});
    advance(1);
    EXPECT_EQ(expectApart({"btn_guildwar", "btn_tournament", "btn_answer", "btn_globalarena", "btn_campwar",
                           "btn_globalcampwar", "btn_peak", "btn_worldboss", "btn_expedition", "btn_guard", "btn_daily",
                           "btn_contend"},
                          "after the modes came"),
              (std::vector<std::string>{"擂台赛", "巅峰赛", "地上最强"}));
}

// A server that closes the knockout while its entry stands takes the entry away with the player's record.
TEST_F(HomeTest, TheKnockoutsEntryGoesWhenTheServerClosesIt) {
    showHome(80);
    postEvent(event::Tournament_Icon_Show{});
    advance(1);
    ASSERT_NE(findShown("btn_tournament"), nullptr);
    postEvent(event::UserDataUpdate{});
    advance(1);
    ASSERT_NE(findShown("btn_tournament"), nullptr);
    PlayerData::get().contestclose = true;
    postEvent(event::UserDataUpdate{});
    advance(1);
    EXPECT_EQ(findShown("btn_tournament"), nullptr);
}

// The quiz and the two tournaments have entries of their own among the modes; their switch records open no activity.
TEST_F(HomeTest, TheQuizAndTheTournamentsStayOffTheActivityBar) {
    addActivityScreens();
    bool quizOpened = false;
    Router::get().add<route::Answer>([&] { quizOpened = true; });
    pushSwitches({4, 300, 301, 308});
    postEvent(event::LimitActivity_ClickUpdate{});
    showHome(80);
    EXPECT_EQ(expectApart(kActivityEntries, "at home"), std::vector<std::string>{"限时战舰"});
    tap("btn_answer");
    advance(1);
    EXPECT_TRUE(quizOpened);

    // It goes with its record.
    pushSwitches({4});
    advance(1);
    EXPECT_FALSE(findShown("btn_answer"));
}

TEST_F(HomeTest, PastTheSixthActivityTheRestAreInTheListBehindMore) {
    const std::vector<int>& opened = openSevenActivities();
    showHome(80);
    EXPECT_TRUE(findShown("btn_activity_more"));
    EXPECT_FALSE(findShown("btn_activity_6"));

    tap("btn_activity_more");
    settle();
    screenshot("activity_list");
    EXPECT_TRUE(shows("全部活动"));
    EXPECT_TRUE(shows(timeLeftLine(8 * 3600)));
    tap("限时战舰");
    advance(1);
    EXPECT_EQ(opened, std::vector{4});
    EXPECT_FALSE(shows("全部活动"));
}

// The server sends its switches again, one more among them: for the half second in which they are worked out, the list
// keeps the activities that it shows.
TEST_F(HomeTest, TheListKeepsItsActivitiesWhileNewSwitchesAreWorkedOut) {
    openSevenActivities();
    showHome(80);
    tap("btn_activity_more");
    settle();
    Router::get().add<route::LA_SuperDouble>([] {});
    pushSwitches({4, 20, 21, 57, 10, 12, 28, 11});
    nextFrame();
    // A red dot that the server flags meanwhile.
    postEvent(event::UpdateLARedFlag{});
    for (int step = 0; step < 8; ++step) {
        advance(.05);
        ASSERT_FALSE(findShown("txt_empty")) << "the list says it has none, " << step * .05 << " s after";
    }
    advance(1.2);
    EXPECT_FALSE(findShown("txt_empty"));
    EXPECT_TRUE(shows(timeLeftLine(9 * 3600))) << "the eighth has come";
}

// An activity leaves the bar and the list in the second it ends, with no word from the server.
TEST_F(HomeTest, AnActivityLeavesTheBarAndTheListWhenItEnds) {
    openSevenActivities();
    showHome(80);
    tap("btn_activity_more");
    settle();
    ASSERT_TRUE(shows(timeLeftLine(2 * 3600))) << "the first ends two hours from now";
    // Each line follows the seconds of the server's clock, which rounds to the nearest.
    clock.advance(kStartTime + 2 * 3600 - 2.4 - clock.now());
    advance(0.2);
    EXPECT_TRUE(shows("剩余时间2"));
    advance(1);
    EXPECT_TRUE(shows("剩余时间1"));
    advance(1);
    screenshot("activity_list_after_an_end");
    EXPECT_FALSE(shows("限时战舰")) << "neither in the list nor on the bar";
    tap("勇闯狼穴");
    advance(1);
    EXPECT_EQ(opened_, std::vector{20});
    EXPECT_FALSE(findShown("btn_activity_more")) << "six are left, and the bar has room for them all";
    EXPECT_TRUE(findShown("btn_activity_6"));
}

TEST_F(HomeTest, AHelperJumpToACampWarGoesThroughTheActivityHub) {
    Router::get().add<route::CampWarEntrance>([] {});
    std::vector<int> asked;
    const Subscription hub = EventSystem::get().registerEventListener<event::LimitActivity_OpenView>(
        [&](const event::LimitActivity_OpenView& request) { asked.push_back(request.type); });
    showHome(50);
    postEvent(event::MenuOpt_JumpView{MenuJump::Campwar});
    postEvent(event::MenuOpt_JumpView{MenuJump::GlobalCampwar});
    settle();
    EXPECT_EQ(asked, (std::vector{302, 303}));
    EXPECT_FALSE(shows("功能暂未开放"));
}

TEST_F(HomeTest, HelperJumpsReachTheMedalsTheGoldMineTheQuizTheWarsAndTheArenaShop) {
    const Opened<route::MedalBag> bags;
    const Opened<route::MedalExplore> explorations;
    const Opened<route::MedalDecompose> sales;
    const Opened<route::Mine> mines;
    Router::get().add<route::GuildWar>([] {});
    Router::get().add<route::Answer>([] {});
    const Opened<route::GlobalArenaMain> arenas;
    const Heard<event::LimitActivity_OpenView> hub;
    showHome(50);
    for (const MenuJump jump :
         {MenuJump::Medal, MenuJump::TankMedal, MenuJump::MedalFight, MenuJump::MedalSale, MenuJump::MineData,
          MenuJump::Contend4, MenuJump::GlobalArena, MenuJump::GlobalAreneShop, MenuJump::GuildWar}) {
        postEvent(event::MenuOpt_JumpView{jump});
    }
    settle();
    EXPECT_EQ(bags.size(), 2u);
    EXPECT_EQ(explorations.size(), 1u);
    EXPECT_EQ(sales.size(), 1u);
    EXPECT_EQ(mines.size(), 1u);
    std::vector<int> asked;
    for (const event::LimitActivity_OpenView& request : hub) asked.push_back(request.type);
    EXPECT_EQ(asked, (std::vector{300, 306}));
    // The arena's shop is a tab of the arena, which it opens on.
    ASSERT_EQ(arenas.size(), 1u);
    EXPECT_TRUE(arenas[0].shop);
    // The guild war answers for itself, to a player without a guild.
    EXPECT_TRUE(shows("请先加入军团"));
    EXPECT_FALSE(shows("功能暂未开放"));
}

}  // namespace
}  // namespace zorvy
