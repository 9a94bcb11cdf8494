/*
 * Moves medals along a conveyor whose places are key frames of each medal's timeline. medals_ runs
 * from the oldest to the newest, so a medal's place follows from its distance to the end.
 * addItem() lights up the medal that leaves the grey places, and after a pause advance() plays the
 * whole row one place on.
 */
#include "components/effects/EffectArmyCreditMove.h"

#include "components/effects/Sparkles.h"
#include "engine/particles/ParticleSystem.h"

namespace zorvy {
namespace {

constexpr int kRestingPlaces = 5;
constexpr int kGreyMedals = 3;
constexpr double kActivationTime = .5;

/// Place 0 is the entry, 1 to 5 are the resting places from the newest on, and 6 is the exit.
constexpr int keyFrame(int place) {
    // Places lie 30 frames apart: the entry is frame 1, place 5 is frame 151 and the exit 181.
    return 1 + 30 * place;
}

}  // namespace

EffectArmyCreditMove::EffectArmyCreditMove() : ViewBaseLogic("armyCredit/conveyor") {}

void EffectArmyCreditMove::resetItemList(const std::vector<std::string>& icons) {
    // An advance still waiting would otherwise push its medal into the new row.
    unschedule(activation_);
    moving_ = false;
    for (const Ref<ViewBaseLogic>& medal : std::exchange(medals_, {})) medal->closeView();
    // The last icon is the newest. Of seven icons, place 5 takes the third and place 1 the
    // seventh; counting down keeps medals_ oldest first.
    for (int place = std::min<int>(kRestingPlaces, std::ssize(icons)); place >= 1; --place) {
        addMedal(icons[icons.size() - place], place);
    }
}

ViewBaseLogic& EffectArmyCreditMove::addMedal(const std::string& icon, int place) {
    ViewBaseLogic& medal = *medals_.emplace_back(openChild<ViewBaseLogic>(getView(), "armyCredit/pendant_node"));
    if (!icon.empty()) medal.image("medal").setPicture(icon);
    medal.image("medal").setGrey(place <= kGreyMedals);
    medal.gotoFrameAndPause(keyFrame(place));
    return medal;
}

void EffectArmyCreditMove::addItem(const std::string& icon, OnDone onDone) {
    // A call during a move is dropped, and its onDone is not called.
    if (std::exchange(moving_, true)) return;
    if (std::ssize(medals_) >= kGreyMedals) {
        // This is the medal on place 3, about to move to place 4, the first that is not grey.
        Sprite& earned = medals_[medals_.size() - kGreyMedals]->image("medal");
        earned.setGrey(false);
        EffectActived(earned);
        ParticleSystem& stars = earned.add<ParticleSystem>("particle/jungong/jungong3.plist");
        stars.setPosition(earned.getContentSize().center());
        stars.setAutoRemoveOnFinish(true);
    }
    activation_ = after(kActivationTime, [this, icon, onDone] { advance(icon, onDone); });
}

void EffectArmyCreditMove::advance(const std::string& icon, const OnDone& onDone) {
    ViewBaseLogic& newest = addMedal(icon, 0);
    // With six medals the oldest plays from place 5 to the exit, and the newest from the entry to
    // place 1.
    int place = static_cast<int>(medals_.size());
    for (const Ref<ViewBaseLogic>& medal : medals_) {
        --place;
        medal->playByName({keyFrame(place), keyFrame(place + 1)});
    }
    // The stretches are equally long, so the newest medal's last frame ends the move for the row.
    newest.setLastFrameCallFunc([this, &newest, onDone] {
        newest.setLastFrameCallFunc({});
        if (std::ssize(medals_) > kRestingPlaces) {
            medals_.front()->closeView();
            medals_.erase(medals_.begin());
        }
        // Cleared before onDone, so that the callback may add the next medal.
        moving_ = false;
        if (onDone) onDone(newest);
    });
}

}  // namespace zorvy
