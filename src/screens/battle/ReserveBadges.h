#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// A plain mark for a ship in reserve, which comes and goes at about the same real pace at every battle speed.
class ReserveBadge : public ViewBaseLogic {
public:
    /// Makes the caption of a mirrored badge readable again.
    void flipText() { node("reserve_text").setScaleX(-1); }
    void hide() { setVisible(false); }
    void playShowAnim();
    void playHideAnim() { playByName(hideFrames_); }

protected:
    ReserveBadge(std::string layout, FrameRange showFrames, FrameRange hideFrames);
    void initEventListener() override;

private:
    FrameRange showFrames_;
    FrameRange hideFrames_;
};

/// The bar, with one picture for every ship.
class BattleReserveBar : public ReserveBadge {
public:
    BattleReserveBar();

protected:
    void onOpen() override;
};

/// A round emblem, which a tap sends away.
class BattleReserveIcon : public ReserveBadge {
public:
    BattleReserveIcon();

protected:
    void onOpen() override;
};

inline constexpr FrameRange BattleReserveBar_Show{1, 48};
inline constexpr FrameRange BattleReserveBar_Hide{116, 147};

/// By how much a reserve's animations are held back at a level of `Battle_Speed_Set`; nothing for an unknown level.
std::optional<float> reserveSlowdownAt(int speedLevel);

}  // namespace zorvy
