#pragma once

// The screens before the game, and those that change the account or the role.

#include <functional>
#include <string>

namespace zorvy::route {

/// The start screen with the server list. Nothing happens when it is open already.
struct Login {};

/// The choice between a QQ and a WeChat login.
struct TXLoginSelect {};

/// The game's own accounts, for a build without a store's login.
struct OwnAccount {};

/// Changing the account, binding a guest, the password and the e-mail address.
struct AccountSettings {};

/// The popup that leads to the announcement, the forum and the customer service.
struct ServiceNotice {};

/// The start-up announcement, once more.
struct Announcement {
    bool notShowVersion = false;
};

/// The opening video.
struct OpeningVideo {
    /// The screen closes itself when the video ends.
    bool isBtnPlay = true;
};

/// The first screen of creating a role. `event::CampChoose_Close` closes it, with those that follow it.
struct RoleCreation {};

/// Buys another portrait of the player's camp.
struct ChangeHead {};

/// Buys another name for the player's role.
struct RenamePlayer {};

/// Asks for the new name of something else. Empty texts keep those of the player's own rename.
struct Rename {
    enum class Kind { Paid = 1, Formation = 2 };
    Kind openType = Kind::Paid;
    /// Shown only; the popup itself checks for the price of a role's name.
    int cost = 100;
    std::string title;
    std::string tips;
    std::string placeHolder;
    /// Takes the checked name.
    std::function<void(const std::string&)> cb;
    bool useRnd = false;
};

}  // namespace zorvy::route
