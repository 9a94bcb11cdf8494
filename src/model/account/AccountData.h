#pragma once

#include <string>
#include <string_view>

#include "net/Model.h"

namespace zorvy {

/// The game's own accounts: the two that the device remembers and its guest, the rules for what the player types, and
/// the replies that change an account whatever screen is open.
class AccountData : public Model<AccountData> {
public:
    struct Slot {
        std::string id;
        std::string name;
    };
    enum class Field { Account = 1, Password = 2 };

    static constexpr int kFieldMaxLength = 16;
    static constexpr int kMailMaxLength = 35;

    void init();

    // What the device remembers. The first slot is the current account, and the second the one before it.

    static Slot firstSlot();
    static Slot secondSlot();
    static std::string guestId();
    /// The first slot's id, or else the guest's; empty with neither.
    static std::string currentAccountId();
    static void saveUser(const std::string& openid, const std::string& name);
    /// Remembers the account that the guest has become.
    static void saveUserB(const std::string& openid, const std::string& name);
    /// Remembers a guest, or the account that this device's guest became earlier.
    static void saveGuest(const std::string& openid, const std::string& name, bool isFormal);
    static void changeUser();
    /// Empties the second slot when it repeats the first.
    static void checkAccountEcho();
    /// Despite its name, true for a registered account, and false for a guest or for none.
    static bool checkIsVisitor();
    static bool checkIsVisitorByUID(const std::string& uid);
    static bool isDeviceBound();
    static void markDeviceBound();
    /// Whether this device has seen the first slot's account bind an e-mail address.
    static bool hasBoundMail();

    // Each check stops at the first failure, and shows its toast.

    static bool checkCondition(std::string_view text, Field field);
    static bool checkLand(std::string_view user, std::string_view password);
    static bool checkRegister(std::string_view user, std::string_view password, std::string_view confirmation);
    static bool checkEmail(std::string_view address);
    static bool isRightEmail(std::string_view address);

    /// Turns the guest into a registered account from inside the game.
    void reqBind(const std::string& name, const std::string& password);

    /// The account screen names the accounts by their slots.
    bool hasChange = false;
    /// A new guest goes straight into the game.
    bool autoLogin = false;
    /// The account screen's list of accounts stays open or closed from one opening to the next.
    bool menuOpen = false;

private:
    void onBound(const std::string& openid);

    std::string bindName_;
};

}  // namespace zorvy
