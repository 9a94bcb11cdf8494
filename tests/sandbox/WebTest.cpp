/*
 * Calls the web server's entry point directly, without a network, and checks the JSON, the status
 * or the body that it answers. The account test is one long story in which each step depends on
 * what the earlier ones stored. Payments and restarts tie the web side to the game: a purchase
 * raises the player's cash, and an account outlives a restart on the same save file.
 */
#include "base/Files.h"
#include "tests/sandbox/SandboxTest.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/servers/WebReply.h"

namespace zorvy::sandbox {
namespace {

class WebTest : public SandboxTest {
protected:
    // The sandbox runs before the body of a test does, because the helpers below reach the server
    // through `Web::get()`. A test that calls `start` again restarts it on the same save file.
    WebTest() { start(PlayerKind::New); }

    static Json post(const std::string& path, const Form& form) {
        return Json::parse(Web::get().serve(std::string(Web::kPrefix) + path, form).body);
    }
    static int codeOf(const std::string& path, const Form& form) { return post(path, form)["code"]; }
};

TEST_F(WebTest, AGuestBindsChangesItsPasswordAndLogsInAgain) {
    const Json guest = post("/mix/login/tourist/get", {{"deviceId", "d1"}})["content"];
    const std::string openid = guest["openid"];
    EXPECT_EQ(guest["new"], 1);
    EXPECT_EQ(codeOf("/mix/account/bind", {{"openid", openid}, {"account", "ann"}, {"password", "first-digest"}}), 0);
    // The device now leads to the bound account, so the guest login returns its name.
    EXPECT_EQ(post("/mix/login/tourist/get", {{"deviceId", "d1"}})["content"]["account"], "ann");

    // The order matters. Once the password is modified, the login with "first-digest" gets 103;
    // "password/find" gets 111 until a mail is bound and 0 afterwards. The refused steps must
    // leave the account as it was for the later ones to pass.
    const struct {
        const char* path;
        Form form;
        int code;
    } steps[] = {
        {"/mix/account/register", {{"account", "ann"}, {"password", "x"}}, 101},
        {"/mix/account/bind", {{"openid", openid}, {"account", "bob"}, {"password", "x"}}, 121},
        {"/mix/login/quick", {{"deviceId", "d1"}, {"region", "1"}}, 121},
        {"/mix/account/login", {{"account", "bob"}, {"password", "x"}}, 102},
        {"/mix/account/password/modify", {{"openid", openid}, {"oldPassword", "x"}, {"newPassword", "y"}}, 103},
        {"/mix/account/password/modify",
         {{"openid", openid}, {"oldPassword", "first-digest"}, {"newPassword", "second-digest"}},
         0},
        {"/mix/account/login", {{"account", "ann"}, {"password", "first-digest"}}, 103},
        {"/mix/account/password/find", {{"account", "ann"}, {"mail", "a@b.cn"}}, 111},
        {"/mix/account/mail/bind", {{"openid", openid}, {"mail", "a"}}, 104},
        {"/mix/account/mail/bind", {{"openid", openid}, {"mail", "a@b.cn"}}, 0},
        {"/mix/account/mail/edit", {{"openid", openid}, {"password", "x"}, {"mail", "c@b.cn"}}, 103},
        {"/mix/account/password/find", {{"account", "ann"}, {"mail", "a@b.cn"}}, 0},
    };
    for (const auto& step : steps) EXPECT_EQ(codeOf(step.path, step.form), step.code) << step.path;

    commit();
    // The password sent must not stand in the save file as it was received.
    EXPECT_EQ(readFile(folder.path() / "player.save")->find("second-digest"), std::string::npos);
    // The restart shows that the account, its changed password and its openid come back from the
    // save.
    start(PlayerKind::New);
    EXPECT_EQ(post("/mix/account/login", {{"account", "ann"}, {"password", "second-digest"}})["content"]["openid"],
              openid);
}

TEST_F(WebTest, OnlyTheFirstPurchaseOfAProductHasItsBonus) {
    // Returns the cash gained by one payment. The commit collects what the payment pushes, which
    // the check of `DseUserData` reads before the next purchase forgets it.
    const auto buy = [this](const std::string& uid) {
        const std::int64_t before = player().cash();
        post("/desktop/pay", {{"uid", uid}, {"productId", "2"}});
        commit();
        return player().cash() - before;
    };
    const std::int64_t first = buy(playerUid());
    EXPECT_EQ(std::ranges::count(receivedNames(), "DseUserData"), 1);
    EXPECT_GT(player().viplevel(), 0);
    const std::int64_t second = buy(playerUid());
    EXPECT_GT(second, 0);
    EXPECT_GT(first, second);
    // A payment for another uid must not reach this player.
    EXPECT_EQ(buy("1"), 0);
}

TEST_F(WebTest, TheContentFolderIsIndexedAndNothingBesideItIsServed) {
    // Written before the restart, so that the file is there from the beginning of the run that
    // serves it.
    ASSERT_TRUE(writeFileAtomically(folder.path() / "content/art/a.txt", "abc"));
    start(PlayerKind::New);
    // The index gives the path below the content folder, the size, and the SHA-256 of "abc", of
    // which the first eight digits are compared.
    EXPECT_THAT(Web::get().serve("/cdn/ios/cells.xml", {}).body,
                testing::HasSubstr(R"(name="art/a.txt" size="3" sha256="ba7816bf)"));
    EXPECT_EQ(Web::get().serve("/cdn/android/art/a.txt", {}).body, "abc");
    // The save lies beside the content folder, and a path that climbs out with ".." gets 404.
    EXPECT_EQ(Web::get().serve("/cdn/ios/../player.save", {}).status, 404);
}

}  // namespace
}  // namespace zorvy::sandbox
