/*
 * Fills its fields with the values of the last login and, on confirmation, writes them to the
 * server settings and the saved defaults before it starts the network. An address and a uid are
 * required, while the port may be left empty.
 */
#include "app/debug/ManualLoginForm.h"

#include "core/ServerConfig.h"
#include "core/UserDefaultHelper.h"
#include "core/Utils.h"
#include "engine/widgets/EditBox.h"

namespace zorvy {

namespace {
constexpr const char* kAddressKey = "XDebug_M_IP";
constexpr const char* kUidKey = "XDebug_M_UID";
constexpr const char* kPortKey = "XDebug_M_PORT";
}  // namespace

void ManualLoginForm::onOpen() {
    UserDefaultHelper& saved = UserDefaultHelper::get();
    node<EditBox>("input_address").setText(saved.getString(kAddressKey));
    node<EditBox>("input_uid").setText(saved.getString(kUidKey));
    node<EditBox>("input_port").setText(saved.getString(kPortKey));
    onClick("backdrop", [this] { closeView(); });
    onClick("btn_connect", [this] { confirm(); });
}

void ManualLoginForm::confirm() {
    const std::string address = node<EditBox>("input_address").getText();
    const std::string uid = node<EditBox>("input_uid").getText();
    const std::string port = node<EditBox>("input_port").getText();
    // The form stays open with nothing changed or saved.
    if (address.empty() || uid.empty()) return;

    ServerConfig& server = ServerConfig::get();
    server.UID = uid;
    server.SERVER_IP = address;
    if (!port.empty()) server.SERVER_PORT = checkint(port);

    UserDefaultHelper& saved = UserDefaultHelper::get();
    saved.setString(kAddressKey, address);
    saved.setString(kUidKey, uid);
    // Saves the port in use rather than the typed text, so an empty field stores the port that the
    // settings already had.
    saved.setString(kPortKey, std::to_string(server.SERVER_PORT));

    closeView();
    // The settings and this flag are in place before init, which starts the network with them.
    server.WEB_LOGINED = true;
    NetMessageSystem::get().init();
}

}  // namespace zorvy
