/*
 * Shows the player's own data and lets them reach the settings, claim the rank's daily pay and ask
 * for promotion. Nothing is changed locally by a claim or promotion: the buttons send requests,
 * and the update events registered in `initEventListener` redraw the screen from `PlayerData`.
 * `ownRank` and `nextRank` look the rank rows up anew on each call, so a redraw follows the rank
 * the player has by then.
 */
#include "screens/home/ProfileViewLogic.h"

#include <algorithm>

#include "components/items/Portrait.h"
#include "core/AudioManager.h"
#include "core/Camp.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Utils.h"
#include "core/Wallet.h"
#include "core/events/PlayerEvents.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ProgressBar.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "protocol/military_rank.pb.h"
#include "routes/LoginRoutes.h"
#include "routes/RewardRoutes.h"
#include "routes/ShopRoutes.h"
#include "tables/PlayerTables.h"

namespace zorvy {
namespace {

const MilitaryRankTemplate& ownRank() {
    return MilitaryRankTemplate::nearest(PlayerData::get().militaryrank);
}

// Null when no row matches the `nextrank` of the own rank. Both callers check for it, since there
// is then nothing to be promoted to.
const MilitaryRankTemplate* nextRank() {
    return MilitaryRankTemplate::find(ownRank().nextrank);
}

}  // namespace

ProfileViewLogic::ProfileViewLogic() : ViewBaseLogic("profile/ProfileView", SECOND_LYAER) {}

void ProfileViewLogic::initEventListener() {
    registerEventListener<event::UserDataUpdate>([this] { refreshView(); });
    registerEventListener<event::EventRename>([this] { refreshView(); });
    registerEventListener<event::MilitaryViewData>([this] { refreshView(); });
}

void ProfileViewLogic::initNetListener() {
    registerNetListener<pb::DseMilitaryRankGetDailyReward>([](const pb::DseMilitaryRankGetDailyReward& reply) {
        if (reply.res() != 0) return showTips(getLang("领取失败"), kTipsRed);
        // The amount shown comes from the rank table at the moment the reply arrives, not from the
        // reply.
        open(route::AwardDetail{{Reward{RewardKind::Diamond, 0, ownRank().diamond}}});
    });
    registerNetListener<pb::DseMilitaryRankUpgrade>([](const pb::DseMilitaryRankUpgrade& reply) {
        // Success is silent here; only a refusal needs a tip.
        if (reply.res() != 0) showTips(getLang("晋升失败"), kTipsRed);
    });
}

template <class Route>
void ProfileViewLogic::linkTo(std::string_view name) {
    onClick(name, [] { open(Route{}); }).setVisible(canOpen<Route>());
}

void ProfileViewLogic::onOpen() {
    closeOnClick();
    linkTo<route::RenamePlayer>("btn_rename");
    linkTo<route::ChangeHead>("btn_head");
    linkTo<route::Vip>("btn_vip");
    linkTo<route::AccountSettings>("btn_account");
    linkTo<route::ServiceNotice>("btn_notice");
    onClick("btn_pay_day", [] { sendRequest(pb::DceMilitaryRankGetDailyReward{}); });
    onClick("btn_promote", [this] { promote(); });
    // The check boxes are set once here and not in `onRefresh`, so data updates leave them alone.
    bindVolumes();
    refreshView();
    reflow(getView());
}

void ProfileViewLogic::bindVolumes() {
    AudioManager& audio = AudioManager::get();
    node<CheckBox>("check_music").setSelected(audio.getMusicVolume() > 0);
    node<CheckBox>("check_sound").setSelected(audio.getSoundVolume() > 0);
    onClick("check_music", [&audio] {
        audio.setMusicVolume();
        // The name is copied into its own string first, so the call does not depend on storage
        // that belongs to the audio manager.
        audio.playBackgroud(std::string(audio.getMusicName()));
    });
    onClick("check_sound", [&audio] { audio.setSoundVolume(); });
}

void ProfileViewLogic::onRefresh() {
    const PlayerData& player = PlayerData::get();
    // At least 1, because the percentage below divides by it. With 30 of 120 the bar stands at 25;
    // a row with 0 would be shown as 30/1.
    const int levelExp = std::max(player.levelRow().exp, 1);
    showPortrait(node("portrait"), ownPortrait());
    text("txt_name").setString(player.name);
    text("txt_id").setString(player.userid);
    text("txt_camp").setString(getCampNameById(player.camp));
    text("txt_power").setString(formatNum(player.power));
    text("txt_exp").setString(getLang("经验 %s/%s", player.exp, levelExp));
    node<ProgressBar>("bar_exp").setPercent(100.f * player.exp / levelExp);
    showMilitaryRank();
}

void ProfileViewLogic::showMilitaryRank() {
    const PlayerData& player = PlayerData::get();
    const MilitaryRankTemplate* next = nextRank();
    image("img_rank").setPicture(IconInfo::getMilitaryEx(ownRank().index).icon);
    text("txt_rank").setString(ownRank().name);
    text("txt_pay").setString(std::to_string(ownRank().diamond));
    // The pay can be claimed only while the player is entitled to it and has not had it yet. The
    // caption depends on the second condition alone.
    button("btn_pay_day").setEnabled(player.CanMilitaryGotReward() && !player.military_hasreward);
    setButtonName("btn_pay_day", player.military_hasreward ? "已领取" : "领取");

    // Without a next rank the panel is hidden, and the early return keeps `next` from being
    // dereferenced below.
    node("panel_promotion").setVisible(next != nullptr);
    if (!next) return;
    text("txt_next_rank").setString(getLang("晋升%s", next->name));
    text("txt_honour").setString(fmt::format("{}/{}", player.honour, next->honour));
    text("txt_honour").setColor(player.honour >= next->honour ? palette::text : palette::bad);
    text("txt_gold").setString(formatNum(next->gold));
}

void ProfileViewLogic::promote() {
    const MilitaryRankTemplate* next = nextRank();
    if (!next) return;
    // Honour is tested before gold, so a player short of both hears about honour. With 80 honour
    // where 100 is needed, the tip appears and no request goes out.
    if (PlayerData::get().honour < next->honour) return showTips(getLang("荣誉不足"), kTipsRed);
    if (canEnoughToPay(next->gold)) sendRequest(pb::DceMilitaryRankUpgrade{});
}

}  // namespace zorvy
