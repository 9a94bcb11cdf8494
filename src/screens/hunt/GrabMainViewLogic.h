#pragma once

#include <optional>
#include <vector>

#include "core/events/GrabEvents.h"
#include "screens/hunt/GrabMainListItem.h"
#include "screens/hunt/GrabPieceIconByCCS.h"
#include "ui/toolkit/TabGroup.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// The treasure hunt's main screen: the parts and medals of which pieces are held, the pieces of the selected one, and
/// the ways to complete and compose it. It fills itself when the piece lists arrive.
class GrabMainViewLogic : public ViewBaseLogic {
public:
    GrabMainViewLogic();

    void onESCClicked() override;

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;

    void initTabs();
    void initTouchBlock();
    void leaveHunt();
    void beTopManual();

    /// Without an item it shows the first of the current kind.
    void Update(std::optional<int> itemID = {});
    void updateSurplusNum();
    void updatePieceInfo(int itemID);
    void isHavePiece(bool flag);
    void switchPartsType(int kind);
    void selectItem(int itemID);
    void showItemDetail();

    void compose();
    void onComposeReply(const event::Grab_ComposePiece& reply);
    void playComposeEffects();
    void clearComposeEffects();
    void finishCompose();

    void askOneKeyHunt();
    void startOneKeyHunt(const event::PartOneKeyGet& choice);

    /// The current list: a type of part, or the medals.
    int _switchType = GrabTreasureData::kWeaponList;
    /// A one-key hunt's result is open, and what it won is not to show behind it.
    bool partflag = false;
    bool composePending_ = false;
    TimerId composeTimeOut_{};

    Ref<TabGroup> tabs_;
    Ref<TableViewLogic<GrabTreasureData::Entry, GrabMainListItem>> items_;
    /// Those of the piece panel that is shown.
    std::vector<GrabPieceIconByCCS> slots_;
    std::vector<Ref<BaseLogic>> pieceFlashes_;
    /// While it is visible it takes every touch, and the back key is ignored.
    Ref<Node> touchBlock_;
};

}  // namespace zorvy
