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

    /// A page that is shown already keeps its place in the list.
    void update(Page page);
    void setVisibleByIdx(Page page);
    void showCounts();
    void search();

    Ref<TableViewLogic<FriendEntry, FriendNode>> rows_;
    std::optional<Page> shown_;
};

}  // namespace zorvy
