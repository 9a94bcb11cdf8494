#include "screens/expedition/ExpeditionAimView.h"

#include "routes/ExpeditionRoutes.h"

namespace zorvy {
namespace {

constexpr FrameRange ExpeditionAim{0, 115};

}  // namespace

ExpeditionAimView::ExpeditionAimView() : ExpeditionStep("anabasis/anabasisAim", BASE_LYAER) {}

void ExpeditionAimView::onOpen() {
    setFrameEventCallFunc([this](const std::string& event) {
        if (event == "end" && checkSameDay()) closeView([] { open(route::ExpeditionEnemy{}); });
    });
    playByName(ExpeditionAim);
}

}  // namespace zorvy
