/*
 * Keeps rewards in the saved award list until the player asks for them. postAward() adds an entry
 * with its own id, and collect() pays out one entry or the whole list, removing what it has paid.
 */
#include "tools/sandbox/features/Awards.h"

#include "protocol/award_center.pb.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/OwnedLists.h"

namespace zorvy::sandbox {
namespace {

constexpr int kNoSuchAward = 1;

List<pb::AwardData>& awards() {
    return *saved<pb::DseAwardCenter>().mutable_awardlist();
}

int collect(const pb::DceGetAward& request, pb::DseGetAward& reply) {
    // Stays so when no entry matches, and also when everything is asked for but the list is empty.
    int code = kNoSuchAward;
    // Walks a copy, because eraseById() shrinks the live list during the loop.
    for (const pb::AwardData& award : List<pb::AwardData>(awards())) {
        if (!request.all() && award.id() != request.id()) continue;
        giveAll(toRewards(award.droplist().droplist()), *reply.mutable_droplist());
        eraseById(awards(), award.id());
        code = kDone;
    }
    return code;
}

}  // namespace

void postAward(const std::string& title, const std::string& text, const Rewards& rewards) {
    pb::AwardData& award = *awards().Add();
    award.set_id(newId());
    award.set_time(now());
    award.add_param(title);
    award.add_param(text);
    listRewards(rewards, *award.mutable_droplist()->mutable_droplist());
}

void installAwards() {
    publish<pb::DseAwardCenter>();
    handle(collect);
    onVeteran([] {
        postAward("维护补偿", "服务器维护已经结束，感谢各位指挥官的耐心等待。", {diamonds(100), gold(200'000)});
        postAward("远航补给", "后勤部为您的舰队送来了一批补给。", {item(1006, 20), {RewardKind::Oil, 0, 30}});
    });
}

}  // namespace zorvy::sandbox
