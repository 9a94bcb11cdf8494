/*
 * Draws a knockout bracket of seven positions: four outer guilds, the two who went through and the
 * winner. UpdateInfo is the hub: it settles day, step, review mode and view, has takeRecords copy
 * the guilds from the war model into _pkgList, and the other methods then set icons, lines and
 * buttons from those copies. A tab tap comes back through UpdateInfo, while news of support renews
 * the copies without reading the bracket again. onOpen has to run before any of this, since it
 * creates the icons that a refresh dereferences.
 */
#include "screens/guildwar/GuildWar_GvG_Team.h"

#include <fmt/format.h>

#include "core/ExplainId.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/events/GuideEvents.h"
#include "core/events/ViewEvents.h"
#include "engine/widgets/CheckBox.h"
#include "model/guild/GuildInfo.h"
#include "model/guild/GuildWarData.h"
#include "net/HeartBeatManager.h"
#include "screens/guildwar/GuildWar_History.h"
#include "ui/toolkit/Decorations.h"

namespace zorvy {
namespace {

using News = event::GuildWarView::Kind;

constexpr const char* kPositionNodes[] = {"ProjectNode_10", "ProjectNode_11", "ProjectNode_13", "ProjectNode_14",
                                          "ProjectNode_12", "ProjectNode_15", "ProjectNode_18"};
/// The lines, by number from 1, and the position that each follows.
constexpr const char* kLines[] = {"leitai_line1", "leitai_line2", "leitai_line5", "leitai_line6",
                                  "leitai_line3", "leitai_line7", "leitai_line4", "leitai_line8"};
// Position 7 has no entry, so loops over the marks must stop before kPositions.
constexpr const char* kSupportMarks[] = {"Text_support_1", "Text_support_0", "Text_support_3",
                                         "Text_support_4", "Text_support_5", "Text_support_6"};
constexpr int kGroups = 4;
constexpr float kReviewLift = 40;
/// Where each round's guilds stand in the bracket's list, from 0, and where the champion's slot is.
constexpr int kRoundSlots[] = {0, 16, 24, 28, 30};

GuildWarData& war() {
    return GuildWarData::get();
}

bool isStep(WARSTEP step, std::initializer_list<WARSTEP> steps) {
    return std::ranges::find(steps, step) != steps.end();
}

}  // namespace

GuildWar_GvG_Team::GuildWar_GvG_Team() : ViewBaseLogic("juntuanzhan/juntuanzhan_mainView_1") {}

void GuildWar_GvG_Team::initEventListener() {
    registerEventListener<event::GuildWarView>([this](const event::GuildWarView& news) {
        // Handing _isReview back keeps the current mode; the default argument would end the
        // review.
        if (news.kind == News::update_upgrade) return UpdateInfo(_isReview);
        if (news.kind == News::update_supportNum) {
            // The copies are renewed first, because both calls below read _pkgList.
            refreshRecords();
            updateGuessBtn();
            return UpdateSupportedNum();
        }
        if (news.kind == News::notify_md5_Update) node("notice_deploy").setVisible(war()._hasNewNotice);
    });
    registerEventListener<event::GuildWarTapItem>(
        [this](const event::GuildWarTapItem& tap) { openCard(tap.position); });
}

void GuildWar_GvG_Team::onOpen() {
    _upDay = war()._upgradeDay;
    _step = war()._curStep;
    for (const char* line : kLines) node(line).setVisible(false);
    for (const char* mark : kSupportMarks) node(mark).setVisible(false);
    for (int k = 1; k <= kPositions - 1; ++k) node(fmt::format("Button_guess_{}", k)).setVisible(false);
    node("Button_50").setVisible(false);
    node("notice_deploy").setVisible(war()._hasNewNotice);

    // The 16 and 8 are the numbers that UpdateInfo later hands to setNull for the group view.
    for (int position = 1; position < kPositions; ++position) {
        icons_[position - 1] = std::make_unique<GuildWar_GvG_Icon>(*this, node(kPositionNodes[position - 1]),
                                                                   position <= 4 ? 16 : 8, position);
    }
    bigIcon_ = std::make_unique<GuildWar_GvG_IconBig>(*this, node(kPositionNodes[kPositions - 1]), kPositions);

    for (int tab = 1; tab <= kGroups; ++tab) onClick(fmt::format("CheckBox_{}", tab), [this, tab] { tapLabel(tab); });
    for (int k = 1; k < kPositions; ++k) onClick(fmt::format("Button_guess_{}", k), [this, k] { tapChip(k); });
    for (int k = 1; k <= 3; ++k) onClick(fmt::format("Button_check_f_{}", k), [this, k] { tapViewBat(k); });
    onClick("Button_situation", [] {
        war()._batTag = false;
        postEvent(event::GuildWarView{News::updgrade_enterBattle});
    });
    onClick("Button_50", [] {
        if (!GuildInfo::get()._hasGuild) {
            showTips(getLang("没有加入军团"));
            return postEvent(event::MenuOpt_ClearVO{});
        }
        war().showGuildBattleNotify();
    });
    onClick("Button_explain", [] { postEvent(event::Explain_Show{EXPLAIN_ID::GuildWar}); });
    text("Text_129").setString(getLang("第%s届军团争霸赛", war()._curTmpIdx) + war().getRegionDesc());
    chooseDefaultTab(_upDay);
}

// Selects the group in which the player's guild started, up to day 2. Slots count from 0 here,
// four to a group: slot 6 gives 6 / 4 + 1 = 2. If the guild is not among the first sixteen, _label
// stays as it was.
void GuildWar_GvG_Team::chooseDefaultTab(int day) {
    const std::string own = GuildInfo::get().getSelfID();
    const auto& slots = war()._pkgBattlePlayoff.guildlist();
    if (day <= 2 && GuildInfo::isGuildId(own)) {
        for (int slot = 0; slot < kRoundSlots[1] && slot < slots.size(); ++slot) {
            if (slots[slot] == own) {
                _label = slot / 4 + 1;
                break;
            }
        }
    }
    for (int tab = 1; tab <= kGroups; ++tab) button(fmt::format("CheckBox_{}", tab)).setSelected(tab == _label);
}

// Maps a position to the flat guild list: 1 to 16 are the starters, 17 to 24 the
// quarter-finalists, 25 to 28 the final four, 29 and 30 the finalists, 31 the champion. Group 3
// thus covers slots 9 to 12, 21, 22 and 27, and the other view 25 to 31.
int GuildWar_GvG_Team::slotOf(int position) const {
    if (!_isUi1) return 24 + position;
    const int g = _label;
    constexpr int kOffsets[] = {-3, -2, -1, 0};
    if (position <= 4) return 4 * g + kOffsets[position - 1];
    if (position == 5) return 15 + 2 * g;
    if (position == 6) return 16 + 2 * g;
    return 24 + g;
}

// A vacant position gives an empty id, so two vacant positions compare equal; rule out the empty
// id before matching guilds.
std::string GuildWar_GvG_Team::idAt(int position) const {
    const auto& record = _pkgList[position - 1];
    return record ? record->guildid() : "";
}

void GuildWar_GvG_Team::UpdateInfo(bool isReview) {
    GuildWarData& model = war();
    if (isReview) {
        _upDay = 2;
        _step = WARSTEP::BATTLE;
        // Tested while _isReview still holds the old value, so the default tab is chosen on
        // entering the review and not at each refresh, which would undo a tab tap at once.
        if (!_isReview) chooseDefaultTab(_upDay);
    } else if (model._curStage == WARSTEP::FREE && model._curStep == WARSTEP::FREE) {
        // Between seasons the day lies past the final, so showRoundTitle finds no round and keeps
        // its default title.
        _upDay = GuildWarClock::kFinalDay + 1;
    } else {
        _upDay = model._upgradeDay;
        _step = model._curStep;
    }
    _isReview = isReview;
    model._isReviewFromUpgrade = isReview;

    // Day 2 before AWARD still shows the groups, day 2 at AWARD the final four. This must be
    // settled before takeRecords, because slotOf reads it.
    _isUi1 = isReview || (model._curStage != WARSTEP::FREE && (_upDay <= 1 || (_upDay == 2 && _step < WARSTEP::AWARD)));
    takeRecords();

    Node& third = node("Button_check_f_3");
    // The layout's height is remembered once. Adding the lift to the current height instead would
    // raise the button by another 40 at each review refresh.
    if (!thirdResultY_) thirdResultY_ = third.getPosition().y;
    third.setPosition({third.getPosition().x, *thirdResultY_ + (isReview ? kReviewLift : 0)});
    showRoundTitle();
    showEnterButton();
    const std::int64_t now = Time::getTime();
    node("Button_50").setVisible(model.WARTIME.pickupStart < now && now < model.WARTIME.UpgradeEnd + kSecondsPerHour);
    for (int tab = 1; tab <= kGroups; ++tab) node(fmt::format("CheckBox_{}", tab)).setVisible(_isUi1);

    for (int position = 1; position < kPositions; ++position)
        icons_[position - 1]->setNull(position <= 4 ? (_isUi1 ? 16 : 4) : (_isUi1 ? 8 : 2));
    bigIcon_->setNull(_isUi1 ? 4 : 1);
    // showDecided leaves open matches untouched, so lines, result buttons and lifts go back to
    // their undecided state first. Otherwise a tab would keep the winners of the one shown before
    // it.
    for (const char* line : kLines) node(line).setVisible(false);
    updateGuessBtn();
    UpdateSupportedNum();
    for (int k = 1; k <= 3; ++k) node(fmt::format("Button_check_f_{}", k)).setVisible(false);
    for (int position = 1; position < kPositions; ++position) {
        icons_[position - 1]->setLift(true);
        icons_[position - 1]->setPlayer(_pkgList[position - 1] ? &*_pkgList[position - 1] : nullptr);
    }
    bigIcon_->setPlayer(_pkgList[kPositions - 1] ? &*_pkgList[kPositions - 1] : nullptr);
    showDecided();
    if (!isReview) UpdateSupportedNum();
}

void GuildWar_GvG_Team::takeRecords() {
    const auto& slots = war()._pkgBattlePlayoff.guildlist();
    for (int position = 1; position <= kPositions; ++position) {
        const int slot = slotOf(position);
        // Emptied before the checks, so a slot without a valid guild cannot keep the guild of the
        // previous tab.
        _pkgList[position - 1].reset();
        if (slot > slots.size() || !GuildInfo::isGuildId(slots[slot - 1])) continue;
        if (const pb::GuildBattleData* guild = war().getPlayoffGuildData(slots[slot - 1]))
            _pkgList[position - 1] = *guild;
    }
}

void GuildWar_GvG_Team::refreshRecords() {
    // Assigning through the optional keeps each record at the address that setPlayer was given. A
    // guild that the model does not find keeps its last copy.
    for (std::optional<pb::GuildBattleData>& record : _pkgList) {
        if (!record) continue;
        if (const pb::GuildBattleData* guild = war().getPlayoffGuildData(record->guildid())) *record = *guild;
    }
}

// Rounds 1 and 3 hold their title until REMATCH, rounds 2 and 4 until AWARD. Day 1 at REMATCH
// therefore already reads 8进4, and day 2 at AWARD reads 半决赛. The comparisons depend on the order
// of WARSTEP's values.
void GuildWar_GvG_Team::showRoundTitle() {
    const int day = _upDay;
    const WARSTEP step = _step;
    std::string title = "本期结束";
    if (_isReview) {
        title = "分组战况";
    } else if ((day == 1 && step < WARSTEP::REMATCH) || (day == 0 && step == WARSTEP::REMATCH)) {
        title = "16进8";
    } else if ((day == 2 && step < WARSTEP::AWARD) || (day == 1 && step == WARSTEP::REMATCH)) {
        title = "8进4";
    } else if ((day == 3 && step < WARSTEP::REMATCH) || (day == 2 && step >= WARSTEP::AWARD)) {
        title = "半决赛";
    } else if ((day == 4 && step < WARSTEP::AWARD) || (day == 3 && step == WARSTEP::REMATCH)) {
        title = "决赛";
    }
    text("Text_156").setString(getLang(title));
}

bool GuildWar_GvG_Team::ownGuildInRound(bool forSupport) const {
    const std::string own = GuildInfo::get().getSelfID();
    if (!GuildInfo::isGuildId(own) || war().ownMap.nodes.empty()) return false;
    if (!forSupport && _step == WARSTEP::AWARD) return false;
    const auto& slots = war()._pkgBattlePlayoff.guildlist();
    // At most one round fits a given day and step, so the first match decides. For the map, day 2
    // in BATTLE means round 2, slots 16 to 23 counted from 0; day 2 at REMATCH already means round
    // 3, slots 24 to 27. For support, AWARD also belongs to the coming round. kRoundSlots must
    // reach up to kFinalDay.
    for (int round = 1; round <= GuildWarClock::kFinalDay; ++round) {
        const bool inWindow = forSupport
                                  ? (_upDay == round && _step == WARSTEP::REMATCH_A) ||
                                        (_upDay == round - 1 && isStep(_step, {WARSTEP::AWARD, WARSTEP::REMATCH}))
                                  : (_upDay == round && isStep(_step, {WARSTEP::REMATCH_A, WARSTEP::BATTLE})) ||
                                        (_upDay == round - 1 && _step == WARSTEP::REMATCH);
        if (!inWindow) continue;
        for (int slot = kRoundSlots[round - 1]; slot < kRoundSlots[round] && slot < slots.size(); ++slot) {
            if (slots[slot] == own) return true;
        }
        return false;
    }
    return false;
}

void GuildWar_GvG_Team::showEnterButton() {
    Button& enter = button("Button_situation");
    enter.setVisible(!_isReview && ownGuildInRound(false));
    const bool fighting = _step == WARSTEP::BATTLE;
    enter.setCaption(getLang(fighting ? "进入比赛" : "查看对手"));
    // Pictures and particles change when the fighting state flips, not at each refresh.
    if (fighting == _btnBatFx) return;
    _btnBatFx = fighting;
    if (fighting) {
        enter.setPictures("Energywar_btn5_n.png", "Energywar_btn5_h.png");
        CCX::createAroundParticleTo(enter, {.inset = 5});
    } else {
        CCX::removeAroundParticleFrom(enter);
        enter.setPictures("com1_button_103_default.png", "com1_button_103_highlighted.png");
    }
}

void GuildWar_GvG_Team::updateGuessBtn() {
    const GuildWarData& model = war();
    const std::string& supported = model.getSelfSupport();
    const bool hasSupported = GuildInfo::isGuildId(supported);
    // One support rules out another, and a player whose own guild plays the coming round is
    // offered none.
    const bool offered = !_isReview && !hasSupported && model._curStage != WARSTEP::FREE && _step != WARSTEP::BATTLE &&
                         !ownGuildInRound(true);
    const int day = _upDay;
    const WARSTEP step = _step;
    // A round is open for support from AWARD of the day before until its own battle starts. Day 1
    // at AWARD opens round 2, so the buttons appear at positions 5 and 6.
    const auto window = [day, step](int round) {
        return (day == round && step < WARSTEP::BATTLE) || (day == round - 1 && step >= WARSTEP::AWARD);
    };
    // The mark outlasts the button: it stays through the battle. Round 1 also takes in earlier
    // days and round 4 later ones.
    const auto markWindow = [day, step](int round, bool orEarlier, bool orLater) {
        const bool onDay = (day == round || (orEarlier && day < round) || (orLater && day > round));
        return (onDay && step <= WARSTEP::BATTLE) || (day == round - 1 && step >= WARSTEP::AWARD);
    };
    for (int position = 1; position < kPositions; ++position) {
        const bool outer = position <= 4;
        const bool inWindow = outer ? window(1) || window(3) : window(2) || window(4);
        node(fmt::format("Button_guess_{}", position))
            .setVisible(offered && _pkgList[position - 1].has_value() && inWindow);
        const bool markTime = outer ? markWindow(1, true, false) || markWindow(3, false, false)
                                    : markWindow(2, false, false) || markWindow(4, false, true);
        node(kSupportMarks[position - 1])
            .setVisible(!_isReview && hasSupported && idAt(position) == supported && markTime);
    }
}

void GuildWar_GvG_Team::UpdateSupportedNum() {
    for (int position = 1; position < kPositions; ++position) {
        const auto& record = _pkgList[position - 1];
        icons_[position - 1]->setSupportedNum(record ? record->supportnum() : 0);
    }
    // With a support still to give and no review, the visibility that updateGuessBtn chose stands.
    if (!_isReview && !GuildInfo::isGuildId(war().getSelfSupport())) return;
    for (int position = 1; position < kPositions; ++position)
        node(fmt::format("Button_guess_{}", position)).setVisible(false);
}

void GuildWar_GvG_Team::showDecided() {
    const std::string fifth = idAt(5);
    const std::string sixth = idAt(6);
    const auto line = [this](int number, bool visible) { node(kLines[number - 1]).setVisible(visible); };
    if (!fifth.empty() || !sixth.empty()) {
        for (int position = 1; position <= 4; ++position) {
            const std::string id = idAt(position);
            // The empty test keeps a vacant position from matching a vacant place in the next
            // stage.
            const bool won = !id.empty() && (id == fifth || id == sixth);
            icons_[position - 1]->setLift(won);
            line(position, won);
            if (won) line(position <= 2 ? 5 : 6, true);
        }
        node("Button_check_f_1").setVisible(!idAt(1).empty() && !idAt(2).empty());
        node("Button_check_f_2").setVisible(!idAt(3).empty() && !idAt(4).empty());
    }
    const std::string seventh = idAt(7);
    if (seventh.empty()) return;
    for (int position = 1; position <= 6; ++position) icons_[position - 1]->setLift(idAt(position) == seventh);
    line(5, fifth == seventh);
    line(6, sixth == seventh);
    line(7, fifth == seventh);
    line(8, sixth == seventh);
    node("Button_check_f_3").setVisible(!fifth.empty() && !sixth.empty());
}

void GuildWar_GvG_Team::tapLabel(int idx) {
    _label = idx;
    for (int tab = 1; tab <= kGroups; ++tab) button(fmt::format("CheckBox_{}", tab)).setSelected(tab == idx);
    // _label has to be set by now, since slotOf picks the group by it.
    UpdateInfo(_isReview);
}

void GuildWar_GvG_Team::tapChip(int idx) {
    const std::string id = idAt(idx);
    if (!GuildInfo::isGuildId(id)) return showTips(getLang("非法ID"));
    war().preSupport(id);
}

void GuildWar_GvG_Team::tapViewBat(int idx) {
    // Results count from 1: eight for the first round, four quarter-finals, two semi-finals and
    // the final. Group 3 gives 5, 6 and 11; the other view gives 13 to 15. A result beyond the
    // list is passed as null.
    const int result = _isUi1 ? (idx == 1 ? 2 * _label - 1 : idx == 2 ? 2 * _label : 8 + _label) : 12 + idx;
    const auto& results = war()._pkgBattlePlayoff.guildresultlist();
    const pb::GuildBattleResultData* record = result <= results.size() ? &results[result - 1] : nullptr;
    openScreen<GuildWar_GvG_Result>(record, idAt(2 * idx - 1), idAt(2 * idx));
}

void GuildWar_GvG_Team::openCard(int position) {
    // The range is tested first because the position comes from an event and indexes the array.
    if (position < 1 || position > kPositions || !_pkgList[position - 1]) return;
    openScreen<GuildWar_GuildInfo>(*_pkgList[position - 1]);
}

}  // namespace zorvy
