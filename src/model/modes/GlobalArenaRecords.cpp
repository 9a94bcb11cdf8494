/*
 * Turns the positional text parameters of a battle mail into a log seen from the player's side,
 * and tells whether a ladder entry is still protected. The log is built in order: first the side
 * the player fought on, then the opponent's half of each pair, and last the changes of rank and
 * speed, which GlobalArenaManager works out from the grades and places. Absent parameters read as
 * empty text and end in default values.
 */
#include "model/modes/GlobalArenaRecords.h"

#include <limits>

#include "core/Time.h"
#include "core/Utils.h"
#include "model/arena/GlobalArenaManager.h"
#include "model/player/PlayerData.h"

namespace zorvy {
namespace {

constexpr int kDefaultHead = 11;

/// The places of a log's parameters. Of each pair, the attacker's comes first and the defender's right after it.
enum Param {
    AttackerWon = 0,
    Names = 1,
    Uids = 3,
    Heads = 5,
    Regions = 7,
    AttackerGrade = 9,
    AttackerPlace = 10,
    DefenderGrade = 11,
    DefenderPlace = 12,
    Fuel = 13,
    Levels = 14,
    Powers = 16,
    HeadFrames = 18,
};

}  // namespace

// The comparison is strict, so protection has ended in the very second of protecttime.
bool GlobalArenaEntry::isProtected() const {
    return record.protecttime() > Time::getTime();
}

GlobalArenaLog GlobalArenaLog::of(const pb::MailData& mail) {
    const auto text = [&](int place) { return place < mail.paramlist_size() ? mail.paramlist(place) : std::string(); };
    const auto number = [&](int place, int fallback = 0) { return saturate(toNumber(text(place)).value_or(fallback)); };
    // Subtracting as double keeps two distant ints from overflowing before the result is brought
    // back into range.
    const auto difference = [](int a, int b) { return saturate(static_cast<double>(a) - b); };

    GlobalArenaLog log;
    log.mail = mail;
    log.isAttack = text(Uids) == PlayerData::get().userid;
    // A defender wins on an exact "0", so a missing flag counts as a loss for either side.
    log.win = text(AttackerWon) == (log.isAttack ? "1" : "0");

    // An attacker reads Names + 1 = 2, the defender's name; a defender reads Names + 0 = 1, the
    // attacker's.
    const int opponent = log.isAttack ? 1 : 0;
    log.name = text(Names + opponent);
    log.head = number(Heads + opponent, kDefaultHead);
    log.region = number(Regions + opponent);
    log.level = number(Levels + opponent);
    log.power = number(Powers + opponent);
    // A frame is a whole number of 0 or more; anything else in the mail's text is the default frame.
    const std::optional<std::int64_t> frame = toInteger(text(HeadFrames + opponent));
    log.headframe = frame && *frame >= 0 && *frame <= std::numeric_limits<int>::max() ? static_cast<int>(*frame) : 0;
    log.scoreDelta = number(Fuel);
    if (text(AttackerWon) != "1") return log;

    GlobalArenaManager& rules = GlobalArenaManager::get();
    log.lastGradeid = number(AttackerGrade);
    log.gradeid = number(DefenderGrade);
    const int lastPlace = number(AttackerPlace);
    const int place = number(DefenderPlace);
    // Old minus new, as a smaller total rank is better: going from 120 to 100 gives 20. The speed
    // below is new minus old, so a gain is positive in both.
    log.rankDelta = difference(rules.getTotalRank(log.lastGradeid, lastPlace), rules.getTotalRank(log.gradeid, place));
    log.speedDelta = difference(rules.getMineSpeedByGradeAndRank(log.gradeid, place),
                                rules.getMineSpeedByGradeAndRank(log.lastGradeid, lastPlace));
    return log;
}

}  // namespace zorvy
