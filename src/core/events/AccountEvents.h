#pragma once

// Events about accounts, the server list and role creation.

#include <optional>
#include <string>

namespace zorvy::event {

struct MultiPlatform_Login_Self {};
struct BeName_Close {};

struct CampChoose_Camp {
    int camp = 0;
};

/// A tester wants the open server list to log in with this bundle id.
struct TestBundleChosen {
    std::string bundleId{};
};

struct Modify_MailBox {};
struct UpDateAreaInfo {};
struct BeName_head {};
struct Account_Close {};

struct Account_Change_Panel {
    std::optional<int> panel{};
};

struct Account_Set_Login {};

struct Account_Login {
    std::string name{};
    std::string pwStr{};
};

struct Account_Register {
    std::string name{};
    std::string pwStr{};
};

struct Account_Quick {};
struct Account_Tourist_Login {};
struct Account_Tourist_Bind {};
struct Account_Auto_Login {};
struct Tx_Login_Close {};

struct Account_Bind {
    std::string name{};
    std::string pwStr{};
    std::string uid{};
};

struct Bind_Close {};
struct CampChoose_Show {};
struct BenameView_Show {};
struct CampChoose_Close {};

struct ServerList_Show {
    int group = 0;
};

struct Account_Find {
    std::string user{};
    std::string mail{};
};

struct USER_CHANGE_KR {
    enum class Kind { remove, exit };
    Kind kind = Kind::remove;
};

struct Email_RefreshMsg {
    int k = 0;  ///< 1 when an address is bound.
};

}  // namespace zorvy::event
