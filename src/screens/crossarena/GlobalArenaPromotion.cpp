/*
 * Handles the challenge for a higher grade, from choosing an opponent to celebrating the new
 * grade. The main screen clears the stored opponents, requests new ones and fills its three cards
 * when the change event arrives. A tap on a card puts that opponent into GlobalArenaData and posts
 * an event, leaving the battle to whoever listens; a later event closes the screen. Two further
 * popups stand apart: one lists the grades with their promotion lines, the other plays the success
 * animation and then announces that it has closed.
 */
#include "screens/crossarena/GlobalArenaPromotion.h"

#include <fmt/format.h>

#include <utility>

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Wallet.h"
#include "core/events/GlobalArenaEvents.h"
#include "model/arena/GlobalArenaManager.h"
#include "model/modes/GlobalArenaData.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "model/player/TaskData.h"
#include "tables/TaskKinds.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

constexpr const char* kFrames[] = {"Energywar_pic_orange.png", "Energywar_pic_pueple.png", "Energywar_pic_bule.png"};
constexpr Color kLineColour{0xFA, 0xFF, 0x00};
/// About the width of a grade's card in the promotion's explanation, which shows only whole cards.
constexpr float kGradeCardWidth = 200;
// Images drawn with additive blending. Of each grade icon only copies 2 and 3 are listed, so copy
// 1 keeps the layout's blending.
constexpr const char* kGlows[] = {"duanweigaoliang",         "kuafujingji-bg12_Copy",    "kuafujingji_grade_low_2",
                                  "kuafujingji_grade_low_3", "kuafujingji_grade_high_2", "kuafujingji_grade_high_3"};
constexpr FrameRange GlobalArena_promotionsuccess{0, 143};
constexpr Blend kAdditive{BlendFactor::One, BlendFactor::One};

const GlobalArenaBand& bandOf() {
    return GlobalArenaManager::get().band();
}

}  // namespace

void GlobalArenaPromotionNode::onOpen() {
    // The designed colour is the fallback for refresh(), so it is read before any refresh changes
    // it.
    grabColour_ = _view.child<Label>("grabres_num").getColor();
    addClickEventListenerByName("blankButton", [](BaseNodeHelper& self, Node&, ViewBaseLogic&) {
        auto& card = static_cast<GlobalArenaPromotionNode&>(self);
        GlobalArenaData& arena = GlobalArenaData::get();
        // The flag and the opponent are set before the event is posted, so its listeners find both
        // in place.
        arena.isChallengeFromPromotion = true;
        arena.setCurrentEnemyData(card.data_);
        postEvent(event::GlobalArenaSelectEnemy{});
    });
}

void GlobalArenaPromotionNode::refresh(const GlobalArenaEntry& data, int index) {
    // The card keeps its own copy, so a tap picks the opponent it shows even if the stored ones
    // have been cleared since.
    data_ = data;
    const pb::GlobalArenaPlayerData& record = data.record;
    GlobalArenaManager& rules = GlobalArenaManager::get();
    // Slots count from 1: slot 1 takes the first frame, and an index outside 1 to 3 takes the
    // nearest end.
    _view.child<Sprite>("Image_33").setPicture(kFrames[std::clamp(index, 1, 3) - 1]);
    _view.child<Sprite>("head").setPicture(IconInfo::getRolePortrait(record.head()));
    const std::optional<int> region = record.has_region() ? std::optional(record.region()) : std::nullopt;
    _view.child<Label>("name").setString(rules.getRegionAndNameString(region, record.name()));
    _view.child<Label>("power").setString(getLang("战力:%d", record.power()));
    _view.child<Label>("rank").setString(bandOf().getGradeInfo(record.gradeid()).name + " " +
                                         getLang("第%d名", record.graderank()));
    const TextPiece grab = rules.getGrabText(record);
    Label& amount = _view.child<Label>("grabres_num");
    amount.setString(grab.str);
    // The card is reused for other opponents, so a text without a colour must set the designed one
    // again, or the last opponent's would remain.
    amount.setColor(grab.color ? *grab.color : grabColour_);
}

GlobalArenaPromotionLogic::GlobalArenaPromotionLogic() : ViewBaseLogic("Energywar/EnergywarPromotion") {
    fullScene = true;
}

void GlobalArenaPromotionLogic::initEventListener() {
    registerEventListener<event::GlobalArenaPromotionChange>([this] { refreshPromotionData(); });
    registerEventListener<event::GlobalArenaPlayerChange>([this] { refreshPlayerData(); });
    registerEventListener<event::GlobalArenaChallengeEndCloseFormation>([this] { closeView(); });
    registerEventListener<event::GlobalArena_BeAttacked>([this] {
        // An attack closes the screen only if nothing has covered it so far. everCovered_ is never
        // reset, so after the first cover this event no longer closes it.
        if (!everCovered_) closeView();
    });
}

void GlobalArenaPromotionLogic::onOpen() {
    closeOnClick("close");
    onClick("btn", [this] { refreshOpponents(); });
    for (int slot = 1; slot <= kSlots; ++slot) {
        auto& card = cards_[slot - 1];
        // The cards must exist before the refresh below, which dereferences each of them.
        card = std::make_unique<GlobalArenaPromotionNode>(node(fmt::format("ProjectNode{}", slot)), *this);
        card->onOpen();
    }
    GlobalArenaData& arena = GlobalArenaData::get();
    // Drops the opponents of an earlier visit before asking for new ones, so the cards stay hidden
    // until the reply has been stored.
    arena.setPromotionData({});
    arena.requestPromotionData();
    refreshPlayerData();
    refreshPromotionData();
}

void GlobalArenaPromotionLogic::setCovered(bool visible, std::optional<LAYER_TYPE> by) {
    // A false value means that another layer hides this screen.
    if (!visible) everCovered_ = true;
    ViewBaseLogic::setCovered(visible, by);
}

void GlobalArenaPromotionLogic::refreshPlayerData() {
    const GlobalArenaPlayer* own = GlobalArenaData::get().getPlayerData();
    text("txt_cost").setString(std::to_string(own ? own->promotionCost : 0));
}

void GlobalArenaPromotionLogic::refreshPromotionData() {
    const GlobalArenaData::Promotions& opponents = GlobalArenaData::get().getPromotionData();
    for (int slot = 1; slot <= kSlots; ++slot) {
        GlobalArenaPromotionNode& card = *cards_[slot - 1];
        // Opponents are keyed by slot, so a gap hides just that card: keys 1 and 3 leave the
        // second one hidden.
        const auto found = opponents.find(slot);
        card.getView().setVisible(found != opponents.end());
        if (found != opponents.end()) card.refresh(found->second, slot);
    }
}

void GlobalArenaPromotionLogic::refreshOpponents() {
    const GlobalArenaPlayer* own = GlobalArenaData::get().getPlayerData();
    if (!own) return;
    if (PlayerData::get().gold < own->promotionCost) return showGoldDlg();
    const GlobalArenaData::Promotions& opponents = GlobalArenaData::get().getPromotionData();
    // The paid draw is refused only when all three slots are filled and each holds an NPC. Two
    // NPCs and an empty slot give 2 against 3, so the request goes out. The gold check comes
    // earlier, so a player short of gold sees that dialog first.
    bool allGuards = std::ssize(opponents) == kSlots;
    for (const auto& [slot, entry] : opponents) allGuards = allGuards && entry.isNpc;
    if (allGuards) {
        showDialog({.title = getLang("温馨提示"),
                    .content = getLang("对手均为守卫级别，无需刷新。"),
                    .rightText = getLang("确定"),
                    .oneButton = true});
        return;
    }
    GlobalArenaData::get().requestRefreshPromotion();
}

GlobalArenaPromotionIntroNode::GlobalArenaPromotionIntroNode() : ViewBaseLogic("Energywar/EnergywarPromotiondesNode") {}

void GlobalArenaPromotionIntroNode::UpdateInfo(const GlobalArenaGrade& grade, int /*index*/) {
    image("name").setPicture(IconInfo::getEnergywarDanImg(grade.id));
    image("icon").setPicture(grade.icon);
    Label& des = text("des");
    // A topnum of 0 marks the highest grade, which has no promotion line.
    if (grade.topnum == 0) {
        des.setString(getLang("已达到最高段位"));
        node("des_Copy").setVisible(false);
        return;
    }
    // Shown again explicitly, because the row may have displayed the highest grade before.
    node("des_Copy").setVisible(true);
    CCX::transformTextWithParams(des, getLang("段位前%s名可挑战晋级"),
                                 {{std::to_string(grade.topnum), kLineColour, des.getFontSize()}});
}

GlobalArenaPromotionIntro::GlobalArenaPromotionIntro()
    : ViewBaseLogic("Energywar/EnergywarPromotiondes", BASE_II_LYAER) {}

void GlobalArenaPromotionIntro::onOpen() {
    closeOnClick("close");
    grades_ = make<TableViewLogic<GlobalArenaGrade, GlobalArenaPromotionIntroNode>>(*this, "Panel_3");
    grades_->fitWholeLines(kGradeCardWidth);
    grades_->reloadData(GlobalArenaManager::get().band().getGradeList());
}

GlobalArenaPromotionSuccess::GlobalArenaPromotionSuccess(int lastGradeid, int gradeid)
    : ViewBaseLogic("Energywar/EnergywarPromotion_success", BASE_II_LYAER),
      lastGradeid_(lastGradeid),
      gradeid_(gradeid) {
    // The achievement is reported on construction, so it does not wait for the animation or the
    // closing tap.
    TaskData::get().changeAchieveData(AchieveGroup::GlobalArenaGrade, gradeid);
}

void GlobalArenaPromotionSuccess::onOpen() {
    for (const char* glow : kGlows) image(glow).setBlend(kAdditive);
    const std::string format = text("txt_success").getString();
    const GlobalArenaBand& band = bandOf();
    const GlobalArenaGrade before = band.getGradeInfo(lastGradeid_);
    const GlobalArenaGrade after = band.getGradeInfo(gradeid_);
    for (int copy = 1; copy <= 3; ++copy) {
        image(fmt::format("kuafujingji_grade_low_{}", copy)).setPicture(before.icon);
        image(fmt::format("kuafujingji_grade_high_{}", copy)).setPicture(after.icon);
    }
    text("txt_success").setString(getLang(format, after.name));
    // The callback removes itself, then binds the tap and sets played_. Until the last frame the
    // tap has no handler, and the back key reaches leave() but finds played_ false.
    setLastFrameCallFunc([this] {
        setLastFrameCallFunc({});
        played_ = true;
        onClick("Panel_fix", [this] { leave(); });
    });
    playByName(GlobalArena_promotionsuccess);
}

void GlobalArenaPromotionSuccess::onESCClicked() {
    leave();
}

void GlobalArenaPromotionSuccess::leave() {
    // The exchange tests and clears the mark in one step, so a second tap or back key can neither
    // close the popup nor post the event again.
    if (!std::exchange(played_, false)) return;
    closeView();
    postEvent(event::GlobalArena_ClosePromotionSuccess{});
}

}  // namespace zorvy
