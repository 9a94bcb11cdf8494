/*
 * Fills the rows of the crew lists and answers their taps. UpdateInfo() gives a row a copy of its
 * entry and its position and redraws it; the handlers are bound once in onOpen() and read that
 * copy at the tap, so a row can take another entry without being bound again. Selecting,
 * appointing and opening a crew go out as events for others to act on, while retiring and
 * composing run their own checks here and send the request themselves.
 */
#include "screens/crew/CrewListItems.h"

#include <fmt/format.h>

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/CrewEvents.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/CheckBox.h"
#include "model/fleet/BattleTankListData.h"
#include "model/gear/CrewRules.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "net/NetMessageSystem.h"
#include "protocol/ship.pb.h"
#include "routes/FleetRoutes.h"
#include "routes/RewardRoutes.h"
#include "routes/Router.h"

namespace zorvy {
namespace {

constexpr int kRetireDiamonds = 4000;
constexpr int kRetire = 1;
constexpr const char* kBagFull = "乘员数量达到上限";
constexpr const char* kTooFewPieces = "碎片不足，无法合成";

// The first figure loses any fraction in the cast, so 12.9 would show as 12. The second pair of
// texts is cleared at rank 0, not left alone, since the row may have shown a ranked crew before.
void showAttributes(ViewBaseLogic& row, const pb::CrewData& crew) {
    const CrewDataTemplate& template_ = CrewDataTemplate::findOrBlank(crew.crewid());
    const GearFigures figures = CrewRules::getCrewAttributeInfo(crew);
    row.text("txt_attr1_name").setString(PropertyKey::getTankPropName(template_.upgradeType) + getLang("："));
    row.text("txt_attr1").setString(fmt::format("{}", static_cast<std::int64_t>(figures.upgradeValue)));
    const bool ranked = crew.militarylevel() > 0;
    row.text("txt_attr2_name").setString(ranked ? PropertyKey::getTankPropName(template_.remouldType) : "");
    row.text("txt_attr2").setString(ranked ? "+" + percentFigure(figures.remouldValue) + "%" : "");
}

}  // namespace

CrewListBIgItemViewLogic::CrewListBIgItemViewLogic() : ViewBaseLogic("sailor/sailorNodeL") {}

void CrewListBIgItemViewLogic::onOpen() {
    onClick("head", [this] {
        // A candidate for a slot opens no detail; its row is there to be appointed.
        if (entry_.itemType != CrewFromType::change) {
            postEvent(event::ShowCrewDetail{index_ + 1, static_cast<int>(entry_.itemType)});
        }
    });
    // Positions in events count from 1, as in CrewScreenData, while `index_` counts from 0. The
    // last number is 2 for the rank and 1 for the level, as in the detail's openUpgrade().
    onClick("btn_promote", [this] { postEvent(event::ShowCrewRankAndLevelUp{index_ + 1, 1, 2}); });
    onClick("btn_levelup", [this] { postEvent(event::ShowCrewRankAndLevelUp{index_ + 1, 1, 1}); });
    onClick("btn_retire", [this] { retire(); });
    onClick("btn_appoint", [this] { postEvent(event::EquipCrewToTank{entry_.sid}); });
    onClick("btn_seek", [] { open(route::PopJump{route::PopJump::JUMP_CrewSeek}); });
}

void CrewListBIgItemViewLogic::UpdateInfo(const CrewEntry& entry, int index) {
    entry_ = entry;
    index_ = index;
    const CrewFromType kind = entry.itemType;
    const bool guide = kind == CrewFromType::guide;
    node("Panel_1").setVisible(!guide);
    node("panel_guide").setVisible(guide);
    node("panel_crew").setVisible(kind == CrewFromType::crew);
    node("panel_retire").setVisible(kind == CrewFromType::retire);
    node("panel_change").setVisible(kind == CrewFromType::change);
    // The guide row stands for no crew, so there is no record to draw.
    if (!guide) showCrew();
}

void CrewListBIgItemViewLogic::showCrew() {
    const pb::CrewData crew = recordOf(entry_);
    const CrewDataTemplate* row = CrewDataTemplate::find(crew.crewid());
    // With no table row for the crew or its rank, the row keeps the texts and pictures it had.
    if (!row || !CrewRules::getMilitaryLocalInfo(crew.militarylevel())) return;
    showCrewHead(node("head"), crew.crewid());
    showCrewName(text("txt_name"), crew.crewid(), crew.militarylevel());
    text("txt_level").setString(fmt::format("Lv.{}", crew.level()));
    text("txt_quality").setString(CrewRules::getQualityColorText(row->quality));
    text("txt_quality").setColor(PropertyKey::getColor(row->quality));
    const CrewStyleTemplate* style = CrewStyleTemplate::find(row->style);
    image("img_style").setPicture(style ? style->Icon + ".png" : "");
    showAttributes(*this, crew);

    Sprite& lock = image("img_lock");
    // This first setting is the final one for the retire list, where the lock appears just on
    // locked crews. The crew and change lists replace it below.
    lock.setVisible(crew.lock());
    lock.setPicture("ship_clock03.png");
    if (entry_.itemType != CrewFromType::crew && entry_.itemType != CrewFromType::change) return;
    const bool inChange = entry_.itemType == CrewFromType::change;
    // The crew and change panels each have their own ship label, and the one of the visible panel
    // is filled. The tags below are set in both panels at once.
    Label& shipLabel = text(inChange ? "txt_ship2" : "txt_ship");
    const bool serving = showServingShip(shipLabel, crew, getLang("任命于："));
    const pb::TankData* ship = serving ? CrewData::get().getTankInfoByCrewSID(crew.id()) : nullptr;
    const bool reserve = ship && BattleTankListData::get().isReserveByTankSID(ship->id());
    for (const char* name : {"tag_equip", "tag_equip2"}) node(name).setVisible(serving && !reserve);
    for (const char* name : {"tag_reserve", "tag_reserve2"}) node(name).setVisible(serving && reserve);
    // A free crew shows the lock open or closed; a serving one shows its ship and tag in its
    // place.
    lock.setVisible(!serving);
    lock.setPicture(crew.lock() ? "ship_clock03.png" : "ship_clock04.png");
}

// Checks the price, then asks with a list of what comes back. Without return data no question is
// opened, and nothing is sent before the player agrees.
void CrewListBIgItemViewLogic::retire() {
    if (PlayerData::get().cash < kRetireDiamonds) return showTips(getLang("钻石不足"));
    const std::optional<CrewReturns> returns = CrewData::get().getRetireDropItemsBySID(entry_.sid);
    if (!returns) return;
    open(
        route::PopTankOptConfirm{.title = getLang("乘员退役"),
                                 .question = getLang("花费%d钻石退役该乘员，返还培养消耗的全部资源：", kRetireDiamonds),
                                 .ret = crewReturnRewards(*returns),
                                 .cbYes = [sid = entry_.sid] {
                                     // The sid was captured by value when the question opened, so
                                     // the answer concerns that crew even if the row has been
                                     // given another entry meanwhile.
                                     pb::DceCrewReduce request;
                                     request.add_id(sid);
                                     request.set_type(kRetire);
                                     sendRequest(request);
                                 }});
}

CrewListSmallItemViewLogic::CrewListSmallItemViewLogic() : ViewBaseLogic("sailor/sailorNodeS") {}

void CrewListSmallItemViewLogic::onOpen() {
    onClick("head", [this] { postEvent(event::ShowCrewDetail{index_ + 1, static_cast<int>(entry_.itemType)}); });
    onClick("btn_compose", [this] { compose(); });
    onClick("check_fire", [this] {
        // This flips the row's own copy. The event carries the choice to the list's owner, whose
        // entry must take it over, or the next UpdateInfo() would undo the tick.
        entry_.selected = !entry_.selected;
        node<CheckBox>("check_fire").setSelected(entry_.selected);
        postEvent(event::CrewFireSelectEvent{index_ + 1, entry_.selected});
    });
}

void CrewListSmallItemViewLogic::UpdateInfo(const CrewEntry& entry, int index) {
    entry_ = entry;
    index_ = index;
    // Whatever is not a piece is drawn as a crew to dismiss, so the two sets of controls are
    // switched as opposites.
    const bool piece = entry.itemType == CrewFromType::piece;
    node("panel_compose").setVisible(piece);
    node("btn_compose").setVisible(piece);
    node("panel_fire").setVisible(!piece);
    node("check_fire").setVisible(!piece);
    // The hidden control leaves its room to the name.
    reflow(getView());

    const pb::CrewData crew = recordOf(entry);
    const CrewDataTemplate& row = CrewDataTemplate::findOrBlank(crew.crewid());
    showCrewHead(node("head"), crew.crewid());
    showCrewName(text("txt_name"), crew.crewid(), crew.militarylevel());
    const CrewStyleTemplate* style = CrewStyleTemplate::find(row.style);
    image("img_style").setPicture(style ? style->Icon + ".png" : "");
    text("txt_style").setString(style ? style->name : "");
    if (piece) {
        const CrewPiecesDataTemplate& pieceRow = CrewPiecesDataTemplate::findOrBlank(entry.pieceId);
        // Having exactly the needed number is enough: 50 of 50 can be composed, while 30 of 50
        // shows "30/50" in the warning colour with the short tag.
        const bool enough = entry.count >= pieceRow.NeedNum;
        node("tag_enough").setVisible(enough);
        node("tag_short").setVisible(!enough);
        text("txt_count").setString(fmt::format("{}/{}", entry.count, pieceRow.NeedNum));
        text("txt_count").setColor(enough ? PropertyKey::getColor(2) : Color{0xE5, 0x53, 0x3D});
        // Changes the look; compose() counts the pieces again by itself and answers a shortage
        // with a tip.
        button("btn_compose").setBright(enough);
    } else {
        node<CheckBox>("check_fire").setSelected(entry.selected);
        text("txt_fire_level").setString(getLang("Lv.%d", crew.level()));
    }
}

// Pieces are checked before room in the bag, so a player short of both is told about the pieces.
// The request names the crew to be made, taken from the piece's table row, not the piece.
void CrewListSmallItemViewLogic::compose() {
    const CrewPiecesDataTemplate& piece = CrewPiecesDataTemplate::findOrBlank(entry_.pieceId);
    if (entry_.count < piece.NeedNum) return showTips(getLang(kTooFewPieces));
    if (CrewData::get().isCrewBagFull()) return showTips(getLang(kBagFull));
    pb::DceCrewCharge request;
    request.set_crewid(piece.CrewId);
    request.set_auto_(false);
    sendRequest(request);
}

}  // namespace zorvy
