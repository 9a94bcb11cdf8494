/*
 * Shared ground for the tests of the limited activity screens: it sets up the activity models,
 * installs the components and screens, and gives the player a known id, level and purse. A test
 * calls switchOn first, so that the activity has a record, then openActivity, and from there feeds
 * replies and presses buttons. Most helpers settle the screen before they return, so the next line
 * can check the result; switchOn does not.
 */
#pragma once

#include "components/Install.h"
#include "core/events/LimitActivityEvents.h"
#include "model/activity/LimitActivityData.h"
#include "model/activity/LimitActivityManager.h"
#include "model/activity/LuckActivities.h"
#include "model/player/PlayerData.h"
#include "protocol/func_switch.pb.h"
#include "protocol/ranking.pb.h"
#include "screens/limitActivity/Install.h"
#include "tests/support/ScreenTest.h"

namespace zorvy {

/// The draw screens over a fake server, with their activities switched on.
class DrawScreenTest : public ScreenTest, public ActivityType {
protected:
    static constexpr int kNow = static_cast<int>(kStartTime);

    DrawScreenTest() {
        LimitActivityData::get().init();
        LimitActivityManager::get().init();
        installComponents();
        installLimitActivity();
        player.userid = "me";
        player.level = 80;
        player.cash = 100000;
    }

    /// Open from a minute ago for that many seconds.
    void switchOn(int group, const std::string& para = "", int secondsLeft = kSecondsPerDay, int id = 0) {
        // Records pile up in the one message, and the whole message is sent again with each call,
        // so earlier activities stay switched on.
        pb::FuncSwitchData& record = *switches.add_funcswitch();
        // The size already counts the record just added, so default ids run 1, 2, 3 in order of
        // adding.
        record.set_id(id > 0 ? id : switches.funcswitch_size());
        record.set_enable(true);
        record.set_group(group);
        record.set_start_time(kNow - 60);
        // A negative secondsLeft gives a period that has already ended.
        record.set_end_time(kNow + secondsLeft);
        for (std::string* filter : {record.mutable_day(), record.mutable_channel(), record.mutable_plat()}) {
            *filter = "-1";
        }
        record.set_para(para);
        server.push(switches);
        postEvent(event::LimitActivity_ClickUpdate{});
    }

    void openActivity(int type) {
        postEvent(event::LimitActivity_OpenView{type});
        settle();
    }

    void press(std::string_view name) {
        tap(name);
        settle();
    }

    /// A ranking of that many captains, "舰长1" first.
    void pushRanking(int type, int rows) {
        pb::DseRankList ranking;
        ranking.set_type(type);
        for (int place = 1; place <= rows; ++place) {
            pb::RankPlayer& row = *ranking.mutable_data()->add_list();
            row.set_rank(place);
            row.set_name("舰长" + std::to_string(place));
            // Scores fall by 100 a place, from 2900 for the first. Rows carry no uid, so none of
            // them is marked as the player's.
            row.set_score(3000 - place * 100);
        }
        server.push(ranking);
        settle();
    }

    /// Whether the label of that text stands wholly within the ranking's view.
    bool inRankingView(std::string_view text) const {
        const Node* label = findShown(text);
        const Node* list = findShown("list_rank");
        if (!label || !list) return false;
        const float bottom = label->convertToWorldSpace({0, 0}).y;
        const float top = label->convertToWorldSpace({0, label->getContentSize().height}).y;
        // Both edges are compared in world space, with one unit of slack for rounding.
        return bottom >= list->convertToWorldSpace({0, 0}).y - 1 &&
               top <= list->convertToWorldSpace({0, list->getContentSize().height}).y + 1;
    }

    pb::DseFuncSwitch switches;
    // A reference to the shared player data, so a value set by a test is what the screens read.
    PlayerData& player = PlayerData::get();
};

}  // namespace zorvy
