/*
 * Picks a text for the server's code and shows it either as a passing tip or in a dialog that
 * quits the game. The two numbers are independent: a `code` of 105 merely selects a text, while a
 * `client` of 105 demands the exit.
 */
#include "net/WebErrorHandler.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "host/AppLifecycle.h"
#include "net/NetDialog.h"

namespace zorvy::WebErrorHandler {

namespace {

const char* textKeyOf(int code) {
    switch (code) {
        case 100: return "account_web_tip1";
        case 101: return "account_login_tip3";
        case 102: return "account_login_tip4";
        case 103: return "account_login_tip5";
        case 104: return "account_login_tip6";
        case 105: return "account_login_tip7";
        case 106: return "account_code_tip1";
        case 107: return "account_code_tip2";
        case 108: return "account_code_tip3";
        case 109: return "account_code_tip4";
        case 110: return "account_code_tip5";
        case 111: return "account_login_tip10";
        case 112: return "web_code_112";
        case 121: return "account_login_tip12";
        case 122: return "account_login_tip1";
        case 123: return "account_login_tip2";
        case 124: return "account_login_tip11";
        case 999: return "account_login_tip8";
        // Codes without a text of their own share this one.
        default: return "account_login_tip9";
    }
}

}  // namespace

void error(int code, int client) {
    // The code is appended, so 103 shows its text followed by "(103)". This keeps codes apart that
    // share the general text.
    const std::string text = fmt::format("{}({})", getWebLang(textKeyOf(code)), code);
    if (client == kClientMustExit) {
        showNetDialog(getWebLang("account_update_tip23"), text, getWebLang("退出"), [] { AppLifecycle::get().quit(); });
    } else {
        showTips(text);
    }
}

}  // namespace zorvy::WebErrorHandler
