// The game's own accounts: guests, registration, binding, passwords and e-mail addresses.

#include "tools/sandbox/core/Crypto.h"
#include "tools/sandbox/core/SavedState.h"
#include "tools/sandbox/save/accounts.pb.h"
#include "tools/sandbox/servers/WebReply.h"

namespace zorvy::sandbox {
namespace {

using save::Account;

/// The `new` of a guest login's reply.
enum class Guest { Known, New, Bound };

// The getter passed in chooses the field to search: name, openid or device. An empty value finds
// nobody, because an unset field reads as empty too and would match, for example, a guest without
// a name.
Account* findAccount(const std::string& (Account::*field)() const, const std::string& value) {
    auto& accounts = *saved<save::Accounts>().mutable_accounts();
    const auto found = std::ranges::find(accounts, value, field);
    return value.empty() || found == accounts.end() ? nullptr : &*found;
}

Account& addAccount() {
    Account& account = *saved<save::Accounts>().add_accounts();
    // guestLogin cuts these two letters off again to make the nickname, so the prefix and that
    // `substr(2)` must change together.
    account.set_openid("zv" + newId());
    return account;
}

// Finds the device's account or creates it, so a login from a new device needs no separate
// registration. An empty device id matches nobody and gets a new account.
Account& guestOf(const std::string& device) {
    Account* known = findAccount(&Account::device, device);
    Account& guest = known ? *known : addAccount();
    guest.set_device(device);
    return guest;
}

void setPassword(Account& account, const std::string& password) {
    // The salt is new for each password and must be set first, since the hash on the next line
    // reads it from the account.
    account.set_password_salt(randomHex());
    account.set_password_hash(hashPassword(password, account.password_salt()));
}

bool hasPassword(const Account& account, const std::string& password) {
    return account.password_hash() == hashPassword(password, account.password_salt());
}

WebPage accountReply(const Account& account) {
    return webReply(WebCode::Done, {{"openid", account.openid()}});
}

// Changes nothing, so registerAccount and bindGuest can refuse before they touch an account.
WebCode checkNewCredentials(const Form& form) {
    if (form["account"].empty() || form["password"].empty()) return WebCode::AccountUnusable;
    return findAccount(&Account::name, form["account"]) ? WebCode::AccountExists : WebCode::Done;
}

// Checks nothing itself; the callers run checkNewCredentials first. Setting the name is also what
// turns a guest into a bound account, as the `has_name` tests elsewhere show.
WebPage takeCredentials(Account& account, const Form& form) {
    account.set_name(form["account"]);
    setPassword(account, form["password"]);
    return accountReply(account);
}

WebPage takeMail(Account& account, const std::string& mail) {
    const std::size_t at = mail.find('@');
    if (at == 0 || at == std::string::npos || mail.find('.', at) == std::string::npos) {
        return webReply(WebCode::InvalidMail);
    }
    account.set_mail(mail);
    return webReply(WebCode::Done);
}

WebPage guestLogin(const Form& form) {
    // This has to be asked before guestOf, which adds the missing account and would make every
    // device look known.
    const bool known = findAccount(&Account::device, form["deviceId"]);
    const Account& guest = guestOf(form["deviceId"]);
    // A name outweighs the rest, so a bound device is reported as Bound and not as Known.
    const Guest kind = guest.has_name() ? Guest::Bound : known ? Guest::Known : Guest::New;
    return webReply(WebCode::Done, {{"new", static_cast<int>(kind)},
                                    {"openid", guest.openid()},
                                    {"nickname", guest.openid().substr(2)},
                                    {"account", guest.name()}});
}

WebPage quickLogin(const Form& form) {
    const Account& guest = guestOf(form["deviceId"]);
    // Once the guest has a name, the device alone no longer logs in, and the player has to use
    // accountLogin.
    return guest.has_name() ? webReply(WebCode::GuestIsBound) : loginReply(guest.openid(), form.number("region"));
}

WebPage accountLogin(const Form& form) {
    const Account* account = findAccount(&Account::name, form["account"]);
    if (!account) return webReply(WebCode::NoSuchAccount);
    return hasPassword(*account, form["password"]) ? accountReply(*account) : webReply(WebCode::WrongPassword);
}

WebPage registerAccount(const Form& form) {
    const WebCode code = checkNewCredentials(form);
    // addAccount runs only when the check has passed, so a refused registration leaves no empty
    // account behind.
    return code == WebCode::Done ? takeCredentials(addAccount(), form) : webReply(code);
}

/// Nothing is sent: the sandbox has no mail server.
WebPage findPassword(const Form& form) {
    const Account* account = findAccount(&Account::name, form["account"]);
    if (!account) return webReply(WebCode::NoSuchAccount);
    if (!account->has_mail()) return webReply(WebCode::NoMailBound);
    // Done means that the address given is the one bound to the account; another one is answered
    // with InvalidMail.
    return webReply(account->mail() == form["mail"] ? WebCode::Done : WebCode::InvalidMail);
}

// The name and password go onto the guest's existing account, so its openid stays the same after
// binding. A guest that has a name already is refused before the form is looked at.
WebPage bindGuest(Account& guest, const Form& form) {
    const WebCode code = guest.has_name() ? WebCode::GuestIsBound : checkNewCredentials(form);
    return code == WebCode::Done ? takeCredentials(guest, form) : webReply(code);
}

WebPage changePassword(Account& account, const Form& form) {
    if (!hasPassword(account, form["oldPassword"])) return webReply(WebCode::WrongPassword);
    setPassword(account, form["newPassword"]);
    return webReply(WebCode::Done);
}

/// Replacing an address takes the password, and so is another service.
WebPage bindMail(Account& account, const Form& form) {
    return account.has_mail() ? webReply(WebCode::Unknown) : takeMail(account, form["mail"]);
}

// The counterpart of bindMail for an account that has an address; the new one passes through the
// same test in takeMail.
WebPage changeMail(Account& account, const Form& form) {
    return hasPassword(account, form["password"]) ? takeMail(account, form["mail"]) : webReply(WebCode::WrongPassword);
}

/// Registers a service for the account that the request's `openid` names.
void addAccountService(const std::string& path, WebPage (*handler)(Account&, const Form&)) {
    // The account is looked up anew at each request, and handlers are not called for an unknown
    // openid, so they can take a reference.
    Web::get().addService(path, [handler](const Form& form) {
        Account* account = findAccount(&Account::openid, form["openid"]);
        return account ? handler(*account, form) : webReply(WebCode::NoSuchAccount);
    });
}

}  // namespace

void installAccounts() {
    Web& web = Web::get();
    web.addService("/mix/login/quick", quickLogin);
    web.addService("/mix/login/tourist/get", guestLogin);
    web.addService("/mix/account/login", accountLogin);
    web.addService("/mix/account/register", registerAccount);
    web.addService("/mix/account/password/find", findPassword);
    // Nothing is bound here: the reply just repeats the openid of an account that exists.
    addAccountService("/mix/login/tourist/bind", [](Account& guest, const Form&) { return accountReply(guest); });
    addAccountService("/mix/account/bind", bindGuest);
    addAccountService("/mix/account/password/modify", changePassword);
    addAccountService("/mix/account/mail/bind", bindMail);
    addAccountService("/mix/account/mail/edit", changeMail);
    // A channel's users ask this too, and have no account here.
    web.addService("/mail/isbind", [](const Form& form) {
        // An unknown openid counts as not bound and is answered with 0, where addAccountService
        // would reply NoSuchAccount.
        const Account* account = findAccount(&Account::openid, form["openid"]);
        return webReply(WebCode::Done, {{"isbind", account && account->has_mail() ? 1 : 0}});
    });
}

}  // namespace zorvy::sandbox
