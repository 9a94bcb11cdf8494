/*
 * Draws one crew and leads on to upgrading, rebuilding, locking, unloading or exchanging it.
 * `data_` holds the list and the position in it, and `shown_` is the entry copied out of it;
 * whatever moves the position must renew `shown_` and then call refresh(). Four child heads show
 * the members of the crew's style, and their taps come back as events tagged with the screen's
 * mode, so a group screen and the screen it was opened from do not answer each other's taps. A
 * lock reply redraws nothing: changed figures are drawn when the synchronization event comes.
 */
#include "screens/crew/CrewDetailViewLogic.h"

#include <fmt/format.h>

#include <algorithm>

#include "components/frame/BaseInfoHelper.h"
#include "core/Lang.h"
#include "core/events/CrewEvents.h"
#include "engine/layout/Layout.h"
#include "model/fleet/BattleTankListData.h"
#include "model/gear/CrewRules.h"
#include "model/player/PropertyKey.h"
#include "net/NetMessageSystem.h"
#include "protocol/ship.pb.h"
#include "screens/crew/CrewSpecialRebuildViewLogic.h"
#include "screens/crew/CrewUpgradeViewLogic.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

constexpr Color kOpened{0xE7, 0xA7, 0x3D};
constexpr Color kGrey{0xA4, 0xA4, 0xA4};
constexpr Color kActive{0xFA, 0x9E, 0x33};
/// Gunner, loader, radio operator, driver.
constexpr CrewType kHeadOrder[] = {CrewType::Gunner, CrewType::Loader, CrewType::Communicator, CrewType::Driver};

// For a percent kind `value` counts hundredths of a percent: 400 gives "4%" and 250 gives "2.5%".
// Other kinds print the number as it is, and an unknown attribute gives an empty text.
std::string bonusValueText(int attribute, int value) {
    const CrewSpecialityDataTemplate* kind = CrewRules::getSpecailInfoByType(attribute);
    if (!kind) return "";
    if (!kind->Percent) return fmt::format("{}  +{}", kind->name, value);
    const std::string percent =
        value % 100 == 0 ? fmt::format("{}%", value / 100) : fmt::format("{:.1f}%", value / 100.0);
    return fmt::format("{}  +{}", kind->name, percent);
}

}  // namespace

// `idx` counts from 1 and is posted unchanged on a tap, where it serves as a position in the group
// list.
CrewGroupItemViewLogic::CrewGroupItemViewLogic(CrewFromType where, int idx)
    : ViewBaseLogic("sailor/sailorGroupNode"), where_(where), idx_(idx) {}

void CrewGroupItemViewLogic::onOpen() {
    onClick("head", [this] { postEvent(event::GroupCrewClick{idx_, static_cast<int>(where_)}); });
}

// Stores the two values without drawing. UpdateInfo() does the greying, so it has to be called
// after this, or the head keeps the look of the former member.
void CrewGroupItemViewLogic::setInBattle(bool present, std::string sid) {
    present_ = present;
    sid_ = std::move(sid);
}

void CrewGroupItemViewLogic::UpdateInfo(int crewid) {
    crewid_ = crewid;
    const CrewDataTemplate& row = CrewDataTemplate::findOrBlank(crewid);
    Node& head = node("head");
    showCrewHead(head, crewid);
    // Set in both cases, not just when absent, because the same four heads are used again for the
    // next crew.
    for (const char* name : {"img_bg", "img_head", "img_frame", "img_flag"}) head.child(name).setGrey(!present_);
    text("txt_name").setString(row.name);
    text("txt_name").setColor(present_ ? PropertyKey::getColor(row.quality) : kGrey);
}

CrewDetailViewLogic::CrewDetailViewLogic(CrewScreenData data)
    : ViewBaseLogic("sailor/sailorDetail", BASE_LYAER), data_(std::move(data)) {
    fullScene = true;
    shown_ = data_.shown();
}

void CrewDetailViewLogic::initNetListener() {
    registerNetListener<pb::DseCrewLock>([](const pb::DseCrewLock& reply) { CrewRules::showErrorTips(reply.res()); });
    registerNetListener<pb::DseCrewUnEquip>([this](const pb::DseCrewUnEquip& reply) {
        // A refused unload shows its reason and leaves the screen open; a granted one closes it.
        if (reply.res() != 0) return CrewRules::showErrorTips(reply.res());
        closeView();
    });
}

void CrewDetailViewLogic::initEventListener() {
    registerEventListener<event::CrewInfoSynchronization>([this](const event::CrewInfoSynchronization& synced) {
        if (synced.where != static_cast<int>(mode())) return;
        // A crew that has left the list stays shown, as the store now has it or else as it was last seen.
        data_.follow(shown_);
        // Copied again even when the position is unchanged, to renew the record kept inside the
        // entry: that is what the screen falls back on if the store drops the crew later.
        shown_ = data_.shown();
        refresh();
    });
    registerEventListener<event::CrewDetailViewClose>([this] { closeView(); });
    registerEventListener<event::GroupCrewClick>([this](const event::GroupCrewClick& tapped) {
        if (tapped.where != static_cast<int>(mode())) return;
        // From a crew or tank screen a tap opens the style's members as a list of their own. In
        // that group screen a tap just moves to the member, so group screens do not pile up.
        if (isMode(CrewFromType::crew, CrewFromType::tank)) return openSetView(tapped.index);
        if (mode() != CrewFromType::group) return;
        data_.moveTo(tapped.index);
        shown_ = data_.shown();
        refresh();
    });
}

void CrewDetailViewLogic::onOpen() {
    BaseInfoHelper::showTopLeft(*this, {.home = true});
    BaseInfoHelper::showTopRight(*this);
    // The heads must exist before the refresh() at the end, since showStyleSet() indexes `heads_`
    // from 0 to 3.
    for (int idx = 1; idx <= 4; ++idx) {
        heads_.push_back(&openChild<CrewGroupItemViewLogic>(node(fmt::format("IconNode{}", idx)), mode(), idx));
    }
    const bool crewMode = mode() == CrewFromType::crew;
    const bool tankMode = mode() == CrewFromType::tank;
    node("bottom_bar").setVisible(crewMode || tankMode);
    for (const char* name : {"Btn_Upgrade2", "Btn_RankUp2"}) node(name).setVisible(crewMode);
    // For Btn_Unload and Btn_Change this is not the last word: refresh() sets them again, as it
    // also asks whether the crew is still aboard.
    for (const char* name : {"Btn_Upgrade", "Btn_RankUp", "Btn_Unload", "Btn_Change"}) node(name).setVisible(tankMode);
    node("btn_left").setVisible(crewMode || tankMode);
    node("btn_right").setVisible(crewMode || tankMode);
    onClick("Btn_Upgrade2", [this] { openUpgrade(1); });
    onClick("Btn_Upgrade", [this] { openUpgrade(1); });
    onClick("Btn_RankUp2", [this] { openUpgrade(2); });
    onClick("Btn_RankUp", [this] { openUpgrade(2); });
    onClick("Btn_Unload", [this] { postEvent(event::UnEquipCrewFromTank{shown_.sid}); });
    onClick("Btn_Change", [this] {
        // Looked up at the tap, because the arrows may have changed the crew since the handler was
        // bound.
        const auto type = static_cast<int>(CrewDataTemplate::findOrBlank(shown_.crewid).type);
        postEvent(event::ShowCrewChangView{type, shown_.sid});
    });
    onClick("Button_32", [this] {
        CrewScreenData data = data_;
        // `source` outranks the list position, so the next screen shows this very crew even if it
        // has left the list.
        data.source = shown_;
        openScreen<CrewSpecialRebuildViewLogic>(data);
    });
    onClick("Image_Lock", [this] {
        // Read from the store at the tap, not from the copy in `shown_`, so the request asks for
        // the opposite of the latest known lock. Nothing is sent for a crew that is not owned or
        // that the store no longer has.
        const pb::CrewData* crew = shown_.isOwned() ? CrewData::get().getCrewBySID(shown_.sid) : nullptr;
        if (!crew) return;
        pb::DceCrewLock request;
        request.set_id(crew->id());
        request.set_lock(!crew->lock());
        sendRequest(request);
    });
    for (const auto& arrow : {std::pair{"btn_left", -1}, std::pair{"btn_right", 1}}) {
        onClick(arrow.first, [this, direction = arrow.second] {
            // step() wraps round at both ends and answers false for a missing or empty list, in
            // which case the crew shown stays.
            if (!data_.step(direction)) return;
            shown_ = data_.shown();
            refresh();
        });
    }
    refresh();
}

// `upType` is 1 to raise the level and 2 to raise the rank. It is set on a copy, so this screen's
// own `data_` is left as it was.
void CrewDetailViewLogic::openUpgrade(int upType) {
    CrewScreenData data = data_;
    data.upType = upType;
    data.source = shown_;
    openScreen<CrewUpgradeViewLogic>(data);
}

void CrewDetailViewLogic::refresh() {
    // A position outside the list gives a blank entry. Returning here, or below for an id without
    // a table row, leaves the former drawing in place.
    if (shown_.crewid == 0 && shown_.sid.empty()) return;
    const pb::CrewData crew = recordOf(shown_);
    if (!CrewDataTemplate::find(crew.crewid())) return;
    // A crew that has left the ship can be neither taken off it nor exchanged.
    const bool aboard = data_.sourceList && data_.sourceList->indexOf(shown_) != 0 && !hasLeftStore(shown_);
    for (const char* name : {"Btn_Unload", "Btn_Change"}) node(name).setVisible(mode() == CrewFromType::tank && aboard);
    showCrewLine(crew);
    showAppointment(crew);
    showSpecialities(crew);
    showStyleSet(crew);
    // Comes last, because the texts and visibility set above decide the layout.
    reflow(getView());
}

void CrewDetailViewLogic::showCrewLine(const pb::CrewData& crew) {
    const CrewDataTemplate& row = CrewDataTemplate::findOrBlank(crew.crewid());
    showCrewHead(node("head"), crew.crewid(), true);
    showCrewName(text("Text_Name"), crew.crewid(), crew.militarylevel());
    image("img_namebg").setPicture(crewNameBgImage(crew.crewid()));
    const CrewStyleTemplate* style = CrewStyleTemplate::find(row.style);
    text("txt_style").setString(style ? style->name : "");
    const GearFigures figures = CrewRules::getCrewAttributeInfo(crew);
    text("txt_attr_level_name").setString(PropertyKey::getTankPropName(row.upgradeType) + getLang("："));
    text("txt_attr_level").setString(fmt::format("{}", figures.upgradeValue));
    text("txt_attr_rank_name").setString(PropertyKey::getTankPropName(row.remouldType) + getLang("："));
    // At rank 0 the text is "0%" whatever the computed figure is.
    text("txt_attr_rank").setString(crew.militarylevel() > 0 ? percentFigure(figures.remouldValue) + "%" : "0%");
    text("txt_level").setString(fmt::format("Lv.{}", crew.level()));
    text("txt_quality").setString(CrewRules::getQualityColorText(row.quality));
    text("txt_quality").setColor(PropertyKey::getColor(row.quality));
    text("txt_title").setString(CrewRules::getCrewTitleName(row.upgradeType));
    text("txt_suited").setString(suitedShips(crew.crewid()));
}

void CrewDetailViewLogic::showAppointment(const pb::CrewData& crew) {
    // Everything is hidden first and the branches below turn on what applies. Without this,
    // stepping from a serving crew to a free or unowned one would leave the old ship line
    // standing.
    for (const char* name : {"ship_line", "tag_equip", "tag_reserve", "Image_Lock"}) node(name).setVisible(false);
    if (!shown_.isOwned()) return;
    // A crew that has left the store can be looked at, and nothing more.
    const bool lockable = mode() != CrewFromType::piece && mode() != CrewFromType::tank && !hasLeftStore(shown_);
    const auto showLock = [this, &crew, lockable] {
        Sprite& lock = image("Image_Lock");
        lock.setVisible(lockable);
        lock.setPicture(crew.lock() ? "ship_clock03.png" : "ship_clock04.png");
    };
    // Ship and lock exclude each other: a serving crew gets its ship with the reserve or the equip
    // tag, while a free one, or one whose ship cannot be found, gets the lock.
    if (crew.assemble() && showServingShip(text("txt_ship"), crew, getLang("任命于："))) {
        const pb::TankData* ship = CrewData::get().getTankInfoByCrewSID(crew.id());
        const bool reserve = ship && BattleTankListData::get().isReserveByTankSID(ship->id());
        node("ship_line").setVisible(true);
        node("tag_reserve").setVisible(reserve);
        node("tag_equip").setVisible(!reserve);
    } else {
        showLock();
    }
    // Group mode passes the `lockable` test above, so the lock is taken away again here.
    if (mode() == CrewFromType::group) node("Image_Lock").setVisible(false);
}

// A slot has three looks: for a crew not owned, the rank that opens it; for an owned crew whose
// slot is still 0, the same rank in brackets; for a filled slot, its speciality and value in the
// opened colour.
void CrewDetailViewLogic::showSpecialities(const pb::CrewData& crew) {
    node("Button_32").setVisible(isMode(CrewFromType::crew, CrewFromType::tank));
    for (int slot = 1; slot <= 3; ++slot) {
        Label& line = text(fmt::format("txt_special_{}", slot));
        const int id = specialIdIn(crew, slot);
        const std::string rank = slotRankName(crew.crewid(), slot);
        if (!shown_.isOwned()) {
            line.setString(getLang("晋升达到%s解锁", rank));
            line.setColor(kGrey);
        } else if (id == 0) {
            line.setString(getLang("晋升达到%s解锁", "[" + rank + "]"));
            line.setColor(kGrey);
        } else {
            line.setString(specialSlotText(id, specialValueIn(crew, slot)));
            line.setColor(kOpened);
        }
    }
}

void CrewDetailViewLogic::showStyleSet(const pb::CrewData& crew) {
    const CrewDataTemplate& row = CrewDataTemplate::findOrBlank(crew.crewid());
    const CrewStyleTemplate* set = CrewStyleTemplate::find(row.style);
    if (!set) return;
    image("img_set").setPicture(set->Icon + ".png");

    if (mode() == CrewFromType::group) {
        for (int k = 0; k < 4; ++k) {
            // openSetView() built the list head by head, so entry k belongs to head k. A missing
            // entry gives id 0.
            const int member = k < std::ssize(data_.sourceList->entries) ? data_.sourceList->entries[k].crewid : 0;
            const auto held = data_.sidList.find(member);
            heads_[k]->setInBattle(held != data_.sidList.end(), held != data_.sidList.end() ? held->second : "");
            heads_[k]->UpdateInfo(member);
        }
        // `sidList` has one key for each member aboard, so its size is the count the bonuses are
        // measured against.
        showBonusLines(*set, static_cast<int>(data_.sidList.size()), row.quality);
        return;
    }

    // Stays empty for a crew that is not owned or not assigned. No mate is then marked present,
    // and the count of 0 leaves the bonus lines grey.
    CrewSetInfo aboard;
    std::optional<int> gunnerKind;
    if (shown_.isOwned() && crew.assemble()) {
        aboard = CrewData::get().getGroupInfoByCrewSidAndId(crew.id(), crew.crewid());
        gunnerKind = aboard.gunnerAttribute;
    }
    // Fills one member per crew type, weakest claim first, with later steps overwriting earlier
    // ones: the style's first member of the type, the gunner fitting the ship, the members really
    // aboard, and last the crew shown. If the last step came earlier, another member of the same
    // type could push out the crew this screen is about.
    std::map<CrewType, int> slots;
    for (const int member : set->type) {
        const CrewDataTemplate& memberRow = CrewDataTemplate::findOrBlank(member);
        if (!slots.contains(memberRow.type)) slots[memberRow.type] = member;
    }
    // A style may list several gunners, so the one whose upgrade attribute matches the ship's is
    // preferred. With no match the first one stays.
    if (gunnerKind) {
        for (const int member : set->type) {
            const CrewDataTemplate& memberRow = CrewDataTemplate::findOrBlank(member);
            if (memberRow.type == CrewType::Gunner && memberRow.upgradeType == *gunnerKind) {
                slots[CrewType::Gunner] = member;
                break;
            }
        }
    }
    for (const int member : aboard.crewIds) slots[CrewDataTemplate::findOrBlank(member).type] = member;
    slots[row.type] = crew.crewid();

    for (int k = 0; k < 4; ++k) {
        // A type the style lacks yields id 0, as the map creates a zero for a missing key.
        const int member = slots[kHeadOrder[k]];
        // The crew shown is drawn in colour even when it serves on no ship, though it then adds
        // nothing to the member count.
        const bool present = std::ranges::count(aboard.crewIds, member) > 0 || member == crew.crewid();
        const auto held = aboard.sids.find(member);
        heads_[k]->setInBattle(present, held != aboard.sids.end() ? held->second : "");
        heads_[k]->UpdateInfo(member);
    }
    showBonusLines(*set, static_cast<int>(aboard.crewIds.size()), row.quality);
}

void CrewDetailViewLogic::showBonusLines(const CrewStyleTemplate& set, int members, int quality) {
    text("txt_set").setString(CrewRules::getStyleName(set.id).empty()
                                  ? set.name + getLang("：")
                                  : CrewRules::getStyleName(set.id) + getLang("："));
    text("txt_set").setColor(PropertyKey::getColor(quality));
    const std::pair<int, int> bonuses[] = {
        {set.attrID2, set.attrNum2}, {set.attrID3, set.attrNum3}, {set.attrID4, set.attrNum4}};
    int line = 1;
    for (int n = 2; n <= 4; ++n) {
        const auto [attribute, value] = bonuses[n - 2];
        if (attribute == 0) continue;
        const Color colour = members >= n ? kActive : kGrey;
        Label& name = text(fmt::format("txt_bonus_name_{}", line));
        name.setString(getLang("%-2d名上阵", n) + getLang("："));
        name.setColor(colour);
        Label& figure = text(fmt::format("txt_bonus_{}", line));
        figure.setString(bonusValueText(attribute, value));
        figure.setColor(colour);
        node(fmt::format("bonus_{}", line)).setVisible(true);
        ++line;
    }
    for (; line <= 3; ++line) node(fmt::format("bonus_{}", line)).setVisible(false);
}

// Adds one entry per head in head order, so `index`, the tapped head's place, is also the place in
// the new list. A head without a sid becomes a preview, even for an owned crew that is not
// assigned, since sids come from the ship's group.
void CrewDetailViewLogic::openSetView(int index) {
    Ref<CrewSource> members = make<CrewSource>();
    members->where = CrewFromType::group;
    std::map<int, std::string> sidList;
    for (const Ref<CrewGroupItemViewLogic>& head : heads_) {
        if (!head->sid().empty()) {
            members->entries.push_back({.itemType = CrewFromType::group, .sid = head->sid(), .crewid = head->crewid()});
            // Keyed by crew id, which is how the group screen finds out which members to colour.
            sidList[head->crewid()] = head->sid();
        } else {
            members->entries.push_back(previewEntry(head->crewid()));
        }
    }
    openScreen<CrewDetailViewLogic>(
        CrewScreenData{.where = CrewFromType::group, .index = index, .sourceList = members, .sidList = sidList});
}

}  // namespace zorvy
