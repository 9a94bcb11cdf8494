/*
 * Holds the state of the expedition's run and turns what the player does into requests, whose
 * replies are stored and then open a screen or post an event. What a reply leads to often depends
 * on a member set before the request: _showFormation and enemy_ for line-ups, _isSkip for buffs
 * and boxOpenType_ for boxes. Changing one of them while a reply is still due changes what that
 * reply does. The run message is the base for the rest, as the reward on offer and the state of
 * the fireworks are worked out from it.
 */
#include "model/modes/ExpeditionData.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/Prompts.h"
#include "core/UserDefaultHelper.h"
#include "core/events/AppEvents.h"
#include "core/events/BattleEvents.h"
#include "core/events/ExpeditionEvents.h"
#include "core/events/LimitActivityEvents.h"
#include "core/events/MenuEvents.h"
#include "model/fleet/OwnedId.h"
#include "model/player/PlayerData.h"
#include "model/player/Rewards.h"
#include "routes/ExpeditionRoutes.h"
#include "routes/Router.h"

namespace zorvy {
namespace {

constexpr char kFireworksSetting[] = "expeditionParticle";
constexpr int kRewardMoreMode = 5;
/// Keeps the counts of a chest in a range in which they can be added up.
constexpr int kMostOpenings = 9999;

/// Shows why not. A reply without a code has failed too, and shows nothing.
template <class Reply>
bool succeeded(const Reply& reply) {
    if (reply.has_ret() && reply.ret() == 0) return true;
    showTips(ExpeditionData::getErrorInfo(reply.ret()));
    return false;
}

}  // namespace

void ExpeditionData::init() {
    registerNetListener<pb::DseUserData>([] { postEvent(event::Expedition_Treasure_RefreshCash{}); });
    registerNetListener(&ExpeditionData::onDseExpeditionEnter);
    registerNetListener(&ExpeditionData::onDseExpeditionEnemyData);
    registerNetListener(&ExpeditionData::onDseExpeditionAttack);
    registerNetListener(&ExpeditionData::onDseExpeditionBoxData);
    registerNetListener(&ExpeditionData::onDseExpeditionBoxOpen);
    // The route only points at the received message, and the offer is not kept in this class.
    registerNetListener<pb::DseExpeditionBuffData>(
        [](const pb::DseExpeditionBuffData& offer) { open(route::ExpeditionBuff{&offer}); });
    registerNetListener(&ExpeditionData::onDseExpeditionBuffUse);
    // A bought challenge changes nothing here; the listener serves to show why a purchase was
    // refused.
    registerNetListener<pb::DseExpeditionBuyClg>(succeeded<pb::DseExpeditionBuyClg>);
    registerNetListener(&ExpeditionData::onDseExpeditionSetFormation);
    registerNetListener(&ExpeditionData::onDseExpeditionSetFormationData);
    registerEventListener<event::Another_Day_Real>([this] { onNewDay(); });
}

int ExpeditionData::rewardStage() const {
    // The index names the stage to fight, so the cleared one lies before it: index 4 gives 3, and
    // 1 or 0 gives 0, which is no stage.
    return run_.isend() ? MAX_COUNT : std::max(run_.index(), 1) - 1;
}

// Stage n is entry n - 1 of the server's list. A stage outside that list, 0 included, counts as
// not taken.
bool ExpeditionData::isRewardTaken(int stage) const {
    return stage >= 1 && stage <= run_.used_size() && run_.used(stage - 1);
}

// The pointer leads into enemies_, so it must not be used after the next list of opponents has
// arrived.
const pb::ExpeditionEnemy* ExpeditionData::getEnemyInfoByDifficult(int difficult) const {
    const auto found = std::ranges::find(enemies_, difficult, &pb::ExpeditionEnemy::difficult);
    return found == enemies_.end() ? nullptr : &*found;
}

// Keeps a copy, so the chosen opponent outlasts a new list. Null clears it, and the line-up screen
// then opens for adjusting only.
void ExpeditionData::setEnemyData(const pb::ExpeditionEnemy* enemy) {
    enemy_ = enemy ? std::optional(*enemy) : std::nullopt;
}

int ExpeditionData::getExpeditionOwnMoney() const {
    return PlayerData::get().expeditionmoney;
}

// Also true at stage 0, when nothing has been cleared yet; showBoxOrBuffView then returns without
// sending a request.
bool ExpeditionData::isNeedShowBoxOrBuffView() const {
    return hasRun_ && !isRewardTaken(rewardStage());
}

void ExpeditionData::showBoxOrBuffView() {
    const int stage = rewardStage();
    if (stage < 1 || stage > MAX_COUNT) return;
    // Odd stages give a box, even ones a buff: 3 opens the treasure screen at once, which hears of
    // its counts by an event later, while for 4 the screen opens only when the offer arrives.
    if (stage % 2 == 1) {
        open(route::ExpeditionTreasure{});
        return sendRequest(pb::DceExpeditionBoxData{});
    }

    // A buff is given to ships, so the line-up is fetched first, without showing it.
    _showFormation = false;
    pb::DceExpeditionSetFormationData lineUp;
    lineUp.set_requid(PlayerData::get().userid);
    sendRequest(lineUp);
    pb::DceExpeditionBuffData offer;
    offer.set_index(stage);
    sendRequest(offer);
}

void ExpeditionData::showOwnFormation() {
    // enemy_ stays as it is. If an opponent is still set, the reply opens the screen for a fight,
    // so clear it first to have the line-up only adjusted.
    _showFormation = true;
    pb::DceExpeditionSetFormationData request;
    request.set_isenemy(false);
    request.set_requid(PlayerData::get().userid);
    request.set_again(battleAgain_);
    sendRequest(request);
}

void ExpeditionData::chooseEnemy(const pb::ExpeditionEnemy& enemy) {
    // Stored before the request, because the reply to it looks at enemy_ to choose the mode of the
    // screen.
    enemy_ = enemy;
    _showFormation = true;
    pb::DceExpeditionSetFormationData request;
    request.set_isenemy(true);
    request.set_index(getCurrIndex());
    request.set_difficult(enemy.difficult());
    request.set_targetuid(enemy.enemyinfo().uid());
    request.set_requid(PlayerData::get().userid);
    request.set_again(false);
    sendRequest(request);
}

void ExpeditionData::swapOwnShips(int first, int second) {
    if (std::min(first, second) < 0 || std::max(first, second) >= std::ssize(ownFormation_)) return;
    // The exchange shows before the server has agreed to it. The whole line-up is sent, with kNoId
    // in the empty places so that the ships after them keep their positions.
    std::swap(ownFormation_[first], ownFormation_[second]);
    pb::DceExpeditionSetFormation request;
    for (const pb::ExpeditionFormation& ship : ownFormation_)
        request.add_tanklist(ship.id().empty() ? kNoId : ship.id());
    request.set_again(battleAgain_);
    sendRequest(request);
}

void ExpeditionData::onDseExpeditionSetFormation(const pb::DseExpeditionSetFormation& reply) {
    // Fetches the server's line-up instead of swapping back, which stays right even if the player
    // has made more exchanges since. With the screen closed nothing is fetched.
    if (!succeeded(reply) && formationScreenOpen_) showOwnFormation();
}

// Call setBoxOpenType first: the reply handler goes by that type, and with None it stores the
// rewards without telling a screen.
void ExpeditionData::openBox(int times) const {
    pb::DceExpeditionBoxOpen request;
    request.set_index(rewardStage());
    request.set_opennums(times);
    sendRequest(request);
}

void ExpeditionData::skipBox() {
    pb::DceExpeditionBoxOpen request;
    request.set_skip(true);
    sendRequest(request);
}

void ExpeditionData::buyBuff(int buffid, const std::vector<std::string>& shipIds) {
    // Read when the reply arrives, where it decides whether the toast of a bought buff is shown.
    _isSkip = false;
    pb::DceExpeditionBuffUse request;
    request.set_buffid(buffid);
    for (const std::string& id : shipIds) request.add_tanklist(id);
    sendRequest(request);
}

void ExpeditionData::skipBuff() {
    _isSkip = true;
    pb::DceExpeditionBuffUse request;
    request.set_skip(true);
    sendRequest(request);
}

// A device that has stored nothing yet reads as Due, until the next run message settles the state.
ExpeditionData::Fireworks ExpeditionData::fireworks() {
    return static_cast<Fireworks>(
        UserDefaultHelper::get().getInteger(kFireworksSetting, static_cast<int>(Fireworks::Due)));
}

void ExpeditionData::setFireworks(Fireworks state) {
    UserDefaultHelper::get().setInteger(kFireworksSetting, static_cast<int>(state));
}

void ExpeditionData::onDseExpeditionEnter(const pb::DseExpeditionEnter& run) {
    run_ = run;
    hasRun_ = true;
    _isMatch = run.macth();
    _resettimes = run.resettimes();
    postEvent(event::LA_Expedition_Refresh{});

    // An unfinished run, or one whose last reward is not taken, resets even Played, so that the
    // next finished run earns fireworks again. While the same finished run is sent repeatedly,
    // Played stays and they are not due twice.
    if (!run.open() || !run.isend() || !isRewardTaken(MAX_COUNT)) {
        setFireworks(Fireworks::NotEarned);
    } else if (fireworks() != Fireworks::Played) {
        setFireworks(Fireworks::Due);
    }

    if (mainScreenOpen_) postEvent(event::Expedition_View_Refresh{});
    postEvent(event::Notice_MainUI_Check{});
    postEvent(event::Expedition_Win_Refresh_Clg{});
}

void ExpeditionData::onDseExpeditionEnemyData(const pb::DseExpeditionEnemyData& reply) {
    if (!succeeded(reply)) return;
    enemies_.assign(reply.enemylist().begin(), reply.enemylist().end());
    // The list is stored by now, so the screen opened here can look up its opponents.
    if (_isMatch) {
        open(route::ExpeditionEnemy{});
    } else {
        open(route::ExpeditionAim{});
    }
}

void ExpeditionData::onDseExpeditionSetFormationData(const pb::DseExpeditionSetFormationData& reply) {
    // A refused line-up is neither kept nor shown, even when the reply carries ships.
    if (reply.ret() != 0 || reply.formationlist().empty()) return showTips(getErrorInfo(reply.ret()));
    Formation& side = reply.isenemy() ? enemyFormation_ : ownFormation_;
    side.assign(reply.formationlist().begin(), reply.formationlist().end());

    // A line-up fetched for the buff offer ends here, stored but not shown.
    if (!_showFormation) return;
    if (formationScreenOpen_) return postEvent(event::Expedition_Formation_Refresh{});
    using Mode = route::ExpeditionFormation::Mode;
    open(route::ExpeditionFormation{enemy_ ? Mode::Fight : Mode::Adjust});
}

void ExpeditionData::onDseExpeditionAttack(const pb::DseExpeditionAttack& reply) {
    if (!succeeded(reply)) return postEvent(event::Expedition_Formation_Touch_Flag{});

    // The full amount comes from the stored line-up, which must therefore have arrived before the
    // battle; without it the result is 0. The division rounds down: 1000 of 3000 hit points give
    // 33, and 29 of 3000 give 0. All this is done before the event, so that its listeners find the
    // new value.
    std::int64_t full = 0;
    for (const pb::ExpeditionFormation& ship : ownFormation_) full += ship.maxhp();
    std::int64_t left = 0;
    for (const pb::BattleTank& ship : reply.battleatk().tanklist()) {
        if (ship.id() != kNoId) left += ship.hp();
    }
    hpPercent_ = full > 0 ? static_cast<int>(std::clamp<std::int64_t>(left, 0, full) * 100 / full) : 0;
    postEvent(event::Battle_Expedition_Start{&reply});
}

void ExpeditionData::onDseExpeditionBoxData(const pb::DseExpeditionBoxData& counts) {
    freeOpens_ = std::clamp(counts.freenum(), 0, kMostOpenings);
    paidOpens_ = std::clamp(counts.buynum(), 0, kMostOpenings);
    // These belong to an earlier opening and would otherwise still be given out by getBoxOpenList.
    boxRewards_.clear();
    postEvent(event::Expedition_Treasure_Refresh{.countsOnly = true});
}

void ExpeditionData::onDseExpeditionBoxOpen(const pb::DseExpeditionBoxOpen& reply) {
    if (!succeeded(reply)) {
        // After a refusal the box can be tapped again at once. After a success the flag is left as
        // it is, for the screens to set.
        treasureCanTouch_ = true;
        return;
    }
    boxRewards_ = toRewards(reply.droplist());
    AudioManager::get().play(ResConfig::AUDIO_BOX_OPEN);
    if (boxOpenType_ == BoxOpenType::One) postEvent(event::Expedition_Treasure_Refresh{});
    if (boxOpenType_ == BoxOpenType::Several && !boxRewards_.empty()) showBoxRewards();
}

void ExpeditionData::showBoxRewards() {
    // The request lives on the stack and points to boxRewards_, so a receiver must not keep its
    // address beyond postEvent. The callback captures nothing and may be copied and run later.
    const event::RewardMoreRequest rewards{.list = &boxRewards_, .mode = kRewardMoreMode, .cbR = [] {
                                               postEvent(event::Expedition_SelectedView_Close{});
                                           }};
    postEvent(event::MenuOpt_OpenView{.name = MenuView::RewardMore, .rewards = &rewards});
    postEvent(event::Expedition_Treasure_Refresh{.countsOnly = true});
}

void ExpeditionData::onDseExpeditionBuffUse(const pb::DseExpeditionBuffUse& reply) {
    if (!succeeded(reply)) return;
    if (!_isSkip) postEvent(event::Expedition_BuffView_FlyWords{});
    postEvent(event::Expedition_BuffView_Close{});
}

void ExpeditionData::onNewDay() {
    if (PlayerData::get().level < getMinLevel()) return;
    _isNewDay = true;
    sendRequest(pb::DceExpeditionEnter{});
    showPrompt_ = true;
    // Forgets yesterday's Played at once, without waiting for the reply that brings the new run.
    setFireworks(Fireworks::NotEarned);
}

}  // namespace zorvy
