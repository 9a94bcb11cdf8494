/*
 * Keeps the battle line as the server sends it and tells at which position a given ship, part or
 * medal stands. A list message replaces entries_, writes kNoId for absent ships and commanders and
 * rebuilds the three id-to-position maps, which the lookups by id read instead of scanning. A
 * successful placement changes one entry through SetTankToPos and rebuilds the same maps, so a
 * change to entries_ has to end in indexEntries. After either message the line's pictures are
 * requested again and events are posted.
 */
#include "model/fleet/BattleTankListData.h"

#include <algorithm>

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Tutorial.h"
#include "core/events/FleetEvents.h"
#include "core/events/GuideEvents.h"
#include "core/events/MedalEvents.h"
#include "core/events/MenuEvents.h"
#include "engine/art/PictureCatalogue.h"
#include "engine/scene/Director.h"
#include "model/fleet/FormationData.h"
#include "model/fleet/TankInfo.h"
#include "model/fleet/TeamViewManager.h"
#include "model/gear/CaptainData.h"
#include "model/gear/MedalData.h"
#include "model/gear/PartsData.h"
#include "model/player/BagData.h"
#include "model/player/IconInfo.h"

namespace zorvy {
namespace {

// An unknown id gives an empty optional rather than a number, because 0 is a valid position.
std::optional<int> positionIn(const std::unordered_map<std::string, int>& positions, const std::string& id) {
    const auto found = positions.find(id);
    if (found == positions.end()) return std::nullopt;
    return found->second;
}

// Codes count from 1 and the texts from 0, so code 2 shows the second text. A code outside 1 to 4
// shows nothing.
void showPlacementFailure(int code) {
    static constexpr const char* kTexts[] = {"非法id", "已经上阵", "该位置未开启", "异常错误"};
    if (code >= 1 && code <= std::ssize(kTexts)) flyWord(getLang(kTexts[code - 1]));
}

}  // namespace

void BattleTankListData::init() {
    registerNetListener(&BattleTankListData::onDseBattleTankList);
    registerNetListener(&BattleTankListData::onDseSetBattleTank);
}

void BattleTankListData::sendInitData() {
    sendRequest(pb::DceBattleTankList{});
}

int BattleTankListData::getFightTankNum() const {
    return static_cast<int>(std::ranges::count_if(entries_, isPresentId, &pb::BattleTankData::tankid));
}

std::vector<std::string> BattleTankListData::GetData() const {
    std::vector<std::string> sids;
    for (const pb::BattleTankData& entry : entries_) sids.push_back(entry.tankid());
    return sids;
}

// The pointer leads into entries_, so it must not be kept across a list message, which replaces
// the contents. A negative or too large position gives null.
const pb::BattleTankData* BattleTankListData::GetTankByPos(int pos) const {
    return pos >= 0 && pos < GetTankNum() ? &entries_[pos] : nullptr;
}

std::string BattleTankListData::GetTankIDByPos(int pos) const {
    const pb::BattleTankData* entry = GetTankByPos(pos);
    return entry ? entry->tankid() : "";
}

// The lowest empty position wins: with ships at 0 and 2 of four positions, the result is 1. A full
// line, or one not yet received, gives an empty optional.
std::optional<int> BattleTankListData::GetCurFreePos() const {
    const auto free = std::ranges::find_if_not(entries_, isPresentId, &pb::BattleTankData::tankid);
    if (free == entries_.end()) return std::nullopt;
    return static_cast<int>(free - entries_.begin());
}

// The result is a reference in either case, to the entry itself or to protobuf's shared default
// record, so callers need no null check but must look at its tankid to tell the two apart.
const pb::BattleTankData& BattleTankListData::GetTankByID(const std::string& sid) const {
    const std::optional<int> pos = GetTankPosByTankID(sid);
    return pos ? entries_[*pos] : pb::BattleTankData::default_instance();
}

std::optional<int> BattleTankListData::GetTankPosByTankID(const std::string& sid) const {
    return positionIn(tankPositions_, sid);
}

std::optional<int> BattleTankListData::GetTankPosByPartsID(const std::string& partSid) const {
    return positionIn(partPositions_, partSid);
}

const pb::BattleTankData* BattleTankListData::GetTankByPartsID(const std::string& partSid) const {
    const std::optional<int> pos = GetTankPosByPartsID(partSid);
    return pos ? &entries_[*pos] : nullptr;
}

std::string BattleTankListData::GetTankIDByPartsID(const std::string& partSid) const {
    const std::optional<int> pos = GetTankPosByPartsID(partSid);
    return pos ? GetTankIDByPos(*pos) : "";
}

std::optional<int> BattleTankListData::GetTankPosByMedalID(const std::string& medalSid) const {
    return positionIn(medalPositions_, medalSid);
}

std::string BattleTankListData::GetTankIDByMedalID(const std::string& medalSid) const {
    const std::optional<int> pos = GetTankPosByMedalID(medalSid);
    return pos ? GetTankIDByPos(*pos) : "";
}

// The ids are read from the default team's list in FormationData, not from entries_. An absent id
// is turned away first, since it could otherwise match an empty slot.
int BattleTankListData::getReserveByTankSID(const std::string& sid) const {
    const FormationData::Team* team = FormationData::get().GetData(FormationData::kDefaultTeam);
    if (!team || !isPresentId(sid)) return 0;
    // Reserve slots follow the formal ones, so the first slot after them gives 1 and the second
    // gives 2. A team list may be shorter than TANK_MAX_NUM, hence the bound check before the slot
    // is read.
    for (int slot = TeamViewManager::TANK_FORMAL_MAX_NUM; slot < TeamViewManager::TANK_MAX_NUM; ++slot) {
        if (slot < std::ssize(*team) && (*team)[slot] == sid) return slot - TeamViewManager::TANK_FORMAL_MAX_NUM + 1;
    }
    return 0;
}

// Ids are normalised before they are copied into captainPosts_, which gets one post for each
// position, empty ones included. The maps are rebuilt before any other model or listener is
// called, so that a lookup made from there sees the new line. CaptainData receives its posts
// before drawShipsAhead asks it for commanders.
void BattleTankListData::onDseBattleTankList(const pb::DseBattleTankList& message) {
    entries_.assign(message.battletanklist().begin(), message.battletanklist().end());
    captainPosts_.clear();
    for (pb::BattleTankData& entry : entries_) {
        if (!isPresentId(entry.tankid())) entry.set_tankid(kNoId);
        if (!isPresentId(entry.captionid())) entry.set_captionid(kNoId);
        captainPosts_.push_back({entry.captionid(), entry.tankid()});
    }
    indexEntries();

    CaptainData::get().setCaptainTankList(captainPosts_);
    drawShipsAhead();
    // The exchange clears the flag before the event goes out, so one request raises one event, and
    // a listener that sets the flag again asks for the next list.
    if (std::exchange(_partsEquipFlag, false)) postEvent(event::PartsEquip{});
    MedalData::get().UpdateEquipTankIDList();
    TeamViewManager::get().IsHaveNotBattleTank();
    resumeTutorial();
    postEvent(event::changeBattleTank{});
    postEvent(event::changeBattlePart{});
    postEvent(event::changeBattleMedal{});
    postEvent(event::MainViewTeamRedCheckBegin{});
}

void BattleTankListData::onDseSetBattleTank(const pb::DseSetBattleTank& reply) {
    if (!reply.has_res() || reply.res() != 0) return showPlacementFailure(reply.res());
    SetTankToPos(reply.tankid(), reply.pos());
    drawShipsAhead();
    postEvent(event::Team_SetBattleTank{reply.pos()});
    flyWord(getLang("坦克出战成功"));
    TeamViewManager::get().IsHaveNotBattleTank();
}

// Starts from empty maps, so ids that have left the line disappear. Absent ids are not entered,
// which keeps a lookup of "0" from finding an empty position. If an id occurs twice, the later
// position overwrites the earlier one.
void BattleTankListData::indexEntries() {
    tankPositions_.clear();
    partPositions_.clear();
    medalPositions_.clear();
    for (int pos = 0; pos < GetTankNum(); ++pos) {
        const auto enter = [pos](Positions& positions, const std::string& id) {
            if (isPresentId(id)) positions[id] = pos;
        };
        enter(tankPositions_, entries_[pos].tankid());
        for (const std::string& part : entries_[pos].partslist()) enter(partPositions_, part);
        for (const std::string& medal : entries_[pos].medallist()) enter(medalPositions_, medal);
    }
}

// Gathers three lists of pictures in line order and hands each to the catalogue under its own
// name. Without a catalogue or a director it does nothing.
void BattleTankListData::drawShipsAhead() const {
    // A run without pictures, such as a model's test, makes none for this.
    PictureCatalogue* catalogue = Run::current().find<PictureCatalogue>();
    const Director* director = Run::current().find<Director>();
    if (!catalogue || !director) return;
    std::vector<std::string> ships;
    std::vector<std::string> commanders;
    std::vector<std::string> icons;
    const auto iconOf = [](RewardKind kind, int id) { return BagData::getDropInfo(Reward{kind, id, 1}).icon; };
    for (const pb::BattleTankData& entry : entries_) {
        // A position whose ship TankInfo does not know, such as an empty one, adds no picture.
        const pb::TankData* ship = TankInfo::get().getTankByID(entry.tankid());
        if (!ship) continue;
        ships.push_back(IconInfo::tankImageOf(ship->tankid()));
        if (const int captain = CaptainData::get().getCaptainIDByTankSID(ship->id()); captain > 0) {
            commanders.push_back(IconInfo::getCaptainImage(captain));
        }
        // The size check below counts this icon. After the first known ship the size is 1 and its
        // gear is added; from the second ship on it is at least 2, so the gear is skipped. The
        // first known ship need not stand at position 0.
        icons.push_back(iconOf(RewardKind::Tank, ship->tankid()));
        // The line-up opens on its first ship, with the parts and medals that it wears.
        if (icons.size() > 1) continue;
        for (const std::string& sid : TeamViewManager::get().getFormatPartsInfo(ship->id())) {
            if (const pb::PartsData* part = PartsData::get().getPartByID(sid)) {
                icons.push_back(iconOf(RewardKind::Part, part->partsid()));
            }
        }
        for (const TeamViewManager::MedalSlot& slot : TeamViewManager::get().getFormatMedalInfo(ship->id())) {
            if (const pb::MedalData* medal = isPresentId(slot.id) ? MedalData::get().GetDataByID(slot.id) : nullptr) {
                icons.push_back(iconOf(RewardKind::Medal, medal->medalid()));
            }
        }
    }
    // The line-up shows the ship at twice its size, and its commander's head and the line's icons at their own.
    catalogue->drawFirst("lineUp", std::move(ships), 2 * director->getPixelScale());
    catalogue->drawFirst("lineUpCommanders", std::move(commanders), director->getPixelScale());
    catalogue->drawFirst("lineUpIcons", std::move(icons), director->getPixelScale());
}

// A position outside the line is ignored. Only the ship changes, while parts and medals stay with
// the entry. Rebuilding all the maps also removes the replaced ship, which adding the new id alone
// would leave behind.
void BattleTankListData::SetTankToPos(const std::string& sid, int pos) {
    if (!GetTankByPos(pos)) return;
    entries_[pos].set_tankid(isPresentId(sid) ? sid : kNoId);
    indexEntries();
}

// Posts every one of these steps without asking which one the tutorial has reached. Once the
// tutorial is finished it posts none.
void BattleTankListData::resumeTutorial() {
    if (Tutorial::get().isFinished()) return;
    postEvent(event::Guide_Step_OpenTeamView{});
    postEvent(event::Guide_Step_OpenTankListView{});
    postEvent(event::Guide_Step_OpenTankDetailView{});
    postEvent(event::Guide_Step_OpenTankUpgradeView{});
    postEvent(event::Guide_Step_OpenPartsView{});
    postEvent(event::Guide_Step_OpenPartsUpgradeView{});
    postEvent(event::Guide_Step_OpenSkillUpgradeView{});
}

}  // namespace zorvy
