#pragma once

#include "screens/hunt/HuntParts.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// Base of the reports of many robberies, which open before their reply. One cannot be closed until the reply has come
/// or is overdue.
class HuntReportViewLogic : public ViewBaseLogic {
public:
    using ViewBaseLogic::ViewBaseLogic;

    void onESCClicked() override {
        if (closable_) leaveReport();
    }

protected:
    void onOpen() override {
        for (const char* name : {"button2", "Panel_fix"}) onClick(name, [this] { onESCClicked(); });
        button("button2").setEnabled(false);
        after(kReplyPatience, [this] { allowClosing(); });
    }

    void allowClosing() {
        closable_ = true;
        button("button2").setEnabled(true);
    }

    virtual void leaveReport() { closeView(); }

private:
    bool closable_ = false;
};

}  // namespace zorvy
