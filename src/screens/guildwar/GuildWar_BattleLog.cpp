/*
 * Lists the guild war's reports in an attack and a defence tab and replays the newest of them. The
 * constructor requests the records; news about them makes UpdateList sort, filter and reload the
 * rows, which turn each record's raw texts into a sentence. A row's replay button posts its stars
 * to the screen and sends the battle id to the server. Both meet in replay, which starts the
 * battle from the reply and the remembered stars.
 */
#include "screens/guildwar/GuildWar_BattleLog.h"

#include <algorithm>

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/Utils.h"
#include "core/events/BattleEvents.h"
#include "engine/widgets/CheckBox.h"
#include "model/guild/GuildWarData.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "net/HeartBeatManager.h"
#include "protocol/replay.pb.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

using News = event::GuildWarView::Kind;
using Option = event::GuildWarOpt::Type;

constexpr int kAttack = 1;
constexpr int kDefence = 2;
constexpr int kParams = 7;
// Lies far above the present time in seconds, so a record without a time sorts as newer than the
// timed ones; its age comes out negative and ageOf shows nothing.
constexpr std::int64_t kUntimedBase = 1111111111111000;
constexpr std::int64_t kWeek = 7 * std::int64_t{kSecondsPerDay};
constexpr int kGuildBattleType = 13;
constexpr int kFromGuildWarLog = 1;
constexpr Color kNameColour{11, 151, 232};
constexpr Color kStarColour{0, 187, 83};

/// The seven texts of a report, with the missing ones empty.
std::vector<std::string> paramsOf(const pb::GuildBattleRecord& record) {
    std::vector<std::string> params(record.param().begin(), record.param().end());
    // Pads a short record so that the fixed indices up to 6 used below exist; texts beyond the
    // seventh are dropped.
    params.resize(kParams);
    return params;
}

// Among untimed records the later position gets the larger time: positions 0 and 1 add 1 and 2 to
// the base, so the second is listed first.
std::int64_t timeOf(const pb::GuildBattleRecord& record, std::size_t position) {
    return record.has_time() ? record.time() : kUntimedBase + static_cast<std::int64_t>(position) + 1;
}

std::string ageOf(std::int64_t time) {
    const std::int64_t age = HeartBeatManager::get().getTime() - time;
    if (age < 0) return "";
    // Ages over a week read as 7 days. Below that whole days count, so 200000 seconds give 200000
    // / 86400 = 2 days; one day or less goes to FormatTime.
    if (age > kWeek) return getLang("%s日之前", 7);
    if (age > kSecondsPerDay) return getLang("%s日之前", age / kSecondsPerDay);
    return Time::FormatTime(age) + getLang("之前");
}

}  // namespace

GuildWar_BattleLogNode::GuildWar_BattleLogNode() : ViewBaseLogic("mine/GoldIslandRecordNode") {}

void GuildWar_BattleLogNode::onOpen() {
    onClick("button_battle", [this] {
        const std::vector<std::string> params = paramsOf(data_.record);
        // The stars are posted before the request because replay takes them from what the screen
        // stored on this event, not from the server's reply.
        postEvent(event::GuildWarOpt{
            .type = Option::replayBattle_star, .star = data_._star, .starTemp = checkint(params[4])});
        pb::DceBattleReply request;
        request.set_battleid(data_.record.battleid());
        request.set_type(kFromGuildWarLog);
        sendRequest(request);
    });
}

void GuildWar_BattleLogNode::UpdateInfo(const GuildWarReport& data, int /*idx*/) {
    data_ = data;
    std::vector<std::string> p = paramsOf(data.record);
    const std::string& self = PlayerData::get().name;
    const std::string guard = getLang("军团守卫军");
    const int won = checkint(p[6]);
    const bool attack = data.record.type() == kAttack;

    // The texts change places with the type. An attack holds attacker, zone, guild and defender in
    // 0 to 3; a defence holds zone, guild, attacker and defender. The own side is thus text 0 or
    // text 3, and only there is the player's name replaced by the word for "you".
    if (attack) {
        p[0] = p[0] == self ? getLang("您") : p[0].empty() ? guard : p[0];
        if (p[3].empty()) p[3] = guard;
    } else {
        if (p[2].empty()) p[2] = guard;
        p[3] = p[3] == self ? getLang("您") : p[3].empty() ? guard : p[3];
    }
    // Compares with the replaced word, so it has to follow the substitution above.
    node("Image_1").setVisible((attack ? p[0] : p[3]) == getLang("您"));

    const bool nothing = checkint(p[4]) == 0;
    std::string format = attack ? "%s对%s%s%s发起了攻击，" : "%s%s%s对%s发起了攻击，";
    format = getLang(format + (nothing ? "未能突破防线，一无所获。" : "获得了%s个星星。"));
    if (!nothing) format += getLang("为%s增加了%s星");
    const TextPiece zone{getLang("%s区", attack ? p[1] : p[0]), kNameColour};
    const TextPiece guild{"[" + (attack ? p[2] : p[1]) + "]", kNameColour};
    // The pieces fill the placeholders in order: four for the opening, and three more (stars won,
    // side, stars added) when text 4 isn't zero. A change to the formats has to be matched here.
    TextPieces values = attack ? TextPieces{{p[0], kNameColour}, zone, guild, {p[3], kNameColour}}
                               : TextPieces{zone, guild, {p[2], kNameColour}, {p[3], kNameColour}};
    if (!nothing) {
        values.push_back({p[4], kStarColour});
        values.push_back({getLang(attack ? "我方" : "敌方"), PropertyKey::getColor(1)});
        values.push_back({p[5], kStarColour});
    }
    CCX::transformTextWithParams(text("text2"), format, values);

    // Text 6 is the attacker's result, so the own side's success is 1 in an attack but 0 in a
    // defence.
    const bool ownSideWon = attack ? won == 1 : won == 0;
    Label& title = text("text1");
    title.setString(
        getLang(attack ? (won == 1 ? "rec_挑战成功" : "rec_挑战失败") : (won == 0 ? "rec_防守成功" : "rec_防守失败")));
    title.setColor(ownSideWon ? PropertyKey::DEF_COLOR::green : PropertyKey::DEF_COLOR::red);
    text("text1_time").setString(ageOf(data.record.has_time() ? data.record.time() : kUntimedBase));
    node("button_battle").setVisible(data._replay);
}

GuildWar_BattleLog::GuildWar_BattleLog(TYPE /*mode*/)
    : ViewBaseLogic("juntuanzhan/juntuanzhan_RecordLayer", SECOND_LYAER) {
    GuildWarData::reqRecordList();
}

void GuildWar_BattleLog::initNetListener() {
    registerNetListener<pb::DseBattleReply>([this](const pb::DseBattleReply& reply) { replay(reply); });
    registerNetListener<pb::DseMailBattleReply>([this](const pb::DseMailBattleReply& reply) { replay(reply); });
}

void GuildWar_BattleLog::initEventListener() {
    registerEventListener<event::GuildWarView>([this](const event::GuildWarView& news) {
        if (news.kind == News::update_battleRecord || news.kind == News::update_battleLog) UpdateList();
    });
    registerEventListener<event::GuildWarOpt>([this](const event::GuildWarOpt& option) {
        if (option.type != Option::replayBattle_star) return;
        star_ = option.star;
        starTemp_ = option.starTemp;
    });
}

void GuildWar_BattleLog::onOpen() {
    closeOnClick("Button_4");
    // The island's report rows, one after another as they stand there.
    list_ = make<TableViewLogic<GuildWarReport, GuildWar_BattleLogNode>>(*this, "Panel_15",
                                                                         ListSettings{.gap = 0, .emptyNote = "Text_1"});
    // Tab numbers equal the record types, which lets reportsOf compare them directly. The list has
    // to exist before SwitchMenu, which fills it at once.
    for (int tab = 1; tab <= 2; ++tab) onClick(fmt::format("CheckBox_{}", tab), [this, tab] { SwitchMenu(tab); });
    SwitchMenu(kAttack);
}

void GuildWar_BattleLog::SwitchMenu(int idx) {
    for (int tab = 1; tab <= 2; ++tab) button(fmt::format("CheckBox_{}", tab)).setSelected(tab == idx);
    // tab_ starts at -1, so the first call fills the list; choosing the open tab again only sets
    // the check boxes.
    if (std::exchange(tab_, idx) != idx) UpdateList();
}

std::vector<GuildWarReport> GuildWar_BattleLog::reportsOf(int tab) {
    const std::vector<pb::GuildBattleRecord>& records = GuildWarData::get()._BattleRecord;
    std::vector<std::pair<std::int64_t, const pb::GuildBattleRecord*>> byTime;
    for (std::size_t position = 0; position < records.size(); ++position)
        byTime.emplace_back(timeOf(records[position], position), &records[position]);
    std::ranges::stable_sort(byTime, std::greater<>{}, [](const auto& entry) { return entry.first; });

    std::vector<GuildWarReport> shown;
    // The rank counts both types, since the filter comes after it: if the 20 newest records are 15
    // attacks and 5 defences, the defence tab offers 5 replays.
    for (std::size_t rank = 0; rank < byTime.size(); ++rank) {
        const pb::GuildBattleRecord& record = *byTime[rank].second;
        if (record.type() != tab) continue;
        const int won = checkint(paramsOf(record)[6]);
        shown.push_back({.record = record,
                         ._replay = rank < static_cast<std::size_t>(kReplays),
                         ._star = tab == kAttack ? won : (won == 0 ? 1 : 0)});
    }
    return shown;
}

void GuildWar_BattleLog::UpdateList() {
    // News may arrive before onOpen has made list_; tab_ is still -1 then, and the call ends here.
    if (tab_ != kAttack && tab_ != kDefence) return;
    list_->reloadData(reportsOf(tab_));
}

template <class Reply>
void GuildWar_BattleLog::replay(const Reply& reply) {
    // Only a code above 0 refuses: a report answered with 0 or below is played.
    if (reply.res() > 0) return showTips(getLang("mine_battlelog_1"));
    pb::DseBattleStart start;
    start.set_type(kGuildBattleType);
    *start.mutable_atkplayer() = reply.attacker();
    *start.mutable_defplayer() = reply.defender();
    start.set_star(star_);
    // The event carries pointers to the reply and to the local start message, so a listener must
    // not keep them beyond this call.
    postEvent(event::Battle_GuildWar{
        .info = &reply.info(), .battleStart = &start, .extras = {.fromLog = true, .starTemp = starTemp_}});
}

}  // namespace zorvy
