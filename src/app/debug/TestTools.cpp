#include "app/debug/TestTools.h"

#include "app/debug/TempIAPLogic.h"
#include "app/debug/TempServerChoiceLogic.h"
#include "base/Log.h"
#include "core/events/AppEvents.h"

namespace zorvy {

void TestTools::init() {
    ready_ = true;
    registerEventListener<event::FuncTest>([](const event::FuncTest& test) {
        logError("onEvtFuncTest {}", test.k);
        if (test.k == kTempIap) openScreen<TempIAPLogic>();
        if (test.k == kBundleId) openScreen<TempServerChoiceLogic>();
    });
}

}  // namespace zorvy
