/*
 * Runs several frame animations as one effect and can put it in place of a placeholder node.
 * Animations go in first: an event added to an empty group is dropped. Closing empties the group,
 * so a later play or stop finds nothing to act on.
 */
#include "ui/toolkit/FrameAnimComp.h"

#include "ui/screen/BaseLogic.h"

namespace zorvy {

namespace {
struct StandIn : Object {
    Weak<FrameAnimComp> effect;
};
}  // namespace

FrameAnimComp::FrameAnimComp() : node_(make<Node>()) {
    node_->setOwner(this);
}

FrameAnim& FrameAnimComp::addAnim(FrameAnimConfig config) {
    return *anims_.emplace_back(FrameAnim::createIn(*node_, std::move(config)));
}

void FrameAnimComp::addAnimEvent(FrameAnim::Event event) {
    if (!anims_.empty()) anims_.front()->addAnimEvent(std::move(event));
}

void FrameAnimComp::play() {
    for (const Ref<FrameAnim>& anim : anims_) anim->play();
}

void FrameAnimComp::stop(bool chkNull) {
    for (const Ref<FrameAnim>& anim : anims_) anim->stop(chkNull);
}

void FrameAnimComp::closeView() {
    // The flag is set before anything closes, so a repeated or nested call ends here and onClose()
    // runs once.
    if (std::exchange(closed_, true)) return;
    for (const Ref<FrameAnim>& anim : std::exchange(anims_, {})) anim->closeView();
    node_->removeFromParent();
    onClose();
}

void FrameAnimComp::replaceNode(Node& placeholder, BaseLogic& owner, bool closeOrg) {
    if (!placeholder.getParent()) return;
    Weak<FrameAnimComp>& standIn = placeholder.component<StandIn>().effect;
    if (standIn && closeOrg) standIn->closeView();
    standIn = this;

    node_->setPosition(placeholder.getPosition());
    node_->setScaleX(placeholder.getScaleX());
    node_->setScaleY(placeholder.getScaleY());
    node_->setTag(placeholder.getTag());
    node_->setName(placeholder.getName());
    placeholder.getParent()->addChild(node_, placeholder.getZOrder());
    placeholder.setVisible(false);
    // Holds its own weak copy: the placeholder's record may name a later effect by the time the
    // owner closes.
    owner.whenClosed([self = standIn] {
        if (self) self->closeView();
    });
}

}  // namespace zorvy
