// Donations, levels and sciences, and what a guild says about itself.

#include "core/Analytics.h"
#include "core/Wallet.h"
#include "core/events/GuildEvents.h"
#include "model/guild/GuildInfo.h"
#include "model/guild/GuildPrompts.h"
#include "model/guild/GuildRequests.h"
#include "model/player/TaskData.h"
#include "routes/GuildRoutes.h"
#include "routes/LoginRoutes.h"
#include "routes/OpenIfBuilt.h"
#include "tables/GuildTables.h"
#include "tables/SettingTables.h"

namespace zorvy {
namespace {

using namespace GuildPrompts;

// One constant feeds both the cost handed to the rename route and the question in preGuildRename,
// so the two cannot drift apart.
constexpr int kRenameDiamonds = 200;

// What the analytics call each of the three donations.
std::string_view donationReportName(int type) {
    switch (type) {
        case 1: return "初级捐献(金币)";
        case 2: return "中级捐献(钻石)";
        case 3: return "高级捐献(钻石)";
        // An unlisted type gives an empty name, which reqGuildDonate takes as a sign to send the
        // donation without reporting it.
        default: return {};
    }
}

// Serves the replies for both the declaration and the notice. `what` is the error title as well as
// the start of the success tip, and `quiet` refers to the caller's own flag, so clearing it here
// resets the member.
void onTextChanged(int res, std::string_view what, bool& quiet) {
    // A refusal ends the quiet request too, or else the next success would go untold.
    const bool wasQuiet = std::exchange(quiet, false);
    // The result is tested first, so a refusal shows its text even after a quiet request; the flag
    // holds back the success tip alone.
    if (succeeded(res, what, {{3, "不是军团长或副军团长"}}) && !wasQuiet)
        showTips(getLang(what) + " " + getLang("成功"));
}

}  // namespace

void GuildInfo::hearBuildingReplies() {
    registerNetListener<pb::DseGuildDonate>([](const pb::DseGuildDonate& reply) {
        if (!succeeded(reply.res(), "捐献失败 ", {{3, "达到最大捐献次数"}, {5, "钻石或金币不足"}})) return;
        showTips(getLang("txt_guild_contribution"));
        // The daily mission advances on the accepted reply, not on sending, so a refused donation
        // does not count towards it.
        TaskData::get().changeMissionData(DailyMission::GuildDonation, 1);
    });
    registerNetListener<pb::DseGuildUpgrade>([](const pb::DseGuildUpgrade& reply) {
        if (succeeded(reply.res(), "军团升级 失败 ", {{3, "不是军团长"}, {4, "已到最高等级"}, {6, "军团建设度不足"}})) {
            showTips(getLang("军团升级 成功"));
        }
    });
    registerNetListener(&GuildInfo::onDseGuildScienceUpgrade);
}

void GuildInfo::reqGuildDonate(int type) {
    const GuildContributeTemplate* donation = GuildContributeTemplate::find(type);
    if (!donation) return;

    // Gold goes in the first argument and diamonds in the second, with nullopt where no gold is
    // asked for. Any cost type but Gold is checked as diamonds.
    const bool affordable = donation->costType == CostType::Gold ? canEnoughToPay(donation->costValue)
                                                                 : canEnoughToPay(std::nullopt, donation->costValue);
    if (!affordable) return;
    sendWithType<pb::DceGuildDonate>(type);
    if (const std::string_view name = donationReportName(type); !name.empty())
        Analytics::get().setEconomyData(name, donation->costValue, 1);
}

void GuildInfo::preGuildUpgrade() {
    if (!require(isOfficer(), "权限不足")) return;
    // The number of rows serves as the highest level: with 10 rows, a guild at level 9 may still
    // rise, and one at 10 is turned away.
    if (!require(getSelf().level() < GuildTemplate::rowCount(), "已达到最大等级")) return;

    const int level = getSelf().level() + 1;
    // The price stands in the row of the level to be reached, so going from 4 to 5 asks for row 5.
    const int cost = GuildTemplate::nearest(level).exp;
    confirm("军团升级", "升级军团到%s级，需要消耗%s点建设度，确认升级吗？(当前具有%s点建设度)",
            {level, cost, getSelf().build()}, [this, cost] {
                // The balance is checked once the player confirms, so the question opens for a
                // poor guild too. It is read afresh because it may change while the dialog is
                // open; `cost` is captured by value since the callback outlives this method.
                if (require(cost <= getSelf().build(), "军团建设度不足")) reqGuildUpgrade();
            });
}

void GuildInfo::reqGuildUpgrade() {
    sendRequest(pb::DceGuildUpgrade{});
}

int GuildInfo::getScienceLv(int scienceId) const {
    const auto& levels = getSelf().guildsciencelevel();
    // Science ids start at 1 and the list at 0, so science 3 reads levels[2]. An id outside the
    // list counts as level 0, as the list may be shorter than the number of sciences.
    return scienceId >= 1 && scienceId <= levels.size() ? levels[scienceId - 1] : 0;
}

int GuildInfo::getScienceLvMax(int scienceId) const {
    const int ratio = GuildscienceTemplate::findOrBlank(scienceId).ratio;
    // Each full `ratio` of guild levels adds one science level to a base of 1: guild level 12 with
    // ratio 5 gives 12 / 5 + 1 = 3. A science without a row or ratio gets 0, which also keeps the
    // division from a zero divisor and makes isScienceLvMax true.
    return ratio > 0 ? std::min(getSelf().level(), GuildTemplate::rowCount()) / ratio + 1 : 0;
}

bool GuildInfo::isScienceLvMax(int scienceId, std::optional<int> level) const {
    // Callers may ask about a level of their choice; without one, the guild's present level of
    // that science is used.
    const int current = level.value_or(getScienceLv(scienceId));
    return current >= getScienceLvMax(scienceId) || current > GuildsciencedataTemplate::rowCount();
}

void GuildInfo::preScienceUpgrade(int scienceId) {
    if (!require(isOfficer(), "权限不足")) return;
    if (!require(!isScienceLvMax(scienceId), "当前科技已经达到最大等级")) return;

    const int level = getScienceLv(scienceId) + 1;
    const GuildsciencedataTemplate* row = GuildsciencedataTemplate::find(level);
    // The maximum from the guild level can lie above the levels that the cost table lists, so a
    // missing row ends the upgrade here, before `row` is read.
    if (!require(row != nullptr, "已达等级上限")) return;

    // Each row holds one price per science, again shifted by one: science 2 pays cost[1]. A
    // science beyond the end of the list is priced at 0.
    const int cost = scienceId <= std::ssize(row->cost) ? row->cost[scienceId - 1] : 0;
    confirm("军团科技升级", "升级科技到%s级要花费%s军团建设，您是否要升级科技？(当前具有%s点军团建设)",
            {level, cost, getSelf().build()}, [this, cost, scienceId] {
                if (require(cost <= getSelf().build(), "军团建设度不足")) reqScienceUpgrade(scienceId);
            });
}

void GuildInfo::reqScienceUpgrade(int scienceId) {
    get().scienceAsked_ = scienceId;
    // The id was stored just before because the reply may leave out its type. There is one slot,
    // so it names the science asked for last.
    sendWithType<pb::DceGuildScienceUpgrade>(scienceId);
}

void GuildInfo::onDseGuildScienceUpgrade(const pb::DseGuildScienceUpgrade& reply) {
    if (!succeeded(reply.res(), getLang("军团科技升级") + getLang("失败"),
                   {{3, "不是军团长或副军团长"},
                    {4, "未知科技类型"},
                    {5, "当前科技已经达到最大等级"},
                    {6, "军团建设度不足"}})) {
        return;
    }

    showTips(getLang("升级科技成功"));
    // The type in the reply wins over the remembered one. An id without a row in the science table
    // is not written, which keeps it from being used as an index.
    if (const int science = reply.has_type() ? reply.type() : scienceAsked_; GuildscienceTemplate::find(science)) {
        auto& levels = *_pkgGuildData.mutable_guildsciencelevel();
        // The list only ever grows here. With 2 entries and science 4 it becomes 4 long, the new
        // ones 0, and then levels[3] is set; without the max, a low id would cut off the sciences
        // behind it.
        levels.Resize(std::max(levels.size(), science), 0);
        levels[science - 1] = reply.level();
    }
    // These come after the write, so that whoever reads getScienceLv on the event finds the new
    // level.
    applyScience();
    postEvent(event::GuildData{event::GuildData::Kind::ScienceLvUp});
}

// The profile.

void GuildInfo::hearProfileReplies() {
    registerNetListener<pb::DseModifyDeclaration>(
        [this](const pb::DseModifyDeclaration& reply) { onTextChanged(reply.res(), "修改宣言", _notDecTips); });
    registerNetListener<pb::DseModifyNotify>(
        [this](const pb::DseModifyNotify& reply) { onTextChanged(reply.res(), "修改公告", _notNtfTips); });
    registerNetListener<pb::DseGuildRename>([this](const pb::DseGuildRename& reply) {
        if (!succeeded(reply.res(), "军团更名", {{3, "不是军团长或副军团长"}, {4, "钻石不足"}, {5, "名字相同"}}))
            return;
        // A reply without a name leaves the stored one as it was, though the tip and the event
        // still follow.
        if (reply.has_newname()) _pkgGuildData.set_name(reply.newname());
        showTips(getLang("军团更名成功"));
        postEvent(event::GuildData{event::GuildData::Kind::GuildData});
    });
    registerNetListener<pb::DseGuildSetMedal>([](const pb::DseGuildSetMedal& reply) {
        if (succeeded(reply.res(), "设置军团徽章 失败 ", {{3, "不是军团长"}})) showTips(getLang("设置军团徽章 成功"));
    });
    registerNetListener<pb::DseSetVerifyOptions>([this](const pb::DseSetVerifyOptions& reply) {
        // The pending option is taken out before the result is looked at, so a refusal discards it
        // too and it cannot be applied by a later reply.
        const std::optional<VerifyOption> option = std::exchange(requestedOption_, std::nullopt);
        if (!succeeded(reply.res(), "设置审核方式失败", {{3, "不是军团长"}})) return;
        if (option) _pkgGuildData.set_verifyoption(*option);
        showTips(getLang("审核设置成功"));
    });
}

void GuildInfo::preGuildSetMedal() const {
    if (!require(isLeader(), "权限不足")) return;

    openIfBuilt(route::Guild_ChgIcon{[](int badge) {
        // The price is read when a badge is picked and captured for the confirmation, so the sum
        // in the question is the one checked against the wallet.
        const int cost = GlobalConfTemplate::valueOf(GlobalConf::GuildBadgeCost);
        confirm("更换徽章", "你确定要花%s钻更换徽章吗?", {cost}, [badge, cost] {
            if (canEnoughToPay(std::nullopt, cost)) reqGuildSetMedal(badge);
        });
    }});
}

void GuildInfo::reqGuildSetMedal(int id) {
    sendWithId<pb::DceGuildSetMedal>(id);
}

void GuildInfo::preModifyDeclaration() {
    if (!require(isOfficer(), "权限不足")) return;
    edit({.title = getLang("修改宣言"), .text = getSelf().declaration(), .maxLen = LETTER_MAX_declaration},
         [this](const std::string& text) { reqModifyDeclaration(text); });
}

void GuildInfo::reqModifyDeclaration(const std::string& declartion, bool notDecTips) {
    // Written on every request, so it describes the latest one; the reply handler consumes it
    // through onTextChanged.
    _notDecTips = notDecTips;
    pb::DceModifyDeclaration request;
    request.set_declartion(declartion);
    sendRequest(request);
}

void GuildInfo::preModifyNotify() {
    if (!require(isOfficer(), "权限不足")) return;
    edit({.title = getLang("修改公告"), .text = getSelf().notify(), .maxLen = LETTER_MAX_notify},
         [this](const std::string& text) { reqModifyNotify(text); });
}

void GuildInfo::reqModifyNotify(const std::string& notify, bool notNtfTips) {
    _notNtfTips = notNtfTips;
    pb::DceModifyNotify request;
    request.set_notify(notify);
    sendRequest(request);
}

void GuildInfo::preGuildRename() const {
    if (!require(isLeader(), "权限不足")) return;
    // The diamonds are not checked in this method: the price goes to the route, and a shortage
    // found by the server comes back as code 4.
    open(route::Rename{.cost = kRenameDiamonds,
                       .title = getLang("军团更名"),
                       .tips = getLang("是否消耗%s钻石更改%s名称？", kRenameDiamonds, getLang("军团")),
                       .placeHolder = getLang("请输入新的%s名称", getLang("军团")),
                       .cb = reqGuildRename});
}

void GuildInfo::reqGuildRename(const std::string& newname) {
    pb::DceGuildRename request;
    request.set_newname(newname);
    sendRequest(request);
}

void GuildInfo::preSetVerifyOptions() const {
    if (require(isLeader(), "只有军团长才能设置审核方式")) openIfBuilt(route::Guild_Examine{});
}

void GuildInfo::reqSetVerifyOptions(VerifyOption option) {
    // Held back until the reply, so the stored guild data keeps the old option if the change is
    // refused.
    requestedOption_ = option;
    pb::DceSetVerifyOptions request;
    request.set_option(option);
    sendRequest(request);
}

}  // namespace zorvy
