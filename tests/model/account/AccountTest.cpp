/*
 * Checks the account model: regions and recent roles, the two remembered accounts, input and name
 * rules, login and binding. State lives in the settings and in global objects, which the tests
 * fill directly or through the model's own calls. Where a server is involved, a request is made
 * first and the fake HTTP host then answers it by path.
 */
#include "core/AppControl.h"
#include "core/Digest.h"
#include "core/ServerConfig.h"
#include "core/UserDefaultHelper.h"
#include "model/account/AccountData.h"
#include "model/account/LoginHelperLogic.h"
#include "model/account/NameCheck.h"
#include "model/account/ServerChoiceHelper.h"
#include "tables/NameTables.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/RunTest.h"

namespace zorvy {
namespace {

// Shares the stores that the tests write and read; the fake prompts record toasts instead of
// showing them.
struct AccountTest : RunTest {
    static std::vector<std::string> roleNames() {
        std::vector<std::string> names;
        for (const RoleRecord& role : ServerChoiceHelper::get().getRoleData()) names.push_back(role.roleName);
        return names;
    }

    FakePrompts& prompts = FakePrompts::install();
    UserDefaultHelper& settings = UserDefaultHelper::get();
    ServerChoiceHelper& servers = ServerChoiceHelper::get();
};

TEST_F(AccountTest, EveryRegionIsInAGroupHoweverItsIdLies) {
    servers.saveRegionList({{1}, {21002}, {10}, {25}, {26}, {21001}});
    // 25 and 26 share group 3 while 1 and 10 share group 1, as with groups of ten. Group 2 has no
    // region and is not listed.
    EXPECT_EQ(servers.getRegionShowData(), (std::vector<RegionGroup>{{1, true}, {3, false}, {1, false}}));
    EXPECT_EQ(servers.getDataByRegionID({3, false}).size(), 2u);
}

TEST_F(AccountTest, RecentRolesOfOtherAccountsAreKeptButNotShown) {
    settings.setString("open_id", "a-1");
    // The account "a-12" begins with the same letters as "a-1", so comparing prefixes without the
    // separator would show a stranger's role.
    settings.setString("role_info_1", "a-12-3*北海=别人,x.png");
    settings.setString("role_info_2", "b-3*北海=第三者,x.png");
    // The name itself holds a comma, so the icon starts after the last one. An icon given as a
    // path is emptied.
    settings.setString("role_info_3", "a-1-3*北海=甲,乙,../../secret.png");
    // Same account and region as the entry before, so this duplicate is cleared and the first one
    // stays.
    settings.setString("role_info_4", "a-1-3*北海=甲,乙,again.png");
    settings.setString("role_info_5", "nonsense");
    servers.setRoleInfo();
    ASSERT_EQ(roleNames(), std::vector<std::string>{"甲,乙"});
    EXPECT_EQ(servers.getRoleData()[0].icon, "");
    EXPECT_EQ(settings.getString("role_info_2"), "b-3*北海=第三者,x.png");
    EXPECT_EQ(settings.getString("role_info_4"), "");
}

TEST_F(AccountTest, TheNewestRoleComesFirstAndTheSeventhPushesOneOut) {
    for (int region = 1; region <= 7; ++region) {
        // Sets the region under which the next line files the role.
        ServerChoiceHelper::saveRegionID({region, "服"});
        servers.saveRoleNameAndIcon(std::to_string(region), "i.png");
    }
    // The region is still 7, so this renews the entry and adds none.
    servers.saveRoleNameAndIcon("7", "i.png");
    // Index 2 of 7, 6, 5, 4, 3, 2 is "5", which moves to the front.
    servers.changeRoleInfo(servers.getRoleData()[2]);
    // Loads the list from the settings again, so the order checked is the saved one.
    servers.setRoleInfo();
    EXPECT_EQ(roleNames(), (std::vector<std::string>{"5", "7", "6", "4", "3", "2"}));
}

TEST_F(AccountTest, TheDeviceRemembersTwoAccounts) {
    const auto slots = [] { return AccountData::firstSlot().name + " " + AccountData::secondSlot().name; };
    AccountData::saveGuest("g", "guest", false);
    EXPECT_FALSE(AccountData::checkIsVisitor());
    AccountData::saveUser("a", "ann");
    EXPECT_EQ(slots(), "ann guest");
    // A new named account replaces the one in the first slot and leaves the guest in the second.
    AccountData::saveUser("b", "bob");
    EXPECT_EQ(slots(), "bob guest");
    AccountData::changeUser();
    EXPECT_EQ(slots(), "guest bob");
    EXPECT_FALSE(AccountData::checkIsVisitor());
    // The second slot's account, logged in by name, takes the first slot; the guest before it is forgotten.
    AccountData::saveUser("b", "bob");
    EXPECT_EQ(slots(), "bob ");
    // Was false while a slot held the guest, and is true now that the guest is forgotten.
    EXPECT_TRUE(AccountData::checkIsVisitor());
}

TEST_F(AccountTest, InputRules) {
    // Spaces at the start do not count: " abcdef" has its six characters, while " abcde" below has
    // five.
    for (const char* good : {"abc123", " abcdef"}) EXPECT_TRUE(AccountData::checkLand(good, good)) << good;
    // The last one has 19 characters and is too long.
    for (const char* bad : {"", "abcde", " abcde", "abc def", "舰队司令", "a234567890123456789"}) {
        EXPECT_FALSE(AccountData::checkLand(bad, "secret1")) << bad;
    }
    EXPECT_FALSE(AccountData::checkRegister("abc123", "secret1", "secret2"));
    EXPECT_EQ(prompts.lastToast(), "两次输入不一致");
    for (const char* good : {"a@b.cd", ".a@b.c.d.e"}) EXPECT_TRUE(AccountData::isRightEmail(good)) << good;
    // In turn: too short, no dot, four dots where three still pass, dots at the edges or side by
    // side, a space, two @ signs, and nothing before the @.
    for (const char* bad :
         {"a@b.c", "a@bcde", "a@b.c.d.e.f", "a@.bcd", "a@bcd.", "a@b..c", "a b@c.d", "a@b@c.d", "@bc.de"}) {
        EXPECT_FALSE(AccountData::isRightEmail(bad)) << bad;
    }
}

TEST_F(AccountTest, RolledNamesPassTheRules) {
    for (int roll = 0; roll < 200; ++roll) {
        const std::string name = NameCheck::getPlayerSexByIdx(roll);
        EXPECT_TRUE(NameCheck::checkRoleName(name) && NameCheck::checkLength(name)) << name;
    }
    EXPECT_FALSE(NameCheck::checkRoleName(" \n "));
}

TEST_F(AccountTest, EveryPairTheDiceMayJoinFitsTheLengthLimit) {
    // Random rolls reach few of the pairs; a long part in the table shows only here.
    const auto& rows = NamePlayerDataTemplate::all();
    const auto fits = [](NameSex sex, const NamePlayerDataTemplate& row) {
        return row.sex == sex || row.sex == NameSex::Either;
    };
    for (const NameSex sex : {NameSex::Male, NameSex::Female}) {
        for (const auto& first : rows) {
            if (first.nametype != NamePart::First || !fits(sex, first)) continue;
            for (const auto& second : rows) {
                if (second.nametype != NamePart::Second || !fits(sex, second)) continue;
                // Pairs above 7 are left out, as the dice do not join them.
                if (first.wordnumber + second.wordnumber > 7) continue;
                const std::string name = first.name + "·" + second.name;
                // size() counts bytes: in UTF-8 the dot takes 2 and a common Chinese character 3.
                ASSERT_LE(name.size(), NameCheck::kMostNameBytes) << name;
            }
        }
    }
}

TEST_F(AccountTest, ARunLogsInOnce) {
    LoginHelperLogic::get().init();
    const auto logIn = [&](const char* content) {
        LoginHelperLogic::get().loginRequest("bundle");
        host.http.answer("/mix/login/quick", 200, fmt::format(R"({{"code":0,"content":{}}})", content));
    };
    // An empty list is a valid reply but names no account, so nobody is logged in.
    logIn("[]");
    EXPECT_FALSE(ServerConfig::get().WEB_LOGINED);
    logIn(R"([{"uid":"1","server":"127.0.0.1","port":9},{"uid":"2"}])");
    // Comes after a login has succeeded, so it must not replace the UID "1".
    logIn(R"([{"uid":"3"}])");
    EXPECT_EQ(ServerConfig::get().UID, "1");
    EXPECT_TRUE(AppControl::get().restartRequested());
}

TEST_F(AccountTest, ABindingThatFailsLeavesLaterSettingsWithThePlayer) {
    AccountData::get().init();
    ServerConfig::get().WEB_LOGINED = true;
    ServerConfig::get().UID = "42";
    // Refused, then unanswered: after either, a setting first used belongs to the player again.
    const std::vector<std::pair<int, std::string>> failures{{200, R"({"code":1})"}, {0, ""}};
    // Status 0 with no body stands for a request that got no answer.
    for (const auto& [status, body] : failures) {
        AccountData::get().reqBind("admiral", "anchor11");
        host.http.answer("/mix/account/bind", status, body);
        // A new name in each round, since the case at stake is a setting used for the first time
        // after the failure.
        const std::string name = fmt::format("after_{}", status);
        settings.setInteger(name, 2);
        // Reads the store beneath the helper, where a player's setting lies under the hash of UID
        // and name, such as "42_after_200".
        EXPECT_EQ(host.settings.getInteger(md5Hex("42_" + name)), 2) << "status " << status;
    }
}

}  // namespace
}  // namespace zorvy
