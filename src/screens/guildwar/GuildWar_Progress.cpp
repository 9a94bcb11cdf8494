/*
 * Turns the war's calendar, stage and battle history into a schedule, a row for applications
 * followed by rows for the days, and shows it as a list with running countdowns. buildProgressRows
 * derives the rows from GuildWarData, and updateInfo puts each in a shared_ptr that the screen and
 * its cell both hold. On time_update the screen lowers the numbers and the cells then print them,
 * so the screen has to hear the event first. When a row's cd2 has run out, countDown posts
 * update_ProgressUI and the whole schedule is built anew.
 */
#include "screens/guildwar/GuildWar_Progress.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/Lang.h"
#include "core/Time.h"
#include "core/Utils.h"
#include "engine/text/RichText.h"
#include "engine/widgets/TableView.h"
#include "model/guild/GuildInfo.h"
#include "model/guild/GuildWarData.h"
#include "net/HeartBeatManager.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

using News = event::GuildWarView::Kind;
using Row = GuildWarProgressRow;

constexpr std::int64_t H = kSecondsPerHour;
constexpr std::int64_t D = kSecondsPerDay;
constexpr float kShortHeight = 91;
constexpr float kTallHeight = 136;
// roundName uses this as the bound for its table, so it must not exceed the number of names there.
constexpr int kFinalDay = GuildWarClock::kFinalDay;
/// Far more days than any season has; a calendar that the server has scrambled may span thousands of years.
constexpr std::int64_t kMostDays = 64;

// Rounds down for negative values too, where integer division would round towards zero. A moment
// one second before the bracket gives -1 and so bracket day 0; plain division would give 0 and
// wrongly make it day 1.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(std::floor(static_cast<double>(a) / static_cast<double>(b)));
}

std::string dateText(std::int64_t time) {
    const Date date = Time::GetDateFormat(time);
    return getLang("%d月%d日", date.month, date.day);
}

// Takes seconds since midnight and prints the hour alone: 36000 gives "10:00", and so does 37800.
std::string clockText(std::int64_t secondsOfDay) {
    return fmt::format("{:02}:00", secondsOfDay / H);
}

const char* roundName(int bracketDay) {
    constexpr const char* kNames[] = {"16进8", "8进4", "半决赛", "决赛"};
    return bracketDay >= 1 && bracketDay <= kFinalDay ? kNames[bracketDay - 1] : "";
}

// bye is also set while the guild is still being matched or is out of the bracket: it means that
// there is no opponent to prepare for.
struct Opponent {
    std::string text;
    bool bye = false;
};

// The tests run from the general to the particular: no map or no longer in the bracket, then a
// bye, then a named opponent. While the enemy's data has no region the text stays empty.
Opponent opponentText(bool bracketTime, bool stillInBracket) {
    const GuildWarData& war = GuildWarData::get();
    if (war.ownMap.nodes.empty() || (bracketTime && !stillInBracket)) return {getLang("匹配阶段"), true};
    const pb::DseGuildBattleEnemyData& enemy = war._pkgGuildWarEnemyData;
    const std::string matched = getLang("已匹配对手") + ":\n";
    if (war.enemyIsBye()) return {matched + getLang("轮空"), true};
    if (enemy.guilddata().has_region())
        return {matched + getLang("[%d区]%s", enemy.guilddata().region(), enemy.guilddata().guildname())};
    return {};
}

/// One second off the row's countdowns. A row whose refresh ran out a second ago asks for the schedule to be built
/// again, and tells so.
bool countDown(Row& row) {
    // The flag is cleared before the event goes out, so a row asks for the rebuild once.
    const bool rebuilds = std::exchange(row.UpdateUI, false);
    if (rebuilds) postEvent(event::GuildWarView{News::update_ProgressUI});
    if (row.cd > 0) {
        row.cd = std::max<std::int64_t>(0, row.cd - 1);
        // Stays set after cd reaches 0, so the cell goes on to print the zero. A row that never
        // had a countdown keeps its plain text.
        row.counting = true;
    }
    if (row.cd2 > 0 && --row.cd2 == 0) row.UpdateUI = true;
    return rebuilds;
}

}  // namespace

std::vector<Row> buildProgressRows(std::string& winText, int& season, const std::string& winFormat) {
    GuildWarData& war = GuildWarData::get();
    const std::int64_t now = Time::getTime();
    GuildWarSeason calendar = war.WARTIME;
    const bool qualifierTime = calendar.pickupStart <= now && now <= calendar.pickupEnd;
    const bool bracketTime = calendar.UpgradeStart <= now && now <= calendar.UpgradeEnd;
    // For an hour after the bracket ends the season counts as over, whatever stage the model still
    // reports.
    const bool afterFinal = calendar.UpgradeEnd <= now && now <= calendar.UpgradeEnd + H;
    season = war._curTmpIdx > 0 ? war._curTmpIdx : 1;
    const int wins = war._pkgGuildWarData.guilddata().wintimes();
    winText = formatLang(winFormat, wins);
    const bool between = afterFinal || war._curStage == WARSTEP::FREE;
    if (between) {
        // Without a next season the old calendar stays in use; its applyStart lies in the past,
        // and the first row then says "敬请期待" in place of a countdown.
        if (const std::optional<GuildWarSeason> next = war.getNextTemp(now)) {
            calendar = *next;
            season = next->number;
        }
        winText = getLang("上赛季累积胜场数：%s", wins);
    }
    const std::string battleText = clockText(calendar.timeBatte);
    const std::string awardText = clockText(calendar.timeAward);
    const std::string matchText = clockText(calendar.timeRematch);

    std::vector<Row> rows;
    // A reference into the vector, which the next emplace_back may invalidate; the row has to be
    // finished before the loop adds the days.
    Row& apply = rows.emplace_back();
    apply.date = dateText(calendar.applyStart);
    const Date start = Time::GetDateFormat(calendar.applyStart);
    apply.time = fmt::format("{:02}:{:02}", start.hour, start.min);
    if (between) {
        apply.vItem = Row::Look::Tall;
        apply.line1 = getLang("报名");
        apply.line2 = getLang("距离下轮报名");
        apply.line3 = calendar.applyStart < now ? getLang("敬请期待") : "%s";
        apply.cd = std::max<std::int64_t>(0, calendar.applyStart - now);
    } else if (war._curStage == WARSTEP::JOIN) {
        apply.line1 = getLang("正在报名");
        apply.line2 = getLang("剩余%s");
        apply.cd = calendar.applyEnd - now;
        apply.desc = getLang("只有军团战和副军团长可以报名");
    } else {
        apply.line1 = getLang(war.getJoinCnt() > 0 ? "已报名" : "未报名");
    }

    const pb::DseGuildBattleHistoryData& history = war._pkgProgressInfo;
    // With stage and step both FREE the bracket is over, and the day after the final stands for
    // that.
    const int bracketDayNow =
        war._curStage == WARSTEP::FREE && war._curStep == WARSTEP::FREE ? kFinalDay + 1 : war._upgradeDay;
    const bool stillInBracket = war.isLiftInPrev(GuildInfo::get().getSelfID(), bracketDayNow, war._curStep);
    // A season's days from the first qualifier to the final, and never more than a schedule can list.
    const std::int64_t lastDay = std::min(calendar.UpgradeEnd, calendar.pickupStart + H + (kMostDays - 1) * D);
    // t lies one hour into each day's window, and v below is the window's start. Counted from
    // pickupStart, t takes the hours 1, 25, 49 and so on.
    for (std::int64_t t = calendar.pickupStart + H; t <= lastDay; t += D) {
        Row& row = rows.emplace_back();
        // d counts days from the first qualifier and u from the start of the bracket, both from 1.
        // If the bracket starts seven days after the qualifiers, the eighth row has d = 8 and u =
        // 1, and the rows before it have u of 0 or less.
        const int d = saturate(static_cast<double>(floorDiv(t - calendar.pickupStart + 1, D)) + 1);
        const int u = saturate(static_cast<double>(floorDiv(t - H - calendar.UpgradeStart, D)) + 1);
        row.day = d;
        std::string name;
        if (t < calendar.pickupEnd) {
            name = getLang("第%d轮", d);
        } else if (calendar.UpgradeStart <= t && t < calendar.UpgradeEnd) {
            name = getLang(roundName(u));
        }
        std::string record;
        // The history counts from 0, so day d reads entry d - 1. The test against applyStart keeps
        // past results off the rows of a next season whose applications have not opened.
        if (now > calendar.applyStart && d - 1 < history.namelist_size()) {
            constexpr const char* kResults[] = {"失败", "战平", "胜利"};
            // The code indexes kResults: 0 lost, 1 drawn, 2 won. A missing or unknown code leaves
            // the name without a result.
            const int result = d - 1 < history.resultlist_size() ? history.resultlist(d - 1) : -1;
            if (result >= 0 && result <= 2) name += getLang(kResults[result]);
            name += "  " + getLang("对手") + ":";
            const std::string& opponent = history.namelist(d - 1);
            const std::string zone =
                d - 1 < history.regionlist_size() ? getLang("[%s区]", history.regionlist(d - 1)) : "";
            // A day that is in the history with an empty name was a bye.
            record = opponent.empty() ? getLang("轮空") : zone + opponent;
        }
        row.line1 = name;
        row.date = dateText(t);

        const std::int64_t v = t - H;
        // The window is half open and the windows adjoin, so at most one row is the current one.
        // The others get no countdown.
        if (!(v <= now && now < v + D)) {
            row.time = battleText;
            row.line2 = record;
            continue;
        }
        row.current = true;
        // Seconds into the current window, which falls into three phases: matching up to hour 11,
        // battle up to hour 23, and awards in the last hour.
        const std::int64_t e = now - v;
        const bool alive = (qualifierTime && !war.ownMap.nodes.empty()) || (bracketTime && stillInBracket);
        const std::int64_t cdStep = war._cdStep + 1;
        row.vItem = Row::Look::Tall;
        if (e < 11 * H) {
            const Opponent opponent = opponentText(bracketTime, stillInBracket);
            // v and t can lie on different dates: a window that opens at 23:00 has its t at
            // midnight. The matching phase shows the date on which it began.
            row.date = dateText(v);
            row.time = matchText;
            row.line2 = opponent.text;
            row.line3 = getLang("剩余%s");
            // In the first hour the battle hour is added to what is left of the step. With 600
            // seconds left and timeBatte 36000, cd is 601 + 36000 = 36601; from the second hour on
            // it would be 601.
            row.cd = cdStep + (e < H ? calendar.timeBatte : 0);
            row.desc = alive && !opponent.bye ? getLang("请做好比赛准备") : "";
            if (!alive) row.desc = u > 0 ? getLang("竞猜进行中") : "";
        } else if (e < 23 * H) {
            row.time = battleText;
            row.line2 = getLang("比赛进行中...");
            row.line3 = getLang("剩余%s");
            row.cd = cdStep;
            row.desc = alive ? getLang("比赛正进行中") : "";
        } else {
            row.time = awardText;
            // A flag for the final's row, which hides the loop's end time of the same name inside
            // this block.
            const bool lastDay = u == kFinalDay;
            row.cd = lastDay ? 0 : cdStep + calendar.timeBatte + H;
            // cd runs to the next battle, while cd2 runs to the end of the present step and
            // triggers the rebuild. After the final there is no battle to wait for, so cd is 0 and
            // only cd2 counts.
            row.cd2 = cdStep;
            row.desc = alive ? getLang("比赛奖励发放中") : (u > 0 ? getLang("竞猜奖励发放中") : "");
            const std::string countdown = lastDay ? getLang("本期结束") : getLang("距下轮比赛%s");
            if (record.empty()) {
                // Without a result the countdown moves up to line2, the line that showCountdown
                // rewrites on the short panel.
                row.vItem = Row::Look::Short;
                row.line2 = countdown;
                // The short panel never prints line3; a space there only makes UpdateInfo show the
                // line_1 node.
                row.line3 = lastDay ? " " : "";
            } else {
                row.line2 = record;
                row.line3 = countdown;
            }
        }
    }
    return rows;
}

GuildWar_ProgressNode::GuildWar_ProgressNode() : ViewBaseLogic("juntuanzhan/juntuanzhan_progressNode") {}

void GuildWar_ProgressNode::initEventListener() {
    // The schedule, which listens first, has counted the second.
    registerEventListener<event::GuildWarView>([this](const event::GuildWarView& news) {
        if (news.kind == News::time_update && data_ && data_->counting) showCountdown();
    });
}

void GuildWar_ProgressNode::UpdateInfo(const std::shared_ptr<Row>& data, int /*idx*/) {
    // The row is shared with the screen, so the seconds that the screen counts off appear here
    // without another UpdateInfo.
    data_ = data;
    const bool tall = data->vItem == Row::Look::Tall;
    node("Panel_1").setVisible(!tall);
    node("Panel_2").setVisible(tall);
    const int panel = tall ? 2 : 1;
    const auto label = [this, panel](std::string_view name) -> Label& {
        return text(fmt::format("{}_{}", name, panel));
    };
    label("Text_date").setString(data->date);
    label("Text_time").setString(data->time);
    if (tall) {
        label("Text_line1").setString(data->line1);
        label("Text_line2").setString(data->line2);
        label("Text_line3").setString(data->line3);
        countdownLine_ = data->line3;
    } else if (data->line2.empty() && data->line3.empty()) {
        label("Text_title").setString(data->line1);
        label("Text_line1").setString("");
        label("Text_line2").setString("");
        // Only line1 has text in this case, and it goes into the title instead of the two lines.
        countdownLine_ = data->line2;
    } else {
        label("Text_title").setString("");
        label("Text_line1").setString(data->line1);
        label("Text_line2").setString(data->line2);
        countdownLine_ = data->line2;
    }
    CCX::transformTextWithKVs(label("Text_desc"), {{data->desc}});
    node(fmt::format("line_{}", panel)).setVisible(!data->line3.empty());
    // A cell filled between two ticks shows its time at once and not the bare "%s" of the format.
    if (data->counting) showCountdown();
}

void GuildWar_ProgressNode::showCountdown() {
    const bool tall = data_->vItem == Row::Look::Tall;
    text(tall ? "Text_line3_2" : "Text_line2_1")
        .setString(formatLang(countdownLine_, Time::FormatTimeAsDayMax2(data_->cd)));
}

GuildWar_Progress::GuildWar_Progress() : ViewBaseLogic("juntuanzhan/juntuanzhan_ResultLayer", SECOND_LYAER) {}

void GuildWar_Progress::initEventListener() {
    registerEventListener<event::GuildWarView>([this](const event::GuildWarView& news) {
        if (news.kind == News::time_update) countSecond();
        if (news.kind == News::update_ProgressUI || news.kind == News::synctime ||
            news.kind == News::EnemyData_update || news.kind == News::update_progressInfo) {
            updateInfo();
        }
    });
}

void GuildWar_Progress::onOpen() {
    // Both formats are read before updateInfo replaces the labels' texts, and the list has to
    // exist by then as well.
    titleFormat_ = text("Text_title").getString();
    winFormat_ = text("Text_win_times").getString();
    closeOnClick("Button_close");
    list_ = make<TableViewLogic<std::shared_ptr<Row>, GuildWar_ProgressNode>>(*this, "Panel_3", ListSettings{.gap = 0});
    // The screen is drawn at once from what the model holds; update_progressInfo draws it again.
    GuildWarData::reqProgressData();
    updateInfo();
}

void GuildWar_Progress::updateInfo() {
    std::string winText;
    int season = 1;
    std::vector<std::shared_ptr<Row>> rows;
    int current = 0;
    for (Row& row : buildProgressRows(winText, season, winFormat_)) {
        // Read before the move below, which empties the row.
        if (row.current) current = row.day;
        rows.push_back(std::make_shared<Row>(std::move(row)));
    }
    text("Text_title").setString(formatLang(titleFormat_, season));
    text("Text_win_times").setString(winText);
    // Holds its own copy of the row pointers, and is set before reloadData so that heights and
    // rows come from the same build.
    list_->lineLength = [rows](int line) {
        return line < std::ssize(rows) && rows[line]->vItem == Row::Look::Tall ? kTallHeight : kShortHeight;
    };
    // The rows count the second that they are built in at once, which is why their countdowns carry one more.
    for (const std::shared_ptr<Row>& row : rows) countDown(*row);
    // Marks the present second as counted, so a time_update that arrives within it does not lower
    // the new rows twice.
    countedTo_ = GuildWarData::get().countedSecond();
    rows_ = rows;
    list_->reloadData(rows, true);
    // The day in progress comes into view below the days before it, measured in short rows from the end of the list;
    // without one, or near the start, the list shows its first rows whole.
    TableView& days = list_->getTableView();
    // With 12 rows, one of them tall, the content is 1137 high. Day 11 gives index 5.3 and an
    // offset of 91 * 5.8 - 1137 = -609.2; day 2 gives -1428.2, which the clamp raises to the
    // list's minimum if that is higher.
    const float index = static_cast<float>(current) + 7 - static_cast<float>(rows.size()) - .7f;
    const float offset = kShortHeight * (index + .5f) - days.getContentSize().height;
    // A list shorter than its view can have a minimum above 0; the inner min keeps the lower bound
    // of the clamp from passing the upper one.
    days.setContentOffset({days.getContentOffset().x, std::clamp(offset, std::min(0.f, days.getMinOffset().y), 0.f)});
}

// Every row counts, in view or not, once in each of the war's seconds.
void GuildWar_Progress::countSecond() {
    const std::int64_t second = GuildWarData::get().countedSecond();
    if (second == countedTo_) return;
    countedTo_ = second;
    // countDown may post update_ProgressUI, and updateInfo then replaces rows_, so the loop walks
    // over a copy.
    for (const std::shared_ptr<Row>& row : std::vector(rows_)) {
        // After a rebuild the remaining rows are no longer the ones on show, and updateInfo has
        // already counted this second for the new ones.
        if (countDown(*row)) return;
    }
}

}  // namespace zorvy
