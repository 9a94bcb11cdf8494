#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Prompts.h"

namespace zorvy {

/// Records toasts and dialogs, and presses their buttons. As a fixture's member:
/// `FakePrompts& prompts = FakePrompts::install();`
class FakePrompts : public Prompts {
public:
    struct Dialog : DialogOptions {
        DialogId id = 0;

        /// What the player reads, whether it is plain or in pieces.
        std::string text() const { return pieces.empty() ? content : plainText(pieces); }
    };

    static FakePrompts& install() { return Run::current().provide<Prompts>(std::make_unique<FakePrompts>()); }

    std::string lastToast() const { return toasts.empty() ? "" : toasts.back(); }
    std::vector<std::string> takeToasts() { return std::exchange(toasts, {}); }
    /// The text of the topmost open dialog; empty when none is open.
    std::string dialogText() const { return dialogs.empty() ? "" : dialogs.back().text(); }

    // Each closes the topmost dialog and then runs its callback.
    void pressLeft() { closeTop(&DialogOptions::leftCallback); }
    void pressRight() { closeTop(&DialogOptions::rightCallback); }
    void dismiss() { closeTop(&DialogOptions::dismissCallback); }

    void showToast(const TextPieces& pieces, bool) override {
        toasts.push_back(plainText(pieces));
        lastToastPieces = pieces;
    }
    DialogId openDialog(DialogOptions options) override {
        dialogs.push_back({std::move(options), ++dialogsOpened});
        return dialogsOpened;
    }
    bool isDialogOpen(DialogId id) const override { return std::ranges::count(dialogs, id, &Dialog::id) > 0; }
    void closeDialog(DialogId id) override {
        std::erase_if(dialogs, [id](const Dialog& dialog) { return dialog.id == id; });
    }
    void addFloatingWord(const std::string& text) override { floatingWords.push_back(text); }
    void closeFloatingWords() override { floatingWords.clear(); }
    void showLoadingCover(std::function<void()> onShut) override {
        coverShown_ = true;
        Prompts::showLoadingCover(std::move(onShut));
    }
    void hideLoadingCover(std::function<void()> onOpen) override {
        coverShown_ = false;
        Prompts::hideLoadingCover(std::move(onOpen));
    }
    bool isLoadingCoverShown() const override { return coverShown_; }

    std::vector<std::string> toasts;
    TextPieces lastToastPieces;
    /// The open ones, the topmost last.
    std::vector<Dialog> dialogs;
    int dialogsOpened = 0;
    std::vector<std::string> floatingWords;

private:
    void closeTop(std::function<void()> DialogOptions::*which) {
        ASSERT_FALSE(dialogs.empty()) << "No dialog is open";
        const std::function<void()> callback = dialogs.back().*which;
        dialogs.pop_back();
        if (callback) callback();
    }

    bool coverShown_ = false;
};

}  // namespace zorvy
