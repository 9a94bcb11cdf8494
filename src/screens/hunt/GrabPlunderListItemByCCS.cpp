/*
 * Fills one opponent's card from a ranking entry and turns its two buttons into events. Update
 * first settles whether the entry is a computer opponent. Its name, power, camp and head then come
 * from the table row, while those of a real player come from the entry itself. The buttons are
 * bound last, to the uid just shown, and their clicks post events without starting a fight here.
 */
#include "screens/hunt/GrabPlunderListItemByCCS.h"

#include <fmt/format.h>

#include "components/items/Portrait.h"
#include "core/EventSystem.h"
#include "core/Global.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Utils.h"
#include "core/events/GrabEvents.h"
#include "core/events/GuideEvents.h"
#include "engine/input/Clickable.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "protocol/ranking.pb.h"
#include "tables/PlunderTables.h"

namespace zorvy {
namespace {

constexpr int kTenRobberiesLevel = 40;
constexpr int kTenRobberiesVipLevel = 3;

}  // namespace

bool GrabPlunderListItemByCCS::isOpenTenSerch() {
    const PlayerData& player = PlayerData::get();
    // Either threshold is enough: level 12 with VIP 3 passes, and so does level 40 with VIP 0.
    return player.viplevel >= kTenRobberiesVipLevel || player.level >= kTenRobberiesLevel;
}

void GrabPlunderListItemByCCS::Update(const pb::RankPlayer* entry) {
    const bool computer = entry && isNPC(entry->uid());
    const RobNPCDataTemplate* row = computer ? RobNPCDataTemplate::find(checkint(entry->uid())) : nullptr;
    widget_->setVisible(entry && (row || !computer));
    // Past this return entry is not null, and a null row means a real player.
    if (!widget_->isVisible()) return;

    if (row) {
        // The head follows from the row's id, wrapped to 1 up to kPortraitsPerCamp, so an opponent
        // keeps the same face each time.
        showOpponent(row->name, row->power, row->camp, headOfCamp(row->camp, row->id % kPortraitsPerCamp + 1));
    } else {
        showOpponent(entry->name(), entry->power(), entry->camp(), entry->head());
    }
    // The level is taken from the entry even for a computer opponent, so whoever builds such an
    // entry must set it beside the uid.
    widget_->child<Label>("txt_level").setString(fmt::format("Lv.{}", entry->level()));
    widget_->child("Text_11").setVisible(computer);
    widget_->child("Text_12").setVisible(!computer);
    widget_->child("button_grabtentimes").setVisible(computer);
    bindButtons(entry->uid());
}

void GrabPlunderListItemByCCS::showOpponent(const std::string& name, int power, int camp, int head) {
    widget_->child<Label>("txt_name").setString(name);
    widget_->child<Label>("txt_zhandouli_new").setString(std::to_string(power));
    // A target without a camp shows neither its emblem nor a head.
    widget_->child<Sprite>("img_camp").setPicture(camp > 0 ? IconInfo::getCampSmallIcon(camp) : "");
    widget_->child("img_head").setVisible(camp > 0);
    if (camp > 0) showPortrait(widget_->child("img_head"), {.head = head, .camp = camp});
}

void GrabPlunderListItemByCCS::bindButtons(const std::string& uid) {
    // The uid is captured by value, since the entry belongs to a list that
    // GrabPlunderViewLogic::Update drops on returning.
    setOnClick(widget_->child("button_grab"), [uid] {
        postEvent(event::Guide_Exit{});
        postEvent(event::Grab_RobberyPiece{uid});
    });
    setOnClick(widget_->child("button_grabtentimes"), [uid] {
        postEvent(event::Guide_Exit{});
        if (!isOpenTenSerch()) return showTips(getLang("40级或VIP3开启!"));
        postEvent(event::Grab_RobberyPiece{uid, kTenRobberies});
    });
}

}  // namespace zorvy
