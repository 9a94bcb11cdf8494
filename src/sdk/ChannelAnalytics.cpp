/*
 * Turns the typed reports of the features into named records and sends them through ReyunHelper,
 * while the player's level and power go to AppsFlyerIosHelper instead. The class has no state of
 * its own: install puts it behind Analytics in the current Run and then sets up ReyunHelper from
 * Config.
 */
#include "sdk/ChannelAnalytics.h"

#include "core/Config.h"
#include "sdk/AppsFlyerIosHelper.h"
#include "sdk/ReyunHelper.h"

namespace zorvy {
namespace {

Record accountRecord(const AccountReport& account) {
    return {{"accountId", account.accountId},
            {"accountType", account.accountType},
            {"serverId", account.serverId},
            {"roleName", account.roleName}};
}

}  // namespace

void ChannelAnalytics::install() {
    Run::current().provide<Analytics>(std::make_unique<ChannelAnalytics>());
    ReyunHelper::get().init(Config::get().analytics);
}

void ChannelAnalytics::setRegisterWithAccountID(const AccountReport& account) {
    ReyunHelper::get().send("setRegisterWithAccountID", accountRecord(account));
}

void ChannelAnalytics::setLoginWithAccountID(const AccountReport& account) {
    // The level goes only with a login; a registration sends just the four shared fields.
    ReyunHelper::get().send("setLoginWithAccountID", accountRecord(account) + Record{{"level", account.level}});
}

void ChannelAnalytics::setEconomyData(std::string_view itemName, std::int64_t totalPrice, int amount) {
    ReyunHelper::get().send(
        "setEconomy", {{"itemName", std::string(itemName)}, {"itemTotalPrice", totalPrice}, {"itemAmount", amount}});
}

void ChannelAnalytics::setQuest(std::string_view questId, int questType, QuestStatus status) {
    // The status travels as the enum's integer, so renumbering QuestStatus changes what is
    // reported.
    ReyunHelper::get().send(
        "setQuest",
        {{"questId", std::string(questId)}, {"questType", questType}, {"status", static_cast<int>(status)}});
}

void ChannelAnalytics::setEvent(std::string_view eventName) {
    ReyunHelper::get().send("setEvent", {{"eventName", std::string(eventName)}});
}

void ChannelAnalytics::setAppsPlayerInfo(std::optional<int> level, std::optional<std::int64_t> power) {
    AppsFlyerIosHelper::setAppsPlayerInfo(level, power);
}

void ChannelAnalytics::exitSdk() {
    ReyunHelper::get().exitSdk();
}

}  // namespace zorvy
