/*
 * Fills a column for each difficulty with that opponent's portrait, level, name, star rate and
 * award, or with a notice when there is none. Tapping the head or the fight button passes the
 * opponent to ExpeditionData. The view closes on an event whose callback it hands on to closeView.
 */
#include "screens/expedition/ExpeditionEnemyViewLogic.h"

#include "core/Lang.h"
#include "core/events/ExpeditionEvents.h"
#include "core/events/MenuEvents.h"
#include "model/modes/ExpeditionData.h"
#include "model/player/IconInfo.h"

namespace zorvy {
namespace {

/// What the nodes of each difficulty's column are called.
constexpr std::array<const char*, kExpeditionDifficulties> _typeList{"Easy", "Normal", "Hard"};

template <class... Values>
void fillIn(Label& label, const Values&... values) {
    // The label's own text is the format, so this works once for each label: after it the
    // placeholders are gone.
    label.setString(formatLang(label.getString(), values...));
}

}  // namespace

ExpeditionEnemyViewLogic::ExpeditionEnemyViewLogic() : ExpeditionStep("anabasis/anabasisEnemyView", SECOND_LYAER) {
    ExpeditionData::get()._isMatch = true;
}

void ExpeditionEnemyViewLogic::initEventListener() {
    registerEventListener<event::Expedition_EnemyView_Close>(
        [this](const event::Expedition_EnemyView_Close& request) { closeView(request.callback); });
}

void ExpeditionEnemyViewLogic::onOpen() {
    closeOnClick();
    onClick("btn_home", [] { postEvent(event::MenuOpt_BackHome{.home = true}); });
    // Difficulties count from 1 but _typeList from 0, so difficulty 1 takes the nodes ending in
    // Easy.
    for (int difficult = 1; difficult <= kExpeditionDifficulties; ++difficult) {
        const std::string column = _typeList[difficult - 1];
        const pb::ExpeditionEnemy* enemy = ExpeditionData::get().getEnemyInfoByDifficult(difficult);
        node("Panel_" + column).setVisible(enemy != nullptr);
        node("Text_None_" + column).setVisible(!enemy);
        if (enemy) showOpponent(*enemy, column);
    }
}

void ExpeditionEnemyViewLogic::showOpponent(const pb::ExpeditionEnemy& enemy, const std::string& column) {
    const pb::RankPlayer& player = enemy.enemyinfo();
    image("Image_Portrait_" + column).setPicture(IconInfo::getGlobalRolePortrait(player.head()));
    fillIn(text("Text_Ratio_" + column), ExpeditionData::getStarRate(enemy.difficult()));
    fillIn(text("Text_Level_" + column), player.level());
    fillIn(text("Text_Name_" + column), enemy.region(), player.name());
    fillIn(text("Text_Award_" + column), ExpeditionData::get().getExpeditionMoney(enemy.difficult()));

    // Captures the opponent by copy, because the callback runs long after this reference's scope
    // and ExpeditionData's list may have changed by then.
    const auto choose = [enemy] { ExpeditionData::get().chooseEnemy(enemy); };
    onAction(fmt::format("Button_Fight_{}", enemy.difficult()), choose);
    onAction("Image_Head_" + column, choose);
}

}  // namespace zorvy
