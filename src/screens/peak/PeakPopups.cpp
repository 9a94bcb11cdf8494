/*
 * Fills the peak tournament's schedule, support dialog, prize list, hall of fame and worship
 * dialog from the shared tournament model and the template tables. The list pages build plain row
 * structs and give them to a table view, whose node classes write them into labels and pictures;
 * the dialogs write their own labels when they open. Guesses and worship go out as messages
 * through model(), and GT_refreshView events come back, their name picking the popup that reacts.
 * The lists are made in onOpen, so whatever reloads them needs it to have run.
 */
#include "screens/peak/PeakPopups.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "components/frame/BaseInfoHelper.h"
#include "components/items/Comp_ItemIconNode.h"
#include "components/items/RewardRow.h"
#include "core/EventSystem.h"
#include "core/Lang.h"
#include "core/Time.h"
#include "core/Wallet.h"
#include "core/events/ContestEvents.h"
#include "core/events/ViewEvents.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/CheckBox.h"
#include "model/modes/GlobalTournamentData.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "tables/PeakTables.h"
#include "tables/RewardTables.h"

namespace zorvy {
namespace {

using Manager = GlobalTournamentManager;
using Name = event::GT_refreshView::Name;

constexpr float kScheduleRowHeight = 91;
// Serves the scroll offset alone; the number of rows comes from the model's points.
constexpr int kScheduleEntries = 13;

GlobalTournamentData& model() {
    return GlobalTournamentData::get();
}

/// The numbers of a table date, "2017-11-12-13:0:0": year, month, day, hour, minute and second.
std::vector<int> dateParts(std::string_view text) {
    std::vector<int> parts;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    while (at < end) {
        int value = 0;
        const auto [next, error] = std::from_chars(at, end, value);
        // Text that is not a number ends the reading, and the numbers found so far are kept.
        if (error != std::errc{}) break;
        parts.push_back(value);
        // Steps over the one separator after a number. Without that the '-' before the month would
        // be read as a minus sign.
        at = next + 1;
    }
    // The schedule reads parts 1 to 4 without checking the size, so a short date is filled up with
    // zeros: "2017-11" gives 2017, 11, 0, 0, 0, 0, and an empty text gives six zeros.
    parts.resize(6);
    return parts;
}

}  // namespace

// The schedule.

GT_ProgressNode::GT_ProgressNode(int /*mode*/) : ViewBaseLogic("juntuanzhan/juntuanzhan_progressNode") {}

void GT_ProgressNode::UpdateInfo(const GT_ProgressRow& row, int /*index*/) {
    node("Panel_1").setVisible(true);
    node("Panel_2").setVisible(false);
    text("Text_date_1").setString(row.date);
    text("Text_time_1").setString(row.time);
    text("Text_title_1").setString("");
    Label& name = text("Text_line1_1");
    name.setString(row.line1);
    name.setFontSize(22);
    text("Text_line2_1").setString("");
    // Written for inactive rows too, so that a mark set by an earlier row is cleared.
    text("Text_desc_1").setString(row.isActive ? getLang("进行中") : "");
    node("line_1").setVisible(true);
}

TournamentProcessHelper::TournamentProcessHelper()
    : ViewBaseLogic("juntuanzhan/juntuanzhan_ResultLayer", SECOND_LYAER) {}

void TournamentProcessHelper::onOpen() {
    closeOnClick("Button_close");
    node("Text_win_times").setVisible(false);
    list_ = make<TableViewLogic<GT_ProgressRow, GT_ProgressNode>>(*this, "Panel_3", ListSettings{.gap = 0});
    // The row height is in place before updateInfo hands over the first rows.
    list_->lineLength = [](int) { return kScheduleRowHeight; };
    updateInfo();
}

void TournamentProcessHelper::updateInfo() {
    Label& title = text("Text_title");
    title.setString(getLang("第%s届巅峰赛赛程", Manager::get()._curPeriod));
    const int current = model().getTournamentProcessStep();
    std::vector<GT_ProgressRow> rows;
    const std::vector<std::string> points = model().getCurStepTimeByTemplateData();
    for (int i = 0; i < std::ssize(points); ++i) {
        const std::vector<int> date = dateParts(points[i]);
        // The date "2017-11-12-13:0:0" shows month 11, day 12 and the time 13:00, the minute
        // padded to two digits. Steps and text keys count from 1 while i counts from 0, so the
        // fourth point reads peakArena_progress_4 and is marked at step 4.
        rows.push_back({.date = getLang("%d月%d日", date[1], date[2]),
                        .line1 = getLang(fmt::format("peakArena_progress_{}", i + 1)),
                        .time = fmt::format("{}:{:02}", date[3], date[4]),
                        .isActive = i + 1 == current});
    }
    // Passed without a move, because the next line still asks whether there are rows.
    list_->reloadData(rows);
    // The offset is counted in rows and held at the top for early steps: step 7 gives -0.7, raised
    // to 0, step 8 gives 0.3 and step 10 gives 2.3.
    if (!rows.empty()) list_->offsetToIndex(std::max(0.f, current + 6.f - kScheduleEntries - .7f));
}

// The support dialog.

GT_SupportView::GT_SupportView(std::string uid)
    : ViewBaseLogic("MaxDuel/MaxDuel_supportView", SECOND_LYAER), _uid(std::move(uid)) {}

void GT_SupportView::initEventListener() {
    registerEventListener<event::GT_refreshView>([this](const event::GT_refreshView& news) {
        // A guess reported as successful also closes the dialog.
        if (news.name == Name::guessSuc) closeView();
    });
}

void GT_SupportView::onOpen() {
    closeOnClick("Button_close");
    closeOnClick("Button_cancel");
    onClick("Button_sure", [this] {
        // The gold is compared at the tap, not at opening, and exactly costGold is enough. A
        // shortfall leaves this dialog open and sends no guess.
        if (PlayerData::get().gold < costGold) return showGoldDlg();
        // The guess is sent from the closing callback, which carries its own copy of the uid and
        // so does not lean on the dialog's member.
        closeView([uid = _uid] { model().sendMessage(Manager::REQUEST::GUESS, {.uid = uid}); });
    });
    UpdateInfo();
}

void GT_SupportView::UpdateInfo() {
    const PeakArenaBaseDataTemplate& settings = GlobalTournamentData::getBaseTemplateData();
    // Kept in the member so that the price shown is also the price that Button_sure tests.
    costGold = settings.predictioncash;
    Label& cost = text("Text_1_Copy");
    cost.setString(formatLang(cost.getString(), costGold));
    // The step decides which gift a right guess is shown to pay: step 14 still takes
    // sever_predictionsuccess, step 15 takes all_predictionsuccess.
    const int gift =
        Manager::get().getCurStep() < 15 ? settings.sever_predictionsuccess : settings.all_predictionsuccess;
    const std::vector<Reward> rewards = giftRewards(gift);
    // One icon is laid out, so just the gift's first reward is shown. A gift without rewards
    // leaves the icon untouched.
    if (!rewards.empty()) itemIcon(node("ProjectNode_1")).UpdateInfo({rewards.front().type, 0, rewards.front().count});
}

// The prize list.

GT_AwardNode::GT_AwardNode() : ViewBaseLogic("MaxDuel/MaxDuel_awardNode") {}

void GT_AwardNode::UpdateInfo(const GT_AwardRow& row, int /*index*/) {
    Label& placing = text("Text_1");
    placing.setString(row.dest);
    placing.setColor(Color{255, 203, 139});
    showRewards(node("rewards"), giftRewards(row.giftid));
}

GTAwardHelper::GTAwardHelper() : ViewBaseLogic("MaxDuel/MaxDuel_awardView", BASE_II_LYAER) {
    fullScene = true;
}

void GTAwardHelper::onOpen() {
    BaseInfoHelper::showTopBar(*this, "奖励预览", std::nullopt);
    for (int tab = 1; tab <= 4; ++tab) {
        const std::string area = fmt::format("touch_{}", tab);
        onClick(area, [this, tab] { select(tab); });
        // The check box lies over its area, and answers for it.
        onClick(fmt::format("CheckBox_{}", tab), [this, tab] { select(tab); });
        // Four tabs are wired and named, but the touch areas of tabs 3 and 4 are hidden.
        node(area).setVisible(tab <= 2);
        text(fmt::format("Text_{}", tab)).setString(getLang(fmt::format("rewardTitle_gt_{}", tab)));
    }
    list_ = make<TableViewLogic<GT_AwardRow, GT_AwardNode>>(*this, "Panel_2", ListSettings{.gap = 4});
    // select returns at once for the tab that is already current, and _switchType starts as 2.
    // Swapping in 0 first lets select(2) run and fill the list, which must exist by then.
    const int first = std::exchange(_switchType, 0);
    select(first);
}

void GTAwardHelper::select(int tab) {
    if (tab == _switchType) return;
    _switchType = tab;
    // Keeps a single box ticked: tab 2 sets box 2 and clears 1, 3 and 4.
    for (int box = 1; box <= 4; ++box) node<CheckBox>(fmt::format("CheckBox_{}", box)).setSelected(box == tab);
    _tmpData.clear();
    // Tab 1 lists the table rows of type 1, any other tab those of type 2.
    const int type = tab == 1 ? 1 : 2;
    for (const PeakArenaAwarShowTemplate& row : PeakArenaAwarShowTemplate::all()) {
        if (row.type == type) {
            // The id is the row's place among the matches, counted before the row is added, so the
            // first match gets 1 whatever its place in the table.
            _tmpData.push_back({.id = static_cast<int>(_tmpData.size()) + 1, .giftid = row.giftid, .dest = row.dest});
        }
    }
    list_->reloadData(_tmpData);
}

// The hall of fame.

PalaceHallNode::PalaceHallNode() : ViewBaseLogic("MaxDuel/MaxDuel_historyNode") {}

// The labels' laid-out texts are the formats. UpdateInfo overwrites them, so they are saved before
// the first row arrives.
void PalaceHallNode::onOpen() {
    periodFormat_ = text("Text_1").getString();
    serverFormat_ = text("Text_2").getString();
}

void PalaceHallNode::UpdateInfo(const PalaceHallRow& row, int /*index*/) {
    const pb::GlobalContestPlayerData& champion = row.champion;
    if (champion.head() > 0) {
        // Integer division drops the last digit for the frame: head 35 uses frame 3 and picture
        // 35.
        image("Sprite_1").setPicture(IconInfo::getHeadFrameByCamp(champion.head() / 10));
        image("mbquanguang").setPicture(IconInfo::getHeadImage(champion.head()));
    }
    text("Text_1").setString(formatLang(periodFormat_, row.id));
    text("Text_2").setString(formatLang(serverFormat_, champion.region(), champion.name()));
}

PalaceHallHelper::PalaceHallHelper() : ViewBaseLogic("MaxDuel/MaxDuel_historyLayer", BASE_II_LYAER) {
    fullScene = true;
    model().sendMessage(Manager::REQUEST::WORSHIPDATA, {.version = 0});
}

void PalaceHallHelper::initEventListener() {
    registerEventListener<event::GT_refreshView>([this](const event::GT_refreshView& news) {
        if (news.name == Name::palaceHall) UpdateList(model().getHallOfFame());
    });
}

void PalaceHallHelper::onOpen() {
    node("Text_7").setVisible(false);
    list_ = make<TableViewLogic<PalaceHallRow, PalaceHallNode>>(*this, "Panel_2", ListSettings{.gap = 4});
    BaseInfoHelper::showTopLeft(*this,
                                {.title = "名人堂", .home = true, .func = [] { postEvent(event::MenuOpt_ClearVO{}); }});
    BaseInfoHelper::showTopRight(*this);
}

void PalaceHallHelper::UpdateList(const pb::DseGlobalContestWorshipData& data) {
    std::vector<PalaceHallRow> rows;
    // The message is read from its end, so its last champion stands on top. A champion whose index
    // has no entry in versionlist gets the id 0.
    for (int i = data.playerlist_size() - 1; i >= 0; --i) {
        rows.push_back({.champion = data.playerlist(i), .id = i < data.versionlist_size() ? data.versionlist(i) : 0});
    }
    // The note for an empty hall is settled before the rows are moved away.
    node("Text_7").setVisible(rows.empty());
    list_->reloadData(std::move(rows), true);
}

// The worship.

GT_WorshipDialog::GT_WorshipDialog() : ViewBaseLogic("Energywar/EnergywarWorshipdetail", SECOND_LYAER) {}

void GT_WorshipDialog::initEventListener() {
    registerEventListener<event::GT_refreshView>([this](const event::GT_refreshView& news) {
        // Tapping a worship button does not close the dialog; it stays until this event tells that
        // the worship was done.
        if (news.name == Name::worship) closeView();
    });
}

void GT_WorshipDialog::onOpen() {
    closeOnClick("Button_close");
    for (int kind = 1; kind <= 2; ++kind) {
        onClick(fmt::format("Button_buy_{}", kind), [this, kind] { worship(kind); });
        // The button's number is also the key of its table row, here and in worship.
        const PeakArenaWorshipTemplate& row = PeakArenaWorshipTemplate::findOrBlank(kind);
        const std::vector<Reward> gift = giftRewards(row.giftid);
        // The two labels show the gift's first and second reward; one that the gift lacks leaves
        // its label blank.
        text(fmt::format("Text_num_1_{}", kind)).setString(!gift.empty() ? fmt::format("+{}", gift[0].count) : "");
        text(fmt::format("Text_num_2_{}", kind)).setString(gift.size() > 1 ? fmt::format("+{}", gift[1].count) : "");
        text(fmt::format("Text_cost_{}", kind)).setString(std::to_string(row.costValue));
    }
    const pb::DseGlobalContestWorshipData& data = model().getWorshipData();
    // Without a champion the gifts and costs above are still filled in, and the champion's labels
    // and portrait keep their laid-out content.
    if (data.playerlist_size() == 0) return;
    const pb::GlobalContestPlayerData& champion = data.playerlist(0);
    text("Text_name").setString(champion.name());
    Label& region = text("Text_lv_num");
    // A champion whose message carries no region is shown with region 1.
    region.setString(formatLang(region.getString(), champion.has_region() ? champion.region() : 1));
    text("Text_contri_num").setString(std::to_string(champion.level()));
    image("head").setPicture(IconInfo::getGlobalRolePortrait(champion.head()));
}

void GT_WorshipDialog::worship(int kind) {
    const PeakArenaWorshipTemplate& row = PeakArenaWorshipTemplate::findOrBlank(kind);
    // Having exactly the cost is enough. With less, the pay dialog opens and no worship is sent.
    if (PlayerData::get().cash < row.costValue) return showPayDlg();
    model().sendMessage(Manager::REQUEST::WORSHIP, {.type = row.id});
}

}  // namespace zorvy
