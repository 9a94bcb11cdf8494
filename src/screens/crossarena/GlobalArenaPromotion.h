#pragma once

#include <array>
#include <memory>

#include "model/arena/GlobalArenaBand.h"
#include "model/modes/GlobalArenaRecords.h"
#include "screens/crossarena/BaseNodeHelper.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// One of the three opponents whose defeat promotes the player.
class GlobalArenaPromotionNode : public BaseNodeHelper {
public:
    using BaseNodeHelper::BaseNodeHelper;

    void onOpen() override;
    void refresh(const GlobalArenaEntry& data, int index);

private:
    GlobalArenaEntry data_;
    Color grabColour_{};
};

/// The challenge for a higher grade: three opponents that the server offers, and a paid new draw of them.
class GlobalArenaPromotionLogic : public ViewBaseLogic {
public:
    static constexpr int kSlots = 3;

    GlobalArenaPromotionLogic();

    void refreshPlayerData();
    void refreshPromotionData();

private:
    void initEventListener() override;
    void onOpen() override;
    void setCovered(bool visible, std::optional<LAYER_TYPE> by = {}) override;
    void refreshOpponents();

    std::array<std::unique_ptr<GlobalArenaPromotionNode>, kSlots> cards_;
    bool everCovered_ = false;
};

/// A grade and the places of it that may challenge for the next.
class GlobalArenaPromotionIntroNode : public ViewBaseLogic {
public:
    GlobalArenaPromotionIntroNode();
    void UpdateInfo(const GlobalArenaGrade& grade, int index = 0);
};

/// Where each grade's promotion line lies.
class GlobalArenaPromotionIntro : public ViewBaseLogic {
public:
    GlobalArenaPromotionIntro();

private:
    void onOpen() override;

    Ref<TableViewLogic<GlobalArenaGrade, GlobalArenaPromotionIntroNode>> grades_;
};

/// Shown after a battle that changed the player's grade; a tap closes it once its animation has played.
class GlobalArenaPromotionSuccess : public ViewBaseLogic {
public:
    GlobalArenaPromotionSuccess(int lastGradeid, int gradeid);

private:
    void onOpen() override;
    /// The back key, like a tap, closes the popup only once the animation has played, and lets the result go on.
    void onESCClicked() override;
    void leave();

    int lastGradeid_;
    int gradeid_;
    bool played_ = false;
};

}  // namespace zorvy
