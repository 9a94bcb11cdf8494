/*
 * Shows the contest between two knockouts, together with the two reward popups. The countdown
 * panel takes the last champion and the number of participants from TournamentData in update(),
 * while the time reaches it through updateState(), so opening it calls both to fill the first
 * frame. openRewardPreview() leads to the list of places and supports. The coin button leads to
 * the prize pool, where the champion's streak picks table rows and those rows give the gold and
 * percentages shown. Both popups close themselves on StartFightPickup.
 */
#include "screens/knockout/KnockoutCountdown.h"

#include <algorithm>

#include "components/items/RewardRow.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/Utils.h"
#include "core/events/ContestEvents.h"
#include "model/modes/TournamentData.h"
#include "model/player/IconInfo.h"
#include "screens/knockout/KnockoutHeads.h"
#include "tables/ContestTables.h"

namespace zorvy {
namespace {

using Kind = event::TournamentView::Kind;

constexpr int kPlaces = 6;
constexpr int kLongStreak = 6;
constexpr int kStreakBonusStep = 10;
constexpr int kStreakBonusCap = 50;
constexpr int kFirstChampionShare = 5;
constexpr int kFirstEndingShare = 10;
constexpr int kShortStreakEndingShare = 6;
constexpr int kLongStreakShare = 11;
constexpr int kPoolWidth = 15;
constexpr int kPrizeWidth = 6;
constexpr int kLastStepSeconds = 3;

/// A share of ContestRewardTemplate, in 1/10000, as a percentage: 1200 is "12%".
std::string shareText(int percent) {
    // Dividing by 100.0 rather than 100 keeps the fraction: 1250 becomes 12.5, where integer
    // division would give 12.
    return numberText(percent / 100.0) + "%";
}

std::string portraitBackground(int camp) {
    // Camps 1 and 3 have a background of their own; other values, 0 included, fall through to the
    // second one, so an unset camp still gets a picture name.
    if (camp == 1) return "new_person_info_bg1.png";
    if (camp == 3) return "new_person_info_bg3.png";
    return "new_person_info_bg2.png";
}

}  // namespace

void openRewardPreview(bool checkStepEnd) {
    // With the check on, nothing opens at the very end of a step: 3 seconds left is refused, 4 is
    // accepted.
    if (checkStepEnd && TournamentData::get()._timeCD <= kLastStepSeconds) return;
    openScreen<TournamentView_AwardViewLogic>();
}

TournamentView_cd::TournamentView_cd() : KnockoutPanel("tournament/legendView_0") {}

void TournamentView_cd::initEventListener() {
    registerEventListener<event::TournamentView>([this](const event::TournamentView& news) {
        if (news.kind == Kind::SyncData) update();
    });
}

void TournamentView_cd::onOpen() {
    voBoss_ = make<Tournament_HeadBig>(0);
    replaceWithLogicByName("ProjectNode_2", *voBoss_);
    // The label's layout text is the format, so it must be read before updateState() replaces it
    // with a finished time.
    timeFormat_ = text("Text_time_start").getString();
    onClick("Button_coins", [] {
        // Without a valid last champion the tap ends in a tip, and the pool popup is not opened.
        if (!TournamentData::isValidUser(TournamentData::get()._pkgLastChampion.playerinfo())) {
            return showTips(getLang("当前奖池为空"));
        }
        openScreen<TournamentView_RewardViewLogic>();
    });
    onClick("Button_reward", [] { openRewardPreview(false); });
    onClick("Button_battle", [] { postEvent(event::TournamentView{Kind::revew_last}); });
    update();
    const TournamentSchedule::Moment now = TournamentData::get().getStep();
    updateState(now.step, now.secondsLeft);
}

void TournamentView_cd::updateState(TournamentStep, int secondsLeft) {
    // The step plays no part here, and a negative count is shown as zero.
    text("Text_time_start").setString(formatLang(timeFormat_, Time::FormatTimeAsForce(std::max(secondsLeft, 0))));
}

void TournamentView_cd::update() {
    const TournamentData& contest = TournamentData::get();
    voBoss_->setPlayer(contest._pkgLastChampion.playerinfo());
    button("Button_battle").setEnabled(contest._totoalJoin > 0);
}

TournamentView_AwardNodeViewLogic::TournamentView_AwardNodeViewLogic() : ViewBaseLogic("tournament/legendAwardNode") {}

void TournamentView_AwardNodeViewLogic::UpdateInfo(const ContestRewardTemplate* row, int) {
    // A null row leaves the cell as it was.
    if (!row) return;
    text("Text_1").setString(getLang(row->name));
    showRewards(node("Panel_1"),
                {{RewardKind::Gold, 0, TournamentData::goldOf(row->id)}, {RewardKind::Courage, 0, row->courage}},
                {.align = RewardRowOptions::Align::Left, .names = false});
}

TournamentView_AwardViewLogic::TournamentView_AwardViewLogic() : ViewBaseLogic("bag/ChestopenLayer", SECOND_LYAER) {}

std::vector<const ContestRewardTemplate*> TournamentView_AwardViewLogic::rows() {
    std::vector<const ContestRewardTemplate*> places;
    for (const ContestRewardTemplate& row : ContestRewardTemplate::all()) {
        // Takes the first six rows in table order, before sorting, so the rows of the places must
        // stand ahead of the others in the table.
        if (std::ssize(places) == kPlaces) break;
        places.push_back(&row);
    }
    // Higher ids come first, which puts the champion on top. The supports are appended after the
    // sort, so they stay last whatever their ids are. The list holds pointers to table rows, not
    // copies.
    std::ranges::sort(places, std::greater{}, &ContestRewardTemplate::id);
    for (const int id : {ContestRewardTemplate::kRightGuess, ContestRewardTemplate::kWrongGuess}) {
        if (const ContestRewardTemplate* row = ContestRewardTemplate::find(id)) places.push_back(row);
    }
    return places;
}

void TournamentView_AwardViewLogic::initEventListener() {
    registerEventListener<event::TournamentView>([this](const event::TournamentView& news) {
        if (news.kind == Kind::StartFightPickup) closeView();
    });
}

void TournamentView_AwardViewLogic::onOpen() {
    text("txt_title").setString(getLang("奖励预览"));
    closeOnClick("btn_sure");
    // The rows keep their own width, in the middle of a popup that wider reward lists share.
    list_ = make<TableViewLogic<const ContestRewardTemplate*, TournamentView_AwardNodeViewLogic>>(
        *this, "scroll", ListSettings{.slots = 0});
    list_->reloadData(rows());
}

TournamentView_RewardViewLogic::TournamentView_RewardViewLogic()
    : ViewBaseLogic("tournament/legendRewardLayer", SECOND_LYAER) {}

// The champion and ending values are row ids, not percentages. A streak of 0 gives rows 5 and 6
// with no bonus; 1 gives row 6 for both and 10%; 2 gives rows 7 and 12 and 20%; 5 gives rows 10
// and 15 and 50%. From 6 on, both use row 11 and the bonus stays at 50%. A negative streak counts
// as 0.
TournamentView_RewardViewLogic::Shares TournamentView_RewardViewLogic::sharesOf(int streak) {
    streak = std::max(streak, 0);
    if (streak >= kLongStreak) return {kLongStreakShare, kLongStreakShare, kStreakBonusCap};
    return {.champion = kFirstChampionShare + streak,
            .ending = streak <= 1 ? kShortStreakEndingShare : kFirstEndingShare + streak,
            .bonus = streak * kStreakBonusStep};
}

void TournamentView_RewardViewLogic::initEventListener() {
    registerEventListener<event::TournamentView>([this](const event::TournamentView& news) {
        if (news.kind == Kind::StartFightPickup) closeView();
    });
}

void TournamentView_RewardViewLogic::onOpen() {
    closeOnClick("Button_1");
    // The three formats are read before updata() writes finished text over them in the same
    // labels.
    championFormat_ = text("Text_champion_coin").getString();
    endingFormat_ = text("Text_kill_coin").getString();
    streakFormat_ = text("Text_times_2").getString();
    for (const char* name : {"Text_3", "Text_2", "pic_win"}) node(name).setVisible(false);
    updata();
}

void TournamentView_RewardViewLogic::updata() {
    const TournamentData& contest = TournamentData::get();
    const pb::ContestPlayerInfo& champion = contest._pkgLastChampion.playerinfo();
    // Stays 0 when there is no valid champion, so the shares below are then those of an empty
    // streak.
    int streak = 0;
    Sprite& portrait = image("pic_person");
    if (!TournamentData::isValidUser(champion)) {
        text("Text_1").setString("-");
        image("Image_1").setPicture(IconInfo::getCampBigBg(1));
        portrait.setVisible(false);
    } else {
        text("Text_1").setString(champion.name().empty() ? "-" : champion.name());
        streak = contest._pkgLastChampion.championtimes();
        // A head id of zero or less falls back to portrait 1.
        portrait.setPicture(IconInfo::getRolePortrait(champion.head() > 0 ? champion.head() : 1));
        portrait.setVisible(true);
        image("Image_1").setPicture(portraitBackground(champion.camp()));
    }
    const std::int64_t total = contest._totoalgold;
    text("Text_coin").setString(formatNum(total, ",", kPoolWidth));

    const Shares shares = sharesOf(streak);
    const int championShare = ContestRewardTemplate::findOrBlank(shares.champion).percent;
    const int endingShare = ContestRewardTemplate::findOrBlank(shares.ending).percent;
    // The share is in 1/10000, so a pool of 1,000,000 with a share of 1200 gives a prize of
    // 120,000.
    const std::int64_t prize = mulDiv(total, championShare, kRatioWhole);
    text("Text_champion_coin")
        .setString(formatLang(championFormat_, formatNum(prize, ",", kPrizeWidth), shareText(championShare)));
    text("Text_kill_coin").setString(formatLang(endingFormat_, shareText(endingShare)));
    text("Text_times_2").setString(formatLang(streakFormat_, streak, fmt::format("{}%", shares.bonus)));
}

}  // namespace zorvy
