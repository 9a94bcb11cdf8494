// Appointing and expelling members, and leaving the guild.

#include "core/events/GuildEvents.h"
#include "model/guild/GuildInfo.h"
#include "model/guild/GuildPrompts.h"
#include "model/guild/GuildRedPacketData.h"
#include "model/guild/GuildRequests.h"
#include "model/player/PlayerData.h"
#include "tables/GuildTables.h"
#include "tables/SettingTables.h"

namespace zorvy {
namespace {

using namespace GuildPrompts;

// The cap on deputies when the guild's level has no row in GuildTemplate.
constexpr int kFewestDeputies = 2;

// Shared by the check before an expulsion and by the reply's code 7, so both refusals read the
// same.
std::string expelLimitText() {
    return getLang("军团每日只能开除%s名成员", GuildInfo::COUNT_MAX_Expel);
}

// Asks for the member list again instead of editing the one in memory, which getViceCmderCnt
// counts through.
void tellAndReloadMembers(std::string_view text) {
    showTips(getLang(text));
    GuildInfo::reqGuildMemberList();
}

}  // namespace

void GuildInfo::hearMemberReplies() {
    registerNetListener<pb::DseGuildFireDeputy>([](const pb::DseGuildFireDeputy& reply) {
        if (succeeded(reply.res(), "解除副军团长 失败 ", {{3, "不是军团长"}, {4, "对方不是副军团长"}})) {
            tellAndReloadMembers("解除副军团长 成功");
        }
    });
    registerNetListener<pb::DseGuildSetDeputy>([this](const pb::DseGuildSetDeputy& reply) {
        // An absent code would read as 0, the protobuf default, and so pass for success; a reply
        // without one is therefore ignored.
        if (reply.has_res() &&
            succeeded(reply.res(), "设为副军团长 失败 ", {{3, "不是军团长"}, {4, deputyCapText()}})) {
            tellAndReloadMembers("设为副军团长 成功");
        }
    });
    registerNetListener<pb::DseGuildExpel>([](const pb::DseGuildExpel& reply) {
        if (succeeded(reply.res(), "踢人失败 ",
                      {{3, "职位不够"},
                       {5, "不能直接踢除副军团长"},
                       {6, "预选赛到决赛阶段参赛的军团不能踢除成员"},
                       {7, expelLimitText()}})) {
            tellAndReloadMembers("踢人成功");
        }
    });
    registerNetListener<pb::DseGuildDemise>([](const pb::DseGuildDemise& reply) {
        if (succeeded(reply.res(), "让位失败 ", {{3, "不是军团长"}, {4, "对方不是副军团长"}}))
            showTips(getLang("让位成功"));
    });
    registerNetListener<pb::DseGuildDismiss>([this](const pb::DseGuildDismiss& reply) {
        if (!succeeded(reply.res(), "解散军团 失败 ",
                       {{3, "不是军团长"},
                        {5, "军团只剩军团长1个人时，才能解散军团"},
                        {6, "预选赛到决赛阶段参赛的军团不能解散军团"}})) {
            return;
        }
        // The dots go first, so that none for this guild stays lit when the guild's windows are
        // told to close.
        clearDots();
        showTips(getLang("解散军团 成功"));
        postEvent(event::Guild_Close{});
    });
    registerNetListener<pb::DseGuildQuit>([this](const pb::DseGuildQuit& reply) {
        if (!succeeded(reply.res(), "退会失败 ", {{3, "军团长不能退团"}})) return;
        clearDots();
        showTips(getLang("退会成功"));
        // The guild data, the flag and the player's guild id are all emptied before ExitGuild is
        // posted, so a listener that looks at any of them already finds a player without a guild.
        _pkgGuildData.Clear();
        _hasGuild = false;
        PlayerData::get().guildid.clear();
        postEvent(event::GuildData{event::GuildData::Kind::ExitGuild});
        postEvent(event::Guild_Close{});
    });
}

// Puts out the boss dot kept here and both red packet dots kept in GuildRedPacketData. The event
// comes last, so that listeners see all three flags off.
void GuildInfo::clearDots() {
    _GuildBossTips = false;
    GuildRedPacketData::get()._guildRedPacketDailyTips = false;
    GuildRedPacketData::get()._guildRedPacketRobTips = false;
    postEvent(event::UpdateGuildTips{});
}

int GuildInfo::getViceCmderCnt() const {
    return static_cast<int>(std::ranges::count(_pkgMemberlist, int{kDeputy}, &pb::GuildMemberData::pos));
}

int GuildInfo::getViceCmderMax() const {
    // The cap depends on the guild's level, so it can change after an upgrade; callers ask for it
    // each time and don't keep it.
    const GuildTemplate* row = GuildTemplate::find(getSelf().level());
    return row ? row->viceCommander : kFewestDeputies;
}

std::string GuildInfo::deputyCapText() const {
    return getLang("当前军团等级只能任命%s名副军团长", getViceCmderMax());
}

void GuildInfo::reqGuildSetDeputy(const std::string& uid) const {
    // The chain stops at the first failure, so the player sees one reason at most. With a cap of 2
    // and 2 deputies, 2 < 2 fails and deputyCapText is shown.
    if (require(isLeader(), "权限不足") && require(getViceCmderCnt() < getViceCmderMax(), deputyCapText()) &&
        require(uid != PlayerData::get().userid, "不能设置自己为副军团长")) {
        sendAbout<pb::DceGuildSetDeputy>(uid);
    }
}

void GuildInfo::preGuildFireDeputy(const pb::GuildMemberData& member) const {
    if (!require(isLeader(), "权限不足")) return;
    // The uid is copied into the callback because `member` is a reference that may no longer be
    // valid when the player answers.
    confirm("解散职务", "您是否要解除%s职务？", {member.name()}, [uid = member.uid()] { reqGuildFireDeputy(uid); });
}

void GuildInfo::reqGuildFireDeputy(const std::string& uid) {
    sendAbout<pb::DceGuildFireDeputy>(uid);
}

void GuildInfo::preGuildExpel(const pb::GuildMemberData& member) const {
    // Deputies must first be relieved of their post, even when the leader is the one expelling.
    // The ban during a tournament is not tested here; it is known only from code 6 of the reply.
    if (require(isOfficer(), "权限不足") && require(member.pos() != kDeputy, "不能直接踢除副军团长") &&
        require(member.uid() != PlayerData::get().userid, "不能踢除自己") &&
        require(getSelf().expeltimes() < COUNT_MAX_Expel, expelLimitText())) {
        confirm("移出成员", "您是否要移出%s？", {member.name()}, [uid = member.uid()] { reqGuildExpel(uid); });
    }
}

void GuildInfo::reqGuildExpel(const std::string& uid) {
    sendAbout<pb::DceGuildExpel>(uid);
}

void GuildInfo::preGuildDemise(const pb::GuildMemberData& member) const {
    // Whether the chosen member is a deputy is not checked before asking; the reply's code 4
    // reports it.
    if (!require(isLeader(), "不是军团长")) return;
    confirm("转让军团长", "您是否要将军团长职务转让给%s?", {member.name()},
            [uid = member.uid()] { reqGuildDemise(uid); });
}

void GuildInfo::reqGuildDemise(const std::string& uid) {
    sendAbout<pb::DceGuildDemise>(uid);
}

void GuildInfo::preGuildDismiss() const {
    if (!require(isLeader(), "权限不足")) return;
    // The question opens whatever the number of members; that the leader must be the last one left
    // is reported by the reply's code 5.
    showDialog({.title = getLang("解散军团"),
                .content = getLang("你确定要解散军团吗?"),
                .rightCallback = reqGuildDismiss,
                .leftText = getLang("取消"),
                .rightText = getLang("确定")});
}

void GuildInfo::reqGuildDismiss() {
    sendRequest(pb::DceGuildDismiss{});
}

void GuildInfo::preGuildQuit() const {
    // A leader never reaches the question. With a member count of 1 the tip points to dismissing
    // the guild, and with more it asks for a handover first.
    if (isLeader()) {
        const bool alone = getSelf().membercount() == 1;
        return showTips(getLang(alone ? "可以在军团管理中解散军团" : "军团长需要先让位，才能退出军团。"));
    }
    confirm("退出军团", "退出军团后需要%d小时冷却时间后才能再次加入新军团，确认要退出军团吗？",
            {GlobalConfTemplate::valueOf(GlobalConf::GuildRejoinHours)}, reqGuildQuit);
}

void GuildInfo::reqGuildQuit() {
    sendRequest(pb::DceGuildQuit{});
}

}  // namespace zorvy
