/*
 * Shows the crew aboard one ship, the player's own or a scouted one: four slots, a summary line
 * for each and a list of speciality cards. Update() is the centre: it takes a ship id, gathers the
 * crews aboard and hands each slot its crew by type. Slots post events when clicked, and the panel
 * answers them by opening the detail or change screen. For the detail screen the panel owns
 * source_, whose entries synchronise() replaces before it tells the screens opened from it.
 */
#include "screens/crew/CrewTankViewLogic.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/CrewEvents.h"
#include "core/events/FleetEvents.h"
#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "model/fleet/BattleTankListData.h"
#include "model/fleet/OwnedId.h"
#include "model/fleet/ScoutPlayerData.h"
#include "model/fleet/TankAttribute.h"
#include "model/fleet/TeamViewManager.h"
#include "model/gear/CrewRules.h"
#include "model/player/IconInfo.h"
#include "model/player/PropertyKey.h"
#include "net/NetMessageSystem.h"
#include "protocol/formation.pb.h"
#include "protocol/ship.pb.h"
#include "routes/FleetRoutes.h"
#include "routes/Router.h"
#include "screens/crew/CrewChangeViewLogic.h"
#include "screens/crew/CrewDetailViewLogic.h"
#include "tables/ShipTables.h"
#include "ui/screen/ScreenMetrics.h"
#include "ui/screen/ViewStack.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

constexpr Color kPale = PropertyKey::getSunGrayColor();
constexpr Color kTitle{255, 192, 0};
constexpr int kCrewKind = 2;
/// About the width of a role's speciality card; the list shares its view out so that only whole cards show.
constexpr float kSpecialityCardWidth = 250;
// The tag by which stopBlinking() finds the action that startBlinking() set going.
constexpr int kBlink = 731;

// The player's own crews come from the store and carry their sid. Scouted ones carry a copy of
// their record and no sid, so isOwned() is false for them; those without a record are left out.
std::vector<CrewEntry> crewsAboard(const std::string& tankId, bool own) {
    std::vector<CrewEntry> entries;
    if (own) {
        for (const CrewItem& item : CrewData::get().getTankCrewListByTankSid(tankId)) entries.push_back(entryOf(item));
        return entries;
    }
    for (const ScoutedCrew& crew : ScoutPlayerData::get().getCrewListByTankSid(tankId)) {
        if (crew.crew)
            entries.push_back({.itemType = CrewFromType::tank, .crewid = crew.crew->crewid(), .scouted = *crew.crew});
    }
    return entries;
}

// A crew's place is decided by its type, whose number equals the slot's, and not by its order in
// the list. The first match wins and an empty slot gives null. The pointer leads into the vector
// passed in and holds only while that vector is alive and unchanged.
const CrewEntry* ofType(const std::vector<CrewEntry>& crews, int slot) {
    for (const CrewEntry& crew : crews) {
        if (static_cast<int>(CrewDataTemplate::findOrBlank(crew.crewid).type) == slot) return &crew;
    }
    return nullptr;
}

}  // namespace

// The speciality card.

CrewAttributeItemViewLogic::CrewAttributeItemViewLogic() : ViewBaseLogic("sailor/sailorAttriNode") {}

void CrewAttributeItemViewLogic::UpdateInfo(const CrewEntry& entry, int) {
    const pb::CrewData crew = recordOf(entry);
    const CrewDataTemplate& row = CrewDataTemplate::findOrBlank(crew.crewid());
    // The types count from 1, so the blank at the front lets the type serve as the index. A type
    // outside 1 to 4, as a blank template may have, gets an empty title instead of a read past the
    // array.
    constexpr const char* kTitles[] = {"", "炮手专长", "通讯员专长", "装填手专长", "驾驶员专长"};
    const int type = static_cast<int>(row.type);
    text("txt_title").setString(type >= 1 && type <= 4 ? getLang(kTitles[type]) : "");
    image("img_flag").setPicture(CrewRules::getCrewFlagImage(row.upgradeType));
    for (int slot = 1; slot <= 3; ++slot) {
        const int id = specialIdIn(crew, slot);
        Label& desc = text(fmt::format("txt_desc_{}", slot));
        Label& lock = text(fmt::format("txt_lock_{}", slot));
        // The two labels of a slot take turns, and both are set each time because a card is filled
        // again for other crews.
        desc.setVisible(id != 0);
        lock.setVisible(id == 0);
        if (id != 0)
            desc.setString(specialSlotText(id, specialValueIn(crew, slot)));
        else
            lock.setString(getLang("晋升达到%s解锁", "[" + slotRankName(crew.crewid(), slot) + "]"));
    }
}

// The slot.

CrewTankItemViewLogic::CrewTankItemViewLogic() : ViewBaseLogic("sailor/sailorViewIconNode") {}

void CrewTankItemViewLogic::onOpen() {
    onClick("panel_crew", [this] {
        // The crew goes out by its sid and not by a position, because the panel rebuilds its list
        // before looking the crew up. Crews of another player's ship do not answer clicks.
        if (crew_ && TeamViewManager::get()._openType == TeamViewManager::OpenType_Self) {
            postEvent(event::ShowCrewDetail{0, static_cast<int>(CrewFromType::tank), crew_->sid});
        }
    });
    onClick("img_empty", [this] {
        if (TeamViewManager::get()._openType == TeamViewManager::OpenType_Self) {
            // The slot's number doubles as the crew type wanted. The crew to leave out is blank,
            // as nobody serves here yet.
            postEvent(event::ShowCrewChangView{slot_, {}});
        }
    });
}

void CrewTankItemViewLogic::UpdateInfo(const CrewEntry* crew, int slot, int gunnerAttribute) {
    slot_ = slot;
    // The entry is copied because the pointer leads into a list that lives only as long as the
    // panel's Update(), while clicks come later.
    crew_ = crew ? std::optional(*crew) : std::nullopt;
    const bool own = TeamViewManager::get()._openType == TeamViewManager::OpenType_Self;
    node("img_empty").setVisible(!crew);
    node("img_plus").setVisible(!crew && own);
    node("panel_crew").setVisible(crew != nullptr);
    node("red_dot").setVisible(false);
    if (!crew) {
        if (!own) return;
        // The dot and the blinking plus say that the player has a crew of this slot's type to put
        // in. The ship's gunner attribute is passed along to the search for every slot.
        const bool candidates =
            !CrewData::get()
                 .getChangeCrewList({.crewType = static_cast<CrewType>(slot), .upgradeType = gunnerAttribute})
                 .empty();
        node("red_dot").setVisible(candidates);
        if (candidates) startBlinking();
        return;
    }
    // A filled slot must end the blinking itself, or the hidden plus would still be fading when
    // the slot is next empty.
    stopBlinking();
    const pb::CrewData record = recordOf(*crew);
    const CrewDataTemplate& row = CrewDataTemplate::findOrBlank(record.crewid());
    image("img_quality").setPicture(CrewRules::getTeamSailorImgByQuality(row.quality).small);
    image("img_head").setPicture(IconInfo::getCrewImage(record.crewid()));
    text("txt_level").setString(fmt::format("{}", record.level()));
}

void CrewTankItemViewLogic::startBlinking() {
    // Update() runs often, and without the flag each run would lay another endless fade over the
    // one already going.
    if (blinking_) return;
    blinking_ = true;
    Node& plus = node("img_plus");
    plus.runAction(
        act::tagged(kBlink, act::repeatForever(act::sequence(act::fadeTo(0.5f, 0), act::fadeTo(0.5f, 255)))));
}

void CrewTankItemViewLogic::stopBlinking() {
    if (!blinking_) return;
    blinking_ = false;
    Node& plus = node("img_plus");
    plus.stopActionByTag(kBlink);
    // The fade can be cut off at any point, even when the plus is all but invisible, so full
    // opacity is put back by hand.
    plus.setOpacity(255);
}

// The panel.

CrewTankViewLogic::CrewTankViewLogic(std::string tankId)
    : ViewBaseLogic("sailor/ShipSailorView"), tankId_(std::move(tankId)) {}

bool CrewTankViewLogic::isOwn() const {
    // Asked anew each time and not stored, so the answer follows the team view's present mode.
    return TeamViewManager::get()._openType == TeamViewManager::OpenType_Self;
}

int CrewTankViewLogic::position() const {
    // A ship without a place in the line-up gives -1, and the requests below send that as their
    // position.
    return BattleTankListData::get().GetTankPosByTankID(tankId_).value_or(-1);
}

void CrewTankViewLogic::initNetListener() {
    // Shows the tip for the code and redraws even after a failure, so the panel matches the data
    // again. Each listener holds its own copy of this lambda, since the local one ends with the
    // method.
    const auto report = [this](int res) {
        CrewRules::showErrorTips(res);
        redraw();
    };
    registerNetListener<pb::DseCrewEquip>([report](const pb::DseCrewEquip& reply) { report(reply.res()); });
    registerNetListener<pb::DseAutoEquipBattleTank>(
        [report](const pb::DseAutoEquipBattleTank& reply) { report(reply.res()); });
    registerNetListener<pb::DseAutoUnEquipBattleTank>(
        [report](const pb::DseAutoUnEquipBattleTank& reply) { report(reply.res()); });
    // A failed removal goes the same way as the other replies. A successful one also rebuilds the
    // list, so that a screen opened from it learns that the crew has gone.
    registerNetListener<pb::DseCrewUnEquip>([this, report](const pb::DseCrewUnEquip& reply) {
        if (reply.res() != 0) return report(reply.res());
        redraw();
        synchronise();
        redraw();
    });
}

void CrewTankViewLogic::initEventListener() {
    registerEventListener<event::CrewTankViewClose>([this] {
        BaseLogic* parent = getCustomParentLogic();
        const ViewStack& stack = ViewStack::get();
        // The panel may sit inside another screen, so it closes when either that parent or the
        // panel itself is on top, and otherwise stays.
        if ((parent && stack.isTopLogic(*parent)) || stack.isTopLogic(*this)) closeView();
    });
    registerEventListener<event::TeamTankSelect>([this](const event::TeamTankSelect& ship) { Update(ship.id); });
    registerEventListener<event::Team_SetBattleTank>([this](const event::Team_SetBattleTank& placed) {
        const std::string sid = BattleTankListData::get().GetTankIDByPos(placed.position);
        // A position without a ship is passed over, and the panel keeps the ship it has.
        if (isPresentId(sid)) Update(sid);
    });
    registerEventListener<event::ShowCrewDetail>([this](const event::ShowCrewDetail& shown) {
        if (shown.where != static_cast<int>(CrewFromType::tank) || !isOwn()) return;
        // The list is refilled first so that the index found belongs to the entries the detail
        // screen will step through. An index of 0 means that the crew is no longer aboard, and
        // nothing opens.
        source_->entries = crewsAboard(tankId_, true);
        const int index = source_->indexOf({.sid = shown.sid});
        if (index == 0) return;
        openScreen<CrewDetailViewLogic>(
            CrewScreenData{.where = CrewFromType::tank, .index = index, .sourceList = source_});
    });
    registerEventListener<event::ShowCrewChangView>([this](const event::ShowCrewChangView& wanted) {
        openScreen<CrewChangeViewLogic>(wanted.type, wanted.exceptId, tankId_);
    });
    registerEventListener<event::UnEquipCrewFromTank>([this](const event::UnEquipCrewFromTank& off) {
        pb::DceCrewUnEquip request;
        request.set_id(off.id);
        request.set_pos(position());
        sendRequest(request);
    });
    registerEventListener<event::CrewInfoUpdate>([this] {
        redraw();
        // Screens opened from this panel hold the same list, so they must hear of the change as
        // well as the panel's own slots.
        synchronise();
    });
}

void CrewTankViewLogic::onOpen() {
    // Inside a node of the line-up, the panel takes that node's room.
    if (Node* parent = getCustomParent()) {
        Node& view = getView();
        view.setAnchorPoint({0, 0});
        view.setContentSize(parent->getContentSize());
        view.setPosition({0, 0});
        reflow(view);
    }
    // One list is made and kept for the panel's lifetime; later changes replace its entries and
    // not the object, so screens that hold a reference see them.
    source_ = make<CrewSource>();
    source_->where = CrewFromType::tank;
    // Must be read before the first Update(), because showSummary() writes other names into this
    // very label. The layout's text is kept here as the driver's attribute name.
    driverAttributeName_ = text("Text_CrewTotleAttri4T").getString();
    // Update() finds a slot's view at slots_[slot - 1], so they are opened in the order 1 to 4.
    for (int slot = 1; slot <= 4; ++slot) {
        slots_.push_back(&openChild<CrewTankItemViewLogic>(node(fmt::format("Node_Crew{}", slot))));
    }
    // The cards grow with a wide screen, both ways.
    const float scale = ScreenMetrics::get().PartScaleFactor;
    cards_ = make<TableViewLogic<CrewEntry, CrewAttributeItemViewLogic>>(*this, "Panel_CrewAttriList",
                                                                         ListSettings{.scale = scale});
    cards_->fitWholeLines(kSpecialityCardWidth * scale);
    node("Button_medal_on").setVisible(isOwn());
    node("Button_medal_off").setVisible(isOwn());
    onClick("Button_medal_on", [this] {
        pb::DceAutoEquipBattleTank request;
        request.set_pos(position());
        request.set_type(kCrewKind);
        sendRequest(request);
    });
    onClick("Button_medal_off", [this] {
        // With nobody aboard there is nothing to take off, so the player gets a tip and no request
        // is sent.
        if (CrewData::get().getTankCrewListByTankSid(tankId_).empty())
            return showTips(getLang("当前坦克没有可卸下乘员"));
        pb::DceAutoUnEquipBattleTank request;
        request.set_pos(position());
        request.set_type(kCrewKind);
        sendRequest(request);
    });
    onClick("Panel_TankIn", [this] {
        if (isOwn()) open(route::TankDetail{.sid = tankId_});
    });
    // Comes last, as it uses the slots, the cards and the saved attribute name made above.
    Update(tankId_);
}

void CrewTankViewLogic::onClose() {
    postEvent(event::CrewTypeClear{});
}

void CrewTankViewLogic::synchronise() {
    // The entries are replaced before the event goes out, because its listeners look their crew up
    // in the list at once. In the other order they would search the old one.
    source_->entries = crewsAboard(tankId_, true);
    postEvent(event::CrewInfoSynchronization{static_cast<int>(CrewFromType::tank)});
}

void CrewTankViewLogic::Update(const std::string& tankId) {
    // An empty id changes nothing: the panel stays on the ship it showed before.
    if (tankId.empty()) return logDebug("CrewTankViewLogic Update Data is Null");
    tankId_ = tankId;
    const std::optional<pb::TankData> ship = TeamViewManager::get().getFormatTankInfo(tankId_);
    // Without data for the ship, its picture and name stay as they were, but the slots and cards
    // below are still drawn for the new id.
    if (ship) {
        const TankDataTemplate& row = TankDataTemplate::findOrBlank(ship->tankid());
        Sprite& picture = image("img_ship");
        picture.setPicture(IconInfo::getTankByName(row.icon));
        picture.setColor({0, 0, 0});
        image("img_ship_type").setPicture(IconInfo::getTankTypeImage(row.tankType));
        image("img_atk_type").setPicture(IconInfo::getTankAtkTypeImage(row.atkType));
        CCX::transformAsNameText(text("txt_ship_name"), row.name, PropertyKey::getColor(row.quality), row.quality,
                                 TankAttribute::getTankTransformlevel(row.id));
    }
    // Held in a local until the end of the method, since the crew pointers handed to the summaries
    // and slots lead into it.
    const std::vector<CrewEntry> aboard = crewsAboard(tankId_, isOwn());
    const int gunner = CrewRules::getTankFireCrewUpgradeTypeByTankSId(tankId_);
    std::vector<CrewEntry> specialities;
    for (int slot = 1; slot <= 4; ++slot) {
        const CrewEntry* crew = ofType(aboard, slot);
        showSummary(slot, crew);
        slots_[slot - 1]->UpdateInfo(crew, slot, gunner);
    }
    // The cards have an order of their own: gunner, loader, radio operator, driver. With just a
    // radio operator (2) and a loader (3) aboard, the loader's card comes first. An empty slot
    // gets no card, and with no cards at all the notice below takes their place.
    for (const int slot : {1, 3, 2, 4}) {
        if (const CrewEntry* crew = ofType(aboard, slot)) specialities.push_back(*crew);
    }
    node("Text_NoCrewDesc").setVisible(specialities.empty());
    text("Text_NoCrewDesc").setColor({164, 164, 164});
    cards_->reloadData(specialities);
    reflow(getView());
}

void CrewTankViewLogic::showSummary(int slot, const CrewEntry* crew) {
    Label& title = text(fmt::format("txt_title_{}", slot));
    Sprite& type = image(fmt::format("img_type_{}", slot));
    Label& attr1Name = text(fmt::format("Text_CrewTotleAttri{}T", slot));
    Label& attr1 = text(fmt::format("txt_attr1_{}", slot));
    Label& attr2Name = text(fmt::format("txt_attr2_name_{}", slot));
    Label& attr2 = text(fmt::format("txt_attr2_{}", slot));
    Label& name = text(fmt::format("txt_crew_{}", slot));
    Sprite& style = image(fmt::format("img_style_{}", slot));
    const int gunner = CrewRules::getTankFireCrewUpgradeTypeByTankSId(tankId_);
    // An empty slot still tells which crew belongs there. For slot 1 that depends on the ship's
    // gunner attribute, so title and flag are set anew for each ship; slot 4 has a fixed one. The
    // figures are emptied and their names hidden, as there is nothing to measure.
    if (!crew) {
        if (slot == 1) title.setString(CrewRules::getCrewTitleName(gunner));
        if (slot == 4) title.setString(CrewRules::getCrewTitleName(BUFF_MAXHPADD));
        if (slot == 1) type.setPicture(CrewRules::getCrewFlagImage(gunner));
        if (slot == 4) type.setPicture(CrewRules::getCrewFlagImage(BUFF_MAXHPADD));
        type.setColor(kPale);
        title.setColor(kPale);
        attr1Name.setVisible(false);
        attr2Name.setVisible(false);
        attr1.setString("");
        attr2.setString("");
        name.setString("");
        style.setPicture("");
        return;
    }
    const pb::CrewData record = recordOf(*crew);
    const CrewDataTemplate& row = CrewDataTemplate::findOrBlank(record.crewid());
    const GearFigures figures = CrewRules::getCrewAttributeInfo(record);
    showCrewName(name, record.crewid(), record.militarylevel());
    type.setPicture(CrewRules::getCrewFlagImage(row.upgradeType));
    // Takes off the pale tint that the empty state leaves on the flag.
    type.setColor({255, 255, 255});
    title.setString(CrewRules::getCrewTitleName(row.upgradeType));
    title.setColor(kTitle);
    attr1Name.setVisible(true);
    attr2Name.setVisible(true);
    const bool driver = slot == 4;
    // The driver's two figures share one name, the text saved from the layout at opening. The
    // other slots name the first figure by the upgrade type and the second by the remould type.
    attr1Name.setString(driver ? driverAttributeName_ : PropertyKey::getTeamCrewPropName(row.upgradeType));
    attr2Name.setString(driver ? driverAttributeName_ : PropertyKey::getTeamCrewPropName(row.remouldType));
    attr1.setString(fmt::format("+{}", figures.upgradeValue));
    // At rank 0 the second figure is a plain "+0%", whatever the computed value. Above that, 8
    // shows as "+8%" and 0.8 as "+0.8%".
    attr2.setString(record.militarylevel() > 0 ? "+" + percentFigure(figures.remouldValue) + "%" : "+0%");
    for (Label* label : {&attr1Name, &attr2Name, &attr1, &attr2}) label->setColor(kPale);
    const CrewStyleTemplate* set = CrewStyleTemplate::find(row.style);
    // A crew without a known style clears the picture, which could otherwise still be that of the
    // crew shown before.
    style.setPicture(set ? set->Icon + ".png" : "");
}

}  // namespace zorvy
