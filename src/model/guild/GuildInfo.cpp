// The own guild's record, the lists around it, and the ways into a guild.

#include "model/guild/GuildInfo.h"

#include "core/Analytics.h"
#include "core/Time.h"
#include "core/Wallet.h"
#include "core/events/GuildEvents.h"
#include "core/events/MenuEvents.h"
#include "model/guild/GuildLog.h"
#include "model/guild/GuildPrompts.h"
#include "model/guild/GuildRedPacketData.h"
#include "model/guild/GuildRequests.h"
#include "model/player/AreaLinks.h"
#include "model/player/Lookup.h"
#include "model/player/PlayerData.h"
#include "protocol/func_switch.pb.h"

namespace zorvy {
namespace {

using GuildPrompts::succeeded;
using News = event::GuildData::Kind;

// Holds for the replies to applying and to cancelling. In the reply to founding a guild, 1 means
// that the player's level is too low.
constexpr int kAlreadyInAGuild = 1;
constexpr int kShortOfDiamonds = 4;
constexpr int kFoundingDiamonds = 100;
constexpr int kListSeconds = 120;
constexpr int kLastPage = 100000;

// Answers questions about the player's guild through the GuildLink interface, which init provides
// to the current run. It holds no state and reads GuildInfo afresh at each call.
class GuildAnswers : public GuildLink {
public:
    std::optional<GuildMembership> membership() const override {
        const GuildInfo& guild = GuildInfo::get();
        if (!guild._hasGuild) return std::nullopt;
        return GuildMembership{guild.getGuildId(), guild.getGuildName(), GuildInfo::gradeName(guild.getSelfPos())};
    }

    // The caller counts sciences from 0 and getScienceLv from 1, so science 0 asks for id 1.
    int scienceLevel(int science) const override { return GuildInfo::get().getScienceLv(science + 1); }
};

void announce(News news) {
    postEvent(event::GuildData{news});
}

/// The player is in a guild by the server's word; its record comes when the hub asks for it.
void admitted() {
    GuildInfo& guild = GuildInfo::get();
    // Raised only without a guild, since it means that the record is still to come; onDseGuildData
    // lowers it again.
    if (!guild._hasGuild) guild._admitted = true;
    announce(News::HasGuild);
}

void onDseGuildApply(const pb::DseGuildApply& reply) {
    if (reply.res() == kAlreadyInAGuild) return admitted();
    if (!succeeded(reply.res(), "申请加入军团 失败 ",
                   {{2, "军团不存在"},
                    {3, "军团人数达到上限"},
                    {4, "申请军团数量上线"},
                    {5, "重复申请"},
                    {6, "阵营不同"},
                    {7, "退团倒计时未到"},
                    {8, "该军团审核列表已满"}})) {
        return;
    }

    showTips(getLang("申请加入军团成功,已进入审核列表"));
    // A verified application means immediate admission, so HasGuild goes out before
    // GuildApply_Success. Otherwise the player's list of applications is fetched again to include
    // the new one.
    if (reply.isverified()) {
        admitted();
    } else {
        GuildInfo::reqApplyList();
    }
    announce(News::GuildApply_Success);
}

void onDseGuildCancelApply(const pb::DseGuildCancelApply& reply) {
    if (reply.res() == kAlreadyInAGuild) return admitted();
    if (!succeeded(reply.res(), "取消加入申请 失败 ", {})) return;

    // getSelfID falls back on this id while no guild record has one, so it must not outlive the
    // application.
    PlayerData::get().guildid.clear();
    showTips(getLang("取消加入申请 成功"));
    GuildInfo::reqApplyList();
}

void onDseCreateGuild(const pb::DseCreateGuild& reply) {
    // Caught before the general check, because a shortage opens the payment dialog and has no text
    // in the list below.
    if (reply.res() == kShortOfDiamonds) return showPayDlg();
    if (!succeeded(reply.res(), "创建失败 ", {{1, "等级不足"}, {2, "已经拥有军团了"}, {3, "名字相同"}})) {
        return;
    }

    showTips(getLang("创建成功"));
    Analytics::get().setEconomyData("创建军团(钻石)", kFoundingDiamonds, 1);
    // Does by hand what admitted() does, as the news here is CreateSuccess and not HasGuild.
    if (!GuildInfo::get()._hasGuild) GuildInfo::get()._admitted = true;
    announce(News::CreateSuccess);
}

void onDseGuildApproval(const pb::DseGuildApproval& reply, GuildInfo::Approval asked) {
    if (!succeeded(reply.res(), "处理加入请求",
                   {{3, "不是军团长或副军团长"},
                    {4, "申请列表中没有这个人"},
                    {5, "申请人已经在团中了"},
                    {6, "该玩家已加入其它公会"},
                    {8, "军团人数已达上限"}})) {
        return;
    }
    // An absent type could read as 0, which is kAccept, and so announce an acceptance after a
    // refusal. The type that was asked for stands in instead. kRefuseAll matches neither tip.
    const int type = reply.has_type() ? reply.type() : asked;
    if (type == GuildInfo::kAccept) showTips(getLang("已同意该玩家申请"));
    if (type == GuildInfo::kRefuse) showTips(getLang("已拒绝该玩家申请"));
}

}  // namespace

void GuildInfo::init() {
    Run::current().provide<GuildLink>(std::make_unique<GuildAnswers>());

    registerNetListener(&GuildInfo::onDseGuildData);
    registerNetListener(&GuildInfo::onDseGuildList);
    registerNetListener(&GuildInfo::onDseApplyList);
    registerNetListener<pb::DseGuildTip>([this](const pb::DseGuildTip& tip) { setApplicantsWaiting(tip.apply()); });
    registerNetListener<pb::DseGuildApplyList>([this](const pb::DseGuildApplyList& reply) {
        _pkgJoinMyList.assign(reply.applylist().begin(), reply.applylist().end());
        setApplicantsWaiting(!_pkgJoinMyList.empty());
    });
    registerNetListener<pb::DseGuildApply>(onDseGuildApply);
    registerNetListener<pb::DseGuildCancelApply>(onDseGuildCancelApply);
    registerNetListener<pb::DseCreateGuild>(onDseCreateGuild);
    registerNetListener(&GuildInfo::onDseGuildMemberList);
    // The lambda reads approvalAsked_ when the reply arrives, so it passes on the type of the
    // latest request.
    registerNetListener<pb::DseGuildApproval>(
        [this](const pb::DseGuildApproval& reply) { onDseGuildApproval(reply, approvalAsked_); });
    hearBuildingReplies();
    hearProfileReplies();
    hearMemberReplies();
    registerNetListener<pb::DseActiveTips>(
        [this](const pb::DseActiveTips& tips) { _GuildBossTips = tips.guildboss(); });
    registerEventListener<event::UpdateGuildTips>([this] { updateGuildDot(); });
}

std::string GuildInfo::gradeName(int position) {
    return getLang(nameOf(position, {{kLeader, "军团长"}, {kDeputy, "副军团长"}, {kMember, "成员"}}));
}

// The own guild.

std::string GuildInfo::getSelfID() const {
    if (_pkgGuildData.has_id()) return _pkgGuildData.id();
    return PlayerData::get().HasGuild() ? PlayerData::get().guildid : "0";
}

void GuildInfo::reqGuildData() {
    sendRequest(pb::DceGuildData{});
}

void GuildInfo::onDseGuildData(const pb::DseGuildData& record) {
    // Remembers whether there was a guild before this record. An id of "0" or an empty one is too
    // short for isGuildId and means none.
    const bool hadGuild = std::exchange(_hasGuild, isGuildId(record.id()));
    _admitted = false;
    _pkgGuildData = record;
    // Has to follow the assignment and run once per record, since a second reversal would restore
    // the server's order.
    std::reverse(_pkgGuildData.mutable_loglist()->begin(), _pkgGuildData.mutable_loglist()->end());
    PlayerData::get().guildid = record.id();
    if (!_hasGuild) return announce(News::NotGuild);

    // As a member, reqGuildList holds back pages that it has or has asked for. Emptying the list
    // here lets them be fetched anew.
    resetGuildKey();
    // Only the first record after a time without a guild asks for the applicants, and only for the
    // leader or a deputy. The position comes from the record, so it must be stored by now.
    if (!hadGuild && isOfficer()) reqGuildApplyList(1, true);
    applyScience();
    announce(News::HasGuild);
    announce(News::GuildData);
    postEvent(event::Guild_Shop_UpdatePoint{});
}

void GuildInfo::applyScience() const {
    const auto& levels = _pkgGuildData.guildsciencelevel();
    // Passes a pointer to the record's own array and its length, not a copy; the next record may
    // move or overwrite that memory.
    PlayerData::get().parserGuildScience({levels.data(), static_cast<std::size_t>(levels.size())});
}

std::vector<TextPieces> GuildInfo::getRecDesc(std::optional<int> filter) const {
    return describeGuildLog(_pkgGuildData, filter);
}

void GuildInfo::reqGuildMemberList(int page) {
    pb::DceGuildMemberList request;
    request.set_page(page);
    sendRequest(request);
}

void GuildInfo::onDseGuildMemberList(const pb::DseGuildMemberList& reply) {
    // The reply replaces the whole list, whatever its page. Pointers from findMember and getMemItr
    // are invalid afterwards.
    _pkgMemberlist.assign(reply.memberlist().begin(), reply.memberlist().end());
    // A guild without members is how the player learns of having been expelled.
    if (_hasGuild && _pkgMemberlist.empty()) reqGuildData();
    announce(News::GuildMemberList);
}

const pb::GuildMemberData* GuildInfo::findMember(const std::string& uid) const {
    const auto found = std::ranges::find(_pkgMemberlist, uid, &pb::GuildMemberData::uid);
    return found == _pkgMemberlist.end() ? nullptr : &*found;
}

const pb::GuildMemberData* GuildInfo::getMemItr(int dir, const std::optional<std::string>& uid) {
    if (_pkgMemberlist.empty()) return nullptr;

    // An unknown uid leaves the cursor where it was. With a dir of 0, a known one returns that
    // very member.
    if (const pb::GuildMemberData* start = uid ? findMember(*uid) : nullptr) _itrIdxMem = start - _pkgMemberlist.data();
    _itrIdxMem += dir;
    // Going over an end lands on the opposite end, however large the step: among 3 members, place
    // 2 plus 2 gives 4 and then 0, and place 0 minus 1 gives 2. This also catches a cursor left
    // too high by a list that has become shorter.
    if (_itrIdxMem >= std::ssize(_pkgMemberlist)) _itrIdxMem = 0;
    if (_itrIdxMem < 0) _itrIdxMem = std::ssize(_pkgMemberlist) - 1;
    return &_pkgMemberlist[_itrIdxMem];
}

void GuildInfo::setApplicantsWaiting(bool waiting) {
    _pkgJoinMy_had = waiting;
    updateGuildDot();
    postEvent(event::Notice_MainUI_Update{MenuNotice::guild_review, waiting});
}

void GuildInfo::updateGuildDot() const {
    const GuildRedPacketData& packets = GuildRedPacketData::get();
    // Four sources share one dot, so it goes out only when all of them are false.
    const bool visible =
        _pkgJoinMy_had || _GuildBossTips || packets._guildRedPacketDailyTips || packets._guildRedPacketRobTips;
    postEvent(event::Notice_MainUI_Update{MenuNotice::guild, visible});
}

// The list of guilds.

void GuildInfo::reqGuildList(int page, std::optional<int> camp) {
    if (_hasGuild) {
        // Counts the rows held from place 0 up to the first gap. Rows behind a gap don't count, as
        // a page before them is still to come.
        int rowsWithoutGap = 0;
        while (_pkgGuildList.contains(rowsWithoutGap)) ++rowsWithoutGap;
        // With 120 rows in sequence, 120 / 50 gives 2, so pages 1 and 2 are not sent for again,
        // while page 3 with its 20 rows goes on to the next check.
        if (page <= rowsWithoutGap / kPageSize) return;
        // A page that was asked for before is held back only while the last page to arrive was
        // full. After a short one, which may since have grown, it is asked for again.
        if (!_reqGuildKey.insert(page).second && _pkgGuildListCnt == kPageSize) return;
    }

    pb::DceGuildList request;
    request.set_page(page);
    request.set_camp(camp.value_or(PlayerData::get().camp));
    sendRequest(request);
}

void GuildInfo::onDseGuildList(const pb::DseGuildList& page) {
    _quittime = page.quittime();
    _pkgGuildListCnt = page.guildlist().guildlist_size();
    // Bounds the number from the server, so the place below is neither negative nor beyond int:
    // the highest page starts at 99,999 * 50 = 4,999,950.
    _pkgGuildListPage = std::clamp(page.page(), 1, kLastPage);
    int place = (_pkgGuildListPage - 1) * kPageSize;
    // Page 3 fills the places from 100 on. A page that arrives twice overwrites its own rows and
    // adds no duplicates.
    for (const pb::GuildData& guild : page.guildlist().guildlist()) _pkgGuildList[place++] = guild;
    announce(News::GuildList);
}

void GuildInfo::resetGuildKey() {
    _pkgGuildList.clear();
    // The keys must go with the rows; otherwise, once a full page has arrived, reqGuildList would
    // hold back pages that are no longer there.
    _reqGuildKey.clear();
    _pkgGuildListCnt = 0;
    _pkgGuildListPage = 1;
}

void GuildInfo::preResetGuildKey() {
    // After a reset at second 1000, a call at 1120 still does nothing and one at 1121 resets.
    // Resets made directly through resetGuildKey don't move this time.
    if (Time::getTime() - _resetListSec <= kListSeconds) return;
    _resetListSec = Time::getTime();
    resetGuildKey();
}

void GuildInfo::reqSearchGuild(const std::string& id) {
    pb::DceSearchGuild request;
    request.set_id(id);
    sendRequest(request);
}

// Founding and joining.

void GuildInfo::reqCreateGuild(const std::string& name, int medal) {
    pb::DceCreateGuild request;
    request.set_name(name);
    request.set_medal(medal);
    sendRequest(request);
}

void GuildInfo::reqGuildApply(const std::string& guildId) {
    sendAbout<pb::DceGuildApply>(guildId);
}

void GuildInfo::reqGuildCancelApply(const std::string& guildId) {
    sendAbout<pb::DceGuildCancelApply>(guildId);
}

void GuildInfo::reqApplyList() {
    sendRequest(pb::DceApplyList{});
}

void GuildInfo::onDseApplyList(const pb::DseApplyList& reply) {
    // Built anew from each reply, so applications that have been withdrawn or settled drop out.
    _pkgJoinToList.clear();
    for (const pb::GuildData& guild : reply.guildlist().guildlist()) {
        // Entries without an id would all fall on the same key, and none of them could be
        // cancelled by id.
        if (guild.has_id()) _pkgJoinToList[guild.id()] = guild;
    }
    announce(News::ApplyList);
}

void GuildInfo::reqGuildApplyList(int page, bool sendOnly) {
    pb::DceGuildApplyList request;
    request.set_page(page);
    sendRequest(request, {.onlySend = sendOnly});
}

// Notes the type before sending, for a reply that doesn't name its own. Being static, the method
// reaches the field through get().
void GuildInfo::reqGuildApproval(const std::string& uid, Approval type) {
    get().approvalAsked_ = type;
    pb::DceGuildApproval request;
    request.set_uid(uid);
    request.set_type(type);
    sendRequest(request);
}

}  // namespace zorvy
