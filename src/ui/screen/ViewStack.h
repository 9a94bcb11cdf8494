#pragma once

#include <string_view>
#include <vector>

#include "base/Run.h"
#include "ui/screen/BaseLogic.h"

namespace zorvy {

/// The layout of the home screen's menu, which stays open under everything else.
inline constexpr std::string_view kMainViewLayout = "mainView/MainView";

/// Keeps the order of the open screens and decides which are visible. It holds groups: a full-screen screen together
/// with the smaller ones opened above it. A popup is on the stack as its frame.
class ViewStack : public Service<ViewStack> {
public:
    using Group = std::vector<Ref<BaseLogic>>;

    /// The depth that the queries give for a screen that is not in one of the top five groups.
    static constexpr int kNotFound = 5;

    ViewStack();

    /// Whether screens on that layer take part.
    static bool tracks(LAYER_TYPE layer);

    // Called by the screens as they open and close.

    void pushView(BaseLogic& logic);
    /// First closes whatever lies above it.
    void popView(BaseLogic& logic);
    void finishExits();

    /// Bottom first.
    const std::vector<Group>& getGroups() const { return groups_; }
    BaseLogic* getTopLogic() const;
    /// True for a popup on top, as for its frame.
    bool isTopLogic(const BaseLogic& logic) const;
    bool isMainViewLogic() const;
    /// How many groups lie above the one that this screen is the last of.
    int getLogicLv(const BaseLogic& logic) const;

    struct Found {
        int depth = kNotFound;
        BaseLogic* logic = nullptr;
    };
    /// The first screen of that class, be it on the stack, in a frame or a child of one on the stack.
    Found getLogicLvByName(std::string_view className) const;

private:
    bool contains(const BaseLogic& logic) const;
    void remove(BaseLogic& logic);
    void goHome();
    Group allTopFirst() const;

    std::vector<Group> groups_;
    Subscription goingHome_;
};

}  // namespace zorvy
