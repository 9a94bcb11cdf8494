// The way in and out of the camp war, its polling, the player's clashes and the broadcast record.

#include "model/campwar/CampwarManager.h"

#include "core/AudioManager.h"
#include "core/EventSystem.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/ResConfig.h"
#include "core/events/CampWarEvents.h"
#include "core/events/ContestEvents.h"
#include "core/events/ViewEvents.h"
#include "model/player/BroadcastInfo.h"
#include "model/player/PlayerData.h"
#include "net/NetMessageSystem.h"
#include "protocol/battle.pb.h"
#include "routes/CampWarRoutes.h"
#include "routes/Router.h"
#include "tables/BattleTypes.h"

namespace zorvy {
namespace {

bool isWarBroadcast(int id) {
    return (id >= 9 && id <= 13) || id == 16 || (id >= 40 && id <= 44);
}

std::string enterRefusal(int res, bool global) {
    if (res == 1) return getLang("活动暂未开启");
    if (res == 2) return getLang("该功能%d级开启", CampWarRules::levelLimit(global));
    return getLang("未知错误");
}

}  // namespace

void CampwarManager::init() {
    // This event enters the kind of war that is already chosen, whereas the `_G` event below
    // always means the cross-server war.
    registerEventListener<event::Camp_War_Enter>([this] { enterWar(globalCampWar_); });
    registerEventListener<event::Camp_War_Enter_G>([this] { enterWar(true); });
    registerEventListener<event::Camp_War_Interface_Enter>(
        [this](const event::Camp_War_Interface_Enter& entry) { openEntrance(entry.tab); });
    registerEventListener<event::Camp_War_Interface_Enter_G>([this] {
        const int limit = CampWarRules::levelLimit(true);
        if (PlayerData::get().level < limit) return showTips(getLang("该功能%d级开启", limit));
        // The kind must be set before the entrance opens, because `requestData` picks its message
        // by it. The level is checked first, so a refused player keeps the kind as it was.
        globalCampWar_ = true;
        openEntrance(std::nullopt);
    });
    registerEventListener<event::Camp_War_Interface_Exit>(
        [this](const event::Camp_War_Interface_Exit& exit) { closeEntrance(exit.backHome); });
    registerEventListener<event::Camp_War_Exit>([this] { exitForHome(); });
    registerEventListener<event::Camp_War_Exit_War_To_InterFace>([this] { exitToEntrance(); });
}

int CampwarManager::getCamp() const {
    if (globalCampWar_ && globalCamp_) return *globalCamp_;
    return PlayerData::get().camp;
}

std::vector<CampWarRules::CountryBuff> CampwarManager::getCountryBuff() const {
    return held_ ? CampWarRules::countryBuffs(*held_) : std::vector<CampWarRules::CountryBuff>{};
}

void CampwarManager::requestData() const {
    if (globalCampWar_) return sendRequest(pb::DceGlobalCampBattleData{});
    sendRequest(pb::DceCampBattleData{});
}

void CampwarManager::sendEnter(bool global) {
    if (global) return sendRequest(pb::DceEnterGlobalCampBattle{});
    sendRequest(pb::DceEnterCampBattle{});
}

void CampwarManager::bind() {
    // Binding twice would handle each message twice, and several ways in call this.
    if (isBound()) return;
    NetMessageSystem& net = NetMessageSystem::get();
    EventSystem& events = EventSystem::get();
    // This reply carries neither a camp nor a group, so both are cleared and `getCamp` falls back
    // to the player's own camp.
    warListeners_.push_back(net.listen<pb::DseEnterCampBattle>(
        [this](const pb::DseEnterCampBattle& reply) { onEnter(reply.res(), std::nullopt, std::nullopt); }));
    warListeners_.push_back(net.listen<pb::DseEnterGlobalCampBattle>([this](const pb::DseEnterGlobalCampBattle& reply) {
        onEnter(reply.res(), reply.has_camp() ? std::optional(reply.camp()) : std::nullopt,
                reply.has_globalid() ? std::optional(reply.globalid()) : std::nullopt);
    }));
    warListeners_.push_back(net.listen<pb::DseCampBattleData>(
        [this](const pb::DseCampBattleData& data) { onData(CampWarState::of(data)); }));
    warListeners_.push_back(net.listen<pb::DseGlobalCampBattleData>(
        [this](const pb::DseGlobalCampBattleData& data) { onData(CampWarState::of(data)); }));
    warListeners_.push_back(
        net.listen<pb::DseBroadcast>([this](const pb::DseBroadcast& broadcast) { onBroadcast(broadcast); }));
    warListeners_.push_back(
        net.listen<pb::DseBattleStart>([this](const pb::DseBattleStart& start) { onBattleStart(start); }));
    warListeners_.push_back(net.listen<pb::DseCampBattleResult>([this](const pb::DseCampBattleResult& result) {
        onResult(result.attacknum(), result.defendnum(), result.killnum(), result.occupynum(), result.rank());
    }));
    warListeners_.push_back(
        net.listen<pb::DseGlobalCampBattleResult>([this](const pb::DseGlobalCampBattleResult& result) {
            onResult(result.attacknum(), result.defendnum(), result.killnum(), result.occupynum(), result.rank());
        }));
    warListeners_.push_back(
        events.registerEventListener<event::TournamentView>([this](const event::TournamentView& news) {
            // The result screen needs a clash to show, so the end of a duel does nothing while no
            // record is held. The record outlives its clash: the next one replaces it, or `leave`
            // drops it.
            if (news.kind == event::TournamentView::Kind::BattleAnimEnd && battleRecord_) {
                open(route::CampWarFightResult{*battleRecord_});
            }
        }));
    // Until this event arrives, `onBattleStart` ignores further clashes.
    warListeners_.push_back(events.registerEventListener<event::Camp_War_Battle_End>([this] { onBattle_ = false; }));
    poll_.stop();
}

// Drops the state of the visit and stops both alarms, so that no delayed entry or poll is sent
// afterwards. The broadcasts, `runFlags` and the holy camp are left alone and last beyond the
// visit.
void CampwarManager::leave() {
    selectIndex_ = 1;
    inWar_ = false;
    postLocationEvent_ = false;
    poll_.stop();
    enterDelay_.stop();
    // An empty list is also what makes `isBound` false, so the next way in binds anew.
    warListeners_.clear();
    if (battleScreenOpen_) postEvent(event::CampWar_CloseWar{});
    battleScreenOpen_ = false;
    battleScreenVisible_ = false;
    held_.reset();
    battleRecord_.reset();
    musicName_.reset();
    isAutoPlay_ = false;
    globalCampWar_ = false;
    globalCamp_.reset();
    globalId_.reset();
    onBattle_ = false;
    interfaceWaiting_ = false;
}

void CampwarManager::enterWar(bool global) {
    // A player already in the war needs no second entry; the entrance is merely sent away.
    if (inWar_) return postEvent(event::Camp_War_Interface_Exit{});
    const int limit = CampWarRules::levelLimit(global);
    if (PlayerData::get().level < limit) {
        showTips(getLang("该功能%d级开启", limit));
        globalCampWar_ = false;
        return;
    }
    globalCampWar_ = global;
    // The listeners must be in place before the request goes out, or the reply would find no one
    // to take it.
    bind();
    enterDelay_.set(kEnterDelay, [global] { sendEnter(global); });
}

void CampwarManager::onEnter(int res, std::optional<int> camp, std::optional<int> globalId) {
    globalCamp_ = camp;
    globalId_ = globalId;
    if (res != 0) {
        showTips(enterRefusal(res, globalCampWar_));
        // Nothing waits for the war: the next way in starts afresh, of the kind that it names.
        if (!inWar_ && !entranceOpen_ && !interfaceWaiting_) leave();
        return;
    }
    // A second accepted reply must stop here. Going on would store the war's own music as the
    // track to return to, and open the map again.
    if (inWar_) return;
    inWar_ = true;
    postLocationEvent_ = true;
    AudioManager& audio = AudioManager::get();
    // The name has to be read before the war music starts, because `restoreMusic` plays it again
    // on the way out.
    musicName_ = audio.getMusicName();
    audio.playBackgroud(ResConfig::AUDIO_BATTLE_CAMP_WAR);
    // `inWar_` is already true at this point, so `closeEntrance` only shuts the screen and does
    // not call `leave`, which would undo the entry.
    if (entranceOpen_) postEvent(event::Camp_War_Interface_Exit{});
    open(route::CampWarBattle{});
}

void CampwarManager::onData(CampWarState state) {
    // The next request is timed from this message. Data that arrives at the entrance, outside the
    // war, is kept but starts no polling.
    if (inWar_) {
        poll_.set(kPollDelay, [this] { requestData(); });
    }
    // This must be worked out before `held_` is replaced below. The map recentres on the first
    // data after an entry and whenever morale rises, say from 20 to 35, but not when it falls.
    const bool recentre = postLocationEvent_ || (held_ && state.morale > held_->morale);
    isAutoPlay_ = state.autoplay;
    held_ = std::move(state);
    if (recentre) {
        postLocationEvent_ = false;
        postEvent(event::Camp_War_Location{});
    }
    postEvent(event::CampWar_Data{});
    // The entrance was asked for before there was any data to show, so it opens now, on the tab
    // remembered by `openEntrance`.
    if (interfaceWaiting_) {
        interfaceWaiting_ = false;
        open(route::CampWarEntrance{selectIndex_.value_or(1)});
    }
}

void CampwarManager::onBroadcast(const pb::DseBroadcast& broadcast) {
    if (!isWarBroadcast(broadcast.id())) return;
    // New entries go in at the front, so cutting the list to 100 drops the oldest one.
    broadcasts_.insert(broadcasts_.begin(), BroadcastEntry{broadcast.id(), BroadcastInfo::getCampwarRec(broadcast)});
    if (broadcasts_.size() > kMostBroadcasts) broadcasts_.resize(kMostBroadcasts);
    postEvent(event::CampWarBroadCast{});
}

// A clash is ignored, not queued, when the player is outside the war, the battle screen is hidden
// or an earlier clash is still running.
void CampwarManager::onBattleStart(const pb::DseBattleStart& start) {
    // A record with a result other than 0 tells of no battle.
    if (start.type() != BATTLE_TYPE_CAMPBATTLE || start.result() != 0 || !inWar_ || onBattle_ || !battleScreenVisible_)
        return;
    onBattle_ = true;
    postEvent(event::Camp_War_Battle_Start{});
    // The record must be stored before the duel is announced, since `getBattleRecord` hands it to
    // the screens. During `Camp_War_Battle_Start` the previous record, if there is one, is still
    // in place.
    battleRecord_ = start;
    postEvent(event::CampWar_ShowDuel{});
}

void CampwarManager::onResult(int attacks, int defences, int kills, int occupied, int rank) {
    if (!battleScreenOpen_) return;
    postEvent(event::CampWar_EndRanking{attacks, defences, kills, occupied, rank});
}

void CampwarManager::exitForHome() {
    // The music comes first because `leave` forgets the stored name; the other way round, the
    // normal background track would always play.
    restoreMusic();
    leave();
    postEvent(event::MenuOpt_ClearVO{});
}

void CampwarManager::openEntrance(std::optional<int> tab) {
    bind();
    // The tab is kept because opening may have to wait for data. With none given, tab 1 is used.
    selectIndex_ = tab;
    if (held_) return open(route::CampWarEntrance{tab.value_or(1)});
    interfaceWaiting_ = true;
    requestData();
}

void CampwarManager::closeEntrance(bool backHome) {
    // Without this, a data message arriving late would open the entrance after the player had
    // closed it.
    interfaceWaiting_ = false;
    if (entranceOpen_) postEvent(event::CampWar_CloseEntrance{});
    entranceOpen_ = false;
    // Outside the war, closing the entrance ends the whole visit. Inside it, only the screen goes
    // and the war runs on, unless the player asked to go home.
    if (!inWar_) {
        leave();
        if (backHome) postEvent(event::MenuOpt_ClearVO{});
        return;
    }
    if (backHome) exitForHome();
}

// Unlike `leave`, this keeps the listeners, the kind of war and the held state. The entrance can
// therefore open at once on tab 2, and entering again goes to the same kind of war.
void CampwarManager::exitToEntrance() {
    restoreMusic();
    inWar_ = false;
    postLocationEvent_ = false;
    poll_.stop();
    if (battleScreenOpen_) postEvent(event::CampWar_CloseWar{});
    battleScreenOpen_ = false;
    battleScreenVisible_ = false;
    musicName_.reset();
    openEntrance(2);
}

void CampwarManager::restoreMusic() {
    // No name is stored if the war was never entered, and then the normal background track plays.
    AudioManager::get().playBackgroud(musicName_ ? *musicName_ : std::string(ResConfig::AUDIO_NORMAL_BG));
}

}  // namespace zorvy
