#pragma once

#include <functional>
#include <string>
#include <vector>

#include "components/frame/BaseInfoHelper.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/GuideSteps.h"

namespace zorvy {

/// A page that the tutorial walks through. Whenever it is on top, it offers the steps that point at its controls.
class GuidedViewLogic : public ViewBaseLogic {
public:
    explicit GuidedViewLogic(std::string layout) : ViewBaseLogic(std::move(layout), BASE_II_LYAER) {}

    void beTop() override;

protected:
    using Target = GuidedControl;

    virtual std::vector<Target> guideTargets() = 0;
    /// Ends the step that points at the control, whether or not the handler then refuses, and offers the next one.
    void onGuidedClick(Node& control, std::function<void()> handler);
    /// The top bar, with a home button that ends a go-home step.
    void showTopBar(const std::string& title, BaseInfoHelper::Resource resource = BaseInfoHelper::OIL);
    const Node* homeButton();

private:
    void offerSteps();
    void offerStepsSoon();
};

}  // namespace zorvy
