/*
 * Runs the panel on which seats are taken: the grid, the player's own standing, his money and two
 * time lines. Each updateState tick redraws the time lines, and every fifth one also requests the
 * seats. A FightPickup or SyncData event then has UpdateInfo redraw the rest from TournamentData,
 * where the seat list itself is kept. The panel holds only its text formats, the grid and the tick
 * counter.
 */
#include "screens/knockout/KnockoutPickup.h"

#include "core/Lang.h"
#include "core/Time.h"
#include "core/Utils.h"
#include "core/events/ContestEvents.h"
#include "core/events/FleetEvents.h"
#include "core/events/MenuEvents.h"
#include "model/fleet/FormationData.h"
#include "model/modes/TournamentData.h"
#include "model/player/PlayerData.h"

namespace zorvy {
namespace {

using Kind = event::TournamentView::Kind;

constexpr int kSyncEvery = 5;
constexpr int kFormationMode = 3;
constexpr int kMoneyWidth = 6;
constexpr Color kSeated{0xFE, 0xF1, 0x02};
constexpr Color kUnseated{0xFF, 0xFF, 0xFF};
/// Between two rows of seats, which stand 152 apart.
constexpr float kRowGap = 36;

}  // namespace

// A list of 40 is cut to the first 32. A list of 5 is filled up with 27 default records, whose
// empty uid makes Tournament_Head show them as free seats. The std::min keeps the end iterator
// inside a short list.
std::vector<pb::ContestPlayerInfo> seatsOf(const std::vector<pb::ContestPlayerInfo>& list) {
    std::vector<pb::ContestPlayerInfo> seats(
        list.begin(), list.begin() + std::min<std::ptrdiff_t>(std::ssize(list), TournamentData::kSeats));
    seats.resize(TournamentData::kSeats);
    return seats;
}

TournamentView_fightPickup::TournamentView_fightPickup() : KnockoutPanel("tournament/legendView_1") {}

void TournamentView_fightPickup::initEventListener() {
    registerEventListener<event::TournamentView>([this](const event::TournamentView& news) {
        if (news.kind == Kind::FightPickup || news.kind == Kind::SyncData) UpdateInfo();
        if (news.kind == Kind::cdPickupPos_Clean) updateCDPickupPos();
    });
}

void TournamentView_fightPickup::onOpen() {
    // The layout's own texts serve as the formats. They must be read before the first setString,
    // because a filled-in text has lost its placeholder.
    situationFormat_ = text("Text_situation").getString();
    timeFormat_ = text("Text_time_32").getString();
    joinFormat_ = text("Text_join").getString();
    cooldownFormat_ = text("Text_time_next").getString();
    onClick("Button_reward_2", [] { openRewardPreview(false); });
    onClick("Button_position_2",
            [] { postEvent(event::TeamView_OpenView{.mT = kFormationMode, .formationID = FORMATION_ID_12}); });
    onClick("Button_clear", [] { TournamentData::get().reqClearCD_Pickup(); });
    onClick("btn_jinbi_new", [] { postEvent(event::MenuOpt_OpenView{MenuView::GoldSupply}); });
    onClick("btn_zuanshi_new", [] { postEvent(event::MenuOpt_OpenView{MenuView::pay}); });
    // The grid has to exist before UpdateInfo runs below, since that ends in UpdateList, which
    // uses `grid_` untested.
    grid_ = make<TableViewLogic<pb::ContestPlayerInfo, TournamentSeat>>(*this, "Panel_list_d",
                                                                        ListSettings{.slots = 4, .gap = kRowGap});
    UpdateList(false);
    _cdSync = kSyncEvery;
    UpdateInfo();
    // The time lines show from the opening; the seconds to the next request count from the first tick.
    showTimes(TournamentData::get().getStep().secondsLeft);
}

void TournamentView_fightPickup::updateState(TournamentStep, int secondsLeft) {
    showTimes(secondsLeft);
    // Starting from 5, four ticks return here; the fifth brings the counter to 0, rewinds it and
    // sends the request. The time lines above are drawn on each tick all the same.
    if (--_cdSync > 0) return;
    _cdSync = kSyncEvery;
    TournamentData::get().reqData(TournamentData::DataKind::Seats);
}

void TournamentView_fightPickup::showTimes(int secondsLeft) {
    // A negative rest is shown as zero.
    text("Text_time_32").setString(formatLang(timeFormat_, Time::FormatTimeAsMAndS(std::max(secondsLeft, 0))));
    updateCDPickupPos();
}

void TournamentView_fightPickup::updateCDPickupPos() {
    text("Text_time_next").setString(formatLang(cooldownFormat_, TournamentData::get()._cdPickupPos()));
}

void TournamentView_fightPickup::UpdateInfo() {
    const TournamentData& contest = TournamentData::get();
    // Seats are numbered from 1, so 0 means that the player has none.
    const bool seated = contest._selfPos > 0;
    Label& situation = text("Text_situation");
    situation.setString(formatLang(situationFormat_, getLang(seated ? "已参赛" : "未参赛")));
    situation.setColor(seated ? kSeated : kUnseated);
    text("Text_join").setString(formatLang(joinFormat_, contest._totoalJoin, TournamentData::kSeats));
    const PlayerData& player = PlayerData::get();
    text("txt_jinbi_new").setString(formatNum(player.gold, ",", kMoneyWidth));
    text("txt_zuanshi_new").setString(formatNum(player.cash, ",", kMoneyWidth));
    // This runs on each sync, so the grid keeps its scroll position; going back to the top would
    // pull the list away from a player who is scrolling.
    UpdateList(true);
}

void TournamentView_fightPickup::UpdateList(bool holdpos) {
    grid_->reloadData(seatsOf(TournamentData::get()._pkgFightPickup), holdpos);
}

}  // namespace zorvy
