/*
 * Builds one side's battle map from the server's participants and guards, then finds, steps
 * through and updates its nodes. The members are placed first, guards fill the room left, and the
 * stars are summed before the nodes are sorted. Positions are indexes into that sorted list, so
 * they go stale when a map is built anew. Recording an attack keeps a node's stars, its best log
 * and the map's total in step.
 */
#include "model/guild/GuildWarMap.h"

#include "core/Lang.h"
#include "core/Utils.h"
#include "model/player/PlayerData.h"
#include "tables/GuildWarTables.h"
#include "tables/NpcTables.h"

namespace zorvy {
namespace {

constexpr std::size_t kFullMap = 20;
constexpr std::size_t kMostRecommended = 3;
/// Of the player's power. A node below it is an easy one.
constexpr double kEasyShare = 0.9;

std::optional<GuildWarNode> guardNode(const pb::GuildBattleNpcData& guard) {
    const auto* row = GlobalGuildBattleNPCDataTemplate::find(guard.has_npcid() ? guard.npcid() : checkint(guard.id()));
    if (!row) return std::nullopt;

    GuildWarNode node{._nodeType = GuildWarNode::Type::Guard,
                      .modelId = NpcDataTemplate::findOrBlank(row->pos.front()).modelId};
    node.record.set_uid(guard.id());
    node.record.set_name(getLang("军团守卫军"));
    node.record.set_level(row->NPClevel);
    node.record.set_power(row->power);
    node.record.set_head(row->head);
    node.record.set_attacktimes(GuildWarMap::kFreeAttacks);
    node.record.set_star(guard.star());
    *node.record.mutable_loglist() = guard.loglist();
    // Copied only if present, because mutable_bestlog would create an empty log and recordAttack
    // treats the two cases differently.
    if (guard.has_bestlog()) *node.record.mutable_bestlog() = guard.bestlog();
    return node;
}

/// Marks the strongest of the easy nodes.
void recommend(std::vector<GuildWarNode>& nodes) {
    std::vector<GuildWarNode*> easy;
    for (GuildWarNode& node : nodes) {
        // For a player's power of 1000, nodes below 900 are easy: of 950, 880, 700, 600 and 500,
        // the middle three are marked.
        if (node.record.power() < kEasyShare * PlayerData::get().power) easy.push_back(&node);
    }
    sortOn(easy, SortOrder::Descending, [](const GuildWarNode* node) { return node->record.power(); });
    easy.resize(std::min(easy.size(), kMostRecommended));
    for (GuildWarNode* node : easy) node->recommendedTag = true;
}

}  // namespace

GuildWarMap GuildWarMap::of(Side side, const Members& members, const Guards& guards) {
    GuildWarMap map;
    if (members.empty()) return map;

    for (const pb::GuildBattleMemberData& member : members) {
        const bool isPlayer = member.uid() == PlayerData::get().userid;
        map.nodes.push_back({member, isPlayer ? GuildWarNode::Type::Player : GuildWarNode::Type::Member});
    }
    for (const pb::GuildBattleNpcData& guard : guards) {
        // Limits the guards, not the members: 18 members leave room for two guards, and 20 or more
        // for none.
        if (map.nodes.size() >= kFullMap) break;
        if (std::optional<GuildWarNode> node = guardNode(guard)) map.nodes.push_back(std::move(*node));
    }
    for (const GuildWarNode& node : map.nodes) map.stars += node.record.star();
    if (side == Side::Enemy) recommend(map.nodes);

    // Of two equals, the later one comes first.
    std::ranges::reverse(map.nodes);
    sortOn(map.nodes, SortOrder::Descending, [](const GuildWarNode& node) {
        return std::tuple(node._nodeType, node.record.power(), node.record.level());
    });
    return map;
}

std::optional<std::size_t> GuildWarMap::positionOf(const std::string& uid) const {
    const auto found = std::ranges::find_if(nodes, [&](const GuildWarNode& node) { return node.record.uid() == uid; });
    if (found == nodes.end()) return std::nullopt;
    return found - nodes.begin();
}

std::optional<std::size_t> GuildWarMap::step(std::size_t from, int dir, bool notLoop) const {
    if (nodes.empty()) return std::nullopt;

    const std::ptrdiff_t last = std::ssize(nodes) - 1;
    const std::ptrdiff_t next = static_cast<std::ptrdiff_t>(from) + dir;
    // Going past an end lands on the other end, whatever the size of dir. With five nodes, 4 and
    // +1 give 0, or 4 if notLoop is set.
    if (next > last) return notLoop ? last : 0;
    if (next < 0) return notLoop ? 0 : last;
    return next;
}

int GuildWarMap::recordAttack(const std::string& uid, int won) {
    const std::optional<std::size_t> position = positionOf(uid);
    if (!position) return 0;

    pb::GuildBattleMemberData& target = nodes[*position].record;
    const int best = target.has_bestlog() ? target.bestlog().star() : target.star();
    target.set_star(std::max(target.star(), won));
    // An equal result takes over the best log too. A result of 0 stars is written only where a log
    // already exists.
    if (won >= best && (won > 0 || target.has_bestlog())) {
        target.mutable_bestlog()->set_star(won);
        target.mutable_bestlog()->set_name(PlayerData::get().name);
    }
    // Only the gain counts: 3 stars after a best of 1 add 2, and 2 after a best of 3 add nothing.
    stars += std::max<std::int64_t>(0, std::int64_t{won} - best);
    return best;
}

}  // namespace zorvy
