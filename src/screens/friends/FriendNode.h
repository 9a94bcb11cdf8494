#pragma once

#include <functional>
#include <string_view>

#include "model/social/FriendManage.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// A row of the friends page. The page in view decides what it tells and offers.
class FriendNode : public ViewBaseLogic {
public:
    FriendNode();
    void UpdateInfo(const FriendEntry& entry, int index);

private:
    void showPlayer(const pb::RelationData& info);
    void setBtnState(const FriendEntry& entry, FriendManage::Page page);
    void offerToFriend(const FriendEntry& entry);
    Button& offer(std::string_view name, std::string_view caption, std::function<void()> action);
    void showRemark(std::string_view name, const std::string& remark);
};

}  // namespace zorvy
