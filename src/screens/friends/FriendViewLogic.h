#pragma once

#include "screens/friends/FriendNode.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// The friends page: friends, players to invite, invitations, enemies and gifts, all in one list.
class FriendViewLogic : public ViewBaseLogic {
public:
    FriendViewLogic();

private:
    using Page = FriendManage::Page;

    void initEventListener() override;
    void onOpen() override;
    void onClose() override;
    void bindButtons();
    static Page firstPage();

    /// Shows the page from the top of its list.
    void update(Page page);
    /// Refreshes the counts and the list of the page shown, which keeps its place.
    void updateFixTableView();
    void setVisibleByIdx(Page page);
    void showReceiveAll();
    void showCounts();
    void search();

    Ref<TableViewLogic<FriendEntry, FriendNode>> rows_;
};

}  // namespace zorvy
