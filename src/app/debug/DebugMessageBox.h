#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// Shows a long text of the debug console, scrolled to its end. A tap beside it closes it.
class DebugMessageBox : public ViewBaseLogic {
public:
    explicit DebugMessageBox(std::string content);

    /// The buttons stand in a column beside the text.
    void addButton(const std::string& caption, std::function<void()> action);
    void addClosingButton(const std::string& caption, std::function<void()> action = {});

private:
    void onOpen() override;

    std::string content_;
    int buttons_ = 0;
};

}  // namespace zorvy
