// The results of an expedition's battles.

#include "core/Lang.h"
#include "core/events/ExpeditionEvents.h"
#include "model/modes/ExpeditionData.h"
#include "model/player/Rewards.h"
#include "routes/ExpeditionRoutes.h"
#include "screens/results/Battle_PVE_Oil_Win_BaseViewLogic.h"

namespace zorvy {
namespace {

// Changes nothing when checkChallenge refuses. Otherwise the flag is raised before the formation
// opens in Fight mode, and it outlives this call.
void challengeAgain() {
    ExpeditionData& expedition = ExpeditionData::get();
    if (!expedition.checkChallenge()) return;
    // Battle_Expedition_Lose_ViewLogic::closeResult reads this to decide whether showBoxOrBuffView
    // is due. Both result screens lower it again in closeResult and abandonMode.
    expedition.setBattleAgainFlag(true);
    open(route::ExpeditionFormation{route::ExpeditionFormation::Mode::Fight});
}

}  // namespace

class Battle_Expedition_Win_ViewLogic : public Battle_PVE_Oil_Win_BaseViewLogic {
public:
    explicit Battle_Expedition_Win_ViewLogic(const BattleStart& record) : Battle_PVE_Oil_Win_BaseViewLogic(record) {}

private:
    void initEventListener() override {
        // Reads the attempts left again while the screen stays open, so the number shown follows
        // the model.
        registerEventListener<event::Expedition_Win_Refresh_Clg>([this] { showChallenges(); });
        registerEventListener<event::Expedition_Win_Close>(
            [this](const event::Expedition_Win_Close& request) { closeView(request.callback); });
    }

    void onOpen() override {
        Battle_PVE_Oil_Win_BaseViewLogic::onOpen();
        ExpeditionData& expedition = ExpeditionData::get();
        expedition._isMatch = false;
        hide({"figures", "Button_battle_statistics"});
        // A shared result belongs to a viewer who cannot fight on, so the button is wired but kept
        // hidden.
        onClick("button_battleagain", challengeAgain).setVisible(!isShared());
        showStars("anabasis_buffxing.png");
        showStarSum();
        showDrops(toRewards(result().droplist()));
        show("expedition_lines", !isShared());
        // The percent sign is joined to the number before translation, so the line takes one
        // finished argument: 75 goes in as "75%".
        text("Text_explain_expedition")
            .setString(getLang("剩余血量:%s", fmt::format("{}%", expedition.getHpPercent())));
        showChallenges();
    }

    // Shows the stars, the rate and their product: 3 stars at a rate of 2 give 6. With no enemy
    // data the rate falls back to 1, and the total equals the stars.
    void showStarSum() {
        const pb::ExpeditionEnemy* enemy = ExpeditionData::get().getEnemyData();
        const std::int64_t rate = enemy ? ExpeditionData::getStarRate(enemy->difficult()) : 1;
        show("Image_star_frame");
        text("Text_star_2").setString(std::to_string(result().star()));
        text("Text_star_4").setString(std::to_string(rate));
        text("Text_star_6").setString(std::to_string(result().star() * rate));
    }

    void showChallenges() {
        const int left = ExpeditionData::get().getAttributeData().clgtimes();
        text("Text_explain_expedition_2").setString(getLang("剩余挑战次数:%s", left));
    }

    // The battle is left first, then the box or buff view is asked for unless the result is
    // shared. The flag is lowered last, so it still holds its value during that request.
    void closeResult() override {
        ResultViewLogic::closeResult();
        if (!isShared()) ExpeditionData::get().showBoxOrBuffView();
        ExpeditionData::get().setBattleAgainFlag(false);
    }

    void abandonMode() override { ExpeditionData::get().setBattleAgainFlag(false); }
};

class Battle_Expedition_Lose_ViewLogic : public DefeatViewLogic {
public:
    explicit Battle_Expedition_Lose_ViewLogic(const BattleStart& record)
        : DefeatViewLogic("battle/Fightingresult_pve_lose", record) {}

private:
    void onOpen() override {
        DefeatViewLogic::onOpen();
        offerSharing();
        hide({"button_battleagain", "figures", "shortcuts"});
        show("text_expedition_fail");
    }

    void closeResult() override {
        ResultViewLogic::closeResult();
        // A stage that was fought again had been won before, so its reward still waits.
        if (ExpeditionData::get().getBattleAgainFlag()) ExpeditionData::get().showBoxOrBuffView();
        // Must stay below the check above: lowered earlier, the flag would hide that this was a
        // repeated fight.
        ExpeditionData::get().setBattleAgainFlag(false);
    }

    // The inherited shortcuts and goHome call this before they leave, so a later defeat is not
    // taken for a repeated fight.
    void abandonMode() override { ExpeditionData::get().setBattleAgainFlag(false); }
};

void addExpeditionResults() {
    addResultScreens<Battle_Expedition_Win_ViewLogic, Battle_Expedition_Lose_ViewLogic>({BATTLE_TYPE_EXPEDITION});
}

}  // namespace zorvy
