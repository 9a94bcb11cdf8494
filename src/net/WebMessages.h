#pragma once

// The web server's requests and replies, except those of payment. A request holds only what its sender decides;
// `form()` adds the channel and device fields. A reply field that is absent or unreadable keeps its default.

#include <optional>
#include <string>
#include <vector>

#include "net/WebForm.h"
#include "net/WebMessageType.h"

namespace zorvy::web {

class Content;

/// A reply whose arrival is all that it says.
struct NoContent {};

struct ServerInfo {
    /// Only its presence counts: the numeric channel is the build's own.
    bool hasChannel = false;
    int apple = 0;  ///< 1: the build is under store review.
    int down = 0;   ///< 1: no hot update.
    int debug = 0;  ///< 1: behave as a debug build.
    std::optional<std::vector<std::string>> cdns;
    std::string cdn;         ///< Used when `cdns` is missing.
    std::string staticHost;  ///< The reply's `static`: where the notice page is.
    std::string url;         ///< The payment entry.
    std::string update;      ///< The store page.
};

struct Region {
    static constexpr int kHot = 0;
    static constexpr int kNew = 1;

    int id = 0;
    std::string name;
    int state = -1;  ///< Any other value than kHot and kNew has no mark.
};

/// A role on a game server, and the way in. Merged servers give several; the first counts.
struct LoginEntry {
    std::string server;
    int port = 0;
    std::string secret;
    std::string uid;
    int region = 0;
    std::string openid;
    std::optional<std::string> params;  ///< For the channel's SDK.
    bool newuser = false;
    std::string name;
    int level = 0;
};

struct Tourist {
    enum class Kind { OLD, NEW, BIND };

    Kind kind = Kind::OLD;  ///< The reply's `new`.
    std::string openid;
    std::string nickname;
    std::string account;  ///< The registered account that a BIND guest belongs to.
};

struct Account {
    std::string openid;
};

struct MailBinding {
    bool isbind = false;
};

void read(const Content& content, NoContent& reply);
void read(const Content& content, ServerInfo& reply);
void read(const Content& content, Region& reply);
void read(const Content& content, std::vector<Region>& reply);
void read(const Content& content, std::vector<LoginEntry>& reply);
void read(const Content& content, Tourist& reply);
void read(const Content& content, Account& reply);
void read(const Content& content, MailBinding& reply);

struct GetWebInfo {
    static constexpr auto kType = WebMessageType::GET_WEB_INFO;
    using Reply = ServerInfo;
    std::string whiteList;
    WebForm form() const;
};

/// Asks for the suggested server.
struct GetRegionInfo {
    static constexpr auto kType = WebMessageType::GET_REGION_INFO;
    using Reply = Region;
};

struct GetRegionList {
    static constexpr auto kType = WebMessageType::GET_REGION_LIST;
    using Reply = std::vector<Region>;
};

/// Logs a stored account or guest in. Its listeners also hear the replies to SdkLogin.
struct Login {
    static constexpr auto kType = WebMessageType::LOGIN_LOGIN;
    using Reply = std::vector<LoginEntry>;
    std::string openid;
    int region = 0;
    std::string bundleId;
    WebForm form() const;
};

/// Logs the user of a channel's SDK in.
struct SdkLogin {
    static constexpr auto kType = WebMessageType::LOGIN_LOGIN;
    using Reply = std::vector<LoginEntry>;
    int region = 0;
    std::optional<std::string> openid{};
    std::optional<std::string> token{};
    std::optional<std::string> origin{};     ///< The SDK's login time.
    std::optional<std::string> channelId{};  ///< Sent as `uniqueCode` and as `type`.
    WebForm form() const;
};

/// The start screen's login without a stored account. Its listeners also hear the replies to AccountQuickLogin.
struct QuickLogin {
    static constexpr auto kType = WebMessageType::LOGIN_LOGIN_QUICK;
    using Reply = std::vector<LoginEntry>;
    int region = 0;
    std::string bundleId;
    WebForm form() const;
};

/// The account screen's quick entry.
struct AccountQuickLogin {
    static constexpr auto kType = WebMessageType::LOGIN_LOGIN_QUICK;
    using Reply = std::vector<LoginEntry>;
    int region = 0;
    WebForm form() const;
};

/// Only listened to.
struct PlatformCommonLogin {
    static constexpr auto kType = WebMessageType::PLATFORM_COMMON_LOGIN;
    using Reply = std::vector<LoginEntry>;
};

struct TouristLogin {
    static constexpr auto kType = WebMessageType::LOGIN_TOURIST_LOGIN;
    using Reply = Tourist;
    int region = 0;
    WebForm form() const;
};

struct TouristBind {
    static constexpr auto kType = WebMessageType::LOGIN_TOURIST_BIND;
    using Reply = NoContent;
    int region = 0;
    std::string openid;
    WebForm form() const;
};

// Every password below is the MD5 text of what the player typed.

struct AccountLogin {
    static constexpr auto kType = WebMessageType::ACCOUNT_LOGIN;
    using Reply = Account;
    std::string account;
    std::string password;
    WebForm form() const;
};

struct AccountRegister {
    static constexpr auto kType = WebMessageType::ACCOUNT_REGISTER;
    using Reply = Account;
    std::string account;
    std::string password;
    WebForm form() const;
};

/// Turns the guest `openid` into a registered account.
struct AccountBind {
    static constexpr auto kType = WebMessageType::ACCOUNT_BIND;
    using Reply = Account;
    std::string openid;
    std::string account;
    std::string password;
    bool withSubChannel = false;  ///< The bind popup sends it; the account screen does not.
    WebForm form() const;
};

struct AccountFind {
    static constexpr auto kType = WebMessageType::ACCOUNT_FIND;
    using Reply = NoContent;
    std::string account;
    std::string mail;
    WebForm form() const;
};

struct AccountModify {
    static constexpr auto kType = WebMessageType::ACCOUNT_MODIFY;
    using Reply = NoContent;
    std::string openid;
    std::string oldPassword;
    std::string newPassword;
    WebForm form() const;
};

struct AccountMail {
    static constexpr auto kType = WebMessageType::ACCOUNT_MAIL;
    using Reply = NoContent;
    std::string openid;
    std::string mail;
    WebForm form() const;
};

struct AccountMailEdit {
    static constexpr auto kType = WebMessageType::ACCOUNT_MAILEDIT;
    using Reply = NoContent;
    std::string openid;
    std::string password;
    std::string mail;
    WebForm form() const;
};

struct AccountMailIsBind {
    static constexpr auto kType = WebMessageType::ACCOUNT_MAILISBIND;
    using Reply = MailBinding;
    std::string openid;
    WebForm form() const;
};

/// One step of the start-up funnel.
struct StatisticsStep {
    static constexpr auto kType = WebMessageType::STATISTICS;
    using Reply = NoContent;
    std::string step;
    WebForm form() const;
};

struct DownloadFailed {
    static constexpr auto kType = WebMessageType::DOWNLOAD_FAILED;
    using Reply = NoContent;
    std::string log;  ///< The name of the file.
    WebForm form() const;
};

}  // namespace zorvy::web
