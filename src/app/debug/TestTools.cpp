/*
 * Waits for FuncTest events and opens the screen that matches the key. The console raises other
 * keys by the same event, such as "showSkip"; those are logged here and open nothing.
 */
#include "app/debug/TestTools.h"

#include "app/debug/DebugCampaignSweetAutoLogic.h"
#include "app/debug/DebugCampaignSweetLogic.h"
#include "app/debug/TempIAPLogic.h"
#include "app/debug/TempServerChoiceLogic.h"
#include "base/Log.h"
#include "core/events/AppEvents.h"

namespace zorvy {

void TestTools::init() {
    // XDebug refuses to open its login form until this is set.
    ready_ = true;
    registerEventListener<event::FuncTest>([](const event::FuncTest& test) {
        logError("onEvtFuncTest {}", test.k);
        if (test.k == kCampaignSweetAuto) DebugCampaignSweetAutoLogic::show();
        if (test.k == kCampaignSweet) openScreen<DebugCampaignSweetLogic>();
        if (test.k == kTempIap) openScreen<TempIAPLogic>();
        if (test.k == kBundleId) openScreen<TempServerChoiceLogic>();
    });
}

}  // namespace zorvy
