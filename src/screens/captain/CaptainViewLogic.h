#pragma once

#include "routes/CaptainRoutes.h"
#include "screens/captain/CaptainPanels.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The commander hub: the list of commanders, composing them from souls and pieces, retiring and firing them.
class CaptainViewLogic : public ViewBaseLogic {
public:
    CaptainViewLogic();
    explicit CaptainViewLogic(const route::Captain& wanted);

    int mainTab() const { return _mainMenuIndex; }
    int subTab() const { return _subMenuIndex; }

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;

    void switchMainTab(int tab);
    void switchSubTab(int tab);
    void refreshBottom();
    void refreshFireTotals();
    void refreshRedPoints();
    /// The fire list shows the model's selection, which an update may have emptied.
    void reloadFireList();
    void oneKeyCompose();
    void batchFire();

    int _mainMenuIndex = 0;
    int _subMenuIndex = 0;
    int wantedTab_ = 0;
    CaptainListHelper list_;
    CaptainComposeHelper compose_;
};

}  // namespace zorvy
