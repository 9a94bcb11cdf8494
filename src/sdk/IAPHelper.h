#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/Prompts.h"
#include "net/Model.h"
#include "sdk/Record.h"

namespace zorvy {

namespace web {
struct ReceiptVerdict;
}

/// Purchases in the App Store. The web server verifies every paid transaction before the store hears that it is done.
///
/// The host's IAPManager passes lists as JSON: transactions {transactionId, productId, receipt, state} to the purchase
/// callback, and verifications {transactionId, productId, verificationResult} from `completeVerifications`.
class IAPHelper : public Model<IAPHelper> {
public:
    /// Before the game-server login.
    void init();
    void buy(int productId);
    /// Has the store deliver again what was paid and not finished.
    void checkUnfinishedTransactions();

private:
    struct Transaction {
        std::string id;
        std::string productId;
        std::string receipt;  ///< Never logged.
    };
    using Batch = std::vector<Transaction>;

    void onLoginPassed();
    void onTransactions(const std::vector<Report>& transactions);
    bool isHeld(const std::string& transactionId) const;
    void verifyFirstBatch();
    void finishFirstBatch();
    void onVerdicts(const std::vector<web::ReceiptVerdict>& verdicts);
    void showTimeoutDialog();

    std::optional<std::string> storeUserId_;
    bool productsArrived_ = false;
    /// A reply does not name its request, so only the first batch is ever at the web server.
    std::deque<Batch> batches_;
    int lastProduct_ = 0;
    DialogId timeoutDialog_ = 0;
};

}  // namespace zorvy
