// The battle screen of the camp war, over its map.

#include "screens/campwar/CampwarViewLogic.h"

#include <cmath>

#include "base/Clock.h"
#include "components/effects/EffectTournamentBattle.h"
#include "components/marquee/CompRollText.h"
#include "core/Analytics.h"
#include "core/BroadcastManager.h"
#include "core/Camp.h"
#include "core/ExplainId.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/UserDefaultHelper.h"
#include "core/Utils.h"
#include "core/events/CampWarEvents.h"
#include "core/events/FleetEvents.h"
#include "core/events/GuideEvents.h"
#include "core/events/MenuEvents.h"
#include "core/events/SocialEvents.h"
#include "engine/text/RichText.h"
#include "model/arena/RankData.h"
#include "model/campwar/CampwarManager.h"
#include "model/fleet/FormationData.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "model/social/ChatData.h"
#include "net/HeartBeatManager.h"
#include "protocol/camp_war.pb.h"
#include "screens/campwar/CampwarEndRankingViewLogic.h"
#include "screens/campwar/CampwarRecordViewLogic.h"
#include "tables/CampWarTables.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

// Runs the battle screen of the camp war, for one server or across servers, and the panel of
// attacks laid over it. The mode is fixed when the screen is built and decides which messages,
// prices and texts are used. State flows one way: the manager's data event leads to onData, which
// redraws the figures, resets the countdowns and keeps the values that the purchase buttons check
// later. Purchases pass through a confirmation that is asked once per flag. Attack messages take
// their own path, through a helper that lives from onOpen to onClose.
constexpr double kDoubleTime = 300;
constexpr double kEndRefreshGap = 30;
constexpr double kActionBlink = 300;
/// What the action countdown reads before the war's first data.
constexpr double kActionStart = 20;
constexpr int kAutoPlayVip = 4;
constexpr int kQualityOfPrices = 5;
constexpr float kTipSize = 20;
/// The opacity of the three newest lines of attacks.
constexpr int kOpacity[] = {255, 150, 80};

CampwarManager& manager() {
    return CampwarManager::get();
}

// Rounds up, so a started second still counts, and never goes below zero. With a time of 100 and a
// clock at 97.4 the result is 3; with the clock at 105 it is 0.
std::int64_t secondsUntil(std::int64_t time) {
    const double left = static_cast<double>(time) - HeartBeatManager::get().getGlobalTime();
    return std::max<std::int64_t>(0, static_cast<std::int64_t>(std::ceil(left)));
}

/// Resets a countdown unless it already runs within a second of that, and starts it if there is time to count.
void resetAndStart(CountDownNode& countdown, double seconds) {
    if (countdown.resetTime(seconds) && seconds > 0) countdown.restartCountDown();
}

/// A purchase of the camp war's type: 1 detection, 2 burning the boats, 3 (only across servers) a cleared cool-down.
void sendPurchase(bool global, int type) {
    // Each mode has its own message for the same purchase, so the type number is all that the two
    // branches share.
    if (global) {
        pb::DceGlobalCampBattleBuy request;
        request.set_type(type);
        return sendRequest(request);
    }
    pb::DceCampBattleBuy request;
    request.set_type(type);
    sendRequest(request);
}

/// The strip behind an attack line ends a little after its words, and never past the cell.
void fitStrip(Node& strip, const Label& line) {
    constexpr float kMargin = 8;
    // The left edge is worked out from the anchor, because changing the width alone would move it.
    // With anchor 0.5, position 100 and width 80 the edge is at 60; words 104 wide make the strip
    // 120 wide, and the new position 60 + 60 = 120 keeps the edge at 60.
    const float left = strip.getPosition().x - strip.getAnchorPoint().x * strip.getContentSize().width;
    const float width = std::min(line.getContentSize().width + 2 * kMargin, strip.getParent()->getContentSize().width);
    strip.setContentSize({width, strip.getContentSize().height});
    strip.setPosition({left + strip.getAnchorPoint().x * width, strip.getPosition().y});
}

// Returns a list of one coloured piece. Callers either append further values to it or take its
// front to build a longer list.
TextPieces campName(int camp) {
    return {{getCampNameById(camp), getCampColorById(camp)}};
}

}  // namespace

// The attacks on the player.

CampwarBattleMSGHelper::CampwarBattleMSGHelper(ViewBaseLogic& screen) : screen_(screen) {
    // The rows are indices into records_, not the records themselves, because a cell needs the
    // position to work out its age. Records are only ever appended, so an index stays valid.
    list_ = make<TableViewLogic<int>>(
        screen, "ScrollView_left", "campWar/MalaccaWar_attackLine",
        [this](ViewBaseLogic& cell, const int& recordIndex, int) {
            const Record& record = records_[static_cast<std::size_t>(recordIndex)];
            Label& line = cell.text("txt_line");
            CCX::transformTextWithKVs(line, BroadcastManager::formateContent(
                                                getLang("您被 %s 攻击，作战单位降低 %s 点"), {"ffffff", "ffffff"},
                                                {shownName(record), std::to_string(record.moraleLost)}));
            fitStrip(cell.node("line_bg"), line);
            // The opacity is set anew whenever a cell is filled, so a line fades as newer ones
            // push it back.
            cell.getView().setOpacity(static_cast<std::uint8_t>(opacityOf(recordIndex)));
        },
        ListSettings{.gap = 0});
    // The lines pile up from the bottom of the panel, the newest on top. The player cannot scroll it, so it shows no
    // bar either.
    TableView& table = list_->getTableView();
    table.setFillOrder(FillOrder::BottomUp);
    table.setScrollEnabled(false);
    table.setBarVisible(false);
    EventSystem& events = EventSystem::get();
    NetMessageSystem& net = NetMessageSystem::get();
    listeners_.push_back(net.listen<pb::DseCampBattleMsg>([this](const pb::DseCampBattleMsg& message) {
        onAttack(message.id(), {message.param().begin(), message.param().end()}, false);
    }));
    listeners_.push_back(net.listen<pb::DseGlobalCampBattleMsg>([this](const pb::DseGlobalCampBattleMsg& message) {
        onAttack(message.id(), {message.param().begin(), message.param().end()}, true);
    }));
    // These two events bracket the clash shown on screen. They keep battleShown_ up to date, which
    // holds back the defeat dialog.
    listeners_.push_back(events.registerEventListener<event::Camp_War_Battle_Start>([this] { onBattleShown(true); }));
    listeners_.push_back(events.registerEventListener<event::Camp_War_Battle_End>([this] { onBattleShown(false); }));
}

CampwarBattleMSGHelper::~CampwarBattleMSGHelper() {
    if (list_) list_->close();
}

// Age 1 is the newest record. With five records, index 4 gets 255, index 3 gets 150, index 2 gets
// 80, and indices 1 and 0 get 0 and so are invisible.
int CampwarBattleMSGHelper::opacityOf(int index) const {
    const int age = static_cast<int>(records_.size()) - index;
    return age >= 1 && age <= 3 ? kOpacity[age - 1] : 0;
}

// For a record marked "1" the name field carries an id of the NPC table, and the name is looked up
// there. An unknown id is shown as it came. Cross-server records never get a mark, so their name
// is used directly.
std::string CampwarBattleMSGHelper::shownName(const Record& record) {
    if (record.npcMark == "1") {
        const CampBattleNPCDataTemplate* npc = CampBattleNPCDataTemplate::find(checkint(record.name));
        return npc ? npc->name : record.name;
    }
    return record.name;
}

void CampwarBattleMSGHelper::onAttack(int id, const std::vector<std::string>& param, bool global) {
    if (id != 1) return;
    // A parameter that the message leaves out reads as an empty string, so a short message cannot
    // index past the end.
    const auto at = [&param](std::size_t i) { return i < param.size() ? param[i] : std::string(); };
    Record record;
    // The two modes order their parameters differently. Across servers the region comes first and
    // is joined to the name, which shifts the rest by one; on one server the NPC mark comes last
    // instead.
    if (global) {
        record.name = "[" + getLang("区", at(0)) + "]" + at(1);
        record.moraleLost = checkint(at(2));
        record.moraleLeft = checkint(at(3));
        record.camp = checkint(at(4));
    } else {
        record.name = at(0);
        record.moraleLost = checkint(at(1));
        record.moraleLeft = checkint(at(2));
        record.camp = checkint(at(3));
        record.npcMark = at(4);
    }
    records_.push_back(std::move(record));
    // The whole list is handed over again, not just the new line, because each arrival changes the
    // age and thus the opacity of the lines before it.
    std::vector<int> shown;
    for (int i = 0; i < std::ssize(records_); ++i) shown.push_back(i);
    list_->reloadData(std::move(shown));
    // Once they are more than the panel holds, it shows the newest.
    list_->getTableView().jumpToTop();
    // Morale used up means that this attack beat the player. The dialog is first noted as due and
    // then tried; if a clash is on screen, checkDefeat leaves the note standing and onBattleShown
    // tries again at its end.
    if (records_.back().moraleLeft <= 0) {
        defeatWaits_ = true;
        checkDefeat();
    }
}

void CampwarBattleMSGHelper::onBattleShown(bool shown) {
    battleShown_ = shown;
    // The clash ends as its result closes, which takes whatever opened over it along; the dialog waits for the
    // next frame.
    if (!shown) screen_.after(0, [this] { checkDefeat(); });
}

void CampwarBattleMSGHelper::checkDefeat() {
    if (!defeatWaits_ || battleShown_ || records_.empty()) return;
    // Cleared before the dialog opens, so one defeat is announced once even though both onAttack
    // and onBattleShown come here.
    defeatWaits_ = false;
    const Record& last = records_.back();
    // The order of the values must match the placeholders in the text: first the camp, then the
    // attacker.
    TextPieces values = campName(last.camp);
    values.push_back({shownName(last), Color::fromHex("FCCD1F")});
    createDiagConfirm({.title = getLang("您被击败了"),
                       .content = getLang("您被 %s 的 %s 击败，您已返回大本营！"),
                       .rightText = getLang("关闭")},
                      values);
}

// The battle screen.

CampwarViewLogic::CampwarViewLogic()
    : ViewBaseLogic("campWar/MalaccaWarView", BATTLE_LYAER), global_(CampwarManager::get().isGlobal()) {}

CampwarViewLogic::~CampwarViewLogic() = default;

// Both protocols are registered whatever the mode, and each pair of replies ends in the same
// handler, so the handlers need not know which war is on.
void CampwarViewLogic::initNetListener() {
    registerNetListener<pb::DseCampBattleMove>([this](const pb::DseCampBattleMove& reply) { onMove(reply.res()); });
    registerNetListener<pb::DseGlobalCampBattleMove>(
        [this](const pb::DseGlobalCampBattleMove& reply) { onMove(reply.res()); });
    registerNetListener<pb::DseCampBattleAutoPlay>(
        [this](const pb::DseCampBattleAutoPlay& reply) { onAutoPlayReply(reply.res(), reply.autoplay()); });
    registerNetListener<pb::DseGlobalCampBattleAutoPlay>(
        [this](const pb::DseGlobalCampBattleAutoPlay& reply) { onAutoPlayReply(reply.res(), reply.autoplay()); });
}

void CampwarViewLogic::initEventListener() {
    registerEventListener<event::CampWar_Data>([this] { onData(); });
    registerEventListener<event::CampWar_CloseWar>([this] { closeAtOnce(); });
    registerEventListener<event::Notice_MainUI_Update>([this](const event::Notice_MainUI_Update& notice) {
        // The notice may come without a visibility; the dot then keeps its state.
        if (notice.name == MenuNotice::chat && notice.visible) node("notice_chat").setVisible(*notice.visible);
    });
    registerEventListener<event::CampWar_ShowDuel>([this] {
        EffectTournamentBattle& duel = openChild<EffectTournamentBattle>(node("node_duel"), false, 2, true);
        duel.startRound();
    });
    registerEventListener<event::CampWar_EndRanking>([this](const event::CampWar_EndRanking& result) {
        Ref<CampwarEndRankingViewLogic> ranking = make<CampwarEndRankingViewLogic>(result);
        ranking->openView(&getView(), this);
    });
}

std::string CampwarViewLogic::tip() const {
    return getLang(global_ ? "*确定开启后，本场世界大战将不再显示该提示信息"
                           : "*确定开启后，本场决战欧洲将不再显示该提示信息");
}

void CampwarViewLogic::onOpen() {
    // The first flag says that the screen is open, the second that it can be seen; setCovered
    // later changes the second alone.
    manager().setBattleScreen(true, true);
    // The end of the war, with a notice for its last five minutes.
    endCountdown_ = &CCX::replaceTimeNode(text("Text_time"), 0);
    endCountdown_->registerExtCallbackTime(kDoubleTime);
    // The handler serves two moments, told apart by the time left. With time remaining it reveals
    // the notice, and the exchange makes it do so once; at zero it asks the server for the result
    // of the war in the current mode.
    endCountdown_->registerHandler([this](double left) {
        if (left > 0) {
            if (!std::exchange(doubleShown_, true)) node("Text_double").setVisible(true);
            return;
        }
        if (global_) return sendRequest(pb::DceGlobalCampBattleResult{});
        sendRequest(pb::DceCampBattleResult{});
    });
    node("Text_double").setVisible(false);
    node("btn_cd").setVisible(false);
    actionCountdown_ = &CCX::replaceTimeNode(text("Text_move_time_number"), kActionStart);
    actionCountdown_->setActionTime(kActionBlink);
    actionCountdown_->registerHandler([](double left) {
        // Posts the same event as onData does with the seconds left, so listeners learn that the
        // cool-down is over without waiting for new data.
        if (left <= 0) postEvent(event::Camp_War_CD{0});
    });
    detectCountdown_ = &CCX::replaceTimeNode(text("txt_detect_time"), 0);
    // When detection runs out, the price and the button text come back in place of the countdown,
    // the same state that onData draws when no detection is running.
    detectCountdown_->registerHandler([this](double left) {
        if (left > 0) return;
        node("txt_detect_time").setVisible(false);
        node("node_detect_cost").setVisible(true);
        offerDetection();
        postEvent(event::Camp_War_Detect_End{});
    });
    node("txt_detect_time").setVisible(false);
    attacks_ = std::make_unique<CampwarBattleMSGHelper>(*this);

    onClick("Button_3", [] { postEvent(event::Camp_War_Exit{}); });
    onClick("Button_left_bottom", [] { postEvent(event::Camp_War_Location{}); });
    onClick("Button_AutoOn", [this] {
        if (global_) {
            pb::DceGlobalCampBattleAutoPlay request;
            // On the wire 1 switches auto-play on and 2 switches it off; onAutoPlayReply reads the
            // same two values back.
            request.set_autoplay(1);
            sendRequest(request);
        } else {
            pb::DceCampBattleAutoPlay request;
            request.set_autoplay(1);
            sendRequest(request);
        }
        showTips(PlayerData::get().viplevel < kAutoPlayVip ? "VIP4开启此功能" : "该功能已开启");
    });
    onClick("Button_AutoOff", [this] {
        if (global_) {
            pb::DceGlobalCampBattleAutoPlay request;
            request.set_autoplay(2);
            return sendRequest(request);
        }
        pb::DceCampBattleAutoPlay request;
        request.set_autoplay(2);
        sendRequest(request);
    });
    onClick("Button_des",
            [this] { postEvent(event::Explain_Show{global_ ? EXPLAIN_ID::GLOBAL_CAMP_WAR : EXPLAIN_ID::CAMP_WAR}); });
    onClick("Button_record", [] { openScreen<CampwarRecordViewLogic>(); });
    onClick("Button_team", [this] {
        postEvent(event::TeamView_OpenView{.mT = 3, .formationID = global_ ? FORMATION_ID_6 : FORMATION_ID_7});
    });
    onClick("Button_rank",
            [this] { RankData::get().openView(global_ ? RankData::_GLOBAL_CAMPWAR : RankData::_CONST_CAMP); });
    onClick("Button_chat", [] { postEvent(event::Chat_Open{.label = ChatData::LABEL::CAMP}); });
    onClick("btn_zhencha", [this] { buyDetection(); });
    onClick("btn_pofu", [this] { buyBlood(); });
    onClick("btn_cd", [this] { buyClearing(); });
    showAutoPlay(manager().isAutoPlay());
    node("notice_chat").setVisible(ChatData::get().hasNewMsg());
    node("txt_zhenchazhong_new").setVisible(false);
    node("Image_right_07").setVisible(global_);
    // The timer in showAutoPlay rebuilds the label from this text at every tick. Appending to the
    // label's current text would let the dots pile up.
    autoText_ = text("Text_Auto").getString();
    // This price depends on the mode alone, so it is written once. The other two depend on how
    // often the player has bought and are rewritten by onData.
    text("txt_detect_cost").setString(std::to_string(CampWarRules::settings(global_).detectCost));
    marquee_ = make<CompRollText>(text("text_broadcast"), node("panel_broadcast_clip"), CompRollText::Mode::CampWar);
    // Must come last, since onData uses the countdowns and label texts prepared above. If the
    // manager has no data yet, the first data event does this drawing.
    if (manager().getCampBattleData()) onData();
}

void CampwarViewLogic::onClose() {
    manager().setBattleScreen(false, false);
    // The timer and the countdowns call back into this screen's nodes, so they are stopped as it
    // closes.
    unschedule(autoTimer_);
    for (const Ref<CountDownNode>& countdown : {endCountdown_, actionCountdown_, detectCountdown_}) {
        if (countdown) countdown->stopCountDown();
    }
    if (marquee_) marquee_->close();
    attacks_.reset();
}

void CampwarViewLogic::setCovered(bool visible, std::optional<LAYER_TYPE> by) {
    ViewBaseLogic::setCovered(visible, by);
    // Covered by another layer, the screen reports itself as open but not visible.
    manager().setBattleScreen(isOpen(), visible);
}

void CampwarViewLogic::refreshEndTime(const std::string& endTime) {
    const double now = Clock::get().now();
    // Data may arrive often, but the end countdown is reset at most once in 30 seconds. After a
    // reset at second 0, data at second 29 changes nothing and data at second 30 resets again. The
    // flag lets the first call through whatever the clock reads.
    if (endRefreshed_ && now - lastEndRefresh_ < kEndRefreshGap) return;
    endRefreshed_ = true;
    lastEndRefresh_ = now;
    resetAndStart(*endCountdown_, static_cast<double>(HeartBeatManager::get().getPeriodByData(endTime)));
}

void CampwarViewLogic::onData() {
    const CampWarState* data = manager().getCampBattleData();
    // Without data, or with a port of 0 or less, nothing is drawn and the fields keep their former
    // values.
    if (!data || data->portid <= 0) return;
    showAutoPlay(data->autoplay);
    showCampNotice();
    if (global_) {
        // Kept so that buyClearing computes its price from the same count as the label shown here.
        cleared_ = data->clearcdtimes;
        text("txt_cd_cost").setString(std::to_string(CampWarRules::clearPrice(cleared_)));
        node("btn_cd").setVisible(data->portid < 10);
    }
    port_ = data->portid;
    text("Text_location_02").setString(CampWarRules::portName(global_, data->portid));
    // The data carries the moment at which the cool-down ends, with 0 for none; the screen and the
    // event need the seconds that remain.
    const std::int64_t cooldown = data->cd > 0 ? secondsUntil(data->cd) : 0;
    refreshEndTime(data->endtime);
    postEvent(event::Camp_War_CD{static_cast<int>(cooldown)});
    node("Image_right_03").setVisible(cooldown > 0);
    resetAndStart(*actionCountdown_, static_cast<double>(cooldown));

    // These three fields are what the purchase handlers check later, long after this data was
    // drawn.
    detectTime_ = data->detecttime;
    bloodTimes_ = data->bloodtimes;
    bloodBought_ = data->bloodbuytimes;
    const std::int64_t detecting = detectTime_ > 0 ? secondsUntil(detectTime_) : 0;
    // The countdown and the price are two faces of one button, so exactly one is visible. The
    // blood counter and its price below follow the same rule.
    node("txt_detect_time").setVisible(detecting > 0);
    node("node_detect_cost").setVisible(detecting <= 0);
    if (detecting > 0) {
        resetAndStart(*detectCountdown_, static_cast<double>(detecting));
    } else {
        offerDetection();
    }
    const CampWarRules::Settings settings = CampWarRules::settings(global_);
    node("txt_blood_times").setVisible(bloodTimes_ > 0);
    node("node_blood_cost").setVisible(bloodTimes_ <= 0);
    text("txt_blood_times").setString(fmt::format("{}/{}", bloodTimes_, settings.bloodTimes));
    text("txt_blood_cost").setString(std::to_string(CampWarRules::bloodPrice(global_, bloodBought_)));

    if (global_) {
        Label& camp = text("Text_camp");
        camp.setString(getCampNameById(data->camp));
        if (const std::optional<Color> colour = getCampColorById(data->camp)) camp.setColor(*colour);
    }
    morale_ = data->morale;
    Label& morale = text("text_morale2");
    morale.setString(std::to_string(morale_));
    if (const std::optional<Color> colour = CampWarRules::moraleColour(global_, morale_)) morale.setColor(*colour);
    text("text_morale3").setString("/" + std::to_string(data->moralelimit));
    text("text_exploit2").setString(std::to_string(data->score));
    // A camp that the message leaves out keeps the figures it had, and so do all three when it names none.
    if (!data->hasCampList) return;
    for (const pb::CampData& camp : data->camplist) {
        const int id = camp.campid();
        // The id becomes part of a node name, and the table on screen has rows for the camps 1 to
        // 3.
        if (id < 1 || id > 3) continue;
        const Color colour = CampWarRules::mapCampColour(id);
        const std::string values[] = {getCampNameById(id), std::to_string(camp.resource()),
                                      std::to_string(camp.portlist_size())};
        // Columns hold the name, the resource and the number of ports, in that order; Text_2_3 is
        // thus the resource of camp 3. The column counts from 1 and the array from 0.
        for (int column = 1; column <= 3; ++column) {
            Label& label = text(fmt::format("Text_{}_{}", column, id));
            label.setString(values[column - 1]);
            label.setColor(colour);
        }
    }
}

// Undoes the swap that buyDetection makes when the player taps while a detection is still running.
void CampwarViewLogic::offerDetection() {
    node("text_zhencha").setVisible(true);
    node("txt_zhenchazhong_new").setVisible(false);
}

void CampwarViewLogic::showAutoPlay(bool autoplay) {
    if (autoplay) {
        // onData calls this with every update, so a timer that already runs is left alone;
        // otherwise each update would add another and the dots would race.
        if (autoTimer_ == TimerId{}) {
            autoTimer_ = every(1, [this] {
                // The counter cycles through 0 to 3 and one is added for the text, so the label
                // shows one to four dots: counter 3 gives four, and the next tick wraps to 0 and
                // gives one.
                autoDots_ = (autoDots_ + 1) % 4;
                text("Text_Auto").setString(autoText_ + std::string(static_cast<std::size_t>(autoDots_ + 1), '.'));
            });
        }
    } else {
        unschedule(autoTimer_);
        // An empty id is what marks the timer as stopped. Were the old id kept, switching
        // auto-play on again would not start a new one.
        autoTimer_ = TimerId{};
    }
    node("Text_Auto").setVisible(autoplay);
    node("img_tuoguandiban_new").setVisible(autoplay);
    node("Button_AutoOn").setVisible(!autoplay);
    node("Button_AutoOff").setVisible(autoplay);
}

void CampwarViewLogic::showCampNotice() {
    CampwarManager::RunFlags& flags = manager().runFlags;
    // Outside the cross-server war the flag is left untouched. In it, the exchange lets the first
    // call of the run pass and turns away the rest before any stored setting is read.
    if (!global_ || std::exchange(flags.firstGlobal, true)) return;
    const Date today = HeartBeatManager::get().GetSystemDate();
    // Packs the date into one comparable number: year 2000, month 3, day 7 becomes 20000307. The
    // server's date is used, not the device's.
    const int day = today.year * 10000 + today.month * 100 + today.day;
    UserDefaultHelper& settings = UserDefaultHelper::get();
    if (settings.getInteger(UserDefaultHelper::KEY::GLOBAL_CAMP_WAR_CAMP, 0) == day) return;
    // Stored before the dialog opens, so the notice appears once a day even when the game is
    // restarted.
    settings.setInteger(UserDefaultHelper::KEY::GLOBAL_CAMP_WAR_CAMP, day);
    TextPieces values;
    // The text has four placeholders: the three camps in order, then the camp the player was
    // given.
    for (int camp = 1; camp <= 3; ++camp) values.push_back(campName(camp).front());
    values.push_back(campName(manager().getCamp()).front());
    createDiagConfirm({.title = getLang("分配阵营"),
                       .content = getLang("每次参加世界大战时，所有玩家将被重新随机分配到 “%s”、“%s”、“%s” "
                                          "3个阵营中的1个，新阵营只有在世界大战中生效，本次您被随机分配到了 %s "
                                          "阵营，加入战斗取得胜利吧！"),
                       .rightText = getLang("确定")},
                      values);
}

void CampwarViewLogic::onMove(int res) {
    static constexpr const char* kRefusals[] = {"活动暂未开启", "行动冷却中...", "配表错误", "无法移动至大本营",
                                                "只能移动至相邻城市"};
    // Codes 1 to 5 map to entries 0 to 4, so 2 reports the running cool-down. Any other code, 0
    // included, shows nothing.
    if (res >= 1 && res <= 5) showTips(getLang(kRefusals[res - 1]));
}

void CampwarViewLogic::onAutoPlayReply(int res, int autoplay) {
    if (res != 0) return;
    showTips(getLang(autoplay == 1 ? "设置托管成功" : "已取消托管"));
    // Switches just the two buttons, to answer the tap quickly; the running text and its dots
    // follow when onData next calls showAutoPlay.
    node("Button_AutoOn").setVisible(autoplay == 2);
    node("Button_AutoOff").setVisible(autoplay == 1);
}

// The flag is held by reference until the player answers, so it has to outlive the dialog. The
// callers pass flags of the manager rather than locals for that reason.
void CampwarViewLogic::confirm(bool& flag, const std::string& title, const std::string& text, const TextPieces& values,
                               std::function<void()> action) {
    const auto confirmed = [&flag, action] {
        flag = true;
        action();
    };
    // Once confirmed, later purchases of the same kind run their action directly, without a
    // dialog.
    if (flag) return confirmed();
    TextPieces all = values;
    // The tip goes last because the content gets one more placeholder at its very end.
    all.push_back({tip(), PropertyKey::getBaseGrayColor(), kTipSize});
    createDiagBase({.title = title,
                    .content = text + "\n \n%s",
                    .rightCallback = guard(confirmed),
                    .leftText = getLang("取消"),
                    .rightText = getLang("确定")},
                   all);
}

void CampwarViewLogic::buyDetection() {
    if (manager().isAutoPlay()) return;
    // A running detection is not sold twice. The tap swaps the button text instead, until
    // offerDetection swaps it back.
    if (detectTime_ > HeartBeatManager::get().getTime()) {
        showTips(getLang("当前已开启侦查"));
        node("text_zhencha").setVisible(false);
        node("txt_zhenchazhong_new").setVisible(true);
        return;
    }
    const int price = CampWarRules::settings(global_).detectCost;
    if (PlayerData::get().cash < price) return showTips(getLang("钻石不足"));
    // Copied so that the action captures plain values and needs nothing from the screen when it
    // runs.
    const bool global = global_;
    confirm(manager().runFlags.detect, getLang("开启侦查"),
            getLang("开启侦察将花费%s，并在15秒内显示所有城市守军人数，是否继续？"),
            {{std::to_string(price) + getLang("钻石"), PropertyKey::getColor(kQualityOfPrices)}}, [global, price] {
                Analytics::get().setEconomyData("决战马六甲-侦查(钻石)", price, 1);
                sendPurchase(global, 1);
            });
}

void CampwarViewLogic::buyBlood() {
    if (manager().isAutoPlay()) return;
    // Charges that are left must be used up first. After that morale is checked before cash, so a
    // player short of both is told about morale.
    if (bloodTimes_ > 0) return showTips(getLang("当前已开启破釜沉舟"));
    const CampWarRules::Settings settings = CampWarRules::settings(global_);
    if (morale_ < settings.bloodCostMorale) return showTips(getLang("士气不足"));
    // Uses the purchase count kept by onData, so the price asked matches the one on the button.
    const std::int64_t price = CampWarRules::bloodPrice(global_, bloodBought_);
    if (PlayerData::get().cash < price) return showTips(getLang("钻石不足"));
    const bool global = global_;
    confirm(manager().runFlags.blood, getLang("破釜沉舟"),
            getLang("开启破釜沉舟将花费%s，并%s，获得在接下来的10次主动进攻中敌我基础士气损失翻倍的效果，是否继续？"
                    "(士气降低为0时，破釜沉舟状态将自动清除)"),
            {{std::to_string(price) + getLang("钻石"), PropertyKey::getColor(kQualityOfPrices)},
             {getLang("消耗%d士气", settings.bloodCostMorale), PropertyKey::DEF_COLOR::red}},
            [global, price] {
                Analytics::get().setEconomyData("决战马六甲-破釜沉舟(钻石)", price, 1);
                sendPurchase(global, 2);
            });
}

void CampwarViewLogic::buyClearing() {
    if (manager().isAutoPlay()) return;
    const std::int64_t price = CampWarRules::clearPrice(cleared_);
    if (PlayerData::get().cash < price) return showTips(getLang("钻石不足"));
    confirm(manager().runFlags.clearCD, getLang("清除复活CD"), getLang("清除复活CD消耗%s钻石，确认立即复活吗？"),
            {{std::to_string(price), PropertyKey::getColor(kQualityOfPrices)}}, guard([this] {
                // The cool-down may run out while the dialog is open, and then there is nothing
                // left to clear, so no purchase is sent.
                if (actionCountdown_->getTime() <= 0) return;
                // The mode is fixed to the cross-server war, because onData shows the button in
                // that mode alone.
                sendPurchase(true, 3);
            }));
}

}  // namespace zorvy
