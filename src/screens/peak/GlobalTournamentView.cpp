/*
 * Drives the tournament hub from taps, from GT_refreshView news and from the end of its own
 * countdown. update() is the full redraw: it takes the stage from the manager, keeps it in stage_,
 * and then sets countdown, buttons, texts and server list from the model's enter data. Requests go
 * out through the model, and hear() redraws when news comes back. An open bracket is a child logic
 * in Panel_team, held in bracket_, and many visibility rules ask whether it is set. _curView and
 * _isReview live in the manager singleton and outlast the view, so onOpen sets both afresh.
 */
#include "screens/peak/GlobalTournamentView.h"

#include <functional>

#include <fmt/format.h>

#include "components/frame/BaseInfoHelper.h"
#include "core/ExplainId.h"
#include "core/Lang.h"
#include "core/events/FleetEvents.h"
#include "core/events/GuideEvents.h"
#include "core/events/MenuEvents.h"
#include "core/events/ViewEvents.h"
#include "engine/widgets/Button.h"
#include "model/account/ServerChoiceHelper.h"
#include "model/fleet/FormationData.h"
#include "model/modes/GlobalTournamentData.h"
#include "routes/ShopRoutes.h"
#include "screens/peak/GTAwardHelper.h"
#include "screens/peak/GT_CombatHelper.h"
#include "screens/peak/GT_FightFinal.h"
#include "screens/peak/GT_FightTeam.h"
#include "screens/peak/PalaceHallHelper.h"
#include "screens/peak/PeakModel.h"
#include "screens/peak/TournamentProcessHelper.h"
#include "ui/toolkit/CCX.h"
#include "ui/toolkit/Decorations.h"

namespace zorvy {
namespace {

using Manager = GlobalTournamentManager;
using State = Manager::open_state;
using Name = event::GT_refreshView::Name;
using REQUEST = Manager::REQUEST;

// One round in the seconds of the countdown. stageCountdown takes off one such length for each
// round before the current one.
constexpr int kRoundLength = 300;
constexpr double kRetryDelay = 1;
constexpr float kRingInset = 5;
/// The room left between an open bracket and the server list, as between the list and the columns beside it.
constexpr float kBesideList = 12;
constexpr Color kOwnServer{92, 237, 47};
constexpr Color kOtherServer{63, 196, 231};

bool oneOf(int value, std::initializer_list<int> values) {
    for (const int v : values) {
        if (v == value) return true;
    }
    return false;
}

// The odd stages 7 to 15 and 21 to 29. Each comes right after a stage that isSeriesStage accepts,
// as 7 after 6, and its end is what makes the view ask for the bracket again.
bool isResultStage(int s) {
    return oneOf(s, {7, 9, 11, 13, 15, 21, 23, 25, 27, 29});
}

bool isSeriesStage(int s) {
    return oneOf(s, {6, 8, 10, 12, 14, 20, 22, 24, 26, 28});
}

Manager& manager() {
    return Manager::get();
}

/// Counts the label down to a stage's start or end; the fields that are zero at the front are left out.
void showCountdown(Label& label, int seconds, bool start, std::function<void()> onEnd) {
    const std::string format =
        getLang(start ? "开启倒计时" : "结束倒计时") + "：" + "dd" + getLang("天") + getLang("mine_hh");
    CCX::transformAsCountdownText(label, seconds, format, std::move(onEnd));
}

}  // namespace

/// One server of the player's group: its number and name, the player's own in green.
class GT_serverListNode : public ViewBaseLogic {
public:
    GT_serverListNode() : ViewBaseLogic("MaxDuel/MaxDuel_serverlist") {}

    void UpdateInfo(int server, int /*index*/ = 0) {
        Label& number = text("Text_num");
        Label& name = text("Text_name");
        number.setString(getLang("%s区", server));
        name.setString(GlobalTournamentData::getRegionNameByGroupID(server));
        // The colour is set in both cases, so a row filled a second time does not keep the green
        // of an earlier server.
        const Color colour = server == ServerChoiceHelper::getCurrentServer().id ? kOwnServer : kOtherServer;
        number.setColor(colour);
        name.setColor(colour);
    }
};

GlobalTournamentView::GlobalTournamentView() : ViewBaseLogic("MaxDuel/MaxDuel_mainView", BASE_II_LYAER) {
    fullScene = true;
    // ENTER goes out while the view is being built. onOpen then draws from whatever the model
    // holds, and the update news redraws it.
    model().sendMessage(REQUEST::ENTER);
}

void GlobalTournamentView::initEventListener() {
    registerEventListener<event::GT_refreshView>([this](const event::GT_refreshView& news) { hear(news); });
}

void GlobalTournamentView::onOpen() {
    ringOn_ = false;
    manager()._isReview = false;
    manager()._curView = Manager::main;
    worship_.init(*this);
    // The layout text is the format for the period line. It has to be saved before update() writes
    // the finished text over it, or a second refresh would find no place for the number.
    periodFormat_ = text("Text_246").getString();
    stageTitle_ = text("Text_start_time").getString();
    for (const char* name : {"Panel_team", "Panel_like", "Panel_1", "Panel_serverlist", "Panel_72", "btn_showList"}) {
        node(name).setVisible(false);
    }
    BaseInfoHelper::showTopLeft(*this, {.home = true, .func = [] {
                                            postEvent(event::MenuOpt_ClearVO{});
                                            postEvent(event::Menu_Show{});
                                        }});
    BaseInfoHelper::showTopRight(*this, [this] { closeTapped(); });
    for (const char* help : {"Button_explain", "Button_explain_3"}) {
        onClick(help, [] { postEvent(event::Explain_Show{EXPLAIN_ID::PeakArena}); });
    }
    onClick("Button_glory", [] { openScreen<PalaceHallHelper>(); });
    onClick("Button_progress", [] { openScreen<TournamentProcessHelper>(); });
    onClick("Button_reward", [] { openScreen<GTAwardHelper>(); });
    onClick("Button_shop", [] { open(route::CurrencyShop{3}); });
    onClick("Button_join", [] {
        if (manager().canApply()) model().sendMessage(REQUEST::APPLY);
    });
    onClick("Button_enter", [this] { updateView(); });
    onClick("Button_mine", [] {
        if (manager()._curView == Manager::main) openScreen<GT_CombatHelper>(Manager::self_combat);
    });
    onClick("Button_report", [this] { review(); });
    onClick("Button_mine_Copy", [] { postEvent(event::TeamView_OpenView{.mT = 3, .formationID = FORMATION_ID_0}); });
    // Switches from the final to the team bracket, and from any other view to the final.
    onClick("Button_review_32",
            [this] { updateViewB(manager()._curView == Manager::final ? Manager::team : Manager::final); });
    onClick("CheckBox_list", [this] { toggleServerList(); });
    onClick("btn_showList", [this] { toggleServerList(); });
    // The list must exist before update() runs, because update() ends up in serverList(), which
    // loads rows into it.
    servers_ = make<TableViewLogic<int, GT_serverListNode>>(*this, "Panel_list", ListSettings{.gap = 0});
    update();
    serverList();
}

void GlobalTournamentView::onClose() {
    // The countdown's callback holds this view, so the countdown is taken off the label on
    // closing.
    CCX::removeAsCountdownText(text("Text_war_info_3"));
    worship_.uninit();
    // With no stage remembered, the next update() has no ended result stage to ask results for.
    stage_.reset();
    manager()._curView = Manager::main;
}

// Turns each kind of news into the smallest redraw that covers it. list only settles the
// bookkeeping of results, while clickBtn also draws the bracket that _curView names.
void GlobalTournamentView::hear(const event::GT_refreshView& news) {
    switch (news.name) {
        case Name::group: return serverList();
        // The ring goes out first, since after applying there is nothing left to draw the eye to
        // on the join button.
        case Name::apply: ring(false, nullptr); return texts(stage_.value_or(0));
        case Name::update: return update();
        case Name::list: return forgetResultsDrawnTooSoon();
        case Name::clickBtn: forgetResultsDrawnTooSoon(); return checkTeamOrFinal(manager()._curView);
        case Name::worship: return worship_.updateInfo(&model().getWorshipData());
        case Name::huigu:
            node("Panel_like").setVisible(false);
            node("Panel_bottom_1").setVisible(true);
            return updateViewB(Manager::final);
        case Name::close: return closeView();
        default: return;
    }
}

void GlobalTournamentView::update() {
    const int stage = manager().getCurStepOrTime();
    // The server may push the stage that follows a result stage before that stage's countdown has ended here, which
    // then asks for nothing: the bracket is asked for all the same, so that the new results run in.
    if (stage_ && isResultStage(*stage_) && stage > *stage_) askForResults(*stage_);
    // Entering a new result stage clears the mark, so its results can be asked for once it ends.
    // Going from 7 to 8 asks for 7; reaching 9 clears the mark, and going on to 10 asks for 9.
    if (stage_ != stage && isResultStage(stage)) resultsFor_.reset();
    stage_ = stage;
    manager().setCurStep(stage);
    state_ = manager().checkPlayerState();
    const bool worshipStage = stage == 31;
    node("Panel_1").setVisible(!worshipStage);
    node("Panel_serverlist").setVisible(!worshipStage);
    node("CheckBox_list").setVisible(!worshipStage);
    const bool listShown = node("Panel_serverlist").isVisible();
    node("Panel_72").setVisible(!listShown);
    node("btn_showList").setVisible(!listShown);
    node("Panel_like").setVisible(worshipStage && !bracket_);
    text("Text_246").setString(formatLang(periodFormat_, manager()._curPeriod));
    if (worshipStage) {
        // An open bracket keeps its own view value through a refresh in the worship stage;
        // otherwise the view becomes worship.
        manager()._curView = bracket_ ? manager()._curView : static_cast<int>(Manager::worship);
        const pb::DseGlobalContestWorshipData& worship = model().getWorshipData();
        // The champion's data is requested only while the model has no positive version of it;
        // later refreshes draw from the model.
        if (!worship.has_version() || worship.version() <= 0) {
            model().sendMessage(REQUEST::WORSHIPDATA, {.version = manager()._curPeriod});
        } else {
            worship_.updateInfo(&worship);
        }
        worship_.setTime();
    }
    stageCountdown(stage);
    buttons(stage);
    texts(stage);
    serverList();
    // Comes last because buttons() may show or hide the server list, and the room for the bracket
    // depends on that.
    fitBracket();
}

// Splits the time left into seconds, phase and flag, starts the label's countdown and writes the
// stage and round lines. Phase 1 names the current round and phase 2 the one after it. The old
// countdown is removed first, so two never run on the same label.
void GlobalTournamentView::stageCountdown(int stage) {
    pb::DseEnterGlobalContest& enter = model().getEnterData();
    const int r = enter.roundnum();
    int c = manager().getCountDown();
    int phase = 0;
    int flag = 0;
    Label& place = text("Text_war_info_3");
    CCX::removeAsCountdownText(place);
    place.setString("");
    // The outer lambda refers to phase and flag, and calling it copies their values at that moment
    // into the callback. So onEnd() must be called after both are settled, and the callback stays
    // valid once this method has returned.
    const auto onEnd = [this, r, &phase, &flag] { return [this, r, phase, flag] { countdownEnded(r, phase, flag); }; };
    if (stage > 0 && stage < 31 && c >= 0) {
        if (r > 0) {
            // Takes off the rounds before the current one. With c = 700 and r = 3 it gives 700 - 2
            // * 300 = 100. A result of zero or less leaves c as it was, as do states 3 and 17. The
            // 64-bit product cannot overflow.
            const std::int64_t shifted = c - (static_cast<std::int64_t>(r) - 1) * kRoundLength;
            if (shifted > 0 && enter.state() != 3 && enter.state() != 17) c = static_cast<int>(shifted);
        }
        const GlobalTournamentData::Split split = model().handleCountDown(c);
        int seconds = split.seconds;
        phase = split.phase;
        flag = split.flag;
        // During a round, zero seconds stands for a full round still to run, so the branch below
        // is reached only when no round is on.
        if (seconds == 0 && r > 0) seconds = kRoundLength;
        if (seconds == 0) {
            // The stage's time point has come: ask once for what follows, and keep the lines as they are.
            if (askedFor_ != enter.nexttime()) {
                // Remembering the time point keeps repeated refreshes at zero from sending ENTER
                // again; a new nexttime allows one more request.
                askedFor_ = enter.nexttime();
                model().sendMessage(REQUEST::ENTER);
            }
            return;
        }
        // In states 4 and 18 with a round on, only the round line is written and no countdown is
        // started.
        if ((enter.state() == 4 || enter.state() == 18) && r > 0) {
            phase = 1;
        } else {
            // States 3 and 17 with a round on force phase 2, which also makes the label count down
            // to a start.
            if ((enter.state() == 3 || enter.state() == 17) && r > 0) phase = 2;
            showCountdown(place, seconds, manager().getInfoStartOrEndDes() || phase == 2, onEnd());
        }
    }
    // Without a known next time there is nothing to count down to, and the server's push is awaited.
    if ((stage == 0 && enter.has_nexttime()) || stage == 31) {
        if (c >= 0) showCountdown(place, c, true, onEnd());
    }
    Label& stageLine = text("Text_war_info_1");
    stageLine.setVisible(stage != 0);
    stageLine.setString(GlobalTournamentManager::getStageName(stage));
    manager()._isAddRound = false;
    Label& roundLine = text("Text_war_info_2");
    if (phase == 1 && r > 0) {
        roundLine.setString(getLang("peakArena_info_t_1", enter.roundnum()));
    } else if (phase == 2 && r > 0) {
        manager()._isAddRound = true;
        // Shows the round to come: with roundnum 2 the line says 3. Widening before adding keeps
        // the largest int from overflowing.
        roundLine.setString(getLang("peakArena_info_t_2", static_cast<std::int64_t>(enter.roundnum()) + 1));
    } else {
        roundLine.setString("");
    }
}

// Receives the round, phase and flag as they stood when the countdown was started, while the enter
// data is read as it is now. Depending on both it asks the server again, redraws locally, or does
// nothing.
void GlobalTournamentView::countdownEnded(int roundBefore, int phase, int flag) {
    // The countdown that ended goes first: a refresh below may start the next one on the same label.
    Label& place = text("Text_war_info_3");
    CCX::removeAsCountdownText(place);
    place.setString("");
    pb::DseEnterGlobalContest& enter = model().getEnterData();
    if (enter.state() == 1 && model().getGameidList().empty()) model().sendMessage(REQUEST::SERVERLIST);
    // Clears the round in the model's own data, as enter is a reference, so the redraw that
    // follows sees no round on. It applies when round 5 or 7 ends in phase 1 with a positive flag.
    if ((roundBefore == 5 || roundBefore == 7) && phase == 1 && flag > 0) enter.set_roundnum(0);
    const int state = enter.state();
    if (roundBefore <= 0 && enter.playerstate() <= state) {
        // After a result stage the bracket is asked for behind the stage, so that its reply is drawn in the stage
        // that follows: that is where the new results show, their lines running in.
        const int ended = stage_.value_or(0);
        // The ended stage is copied into the callback, because stage_ may have moved on when the
        // delay is over. ENTER is sent before the request for results.
        after(kRetryDelay, [this, ended] {
            model().sendMessage(REQUEST::ENTER);
            if (isResultStage(ended)) askForResults(ended);
        });
    } else if (oneOf(state, {3, 5, 17, 19}) || isSeriesStage(state) || flag > 0) {
        // Phase 1 needs only a redraw from the data at hand; any other phase asks the server for
        // the new state.
        const auto next = [this, phase] {
            if (phase != 1) return model().sendMessage(REQUEST::ENTER);
            update();
        };
        // States 5 and 19 go on at once, the others after the retry delay.
        if (state == 5 || state == 19) {
            next();
        } else {
            after(kRetryDelay, next);
        }
    }
}

// Sends one request per result stage. The mark is set in the same step as it is tested, so the
// countdown's end and a server push for the same stage do not both ask.
void GlobalTournamentView::askForResults(int resultStage) {
    if (std::exchange(resultsFor_, resultStage) == resultStage) return;
    manager()._isMove = true;
    model().requestPlayerList();
}

void GlobalTournamentView::forgetResultsDrawnTooSoon() {
    // A bracket that comes while the server still names the result stage shows nothing new: the next stage's asks
    // again.
    if (stage_ && resultsFor_ == *stage_) resultsFor_.reset();
}

// Sets each button from the stage, the player's state and whether a bracket is open. The state
// decides first, then an open bracket hides report and mine again, and what depends on the server
// list is settled after the list itself.
void GlobalTournamentView::buttons(int stage) {
    Button& join = button("Button_join");
    Node& enterButton = node("Button_enter");
    Node& report = node("Button_report");
    Node& mine = node("Button_mine");
    Node& formation = node("Button_mine_Copy");
    // Before the first stage there is nothing to join, enter or review, so the method hides those
    // and leaves early.
    if (stage <= 0) {
        for (const char* name : {"Button_join", "CheckBox_list", "Button_enter", "Panel_serverlist", "Button_report",
                                 "Button_mine", "Button_review_32"}) {
            node(name).setVisible(false);
        }
        node("Panel_72").setVisible(true);
        node("btn_showList").setVisible(true);
        return;
    }
    const pb::DseEnterGlobalContest& enter = model().getEnterData();
    const bool mainView = manager()._curView == Manager::main && !bracket_;
    const bool canEnter = manager().checkCanEnter();
    switch (state_) {
        case State::normal:
            join.setVisible(stage < 2);
            // In stages 17 and 18 the player must be less than two stages behind. At stage 17 a
            // playerstate of 16 shows the button and 15 hides it; at stage 18 it takes at least
            // 17.
            enterButton.setVisible(canEnter &&
                                   ((stage != 17 && stage != 18) || std::int64_t{stage} - enter.playerstate() < 2));
            node("Panel_serverlist").setVisible(stage <= 15);
            report.setVisible(mainView && stage > 4 && stage < 31);
            mine.setVisible(mainView && stage > 4 && stage <= 31);
            break;
        case State::level_lack:
            join.setVisible(stage < 2);
            enterButton.setVisible(canEnter && !oneOf(stage, {3, 4, 17, 18}));
            node("Panel_serverlist").setVisible(stage <= 15);
            report.setVisible(mainView && stage > 4 && stage < 31);
            mine.setVisible(false);
            break;
        case State::day_lack:
            join.setVisible(false);
            enterButton.setVisible(canEnter && stage > 17);
            node("Panel_serverlist").setVisible(false);
            report.setVisible(stage > 17 && stage < 31);
            mine.setVisible(false);
            break;
    }
    // The day_lack case shows report without looking at the bracket, so an open bracket has to
    // override it here.
    if (bracket_) {
        report.setVisible(false);
        mine.setVisible(false);
    }
    // A list put away and brought back by the refresh comes back with its rows, not as an empty frame.
    node("CheckBox_list").setVisible(node("Panel_serverlist").isVisible());
    node("Panel_list").setVisible(node("Panel_serverlist").isVisible());
    formation.setVisible(stage < 31);
    mine.child<Label>("txt").setString(getLang(state_ == State::normal ? "peakArena_combat_title_5" : "战况回顾"));
    const int key = manager().getTxtKey();
    // A key of zero or less has no text of its own, and the label is emptied.
    report.child<Label>("txt").setString(key > 0 ? getLang(fmt::format("peakArena_report_{}", key)) : "");
    const bool listShown = node("Panel_serverlist").isVisible();
    node("Panel_72").setVisible(!listShown);
    node("btn_showList").setVisible(!listShown);
    node("Panel_bottom_1").setVisible(stage < 31 || (bracket_ != nullptr));
    node("Button_review_32").setVisible(manager()._isReview && bracket_);
    // A player who lacks the level and has not applied is pointed to joining, in stages below 2.
    // Otherwise the ring marks the enter button while a round is on, and below stage 18 only for
    // the normal state.
    if (state_ == State::level_lack && !manager()._isApply) {
        ring(stage < 2, "Button_join");
    } else {
        const bool lit = canEnter && enter.roundnum() > 0 && (state_ == State::normal || stage > 17);
        ring(lit, "Button_enter");
    }
}

// Keeps at most one ring. Switching off uses the remembered button and ignores the name passed, so
// a caller need not know which one is lit. The pointer is stored without a copy, so the name must
// outlive the ring, as the string literals passed here do.
void GlobalTournamentView::ring(bool on, const char* name) {
    if (!on) {
        if (ringOn_ && ringButton_) CCX::removeAroundParticleFrom(node(ringButton_));
        ringOn_ = false;
        ringButton_ = nullptr;
        return;
    }
    // While a ring is lit, further calls to light one change nothing, so a refresh does not stack
    // particles.
    if (ringOn_) return;
    ringOn_ = true;
    ringButton_ = name;
    CCX::createAroundParticleTo(node(name), {.inset = kRingInset});
}

// Writes the line on the player's standing, then the progress line and the join button. In
// day_lack only the first is written and the rest is left as it was.
void GlobalTournamentView::texts(int stage) {
    const pb::DseEnterGlobalContest& enter = model().getEnterData();
    Label& description = text("Text_cant_join");
    if (state_ == State::day_lack) return description.setString(getLang("peakArena_des_time"));
    if (manager()._isApply) {
        // Counts how many stages the player's progress lies behind the current state, in 64 bits
        // so that the subtraction cannot overflow.
        const std::int64_t behind = std::int64_t{enter.state()} - enter.playerstate();
        const bool early = oneOf(enter.state(), {3, 4, 5});
        // With no round on, a known playerstate is enough. During a round the gap must exceed 3 in
        // states 3 to 5 and 2 elsewhere: state 5 with playerstate 1 gives 4 and shows, state 8
        // with playerstate 6 gives 2 and does not.
        const bool shows =
            enter.has_playerstate() && (enter.roundnum() <= 0 || (early && behind > 3) || (!early && behind > 2));
        std::string line;
        if (shows) {
            const int k = manager().getDesKeyByState();
            const std::string word = getLang(stage >= 17 && enter.playerstate() >= 17 ? "全服" : "多服");
            const std::string key = fmt::format("peakArena_des_{}", k);
            // The text for key 2 takes the word twice, the others once. A key of zero or less
            // leaves the line empty.
            if (k == 2) {
                line = getLang(key, word, word);
            } else if (k > 0) {
                line = getLang(key, word);
            }
        }
        description.setString(line);
    } else {
        description.setString(enter.state() > 1 ? getLang("peakArena_des_1") : "");
    }
    text("Text_start_time")
        .setString(getLang(fmt::format("peakArena_progress_{}", model().getTournamentProcessStep())));
    Button& join = button("Button_join");
    join.child<Label>("txt").setString(getLang(manager()._isApply ? "已报名" : "报名空"));
    // Once applied, the button is dimmed and disabled, so a second application cannot be sent from
    // it.
    join.setBright(!manager()._isApply);
    join.setEnabled(!manager()._isApply);
}

void GlobalTournamentView::serverList() {
    const std::vector<int>& servers = model().getGameidList();
    // An empty list is requested rather than drawn; the group news calls this method again.
    if (servers.empty()) return model().sendMessage(REQUEST::SERVERLIST);
    servers_->reloadData(servers);
}

// The panel's visibility on entry decides the direction. The list, its frame and the check box go
// one way, the button that brings them back and Panel_72 the other.
void GlobalTournamentView::toggleServerList() {
    const bool shown = node("Panel_serverlist").isVisible();
    node("Panel_list").setVisible(!shown);
    node("Panel_serverlist").setVisible(!shown);
    node("CheckBox_list").setVisible(!shown);
    node("btn_showList").setVisible(shown);
    node("Panel_72").setVisible(shown);
    fitBracket();
}

// An open bracket takes the middle of the screen beside the server list while the list shows, so that the list and
// its toggle stay in sight and in reach, and shrinks to that room where it is narrower than the bracket; with the
// list put away it has the whole middle.
void GlobalTournamentView::fitBracket() {
    Node& team = node("Panel_team");
    const Node& middle = *team.getParent();
    const Size room = middle.getContentSize();
    const Size was = team.getContentSize();
    // The left edge is worked out from the anchor and held fixed while the width changes. At x =
    // 500 with anchor 0.5 and width 600 it is 200.
    const float left = team.getPosition().x - team.getAnchorPoint().x * was.width;
    float width = room.width - left;
    if (const Node& list = node("Panel_serverlist"); list.isVisible()) {
        // The list's left edge is brought into the panel's parent space, so it can be compared
        // with left. With the list at 1000 and left at 200 the width is 1000 - 12 - 200 = 788.
        width = middle.convertToNodeSpace(list.getWorldBox().origin()).x - kBesideList - left;
    }
    team.setContentSize({width, was.height});
    team.setPosition({left + team.getAnchorPoint().x * width, team.getPosition().y});
    fitWorship(left, width);
    if (!bracket_) return;
    Node& view = bracket_->getView();
    const Size size = view.getContentSize();
    // Scales down only. A bracket 985 wide in a room of 788 gets 0.8, and one that fits keeps 1.
    const float scale = std::min(1.f, width / size.width);
    const Vec2 anchor = view.getAnchorPoint();
    view.setScale(scale);
    // Centres the bracket whatever its anchor: the offset from the middle is scaled along with the
    // view and is zero for an anchor of 0.5.
    view.setPosition(Vec2{width / 2, was.height / 2} +
                     Vec2{size.width * (anchor.x - .5f), size.height * (anchor.y - .5f)} * scale);
}

// The champion's panel fills the middle; while the server list shows, it shrinks into the room beside the list, as a
// bracket does, so that the list and its toggle are not hidden under it.
void GlobalTournamentView::fitWorship(float left, float width) {
    Node& like = node("Panel_like");
    // The home position is taken once, before the panel is first moved. Reading it on later calls
    // would add each shift to the one before.
    if (!likeHome_) likeHome_ = like.getPosition();
    const Size full = like.getContentSize();
    // With anchor 0.5, height 600 and scale 0.8 the panel is raised by 0.5 * 600 * 0.2 = 60, which
    // makes up for the top half shrinking from 300 to 240.
    const float scale = std::min(1.f, width / full.width);
    const Vec2 anchor = like.getAnchorPoint();
    like.setScale(scale);
    // Shrunk, it keeps its top in line with the list's.
    like.setPosition(scale < 1 ? Vec2{left + anchor.x * full.width * scale,
                                      likeHome_->y + (1 - anchor.y) * full.height * (1 - scale)}
                               : *likeHome_);
}

// Stages 3, 4, 17 and 18 open a combat screen of their own; the others lead to a bracket inside
// this view.
void GlobalTournamentView::updateView() {
    const int stage = stage_.value_or(0);
    if (stage == 3 || stage == 4) return void(openScreen<GT_CombatHelper>(Manager::s_select));
    if (stage == 17 || stage == 18) return void(openScreen<GT_CombatHelper>(Manager::a_select));
    updateViewB(Manager::main);
}

// Chooses what to look back on by the manager's text key, the same key that labels the report
// button. Keys 1 and 3 open a separate screen, the rest a bracket here.
void GlobalTournamentView::review() {
    const int stage = stage_.value_or(0);
    if (stage == 16 || stage == 17 || stage >= Manager::GLOBALCONTEST_STAGE_WORSHIP) manager()._isReview = true;
    const int key = manager().getTxtKey();
    model().requestPlayerList(key == 2);
    switch (key) {
        case 1: return void(openScreen<GT_CombatHelper>(Manager::s_32));
        case 6:
        // Keys 2 and 6 show the team bracket up to stage 15 and the final from stage 16 on.
        case 2: return updateViewB(stage <= 15 ? Manager::team : Manager::final);
        case 3: return void(openScreen<GT_CombatHelper>(Manager::a_32));
        case 4: return updateViewB(Manager::team);
        case 7:
        case 5: return updateViewB(stage == 28 ? Manager::team : Manager::final);
        default: return;
    }
}

void GlobalTournamentView::updateViewB(int view) {
    manager()._curView = view;
    // The first call only asks for the players and returns. _curView is already set by then, so
    // the clickBtn news can draw the chosen bracket. Later calls draw at once from the list in the
    // model.
    if (!std::exchange(listAsked_, true)) return model().requestPlayerList(true);
    checkTeamOrFinal(view);
}

// Opens the bracket that fits, replacing the one that is open. The stage has the first word: 5 to
// 11 and 19 to 25 give the team bracket whatever view asks for. At stage 13 view team gives the
// team bracket and any other the final; at stage 17 view main gives neither.
void GlobalTournamentView::checkTeamOrFinal(int view) {
    if (model()._playerlist.empty()) return;
    const int stage = stage_.value_or(0);
    Ref<BaseLogic> chosen;
    if ((stage >= 5 && stage <= 11) || (stage >= 19 && stage <= 25) || view == Manager::team) {
        chosen = make<GT_FightTeam>();
        manager()._curView = Manager::team;
        button("Button_review_32").child<Label>("txt").setString(getLang("四强回顾"));
    } else if ((stage >= 12 && stage <= 16) || stage >= 26 || view == Manager::final) {
        if (oneOf(stage, {12, 15, 26, 27, 28, 29, 30})) model().sendMessage(REQUEST::GUESSDATA);
        chosen = make<GT_FightFinal>();
        manager()._curView = Manager::final;
        button("Button_review_32").child<Label>("txt").setString(getLang("32强回顾"));
    }
    node("Button_review_32").setVisible(manager()._isReview);
    if (!chosen) return;
    // The old bracket is closed before the new one opens in the same panel, so the two never
    // overlap there.
    if (bracket_) bracket_->closeAtOnce();
    node("Panel_team").setVisible(true);
    node("Panel_like").setVisible(false);
    chosen->openView(&node("Panel_team"), this);
    bracket_ = chosen;
    fitBracket();
    hideTopBtn(false);
    hideBottomBtn(false);
}

void GlobalTournamentView::hideTopBtn(bool visible) {
    for (const char* name : {"Button_glory", "Button_progress", "Button_reward", "Button_shop"}) {
        node(name).setVisible(visible);
    }
}

void GlobalTournamentView::hideBottomBtn(bool visible) {
    node("Button_report").setVisible(visible);
    node("Button_mine").setVisible(visible && state_ == State::normal);
}

// With a bracket open, the close button and the escape key go back to the hub; the next tap leaves
// the screen.
void GlobalTournamentView::closeTapped() {
    if (bracket_) return closeBracket();
    closeView();
}

void GlobalTournamentView::closeBracket() {
    bracket_->closeAtOnce();
    // Must be cleared before buttons() and fitBracket() below, which both treat a set bracket_ as
    // an open one.
    bracket_ = nullptr;
    manager()._isReview = false;
    manager()._isMove = false;
    hideTopBtn(true);
    node("Button_report").setVisible(true);
    node("Button_mine").setVisible(state_ == State::normal);
    node("Panel_team").setVisible(false);
    node("Button_review_32").setVisible(false);
    manager()._curView = Manager::main;
    // In the worship stage the champion's panel was hidden when the bracket opened and returns
    // here.
    if (stage_.value_or(0) >= 31) {
        node("Panel_like").setVisible(true);
        node("Panel_bottom_1").setVisible(false);
    }
    // Has the last word on the buttons shown above, since it applies the rules of the stage.
    buttons(stage_.value_or(0));
    fitBracket();
}

}  // namespace zorvy
