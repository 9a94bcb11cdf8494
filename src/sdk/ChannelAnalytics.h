#pragma once

#include "core/Analytics.h"

namespace zorvy {

/// Hands what the features report to the analytics and attribution bridges.
class ChannelAnalytics final : public Analytics {
public:
    /// Fills Analytics, and switches the analytics bridge as Config says. Before the first step of the start-up.
    static void install();

    void setRegisterWithAccountID(const AccountReport& account) override;
    void setLoginWithAccountID(const AccountReport& account) override;
    void setEconomyData(std::string_view itemName, std::int64_t totalPrice, int amount) override;
    void setQuest(std::string_view questId, int questType, QuestStatus status) override;
    void setEvent(std::string_view eventName) override;
    void setAppsPlayerInfo(std::optional<int> level, std::optional<std::int64_t> power) override;
    void exitSdk() override;
};

}  // namespace zorvy
