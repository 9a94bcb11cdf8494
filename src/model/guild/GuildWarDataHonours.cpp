// Support, worship, champions, rankings and the deployment notice.

#include "core/Digest.h"
#include "core/UserDefaultHelper.h"
#include "core/Utils.h"
#include "core/Wallet.h"
#include "model/arena/RankData.h"
#include "model/guild/GuildInfo.h"
#include "model/guild/GuildPrompts.h"
#include "model/guild/GuildRequests.h"
#include "model/guild/GuildWarData.h"
#include "routes/GuildRoutes.h"
#include "routes/OpenIfBuilt.h"
#include "tables/GuildWarTables.h"
#include "tables/RewardTables.h"

namespace zorvy {
namespace {

using namespace GuildPrompts;

constexpr int kChampionSeconds = 60;
// Counts in whole seconds: a ranking renewed at 100 is still held at 110, and the server is asked
// again from 111 on.
constexpr int kRankingSeconds = 10;
constexpr int kGuildRanking = 1;
constexpr Color kEditorTitleColor{0xEF, 0xDF, 0xA1};

// Goes by parity alone: 1 is the upper half and 2 the lower, and 0 falls on the lower side too.
bool isUpperHalf(int id) {
    return id % 2 != 0;
}

void show(const pb::DseRankList& ranking) {
    // The event carries a pointer to the ranking and not a copy, so a handler that needs it later
    // has to copy it.
    postEvent(event::GuildWarOpt{.type = event::GuildWarOpt::Type::update_RankUI, .players = &ranking});
}

void show(const pb::DseGuildRankList& ranking) {
    postEvent(event::GuildWarOpt{.type = event::GuildWarOpt::Type::update_RankUI, .guilds = &ranking});
}

/// Shows the held ranking, and tells whether the server should be asked.
template <class Cache>
bool showHeld(Cache& cache) {
    // With nothing held there is nothing to show, and the renewal time stays untouched. Until a
    // reply is stored, a further call asks again.
    if (!cache.reply) return true;

    show(*cache.reply);
    if (Time::getTime() - cache.renewed <= kRankingSeconds) return false;
    // Set before the answer comes, so that calls made meanwhile don't send the same request again.
    cache.renewed = Time::getTime();
    return true;
}

/// Tells whether the notice differs from the one remembered before.
bool rememberNotice(const std::string& text) {
    UserDefaultHelper& saved = UserDefaultHelper::get();
    const std::string digest = md5Hex(text);
    // The comparison has to come before the new digest is written, or the two would agree every
    // time. Given the same new text twice, this returns true and then false.
    const bool differs = saved.getString(UserDefaultHelper::KEY::GUILDWAR_NOTICE) != digest;
    saved.setString(UserDefaultHelper::KEY::GUILDWAR_NOTICE, digest);
    return differs;
}

// Has three outcomes: a fixed sentence for an empty notice, the bare text if the name or the time
// is missing, and otherwise the text with a line naming who deployed it and when. Hour and minute
// are padded to two digits, so 9:07 reads 09:07.
std::string noticeText(const pb::DseGuildBattleNotify& notice) {
    if (notice.notify().empty()) return getLang("军团长尚未进行部署");
    if (!notice.has_notifyname() || !notice.has_time()) return notice.notify() + "\n";

    const Date date = Time::getDeviceDate(notice.time());
    const std::string when =
        fmt::format("{}{:02}:{:02}", getLang("%d月%d日", date.month, date.day), date.hour, date.min);
    return notice.notify() + "\n" + getLang("%s部署于%s", notice.notifyname(), when);
}

}  // namespace

void GuildWarData::hearHonourReplies() {
    registerNetListener(&GuildWarData::onDseGuildBattleChampionList);
    registerNetListener<pb::DseGuildBattleChampionData>([this](const pb::DseGuildBattleChampionData& participants) {
        _pkgWorship_Champion = participants;
        announce(News::update_Worship_Champion);
    });
    registerNetListener<pb::DseGuildBattleHistoryData>([this](const pb::DseGuildBattleHistoryData& history) {
        _pkgProgressInfo = history;
        announce(News::update_progressInfo);
    });
    registerNetListener<pb::DseGuildBattleRecordList>([this](const pb::DseGuildBattleRecordList& records) {
        _BattleRecord.assign(records.recordlist().begin(), records.recordlist().end());
        announce(News::update_battleRecord);
    });
    registerNetListener<pb::DseRankList>([this](const pb::DseRankList& ranking) {
        // The same message type serves other rankings as well. Without this test one of them would
        // replace the held player ranking and be shown in its place.
        if (ranking.type() != RANKLIST_TYPE::GUILD_BATTLE_Preson) return;
        playerRanking_.reply = ranking;
        show(ranking);
    });
    registerNetListener<pb::DseGuildRankList>([this](const pb::DseGuildRankList& ranking) {
        guildRanking_.reply = ranking;
        show(ranking);
    });
    registerNetListener(&GuildWarData::onDseGuildBattleSupport);
    registerNetListener(&GuildWarData::onDseGuildBattleWorship);
    registerNetListener(&GuildWarData::onDseGuildBattleNotify);
    registerNetListener(&GuildWarData::onDseGuildBattleModifyNotify);
}

// Support and worship.

void GuildWarData::preSupport(const std::string& guildid) const {
    if (!require(_curStep != WARSTEP::BATTLE, "支持阶段已经结束")) return;

    std::map<RewardKind, std::int64_t> prize;
    // Of two rewards of one kind the later count stays. A kind that the gift lacks reads as 0
    // below, because operator[] inserts it.
    for (const Reward& reward : giftRewards(settings().supportAwardCash)) prize[reward.type] = reward.count;
    confirm("支持", "是否花费%s金币支持该军团获胜？\n如果该军团获胜，将会获得如下奖励：\n%s金币和%d点原油",
            {settings().supportCash, prize[RewardKind::Gold], prize[RewardKind::Oil]}, [guildid] {
                // The price is checked when the player agrees, not when the dialog opens. The id
                // is captured by value, since the caller's string may be gone by then.
                if (canEnoughToPay(settings().supportCash)) reqSupport(guildid);
            });
}

void GuildWarData::reqSupport(const std::string& guildid) {
    pb::DceGuildBattleSupport request;
    request.set_guildid(guildid);
    sendRequest(request);
}

void GuildWarData::onDseGuildBattleSupport(const pb::DseGuildBattleSupport& reply) {
    if (!succeeded(reply.res(), "支持", {{1, "已支持"}, {2, "金币不足"}, {4, "当前阶段无法支持"}})) return;

    showTips(getLang("支持成功"));
    if (reply.has_guildid()) {
        _pkgGuildWarData.set_supportid(reply.guildid());
        for (pb::GuildBattleData& guild : *_pkgBattlePlayoff.mutable_guilddatalist()) {
            // The count is raised here without asking the server for the playoff again. Adding 1.0
            // forms the sum as a double, so no integer overflows before saturate receives it.
            if (guild.guildid() == reply.guildid()) guild.set_supportnum(saturate(guild.supportnum() + 1.0));
        }
    }
    announce(News::update_supportNum);
}

bool GuildWarData::reqWorship(int type) {
    // The second argument is the price in diamonds; the gold price, which comes first, is left
    // out. A result of true means only that the request was sent: onDseGuildBattleWorship learns
    // whether it worked.
    if (!canEnoughToPay(std::nullopt, GlobalGuildBattleWorshipTemplate::findOrBlank(type).cost)) return false;
    sendWithType<pb::DceGuildBattleWorship>(type);
    return true;
}

void GuildWarData::onDseGuildBattleWorship(const pb::DseGuildBattleWorship& reply) {
    if (!succeeded(reply.res(), "膜拜", {{1, "今日已膜拜"}, {2, "钻石不足"}, {4, "当前阶段无法膜拜"}})) return;

    showTips(getLang("膜拜成功"));
    // The count and the flag must both change before checkShowQuickTime, which decides on the icon
    // from them. Once the count is above 0 and the flag is down, the free stage no longer asks for
    // the icon.
    _pkgGuildWarData.set_worship(saturate(_pkgGuildWarData.worship() + 1.0));
    _showQuickForWorship = false;
    announce(News::update_Worship_Success);
    checkShowQuickTime();
}

// Champions and history.

std::string GuildWarData::getRegionDesc(std::optional<int> regionIndex) const {
    const int half = regionIndex.value_or(_regionIndex);
    return half > kNoHalves ? getLang(isUpperHalf(half) ? "[上半区]" : "[下半区]") : "";
}

void GuildWarData::reqChampion_Worship() {
    sendRequest(pb::DceGuildBattleChampionData{});
}

void GuildWarData::reqGuildBattleChampionList() {
    // Nothing is sent while the region is 0. After a request at 1000, calls up to 1059 do nothing
    // and one at 1060 asks again.
    if (_regionIndex == 0 || Time::getTime() - championsAsked_ < kChampionSeconds) return;

    championsAsked_ = Time::getTime();
    for (const auto& half : GlobalGuildBattleRegionDataTemplate::all()) {
        pb::DceGuildBattleChampionList request;
        request.set_globalid(half.id);
        sendRequest(request);
    }
}

// Stores one half's champions, then rebuilds the joint list from both halves, so the replies may
// come in either order. A reply without a globalid counts as the upper half.
void GuildWarData::onDseGuildBattleChampionList(const pb::DseGuildBattleChampionList& half) {
    (!half.has_globalid() || isUpperHalf(half.globalid()) ? _pkgChampion : _pkgChampion2) = half;

    const auto& upper = _pkgChampion.championlist();
    const auto& lower = _pkgChampion2.championlist();
    // The score serves as the key that pairs the champions of the two halves. With upper scores 1,
    // 2, 3 and lower scores 2, 3, the champion with 1 has no counterpart and stands for all
    // servers, while 2 and 3 belong to the upper half.
    const auto hadHalves = [&](const pb::GuildBattleData& winner) {
        return std::ranges::any_of(lower,
                                   [&](const pb::GuildBattleData& other) { return other.score() == winner.score(); });
    };

    _pkgChampionList.clear();
    for (const pb::GuildBattleData& guild : upper) {
        _pkgChampionList.push_back({guild, hadHalves(guild) ? Champion::Of::UpperHalf : Champion::Of::AllServers});
    }
    for (const pb::GuildBattleData& guild : lower) _pkgChampionList.push_back({guild, Champion::Of::LowerHalf});
    sortOn(
        _pkgChampionList, SortOrder::Descending, [](const Champion& champion) { return champion.guild.score(); },
        &Champion::regionIdx);

    // Looks at the last upper champion only. The test for an empty list must stay first, because
    // rbegin may not be dereferenced on one.
    const bool worshipsLower = !upper.empty() && hadHalves(*upper.rbegin()) && !isUpperHalf(_regionIndex);
    _lastRegionIndex = worshipsLower ? kLowerHalf : kUpperHalf;
    announce(News::update_champion);
}

void GuildWarData::reqProgressData() {
    sendRequest(pb::DceGuildBattleHistoryData{});
}

void GuildWarData::reqRecordList() {
    sendRequest(pb::DceGuildBattleRecordList{});
}

// Rankings.

void GuildWarData::preGuildBattleRank() {
    // Dropping the held replies first keeps the last visit's ranking off the screen. It also makes
    // showHeld let the request below through, however recent the last renewal was.
    playerRanking_.reply.reset();
    guildRanking_.reply.reset();
    reqGuildWarData();
    reqGuildBattleRank(Ranking::Players);
    openIfBuilt(route::GuildWar_Rank{});
}

void GuildWarData::reqGuildBattleRank(Ranking ranking) {
    if (ranking == Ranking::Players) {
        if (showHeld(playerRanking_)) RankData::requestList(RANKLIST_TYPE::GUILD_BATTLE_Preson);
    } else if (showHeld(guildRanking_)) {
        sendWithType<pb::DceGuildRankList>(kGuildRanking);
    }
}

// The deployment notice.

void GuildWarData::showGuildBattleNotify() {
    showsNotice_ = true;
    reqGuildBattleNotify();
}

void GuildWarData::reqGuildBattleNotify() {
    sendRequest(pb::DceGuildBattleNotify{});
}

void GuildWarData::onDseGuildBattleNotify(const pb::DseGuildBattleNotify& notice) {
    _pkgNotify = notice;
    if (!notice.notify().empty()) {
        // The server may tell the editor of the change ahead of its answer: what the player wrote is nothing new.
        const bool ownChange = sentNotice_ == notice.notify();
        // rememberNotice must stay the left operand: it stores the digest as well as comparing it,
        // and behind a false left side it would not run for the player's own change.
        _hasNewNotice = rememberNotice(notice.notify()) && !ownChange;
        announce(News::notify_md5_Update);
    }
    announce(News::notify_Update);
    if (showsNotice_) showGuildBattleNotify_do();
}

void GuildWarData::showGuildBattleNotify_do() {
    // The notice is a value, so that a "%s" in it stays as it was written.
    const TextPieces text{{noticeText(_pkgNotify), palette::white}};
    DialogOptions dialog{.title = getLang("查看部署"), .content = "%s", .fixedWidth = true};
    if (!GuildInfo::get().isOfficer()) {
        // Members who are not officers leave here, before the edit button is added.
        createDiagConfirm(dialog, text);
        return;
    }
    dialog.leftText = getLang("编辑部署");
    dialog.rightText = getLang("确 认");
    dialog.leftCallback = [this] { preModifyNotify(); };
    createDiagBase(dialog, text);
}

void GuildWarData::preModifyNotify() {
    // The rank is tested again because it may have changed while the notice dialog stood open.
    if (!require(GuildInfo::get().isOfficer(), "权限不足")) return;
    edit({.title = getLang("修改部署"),
          .titleColor = kEditorTitleColor,
          .text = _pkgNotify.notify(),
          .maxLen = kMostNoticeCharacters},
         [this](const std::string& text) {
             if (require(!text.empty(), "请输入内容")) reqModifyNotify(text);
         });
}

void GuildWarData::reqModifyNotify(const std::string& notify) {
    // Kept because the answer to a change is read for its result only. onDseGuildBattleNotify also
    // compares it with incoming notices to recognise the player's own text.
    sentNotice_ = notify;
    pb::DceGuildBattleModifyNotify request;
    request.set_notify(notify);
    sendRequest(request);
}

void GuildWarData::onDseGuildBattleModifyNotify(const pb::DseGuildBattleModifyNotify& reply) {
    // Cleared whatever the result, so that after a refusal the same text coming from someone else
    // is not taken for the player's own.
    const std::optional<std::string> text = std::exchange(sentNotice_, std::nullopt);
    if (reply.res() != 0 || !text) return;

    _pkgNotify.set_notify(*text);
    // Stores the digest now, so that this text does not count as new when the server sends it
    // later.
    rememberNotice(*text);
    showTips(getLang("修改部署成功"));
}

}  // namespace zorvy
