#pragma once

#include <functional>
#include <string>

#include "model/arena/MineManager.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// Confirms an occupation, a robbery or an invitation, and sends it once closed.
class MineAlertViewLogic : public ViewBaseLogic {
public:
    /// `slot` is the robbed search result; `onClosed` runs when the popup goes.
    MineAlertViewLogic(MineManager::ACTION mode, int slot = 1, std::function<void()> onClosed = {});

private:
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;
    void fillOccupy();
    void fillRob();
    void showRange(int range);
    void confirm();

    MineManager::ACTION mode_;
    int slot_;
    std::function<void()> onClosed_;
    std::string helpStr_, player2_, fight1_;
    /// The range that the selection holds: 4 the whole guild, 5 some members.
    int range_ = 4;
};

/// Two buttons and a text with one highlighted value.
class MineDialogViewLogic : public ViewBaseLogic {
public:
    struct Param {
        std::string content;  ///< with one "%s"
        std::string str;
        std::string color;  ///< six hexadecimal digits
        std::function<void()> cbYes;
    };
    explicit MineDialogViewLogic(Param param);

private:
    void onOpen() override;
    Param param_;
};

/// The mining tokens and their recovery, or what the player's mine yields.
class MineRestoreViewLogic : public ViewBaseLogic {
public:
    explicit MineRestoreViewLogic(MineManager::ALERT mode);

private:
    void initEventListener() override;
    void onOpen() override;
    void showTokens();
    void startNextToken(double seconds);

    MineManager::ALERT mode_;
};

/// The radar that turns while a search is under way.
class MineSearchAnim : public ViewBaseLogic {
public:
    MineSearchAnim();

private:
    void onOpen() override;
};

}  // namespace zorvy
