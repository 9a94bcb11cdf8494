#include "screens/login/AccountBindViewLogic.h"

#include <fmt/format.h>

#include "core/Digest.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/events/AccountEvents.h"
#include "engine/widgets/EditBox.h"
#include "model/account/AccountData.h"
#include "net/WebMessages.h"

namespace zorvy {

AccountBindViewLogic::AccountBindViewLogic(Mode mode, bool hasBindEmail)
    : ViewBaseLogic("account/IosAccountView", SECOND_LYAER), mode_(mode), hasBindEmail_(hasBindEmail) {
    ignoreBgTouch = true;
}

void AccountBindViewLogic::initEventListener() {
    registerEventListener<event::Bind_Close>([this] { closeView(); });
}

void AccountBindViewLogic::onOpen() {
    closeOnClick("Button_close");
    onClick("Button_sure", [this] { confirm(); });

    const bool binding = mode_ == Mode::USER_BIND;
    text("txt_title").setString(getLang(fmt::format("account_title_{}", static_cast<int>(mode_))));
    setButtonName("Button_sure", mode_ == Mode::MODIFY_PASSWORD ? "account_info_5" : "account_info_4");
    node("Panel_1").setVisible(mode_ != Mode::BIND_EMAIL);
    node("Panel_2").setVisible(mode_ == Mode::BIND_EMAIL);
    text("Text_1").setString(getLang(binding ? "account_label_1" : "account_label_4"));
    text("Text_2").setString(getLang(binding ? "account_label_2" : "account_label_5"));
    text("Text_3").setString(getLang("account_label_3"));
    node<EditBox>("TextField_1").setPlaceholder(getLang(binding ? "account_error_1" : "account_error_2"));
    node<EditBox>("TextField_1").setPassword(!binding);
    node("Image_2_2").setVisible(hasBindEmail_);
    node("Text_4_3").setVisible(!hasBindEmail_);
}

std::string AccountBindViewLogic::typed(std::string_view field) {
    return node<EditBox>(field).getText();
}

void AccountBindViewLogic::confirm() {
    if (mode_ == Mode::BIND_EMAIL) return bindMail();
    if (!AccountData::checkRegister(typed("TextField_1"), typed("TextField_2"), typed("TextField_3"))) return;
    if (mode_ == Mode::MODIFY_PASSWORD) return changePassword();
    AccountData::get().reqBind(typed("TextField_1"), typed("TextField_2"));
}

void AccountBindViewLogic::changePassword() {
    const std::string former = typed("TextField_1");
    const std::string next = typed("TextField_2");
    if (former == next) return showTips(getLang("account_error_7"));
    const std::string openid = AccountData::firstSlot().id;
    if (!openid.empty()) sendWebRequest(web::AccountModify{openid, md5Hex(former), md5Hex(next)});
}

void AccountBindViewLogic::bindMail() {
    const std::string password = typed("password_txt");
    if (hasBindEmail_ && password.empty()) return showTips(getLang("account_error_8"));
    const std::string mail = typed("email_txt");
    const std::string openid = AccountData::firstSlot().id;
    if (!AccountData::checkEmail(mail) || openid.empty()) return;
    if (hasBindEmail_) {
        sendWebRequest(web::AccountMailEdit{openid, md5Hex(password), mail});
    } else {
        sendWebRequest(web::AccountMail{openid, mail});
    }
}

}  // namespace zorvy
