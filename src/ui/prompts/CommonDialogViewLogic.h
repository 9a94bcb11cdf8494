#pragma once

#include "core/Prompts.h"
#include "ui/screen/AnimatedViewLogic.h"

namespace zorvy {

class Panel;

/// A question whose answer runs once the dialog has left the stack. The last answer given during the exit counts.
class QuestionViewLogic : public AnimatedViewLogic {
public:
    /// Closes without any callback, not even the one for dismissing.
    void withdraw();
    void closeView(CloseRequest request = {}) override;

protected:
    QuestionViewLogic(std::string layout, DialogOptions options);

    /// Wires the three buttons, and starts the entrance.
    void initUI(std::string_view left, std::string_view right, std::string_view close);
    void dismiss() { closeView(options_.dismissCallback); }
    void onESCClicked() override { dismiss(); }

    DialogOptions options_;

private:
    void bindAnswer(std::string_view name, const std::optional<std::string>& caption, std::function<void()> callback);
    /// What it lays over the screens behind it.
    Panel* dim();
};

/// The game's modal question box. Features open it through `showDialog` of core/Prompts.h.
class CommonDialogViewLogic : public QuestionViewLogic {
public:
    explicit CommonDialogViewLogic(DialogOptions options);

private:
    void onOpen() override;
    void onEntranceStarted() override;
    void showContent();
    void showButtons();
};

/// Asks whether to sweep a stage once or several times.
class SweepSelectViewLogic : public QuestionViewLogic {
public:
    explicit SweepSelectViewLogic(DialogOptions options);

private:
    void onOpen() override;
};

}  // namespace zorvy
