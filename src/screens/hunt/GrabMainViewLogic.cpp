/*
 * Runs the treasure hunt screen: a tab picks a kind, the list picks an item, and its pieces can be
 * composed or hunted. `Update` is the central redraw, and the selection it writes lives in
 * `GrabTreasureManager`, where the list rows read it. Composing goes from `compose` through
 * `onComposeReply` and the effects to `finishCompose`, with touches blocked and a timer standing
 * in for a lost reply. A one-key hunt instead sets `partflag`, which holds back redraws until its
 * result screen calls back.
 */
#include "screens/hunt/GrabMainViewLogic.h"

#include <fmt/format.h>

#include "components/effects/ComposeEffects.h"
#include "components/frame/BaseInfoHelper.h"
#include "core/ExplainId.h"
#include "core/GuideType.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/BattleEvents.h"
#include "core/events/MenuEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/events/ViewEvents.h"
#include "engine/layout/Layout.h"
#include "model/arena/ContendData.h"
#include "model/arena/GrabTreasureManager.h"
#include "model/gear/MedalManager.h"
#include "model/player/PlayerData.h"
#include "model/player/Shop.h"
#include "model/social/FriendManage.h"
#include "model/tutorial/GuideManager.h"
#include "protocol/medal.pb.h"
#include "protocol/parts.pb.h"
#include "protocol/robbery.pb.h"
#include "routes/CampaignRoutes.h"
#include "routes/FleetRoutes.h"
#include "screens/hunt/GrabAutoOneKeyLayer.h"
#include "screens/hunt/GrabRuseltOnekeyViewLogic.h"
#include "screens/hunt/GrabSuccessViewLogic.h"
#include "screens/hunt/HuntParts.h"
#include "ui/toolkit/CCX.h"
#include "ui/toolkit/GuideSteps.h"

namespace zorvy {
namespace {

using ClickType = GrabTreasureManager::ClickType;
using Entry = GrabTreasureData::Entry;
using event::PartsComp_Effect;

constexpr int kAboveAllLayers = 999;
constexpr int kOneKeyLevel = 110;
constexpr int kOneKeyVipLevel = 7;

// Ties a number of pieces to the panel that has as many slots. Slot widgets are numbered from 1,
// so the first row covers `blue_part1` to `blue_part4`.
struct PiecePanel {
    std::size_t pieces;
    const char* name;
    /// Followed by the slot's number.
    const char* slot;
};

constexpr PiecePanel kPiecePanels[] = {
    {4, "Panel_blue4", "blue_part"},
    {5, "Panel_purple5", "purple_part"},
    {6, "Panel_orange6", "orange_part"},
};

// Returns a reference into the shared manager, so assigning to it or resetting it changes the
// selection for the list rows too.
std::optional<int>& selectedItem() {
    return GrabTreasureManager::get()._curSelectID;
}

/// The best first.
std::vector<Entry> sortedItems(int kind) {
    std::vector<Entry> items = GrabTreasureData::get().GetPartsListByType(kind);
    // Sorts downwards by quality, then by id. Entries (4, 10), (5, 3) and (4, 12) come out as (5,
    // 3), (4, 12), (4, 10).
    std::ranges::sort(items, std::greater(), [](const Entry& entry) { return std::pair(entry.quality, entry.id); });
    return items;
}

template <class Request>
void sendCompose(int itemID, int count) {
    Request request;
    request.set_id(itemID);
    // A single compose leaves `num` unset in the request.
    if (count > 1) request.set_num(count);
    sendRequest(request);
}

/// As the hunt reads its compose replies: a code of 0 or below is done, and a reply without one tells nothing.
bool isComposed(const auto* reply) {
    return reply && reply->has_res() && reply->res() <= 0;
}

}  // namespace

GrabMainViewLogic::GrabMainViewLogic() : ViewBaseLogic("grabTreasure/GemMan_fragment6") {
    fullScene = true;
    mainMenuEvent = true;
}

void GrabMainViewLogic::initNetListener() {
    // The event carries a pointer to the reply, not a copy.
    registerNetListener<pb::DseRobberyPiece>(
        [](const pb::DseRobberyPiece& reply) { postEvent(event::Battle_OnKeyGrab_Result{&reply}); });
}

void GrabMainViewLogic::initEventListener() {
    registerEventListener<event::Grab_UpdatePartsPiece>([this] {
        if (partflag) return;
        // While a compose reply is awaited the redraw is left to `finishCompose`. `Update` would
        // rebuild the slots, which the compose effects still need, and could change what is
        // selected.
        if (!composePending_) Update(selectedItem());
        beTopManual();
    });
    // The pieces that a robbery brings arrive while its battle covers this screen.
    registerEventListener<event::VIEW_STACK_POP>([this] {
        // The zero delay takes the guide step out of the handling of the pop event itself.
        if (GuideManager::get().isGuide105Step()) after(0, [this] { beTopManual(); });
    });
    registerEventListener<event::UserDataUpdate>([this] {
        // The token count stands still while a one-key result is open; the `Update` after it
        // catches up.
        if (!partflag) updateSurplusNum();
    });
    registerEventListener<event::Grab_ChangeSelectParts_View>(
        [this](const event::Grab_ChangeSelectParts_View& item) { selectItem(item.id); });
    registerEventListener<event::Grab_SwallowTouches>(
        [this](const event::Grab_SwallowTouches& block) { touchBlock_->setVisible(block.swallow); });
    registerEventListener<PartsComp_Effect>([this](const PartsComp_Effect& step) {
        // Only the end of the effect counts. `clearComposeEffects` posts the same event type with
        // `clear`, and `finishCompose` calls it, so reacting to every kind would make the two call
        // each other.
        if (step.kind == PartsComp_Effect::Kind::partsCompFxEnd) finishCompose();
    });
    registerEventListener(&GrabMainViewLogic::onComposeReply);
    registerEventListener(&GrabMainViewLogic::startOneKeyHunt);
}

void GrabMainViewLogic::onOpen() {
    initTouchBlock();
    initTabs();
    items_ = make<TableViewLogic<Entry, GrabMainListItem>>(*this, "Panel_29");
    onClick("Button_jump_1", [] { Shop::OpenShop(Shop::_COMMON); });
    onClick("Button_jump_2", [] { open(route::Campaign{}); });
    onClick("panel_part", [this] { showItemDetail(); });
    onClick("button_go", [this] { compose(); });
    onClick("button_go2", [this] { askOneKeyHunt(); });
    onClick("button_des", [] { postEvent(event::Explain_Show{EXPLAIN_ID::GRAB}); });
    BaseInfoHelper::showTopLeft(*this, {.home = true, .func = [] { postEvent(event::MenuOpt_BackHome{}); }});
    BaseInfoHelper::showTopRight(*this, [this] { leaveHunt(); });
    updateSurplusNum();
}

// The selection and click type outlive this screen in the manager, so they are reset by hand. The
// touch block hangs on the running scene rather than on this view, and would stay behind if it
// were not removed here.
void GrabMainViewLogic::onClose() {
    clearComposeEffects();
    selectedItem().reset();
    GrabTreasureManager::get().setClickType(ClickType::None);
    touchBlock_->removeFromParent();
}

// The block is added to the scene, above other layers, so that it also covers what lies outside
// this view. It starts hidden and follows `Grab_SwallowTouches`.
void GrabMainViewLogic::initTouchBlock() {
    touchBlock_ = SceneHelper::get().getRunningScene().add<Node>();
    touchBlock_->setZOrder(kAboveAllLayers);
    touchBlock_->setVisible(false);
    TouchListener::addTo(*touchBlock_).area = TouchListener::everywhere;
}

void GrabMainViewLogic::initTabs() {
    std::vector<std::string> names;
    for (int kind = 1; kind <= GrabTreasureData::kMedalList; ++kind) names.push_back(fmt::format("CheckBox_{}", kind));
    tabs_ = make<TabGroup>(*this, names, [this](int index) { switchPartsType(index + 1); });
    // Tab indexes start at 0 and kinds at 1, so index 0 is kind 1 and `CheckBox_1`. The medal tab
    // is the last one, and returning false here refuses entry below the medal level.
    tabs_->mayEnter = [](int index) {
        const bool locked =
            index + 1 == GrabTreasureData::kMedalList && PlayerData::get().level < MedalManager::OPEN_MEDAL_LEVEL;
        if (locked) showTips(getLang("该功能%d级开启", MedalManager::OPEN_MEDAL_LEVEL));
        return !locked;
    };
}

void GrabMainViewLogic::onESCClicked() {
    if (!touchBlock_->isVisible()) leaveHunt();
}

void GrabMainViewLogic::leaveHunt() {
    ContendData::get().refresh();
    closeView();
}

void GrabMainViewLogic::beTopManual() {
    if (slots_.empty()) return;
    // The guide points at the first missing piece, or at the first slot if none is missing: counts
    // of 2, 0 and 1 give the second slot. The check above matters because `front` on an empty
    // vector is undefined.
    const auto missing = std::ranges::find_if(slots_, &GrabPieceIconByCCS::isMissing);
    const Node& piece = (missing == slots_.end() ? slots_.front() : *missing).getWidget();
    offerGuideSteps({{{GuideType::GrabView_Piece}, &piece}, {{GuideType::GrabView_Compose}, &node("button_go")}});
}

// What is shown.

void GrabMainViewLogic::Update(std::optional<int> itemID) {
    updateSurplusNum();
    std::vector<Entry> items = sortedItems(_switchType);
    // This must be read before the next line fills in a default. A caller that names an item keeps
    // the list's offset, while a fall back to the first item does not.
    const bool keepOffset = itemID.has_value();
    if (!itemID && !items.empty()) itemID = items.front().id;

    // These guide steps need the default part, whatever the caller asked for. It is put at the
    // head of the list if it is not there, so that the selected item has a row.
    if (itemID && (GuideManager::get().isGuide101Step() || GuideManager::get().isGuide105Step())) {
        itemID = GrabTreasureData::kDefaultPart.id;
        if (std::ranges::count(items, *itemID, &Entry::id) == 0)
            items.insert(items.begin(), GrabTreasureData::kDefaultPart);
    }

    // The order matters: the rows compare themselves with the selection while the list reloads, so
    // it has to be written first. The slots are emptied before `updatePieceInfo`, which numbers
    // the widgets by how many slots exist already.
    selectedItem() = itemID;
    slots_.clear();
    items_->reloadData(std::move(items), keepOffset);
    if (itemID) updatePieceInfo(*itemID);
    isHavePiece(itemID.has_value());
}

void GrabMainViewLogic::updateSurplusNum() {
    text("text_times").setString(tokensText());
}

// Shows the panel whose slot count equals the number of pieces and fills `slots_` from it. An item
// of 5 pieces shows `Panel_purple5` and uses `purple_part1` to `purple_part5`. A number that no
// panel has leaves all three hidden and `slots_` empty, and `onComposeReply` then skips the
// effects.
void GrabMainViewLogic::updatePieceInfo(int itemID) {
    const std::vector<int> pieces = GrabTreasureData::piecesOf(itemID);
    for (const PiecePanel& panel : kPiecePanels) {
        node(panel.name).setVisible(panel.pieces == pieces.size());
        if (panel.pieces != pieces.size()) continue;
        for (const int piece : pieces) {
            Node& widget = node(fmt::format("{}{}", panel.slot, slots_.size() + 1));
            slots_.emplace_back(widget).UpdateInfo(piece);
        }
    }
    showBareIcon(node("image_part"), huntedItem(itemID));
    CCX::transformTextWithKVs(text("text_itemname"), {colouredName(huntedItem(itemID))});
}

void GrabMainViewLogic::isHavePiece(bool flag) {
    node("Panel_bottom").setVisible(flag);
    node("Panel_get").setVisible(!flag);
    // The shop sells no medals.
    node("bg_jump_1").setVisible(_switchType != GrabTreasureData::kMedalList);
    reflow(getView());
}

// No item is passed to `Update`, because the old selection belongs to another kind; the first item
// of the new one is taken.
void GrabMainViewLogic::switchPartsType(int kind) {
    GrabTreasureManager::get().setClickType(ClickType::None);
    clearComposeEffects();
    _switchType = kind;
    Update();
}

void GrabMainViewLogic::selectItem(int itemID) {
    // A tap on the item already selected does nothing, which spares a rebuild.
    if (!selectedItem() || selectedItem() == itemID) return;
    clearComposeEffects();
    Update(itemID);
}

void GrabMainViewLogic::showItemDetail() {
    const std::optional<int> itemID = selectedItem();
    if (!itemID) return;
    if (isMedal(*itemID)) return open(route::MedalDetail{*itemID});
    postEvent(event::MenuOpt_OpenView{.name = MenuView::parts_showOne, .id = *itemID});
}

// Composing.

void GrabMainViewLogic::compose() {
    const std::optional<int> itemID = selectedItem();
    // A second tap while a reply is awaited must not send another request.
    if (!itemID || composePending_) return;
    postEvent(event::Guide_Exit{});

    GrabTreasureManager& hunt = GrabTreasureManager::get();
    // One tap composes as many as this count allows. A count of 3 sets `Several`, sends `num` 3
    // and ends with the success screen; a count of 1 sets `One` and ends without it.
    const int count = GrabTreasureManager::getLeastPieceNum(*itemID);
    if (count <= 0) {
        hunt.setClickType(ClickType::None);
        return showTips(getLang("碎片不足，无法合成"));
    }
    hunt.setClickType(count > 1 ? ClickType::Several : ClickType::One);
    hunt.setSuccessComposeNum(count);

    composePending_ = true;
    postEvent(event::Grab_SwallowTouches{true});
    // If no reply comes in time, an empty one is handled as a failure, so the touch block does not
    // stay up for good.
    composeTimeOut_ = after(kReplyPatience, [this] { onComposeReply({}); });
    if (isMedal(*itemID)) return sendCompose<pb::DceComposeMedal>(*itemID, count);
    sendCompose<pb::DceComposeParts>(*itemID, count);
}

void GrabMainViewLogic::onComposeReply(const event::Grab_ComposePiece& reply) {
    // The timer is stopped first, or it would later report a failure for a compose already
    // answered. `std::exchange` clears the flag and tells whether this reply was awaited; a reply
    // that comes after the time-out only redraws the screen. On failure the click type is cleared
    // before `finishCompose`, which would otherwise open the success screen for `Several`.
    unschedule(composeTimeOut_);
    const bool wasAwaited = std::exchange(composePending_, false);
    if (wasAwaited && !slots_.empty() && (isComposed(reply.parts) || isComposed(reply.medal)))
        return playComposeEffects();
    GrabTreasureManager::get().setClickType(ClickType::None);
    finishCompose();
}

void GrabMainViewLogic::playComposeEffects() {
    clearComposeEffects();
    Node& stage = node("effects");
    stage.removeAllChildren();
    // The moving pieces are children of `effects`, so both ends of their path are converted into
    // its coordinates.
    const auto middleOf = [&](const Node& other) { return stage.convertToNodeSpace(other.getWorldBox().center()); };
    for (const GrabPieceIconByCCS& slot : slots_) {
        pieceFlashes_.emplace_back(openChild<EffectPartsPieceUsedViewLogic>(slot.getWidget()));
        stage.add<EffectPartsPieceMove>(middleOf(slot.getWidget()), middleOf(node("panel_part")));
    }
    // The event that ends this effect, `partsCompFxEnd`, is what leads on to `finishCompose`.
    openChild<EffectPartsCompViewLogic>(node("panel_part"));
}

void GrabMainViewLogic::clearComposeEffects() {
    postEvent(PartsComp_Effect{PartsComp_Effect::Kind::clear});
    // The member is emptied before the loop, which runs over the taken list, so nothing done while
    // a flash closes can disturb the iteration.
    for (const Ref<BaseLogic>& flash : std::exchange(pieceFlashes_, {})) flash->closeAtOnce();
}

void GrabMainViewLogic::finishCompose() {
    clearComposeEffects();
    GrabTreasureManager& hunt = GrabTreasureManager::get();
    const std::optional<int> itemID = selectedItem();
    // After composing several, the success screen opens and the touch block is not lifted here; in
    // the other cases it is. The click type is reset only after this test has read it.
    if (itemID && hunt.getClickType() == ClickType::Several) {
        openScreen<GrabSuccessViewLogic>(huntedItem(*itemID, hunt.getSuccessComposeNum()));
    } else {
        postEvent(event::Grab_SwallowTouches{false});
    }
    hunt.setClickType(ClickType::None);
    // Composing may use up the last pieces and drop the item from the list. `Update` then falls
    // back to the first item.
    const bool stillListed = itemID && GrabTreasureData::get().IsHavePartPiece(_switchType, *itemID);
    Update(stillListed ? itemID : std::nullopt);
}

// Hunting every missing piece at once.

void GrabMainViewLogic::askOneKeyHunt() {
    const std::optional<int> itemID = selectedItem();
    if (!itemID) return;
    const PlayerData& player = PlayerData::get();
    // Either condition is enough: level 40 with VIP 7 passes, and so does level 110 with VIP 0.
    if (player.level < kOneKeyLevel && player.viplevel < kOneKeyVipLevel) {
        return showTips(getLang("该功能VIP7级或110级开启"));
    }
    if (GrabTreasureManager::CanCompose(*itemID)) return showTips(getLang("您已经拥有足够的碎片"));
    // Any one source lets the player go on to the dialog, where `confirm` checks again against the
    // chosen options.
    if (player.rob <= 0 && !TokenSources::now().hasPacks() && !FriendManage::get().mayHaveGiftToDraw()) {
        return showTips(getLang("挑战令不足"));
    }
    openScreen<GrabAutoOneKeyLayer>(*itemID);
}

void GrabMainViewLogic::startOneKeyHunt(const event::PartOneKeyGet& choice) {
    // The flag is raised before the result screen opens, so piece updates do not redraw this
    // screen behind it. The screen is opened before the request is sent, so that it exists when
    // the reply comes, and it receives the token sources as they were before the hunt. Its
    // callback redraws only if this view is still open and not closing.
    partflag = true;
    openScreen<GrabRuseltOnekeyViewLogic>(TokenSources::now(), guard([this] {
                                              partflag = false;
                                              if (isOpen() && !isClosing()) Update(selectedItem());
                                          }));
    pb::DceRobberyPiece request;
    request.set_type(choice.type);
    request.set_id(choice.partID);
    request.set_isauto(choice.isauto);
    request.set_isusefriend(choice.isusefriend);
    sendRequest(request);
}

}  // namespace zorvy
