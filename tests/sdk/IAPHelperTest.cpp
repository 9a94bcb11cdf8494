/*
 * Plays both the store and the web server to the app-store purchase code behind FBIosHelper. A
 * test delivers transactions through the recorded purchase callback, answers the verification
 * request that this leads to, and reads back which results went to completeVerifications. The
 * fixture's constructor has already logged in, so a test body starts after one login.
 */
#include "model/player/PropertyKey.h"
#include "protocol/session.pb.h"
#include "tests/sdk/SdkTest.h"

namespace zorvy {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class IAPHelperTest : public SdkTest {
protected:
    static constexpr const char* kVerifyPath = "/ios/pay/callback";

    IAPHelperTest() {
        Config::get().appStore = true;
        EXPECT_TRUE(start("FBIosHelper").loginRequest());
        passLogin();
    }

    void passLogin() {
        pb::DseAuthState state;
        state.set_pass(true);
        NetMessageSystem::get().simulateDispatchMessage(state);
    }

    void deliver(std::initializer_list<std::string> ids, int state = 0) {
        std::vector<Record> transactions;
        for (const std::string& id : ids)
            transactions.push_back({{"transactionId", id}, {"receipt", "R" + id}, {"state", state}});
        callBack("registerPurchaseCallback", 0, toJsonList(transactions));
    }

    /// Everything that the store was told, as "id=result".
    std::vector<std::string> completed() {
        std::vector<std::string> results;
        for (const BridgeCall& call : host.bridge.callsTo("completeVerifications")) {
            for (const Report& entry : readReportList(std::get<std::string>(call.arguments.at(0).value))) {
                results.push_back(entry["transactionId"] + "=" + entry["verificationResult"]);
            }
        }
        return results;
    }
};

TEST_F(IAPHelperTest, IntroducesThePlayerOnceAndAsksForProductsUntilTheyCome) {
    // With the constructor's this makes three logins, yet the player is introduced once. The empty
    // product list between them does not settle the product request, hence two of those.
    passLogin();
    callBack("registerProductCallback", 0, "[]");
    passLogin();
    EXPECT_EQ(host.bridge.callsTo("setUserId").size(), 1u);
    EXPECT_EQ(host.bridge.callsTo("requestProductData").size(), 2u);
    EXPECT_EQ(lastCall("requestProductData").arguments.size(), 8u);
}

TEST_F(IAPHelperTest, AReplySettlesOnlyTheTransactionsOfItsRequest) {
    deliver({"a", "b"});
    deliver({"a", "c"});
    deliver({"failed"}, 1);
    // The first delivery's request is still the last one sent, so the second delivery waits for
    // its reply. The two receipts are joined by a bar, encoded as %7C.
    EXPECT_THAT(lastWebBody(), EndsWith("receipt=Ra%7CRb"));
    answerWeb(kVerifyPath, R"([{"code":0,"transaction_id":"a"}])");
    // The reply leaves b out, which counts as a refusal.
    EXPECT_THAT(completed(), ElementsAre("a=true", "b=false"));

    // The transaction a was already in hand when it came a second time, so the next request
    // carries c alone.
    EXPECT_THAT(lastWebBody(), EndsWith("receipt=Rc"));
    answerWeb(kVerifyPath, R"([{"code":0,"transaction_id":"c"}])");
    EXPECT_THAT(completed(), ElementsAre("a=true", "b=false", "c=true"));
    EXPECT_THAT(prompts.toasts, ElementsAre("支付失败", "支付成功", "支付失败", "支付成功"));
}

TEST_F(IAPHelperTest, WithoutAVerdictAPaidTransactionStaysWithTheStore) {
    deliver({"a"});
    deliver({"b"});
    host.http.answer(kVerifyPath, 500);
    answerWeb(kVerifyPath, R"([{"code":5006}])");
    deliver({"a"});
    answerWeb(kVerifyPath, R"([{"code":5006}])");
    // Three replies without a verdict give two reports, both under the id IDFortimeOut. Neither a
    // nor b is named, and delivering a again led to a new request.
    EXPECT_THAT(completed(), ElementsAre("IDFortimeOut=false", "IDFortimeOut=false"));

    EXPECT_EQ(prompts.dialogsOpened, 1);
    const FakePrompts::Dialog& timedOut = prompts.dialogs.back();
    EXPECT_EQ(timedOut.title, "温馨提示");
    ASSERT_EQ(timedOut.pieces.size(), 2u);
    EXPECT_EQ(timedOut.pieces[0].str, "服务器验证超时，重新请求验证\n \n");
    // The promise of a later retry stands beneath, in the grey of the notes.
    EXPECT_EQ(timedOut.pieces[1].color, PropertyKey::getBaseGrayColor());
    EXPECT_EQ(timedOut.pieces[1].size, 20);
    EXPECT_TRUE(timedOut.bgClick);
    prompts.pressRight();
    EXPECT_EQ(host.bridge.callsTo("checkUnfinishedTransactions").size(), 1u);
}

}  // namespace
}  // namespace zorvy
