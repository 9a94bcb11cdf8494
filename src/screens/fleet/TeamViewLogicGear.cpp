// TeamViewLogic: what the selected ship carries.
#include "components/fleet/ShipLook.h"
#include "components/items/Comp_ItemIconNode.h"
#include "components/items/RewardRow.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "model/fleet/BattleTankListData.h"
#include "model/fleet/ScoutPlayerData.h"
#include "model/gear/CaptainData.h"
#include "model/gear/CrewData.h"
#include "model/gear/MedalData.h"
#include "model/gear/PartsAttribute.h"
#include "model/gear/PartsData.h"
#include "model/player/PlayerData.h"
#include "protocol/ship.pb.h"
#include "routes/CaptainRoutes.h"
#include "routes/FleetRoutes.h"
#include "routes/GearRoutes.h"
#include "routes/Router.h"
#include "screens/fleet/TeamViewLogic.h"
#include "tables/PlayerTables.h"
#include "tables/ShipTables.h"

namespace zorvy {

namespace {

constexpr int kMedalSockets = 6;

// Slots count from 0 and part types from 1, so slot 0 holds the type with value 1 and slot 3 the
// one with value 4.
PartType typeOfSlot(int slot) {
    return PartType{slot + 1};
}

// An empty gear hides what the icon showed before, so a socket can be redrawn in place. The icon's
// own click is switched off because the socket around it handles the tap.
void showSocket(Node& socket, std::optional<Reward> gear, const std::string& note) {
    Comp_ItemIconNode& icon = itemIcon(socket.child("icon"));
    gear ? icon.UpdateInfo(*gear, true) : icon.hideOther();
    icon.setAllowClick(false);
    socket.child<Label>("txt_note").setString(note);
}

}  // namespace

// For an own ship the slot is an index into the formatted part ids. A scouted ship carries an
// unordered list, so the first part whose template has the type of that slot is taken. Returns
// null for an empty slot or a ship that the scouting data does not hold, and callers must check
// for it.
const pb::PartsData* TeamViewLogic::partIn(const pb::TankData& ship, int slot) const {
    if (isOwn()) return PartsData::get().getPartByID(TeamViewManager::get().getFormatPartsInfo(ship.id())[slot]);
    if (const pb::ScoutTank* scouted = ScoutPlayerData::get().GetTankDataByID(ship.id())) {
        for (const pb::PartsData& part : scouted->partslist().list()) {
            // A part id without a template yields the blank row, so the comparison needs no null
            // check.
            if (PartsTemplate::findOrBlank(part.partsid()).type == typeOfSlot(slot)) return &part;
        }
    }
    return nullptr;
}

void TeamViewLogic::showParts(const pb::TankData& ship) {
    constexpr const char* kSlotNames[] = {"武器", "雷达", "装甲", "引擎"};
    // The attack type of the ship goes into the search for a better part below, next to the type
    // of the slot.
    const AttackType attack = TankDataTemplate::findOrBlank(ship.tankid()).atkType;
    for (int slot = 0; slot < TeamViewManager::kPartSlots; ++slot) {
        Node& socket = node(fmt::format("part_{}", slot + 1));
        const pb::PartsData* part = partIn(ship, slot);
        if (part) {
            showSocket(socket, Reward{RewardKind::Part, part->partsid(), 1},
                       fmt::format("Lv.{}", part->upgradelevel()));
        } else {
            // An empty slot carries the name of its part type where a filled one shows the level.
            showSocket(socket, {}, getLang(kSlotNames[slot]));
        }
        socket.child<Sprite>("img_mark").setPicture(!part && isOwn() ? "kit/plus" : "");
        // The dot lights on own ships when the bag has something better. An empty slot passes
        // kNoId, so it is compared as having no part at all.
        socket.child("red_dot").setVisible(
            isOwn() && PartsAttribute::CheckBetterPart(part ? part->id() : kNoId, typeOfSlot(slot), attack));
        // The handler keeps its own copy of the ship and looks the part up again on the tap, so no
        // part pointer outlives this call.
        onGuidedClick(socket, [this, ship, slot] { tapPart(ship, slot); });
    }
}

// A scouted part shows its item detail and an empty scouted slot ignores the tap. An own part
// opens its page, and an own empty slot opens the choice of a part.
void TeamViewLogic::tapPart(const pb::TankData& ship, int slot) {
    const pb::PartsData* part = partIn(ship, slot);
    if (!isOwn()) {
        if (part) showItemDetail({RewardKind::Part, part->partsid(), 1});
    } else if (part) {
        open(route::PartsInfo{.tab = route::PartsInfo::Tab::Info, .partSid = part->id()});
    } else {
        // The choice is addressed by the position in the line and the slot, not by the ship's id.
        open(route::PartsChoose{selected_, slot});
    }
}

void TeamViewLogic::showSkills(const pb::TankData& ship) {
    // The node name and the route share the numeric value of the slot, so the layout must number
    // its icons like the enum. On a scouted ship a tap leads to the ship's detail instead of the
    // skill page.
    for (const SkillSlot slot : TankAttribute::kSkillSlots) {
        const route::TankSkill skill{.sid = ship.id(), .slot = static_cast<int>(slot)};
        Node& icon = node(fmt::format("skill_{}", skill.slot));
        showSkillIcon(icon, ship, slot);
        onClick(icon, [this, skill] { isOwn() ? open(skill) : openDetail(); });
    }
    onGuidedClick(node("btn_skill"), [sid = ship.id()] { open(route::TankSkill{sid}); });
}

// Draws the six sockets and gives each the handler that fits its state, then sets the buttons for
// the whole ship. A medal in a socket takes precedence over the lock: only empty sockets are drawn
// as shut or open.
void TeamViewLogic::showMedals(const pb::TankData& ship) {
    const std::vector<TeamViewManager::MedalSlot> slots = TeamViewManager::get().getFormatMedalInfo(ship.id());
    // The number of sockets open at the player's level. With a limit of 2, slots 0 and 1 are open
    // and slots 2 to 5 are shut.
    const int openSockets = PlayerData::get().levelRow().medalNumLimit;
    int worn = 0;
    for (int slot = 0; slot < kMedalSockets; ++slot) {
        Node& socket = node(fmt::format("medal_{}", slot + 1));
        const pb::MedalData* medal = nullptr;
        // The list may be shorter than the six sockets, so the size is tested before the entry is
        // read. Own medals are then looked up by id, while scouted ones come with the entry
        // itself.
        if (slot < std::ssize(slots) && isPresentId(slots[slot].id)) {
            medal = isOwn() ? MedalData::get().GetDataByID(slots[slot].id) : slots[slot].scouted;
        }
        showSocket(socket, medal ? std::optional(Reward{RewardKind::Medal, medal->medalid(), 1}) : std::nullopt, "");
        const bool shut = slot >= openSockets;
        socket.child<Sprite>("img_mark").setPicture(!medal && isOwn() ? (shut ? "kit/lock" : "kit/plus") : "");
        // Some states below set no handler, such as an empty scouted socket. Without this removal
        // the one from an earlier drawing would stay and act on the wrong ship.
        removeClickEventListener(socket);
        if (!medal && isOwn() && shut) {
            const auto& unlocks = MedalData::get()._unlockData;
            // The unlock levels are keyed by socket number from 1, so slot 2 looks up key 3. A
            // socket without an entry gets no handler.
            if (const auto from = unlocks.find(slot + 1); from != unlocks.end()) {
                onClick(socket, [level = from->second] { showTips(getLang("%d级开启", level)); });
            }
        } else if (!medal && isOwn()) {
            // An open, empty slot takes a medal chosen from the bag.
            onClick(socket, [socketOf = route::MedalBag::Socket{selected_, slot}] {
                open(route::MedalBag{.socket = socketOf});
            });
        }
        if (!medal) continue;
        ++worn;
        if (isOwn()) {
            // The player's own medal opens its detail, which remoulds and reduces it, paging through the worn ones.
            onClick(socket, [sid = medal->id(), shipSid = ship.id()] {
                // This list is shared with the medal data and is filled before the page opens. It
                // is rebuilt at the time of the tap, so it reflects what the ship wears then, in
                // socket order and without ids that no longer resolve.
                std::vector<std::string>& pages = MedalData::get()._medalDetailData;
                pages.clear();
                for (const TeamViewManager::MedalSlot& held : TeamViewManager::get().getFormatMedalInfo(shipSid)) {
                    if (isPresentId(held.id) && MedalData::get().GetDataByID(held.id)) pages.push_back(held.id);
                }
                open(route::MedalInfo{sid});
            });
        } else {
            // The scouted medal's values are copied into the route here, so the tap needs no
            // pointer into the scouting data.
            onClick(socket, [detail = route::MedalDetail{medal->medalid(), medal->level(), medal->remouldlevel()}] {
                open(detail);
            });
        }
    }

    // The button only looks dim without open sockets. It still takes the tap, which then tells the
    // level needed.
    button("btn_medals_on").setBright(openSockets > 0);
    onClick("btn_medals_on", [this, openSockets] {
        if (openSockets == 0) return showTips(getLang("%d级开启勋章", MedalManager::OPEN_MEDAL_LEVEL));
        MedalData::get().sendAutoEquip(selected_);
    });
    onClick("btn_medals_off", [this] { MedalData::get().sendAutoUnEquip(selected_); }).setVisible(worn > 0);
    onClick("btn_medal_bag", [openSockets] {
        if (openSockets == 0) return showTips(getLang("%d级开启勋章", MedalManager::OPEN_MEDAL_LEVEL));
        open(route::MedalBag{});
    }).setVisible(isOwn());
}

void TeamViewLogic::showOfficers(const pb::TankData& ship) {
    std::vector<Reward> officers;
    // An id of zero or less means that there is nobody, and adds no icon.
    const auto add = [&officers](RewardKind kind, int id) {
        if (id > 0) officers.push_back({kind, id, 1});
    };
    if (isOwn()) {
        add(RewardKind::Captain, CaptainData::get().getCaptainIDByTankSID(ship.id()));
        for (const CrewItem& member : CrewData::get().getTankCrewListByTankSid(ship.id())) {
            add(RewardKind::Crew, member.crew->crewid());
        }
    } else {
        const ScoutPlayerData& scouted = ScoutPlayerData::get();
        if (const pb::CaptainData* captain = scouted.getCaptainDataByID(ship.id()))
            add(RewardKind::Captain, captain->captainid());
        for (const ScoutedCrew& member : scouted.getCrewListByTankSid(ship.id()))
            add(RewardKind::Crew, member.crew->crewid());
    }
    // The captain is added before the crew, so the first entry alone tells whether there is one. A
    // ship with crew only has a crew member in front and gets no captain handler.
    const bool captained = !officers.empty() && officers.front().type == RewardKind::Captain;
    const auto icons =
        showRewards(node("officers"), officers, {.align = RewardRowOptions::Align::Left, .names = false, .gap = 4});
    for (const auto& icon : icons) icon->setAroundEffect(false);
    // The commander's head opens his detail, which browses the appointed commanders.
    if (captained && !icons.empty()) {
        // The icon's own item click has to give way to the handler set on its view.
        icons.front()->setAllowClick(false);
        onClick(icons.front()->getView(), [captainid = officers.front().id] {
            open(route::CaptainDetail{.captainId = captainid, .openType = 2, .showBottomType = 4});
        });
    }
}

}  // namespace zorvy
