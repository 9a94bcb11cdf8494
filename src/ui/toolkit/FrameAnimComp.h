#pragma once

#include "ui/toolkit/FrameAnim.h"

namespace zorvy {

class BaseLogic;

/// Several frame animations under one node, which keeps this alive while it has a parent.
class FrameAnimComp : public Object {
public:
    FrameAnimComp();

    FrameAnim& addAnim(FrameAnimConfig config);
    /// On the first animation.
    void addAnimEvent(FrameAnim::Event event);
    Node& getView() const { return *node_; }

    virtual void play();
    virtual void stop(bool chkNull = false);
    void closeView();

    /// Stands where the placeholder does, hides that, and closes with `owner`. With `closeOrg`, the effect that stood
    /// in for the placeholder before is closed.
    void replaceNode(Node& placeholder, BaseLogic& owner, bool closeOrg = true);

protected:
    virtual void onClose() {}

private:
    Ref<Node> node_;
    std::vector<Ref<FrameAnim>> anims_;
    bool closed_ = false;
};

}  // namespace zorvy
