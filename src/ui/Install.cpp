/*
 * Connects the prompts and routes that other layers call to the views that carry them out. A call
 * on Prompts reaches ScreenPrompts, which hands toasts, floating words and the loading cover to
 * shared objects and itself keeps track only of dialogs. installUi needs a current Run, since it
 * registers the prompts there.
 */
#include "ui/Install.h"

#include <map>

#include "core/Lang.h"
#include "core/Prompts.h"
#include "engine/layout/Layout.h"
#include "routes/CommonRoutes.h"
#include "routes/Router.h"
#include "ui/prompts/ChooseByQualityViewLogic.h"
#include "ui/prompts/CommonDialogViewLogic.h"
#include "ui/prompts/CommonInputBoxViewLogic.h"
#include "ui/prompts/LoadingViewLogic.h"
#include "ui/prompts/NetLoadingView.h"
#include "ui/prompts/TipsManager.h"
#include "ui/prompts/TipsWord.h"
#include "ui/screen/PicturesAhead.h"
#include "ui/screen/ViewStack.h"

namespace zorvy {

namespace {

class ScreenPrompts : public Prompts {
public:
    void showToast(const TextPieces& pieces, bool showBg) override { TipsManager::get().show(pieces, showBg); }

    DialogId openDialog(DialogOptions options) override {
        // Entries outlive their dialogs, so those whose dialog is gone are swept out at each
        // opening; otherwise the map would grow with every question asked.
        std::erase_if(dialogs_, [](const auto& entry) { return !entry.second; });
        auto& dialog = openScreen<CommonDialogViewLogic>(std::move(options));
        dialogs_[dialog.getLogicId()] = dialog;
        return dialog.getLogicId();
    }

    bool isDialogOpen(DialogId id) const override {
        const auto found = dialogs_.find(id);
        // An unknown id, a dialog already gone and one no longer open all give false.
        return found != dialogs_.end() && found->second && found->second->isOpen();
    }

    void closeDialog(DialogId id) override {
        // The check comes first because operator[] would insert an empty entry for an unknown id,
        // and withdraw would then be called through it.
        if (isDialogOpen(id)) dialogs_[id]->withdraw();
    }

    void addFloatingWord(const std::string& text) override { TipsWord::get().add(text); }
    void closeFloatingWords() override { TipsWord::get().close(); }

    void showLoadingCover(std::function<void()> onShut) override { LoadingViewLogic::get().show(std::move(onShut)); }
    void hideLoadingCover(std::function<void()> onOpen) override { LoadingViewLogic::get().hide(std::move(onOpen)); }
    void loadingCoverAsyncDone() override { LoadingViewLogic::get().asyncDone(); }
    bool isLoadingCoverShown() const override { return LoadingViewLogic::get().isShow(); }
    void whenLoadingCoverShut(std::function<void()> then) override {
        LoadingViewLogic::get().whenShut(std::move(then));
    }

private:
    std::map<DialogId, Weak<CommonDialogViewLogic>> dialogs_;
};

}  // namespace

void installUi() {
    // Unlike a key in code, a layout's text need not have an entry: it may be a figure, a sign or a pattern.
    Layouts::get().translate = [](const std::string& text) { return hasLang(text) ? getLang(text) : text; };
    SceneHelper::get();
    ViewStack::get();
    PicturesAhead::get();
    NetLoadingView::get().init();
    Run::current().provide<Prompts>(std::make_unique<ScreenPrompts>());

    addRoute<route::InputBox, CommonInputBoxViewLogic>();
    addRoute<route::ChooseByQuality, ChooseByQualityViewLogic>();
    // This view is built from the options inside the route, not from the route itself as the two
    // above are, so it gets its own handler.
    Router::get().add<route::SweepSelect>(
        [](const route::SweepSelect& choice) { openScreen<SweepSelectViewLogic>(choice.options); });
}

}  // namespace zorvy
