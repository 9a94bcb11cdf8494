/*
 * Draws one arena entry and starts a challenge from it. UpdateInfo keeps a copy of the entry,
 * which the button handler bound at opening reads at the moment of the tap, so the challenge goes
 * to whoever was drawn last.
 */
#include "screens/crossarena/GlobalArenaEnemyCard.h"

#include <fmt/format.h>

#include "core/events/GlobalArenaEvents.h"
#include "model/arena/GlobalArenaManager.h"
#include "model/modes/GlobalArenaData.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"

namespace zorvy {

GlobalArenaEnemyCard::GlobalArenaEnemyCard() : ViewBaseLogic("Energywar/EnergywarNode") {}

void GlobalArenaEnemyCard::onOpen() {
    onClick("btn_challenge", [this] { challenge(); });
}

void GlobalArenaEnemyCard::UpdateInfo(const GlobalArenaEntry& entry, int /*index*/) {
    entry_ = entry;
    const pb::GlobalArenaPlayerData& record = entry.record;
    GlobalArenaManager& rules = GlobalArenaManager::get();
    text("txt_rank").setString(std::to_string(record.graderank()));
    node("txt_self").setVisible(entry.isSelf);
    node("btn_challenge").setVisible(!entry.isSelf);
    if (entry.isSelf) {
        const PlayerData& self = PlayerData::get();
        text("txt_name").setString(self.name);
        text("txt_level").setString(fmt::format("Lv.{}", self.level));
        // The record's maxpower wins where it is present; otherwise the player's current power
        // stands in.
        text("txt_power").setString(std::to_string(record.has_maxpower() ? record.maxpower() : self.power));
        text("txt_grab").setString("-");
    } else {
        // A record without a region passes nullopt, so the name helper can tell a missing region
        // from one that holds the default value.
        const std::optional<int> region = record.has_region() ? std::optional(record.region()) : std::nullopt;
        text("txt_name").setString(rules.getRegionAndNameString(region, record.name()));
        text("txt_level").setString(fmt::format("Lv.{}", record.level()));
        text("txt_power").setString(std::to_string(record.power()));
        const TextPiece grab = rules.getGrabText(record);
        Label& label = text("txt_grab");
        label.setString(grab.str);
        if (grab.color) label.setColor(*grab.color);
    }
    image("img_ship").setPicture(IconInfo::getEnergywarShipImg(record.battletank()));
}

void GlobalArenaEnemyCard::challenge() {
    GlobalArenaData& arena = GlobalArenaData::get();
    // The opponent is stored before the event goes out, because the event itself carries no entry
    // and a listener has to find it in GlobalArenaData.
    arena.setCurrentEnemyData(entry_);
    arena.isChallengeFromPromotion = false;
    postEvent(event::GlobalArenaSelectEnemy{});
}

}  // namespace zorvy
