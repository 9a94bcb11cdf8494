/*
 * Two account popups: the settings, and the farewell that gives up a role or the membership. The
 * settings learn from AccountData, a web answer and the mailbox event whether a mail is bound, and
 * each of these ends in showMailBound(), whose flag later decides how the e-mail form opens. The
 * farewell walks one button through two stages, warning and typed word, and only then posts the
 * event; its texts come from one table row chosen by the scope.
 */
#include "screens/login/UserSetting.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/SDKManager.h"
#include "core/events/AccountEvents.h"
#include "model/account/AccountData.h"
#include "model/account/NameCheck.h"
#include "net/WebMessages.h"
#include "screens/login/NameField.h"
#include "ui/screen/ChannelLayout.h"

namespace zorvy {

namespace {

using Mode = AccountBindViewLogic::Mode;

// One kind of farewell. The word is compared as it stands, while the title, the warning and the
// request go through getLang() first.
struct Farewell {
    const char* title;
    const char* warning;
    const char* request;
    const char* word;
    event::USER_CHANGE_KR::Kind kind;
};

// Indexed by KRDeleteUserViewLogic::Scope, so the rows must keep the enum's order: Role is 0,
// Membership is 1.
constexpr Farewell kFarewells[] = {
    {"删除角色", "删除角色时，充值所获得的钻石、该角色的所有资源与物品都消失，无法复原，您确定删除角色么？",
     "充分了解删除角色时发生的不利益，还是想删除角色的话，请输入DELETE。", "DELETE",
     event::USER_CHANGE_KR::Kind::remove},
    {"退出会员", "退出会员时，在全服上已充值的钻石、所有角色的所有资源物品都消失，无法复原，您确定退出会员么？",
     "充分了解退出会员时发生的不利益，还是想退出会员的话，请输入GoodBye。", "GoodBye",
     event::USER_CHANGE_KR::Kind::exit},
};

}  // namespace

UserSetting::UserSetting() : ViewBaseLogic("account/IosSystemLayer", SECOND_LYAER) {}

void UserSetting::initWebListener() {
    registerWebListener<web::AccountMailIsBind>([this](const web::MailBinding& mail) { showMailBound(mail.isbind); });
}

void UserSetting::initEventListener() {
    registerEventListener<event::Modify_MailBox>([this] { showMailBound(true); });
}

void UserSetting::onOpen() {
    closeOnClick("Button_close");
    onClick("Button_1", [] { SDKManager::get().loginOut(); });
    onClick("btn_usercenter_kf", [] { SDKManager::get().userCenter(); });
    onClick("Button_2", [this] { checkAccountBind(); });
    onClick("Button_3", [this] { change(Mode::MODIFY_PASSWORD); });
    onClick("Button_4", [this] { change(Mode::BIND_EMAIL); });

    // The stored state is drawn first, so the button has its name at once. The server is asked
    // only when no mail is known and there is an account id to ask about; its answer redraws the
    // button.
    showMailBound(AccountData::hasBoundMail());
    const std::string openid = AccountData::firstSlot().id;
    if (!mailBound_ && !openid.empty()) sendWebRequest(web::AccountMailIsBind{openid});
}

// A true checkIsVisitor() counts as bound here, and change() demands the same answer before it
// opens a form.
void UserSetting::checkAccountBind() {
    if (AccountData::checkIsVisitor()) return showTips(getLang("账号已绑定"));
    // Without a guest there is nothing to bind: the store's login manages the account.
    if (!AccountData::guestId().empty()) openScreen<AccountBindViewLogic>(Mode::USER_BIND);
}

void UserSetting::change(Mode mode) {
    if (!AccountData::checkIsVisitor()) return showTips(getLang("account_error_6"));
    // The second argument is true only for the e-mail form of an account that already has a mail;
    // the password form gets false even then.
    openScreen<AccountBindViewLogic>(mode, mode == Mode::BIND_EMAIL && mailBound_);
}

void UserSetting::showMailBound(bool bound) {
    mailBound_ = bound;
    setButtonName("Button_4", bound ? "修改邮箱" : "account_title_3");
}

KRDeleteUserViewLogic::KRDeleteUserViewLogic(Scope scope)
    : ViewBaseLogic(channelLayout("account", "AccountDeleteView"), SECOND_LYAER), scope_(scope) {}

void KRDeleteUserViewLogic::onOpen() {
    const Farewell& farewell = kFarewells[static_cast<int>(scope_)];
    // Opening starts again at the warning stage.
    askedForWord_ = false;
    text("Text_2").setString(getLang(farewell.title));
    text("Text_1").setString(getLang(farewell.warning));
    EditBox& input = cutWhenEditingEnds(node<EditBox>("TextField_1"));
    // Only leaving the membership shows its word as the hint; deleting a role keeps the layout's.
    if (scope_ == Scope::Membership) input.setPlaceholder(farewell.word);
    onClick("Button_1", [this] { confirm(); });
    closeOnClick("Button_2");
}

void KRDeleteUserViewLogic::confirm() {
    const Farewell& farewell = kFarewells[static_cast<int>(scope_)];
    // The exchange returns the old flag, so the first press only swaps the warning for the
    // request, and every later press checks the word.
    if (!std::exchange(askedForWord_, true)) {
        node("Image_1").setVisible(true);
        text("Text_1").setString(getLang(farewell.request));
        return;
    }
    const std::string word = NameCheck::handleNameStr(node<EditBox>("TextField_1").getText());
    if (!NameCheck::checkNotReserved(word)) return;
    if (word == farewell.word) {
        postEvent(event::USER_CHANGE_KR{farewell.kind});
        closeView();
        return;
    }
    // The flag stays set and the screen stays open, so the player can correct the word and press
    // again.
    showDialog({.title = getLang("错误"),
                .content = getLang("输入不正确，请再次输入！"),
                .rightText = getLang("确认"),
                .bgClick = true});
}

}  // namespace zorvy
