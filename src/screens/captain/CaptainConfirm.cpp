/*
 * Asks the player to confirm an action on a commander or on pieces and shows the amounts tied to
 * it. confirmCaptainAction opens the dialog with the figures and a callback; the mode in the
 * figures selects the title and question, and the callback is handed on when the player accepts.
 */
#include "screens/captain/CaptainConfirm.h"

#include "core/Lang.h"
#include "screens/captain/CaptainLook.h"
#include "tables/CaptainTables.h"

namespace zorvy {
namespace {

struct Wording {
    const char* title;
    const char* question;
};

Wording wordingOf(ConfirmMode mode) {
    switch (mode) {
        case ConfirmMode::Fire: return {"解雇将领", "确定解雇选中的将领吗？解雇后可获得："};
        case ConfirmMode::Retire: return {"将领退役", "确定让%s退役吗？退役后可获得："};
        case ConfirmMode::SpecialFire: return {"高级解雇", "确定高级解雇%s吗？解雇后可获得："};
        case ConfirmMode::Compose: return {"合成将领", "确定合成%s吗？"};
        case ConfirmMode::NormalSale: return {"出售碎片", "确定出售碎片吗？出售后可获得："};
        case ConfirmMode::FullRateSale: return {"全额出售", "确定全额出售碎片吗？出售后可获得："};
    }
    // Reached for a value outside the listed modes. As the switch has no default, compilers can
    // warn when a new mode lacks a case.
    return {"", ""};
}

}  // namespace

CaptainOptConfirm::CaptainOptConfirm(ConfirmFigures figures, std::function<void()> cbYes)
    : ViewBaseLogic("shipmaster/CaptainOptConfirm", THIRD_LYAER), figures_(figures), cbYes_(std::move(cbYes)) {}

void CaptainOptConfirm::onOpen() {
    closeOnClick();
    closeOnClick("btn_cancel");
    // The callback goes to closeView from this button alone; btn_cancel closes without it.
    onClick("btn_ok", [this] { closeView(cbYes_); });
    const Wording wording = wordingOf(figures_.mode);
    text("txt_title").setString(getLang(wording.title));
    const CaptainDataTemplate* row = CaptainDataTemplate::find(figures_.captain);
    // The name is passed for every mode, though some questions have no %s for it. An unknown
    // commander gives an empty name.
    text("txt_question").setString(getLang(wording.question, row ? row->name : std::string()));
    node("head").setVisible(row != nullptr);
    if (row) CaptainLook::showHead(node("head"), figures_.captain);
    const std::pair<const char*, std::int64_t> amounts[] = {{"txt_gold", figures_.gold},
                                                            {"txt_soul", figures_.normalSoul},
                                                            {"txt_special_soul", figures_.specialSoul},
                                                            {"txt_medal", figures_.res},
                                                            {"txt_piece", figures_.allPiece}};
    for (const auto& [name, amount] : amounts) {
        text(name).setString(std::to_string(amount));
        // The parent is hidden, so whatever shares it with the number goes too: gold 500 and
        // pieces 0 leave the gold part and drop the piece part.
        text(name).getParent()->setVisible(amount > 0);
    }
}

void confirmCaptainAction(const ConfirmFigures& figures, std::function<void()> cbYes) {
    openScreen<CaptainOptConfirm>(figures, std::move(cbYes));
}

}  // namespace zorvy
