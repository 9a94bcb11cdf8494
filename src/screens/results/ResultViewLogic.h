#pragma once

#include <initializer_list>
#include <string_view>

#include "model/battle/BattleResultManager.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// What every screen at the end of a battle shares: its record, and the ways out of the battle.
class ResultViewLogic : public ViewBaseLogic {
public:
    /// Called after a stage's battle, once no level-up popup lies over the screen.
    virtual void beTopManual() {}
    void onESCClicked() override { closeResult(); }
    /// The screen is the battle's way out: one that a screen beneath it takes along as it closes takes the battle too.
    void closeView(CloseRequest request = {}) override;

protected:
    ResultViewLogic(std::string layout, BattleStart record);

    /// Wires the corner buttons for the statistics and for home.
    void onOpen() override;

    const pb::DseBattleStart& result() const { return battleResult.message; }
    bool isShared() const { return battleResult.extras.isShareBattle; }

    void show(std::string_view name, bool visible = true) { node(name).setVisible(visible); }
    void hide(std::initializer_list<std::string_view> names);
    void wireExits(std::string_view replayButton = "button_replay", std::string_view closeButton = "button_close");
    /// Shows the button that shares the battle in chat, unless it came from there.
    void offerSharing();
    /// The three ways to a stronger fleet. Each leaves the battle.
    void wireShortcuts(std::string_view parts, std::string_view ships, std::string_view formation);
    /// The gold and experience of the record, and the player's level.
    void showFigures();

    /// The close button and the back key. A battle from chat leads back there.
    virtual void closeResult();
    virtual void goHome();
    virtual void replay();
    /// Before the screen leaves for home or for a shortcut, and so not for where the battle was started.
    virtual void abandonMode() {}
    /// Closes the screen and the battle scene.
    void exitBattle();
    /// Sends the same request again in the open scene, and closes behind the doors that it brings.
    void fightAgain();
    /// Closes once the doors of the battle that it has asked for have shut over it.
    void closeBehindTheDoors();

    const BattleStart battleResult;
};

/// A defeat, which opens with its sound. Its layout plays by itself.
class DefeatViewLogic : public ResultViewLogic {
protected:
    using ResultViewLogic::ResultViewLogic;
    void onOpen() override;
};

/// Has battles of these types end on that pair of screens.
template <class Win, class Lose>
void addResultScreens(std::initializer_list<BATTLE_TYPE> types) {
    for (const BATTLE_TYPE type : types) {
        BattleResultManager::get().addResultScreen(type, [](const BattleStart& record, bool won) {
            ResultViewLogic& screen =
                won ? static_cast<ResultViewLogic&>(openScreen<Win>(record)) : openScreen<Lose>(record);
            return screen.guard([&screen] {
                if (screen.isOpen()) screen.beTopManual();
            });
        });
    }
}

}  // namespace zorvy
