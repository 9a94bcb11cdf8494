/*
 * Declares a screen in which kinds_ picks the filter and list_ holds the ids of the parts that
 * pass it.
 */
#pragma once

#include <string>

#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TabGroup.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// All the owned parts, by kind.
class PartsViewLogic : public ViewBaseLogic {
public:
    PartsViewLogic();

private:
    void initEventListener() override;
    void onOpen() override;
    // Pass true to keep the list's scroll position over the reload.
    void showParts(bool holdPosition);
    void openPart(const std::string& sid);

    Ref<TabGroup> kinds_;
    Ref<TableViewLogic<std::string>> list_;
};

}  // namespace zorvy
