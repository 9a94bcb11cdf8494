/*
 * Runs the camp war screens against a fake server: the entrance with its rankings and countdown,
 * the war map with its messages and purchases, the records, the end of the war and the reputation
 * exchange. Events open a screen, pushed messages fill it, and the tests then read its widgets,
 * the prompts caught by FakePrompts and the requests sent. Two wars share these screens; the
 * events ending in _G and the Global messages belong to the cross-server one. The managers and the
 * helper are reached through get(), so several tests plant old state or leave a war and enter
 * again to see what is carried over. Most waiting is done with advance() and settle(), which makes
 * their order and length part of what is tested.
 */
#include "components/Install.h"
#include "core/Camp.h"
#include "core/events/CampWarEvents.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextNode.h"
#include "engine/widgets/ScrollView.h"
#include "model/campwar/CampwarManager.h"
#include "model/player/BagData.h"
#include "model/player/PlayerData.h"
#include "model/player/Shop.h"
#include "net/HeartBeatManager.h"
#include "protocol/camp_war.pb.h"
#include "protocol/ranking.pb.h"
#include "protocol/shop.pb.h"
#include "routes/HomeRoutes.h"
#include "screens/campwar/CampwarInterfaceViewLogic.h"
#include "screens/campwar/CampwarMapViewLogic.h"
#include "screens/campwar/CampwarRecordViewLogic.h"
#include "screens/campwar/CampwarReputationHelper.h"
#include "screens/campwar/CampwarViewLogic.h"
#include "screens/campwar/Install.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/Recorders.h"
#include "tests/support/ScreenTest.h"
#include "ui/Install.h"

namespace zorvy {
namespace {

class CampWarScreensTest : public ScreenTest {
protected:
    // The model is initialised after the player's camp and level are set. Camp 1 is the camp whose
    // ranking the entrance asks for, and level 80 fits the 80-89 group of the cross-server test.
    CampWarScreensTest() {
        installComponents();
        installCampWar();
        player.userid = "1000001";
        player.level = 80;
        player.camp = 1;
        manager.init();
    }

    // Walks the whole way into the war: the event, the accepting reply, then the first data, in
    // which camp 1 holds port 11 and the player stands there. With holyHeld, camp 2 also holds
    // port 31, which the tests read as the holy port.
    void enterWar(bool holyHeld = true) {
        postEvent(event::Camp_War_Enter{});
        advance(0.1);
        server.push<pb::DseEnterCampBattle>("res: 0");
        server.push<pb::DseCampBattleData>(
            std::string("morale: 80 portid: 11 endtime: \"23|59|0\" camplist { campid: 1 portlist { portid: 11 } }") +
            (holyHeld ? " camplist { campid: 2 portlist { portid: 31 } }" : ""));
        settle();
    }

    /// Taps a port as a player would, wherever the map has scrolled.
    void tapPort(int id) {
        // The map's logic is found through the node that it owns. A failed ASSERT here leaves only
        // this helper, not the calling test, so the caller goes on without a tap and fails at its
        // next check.
        Node* sea = findShown("map_scroll");
        ASSERT_NE(sea, nullptr);
        auto* map = dynamic_cast<CampwarMapViewLogic*>(BaseLogic::owning(*sea));
        ASSERT_NE(map, nullptr);
        ASSERT_NE(map->port(id), nullptr);
        map->port(id)->tap();
    }

    CampwarManager& manager = CampwarManager::get();
    PlayerData& player = PlayerData::get();
    FakePrompts& prompts = FakePrompts::install();
};

TEST_F(CampWarScreensTest, TheEntranceAsksForThePlayersCampAtOnceAndShowsItsReply) {
    postEvent(event::Camp_War_Interface_Enter{2});
    server.push<pb::DseCampBattleData>("openday: true");
    settle();
    const std::vector<pb::DceRankList> asked = server.sent<pb::DceRankList>();
    // Exactly one request, for the ranking type 6 of the player's own camp, without a tap on any
    // filter.
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_EQ(asked.front().type(), 6);
    EXPECT_EQ(asked.front().camp(), 1);
    // Before the reply the list is unknown, not empty, so the note for an empty list has to stay
    // away until the reply without rows arrives.
    EXPECT_EQ(findShown("txt_nolist"), nullptr);
    server.push<pb::DseRankList>("type: 6 camp: 1 rank: 0 score: 0");
    EXPECT_NE(findShown("txt_nolist"), nullptr);
    EXPECT_EQ(textOf("Text_ranking"), "我的排名：未上榜");
}

TEST_F(CampWarScreensTest, ARankedPlayerWearingAFrameShowsTheHeadOnTheCampsBackgroundInThePlainFrame) {
    postEvent(event::Camp_War_Interface_Enter{2});
    server.push<pb::DseCampBattleData>("openday: true");
    server.push<pb::DseRankList>(
        R"(type: 6 camp: 1 rank: 0 data { list { rank: 1 uid: "1000002" name: "正义一" head: 31 camp: 3 headframe: 2 } })");
    settle();
    // A missing sprite gives an empty name, so the comparison fails with a readable message and
    // nothing is dereferenced.
    const auto pictureOf = [this](std::string_view name) {
        const auto* sprite = dynamic_cast<Sprite*>(findShown(name));
        return sprite ? sprite->getPictureName() : "";
    };
    // The row's camp 3 differs from the player's camp 1, which shows that the background comes
    // from the row. The frame is number 0 although the row wears frame 2.
    EXPECT_EQ(pictureOf("portrait_camp"), "headframe_bg_3.png");
    EXPECT_EQ(pictureOf("portrait_frame"), "headframe_0.png");
}

// A filter box lights only when its list has come: a new camp keeps the old list and no box lit until then, and a list
// already held shows at once with no box lit.
TEST_F(CampWarScreensTest, TheRankingFilterMovesWithTheReplyAndShowsHeldListsAtOnce) {
    postEvent(event::Camp_War_Interface_Enter{2});
    server.push<pb::DseCampBattleData>("openday: true");
    settle();
    server.push<pb::DseRankList>(R"(type: 6 camp: 1 rank: 1 data { list { rank: 1 name: "正义一" } })");
    settle();
    // Gives one digit for each box, so a single comparison also catches a second box lit by
    // mistake. In this order the second digit is camp 1 and the third is camp 2: "0100" means that
    // only camp 1 is lit.
    const auto lit = [this] {
        std::string boxes;
        for (const char* name : {"CheckBox_8", "CheckBox_6", "CheckBox_5", "CheckBox_7"}) {
            const auto* box = dynamic_cast<const Button*>(findShown(name));
            boxes += box && box->isSelected() ? '1' : '0';
        }
        return boxes;
    };
    EXPECT_EQ(lit(), "0100");

    server.clearSent();
    tap("CheckBox_5");
    settle();
    // The request for camp 2 has gone out but no reply has come, so no box is lit and the rows of
    // camp 1 are still there.
    EXPECT_EQ(server.lastSent<pb::DceRankList>().camp(), 2);
    EXPECT_EQ(lit(), "0000");
    EXPECT_TRUE(shows("正义一"));
    server.push<pb::DseRankList>(R"(type: 6 camp: 2 rank: 0 data { list { rank: 1 name: "荣耀一" } })");
    settle();
    EXPECT_EQ(lit(), "0010");
    EXPECT_TRUE(shows("荣耀一"));

    server.clearSent();
    // The list of camp 1 is already held, so it shows without a request. The second tap on the
    // same box checks that repeating it neither lights the box nor asks the server.
    for (const char* tapped : {"CheckBox_6", "CheckBox_6"}) {
        tap(tapped);
        settle();
        EXPECT_EQ(lit(), "0000");
        EXPECT_TRUE(shows("正义一"));
    }
    EXPECT_TRUE(server.sent<pb::DceRankList>().empty());
}

// A computer opponent's row opens its card as another player's does; a vacant place has nobody to show.
TEST_F(CampWarScreensTest, ARankingRowOfAComputerOpponentOpensItsCardAndAVacantPlaceNothing) {
    postEvent(event::Camp_War_Interface_Enter{2});
    server.push<pb::DseCampBattleData>("openday: true");
    settle();
    // The first row has a uid and a name, the second only a rank. The second is drawn as "-",
    // which is the text that the next tap looks for.
    server.push<pb::DseRankList>(
        R"(type: 6 camp: 1 rank: 0 data { list { rank: 1 uid: "20001" name: "电脑一" } list { rank: 2 } })");
    settle();
    Opened<route::PlayerCard> cards;
    tap("-");
    settle();
    // The vacant row is tapped first, so an empty recorder here proves that it opened nothing;
    // afterwards the one card must be that of uid 20001.
    EXPECT_TRUE(cards.empty());
    tap("电脑一");
    settle();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0].uid, "20001");
}

TEST_F(CampWarScreensTest, TheEntranceHasTheHomeButtonWithoutATitle) {
    postEvent(event::Camp_War_Interface_Enter{2});
    server.push<pb::DseCampBattleData>("openday: true");
    settle();
    server.push<pb::DseRankList>("type: 6 camp: 1 rank: 0 score: 0");
    settle();
    EXPECT_EQ(topBar(), "home close");
    // The recorder has to be in place before the tap. Leaving by the home button must say so in
    // the event, through backHome.
    const Heard<event::Camp_War_Interface_Exit> exits;
    tap("btn_home");
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_TRUE(exits[0].backHome);
}

// A level group with fewer than three ranked players marks each empty place on its own card, where a portrait stands.
// Before any group has answered, the panel has nothing to show, not even the formats of its texts.
TEST_F(CampWarScreensTest, TheCrossServerTopThreeShowsOnceAGroupAnswersWithEmptyPlacesMarkedOnTheirCards) {
    // The _G event comes before the common one and turns the entrance to the cross-server war,
    // whose ranking request has type 14.
    postEvent(event::Camp_War_Interface_Enter_G{});
    postEvent(event::Camp_War_Interface_Enter{2});
    server.push<pb::DseGlobalCampBattleData>("openday: true");
    settle();
    EXPECT_EQ(server.lastSent<pb::DceRankList>().type(), 14);
    // Checked before any ranking reply, when an unfilled panel could still show the raw formats of
    // its texts.
    EXPECT_FALSE(findShown("txt_kuafu_title"));
    EXPECT_FALSE(findShown("Text_name1"));
    EXPECT_FALSE(findShown("btn_rankdetail"));
    server.push<pb::DseRankList>(R"(type: 14 globalid: 106 data { list { rank: 1 uid: "1000002" name: "甲" } })");
    settle();
    EXPECT_EQ(textOf("txt_kuafu_title"), "80-89级战场");
    // The reply holds place 1 alone, so places 2 and 3 are the empty ones to be marked.
    for (const int place : {2, 3}) {
        const Node* mark = findShown(fmt::format("txt_wenhao{}", place));
        const Node* badge = findShown(fmt::format("img_bg_{}_global", place));
        const Node* name = findShown(fmt::format("Text_name{}", place));
        ASSERT_TRUE(badge && name) << place;
        ASSERT_TRUE(mark) << place << ": the empty place is marked";
        // The badge's parent serves as the card, so the badge has to stay a direct child of it for
        // this measure to hold.
        const Rect card = badge->getParent()->getWorldBox();
        const Rect box = mark->getWorldBox();
        // An overlap equal to the mark's own box means that no part of the mark hangs over the
        // card's edge; a mark that stuck out would be cut smaller by the intersection.
        EXPECT_EQ(card.intersection(box), box) << place << ": the mark lies within its card";
        EXPECT_GT(box.y, name->getWorldBox().top()) << place << ": above the name, in the portrait's place";
    }
}

// The title stands in the middle between its arrows whichever of its two forms it takes, and the reward button stands
// in the middle on its own while the full ranking is not offered.
TEST_F(CampWarScreensTest, TheCrossServerPanelCentresItsTitleAndALoneRewardButton) {
    postEvent(event::Camp_War_Interface_Enter_G{});
    postEvent(event::Camp_War_Interface_Enter{2});
    server.push<pb::DseGlobalCampBattleData>("openday: true");
    settle();
    // A node that is not on show gives -1, which fails the comparison with the panel's middle
    // without dereferencing a null pointer.
    const auto middle = [this](const std::string& name) {
        const Node* node = findShown(name);
        return node ? node->getWorldBox().center().x : -1.f;
    };
    // Group 109 is the last one and uses the other form of the title. One tap to the left then
    // leads to 108, which has neighbours on both sides and uses the usual form.
    server.push<pb::DseRankList>("type: 14 globalid: 109");
    settle();
    ASSERT_TRUE(findShown("txt_kuafu_title_max"));
    // The panel's middle is measured once and used for both titles and the button, so it must not
    // move when the group changes.
    const float panel = middle("Panel_global");
    EXPECT_NEAR(middle("txt_kuafu_title_max"), panel, 1) << "the last group";
    tap("btn_left");
    server.push<pb::DseRankList>("type: 14 globalid: 108");
    settle();
    ASSERT_TRUE(findShown("txt_kuafu_title"));
    EXPECT_NEAR(middle("txt_kuafu_title"), panel, 1) << "a group between two others";
    EXPECT_FALSE(findShown("btn_rankdetail"));
    EXPECT_NEAR(middle("btn_bonusview"), panel, 1) << "the reward button alone";
}

// Twenty minutes before the war the button only says so; at its first second it shows the sparks and enters.
TEST_F(CampWarScreensTest, TheEntranceCountsDownToTheWarAndThenEntersIt) {
    const int now = HeartBeatManager::get().GetSystemDate().secondOfDay();
    // At least an hour must be left before midnight: the window made below ends 40 minutes from
    // now and its clock text cannot run into the next day.
    ASSERT_LT(now, kSecondsPerDay - kSecondsPerHour);
    // Writes a second of the day in the form the server uses: 45296 becomes 12|34|56, from 45296 /
    // 3600 = 12, 45296 / 60 % 60 = 34 and 45296 % 60 = 56.
    const auto clockText = [](int second) {
        return fmt::format("{}|{}|{}", second / kSecondsPerHour, second / kSecondsPerMinute % 60, second % 60);
    };
    postEvent(event::Camp_War_Interface_Enter{});
    server.push<pb::DseCampBattleData>(fmt::format(R"(openday: true starttime: "{}" endtime: "{}")",
                                                   clockText(now + 20 * 60), clockText(now + 40 * 60)));
    server.push<pb::DseRankList>("type: 6 camp: 1 rank: 0 score: 0");
    settle();
    EXPECT_TRUE(findShown("Button_2"));
    EXPECT_FALSE(findShown("node_start_fx"));
    EXPECT_TRUE(findShown("text_des1"));
    EXPECT_FALSE(findShown("text_des3"));
    advance(1);
    // The last digit of the seconds is left out on purpose. About a second into a countdown from
    // 20 minutes, any value from 00:19:50 to 00:19:59 is accepted, so the time spent on settling
    // does not matter.
    EXPECT_THAT(textOf("text_des2"), testing::HasSubstr("00:19:5"));
    screenshot("campwar_entrance_before_war");
    tap("Button_2");
    EXPECT_EQ(prompts.lastToast(), "活动暂未开启");

    // Together with the second already waited this makes 1198.5 of the 1200 seconds, so the
    // countdown must still be there. The next 1.2 seconds carry it to the start; a changed wait
    // above this line can put either check on the wrong side.
    advance(20 * 60 - 2.5);
    EXPECT_TRUE(findShown("text_des1"));
    advance(1.2);
    EXPECT_TRUE(findShown("node_start_fx"));
    EXPECT_TRUE(findShown("text_des3"));
    EXPECT_FALSE(findShown("text_des1"));
    EXPECT_FALSE(findShown("text_des2"));
    // The same button that only gave a message before the war now sends the request. The count of
    // 1 also shows that the earlier tap had sent nothing.
    tap("Button_2");
    advance(1);
    EXPECT_EQ(server.sent<pb::DceEnterCampBattle>().size(), 1U);
}

// The window is measured at every tap, so the buttons of a war that has ended since the last message lead nowhere.
TEST_F(CampWarScreensTest, TheEntranceRefusesTheWarAndAutoPlayOnceTheWarHasEnded) {
    // VIP 4 is the level that opens auto-play, so the first tap reaches the dialog and any later
    // refusal can only come from the time.
    player.viplevel = 4;
    const int now = HeartBeatManager::get().GetSystemDate().secondOfDay();
    ASSERT_LT(now, kSecondsPerDay - kSecondsPerHour);
    const auto clockText = [](int second) {
        return fmt::format("{}|{}|{}", second / kSecondsPerHour, second / kSecondsPerMinute % 60, second % 60);
    };
    postEvent(event::Camp_War_Interface_Enter{});
    // The war has been running for a minute and lasts one more, which puts the first tap inside
    // the window.
    server.push<pb::DseCampBattleData>(
        fmt::format(R"(openday: true starttime: "{}" endtime: "{}")", clockText(now - 60), clockText(now + 60)));
    server.push<pb::DseRankList>("type: 6 camp: 1 rank: 0 score: 0");
    settle();
    tap("btn_tuoguan_new");
    EXPECT_EQ(prompts.dialogsOpened, 1);
    // Passes the end of the war without any message from the server, so a window that was worked
    // out when the data arrived would still count as open here.
    advance(61);
    tap("btn_tuoguan_new");
    EXPECT_EQ(prompts.lastToast(), "在周二、五、日20：50之前才可进行托管");
    // The count stays at one: the second tap was answered by the toast alone.
    EXPECT_EQ(prompts.dialogsOpened, 1);
    // Whether the button is still on show after the end is left open. If it is, it must refuse,
    // and either way no request to enter may go out.
    if (findShown("Button_2")) {
        tap("Button_2");
        EXPECT_EQ(prompts.lastToast(), "活动暂未开启");
    }
    advance(1);
    EXPECT_TRUE(server.sent<pb::DceEnterCampBattle>().empty());
}

// The rules name their war at the top, and leave no empty line above the explanation.
TEST_F(CampWarScreensTest, TheRulesShowTheirTitleOnceAndNoEmptyLine) {
    postEvent(event::Camp_War_Interface_Enter{});
    // The last winner and the winning streak are given so that the rules also include the line for
    // camp 2's buff, which is asserted before the texts are searched.
    server.push<pb::DseCampBattleData>("openday: true lastwinnercamp: 2 winning: 12");
    server.push<pb::DseRankList>("type: 6 camp: 1");
    settle();
    tap("btn_kuafu_explain");
    settle();
    ASSERT_TRUE(findShown("campbuff_camp_2"));
    EXPECT_EQ(textOf("txt_title"), "决战马六甲");
    const Node* scroll = findShown("Panel_2");
    ASSERT_TRUE(scroll);
    std::vector<std::string> blank;
    // A hidden node ends the search of its whole branch, so blank labels that the player cannot
    // see are not counted. The names of the blank ones are collected, which lets a failure tell
    // which line is empty.
    std::function<void(const Node&)> visit = [&](const Node& node) {
        if (!node.isVisible()) return;
        if (const auto* label = dynamic_cast<const TextNode*>(&node); label && label->getPlainText().empty()) {
            blank.push_back(node.getName());
        }
        for (const Ref<Node>& child : node.getChildren()) visit(*child);
    };
    visit(*scroll);
    EXPECT_THAT(blank, testing::IsEmpty());
}

// A day without a war neither counts down nor says that the war has begun, also when it follows a war day's data.
TEST_F(CampWarScreensTest, ADayWithoutAWarShowsNoStartOfIt) {
    const int now = HeartBeatManager::get().GetSystemDate().secondOfDay();
    ASSERT_LT(now, kSecondsPerDay - kSecondsPerHour);
    const auto clockText = [](int second) {
        return fmt::format("{}|{}|{}", second / kSecondsPerHour, second / kSecondsPerMinute % 60, second % 60);
    };
    // Joins the names of whatever is on show, so one comparison covers all five widgets. An empty
    // string means that nothing about the start of a war can be seen.
    const auto startShown = [this] {
        std::string shown;
        for (const char* name : {"Button_2", "text_des1", "text_des2", "text_des3", "node_start_fx"}) {
            if (findShown(name)) shown.append(shown.empty() ? "" : " ").append(name);
        }
        return shown;
    };
    postEvent(event::Camp_War_Interface_Enter{});
    server.push<pb::DseCampBattleData>("openday: false");
    settle();
    EXPECT_EQ(startShown(), "");
    EXPECT_FALSE(shows("今日已开战"));

    // The same window is sent twice, first with openday true and then false, so the difference
    // between the two results can only come from openday.
    const std::string window =
        fmt::format(R"(starttime: "{}" endtime: "{}")", clockText(now + 60), clockText(now + 120));
    server.push<pb::DseCampBattleData>("openday: true " + window);
    settle();
    EXPECT_EQ(startShown(), "Button_2 text_des1 text_des2");
    server.push<pb::DseCampBattleData>("openday: false " + window);
    settle();
    EXPECT_EQ(startShown(), "");
    // Ninety seconds lead into the middle of the window, which runs from 60 to 120 seconds after
    // now. A countdown left over from the war day would have reached its start by then.
    advance(90);
    EXPECT_EQ(startShown(), "") << "the countdown of the day before has stopped";
}

// The camps stand in the list's order; the sizes of the places show only once a camp has gained something.
TEST_F(CampWarScreensTest, TheEntranceSetsTheCampsInTheOrderOfTheList) {
    postEvent(event::Camp_War_Interface_Enter{});
    server.push<pb::DseCampBattleData>(
        "camplist { campid: 1 resource: 30 } camplist { campid: 2 resource: 20 } camplist { campid: 3 resource: 10 }");
    settle();
    struct Place {
        Vec2 at;
        float scale;
    };
    // A missing camp gives a default Place, so the test fails on the comparison and does not
    // crash.
    const auto placeOf = [this](int camp) {
        const Node* slot = findShown(fmt::format("img_bg_{}", camp));
        return slot ? Place{slot->getPosition(), slot->getScaleX()} : Place{};
    };
    // Camps 1, 2 and 3 stand in this order in the first message, so index 0 holds the position and
    // size of the first place, index 1 of the second and index 2 of the third.
    const std::array slots{placeOf(1), placeOf(2), placeOf(3)};
    // If the places had equal sizes, the later scale checks could not tell an ordered list from an
    // even one.
    ASSERT_NE(slots[0].scale, slots[1].scale);
    EXPECT_TRUE(findShown("Sprite_first"));

    server.push<pb::DseCampBattleData>("camplist { campid: 2 } camplist { campid: 3 } camplist { campid: 1 }");
    settle();
    EXPECT_FALSE(findShown("Sprite_first"));
    // Each pair is a camp and its place in the list. Nobody has gained anything, so the positions
    // follow the new order while every camp has the size of the first place.
    for (const auto& [camp, place] : {std::pair{2, 0}, {3, 1}, {1, 2}}) {
        EXPECT_EQ(placeOf(camp).at, slots[place].at) << camp;
        EXPECT_EQ(placeOf(camp).scale, slots[0].scale) << camp;
    }
    // Camp 3 brings a resource and camp 2 only a port, and camp 1 has nothing. That is enough for
    // the sizes of the places and the marks to come back for all three.
    server.push<pb::DseCampBattleData>(
        "camplist { campid: 3 resource: 5 } camplist { campid: 1 } camplist { campid: 2 portlist { portid: 11 } }");
    settle();
    EXPECT_TRUE(findShown("Sprite_third"));
    for (const auto& [camp, place] : {std::pair{3, 0}, {1, 1}, {2, 2}}) {
        EXPECT_EQ(placeOf(camp).at, slots[place].at) << camp;
        EXPECT_EQ(placeOf(camp).scale, slots[place].scale) << camp;
    }
}

TEST_F(CampWarScreensTest, AWarMapForgetsTheHolyPortOfTheWarBefore) {
    // Plants the value of an earlier war. The data of the new war names camp 2 as the holder and
    // has to win over it.
    manager.setHolyCamp(3);
    enterWar();
    EXPECT_EQ(manager.getHolyCamp(), 2) << "the holder of this war";
    manager.setHolyCamp(3);
    postEvent(event::Camp_War_Exit{});
    settle();
    // This war's data names no holder, so the result must be 0, neither the planted 3 nor the 2 of
    // the first war.
    enterWar(false);
    EXPECT_EQ(manager.getHolyCamp(), 0);
}

TEST_F(CampWarScreensTest, BeforeTheWarsFirstDataTheActionCountdownStandsAtTwentySeconds) {
    postEvent(event::Camp_War_Enter{});
    advance(0.1);
    // The entry is accepted but no war data follows, which is why enterWar() is not used here: it
    // would push the data as well.
    server.push<pb::DseEnterCampBattle>("res: 0");
    settle();
    ASSERT_TRUE(findShown("Button_3")) << "the battle screen is open";
    EXPECT_EQ(textOf("Text_move_time_number"), "00:20");
}

// The tap tells at once whether the player's VIP level opens auto-play; only the reply tells that it is set.
TEST_F(CampWarScreensTest, AutoPlayIsSetByTheReplyNotByTheTap) {
    struct Case {
        int vip;
        const char* atTheTap;
    };
    for (const Case each : {Case{3, "VIP4开启此功能"}, Case{4, "该功能已开启"}}) {
        player.viplevel = each.vip;
        enterWar();
        server.clearSent();
        tap("Button_AutoOn");
        // The request goes out at both VIP levels; only the toast at the tap differs. The full
        // list of names also shows that nothing else was sent.
        ASSERT_EQ(server.sentNames(), std::vector<std::string>{"DceCampBattleAutoPlay"}) << each.vip;
        EXPECT_EQ(prompts.takeToasts(), std::vector<std::string>{each.atTheTap}) << each.vip;
        EXPECT_TRUE(findShown("Button_AutoOn")) << each.vip;

        // This reply refuses with res 3 although it carries autoplay 1, so the button must go by
        // res and stay on the offer.
        server.push<pb::DseCampBattleAutoPlay>("res: 3 autoplay: 1");
        settle();
        EXPECT_TRUE(prompts.takeToasts().empty()) << each.vip;
        EXPECT_TRUE(findShown("Button_AutoOn")) << each.vip;
        server.push<pb::DseCampBattleAutoPlay>("res: 0 autoplay: 1");
        settle();
        EXPECT_EQ(prompts.takeToasts(), std::vector<std::string>{"设置托管成功"}) << each.vip;
        // Both buttons are checked, as showing the one without hiding the other would leave two on
        // top of each other.
        EXPECT_TRUE(findShown("Button_AutoOff")) << each.vip;
        EXPECT_FALSE(findShown("Button_AutoOn")) << each.vip;
        // Leaves the war so that the next case enters afresh and begins with auto-play not set.
        postEvent(event::Camp_War_Exit{});
        settle();
    }
}

TEST_F(CampWarScreensTest, AnAttackOnThePlayerIsToldInWhite) {
    enterWar();
    server.push<pb::DseCampBattleMsg>(R"(id: 1 param: "敌将" param: "12" param: "60" param: "2" param: "0")");
    settle();
    // The sentence is built from several text runs, each with its own colour, so each piece is
    // looked up by itself. Checking the whole line once could miss a name or number in another
    // colour.
    for (const char* piece : {"您被 ", "敌将", " 攻击，作战单位降低 ", "12", " 点"}) {
        const std::optional<TextRun> run = runShowing(piece);
        ASSERT_TRUE(run) << piece;
        EXPECT_EQ(run->color, palette::white) << piece;
    }
}

// The panel holds three lines, piled up from its bottom: however many attacks came, the newest stands in it at the
// top, brightest, and the two before it below, fading.
TEST_F(CampWarScreensTest, TheNewestAttacksStayInThePanelNewestOnTop) {
    enterWar();
    auto* list = dynamic_cast<ScrollView*>(findShown("ScrollView_left"));
    ASSERT_NE(list, nullptr);
    const Rect panel = list->getWorldBox();
    server.push<pb::DseCampBattleMsg>(R"(id: 1 param: "甲" param: "5" param: "60" param: "2")");
    settle();
    Node* first = findShown("您被 甲 攻击，作战单位降低 5 点");
    ASSERT_NE(first, nullptr);
    // World y grows upwards, so a single line must have its middle in the lowest third of the
    // panel.
    EXPECT_LT(first->getWorldBox().center().y, panel.y + panel.height / 3) << "the first line rests at the bottom";
    // Four more attacks make five in all for three lines, so the first two, 甲 and 乙, have to give
    // way.
    for (const char* name : {"乙", "丙", "丁", "戊"}) {
        server.push<pb::DseCampBattleMsg>(fmt::format(R"(id: 1 param: "{}" param: "5" param: "60" param: "2")", name));
    }
    settle();
    struct Line {
        const char* name;
        int opacity;
    };
    // Begins just above the panel and then takes the middle of each line found, so every line must
    // stand lower than the one before it in the order from newest to oldest.
    float above = panel.top() + 1;
    for (const Line line : {Line{"戊", 255}, Line{"丁", 150}, Line{"丙", 80}}) {
        const std::string words = fmt::format("您被 {} 攻击，作战单位降低 5 点", line.name);
        Node* label = findShown(words);
        ASSERT_NE(label, nullptr) << words;
        const Rect box = label->getWorldBox();
        EXPECT_GE(box.y, panel.y - 1) << words;
        EXPECT_LE(box.top(), panel.top() + 1) << words;
        EXPECT_LT(box.center().y, above) << words << " stands below the newer lines";
        above = box.center().y;
        // The fading is set on the line's parent, not on the label itself.
        EXPECT_EQ(label->getParent()->getOpacity(), line.opacity) << words;
    }
    EXPECT_FALSE(list->isBarVisible()) << "the panel does not scroll";
}

// The dialog waits for the end of the player's own clash, and then stands: it is not taken for one of the screens
// that the closing result leaves over itself.
TEST_F(CampWarScreensTest, ADefeatDuringThePlayersOwnClashIsToldOnceItsResultHasClosed) {
    installUi();  // the real dialogs, which are screens
    enterWar();
    // Starts the player's own clash before the defeat is pushed, so the dialog has something to
    // wait for.
    server.push<pb::DseBattleStart>("type: 7");
    advance(0.5);
    // Has the same id as the ordinary attacks in the tests above; with these figures it is told as
    // a defeat.
    server.push<pb::DseCampBattleMsg>(R"(id: 1 param: "敌将" param: "80" param: "0" param: "3")");
    settle();
    EXPECT_FALSE(findShown("您被击败了")) << "not over the duel";
    // Steps by a tenth of a second until the result appears, so the test does not depend on the
    // length of the duel. The cap of ten seconds turns a result that never comes into a failed
    // assertion, not an endless loop.
    for (double waited = 0; !findShown("战斗结果") && waited < 10; waited += 0.1) advance(0.1);
    ASSERT_TRUE(findShown("战斗结果")) << "the result follows the duel";
    EXPECT_FALSE(findShown("您被击败了")) << "not over the result";
    for (double waited = 0; findShown("战斗结果") && waited < 10; waited += 0.1) advance(0.1);
    ASSERT_FALSE(findShown("战斗结果"));
    // The dialog is looked for only after settling, so one that opens and is then cleared away
    // with the result would fail the test.
    settle();
    EXPECT_TRUE(findShown("您被击败了"));
    EXPECT_TRUE(shows("击败，您已返回大本营！"));
}

TEST_F(CampWarScreensTest, RecordRowsKeepTheirEntriesWhenOneArrivesBetweenRefreshes) {
    // The number goes into both the name and the points, so every record has a text of its own and
    // a row drawn with another row's entry is noticed.
    const auto rout = [this](int n) {
        server.push<pb::DseBroadcast>(fmt::format(R"(id: 16 param: "甲{}" param: "乙" param: "{}")", n, n));
    };
    enterWar();
    // Thirty records are in place before the screen opens, enough to make the list scroll and its
    // rows be drawn again while it moves.
    for (int n = 1; n <= 30; ++n) rout(n);
    openScreen<CampwarRecordViewLogic>();
    settle();
    // The first of these refreshes the list; the second comes within the second and waits for the next refresh.
    rout(31);
    rout(32);
    auto& list = dynamic_cast<ScrollView&>(*findShown("list"));
    // Collects the record labels that are visible and sorts them by height, highest first. The
    // newest record stands at the top, so front() is the newest row drawn and back() the oldest.
    const auto shownRouts = [&list] {
        std::vector<std::pair<float, std::string>> rows;
        std::function<void(Node&)> walk = [&](Node& node) {
            if (!node.isVisible()) return;
            if (const auto* label = dynamic_cast<const TextNode*>(&node); label && node.getName() == "txt_record") {
                rows.emplace_back(node.getWorldBox().center().y, label->getPlainText());
            }
            for (const Ref<Node>& child : node.getChildren()) walk(*child);
        };
        walk(list);
        std::ranges::sort(rows, std::greater{});
        std::vector<std::string> texts;
        for (const auto& row : rows) texts.push_back(row.second);
        return texts;
    };
    // Scrolled through from the oldest end to the newest, every row that is drawn afresh shows its own entry.
    const auto routText = [](int n) { return fmt::format("[其他]甲{}击溃了乙，获得{}点战功！", n, n); };
    // Goes to the maximum offset first, where the oldest record is last, then to the minimum,
    // where the newest is first. There it is 31 and not 32, because 32 is still waiting for a
    // refresh.
    for (const bool newest : {false, true}) {
        list.setContentOffset({list.getContentOffset().x, newest ? list.getMinOffset().y : list.getMaxOffset().y});
        advance(0.1);
        const std::vector<std::string> rows = shownRouts();
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(newest ? rows.front() : rows.back(), routText(newest ? 31 : 1));
    }
    // Two quiet seconds let the refresh interval pass, so the next record is drawn when it arrives
    // and stands on top, with 32 no longer held back either.
    advance(2);
    rout(33);
    list.setContentOffset({list.getContentOffset().x, list.getMinOffset().y});
    advance(0.1);
    EXPECT_EQ(shownRouts().front(), routText(33)) << "the next refresh brings what came meanwhile";
}

TEST_F(CampWarScreensTest, ARecordThatArrivesKeepsTheRowsInViewWhereTheReaderLeftThem) {
    const auto rout = [this](int n) {
        server.push<pb::DseBroadcast>(fmt::format(R"(id: 16 param: "甲{}" param: "乙" param: "{}")", n, n));
    };
    const auto routText = [](int n) { return fmt::format("[其他]甲{}击溃了乙，获得{}点战功！", n, n); };
    enterWar();
    for (int n = 1; n <= 30; ++n) rout(n);
    openScreen<CampwarRecordViewLogic>();
    settle();
    auto& list = dynamic_cast<ScrollView&>(*findShown("list"));
    // The row at the top edge of the list.
    const auto topRow = [&list]() -> std::string {
        const Rect view = list.getWorldBox();
        std::string top;
        // Starts below any possible row, so the first row that qualifies is taken.
        float highest = -1e9F;
        std::function<void(Node&)> walk = [&](Node& node) {
            if (!node.isVisible()) return;
            if (const auto* label = dynamic_cast<const TextNode*>(&node); label && node.getName() == "txt_record") {
                const float y = node.getWorldBox().center().y;
                // Rows whose middle lies above the upper edge are scrolled out but may still exist
                // as visible nodes, so they are skipped. Of the rest the highest one is the row at
                // the edge.
                if (y < view.top() && y > highest) {
                    highest = y;
                    top = label->getPlainText();
                }
            }
            for (const Ref<Node>& child : node.getChildren()) walk(*child);
        };
        walk(list);
        return top;
    };
    ASSERT_EQ(topRow(), routText(30));
    // At the newest end, and scrolled back into the older ones once the position is kept again.
    rout(31);
    // Record 31 is now in the list but above the view, and the row at the edge is still 30: the
    // offset moved along with the added row.
    advance(0.1);
    EXPECT_EQ(topRow(), routText(30)) << "the new record comes in above the rows in view";
    // Scrolls 200 units from the newest end towards older records, so the second part starts from
    // the middle of the list and not from its end.
    list.setContentOffset({list.getContentOffset().x, list.getMinOffset().y + 200});
    advance(0.1);
    const std::string reading = topRow();
    // Lets a longer pause go by, so that the next record meets a reader who has stopped scrolling.
    // The row at the edge must be the same one before and after it arrives.
    advance(6);
    rout(32);
    advance(0.1);
    EXPECT_EQ(topRow(), reading);
}

TEST_F(CampWarScreensTest, TheBuffLinesStandUnderTheirCaptionsWithNoGapForHiddenOnes) {
    enterWar();
    // Two country buffs and no camp buff: the camp part must be hidden without leaving its space
    // behind, and the note for having no buffs must not appear.
    server.push<pb::DseCampBattleData>("morale: 80 portid: 11 countrybufflist: 1 countrybufflist: 2");
    settle();
    openScreen<CampwarBuffViewLogic>();
    settle();
    EXPECT_EQ(findShown("node_camp_buff"), nullptr);
    EXPECT_EQ(findShown("txt_nobuff"), nullptr);
    // A missing node is reported by name and then counted as height 0, so the remaining checks
    // still run.
    const auto top = [&](const char* name) {
        Node* node = findShown(name);
        EXPECT_NE(node, nullptr) << name;
        return node ? node->convertToWorldSpace({0, 0}).y : 0.F;
    };
    const float caption = top("countrybuff_des_1_1");
    const float first = top("Text_camp_4");
    const float second = top("countrybuff_des_2_1");
    // The line under the first caption must be as far from it as from the next caption, to within
    // one unit. Equal distances could still both be too wide, so the check after this one limits
    // them to less than 40.
    EXPECT_NEAR(std::abs(caption - first), std::abs(first - second), 1) << "one line from caption to line to caption";
    EXPECT_LT(std::abs(caption - first), 40);
    // The war is named as the game names it: the battle of Malacca, fought by warships.
    EXPECT_THAT(textOf("Text_camp_4"), testing::HasSubstr("战舰将在下次决战马六甲期间造成伤害"));
}

// Tapped during a detection, the button says that one runs; once it has run out, the button offers it again.
TEST_F(CampWarScreensTest, TheDetectingCaptionLastsAsLongAsTheDetection) {
    enterWar();
    // The end is given in server time, 15 seconds from now in whole seconds.
    const std::int64_t until = static_cast<std::int64_t>(HeartBeatManager::get().getTime()) + 15;
    // Doubled braces come out of fmt::format as single ones; the one single pair takes the end
    // time.
    server.push<pb::DseCampBattleData>(fmt::format(
        "morale: 80 portid: 11 endtime: \"23|59|0\" detecttime: {} camplist {{ campid: 1 portlist {{ portid: 11 }} }}",
        until));
    settle();
    // During a detection the tap is answered by a toast, and the caption for a running detection
    // replaces the usual one.
    tap("btn_zhencha");
    EXPECT_EQ(prompts.lastToast(), "当前已开启侦查");
    EXPECT_TRUE(findShown("txt_zhenchazhong_new"));
    EXPECT_FALSE(findShown("text_zhencha"));
    // One second past the end and without a new message, so the button has to change back by its
    // own clock.
    advance(16);
    EXPECT_TRUE(findShown("node_detect_cost")) << "the detection has run out";
    EXPECT_FALSE(findShown("txt_zhenchazhong_new"));
    EXPECT_EQ(textOf("text_zhencha"), "侦查");
}

TEST_F(CampWarScreensTest, ACampThatTheDataLeavesOutKeepsItsFiguresAndAnUnnamedPortItsOwner) {
    enterWar();
    Node* sea = findShown("map_scroll");
    ASSERT_NE(sea, nullptr);
    auto* map = dynamic_cast<CampwarMapViewLogic*>(BaseLogic::owning(*sea));
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->port(11)->owner(), 1);
    // The figures of camp 1 are read before the message that leaves it out, to be compared with
    // afterwards; their actual values do not matter.
    const std::string resource = textOf("Text_2_1");
    const std::string cities = textOf("Text_3_1");

    // Names camp 2 alone. Its figures and its port 31 are taken over, while camp 1 must neither be
    // set to zero nor lose port 11.
    server.push<pb::DseCampBattleData>(
        R"(morale: 80 portid: 11 endtime: "23|59|0" camplist { campid: 2 resource: 7 portlist { portid: 31 } })");
    settle();
    EXPECT_EQ(textOf("Text_2_2"), "7");
    EXPECT_EQ(textOf("Text_2_1"), resource) << "camp 1 is not in the message";
    EXPECT_EQ(textOf("Text_3_1"), cities);
    EXPECT_EQ(map->port(11)->owner(), 1) << "no list names port 11";
    EXPECT_EQ(map->port(31)->owner(), 2);
    EXPECT_EQ(manager.getHolyCamp(), 2);

    // A message without any camp names no port, and leaves every camp's figures as they stand beside the map.
    constexpr const char* kFigures[] = {"Text_2_1", "Text_3_1", "Text_2_2", "Text_3_2", "Text_2_3", "Text_3_3"};
    // All six figures are remembered after camp 2's update, so the next check also covers a camp
    // whose values have just changed.
    std::vector<std::string> before;
    for (const char* figure : kFigures) before.push_back(textOf(figure));
    server.push<pb::DseCampBattleData>(R"(morale: 80 portid: 11 endtime: "23|59|0")");
    settle();
    for (std::size_t i = 0; i < std::size(kFigures); ++i) EXPECT_EQ(textOf(kFigures[i]), before[i]) << kFigures[i];
    EXPECT_EQ(map->port(31)->owner(), 2);
}

TEST_F(CampWarScreensTest, TheEndOfTheWarNamesTheCampLastSeenHoldingTheHolyPort) {
    enterWar();
    // The last data before the end speaks only of camp 3 and a port that is not the holy one. Camp
    // 2, named by enterWar(), is therefore still the last holder seen.
    server.push<pb::DseCampBattleData>(
        R"(morale: 80 portid: 11 endtime: "23|59|0" camplist { campid: 3 portlist { portid: 3 } })");
    settle();
    // The result message itself names no camp, so the names on the closing screen have to come
    // from what the client remembered.
    server.push<pb::DseCampBattleResult>("attacknum: 1 rank: 0");
    settle();
    ASSERT_TRUE(findShown("Text_res_02")) << "the end of the war is shown";
    EXPECT_EQ(textOf("Text_res_02"), "荣耀");
}

// A war whose last data names no camp ends as one of the three camps in their own order: the first leads.
TEST_F(CampWarScreensTest, TheEndOfAWarWhoseDataNamesNoCampNamesTheFirstCampLeading) {
    enterWar();
    // Replaces the data of enterWar() with a message without camps, so there is no list to put in
    // order when the war ends.
    server.push<pb::DseCampBattleData>(R"(morale: 80 portid: 11 endtime: "23|59|0")");
    settle();
    server.push<pb::DseCampBattleResult>("attacknum: 1 rank: 0");
    settle();
    ASSERT_TRUE(findShown("Text_res_03")) << "the end of the war is shown";
    EXPECT_EQ(textOf("Text_res_03"), getCampNameById(1));
    EXPECT_EQ(textOf("Text_res_02"), getCampNameById(2)) << "the camp last seen holding the holy port";
}

TEST_F(CampWarScreensTest, AMoveIsRefusedAtOnceDuringTheCooldownAndOutsideTheLanes) {
    enterWar();
    // Each refusal is tested by itself. The cool-down comes first, and it is set back to 0 before
    // the ports are tried, as it would otherwise answer every tap.
    postEvent(event::Camp_War_CD{5});
    tapPort(12);
    EXPECT_EQ(prompts.lastToast(), "行动冷却中...");
    postEvent(event::Camp_War_CD{0});
    tapPort(16);
    EXPECT_EQ(prompts.lastToast(), "只能移动至相邻城市");
    tapPort(1);
    EXPECT_EQ(prompts.lastToast(), "无法返回己方大本营");
    // From port 11 this is the one tap that is allowed: 16 is not next to it and 1 is the home
    // base. Because exactly one request exists afterwards, the three refusals are shown to have
    // sent nothing.
    tapPort(41);
    ASSERT_EQ(server.sent<pb::DceCampBattleMove>().size(), 1U);
    EXPECT_EQ(server.sent<pb::DceCampBattleMove>().front().target(), 41);
    // No reply to the first move is pushed and no time is advanced in between, so the second tap
    // falls within the half second and must be dropped.
    tapPort(41);
    EXPECT_EQ(server.sent<pb::DceCampBattleMove>().size(), 1U) << "a second tap within half a second";
    screenshot("campwar_map");
}

TEST_F(CampWarScreensTest, PurchasesOnTheMapGoToTheWarOnShow) {
    // Enough money that the purchases cannot be refused for lack of it.
    player.cash = 10000;
    enterWar();
    tap("btn_zhencha");
    prompts.pressRight();
    // The first purchase is answered before the second begins, so the two requests do not overlap.
    server.push<pb::DseCampBattleBuy>("type: 1 res: 0");
    settle();
    tap("btn_pofu");
    prompts.pressRight();
    std::vector<int> types;
    for (const pb::DceCampBattleBuy& request : server.sent<pb::DceCampBattleBuy>()) types.push_back(request.type());
    EXPECT_EQ(types, (std::vector{1, 2}));
    // The request type of the other war has to stay unused, since both wars offer the same
    // buttons.
    EXPECT_TRUE(server.sent<pb::DceGlobalCampBattleBuy>().empty());
}

// Each purchase asks once in a run of the client, whichever war it was confirmed in; a clearing confirmed once the
// cool-down has run out buys nothing.
TEST_F(CampWarScreensTest, EachPurchaseAsksOnceARunInEitherWarAndALateClearingBuysNothing) {
    player.cash = 10000;
    enterWar();
    tap("btn_zhencha");
    ASSERT_EQ(prompts.dialogs.size(), 1U);
    EXPECT_THAT(prompts.dialogText(), testing::HasSubstr("本场决战"));
    // Confirming is what counts as having been asked: the same purchase in the other war below
    // must go out without a dialog.
    prompts.pressRight();
    ASSERT_EQ(server.sent<pb::DceCampBattleBuy>().size(), 1U);
    server.push<pb::DseCampBattleBuy>("type: 1 res: 0");
    postEvent(event::Camp_War_Exit{});
    settle();

    postEvent(event::Camp_War_Enter_G{});
    advance(0.1);
    // The cross-server war assigns camp 2 here although the player's own camp is 1, and the screen
    // opens a notice about it.
    server.push<pb::DseEnterGlobalCampBattle>("res: 0 camp: 2 globalid: 106");
    server.push<pb::DseGlobalCampBattleData>(R"(morale: 80 portid: 2 camp: 2 endtime: "23|59|0")");
    settle();
    ASSERT_EQ(prompts.dialogs.size(), 1U) << "the camp notice";
    // The notice must be closed before the purchase is tried, or the check for no open dialogs
    // would find it.
    prompts.pressRight();
    server.clearSent();
    tap("btn_zhencha");
    EXPECT_TRUE(prompts.dialogs.empty());
    ASSERT_EQ(server.sent<pb::DceGlobalCampBattleBuy>().size(), 1U);
    EXPECT_EQ(server.sent<pb::DceGlobalCampBattleBuy>().front().type(), 1);
    server.push<pb::DseGlobalCampBattleBuy>("type: 1 res: 0");
    settle();

    // Clearing has not been confirmed in this run yet, so this tap asks. Port 2 counts as a home
    // port in this war, where the button is offered.
    server.clearSent();
    ASSERT_TRUE(findShown("btn_cd")) << "on a home port";
    tap("btn_cd");
    ASSERT_EQ(prompts.dialogs.size(), 1U);
    EXPECT_THAT(prompts.dialogText(), testing::HasSubstr("本场世界大战"));
    // Confirmed with no cool-down left, so nothing is sent. The question still counts as answered,
    // which the last tap relies on.
    prompts.pressRight();
    EXPECT_TRUE(server.sent<pb::DceGlobalCampBattleBuy>().empty()) << "no cool-down is left to clear";
    // A cool-down of a minute, counted from the global war's own clock, gives the next tap
    // something to clear. It sends type 3 at once and asks nothing.
    const int coolDownEnd = static_cast<int>(HeartBeatManager::get().getGlobalTime()) + 60;
    server.push<pb::DseGlobalCampBattleData>(
        fmt::format(R"(morale: 80 portid: 2 camp: 2 endtime: "23|59|0" cd: {} clearcdtimes: 1)", coolDownEnd));
    settle();
    tap("btn_cd");
    EXPECT_TRUE(prompts.dialogs.empty());
    ASSERT_EQ(server.sent<pb::DceGlobalCampBattleBuy>().size(), 1U);
    EXPECT_EQ(server.sent<pb::DceGlobalCampBattleBuy>().front().type(), 3);
}

TEST_F(CampWarScreensTest, TheReputationExchangeSellsTheWarsGoodsWithTheirLimitsAndChecks) {
    // The shop has to be initialised before the exchange asks for its goods and their limits.
    Shop::get().init();
    postEvent(event::Camp_War_Interface_Enter{});
    server.push<pb::DseCampBattleData>("openday: true");
    settle();
    server.push<pb::DseRankList>("type: 6 camp: 1");
    settle();
    player.reputation = 1000;
    tap("btn_duihuan_new");
    settle();
    ASSERT_FALSE(server.sent<pb::DceShopData>().empty()) << "the purchases so far set the limit lines";
    // Good 52 has been bought five times today and 53 twice. The first has no purchase left, and
    // the second has 5 - 2 = 3, as its limit line must say.
    server.push<pb::DseShopData>("shopdata { todaybuylist { id: 52 count: 5 } todaybuylist { id: 53 count: 2 } }");
    settle();
    EXPECT_EQ(textOf("Text_prestige_num"), "声望：1000");
    // Rows are found by the name of what the good gives, looked up from the tables, so the test
    // does not repeat item names. Both goods must exist in the shop table.
    const std::string first = BagData::getDropInfo(ShopDataTemplate::find(52)->reward()).name;
    const std::string second = BagData::getDropInfo(ShopDataTemplate::find(53)->reward()).name;
    ASSERT_NE(findShown(first), nullptr);
    ASSERT_NE(inRow<Label>(second, "itemdes_txt_3"), nullptr);
    EXPECT_EQ(inRow<Label>(second, "itemdes_txt_3")->getString(), "今日剩余购买3次");

    tapInRow(first, "btn_shop");
    EXPECT_EQ(prompts.lastToast(), "今日购买次数不足");
    // One condition is broken at a time and put right before the next, so each message belongs to
    // a single cause. The second good is used from here on because it still has purchases left.
    player.level = 20;
    tapInRow(second, "btn_shop");
    EXPECT_EQ(prompts.lastToast(), "玩家等级不足");
    player.level = 80;
    player.reputation = 100;
    tapInRow(second, "btn_shop");
    EXPECT_EQ(prompts.lastToast(), "声望不足");
    EXPECT_TRUE(server.sent<pb::DceBuy>().empty());

    player.reputation = 1000;
    // Writing the field above changes the model only; the user data from the server is the message
    // after which the figure on the screen is read again.
    server.push<pb::DseUserData>("reputation: 1000");
    EXPECT_EQ(textOf("Text_prestige_num"), "声望：1000");
    tapInRow(second, "btn_shop");
    settle();
    // The row's button only opens the quantity picker. The request goes out on this tap, with a
    // count of 1 as nothing was changed in the picker.
    tap("btn_sure");
    ASSERT_EQ(server.sent<pb::DceBuy>().size(), 1U) << "the quantity picker buys";
    EXPECT_EQ(server.sent<pb::DceBuy>().front().id(), 53);
    EXPECT_EQ(server.sent<pb::DceBuy>().front().count(), 1);
    server.push<pb::DseBuy>("res: 0 id: 53");
    settle();
    screenshot("campwar_exchange");

    // A good sold once is sold out once bought.
    const ShopDataTemplate& once = *ShopDataTemplate::find(65);
    server.push<pb::DseShopData>("shopdata { oncebuyid: 65 }");
    EXPECT_EQ(Shop::get().remainingOf(once), 0);
    // Called directly, without a row on the screen. No purchase is left for this good, so the
    // number of requests stays at the one sent before.
    CampwarExchangeItemLogic::buy(once);
    EXPECT_EQ(server.sent<pb::DceBuy>().size(), 1U);

    // The exchange takes the place of the ranking under the tabs, so choosing a tab has to hide it
    // and the exchange button has to bring it back with its goods.
    tap("CheckBox_1");
    EXPECT_EQ(findShown("Panel_exchange"), nullptr) << "a tab takes the exchange's place";
    tap("btn_duihuan_new");
    EXPECT_NE(findShown(second), nullptr) << "and gives it back";
    // The helper is reached through get() and is not a part of the closed screen, so it must be
    // told of the exit and must not report itself as shown afterwards.
    postEvent(event::Camp_War_Interface_Exit{});
    settle();
    EXPECT_FALSE(CampwarReputationHelper::get().isShown());
}

}  // namespace
}  // namespace zorvy
