/*
 * Shows a top bar and the name from row 1 of the demo table, keeping the layout's text if that row
 * is absent, and counts button taps.
 */
#include "screens/scratchdemo/DemoViewLogic.h"

#include "components/frame/BaseInfoHelper.h"
#include "tables/QuizTables.h"

namespace zorvy {

DemoViewLogic::DemoViewLogic() : ViewBaseLogic("scratchdemo/Demo", BASE_II_LYAER) {}

void DemoViewLogic::onOpen() {
    BaseInfoHelper::showTopBar(*this, "示 例");
    if (const ScratchDemoTemplate* row = ScratchDemoTemplate::find(1)) text("Text_1").setString(row->name);
    onClick("btn_ok", [this] { ++taps; });
}

}  // namespace zorvy
