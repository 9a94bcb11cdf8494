/*
 * Builds readable, coloured lines from a guild's log entries. describeGuildLog walks the log in
 * its stored order, drops what the filter or the duplicate check rules out, and hands the rest to
 * describe. That puts the time in front of a translated sentence, whose values valuesOf picks by
 * the kind of entry. Nothing is kept between calls, so the result depends on the passed guild
 * data, the tables and the language texts.
 */
#include "model/guild/GuildLog.h"

#include "core/Lang.h"
#include "core/Time.h"
#include "core/Utils.h"
#include "model/player/PropertyKey.h"
#include "protocol/guild.pb.h"
#include "tables/GuildTables.h"
#include "tables/ShipDesign.h"

namespace zorvy {
namespace {

namespace colors = PropertyKey::DEF_COLOR;

// The numbers are compared with the entry's type and also form the language keys, so the order
// must stay: kDonated is 0, kJoined 9 and kBossKilled 15. Inserting a kind in the middle would
// shift all that follow.
enum Kind {
    // Used as a filter value only.
    kAllButDonations = -1,
    kDonated,
    kApproved,
    kRefused,
    kLeft,
    kExpelled,
    kDeputyAppointed,
    kDeputyRemoved,
    kHandedOver,
    kUpgraded,
    kJoined,
    kHandedOverByItself,
    kScienceUpgraded,
    kSettingsChanged,
    kProfileChanged,
    kBossOpened,
    kBossKilled,
};

constexpr Color kBossColor{255, 255, 0};
constexpr int kSameEventSeconds = 3;
constexpr int kMostKillers = 3;

// Dashes fill in for a parameter that an entry lacks, so its sentence still gets a value for that
// place.
std::string parameter(const pb::GuildLogData& entry, int index) {
    return index < entry.param_size() ? entry.param(index) : "--";
}

TextPiece golden(std::string text) {
    return {std::move(text), colors::golden};
}

TextPiece donation(const pb::GuildLogData& entry) {
    // An entry without parameters is read as donation type 1.
    const auto& row = GuildContributeTemplate::findOrBlank(entry.param().empty() ? 1 : checkint(entry.param(0)));
    return {std::to_string(row.costValue) + getLang(row.costType == CostType::Diamond ? "钻石" : "金币"),
            colors::green};
}

TextPiece science(const pb::GuildLogData& entry) {
    const GuildscienceTemplate* row = GuildscienceTemplate::find(checkint(parameter(entry, 1)));
    // A science that the table does not know is shown by its raw parameter.
    return {row ? row->name : parameter(entry, 1), colors::green};
}

TextPiece boss(const pb::GuildLogData& entry) {
    return {npcName(ArmygroupBossTemplate::findOrBlank(checkint(parameter(entry, 0))).bossid), kBossColor};
}

TextPiece killers(const pb::GuildLogData& entry) {
    std::string names;
    // Parameter 0 is the boss, so the names start at 1. From five parameters "7, A, B, C, D" the
    // result is "A、B、C".
    for (int index = 1; index <= kMostKillers && index < entry.param_size(); ++index) {
        names += (index > 1 ? "、" : "") + entry.param(index);
    }
    return golden(names);
}

/// The values of an entry's sentence; none for an entry that has no sentence.
TextPieces valuesOf(const pb::GuildLogData& entry) {
    // Only a donation, a departure and a joining stand in dashes for a nameless actor; the others leave a blank.
    const TextPiece actor = golden(entry.name());
    const TextPiece actorOrDashes = golden(entry.has_name() ? entry.name() : "--");
    switch (entry.type()) {
        case kDonated: return {actorOrDashes, donation(entry)};
        case kApproved:
        case kExpelled:
        case kUpgraded: return {actor, golden(parameter(entry, 1))};
        case kDeputyAppointed:
        case kDeputyRemoved:
        case kHandedOver:
        case kHandedOverByItself: return {actor, golden(parameter(entry, 0))};
        case kLeft:
        case kJoined: return {actorOrDashes};
        case kSettingsChanged:
        case kProfileChanged: return {actor};
        case kScienceUpgraded: return {actor, science(entry), golden(parameter(entry, 2))};
        // Without parameters there is no boss to name, so the entry yields no values and describe
        // shows just its time.
        case kBossOpened: return entry.param().empty() ? TextPieces() : TextPieces{actor, boss(entry)};
        case kBossKilled: return {actor, boss(entry), killers(entry)};
        default: return {};
    }
}

TextPieces describe(const pb::GuildLogData& entry) {
    TextPieces line;
    if (const TextPieces values = valuesOf(entry); !values.empty()) {
        // The key comes from the type, so kUpgraded takes "guild_log_8"; joining has a key of its
        // own.
        line = getRichKVs(getLang(entry.type() == kJoined ? "guild_log_9a" : fmt::format("guild_log_{}", entry.type())),
                          values);
    }
    line.insert(line.begin(), {Time::toString(entry.time()) + " ", colors::white});
    return line;
}

/// An approval is logged twice: as itself, and as the newcomer's joining.
bool isReviewWithManual(const pb::DseGuildData& guild, const pb::GuildLogData& joining) {
    // The name must match and the times must differ by less than 3 seconds: an approval at 100
    // hides a joining at 102, but not one at 103. Widening to 64 bits keeps the difference signed
    // and free of overflow.
    return std::ranges::any_of(guild.loglist(), [&](const pb::GuildLogData& entry) {
        return entry.type() == kApproved && entry.param_size() > 1 && entry.param(1) == joining.name() &&
               std::abs(std::int64_t{entry.time()} - joining.time()) < kSameEventSeconds;
    });
}

}  // namespace

std::vector<TextPieces> describeGuildLog(const pb::DseGuildData& guild, std::optional<int> filter) {
    std::vector<TextPieces> lines;
    for (const pb::GuildLogData& entry : guild.loglist()) {
        const int kind = entry.type();
        const bool passes = !filter || (*filter == kAllButDonations ? kind != kDonated : kind == *filter);
        // Refusals are dropped whatever the filter, so filtering by kRefused gives an empty
        // result.
        if (!passes || kind == kRefused || (kind == kJoined && isReviewWithManual(guild, entry))) continue;
        lines.push_back(describe(entry));
    }
    return lines;
}

}  // namespace zorvy
