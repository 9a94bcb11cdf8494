/*
 * Keeps the open screens in groups, bottom first, where a full-screen screen starts a new group
 * and smaller ones join the last. Pushing announces a screen, covers the group beneath if need be
 * and files it; popping closes what lies above, then removes it and uncovers the group that is on
 * top again. No group stays empty, which lets `getTopLogic` read the last member unchecked. Events
 * and closings can change the groups in mid-step, so loops that call out to screens work on
 * copies.
 */
#include "ui/screen/ViewStack.h"

#include <algorithm>

#include "core/events/ViewEvents.h"

namespace zorvy {

namespace {

bool isMainView(const BaseLogic& logic) {
    return logic.getCSBName() == kMainViewLayout;
}

bool isOrFrames(BaseLogic& member, const BaseLogic& logic) {
    // A popup is filed as its frame, so a search for the popup must also look at what the member
    // frames.
    return &member == &logic || &member.getFramedLogic() == &logic;
}

void announce(const BaseLogic& logic, bool entered) {
    postEvent(event::View_State{entered});
    if (logic.mainMenuEvent) postEvent(event::MenuOpt_State{entered});
}

}  // namespace

ViewStack::ViewStack()
    : goingHome_(EventSystem::get().registerEventListener<event::MenuOpt_ClearVO>([this] { goHome(); })) {}

bool ViewStack::tracks(LAYER_TYPE layer) {
    // `SECOND_LYAER` and `THIRD_LYAER` are left out because popups are represented by their frames
    // on the layers below.
    switch (layer) {
        case TEMP_SCENE:
        case BASE_SCENE_UI:
        case BASE_LYAER:
        case BASE_II_LYAER:
        case BASE_III_LYAER:
        case BATTLE_LYAER:
        case LEVEL_X_LYAER:
        case LEVEL_X_II_LYAER:
        case DIALOG_LYAER: return true;
        default: return false;
    }
}

// Listeners may open and close screens, so every step reads the groups anew.
void ViewStack::pushView(BaseLogic& logic) {
    if (logic.getCustomParent() || !tracks(logic.viewLevel)) return;
    announce(logic, true);
    if (logic.fullScene && logic.isOpen() && !groups_.empty()) {
        // The copy keeps the members alive and the loop valid if one of them closes in response.
        for (const Ref<BaseLogic>& member : Group(groups_.back())) member->setCovered(false, logic.viewLevel);
    }
    // Asked again because listeners of the steps above may have closed the screen or already
    // pushed it.
    if (!logic.isOpen() || contains(logic)) return;
    // Opening page A, popup frame P and page B in turn gives {A, P}, {B}. The first screen starts
    // a group even if it is not full-screen.
    if (logic.fullScene || groups_.empty()) groups_.emplace_back();
    groups_.back().emplace_back(logic);
    postEvent(event::VIEW_STACK_PUSH{&logic});
}

void ViewStack::popView(BaseLogic& logic) {
    if (!contains(logic)) return;
    announce(logic, false);
    // Both conditions are read again each round, since closing the top screen may take others
    // along, this one included.
    while (contains(logic) && getTopLogic() != &logic) {
        const Ref<BaseLogic> top = getTopLogic();
        top->closeAtOnce();
        // One that is in the middle of its own closing cannot be hurried.
        if (getTopLogic() == top.get()) popView(*top);
    }
    if (!contains(logic)) return;
    postEvent(event::VIEW_STACK_POP{&logic});
    remove(logic);
    // When this uncovers the home screen, it is told that it is on top again.
    if (isMainViewLogic()) getTopLogic()->beTop();
}

void ViewStack::remove(BaseLogic& logic) {
    for (Group& group : groups_) std::erase(group, &logic);
    // Must be read before the empty groups are erased. From {A, P}, {B}, removing B uncovers A and
    // P; removing P while B is open uncovers nothing.
    const bool topGroupEnded = !groups_.empty() && groups_.back().empty();
    std::erase_if(groups_, [](const Group& group) { return group.empty(); });
    if (!topGroupEnded || groups_.empty()) return;
    for (const Ref<BaseLogic>& member : Group(groups_.back())) member->setCovered(true);
}

void ViewStack::finishExits() {
    for (const Ref<BaseLogic>& logic : allTopFirst()) logic->finishExit();
}

void ViewStack::goHome() {
    for (const Ref<BaseLogic>& logic : allTopFirst()) {
        // Stops at the home screen and leaves it and whatever lies below it open. If it is not on
        // the stack, every screen is closed.
        if (isMainView(*logic)) return;
        logic->closeAtOnce();
    }
}

ViewStack::Group ViewStack::allTopFirst() const {
    Group all;
    for (const Group& group : groups_) all.insert(all.end(), group.begin(), group.end());
    std::ranges::reverse(all);
    return all;
}

bool ViewStack::contains(const BaseLogic& logic) const {
    return std::ranges::any_of(
        groups_, [&](const Group& group) { return std::find(group.begin(), group.end(), &logic) != group.end(); });
}

BaseLogic* ViewStack::getTopLogic() const {
    return groups_.empty() ? nullptr : groups_.back().back().get();
}

bool ViewStack::isTopLogic(const BaseLogic& logic) const {
    return getLogicLv(logic) == 0;
}

bool ViewStack::isMainViewLogic() const {
    return getTopLogic() && isMainView(*getTopLogic());
}

int ViewStack::getLogicLv(const BaseLogic& logic) const {
    for (int depth = 0; depth < kNotFound && depth < std::ssize(groups_); ++depth) {
        // Compares just the last member of each group. With {A, P}, {B}, B is at 0 and P at 1,
        // while A gives `kNotFound`.
        if (isOrFrames(*groups_.rbegin()[depth].back(), logic)) return depth;
    }
    return kNotFound;
}

ViewStack::Found ViewStack::getLogicLvByName(std::string_view className) const {
    for (int depth = 0; depth < kNotFound && depth < std::ssize(groups_); ++depth) {
        // Groups are searched from the top down, but members within a group from the bottom up,
        // each followed by its framed screen and its children.
        for (const Ref<BaseLogic>& member : groups_.rbegin()[depth]) {
            Group candidates{member, member->getFramedLogic()};
            candidates.insert(candidates.end(), member->getChildLogics().begin(), member->getChildLogics().end());
            for (const Ref<BaseLogic>& candidate : candidates) {
                if (candidate->getClassName() == className) return {depth, candidate.get()};
            }
        }
    }
    return {};
}

}  // namespace zorvy
