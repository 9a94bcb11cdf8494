/*
 * Shows the result of an agent's draw as one large card or a set of small ones, then plays the
 * sound and the reveal. onOpen() and later draws both go through show(), which replaces the stored
 * draw, so the same screen can present one result after another. The button for another draw reads
 * that stored message.
 */
#include "screens/shop/FlashCardViewLogic.h"

#include "core/AudioManager.h"
#include "core/GuideType.h"
#include "core/Lang.h"
#include "core/ResConfig.h"
#include "core/events/MenuEvents.h"
#include "model/player/IconInfo.h"
#include "model/player/PropertyKey.h"
#include "screens/shop/AgentPrice.h"
#include "tables/ShipTables.h"

namespace zorvy {
namespace {

constexpr FrameRange kReveal{0, 70};

}  // namespace

FlashCardViewLogic::FlashCardViewLogic(const pb::DseEngineer& draw)
    : GuidedViewLogic("shop/FlashCardView"), draw_(draw) {}

void FlashCardViewLogic::onOpen() {
    onGuidedClick(node("btn_close"), [this] { closeView(); });
    // Reads draw_ at the time of the tap, so after a further draw it repeats the latest one.
    onClick("btn_again", [this] { AgentDraw::dispatch(EngineerGrade{draw_.id()}, draw_.tencount()); });
    show(draw_);
}

void FlashCardViewLogic::show(const pb::DseEngineer& draw) {
    // On opening, the argument is draw_ itself; assigning a protobuf message to itself changes
    // nothing.
    draw_ = draw;
    const int count = draw.tanklist_size();
    // The layout goes by the ships received, whereas the button and its price go by tencount().
    const bool single = count == 1;
    node("panel_one").setVisible(single);
    node("panel_ten").setVisible(!single);
    if (single) {
        showCard(node("card_one"), draw.tanklist(0));
        node("img_rays").setColor(PropertyKey::getColor(TankDataTemplate::findOrBlank(draw.tanklist(0)).quality));
    }
    // Runs over the whole batch so that cards left from an earlier draw are cleared: with 7 ships,
    // card_8 onwards get id 0 and showCard() hides their faces.
    for (int index = 0; index < AgentDraw::kBatch && !single; ++index) {
        showCard(node(fmt::format("card_{}", index + 1)), index < count ? draw.tanklist(index) : 0);
    }

    const EngineerDataTemplate& agent = EngineerDataTemplate::findOrBlank(draw.id());
    text("txt_report").setString(getLang("%s带回了%d艘战舰", agent.name, count));
    // Widened before multiplying, so the product is not limited to the range of int.
    const std::int64_t gold = std::int64_t{agent.gamblegold} * count;
    text("txt_gold").setString(gold > 0 ? getLang("另缴获金币 %d", gold) : "");
    setButtonName("btn_again", draw.tencount() ? "再派十次" : "再派一次");
    showAgentPrice(node("price"), AgentDraw::offerOf(EngineerGrade{draw.id()}, draw.tencount()));

    AudioManager::get().play(single ? ResConfig::AUDIO_FLASHCARD_ONCE : ResConfig::AUDIO_FLASHCARD_TEN);
    // Comes last, so the reveal starts with the new cards already in place.
    playByName(kReveal);
}

void FlashCardViewLogic::showCard(Node& card, int tankId) {
    const TankDataTemplate* ship = TankDataTemplate::find(tankId);
    Node& face = card.child("face");
    face.setVisible(ship != nullptr);
    // The old pictures may stay, because the face that holds them is now hidden.
    if (!ship) return;
    const Color color = PropertyKey::getColor(ship->quality);
    face.child<Sprite>("img_sea").setPicture(IconInfo::getTankQualityBgImage(ship->quality));
    face.child<Sprite>("img_ship").setPicture(IconInfo::getTankImage(tankId));
    face.child<Sprite>("img_type").setPicture(IconInfo::getTankTypeImage(ship->tankType));
    face.child<Label>("txt_name").setString(ship->name);
    face.child<Label>("txt_name").setColor(color);
    face.child<Label>("txt_type").setString(PropertyKey::getTankTypeStr(ship->tankType));
    face.child("img_halo").setColor(color);
    onClick(face, [tankId] { postEvent(event::MenuOpt_OpenView{.name = MenuView::tank_showOne, .id = tankId}); });
}

std::vector<GuidedViewLogic::Target> FlashCardViewLogic::guideTargets() {
    return {{{GuideType::FlashCardView_CloseBtn}, &node("btn_close")}};
}

}  // namespace zorvy
