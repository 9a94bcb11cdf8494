/*
 * Runs the arena screen: the player's own standing, the tokens, the countdown to the payout and
 * the strip of opponents. `onOpen` builds the fixed parts and the empty strip, then `update` fills
 * in the figures, as it does again after later changes. The opponents come separately, in a
 * `pb::DseArenaList` that `showOpponents` stores in `ArenaManage` and puts into the strip. The
 * countdown hangs on the player's own record, so it starts only from an `update` that finds one.
 */
#include "screens/arena/ArenaViewLogic.h"

#include <fmt/format.h>

#include "components/frame/BaseInfoHelper.h"
#include "components/items/Portrait.h"
#include "core/GuideType.h"
#include "core/Lang.h"
#include "core/Time.h"
#include "core/events/ContestEvents.h"
#include "core/events/MenuEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/events/ShopEvents.h"
#include "model/arena/ArenaManage.h"
#include "model/arena/ContendData.h"
#include "model/arena/RankData.h"
#include "model/fleet/FormationData.h"
#include "model/player/PlayerData.h"
#include "routes/FleetRoutes.h"
#include "routes/OpenIfBuilt.h"
#include "routes/ShopRoutes.h"
#include "ui/screen/ViewStack.h"
#include "ui/toolkit/GuideSteps.h"

namespace zorvy {
namespace {

/// About the width of an opponent's card, which the strip shares out so that only whole cards show.
constexpr float kOpponentCardWidth = 210;

void openShop() {
    // A build without this screen shows a tip here, where a plain `open` would report a
    // programming error.
    openIfBuilt(route::CurrencyShop{});
}

}  // namespace

ArenaViewLogic::ArenaViewLogic() : ViewBaseLogic("arena/Arena") {
    fullScene = true;
    mainMenuEvent = true;
}

void ArenaViewLogic::initNetListener() {
    registerNetListener(&ArenaViewLogic::showOpponents);
}

void ArenaViewLogic::initEventListener() {
    // These two events refresh the token count alone; a full `update` would also restart the
    // countdown.
    registerEventListener<event::Update_Arena_Rob>([this] { showTokens(); });
    registerEventListener<event::Bag_UseSuccess>([this] { showTokens(); });
    registerEventListener<event::UserDataUpdate>([this] { update(); });
    refreshing_ = ArenaManage::get().viewOutdated.connect([this] { update(); });
}

void ArenaViewLogic::onOpen() {
    opponents_ = make<TableViewLogic<pb::RankPlayer, ArenaNodeLogic>>(*this, "ListView_pk",
                                                                      ListSettings{.emptyNote = "txt_empty"});
    opponents_->fitWholeLines(kOpponentCardWidth);
    Portrait portrait = ownPortrait();
    // The level has its own text, which `update` keeps current, so the portrait gets 0 in its
    // place.
    portrait.level = 0;
    showPortrait(node("img_zijitouxiang"), portrait);
    text("txt_zijimingzi").setString(PlayerData::get().name);

    // The arena fights with the fleet bound to its own mode, so that is the one this button chooses.
    onClick("CheckBox_pk", [] { open(route::TeamFormation{FORMATION_ID_8}); });
    onClick("CheckBox_shop", openShop);
    onClick("CheckBox_rank", [] { RankData::get().openView(RankData::_CONST_PVP); });
    BaseInfoHelper::showTopMiddle(*this);
    BaseInfoHelper::showTopLeft(*this, {.home = true, .func = [] { postEvent(event::MenuOpt_BackHome{}); }});
    BaseInfoHelper::showTopRight(*this, [this] { leaveArena(); });
    update();
}

void ArenaViewLogic::update() {
    const PlayerData& player = PlayerData::get();
    text("txt_zijimingcheng").setString(fmt::format("Lv.{}", player.level));
    text("txt_zijizhandouli").setString(std::to_string(player.power));
    text("text_honour").setString(std::to_string(player.honour));
    showTokens();

    const std::optional<pb::DseArenaData>& record = ArenaManage::get().ownArenaData;
    // Until the record is there, score, rank, daily pay and countdown stay untouched; the figures
    // above come from `PlayerData` and need no record.
    if (!record) return;
    const ArenaManage::DailyPay pay = ArenaManage::getScoreByRank(ArenaManage::placeOf(*record));
    text("text_point").setString(std::to_string(record->score()));
    text("txt_zijimingcheng_Copy").setString(std::to_string(record->rank()));
    text("txt_meirijiangli").setString(getLang("荣誉 %d  勇气 %d", pay.honor, pay.score));
    setTime();
}

void ArenaViewLogic::showTokens() {
    text("text_lefttimes").setString(std::to_string(PlayerData::get().rob));
}

// The time left is read from the server's clock, since timers run faster during a battle.
void ArenaViewLogic::setTime() {
    ArenaManage& arena = ArenaManage::get();
    arena.setEndTime();
    // Returns before the timer is touched, so a countdown that is already running goes on.
    if (arena.allTime <= 0) return;
    // Keeps the end as a fixed moment, so a late or extra tick cannot distort the result: with the
    // clock at 1000 and 90 to go it is 1090, and a tick at 1030 shows 60.
    settlement_ = Time::getTime() + arena.allTime;
    // `update` can run many times while the screen is open, and without this each run would leave
    // one more timer ticking.
    unschedule(countdown_);
    countdown_ = everySecond([this] { showTimeLeft(); });
    showTimeLeft();
}

void ArenaViewLogic::showTimeLeft() {
    const std::int64_t left = settlement_ - Time::getTime();
    text("txt_fajiangshijian_new").setString(Time::gap(left, Time::GapForm::Full));
    // `setTime` assigns `countdown_` before it calls this directly, so even that first call can
    // stop the timer.
    if (left <= 0) unschedule(countdown_);
}

// Needs the strip that `onOpen` creates. A new list replaces the shown one and offers the tutorial
// step again.
void ArenaViewLogic::showOpponents(const pb::DseArenaList& lists) {
    ArenaManage::get().Save_ArenaList(lists);
    opponents_->reloadData(ArenaManage::get().opponentsIn(lists));
    offerGuideStep();
}

// The step points at the first card, so it has to wait for the list.
void ArenaViewLogic::offerGuideStep() {
    TableViewCell* first = opponents_->getTableView().cellAtIndex(0);
    // With an empty list, or with another screen on top, the step is left out until the next list
    // arrives.
    if (!first || !ViewStack::get().isTopLogic(*this)) return;
    locateGuideSteps({GuideType::ArenaView_Challenge}, first->child("button"));
    postEvent(event::Guide_Wanna{{GuideType::ArenaView_Challenge}});
}

// Only this way out refreshes `ContendData`; the home button just posts its event.
void ArenaViewLogic::leaveArena() {
    ContendData::get().refresh();
    closeView();
}

}  // namespace zorvy
