/*
 * Shows the gold and technology raids as tabs over the same three level cards and starts the
 * chosen battle. kind_ decides what everything on the view shows: showKind changes it and
 * refreshes, and onRefresh redraws the header and each card from that kind's stages. An attack is
 * checked first, then the choice is stored in LittleViewManage and the battle event posted. The
 * third tab holds nothing here and only asks for the guard's view.
 */
#include "screens/daily/DailyEventsViewLogic.h"

#include "components/frame/BaseInfoHelper.h"
#include "components/items/RewardRow.h"
#include "core/GuideType.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/BattleEvents.h"
#include "core/events/ContestEvents.h"
#include "core/events/MenuEvents.h"
#include "core/events/PlayerEvents.h"
#include "engine/layout/Layout.h"
#include "model/modes/PveAttribute.h"
#include "model/modes/PveData.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "model/tutorial/GuideManager.h"
#include "tables/BattleTypes.h"
#include "tables/CampaignTables.h"
#include "tables/RewardTables.h"

namespace zorvy {
namespace {

using Daily = LittleViewManage;

constexpr int kLevels = kLastTreasureStage;

bool openGuard() {
    postEvent(event::MenuOpt_OpenView{MenuView::guard});
    // Like a refusal in showKind, false goes with an unchanged kind_: this tab opens another view
    // and leaves the raids as they are.
    return false;
}

/// The last ship of the line.
int flagshipOf(const StageSpecialDataTemplate& stage) {
    // Searches from the back and skips empty places, so positions 5, 8, 0 give 8. A line with no
    // id above 0 gives 0.
    const auto last = std::find_if(stage.pos.rbegin(), stage.pos.rend(), [](int id) { return id > 0; });
    return last == stage.pos.rend() ? 0 : *last;
}

/// The tutorial's step for the daily events talks of the raids, which open at its level.
Daily::Kind kindToShow(route::DailyEvents::Kind wanted) {
    using Kind = route::DailyEvents::Kind;
    // The tutorial decides only when the route names no kind; a route that asks for a certain raid
    // gets it.
    const bool guided = wanted == Kind::Any && GuideManager::get().getCurKey() == GuideType::Main_Guard;
    return wanted == Kind::Tech || guided ? Daily::CONST_TECH : Daily::CONST_GOLD;
}

}  // namespace

DailyEventsViewLogic::DailyEventsViewLogic(const route::DailyEvents& wanted)
    : ViewBaseLogic("daily/DailyEventsView", BASE_II_LYAER), kind_(kindToShow(wanted.kind)) {}

void DailyEventsViewLogic::initEventListener() {
    registerEventListener<event::Update_GoldAndTech>([this] { refreshView(); });
    // The cards compare the player's power with the stage's, so a change in the player's data
    // needs a redraw.
    registerEventListener<event::UserDataUpdate>([this] { refreshView(); });
}

void DailyEventsViewLogic::onOpen() {
    BaseInfoHelper::showTopBar(*this, "每日活动");
    for (int level = 1; level <= kLevels; ++level) {
        onClick(node(fmt::format("level_{}", level)).child("btn_attack"), [this, level] { attack(level); });
    }
    // The last argument is the position of the starting tab in this list, so the order counts:
    // gold is 0 and technology 1.
    BaseInfoHelper::showTabs(*this,
                             {{"国家宝藏", [this] { return showKind(Daily::CONST_GOLD); }},
                              {"突袭补给线", [this] { return showKind(Daily::CONST_TECH); }},
                              {"保卫珍珠港", openGuard}},
                             kind_ == Daily::CONST_TECH ? 1 : 0);
    PveData::get().reqStageList(0, StageKind::DailyEvent);
}

bool DailyEventsViewLogic::showKind(Daily::Kind kind) {
    // The level is checked before kind_ changes, so a refused tab leaves the view on the raid it
    // was showing.
    if (kind == Daily::CONST_TECH && PlayerData::get().level < Daily::kTechOpenLevel) {
        showTips(getLang("该功能%d级开启", Daily::kTechOpenLevel));
        return false;
    }
    kind_ = kind;
    refreshView();
    return true;
}

void DailyEventsViewLogic::onRefresh() {
    // The description and the daily limit are taken from level 1 for the whole kind. Attempts are
    // counted per kind as well, so the three levels share them: 2 left of 5 reads 2/5 whichever
    // level was fought.
    const StageSpecialDataTemplate& first = Daily::stageOf(kind_, 1);
    const int left = Daily::get().attemptsLeft(kind_);
    image("img_event").setPicture(kind_ == Daily::CONST_GOLD ? "icon/gold_pile" : "icon/crate");
    text("txt_about").setString(first.desc);
    text("txt_attempts").setString(fmt::format("{}/{}", left, first.dayAtkCount));
    text("txt_attempts").setColor(left > 0 ? palette::good : palette::bad);
    // Runs after the texts above are set, so the layout works with the new strings.
    reflow(getView());
    for (int level = 1; level <= kLevels; ++level) showLevel(level);
}

void DailyEventsViewLogic::showLevel(int level) {
    const StageSpecialDataTemplate& stage = Daily::stageOf(kind_, level);
    Node& card = node(fmt::format("level_{}", level));
    card.child<Label>("txt_stage").setString(stage.name);
    card.child<Sprite>("img_ship").setPicture(IconInfo::getBigTankIconNPC(flagshipOf(stage)));
    card.child<Label>("txt_power").setString(std::to_string(stage.power));
    card.child<Label>("txt_power").setColor(PlayerData::get().power >= stage.power ? palette::good : palette::bad);
    card.child<Label>("txt_oil").setString(std::to_string(stage.costOil));
    // Only the look of the button changes here; attack checks the attempts itself and explains a
    // refusal.
    card.child<Button>("btn_attack").setBright(Daily::get().attemptsLeft(kind_) > 0);
    // Only the first drop is shown, and front needs a list that is not empty.
    if (!stage.dropItem.empty())
        showRewards(card.child("rewards"), dropRewards(stage.dropItem.front()), {.names = false});
}

void DailyEventsViewLogic::attack(int level) {
    Daily& daily = Daily::get();
    const Daily::Verdict verdict = daily.checkCanAttack(kind_, level);
    if (verdict == Daily::Verdict::NoAttempts) return showTips(getLang("挑战次数不足"), kTipsRed);
    if (verdict == Daily::Verdict::OilShort) return PveAttribute::offerOil();
    // The choice is stored only once the checks have passed, so a refused attack leaves the
    // earlier one alone, and before the event is posted, so that its listeners find it in place.
    daily._curType = kind_;
    daily._curSelect = level;
    postEvent(event::Battle_Enter{std::to_string(Daily::eventNumber(kind_, level)), BATTLE_TYPE_DAILY});
}

}  // namespace zorvy
