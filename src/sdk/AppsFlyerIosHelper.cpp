/*
 * Sends account, player and payment reports to the iOS host. The public functions only name the
 * fields; report logs each record and passes it on.
 */
#include "sdk/AppsFlyerIosHelper.h"

#include "base/Log.h"
#include "core/HostCall.h"
#include "host/HostInfo.h"
#include "sdk/Record.h"

namespace zorvy::AppsFlyerIosHelper {
namespace {

// The log line is written on every platform, but the host is called only on iOS. The method name
// must match the one on the host's side.
void report(const char* method, const Record& record) {
    logDebug("AppsFlyerIosHelper: {} = {}", method, toJson(record));
    if (HostInfo::get().isIos()) callIos("AppsFlyerIosHelper", method, record);
}

}  // namespace

void setAppsLoginWithAccountID(const AccountReport& account) {
    report("setAppsLoginWithAccountID", {{"accountIds", account.accountId},
                                         {"accountTypes", account.accountType},
                                         {"serverIds", account.serverId},
                                         {"roleNames", account.roleName},
                                         {"levels", account.level}});
}

void setAppsPlayerInfo(std::optional<int> level, std::optional<std::int64_t> power) {
    Record record;
    // An absent value is left out instead of being sent as 0. A level of 12 without a power sends
    // just the level, and with neither the report goes out empty.
    if (level) record.push_back({"level", *level});
    if (power) record.push_back({"power", *power});
    report("setAppsPlayerInfo", record);
}

void setAppsPayment(int contentId, const std::string& contentType, int revenue) {
    report("setAppsPayment", {{"contentIds", contentId}, {"contentTypes", contentType}, {"revenues", revenue}});
}

}  // namespace zorvy::AppsFlyerIosHelper
