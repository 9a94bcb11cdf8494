/*
 * Shows both line-ups before an arena challenge and lets the challenge start only after the
 * opponent has been read again. A tap sets isRequestChallenge and asks for a refresh; the answer
 * comes back as one of three events, which drop the request, go on to challenge(), or ask for a
 * confirmation first. The opponent's ships come from NPC tables or from scouting, as requestData
 * decides, and Update draws them. Several paths end the screen through closeAfterChallenge, which
 * acts only once.
 */
#include "screens/crossarena/GlobalArenaFormationLogic.h"

#include <fmt/format.h>

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/events/BattleEvents.h"
#include "core/events/FleetEvents.h"
#include "core/events/GlobalArenaEvents.h"
#include "engine/input/Clickable.h"
#include "model/arena/GlobalArenaManager.h"
#include "model/fleet/ScoutPlayerData.h"
#include "model/fleet/TeamViewManager.h"
#include "model/modes/GlobalArenaData.h"
#include "tables/GlobalArenaRuleTables.h"
#include "tables/NpcTables.h"

namespace zorvy {
namespace {

constexpr double kChallengeGuard = 3;

const GlobalArenaBaseDataTemplate& settings() {
    return GlobalArenaBaseDataTemplate::nearest(1);
}

/// Minutes of the day of a table's "hour|minute"; a part that is not a number counts as 0.
int minutesOf(const std::vector<std::string>& clock) {
    // A missing part counts as 0 too: "9" and "30" give 570 minutes, and "9" alone gives 540.
    const auto part = [&clock](std::size_t index) {
        if (index >= clock.size()) return 0;
        try {
            return std::stoi(clock[index]);
        } catch (const std::exception&) {
            return 0;
        }
    };
    return part(0) * 60 + part(1);
}

// The parts are joined as the table writes them, so "09" and "00" give "09:00".
std::string clockText(const std::vector<std::string>& clock) {
    return fmt::format("{}", fmt::join(clock, ":"));
}

}  // namespace

GlobalArenaFormationLogic::GlobalArenaFormationLogic()
    : TeamFormationViewLogic("Energywar/EnergywarFormation", FORMATION_ID_5) {}

bool GlobalArenaFormationLogic::isInChallengeWindow(int hour, int minute) {
    // The start belongs to the window and the end does not: with 10:00 to 22:00, or 600 to 1320,
    // 21:59 is 1319 and passes, while 22:00 fails. The start has to lie before the end on the same
    // day, or no minute passes.
    const int now = hour * 60 + minute;
    return now >= minutesOf(settings().grabstarttime) && now < minutesOf(settings().grabendtime);
}

void GlobalArenaFormationLogic::initPanelType() {
    TeamFormationViewLogic::initPanelType();
    panelTypes.push_back(Panel_Mine);
    panelTypes.push_back(Panel_Enmey);
}

void GlobalArenaFormationLogic::setMember() {
    TeamFormationViewLogic::setMember();
    // Marks the scouting data as wanted by this screen until onClose resets it.
    ScoutPlayerData::get().fromFormation = true;
    requestData();
    GlobalArenaData::get().requestRefreshCurrectEnemy(true);
}

void GlobalArenaFormationLogic::requestData() {
    const GlobalArenaEntry* opponent = GlobalArenaData::get().getCurrentEnemyData();
    // Having no opponent counts as an NPC, so nothing is scouted and Update does not wait for an
    // answer. Update relies on this flag, so requestData has to run after each change of opponent.
    isNpc = !opponent || GlobalArenaManager::isNpc(opponent->record.uid());
    if (isNpc) return;
    // Cleared before the request, so that the former opponent's ships are not drawn while the new
    // answer is on its way.
    ScoutPlayerData::get().clearFormationList();
    GlobalArenaData::get().requestScoutPlayer(opponent->record.uid());
}

void GlobalArenaFormationLogic::initUI() {
    TeamFormationViewLogic::initUI();
    // The label's own text serves as the format and is then overwritten, so this works only the
    // first time.
    text("txt_battletime")
        .setString(getLang(text("txt_battletime").getString(), clockText(settings().grabstarttime),
                           clockText(settings().grabendtime)));
    onClick("btn_switch2", [this] { showPanel(Panel_Enmey); });
    onClick("btn_switch1", [this] { showPanel(Panel_Mine); });
    onClick("btn_battle1", [this] { tapChallenge(); });
    switchToType(Panel_Enmey);
}

void GlobalArenaFormationLogic::showPanel(int type) {
    // The switch here sets captions and buttons; the ships are drawn by the Update that follows.
    switchToType(type);
    Update();
}

void GlobalArenaFormationLogic::switchToType(int type) {
    TeamFormationViewLogic::switchToType(type);
    text("txt_positiondes").setString(getLang(type == Panel_Enmey ? "对手阵型" : "我方阵型"));
    button("btn_switch2").setSelected(type == Panel_Enmey);
    button("btn_switch1").setSelected(type != Panel_Enmey);
    for (int team = 1; team <= 3; ++team) {
        if (type == Panel_Enmey) node(fmt::format("team_{}", team)).setVisible(false);
    }
    node("btn_rename").setVisible(type != Panel_Enmey);
    node("btn_team").setVisible(type != Panel_Enmey && !TeamViewManager::get()._isOpen);
}

void GlobalArenaFormationLogic::Update() {
    if (panelType == Panel_Team || panelType == Panel_Mine) return TeamFormationViewLogic::Update();
    if (panelType != Panel_Enmey) return;
    reserve1Lock->setVisible(false);
    reserve2Lock->setVisible(false);
    const GlobalArenaEntry* opponent = GlobalArenaData::get().getCurrentEnemyData();
    std::vector<pb::TankData> lineUp;
    if (isNpc) {
        for (const int npc : GlobalArenaManager::getNpcFormationList(opponent ? opponent->record.uid() : "")) {
            // The ship is added even when the id is 0 or has no table row. Without a tank id it
            // counts as an empty place, and those after it keep their positions: 101, 0, 103
            // leaves the middle one empty.
            pb::TankData& ship = lineUp.emplace_back();
            if (const NpcDataTemplate* row = npc > 0 ? NpcDataTemplate::find(npc) : nullptr) {
                ship.set_id(std::to_string(npc));
                ship.set_tankid(row->modelId);
            }
        }
    } else {
        for (const pb::ScoutTank& scouted : ScoutPlayerData::get().getTankListByFormationOrder()) {
            // A scouted entry without a tank id likewise holds its place open.
            pb::TankData& ship = lineUp.emplace_back();
            if (scouted.has_tankid()) {
                ship.set_id(scouted.id());
                ship.set_tankid(scouted.tankid());
                ship.set_level(scouted.level());
            }
        }
    }
    // Places past the end of a short line-up are the opponent's empty ones, not what the own team left there.
    for (std::size_t place = 0; place < _itemListData.size(); ++place) {
        ItemData& item = _itemListData[place];
        item.isEnemy = true;
        item.isNpc = isNpc;
        item.data = place < lineUp.size() && lineUp[place].has_tankid() ? std::optional(lineUp[place]) : std::nullopt;
    }
    for (int place = 0; place < std::ssize(_itemListData); ++place) showPlace(place);
    if (opponent) {
        const TextPiece grab = GlobalArenaManager::get().getGrabText(opponent->record);
        Label& label = text("txt_grab_num1");
        label.setString(grab.str);
        // The label is reused from one opponent to the next, so a grab text without a colour falls
        // back to brass.
        label.setColor(grab.color ? *grab.color : palette::brass);
    }
}

bool GlobalArenaFormationLogic::canMoveTank() const {
    return panelType != Panel_Enmey;
}

void GlobalArenaFormationLogic::initEventListener() {
    TeamFormationViewLogic::initEventListener();
    registerEventListener<event::Battle_CompletelyExit>([this] { closeAfterChallenge(); });
    registerEventListener<event::ScoutPlayerSuccessFromFormation>([this] { Update(); });
    registerEventListener<event::GlobalArena_BeAttacked>([this] {
        // A screen that has been covered stays open here and is left to beTop or to the battle's
        // exit event to close.
        if (!everCovered_) closeAfterChallenge();
    });
    registerEventListener<event::GlobalArena_RequestBattleMessage>([this] {
        // Only the taps stop: the button keeps its look.
        setTouchEnabled(button("btn_battle1"), false);
        // A second message within the 3 seconds restarts the wait; otherwise the older timer would
        // free the button too early.
        unschedule(cannotClickSchedule);
        cannotClickSchedule = after(kChallengeGuard, [this] { setTouchEnabled(button("btn_battle1"), true); });
    });
    registerEventListener<event::GlobalArena_CurrentPlayerChanged>([this] {
        // The pending challenge is dropped, because the tap was meant for the former holder and
        // the player has not yet seen the new one.
        isRequestChallenge = false;
        requestData();
        // A guard's line-up needs no scouting, so it shows at once in place of the former holder's.
        if (isNpc) Update();
    });
    registerEventListener<event::GlobalArena_CurrentPlayerNotChanged>([this] {
        Update();
        // The refresh sent from setMember ends here too, with no tap pending, and then only
        // redraws. The exchange clears the flag, so one tap leads to one challenge at most.
        if (std::exchange(isRequestChallenge, false)) challenge();
    });
    registerEventListener<event::GlobalArena_CurrentPlayerBecomeProtect>([this] {
        Update();
        if (std::exchange(isRequestChallenge, false)) confirmEmptyGrab([this] { challenge(); });
    });
}

void GlobalArenaFormationLogic::confirmEmptyGrab(std::function<void()> then) {
    showDialog(DialogOptions{.title = getLang("确认发起挑战"),
                             .content = getLang("挑战对手，抢夺到的核燃料可能为0。是否仍要发起挑战？"),
                             .rightCallback = std::move(then),
                             .leftText = getLang("取消"),
                             .rightText = getLang("确定")});
}

void GlobalArenaFormationLogic::tapChallenge() {
    const GlobalArenaEntry* opponent = GlobalArenaData::get().getCurrentEnemyData();
    if (!opponent) return;
    const auto recheck = [] { GlobalArenaData::get().requestRefreshCurrectEnemy(false); };
    // An empty grab is assumed only when the record has a score of 0 or more; a missing or
    // negative score goes straight to the recheck.
    const bool nothingToTake = opponent->record.has_score() && opponent->record.score() >= 0 &&
                               GlobalArenaManager::get().getGrabNum(opponent->record) == 0;
    if (nothingToTake) {
        return confirmEmptyGrab([this, recheck] {
            // Set only after the player agrees, so a cancelled dialog leaves no pending challenge,
            // and before the recheck, whose answer tests it.
            isRequestChallenge = true;
            recheck();
        });
    }
    isRequestChallenge = true;
    recheck();
}

void GlobalArenaFormationLogic::challenge() {
    // This runs before the window check, so it happens even when the player gets only the tip.
    sendSelectIndexToServer();
    const Date now = Time::getDate();
    // The time is checked now rather than at the tap, since the recheck or an open dialog may have
    // outlasted the window.
    if (!isInChallengeWindow(now.hour, now.min)) return showTips(GlobalArenaManager::getNotInTimeTip());
    postEvent(event::GlobalArenaChallenge{});
}

void GlobalArenaFormationLogic::closeAfterChallenge() {
    // A battle's end may reach this through both its exit event and beTop; the check keeps the
    // closing event from being posted twice.
    if (isClosing()) return;
    closeView();
    postEvent(event::GlobalArenaChallengeEndCloseFormation{});
}

void GlobalArenaFormationLogic::beTop() {
    // The first call is the screen's own opening and only sets the flag; the second means that it
    // has come back to the top, and closes it.
    if (!std::exchange(hasBeTop, true)) return;
    closeAfterChallenge();
}

void GlobalArenaFormationLogic::setCovered(bool visible, std::optional<LAYER_TYPE> by) {
    // Being covered even once is remembered for good, and the attack event's handler reads it.
    if (!visible) everCovered_ = true;
    TeamFormationViewLogic::setCovered(visible, by);
}

void GlobalArenaFormationLogic::onClose() {
    ScoutPlayerData::get().fromFormation = false;
    // The timer's callback uses this screen's button, so it must not fire after the close.
    unschedule(cannotClickSchedule);
}

}  // namespace zorvy
