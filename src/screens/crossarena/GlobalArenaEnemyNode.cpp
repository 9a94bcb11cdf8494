/*
 * Draws one ladder entry on a card that can be filled again and again. Opening saves the layout's
 * colours, format strings and resting height, and UpdateInfo builds from those saved values, since
 * it overwrites the labels they came from. Each fill therefore sets both the own and the enemy
 * look in full, so nothing of the former entry stays behind. A tap stores the last drawn entry as
 * the current enemy and posts the selection event.
 */
#include "screens/crossarena/GlobalArenaEnemyNode.h"

#include <fmt/format.h>

#include "base/Random.h"
#include "core/Lang.h"
#include "core/events/GlobalArenaEvents.h"
#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "model/arena/GlobalArenaManager.h"
#include "model/modes/GlobalArenaData.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"

namespace zorvy {
namespace {

constexpr Color kOwnName{123, 255, 3};
constexpr FrameRange GlobalArena_enmynode{0, 260};
constexpr int kShipPictures = 15;
constexpr float kTextHeight = 20;
/// The last place's card stands this much higher in its cell, over the gap below the list.
constexpr float kLastGap = 50;
constexpr const char* kLights[] = {"img_deng1", "img_deng2", "img_deng3", "img_deng4"};

}  // namespace

GlobalArenaEnemyNode::GlobalArenaEnemyNode() : ViewBaseLogic("Energywar/Energywarplayernode") {}

void GlobalArenaEnemyNode::onOpen() {
    for (const char* name : {"img_di_self", "img_di_enemy"}) node(name).setVisible(false);
    for (const char* light : kLights) node(light).setVisible(false);
    // These must be read before the first UpdateInfo: afterwards the labels hold finished text and
    // the entry's colours, and the format strings would be lost.
    nameColour_ = text("txt_name").getColor();
    grabColour_ = text("txt_grabresnum").getColor();
    powerFormat_ = text("txt_power_num").getString();
    rateFormat_ = text("txt_efficiency_num").getString();
    levelFormat_ = text("txt_lvnum").getString();
    // A narrow window gives the card no more room than the list has, and the ship's picture shrinks to make way.
    Node& card = node("Panel_card");
    const float room = getView().getContentSize().width;
    // A view whose width is still 0 leaves the card at its layout size.
    if (room > 0 && room < card.getContentSize().width) {
        card.setContentSize({room, card.getContentSize().height});
        reflow(getView());
    }
    // Taken after the reflow and kept apart from the card's live position, so that repeated fills
    // do not add the last place's 50 up again and again.
    cardY_ = card.getPosition().y;
    onClick("blankButton", [this] { tapped(); });
    playByName(GlobalArena_enmynode, true);
}

void GlobalArenaEnemyNode::UpdateInfo(const GlobalArenaEntry& entry, int index) {
    _data = entry;
    const pb::GlobalArenaPlayerData& record = entry.record;
    GlobalArenaManager& rules = GlobalArenaManager::get();
    GlobalArenaData& arena = GlobalArenaData::get();
    const GlobalArenaData::Entries* ladder = arena.getEnemyListData();
    const int count = ladder ? static_cast<int>(ladder->size()) : 0;
    Node& card = node("Panel_card");
    const float across = (getView().getContentSize().width - card.getContentSize().width) / 2;
    // The card is centred: a view 700 wide with a card of 600 puts it at x 50, and a card wider
    // than its view starts at 0. Of 5 entries, index 4 gets the raise; without a ladder the count
    // is 0 and no index from 0 up matches.
    card.setPosition({std::max(across, 0.F), cardY_ + (index == count - 1 ? kLastGap : 0)});

    node("txt_resoutput").setVisible(false);
    node("txt_resoutput_stop").setVisible(false);
    Label& name = text("txt_name");
    if (entry.isSelf) {
        node("Panel_self").setVisible(true);
        node("Panel_enemy").setVisible(false);
        name.setColor(kOwnName);
        node("img_di_self").setVisible(true);
        node("img_di_enemy").setVisible(false);
        for (const char* light : kLights) {
            Node& lamp = node(light);
            // Only a hidden lamp starts to blink, so filling the own place again does not stack a
            // second endless action on it. The other branch stops and hides the lamps, which lets
            // them start afresh.
            if (!lamp.isVisible()) {
                lamp.setVisible(true);
                lamp.runAction(act::repeatForever(act::sequence(act::fadeIn(0.8F), act::fadeOut(0.8F))));
            }
        }
        const GlobalArenaPlayer* own = arena.getPlayerData();
        const int limit =
            own ? rules.band().getRatioInfoByGradeAndRank(own->record.gradeid(), own->record.graderank()).gatherLimit
                : 0;
        // With a limit of 100, a mine number of 99 shows the growing label and 100 the stopped
        // one. Missing player data gives a limit of 0, which shows the stopped label for every
        // number from 0 up.
        node(arena.getMineNumber() < limit ? "txt_resoutput" : "txt_resoutput_stop").setVisible(true);
    } else {
        name.setColor(nameColour_);
        node("Panel_enemy").setVisible(true);
        node("img_di_enemy").setVisible(true);
        node("Panel_self").setVisible(false);
        node("img_di_self").setVisible(false);
        for (const char* light : kLights) {
            node(light).stopAllActions();
            node(light).setVisible(false);
        }
    }
    name.setString(rules.getRegionAndNameString(record.has_region() ? std::optional(record.region()) : std::nullopt,
                                                record.name()));
    text("txt_power_num").setString(getLang(powerFormat_, record.power()));
    const int place = record.graderank();
    text("txt_divisionrank").setString(std::to_string(place));
    text("txt_lvnum").setString(getLang(levelFormat_, record.level()));
    text("txt_efficiency_num")
        .setString(getLang(rateFormat_, GlobalArenaManager::getMineSpeedString(
                                            rules.getMineSpeedByGradeAndRank(record.gradeid(), place))));
    // The picture is drawn at random from 1 to 15 on each fill and does not come from the record,
    // so the same entry may change ships when it is filled again.
    image("img_player").setPicture(IconInfo::getEnergywarShipImg(Random::get().integer(1, kShipPictures)));

    // Place 2 shows player_rank2 and hides the number's parent and the text light; place 7 shows
    // those two and no mark. A place of 0 has neither mark nor number, only the text light.
    for (int mark = 1; mark <= 3; ++mark) node(fmt::format("player_rank{}", mark)).setVisible(place == mark);
    const bool medal = place >= 1 && place <= 3;
    node("txt_divisionrank").getParent()->setVisible(place > 3);
    node("kuafu-textlight").setVisible(!medal);

    const TextPiece grab = rules.getGrabText(record);
    Label& amount = text("txt_grabresnum");
    amount.setString(grab.str);
    // The saved colour is put back when the grab text brings none, or the former entry's colour
    // would remain.
    amount.setColor(grab.color ? *grab.color : grabColour_);
    for (const char* name : {"txt_grabres", "icon_heranliao", "txt_grabresnum"}) node(name).setVisible(!entry.isSelf);

    Node& block = node("panel_text");
    node("txt_lvnum").setVisible(!entry.isNpc);
    // Only y changes: an NPC's block goes to 42.98 and a player's back to 20.
    block.setPosition({block.getPosition().x, entry.isNpc ? kNpcTextHeight : kTextHeight});
}

void GlobalArenaEnemyNode::tapped() {
    // The user id is compared as well, so an own entry that lacks the isSelf flag cannot be
    // challenged either.
    if (_data.isSelf || _data.record.uid() == PlayerData::get().userid) return;
    GlobalArenaData& arena = GlobalArenaData::get();
    arena.isChallengeFromPromotion = false;
    arena.setCurrentEnemyData(_data);
    postEvent(event::GlobalArenaSelectEnemy{});
}

}  // namespace zorvy
