/*
 * Builds three catalogues from the tables at start, then feeds them with what the server reports
 * as collected and adds up the resulting bonuses. The tables' hide lists and the catalogues must
 * be ready before collection messages are handled, so init does all of this in one go. Each
 * message handler passes its ids through a collect method, which looks up the table row and
 * updates the counts, and then raises an event so that screens can read the new state.
 */
#include "model/fleet/IllustratedData.h"

#include <optional>

#include "core/BattleStatus.h"
#include "core/Utils.h"
#include "core/events/BattlePlaybackEvents.h"
#include "core/events/FleetEvents.h"
#include "model/fleet/CollectionBonus.h"
#include "model/player/PropertyKey.h"
#include "protocol/catalogue.pb.h"
#include "tables/AttributeIds.h"
#include "tables/CaptainTables.h"
#include "tables/MedalTables.h"
#include "tables/ShipTables.h"
#include "tables/SkillTables.h"

namespace zorvy {
namespace {

/// The fight bonus has a longer list of plain amounts than `CollectionBonus::isFixed`.
constexpr int kFixedInFights[] = {
    BUFF_FIREATKADD, BUFF_EXPLATKADD, BUFF_FIREDEFADD, BUFF_EXPLDEFADD, BUFF_MAXHPADD, BUFF_SPEEDADD, BUFF_HITADD,
    BUFF_DODGEADD,   BUFF_CRITADD,    BUFF_TOUGHADD,   BUFF_SKLDMGADD,  BUFF_DMGADD,   BUFF_RAGEADD,  BUFF_RAGESUB,
    BUFF_RUDEF,      BUFF_DUDEF,      BUFF_USDEF,      BUFF_FRDEF,      BUFF_UKDEF,    BUFF_JPDEF,    BUFF_CNDEF};

/// The server names a ship kind by the first three digits of its base id.
std::optional<int> kindOf(int shortId) {
    // The id 123 becomes 12300, while 0, negative numbers and 1000 or more give nothing and are
    // skipped by the callers.
    if (shortId <= 0 || shortId > 999) return std::nullopt;
    return shortId * 100;
}

}  // namespace

void IllustratedData::init() {
    // The hide sets have to be filled before the lists below are made, because isShowTank and
    // isShowCaptain read them while listing.
    for (const IllustratedHideTemplate& row : IllustratedHideTemplate::all()) {
        hiddenTanks_.insert(row.HideTankID.begin(), row.HideTankID.end());
        hiddenCaptains_.insert(row.HideCaptainID.begin(), row.HideCaptainID.end());
    }
    registerNetListener(&IllustratedData::onDseIllustration);
    registerNetListener(&IllustratedData::onDseAddIllustration);
    registerNetListener(&IllustratedData::onDseAddCaptainIllustration);
    registerNetListener(&IllustratedData::onDseAddMedalIllustration);
    listTanks();
    listCaptains();
    listMedals();
}

void IllustratedData::reqInitData() {
    // exchange sets the flag and returns its old value, so the first call sends the request and
    // later ones raise the event directly. For the first call the event comes from
    // onDseIllustration.
    if (std::exchange(requested_, true)) {
        postEvent(event::IllustratedView_OpenView{});
    } else {
        sendRequest(pb::DceIllustration{});
    }
}

FightBonuses IllustratedData::GetFightAddBuff() const {
    BonusSums ofTanks = GetTankBuffData();
    BonusSums ofMedals = GetMedalBuffData();
    FightBonuses bonuses;
    for (int attribute = BUFF_FIREATKADD; attribute <= BUFF_CNDEF; ++attribute) {
        // Each attribute goes into just one of the two sums. With 30 from ships and 20 from
        // medals, an attribute in kFixedInFights adds 50 to fixed and leaves percent as it was
        // initialised. indexOf gives an optional, so a match at index 0 counts as found too.
        // Commander bonuses are not part of this total.
        BonusSums& sums = indexOf(kFixedInFights, attribute) ? bonuses.fixed : bonuses.percent;
        sums[attribute] = ofTanks[attribute] + ofMedals[attribute];
    }
    return bonuses;
}

std::vector<int> IllustratedData::specialTankList() {
    std::vector<int> ids;
    for (const SpecialTankTemplate& row : SpecialTankTemplate::all()) ids.push_back(row.tankid);
    return ids;
}

std::vector<int> IllustratedData::specialCaptainList() {
    std::vector<int> ids;
    for (const SpecialCaptainTemplate& row : SpecialCaptainTemplate::all()) ids.push_back(row.captainid);
    return ids;
}

bool IllustratedData::isSpecialTank(int tankid) {
    return PropertyKey::isSpecialTank(tankid);
}

bool IllustratedData::isSpecialCaptain(int captainid) {
    return SpecialCaptainTemplate::firstWhere(&SpecialCaptainTemplate::captainid, captainid) != nullptr;
}

void IllustratedData::onDseIllustration(const pb::DseIllustration& message) {
    for (const int shortId : message.tanklist()) {
        if (const std::optional<int> kind = kindOf(shortId)) collectTank(*kind);
    }
    for (const int medalid : message.medallist()) collectMedal(medalid);
    // These kinds join the set after the book was listed, so they change what isShowTank answers
    // but remove no entry from tanks_.
    hiddenTanks_.insert(message.specialtank().begin(), message.specialtank().end());
    for (const int captainid : message.captainlist()) collectCaptain(captainid);
    postEvent(event::IllustratedView_OpenView{});
}

void IllustratedData::onDseAddIllustration(const pb::DseAddIllustration& message) {
    const std::optional<int> kind = kindOf(message.tankid());
    if (!kind) return;
    collectTank(*kind);
    // During a battle the kind is only announced by an event, and no tips are opened from here.
    if (BattleStatus::get().isBattle) {
        postEvent(event::TankidToBuffTips{*kind});
    } else {
        CollectionBonus::showNewTankBuffTips(*kind);
    }
    postEvent(event::IllustratedTankUpdate{});
}

void IllustratedData::onDseAddCaptainIllustration(const pb::DseAddCaptainIllustration& message) {
    // An absent field would read as 0, and without this check that would be collected as an id.
    // The ship handler needs no such test, since kindOf rejects 0.
    if (!message.has_captainid()) return;
    collectCaptain(message.captainid());
    CollectionBonus::showNewCaptainBuffTips(message.captainid());
    postEvent(event::IllustratedTankUpdate{});
}

void IllustratedData::onDseAddMedalIllustration(const pb::DseAddMedalIllustration& message) {
    if (!message.has_medalid()) return;
    collectMedal(message.medalid());
    CollectionBonus::showNewMedalBuffTips(message.medalid());
    postEvent(event::IllustratedTankUpdate{});
}

void IllustratedData::listTanks() {
    std::set<int> listed;
    for (const TankDataTemplate& row : TankDataTemplate::all()) {
        // Several rows can share one kind. Only the first in table order is listed, so that row
        // supplies the quality, country and type of the entry.
        const int kind = row.transformTankId;
        // Nothing is collected yet, so a kind that the tables hide stays out of the book for good.
        if (kind > 0 && isShowTank(kind) && listed.insert(kind).second) {
            tanks_.list({.id = kind, .quality = row.quality, .country = row.country, .tankType = row.tankType});
        }
    }
}

void IllustratedData::listCaptains() {
    std::set<int> listed;
    for (const CaptainDataTemplate& row : CaptainDataTemplate::all()) {
        const int base = row.defaultcaptainid;
        // The hide test comes first, so a hidden base id never enters the listed set.
        if (isShowCaptain(base) && listed.insert(base).second) {
            captains_.list(
                {.id = base, .quality = row.quality, .country = row.country, .isSpecial = isSpecialCaptain(base)});
        }
    }
}

void IllustratedData::listMedals() {
    for (const MedalDataTemplate& row : MedalDataTemplate::all()) {
        // White medals only carry experience.
        if (row.quality > Quality::White) medals_.list({.id = row.id, .quality = row.quality});
    }
}

void IllustratedData::collectTank(int tankid) {
    const auto* row = TankDataTemplate::find(tankid);
    // collect stands first in the condition and so runs even for a kind without a table row; only
    // the counting needs the row, for its quality. A ship without a bonus row is still counted,
    // with a null bonus.
    if (tanks_.collect(tankid) && row) tanks_.count(row->quality, BuffDataTemplate::find(row->collectBuffId));
}

// Unlike a ship, a commander or a medal is counted only if it has a bonus.
void IllustratedData::collectCaptain(int captainid) {
    const auto* row = CaptainDataTemplate::find(captainid);
    const auto* bonus = row ? BuffDataTemplate::find(row->collectBuffId) : nullptr;
    // Testing the bonus after the call to collect matters: the other way round, a commander
    // without a bonus would never reach collect.
    if (captains_.collect(captainid) && bonus) captains_.count(row->quality, bonus);
}

void IllustratedData::collectMedal(int medalid) {
    const auto* row = MedalDataTemplate::find(medalid);
    const auto* bonus = row ? BuffDataTemplate::find(row->collectBuffId) : nullptr;
    if (medals_.collect(medalid) && bonus) medals_.count(row->quality, bonus);
}

}  // namespace zorvy
