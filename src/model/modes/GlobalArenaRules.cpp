/*
 * Answers the arena's fixed questions about uids, daily hours and battle backgrounds, the last two
 * from the settings row with id 1.
 */
#include "model/modes/GlobalArenaRules.h"

#include <fmt/ranges.h>

#include "base/Random.h"
#include "core/Lang.h"
#include "core/Utils.h"
#include "tables/GlobalArenaRuleTables.h"

namespace zorvy {
namespace {

constexpr double kFirstPlayerUid = 2100000000;

const GlobalArenaBaseDataTemplate& settings() {
    return GlobalArenaBaseDataTemplate::findOrBlank(1);
}

// Joins the parts as they stand: "9" and "30" give "9:30", with no zero added.
std::string clockText(const std::vector<std::string>& hourAndMinute) {
    return fmt::format("{}", fmt::join(hourAndMinute, ":"));
}

}  // namespace

bool GlobalArenaRules::isNpc(std::string_view uid) {
    // The bound itself, 2100000000, already counts as a player.
    return checknumber(uid) < kFirstPlayerUid;
}

std::string GlobalArenaRules::getNotInTimeTip() {
    return getLang("每天%s至%s可以发起挑战", clockText(settings().grabstarttime), clockText(settings().grabendtime));
}

int GlobalArenaRules::getBattleBg() {
    const std::vector<int>& backgrounds = settings().background;
    // An empty list gives background 1 without a draw, whose upper bound would otherwise be -1.
    return backgrounds.empty() ? 1 : backgrounds[Random::get().integer(0, static_cast<int>(backgrounds.size()) - 1)];
}

}  // namespace zorvy
