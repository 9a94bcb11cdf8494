/*
 * Finds an entry's table row by id, follows its collectBuffId to the bonus and puts the entry's
 * name, the attribute and the amount into one toast. The public functions differ in the table and
 * text they use, and ships may skip the delay.
 */
#include "model/fleet/CollectionBonus.h"

#include <cmath>

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Scheduler.h"
#include "core/Utils.h"
#include "tables/AttributeIds.h"
#include "tables/CaptainTables.h"
#include "tables/MedalTables.h"
#include "tables/ShipTables.h"
#include "tables/SkillTables.h"

namespace zorvy::CollectionBonus {
namespace {

constexpr double kDelay = 2;
constexpr char kShipsGain[] = "激活百科-%s,所有上阵坦克%s:+%s";
constexpr char kCaptainsGain[] = "激活百科-%s,所有上阵将领%s:+%s";

// Row can be any table type with a static find and the members collectBuffId and name. A missing
// row or bonus ends the call silently. The text is finished before scheduling and copied into the
// callback, so nothing local has to outlive the call.
template <class Row>
void announce(int id, const char* textKey, bool atOnce) {
    const Row* entry = Row::find(id);
    const auto* bonus = entry ? BuffDataTemplate::find(entry->collectBuffId) : nullptr;
    if (!bonus) return;
    const std::string attribute = getLang(fmt::format("BuffType_{}", bonus->buffType));
    const std::string text = getLang(textKey, entry->name, attribute, valueText(*bonus));
    if (atOnce) return showTips(text);
    Scheduler::get().scheduleOnce([text] { showTips(text); }, kDelay);
}

}  // namespace

bool isFixed(int buffType) {
    static constexpr int kFixed[] = {BUFF_FIREATKADD, BUFF_EXPLATKADD, BUFF_FIREDEFADD, BUFF_EXPLDEFADD, BUFF_MAXHPADD,
                                     BUFF_SPEEDADD,   BUFF_DODGEADD,   BUFF_CRITADD,    BUFF_DMGADD,     BUFF_DMGSUB,
                                     BUFF_RAGEADD,    BUFF_RAGESUB,    BUFF_RUDEF,      BUFF_DUDEF,      BUFF_USDEF,
                                     BUFF_FRDEF,      BUFF_UKDEF};
    return indexOf(kFixed, buffType).has_value();
}

// For an attribute that is not fixed, 250 becomes 2.5 and is floored to "2%", and 99 gives "0%".
// Flooring goes downwards, so -150 would show as -2 percent.
std::string valueText(const BuffDataTemplate& bonus) {
    if (isFixed(bonus.buffType)) return std::to_string(bonus.buffValue);
    return numberText(std::floor(bonus.buffValue / 100.0)) + "%";
}

void showNewTankBuffTips(int tankid, bool atOnce) {
    announce<TankDataTemplate>(tankid, kShipsGain, atOnce);
}

// Medals share the ships' wording, as their bonus is announced for all ships on the line.
void showNewMedalBuffTips(int medalid) {
    announce<MedalDataTemplate>(medalid, kShipsGain, false);
}

void showNewCaptainBuffTips(int captainid) {
    announce<CaptainDataTemplate>(captainid, kCaptainsGain, false);
}

}  // namespace zorvy::CollectionBonus
