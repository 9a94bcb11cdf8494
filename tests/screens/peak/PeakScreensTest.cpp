#include <fmt/format.h>
#include <google/protobuf/text_format.h>

#include "components/Install.h"
#include "core/Lang.h"
#include "core/ServerConfig.h"
#include "core/Time.h"
#include "core/events/ContestEvents.h"
#include "core/events/GuideEvents.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "model/modes/GlobalTournamentData.h"
#include "model/player/PlayerData.h"
#include "routes/ActivityRoutes.h"
#include "screens/peak/GTAwardHelper.h"
#include "screens/peak/GT_CombatHelper.h"
#include "screens/peak/Install.h"
#include "screens/peak/PalaceHallHelper.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/ScreenTest.h"
#include "ui/screen/ViewStack.h"

namespace zorvy {
namespace {

using Manager = GlobalTournamentManager;

class PeakScreensTest : public ScreenTest {
protected:
    PeakScreensTest() {
        installComponents();
        installPeak();
        ServerConfig::get().ZONE = 8;
        player.userid = "100000000001";
        player.level = 80;
        player.gold = 100000;
        player.serverstarttime = static_cast<std::int64_t>(kStartTime) - 50 * kSecondsPerDay;
        GlobalTournamentData::get().init();
    }

    static std::int64_t zone() { return Manager::getZone8Time(); }

    void enter(std::string_view fields) {
        server.push<pb::DseEnterGlobalContest>(fields);
        settle();
    }

    /// With the replies to what the hub asks for on opening, so that the busy cover is down.
    void openHub() {
        open(route::GlobalTournament{});
        settle();
        for (int reply = 0; reply < 4; ++reply) server.push<pb::DseGlobalContestGroup>("gameidlist: 12 globalid: 7");
        settle();
    }

    bool hubIsOpen() const { return ViewStack::get().getLogicLvByName("GlobalTournamentView").logic != nullptr; }

    /// The final four's bracket, opened from the hub three seconds before the final's result stage ends; its seats,
    /// as the server sends them, for pushing again.
    std::string openTheFinalFourAtTheLastResultStage() {
        server.push<pb::DseGlobalContestTime>("version: 1");
        openHub();
        enter(fmt::format("state: 29 roundnum: 0 nexttime: {} playerstate: 29", zone() + 3));
        std::string seats;
        for (int place = 1; place <= 56; ++place) seats += R"(playerlist { uid: "0" } )";
        for (const char* name : {"甲", "乙", "丙", "丁", "甲", "乙", "甲"}) {
            seats += fmt::format(R"(playerlist {{ uid: "{}" name: "{}" }} )", name, name);
        }
        tap("Button_enter");
        server.push<pb::DseGlobalContestData>(seats);
        settle();
        return seats;
    }

    /// The name that the champion's seat shows, or nothing while it stands empty.
    std::string champion() {
        const Node* seat = findShown("ProjectNode_18");
        const auto* name = seat ? dynamic_cast<const Label*>(seat->findChild("Text_1")) : nullptr;
        return name ? name->getString() : std::string{};
    }

    PlayerData& player = PlayerData::get();
    FakePrompts& prompts = FakePrompts::install();
};

TEST_F(PeakScreensTest, WithoutANextTimeTheHubWaitsForThePushInsteadOfAskingAgain) {
    openHub();
    enter("state: 9 roundnum: 0");
    server.clearSent();
    advance(10);
    EXPECT_TRUE(server.sent<pb::DceEnterGlobalContest>().empty());
    EXPECT_FALSE(findShown("Button_enter"));
    // Once a next time is known, its end asks for what follows.
    enter(fmt::format("state: 9 roundnum: 0 nexttime: {} playerstate: 9", zone() + 3));
    EXPECT_TRUE(findShown("Button_enter"));
    advance(5);
    EXPECT_EQ(server.sent<pb::DceEnterGlobalContest>().size(), 1u);
    EXPECT_EQ(server.sent<pb::DceGlobalContestData>().size(), 1u);
}

// In the stages in which the pairings are drawn, the end of a round's countdown redraws the hub at once; the
// countdown of the redraw runs on.
TEST_F(PeakScreensTest, TheCountdownThatFollowsAnEndedOneAtOnceRuns) {
    openHub();
    for (const int stage : {5, 19}) {
        enter(fmt::format("state: {} roundnum: 1 nexttime: {} playerstate: {}", stage, zone() + 3, stage));
        advance(4);
        const std::string after = textOf("Text_war_info_3");
        advance(2);
        EXPECT_NE(textOf("Text_war_info_3"), after) << stage;
        // Each case starts on the same part of a second, so that its countdown ends on its time point.
        advance(0.5);
    }
}

TEST_F(PeakScreensTest, TheStageCountdownLeavesOutTheFieldsThatAreZeroAtTheFrontAndGoesAtItsEnd) {
    openHub();
    const struct {
        int seconds;
        const char* shown;
    } cases[] = {{2 * kSecondsPerDay + 3 * 3600, "结束倒计时：2天03:00:00"},
                 {3 * 3600 + 5, "结束倒计时：03:00:05"},
                 {65, "结束倒计时：01:05"},
                 {7, "结束倒计时：07"}};
    for (const auto& c : cases) {
        enter(fmt::format("state: 1 roundnum: 0 nexttime: {} playerstate: 1", zone() + c.seconds));
        EXPECT_EQ(textOf("Text_war_info_3"), c.shown) << c.seconds;
    }
    // An ended countdown leaves its place empty while nothing follows it.
    enter(fmt::format("state: 1 roundnum: 1 nexttime: {} playerstate: 1", zone() + 3));
    advance(5);
    EXPECT_EQ(textOf("Text_war_info_3"), "");
}

// In the worship stage the list is put away; brought back, it stands beside the champion's panel, not under it.
TEST_F(PeakScreensTest, AtTheWorshipStageTheServerListComesBackBesideTheChampion) {
    server.push<pb::DseGlobalContestTime>(fmt::format("version: 1 nextmatchtime: {}", zone() + 9000));
    openHub();
    enter(fmt::format("state: 31 roundnum: 0 nexttime: {} playerstate: 31", zone() + 9000));
    server.push<pb::DseGlobalContestWorshipData>(R"(version: 1 playerlist { uid: "7" name: "冠军" })");
    settle();
    const Node* champion = findShown("Panel_like");
    ASSERT_TRUE(champion);
    const Rect whole = champion->getWorldBox();
    EXPECT_FALSE(findShown("Panel_serverlist"));
    tap("btn_showList");
    const Node* list = findShown("Panel_serverlist");
    ASSERT_TRUE(list);
    EXPECT_TRUE(champion->getWorldBox().intersection(list->getWorldBox()).empty());
    EXPECT_EQ(Input::get().hitTest(findShown("CheckBox_list")->getWorldBox().center()), findShown("CheckBox_list"));
    tap("CheckBox_list");
    EXPECT_EQ(champion->getWorldBox(), whole);
}

TEST_F(PeakScreensTest, AServerListPutAwayComesBackWithItsRowsOnARefresh) {
    openHub();
    enter(fmt::format("state: 9 roundnum: 0 nexttime: {} playerstate: 9", zone() + 600));
    EXPECT_TRUE(shows("12区"));
    tap("CheckBox_list");
    EXPECT_FALSE(shows("12区"));
    enter(fmt::format("state: 9 roundnum: 0 nexttime: {} playerstate: 9", zone() + 500));
    EXPECT_TRUE(findShown("Panel_serverlist"));
    EXPECT_TRUE(shows("12区"));
}

TEST_F(PeakScreensTest, TheWorshipStageStaysOpenUntilTheNextPeriodIfOneIsKnown) {
    server.push<pb::DseGlobalContestTime>("version: 2");
    openHub();
    enter(fmt::format("state: 31 roundnum: 0 nexttime: {} playerstate: 31", zone() + 9000));
    EXPECT_FALSE(server.sent<pb::DceGlobalContestWorshipData>().empty());
    server.push<pb::DseGlobalContestWorshipData>(R"(version: 2 playerlist { uid: "7" name: "冠军" } isworship: true)");
    settle();
    EXPECT_EQ(textOf("champ_like_times"), "今日剩余膜拜次数：0");
    advance(5);
    EXPECT_TRUE(hubIsOpen());
    tap("Button_like");
    EXPECT_EQ(prompts.lastToast(), "今日已膜拜");

    server.push<pb::DseGlobalContestTime>(fmt::format("version: 2 nextmatchtime: {}", zone() + 3));
    enter(fmt::format("state: 31 roundnum: 0 nexttime: {} playerstate: 31", zone() + 9000));
    advance(5);
    EXPECT_FALSE(hubIsOpen());
}

TEST_F(PeakScreensTest, TheAuditionRecordArmsNoCountdownForAPassedTimeAndRedrawsOnceAtTheLossLimit) {
    server.push<pb::DseGlobalContestTime>("version: 1");
    openHub();
    enter(fmt::format("state: 3 roundnum: 3 nexttime: {} playerstate: 3", zone() + 2));
    tap("Button_enter");
    settle();
    const auto lost = [](int round) {
        return fmt::format("contestlist {{ round: {} state: 4 iswin: false uid: \"9\" }}", round);
    };
    server.push<pb::DseGlobalContestRecord>(fmt::format("res: 0 type: 1 {} {} {}", lost(1), lost(2), lost(3)));
    settle();
    EXPECT_EQ(textOf("Text_los"), "负：3");
    server.clearSent();
    advance(5);
    // The countdown ended once at the loss limit, and a passed time point arms nothing more.
    EXPECT_TRUE(server.sent<pb::DceGlobalContestRecord>().empty());
    advance(5);
    EXPECT_TRUE(server.sent<pb::DceGlobalContestRecord>().empty());
}

TEST_F(PeakScreensTest, TheAuditionRecordKeepsThePlayersOwnLinesWhenAnotherListArrives) {
    server.push<pb::DseGlobalContestTime>("version: 1");
    openHub();
    enter(fmt::format("state: 3 roundnum: 2 nexttime: {} playerstate: 3", zone() + 200));
    tap("Button_enter");
    settle();
    const auto line = [](std::string_view name) {
        return fmt::format(R"(contestlist {{ round: 1 state: 4 iswin: true uid: "9" name: "{}" gameid: 5 }})", name);
    };
    server.push<pb::DseGlobalContestRecord>(fmt::format("res: 0 type: 1 {}", line("甲")));
    settle();
    server.push<pb::DseGlobalContestRecord>(fmt::format("res: 0 type: 3 {}", line("乙")));
    settle();
    EXPECT_TRUE(shows("[5区]甲"));
    EXPECT_FALSE(shows("[5区]乙"));
}

TEST_F(PeakScreensTest, APairingsSeriesIsThatOfItsOwnStage) {
    const std::pair<const char*, const char*> cases[] = {{"72200", "5局3胜制"}, {"2600", "7局4胜制"}};
    for (const auto& [contest, series] : cases) {
        enter(fmt::format("state: 26 roundnum: 0 nexttime: {}", zone() + 100));
        server.push<pb::DseGlobalContestBattleData>(fmt::format(
            R"(round: 0 contestid: "{}" contestlist {{ state: 4 round: 1 bwin: true playera {{ name: "甲" }} }})",
            contest));
        settle();
        EXPECT_EQ(textOf("Text_format"), series);
        tap("Button_close");
        settle();
    }
}

TEST_F(PeakScreensTest, ASupportNeedsTheGoldAndIsSentOnceTheDialogHasClosed) {
    enter(fmt::format("state: 12 roundnum: 0 nexttime: {}", zone() + 100));
    Manager::get().setCurStep(12);
    for (const std::int64_t gold : {99999, 100000}) {
        player.gold = gold;
        GlobalTournamentData::get().reqSupport("31");
        settle();
        tap("Button_sure");
        settle();
    }
    EXPECT_EQ(prompts.dialogs.size(), 1u);
    ASSERT_EQ(server.sent<pb::DceGlobalContestGuess>().size(), 1u);
    EXPECT_EQ(server.lastSent<pb::DceGlobalContestGuess>().guessuid(), "31");
}

TEST_F(PeakScreensTest, AQuarterSwitchEndsTheRunningTrailsBeforeTheNewQuarterIsDrawn) {
    server.push<pb::DseGlobalContestTime>("version: 1");
    openHub();
    enter(fmt::format("state: 9 roundnum: 0 nexttime: {} playerstate: 9", zone() + 600));
    tap("Button_enter");
    settle();
    std::string seats;
    for (int place = 1; place <= 48; ++place) {
        seats += fmt::format(R"(playerlist {{ uid: "{}" name: "p{}" }} )", 1000 + (place - 1) % 32 + 1, place);
    }
    Manager::get()._isMove = true;
    server.push<pb::DseGlobalContestData>(seats);
    settle();
    ASSERT_NE(ViewStack::get().getLogicLvByName("GT_FightTeam").logic, nullptr);
    int removals = 0;
    const Subscription heard = EventSystem::get().registerEventListener<event::TournamentView>(
        [&](const event::TournamentView& news) { removals += news.kind == event::TournamentView::Kind::RemoveFxMove; });
    tap("CheckBox_2");
    EXPECT_EQ(removals, 1);
}

// A record of no wins is still a record: only a player whose wins the server leaves out shows none.
// The group's bracket keeps its own lines in the stages in which the final four's draws its semi-finals.
TEST_F(PeakScreensTest, AGroupsQuarterFinalWinnerTrailsToItsSeatDuringTheSemiFinalStages) {
    server.push<pb::DseGlobalContestTime>("version: 1");
    openHub();
    enter(fmt::format("state: 25 roundnum: 0 nexttime: {} playerstate: 25", zone() + 600));
    tap("Button_enter");
    settle();
    std::string seats;
    for (int place = 1; place <= 60; ++place) {
        const bool held = place <= 32 || place == 57;
        seats +=
            fmt::format(R"(playerlist {{ uid: "{}" name: "p{}" }} )", held ? 1000 + (place - 1) % 32 + 1 : 0, place);
    }
    Manager::get()._isMove = true;
    server.push<pb::DseGlobalContestData>(seats);
    nextFrame();
    ASSERT_NE(ViewStack::get().getLogicLvByName("GT_FightTeam").logic, nullptr);
    EXPECT_FALSE(findShown("leitai_line5"));
    advance(2);
    EXPECT_TRUE(findShown("leitai_line5"));
}

// Once the champion is decided, before the final's result is drawn, the semi-finals' winners still run along the
// final four's own lines to their seats.
TEST_F(PeakScreensTest, AfterTheFinalTheSemiFinalistsTrailsRunAlongTheFinalFoursLines) {
    server.push<pb::DseGlobalContestTime>("version: 1");
    openHub();
    enter(fmt::format("state: 29 roundnum: 0 nexttime: {} playerstate: 29", zone() + 600));
    std::string seats;
    for (int place = 1; place <= 56; ++place) seats += R"(playerlist { uid: "0" } )";
    for (const char* name : {"甲", "乙", "丙", "丁", "甲", "乙", "0"}) {
        seats += fmt::format(R"(playerlist {{ uid: "{}" name: "{}" }} )", name == std::string("0") ? "0" : name, name);
    }
    tap("Button_enter");
    server.push<pb::DseGlobalContestData>(seats);
    settle();
    ASSERT_NE(ViewStack::get().getLogicLvByName("GT_FightFinal").logic, nullptr);
    const auto finalist = [this](const char* head) -> std::string {
        const Node* seat = findShown(head);
        const auto* name = seat ? dynamic_cast<const Label*>(seat->findChild("Text_name")) : nullptr;
        return name && name->isVisible() ? name->getString() : "";
    };
    EXPECT_EQ(finalist("ProjectNode_15"), "乙");

    Manager::get()._isMove = true;
    server.push<pb::DseGlobalContestData>(seats);
    nextFrame();
    EXPECT_EQ(finalist("ProjectNode_12"), "");
    EXPECT_EQ(finalist("ProjectNode_15"), "");
    advance(2);
    EXPECT_EQ(finalist("ProjectNode_12"), "甲");
    EXPECT_EQ(finalist("ProjectNode_15"), "乙");
    EXPECT_FALSE(Manager::get()._isMove);
}

// The bracket left open across the end of the final's result stage is asked for behind the next stage, so that its
// reply is drawn in that stage: with its title and the champion running in.
TEST_F(PeakScreensTest, ABracketOpenAcrossTheEndOfAResultStageRedrawsInTheStageThatFollows) {
    const std::string seats = openTheFinalFourAtTheLastResultStage();
    ASSERT_NE(ViewStack::get().getLogicLvByName("GT_FightFinal").logic, nullptr);
    EXPECT_EQ(textOf("Text_title2"), getLang("peakArena_info_29"));
    server.clearSent();
    advance(5);
    EXPECT_EQ(server.sentNames(), (std::vector<std::string>{"DceEnterGlobalContest", "DceGlobalContestData"}));
    // The server answers in the order asked.
    enter(fmt::format("state: 30 roundnum: 0 nexttime: {} playerstate: 30", zone() + 600));
    server.push<pb::DseGlobalContestData>(seats);
    advance(3);
    EXPECT_EQ(textOf("Text_title2"), getLang("peakArena_info_30"));
    EXPECT_EQ(champion(), "甲");
}

// The server may push the next stage a moment before the result stage's countdown ends here: the bracket is asked for
// all the same, once, and its results run in.
TEST_F(PeakScreensTest, TheStageThatFollowsAResultStageBringsTheBracketAlsoWhenItsPushComesFirst) {
    const std::string seats = openTheFinalFourAtTheLastResultStage();
    ASSERT_NE(ViewStack::get().getLogicLvByName("GT_FightFinal").logic, nullptr);
    server.clearSent();
    advance(2);
    enter(fmt::format("state: 30 roundnum: 0 nexttime: {} playerstate: 30", zone() + 600));
    advance(5);
    EXPECT_EQ(server.sent<pb::DceGlobalContestData>().size(), 1u);
    server.push<pb::DseGlobalContestData>(seats);
    advance(3);
    EXPECT_EQ(textOf("Text_title2"), getLang("peakArena_info_30"));
    EXPECT_EQ(champion(), "甲");

    // When the countdown ends first, the push that follows within its second brings the bracket, and the ask that
    // the countdown's end has put off asks for it no more.
    enter(fmt::format("state: 29 roundnum: 0 nexttime: {} playerstate: 29", zone() + 2));
    server.clearSent();
    advance(2.5);
    enter(fmt::format("state: 30 roundnum: 0 nexttime: {} playerstate: 30", zone() + 600));
    server.push<pb::DseGlobalContestData>(seats);
    advance(3);
    EXPECT_EQ(server.sent<pb::DceGlobalContestData>().size(), 1u);

    // A server that still answers the result stage brings the bracket again with its push of the next one.
    enter(fmt::format("state: 29 roundnum: 0 nexttime: {} playerstate: 29", zone() + 2));
    server.clearSent();
    advance(3.5);
    enter(fmt::format("state: 29 roundnum: 0 nexttime: {} playerstate: 29", zone() - 1));
    server.push<pb::DseGlobalContestData>(seats);
    settle();
    EXPECT_EQ(server.sent<pb::DceGlobalContestData>().size(), 1u);
    enter(fmt::format("state: 30 roundnum: 0 nexttime: {} playerstate: 30", zone() + 600));
    EXPECT_EQ(server.sent<pb::DceGlobalContestData>().size(), 2u);
}

TEST_F(PeakScreensTest, TheTopListShowsARecordOfNoWinsAndNoneWhereTheWinsAreMissing) {
    server.push<pb::DseGlobalContestData>(R"(playerlist { uid: "11" name: "甲" wintimes: 0 falsetimes: 3 region: 1 }
                                             playerlist { uid: "12" name: "乙" falsetimes: 2 region: 1 })");
    settle();
    openScreen<GT_CombatHelper>(Manager::s_32);
    settle();
    EXPECT_EQ(inRow<Label>("[1区]甲", "Text_result")->getString(), "0胜3负");
    EXPECT_EQ(inRow<Label>("[1区]乙", "Text_result")->getString(), "");
    // A place has no stage beneath it, so it stands level with the name beside it.
    const float place = inRow("[1区]甲", "Text_Screenings")->getWorldBox().center().y;
    EXPECT_NEAR(place, inRow("[1区]甲", "Text_Opponent")->getWorldBox().center().y, 1);
}

// The tab's box is its highlight: a tap on the tab on show leaves it lit, as a tap on the other tab moves it.
TEST_F(PeakScreensTest, TheRewardPreviewKeepsItsTabLitWhateverBoxIsTapped) {
    openScreen<GTAwardHelper>();
    settle();
    const auto lit = [this](int tab) {
        const auto* box = dynamic_cast<const Button*>(findShown(fmt::format("CheckBox_{}", tab)));
        return box && box->isSelected();
    };
    for (const int tapped : {2, 1, 1, 2}) {
        tap(fmt::format("CheckBox_{}", tapped));
        settle();
        EXPECT_TRUE(lit(tapped)) << tapped;
        EXPECT_FALSE(lit(3 - tapped)) << tapped;
    }
    EXPECT_TRUE(shows("全服冠军"));
}

TEST_F(PeakScreensTest, TheScheduleMarksOnlyItsCurrentEntry) {
    // Every time point of the first period lies in the past, so its last entry is the current one, in view at the
    // end of the list.
    server.push<pb::DseGlobalContestTime>("version: 1");
    openHub();
    enter(fmt::format("state: 30 roundnum: 0 nexttime: {} playerstate: 30", zone() + 600));
    tap("Button_progress");
    settle();
    // The rows by their dates: the last entry, on the 6th of December, and the one before it.
    const Node* current = inRow("12月6日", "Image_2");
    const Node* before = inRow("12月4日", "Image_2");
    ASSERT_TRUE(current && before);
    EXPECT_TRUE(current->isVisible());
    EXPECT_FALSE(before->isVisible());
    EXPECT_FALSE(shows(getLang("进行中")));
}

TEST_F(PeakScreensTest, TheHallOfFameHasTheHomeButtonWithoutATitle) {
    openScreen<PalaceHallHelper>();
    settle();
    EXPECT_EQ(topBar(), "home close");
    server.push<pb::DseGlobalContestWorshipData>("");
    settle();
    tap("btn_home");
    settle();
    EXPECT_FALSE(ViewStack::get().getLogicLvByName("PalaceHallHelper").logic);
}

TEST_F(PeakScreensTest, AHallOfFameRowWithoutAHeadCodeShowsTheLaidOutPicturesInAReusedCell) {
    auto& hall = openScreen<PalaceHallHelper>();
    settle();
    const auto show = [this, &hall](std::string_view champions) {
        pb::DseGlobalContestWorshipData data;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(std::string(champions), &data));
        hall.UpdateList(data);
        settle();
    };
    const auto pictures = [this](std::string_view line) {
        return std::pair{inRow<Sprite>(line, "Sprite_1")->getPictureName(),
                         inRow<Sprite>(line, "mbquanguang")->getPictureName()};
    };
    show(R"(playerlist { name: "甲" region: 3 } versionlist: 1)");
    const auto laidOut = pictures("3区-甲");
    show(R"(playerlist { name: "乙" region: 4 head: 23 } versionlist: 2)");
    EXPECT_NE(pictures("4区-乙"), laidOut);
    show(R"(playerlist { name: "甲" region: 3 } versionlist: 1)");
    EXPECT_EQ(pictures("3区-甲"), laidOut);
}

// A bracket hides the four top buttons and the review and record buttons, and leaves the help and the server list
// with its toggles as they were: the bracket takes the room beside the list, and the whole middle once the list is put
// away.
TEST_F(PeakScreensTest, WithABracketOpenTheHelpAndTheServerListStayInReach) {
    server.push<pb::DseGlobalContestTime>("version: 1");
    openHub();
    enter(fmt::format("state: 9 roundnum: 0 nexttime: {} playerstate: 9", zone() + 600));
    tap("Button_enter");
    settle();
    std::string seats;
    for (int place = 1; place <= 48; ++place) {
        seats += fmt::format(R"(playerlist {{ uid: "{}" name: "p{}" }} )", 1000 + (place - 1) % 32 + 1, place);
    }
    server.push<pb::DseGlobalContestData>(seats);
    settle();
    ASSERT_NE(ViewStack::get().getLogicLvByName("GT_FightTeam").logic, nullptr);
    screenshot("peak_bracket_over_hub");
    EXPECT_FALSE(findShown("Button_glory"));
    const auto bracket = [] {
        return ViewStack::get().getLogicLvByName("GT_FightTeam").logic->getView().getWorldBox();
    };
    const Node* list = findShown("Panel_serverlist");
    ASSERT_TRUE(list);
    EXPECT_TRUE(bracket().intersection(list->getWorldBox()).empty());
    EXPECT_EQ(Input::get().hitTest(findShown("CheckBox_list")->getWorldBox().center()), findShown("CheckBox_list"));

    tap("CheckBox_list");
    EXPECT_FALSE(findShown("Panel_serverlist"));
    const Node* show = findShown("btn_showList");
    ASSERT_TRUE(show);
    EXPECT_EQ(Input::get().hitTest(show->getWorldBox().center()), show);
    EXPECT_TRUE(bracket().intersection(show->getWorldBox()).empty());
    EXPECT_FLOAT_EQ(bracket().width, 880);
    screenshot("peak_bracket_list_away");
    tap("btn_showList");
    EXPECT_TRUE(findShown("Panel_serverlist"));
    EXPECT_TRUE(bracket().intersection(findShown("Panel_serverlist")->getWorldBox()).empty());

    int helps = 0;
    const Subscription heard = EventSystem::get().registerEventListener<event::Explain_Show>(
        [&](const event::Explain_Show& shown) { helps += shown.topic == 48; });
    tap("Button_explain");
    EXPECT_EQ(helps, 1);
}

}  // namespace
}  // namespace zorvy
