/*
 * Keeps the device's account slots and guest id in the user defaults, checks typed credentials,
 * and handles the replies about accounts. The slot functions read the store afresh on each call,
 * so they hold no copy that could go stale. Binding a guest runs from reqBind() to onBound(), with
 * the chosen name kept in bindName_ in between. init() must run first, as it registers the
 * listeners for the replies.
 */
#include "model/account/AccountData.h"

#include <algorithm>

#include "core/Digest.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/UserDefaultHelper.h"
#include "core/events/AccountEvents.h"
#include "host/SettingsStore.h"
#include "model/account/NameCheck.h"
#include "model/account/ServerChoiceHelper.h"
#include "net/WebMessages.h"

namespace zorvy {

namespace {

using KEY = UserDefaultHelper::KEY;

void setFirstSlot(const AccountData::Slot& slot) {
    UserDefaultHelper::get().setString(KEY::OPEN_ID, slot.id);
    UserDefaultHelper::get().setString(KEY::USER_ONE, slot.name);
}

void setSecondSlot(const AccountData::Slot& slot) {
    UserDefaultHelper::get().setString(KEY::OPEN_TWO_ID, slot.id);
    UserDefaultHelper::get().setString(KEY::USER_TWO, slot.name);
}

// The key follows the first slot's id, so each account has its own mark and a change of account
// changes which one is read.
std::string mailMarkKey() {
    return "hasBindEml_" + md5Hex(AccountData::firstSlot().id);
}

bool isLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool hasFieldLength(std::string_view text) {
    return text.size() >= 6 && text.size() <= 18;
}

// Passes the verdict through, so that checks can be chained with && and the first failure shows
// the only toast.
bool toastUnless(bool sound, std::string_view key) {
    if (!sound) showTips(getLang(key));
    return sound;
}

void announceAndClose(std::string_view key) {
    showTips(getLang(key));
    postEvent(event::Bind_Close{});
}

}  // namespace

void AccountData::init() {
    // A setting that is first read before the login belongs to the device, as these must.
    firstSlot();
    secondSlot();
    guestId();

    registerWebListener<web::AccountBind>([this](const web::Account& account) { onBound(account.openid); });
    registerWebListener<web::AccountModify>([] { announceAndClose("account_info_1"); });
    registerWebListener<web::AccountMailEdit>([] { announceAndClose("account_info_6"); });
    registerWebListener<web::AccountMail>([] {
        SettingsStore::get().setBool(mailMarkKey(), true);
        announceAndClose("account_info_2");
        postEvent(event::Modify_MailBox{});
    });
}

AccountData::Slot AccountData::firstSlot() {
    return {UserDefaultHelper::get().getString(KEY::OPEN_ID), UserDefaultHelper::get().getString(KEY::USER_ONE)};
}

AccountData::Slot AccountData::secondSlot() {
    return {UserDefaultHelper::get().getString(KEY::OPEN_TWO_ID), UserDefaultHelper::get().getString(KEY::USER_TWO)};
}

std::string AccountData::guestId() {
    return UserDefaultHelper::get().getString(KEY::VISITOR_ID);
}

std::string AccountData::currentAccountId() {
    const std::string id = firstSlot().id;
    return id.empty() ? guestId() : id;
}

// With A first and the second slot free, saving B leaves B and A. With A and B held, saving B
// makes both slots B, and the echo check then empties the second. A guest can be the former
// account too, since its id stands in for an empty first slot.
void AccountData::saveUser(const std::string& openid, const std::string& name) {
    // The former account moves to the second slot only when that is free; otherwise it is forgotten, also when the
    // new one is the second slot's account.
    const Slot former{currentAccountId(), firstSlot().name};
    if (!former.id.empty() && secondSlot().id.empty()) setSecondSlot(former);
    setFirstSlot({openid, name});
    checkAccountEcho();
}

// Unlike saveUser(), it does not move the former account to the second slot.
void AccountData::saveUserB(const std::string& openid, const std::string& name) {
    checkAccountEcho();
    setFirstSlot({openid, name});
}

// The name goes to the first slot in both cases; only the id's key depends on isFormal.
void AccountData::saveGuest(const std::string& openid, const std::string& name, bool isFormal) {
    UserDefaultHelper::get().setString(isFormal ? KEY::OPEN_ID : KEY::VISITOR_ID, openid);
    UserDefaultHelper::get().setString(KEY::USER_ONE, name);
    markDeviceBound();
}

void AccountData::changeUser() {
    // Read before it is overwritten, or both slots would end up the same. A and B become B and A;
    // for a guest with an empty first slot, the second slot becomes empty.
    const Slot second = secondSlot();
    if (second.id.empty()) return;
    setSecondSlot(firstSlot());
    setFirstSlot(second);
}

void AccountData::checkAccountEcho() {
    // The test for an empty id spares a write when both slots are empty.
    if (!secondSlot().id.empty() && firstSlot().id == secondSlot().id) setSecondSlot({});
}

bool AccountData::checkIsVisitor() {
    const std::string id = firstSlot().id;
    // The guest's id can stand in the first slot, after saveUser() moved it to the second and
    // changeUser() brought it back, so a filled slot alone proves nothing.
    return !id.empty() && id != guestId();
}

bool AccountData::checkIsVisitorByUID(const std::string& uid) {
    return !uid.empty() && uid == guestId() && firstSlot().name.empty();
}

bool AccountData::isDeviceBound() {
    return UserDefaultHelper::get().getBool(KEY::BIND_DEVICE, false);
}

void AccountData::markDeviceBound() {
    UserDefaultHelper::get().setBool(KEY::BIND_DEVICE, true);
}

bool AccountData::hasBoundMail() {
    return SettingsStore::get().getBool(mailMarkKey());
}

bool AccountData::checkCondition(std::string_view text, Field field) {
    const std::string cleaned = NameCheck::handleNameStr(text);
    // Lengths are in bytes, from 6 to 18, and hold before and after cleaning: "abcde" with a line
    // feed has 6 bytes but cleans to 5, and is refused. A blank inside fails the test for letters
    // and digits.
    return toastUnless(hasFieldLength(text) && hasFieldLength(cleaned) && std::ranges::all_of(cleaned, isLetterOrDigit),
                       field == Field::Account ? "account_error_1" : "account_error_2");
}

bool AccountData::checkLand(std::string_view user, std::string_view password) {
    return checkCondition(user, Field::Account) && checkCondition(password, Field::Password);
}

bool AccountData::checkRegister(std::string_view user, std::string_view password, std::string_view confirmation) {
    return checkLand(user, password) && checkCondition(confirmation, Field::Password) &&
           toastUnless(password == confirmation, "两次输入不一致");
}

bool AccountData::checkEmail(std::string_view address) {
    return toastUnless(isRightEmail(NameCheck::handleNameStr(address)), "account_error_5");
}

bool AccountData::isRightEmail(std::string_view address) {
    const std::size_t at = address.find('@');
    if (address.size() < 6 || at == address.npos || at == 0) return false;
    const std::string_view domain = address.substr(at + 1);
    const auto dots = std::ranges::count(domain, '.');
    return std::ranges::all_of(address.substr(0, at),
                               [](char c) { return isLetterOrDigit(c) || c == '_' || c == '.'; }) &&
           dots >= 1 && dots <= 3 && !domain.starts_with('.') && !domain.ends_with('.') &&
           domain.find("..") == domain.npos && domain.find('@') == domain.npos;
}

void AccountData::reqBind(const std::string& name, const std::string& password) {
    // onBound() receives only the openid, so the name has to wait here for the reply.
    bindName_ = name;
    UserDefaultHelper::get().setBindingPending(true);
    // A binding that fails, with an answer or without, gives the settings that come after it back to the player.
    const auto failed = [] { UserDefaultHelper::get().setBindingPending(false); };
    sendWebRequest(
        web::AccountBind{.openid = guestId(), .account = name, .password = md5Hex(password), .withSubChannel = true},
        {.errorFunc = failed, .onRefused = failed});
}

void AccountData::onBound(const std::string& openid) {
    announceAndClose("绑定成功");
    // The exchange also empties bindName_, so the name is not left over for a later reply.
    saveUserB(openid, std::exchange(bindName_, {}));
    ServerChoiceHelper::saveRegionID(ServerChoiceHelper::getCurrentServer());
    // With the guest's id gone, checkIsVisitor() holds for the new account even if it kept the
    // same openid.
    UserDefaultHelper::get().setString(KEY::VISITOR_ID, "");
    UserDefaultHelper::get().setBindingPending(false);
    hasChange = true;
}

}  // namespace zorvy
