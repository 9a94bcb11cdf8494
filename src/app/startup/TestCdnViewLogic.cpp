/*
 * Builds one button for each listed content server, and a press stores that address and closes the
 * panel.
 */
#include "app/startup/TestCdnViewLogic.h"

#include <set>

#include "net/WebInfo.h"

namespace zorvy {

void TestCdnViewLogic::onOpen() {
    closeSoonOnClick("btn_close");
    const auto& listed = WebInfo::get().getWebInfo().cdns;
    if (!listed) return;
    float y = winSize().height - 100;
    // The set sorts the addresses and drops duplicates.
    for (const std::string& address : std::set(listed->begin(), listed->end())) {
        y -= 100;
        addChoice(address, {winCenter().x, y}, [this, address] {
            WebInfo::get().setTestCDN(address);
            closeSoon();
        });
    }
}

}  // namespace zorvy
