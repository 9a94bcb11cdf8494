#pragma once

#include "protocol/relation.pb.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The menu behind a friend's portrait.
class FriendMenuView : public ViewBaseLogic {
public:
    explicit FriendMenuView(pb::RelationData info);

private:
    void onOpen() override;
    /// The button closes the menu, and acts once it has gone.
    void closeThen(std::string_view name, void (*action)(const pb::RelationData&));

    pb::RelationData info_;
};

}  // namespace zorvy
