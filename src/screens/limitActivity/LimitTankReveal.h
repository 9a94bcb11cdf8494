#pragma once

// The card reveals of the limited ship draw: a background for one card or for ten, with the card screen over it.

#include <string>

#include "protocol/activity_draw.pb.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

struct TankDataTemplate;

/// One ship's card, held face down until it is turned.
class FlashCardNodeLogic : public ViewBaseLogic {
public:
    /// `ofTen` makes the small card of the ten-card screen, which turns when the turning names it.
    FlashCardNodeLogic(const TankDataTemplate& row, bool ofTen);

    void update(const TankDataTemplate& row, bool ofTen);
    /// Face down, before its turn.
    void hold();
    /// The text of its secondary-drop line, with a "%s" for the piece and one for the count.
    const std::string& formatExtraGet() const { return extraFormat_; }

private:
    void initEventListener() override;
    void onOpen() override;
    void showRow();

    const TankDataTemplate* row_;
    bool ofTen_;
    std::string extraFormat_;
};

/// The single card of a single draw.
class FlashCardNewNodeLogic : public FlashCardNodeLogic {
public:
    explicit FlashCardNewNodeLogic(const TankDataTemplate& row) : FlashCardNodeLogic(row, false) {}
};

/// The ground of a reveal. It has the cards turn once it has come in, and closes the whole reveal.
class FlashCardBGViewLogic : public ViewBaseLogic {
public:
    FlashCardBGViewLogic();

    /// Another draw: the cards turn again.
    void update();
    void updateLimitTankPanel();

protected:
    /// Keeps the reveal open until its cards have shown themselves.
    void lockClose();

private:
    void initEventListener() override;
    void onOpen() override;
};

/// The ground of a single card.
class FlashCardBGOnceViewLogic : public FlashCardBGViewLogic {
public:
    explicit FlashCardBGOnceViewLogic(const pb::DseLimitTank& reply) : reply_(reply) {}
    /// Another draw. The refilled card turns at once by itself; a second turn would show its back after its face.
    void update(const pb::DseLimitTank& reply) {
        reply_ = reply;
        lockClose();
    }

private:
    pb::DseLimitTank reply_;
};

/// The card of a single draw, with the points it brought and a paid draw again.
class LA_LimitTank_FlashCardOnceViewLogic : public ViewBaseLogic {
public:
    explicit LA_LimitTank_FlashCardOnceViewLogic(const pb::DseLimitTank& reply);

    void onAgain(const pb::DseLimitTank& reply);

private:
    void initEventListener() override;
    void onOpen() override;
    void showValues();
    void showPiece();

    pb::DseLimitTank reply_;
    Ref<FlashCardNewNodeLogic> card_;
    std::string pointFormat_, heldFormat_, rankFormat_, pieceFormat_;
};

/// The ten cards of a ten draw, with their pieces, the points and both draws again.
class LA_LimitTank_FlashCardTenViewLogic : public ViewBaseLogic {
public:
    static constexpr int kCards = 10;

    explicit LA_LimitTank_FlashCardTenViewLogic(const pb::DseLimitTank& reply);

    void onAgainTen(const pb::DseLimitTank& reply);

private:
    void initEventListener() override;
    void onOpen() override;
    void showCards();
    void showValues();

    pb::DseLimitTank reply_;
    std::vector<Ref<FlashCardNodeLogic>> cardList_;
    bool isCarom_ = false;
    std::string pointFormat_, heldFormat_, rankFormat_;
};

/// What the draw screen holds of a reveal: the background and the card screen of the kind of the last draw.
class LimitTankReveal {
public:
    /// Opens the reveal of a successful draw, or refills the one that is open.
    void show(const pb::DseLimitTank& reply);
    void close();
    bool isOpen() const;

private:
    Weak<FlashCardBGViewLogic> tenBg_;
    Weak<FlashCardBGOnceViewLogic> onceBg_;
    Weak<LA_LimitTank_FlashCardTenViewLogic> ten_;
    Weak<LA_LimitTank_FlashCardOnceViewLogic> once_;
};

}  // namespace zorvy
