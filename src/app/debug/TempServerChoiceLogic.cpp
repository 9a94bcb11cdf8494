/*
 * Ties the layout's first three options to the test bundle ids in array order; a tap posts the id
 * and closes the panel, while option_4 closes it without posting.
 */
#include "app/debug/TempServerChoiceLogic.h"

#include "core/events/AccountEvents.h"

namespace zorvy {

namespace {
constexpr std::array kTestBundleIds{"test.zorvy.client", "test.zorvy.server", "test.zorvy.design"};
}

void TempServerChoiceLogic::onOpen() {
    for (std::size_t i = 0; i < kTestBundleIds.size(); ++i) {
        bindChoice(node(fmt::format("option_{}", i + 1)), [this, i] {
            postEvent(event::TestBundleChosen{kTestBundleIds[i]});
            closeSoon();
        });
    }
    closeSoonOnClick("option_4");
}

}  // namespace zorvy
