#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The popup with the rules of a help topic. `event::Explain_Show` opens it.
class ExplainViewLogic : public ViewBaseLogic {
public:
    explicit ExplainViewLogic(int topic);

    /// Opens the topic's help, which for the camp war is a screen of its own.
    static void onShow(int topic);

private:
    void onOpen() override;

    int topic_;
};

}  // namespace zorvy
