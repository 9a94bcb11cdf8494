#include "screens/expedition/ExpeditionAimView.h"

#include "engine/widgets/Panel.h"
#include "routes/ExpeditionRoutes.h"
#include "ui/screen/HeldDim.h"

namespace zorvy {
namespace {

constexpr FrameRange ExpeditionAim{0, 115};

}  // namespace

ExpeditionAimView::ExpeditionAimView() : ExpeditionStep("anabasis/anabasisAim", BASE_LYAER) {}

void ExpeditionAimView::onOpen() {
    setFrameEventCallFunc([this](const std::string& event) {
        if (event != "end") return;
        // The sweep's dim outlives it until the choice's own has come up, so that the run beneath never shows bright
        // between the two; on a new day it lifts as the sweep goes.
        if (auto* dim = dynamic_cast<Panel*>(&getView())) HeldDim::get().holdFor(*this, *dim);
        if (checkSameDay()) closeView([] { open(route::ExpeditionEnemy{}); });
    });
    playByName(ExpeditionAim);
}

}  // namespace zorvy
