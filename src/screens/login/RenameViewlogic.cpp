/*
 * Asks for a new name, checks it and hands it to the callback in the options. The kind of opening
 * decides the limits: a paid rename has the role name's limits and needs a confirmation, any other
 * has the shorter formation limits and is submitted at once. The player's own rename is the paid
 * form with a callback that sends the request to the server.
 */
#include "screens/login/RenameViewlogic.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Wallet.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "model/text/SensitiveWordManager.h"
#include "protocol/player.pb.h"
#include "screens/login/NameField.h"
#include "ui/screen/ChannelLayout.h"

namespace zorvy {

namespace {

constexpr int kRenameCost = 100;
constexpr int kFormationCharacters = 4;
constexpr std::size_t kFormationBytes = 12;

void reqRename(const std::string& name) {
    pb::DceRename request;
    request.set_newname(name);
    sendRequest(request);
}

}  // namespace

RenameViewlogic::RenameViewlogic(route::Rename options)
    : ViewBaseLogic(channelLayout("campChoose", "RenameLayer"), SECOND_LYAER), options_(std::move(options)) {}

// Expresses the player's own rename as ordinary options, so both routes share one path; whatever
// is not set here keeps its default.
RenameViewlogic::RenameViewlogic(const route::RenamePlayer&)
    : RenameViewlogic(route::Rename{.cost = kRenameCost, .cb = reqRename, .useRnd = true}) {}

void RenameViewlogic::onOpen() {
    EditBox& input = node<EditBox>("TextField_input");
    cutWhenEditingEnds(input, isPaid() ? NameCheck::kMostNameCharacters : kFormationCharacters);
    if (!options_.placeHolder.empty()) input.setPlaceholder(options_.placeHolder);
    if (!options_.title.empty()) text("Text_title").setString(options_.title);
    text("Text_2").setString(std::to_string(options_.cost));
    node("Panel_cost").setVisible(isPaid());

    closeOnClick("Button_cancel");
    onClick("Button_sure", [this] { confirm(); });
    onClick("Button_random", [this] {
        pulse(node("Button_random"), 1.2f, .2f);
        // The name rolled depends on the index of the player's own head.
        const int ownHead = IconInfo::portraitOf(PlayerData::get().head).index;
        node<EditBox>("TextField_input").setText(NameCheck::getPlayerSexByIdx(ownHead));
    }).setVisible(isPaid() && options_.useRnd);
}

void RenameViewlogic::confirm() {
    EditBox& input = node<EditBox>("TextField_input");
    // The checks below work on this handled text, not on the raw content of the box.
    const std::string typed = NameCheck::handleNameStr(input.getText());
    if (!NameCheck::checkNotReserved(typed)) return;
    if (isPaid() && PlayerData::get().cash < kRenameCost) return showPayDlg();
    if (typed.empty()) return showTips(getLang("请输入内容"));
    // A name that is too long for its kind empties the box, while the other checks leave what was
    // typed.
    if (!NameCheck::checkLength(typed, isPaid() ? NameCheck::kMostNameBytes : kFormationBytes))
        return input.setText("");
    // What goes on from here is the verdict's text, not the typed one.
    const SensitiveWordManager::Verdict verdict = SensitiveWordManager::sensitive(typed);
    if (verdict.found) return;
    if (!isPaid()) return submit(verdict.text);
    // The name is copied into the callback, because the dialog is answered after this function has
    // returned.
    showDialog({.title = getLang("温馨提示"),
                .content = options_.tips.empty() ? getLang("是否消耗100钻石更改角色名称？") : options_.tips,
                .rightCallback = guard([this, name = verdict.text] { submit(name); }),
                .leftText = getLang("取 消"),
                .rightText = getLang("确 定")});
}

// Sends nothing itself: what happens with the name is up to the callback, and without one the
// popup just closes.
void RenameViewlogic::submit(const std::string& name) {
    closeView();
    if (options_.cb) options_.cb(name);
}

}  // namespace zorvy
