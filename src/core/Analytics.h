#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Run.h"

namespace zorvy {

struct AccountReport {
    std::string accountId;
    std::string accountType;
    std::string serverId;
    std::string roleName;
    int level = 0;
};

enum class QuestStatus { Lost = -1, Started = 0, Won = 1 };

/// Where features report what the player does, which `sdk` fills. This edition reports nothing.
class Analytics : public Service<Analytics> {
public:
    virtual ~Analytics() = default;

    virtual void setRegisterWithAccountID(const AccountReport& /*account*/) {}
    virtual void setLoginWithAccountID(const AccountReport& /*account*/) {}
    /// Gold or diamonds were spent.
    virtual void setEconomyData(std::string_view /*itemName*/, std::int64_t /*totalPrice*/, int /*amount*/) {}
    virtual void setQuest(std::string_view /*questId*/, int /*questType*/, QuestStatus /*status*/) {}
    /// A step of the start-up funnel.
    virtual void setEvent(std::string_view /*eventName*/) {}
    /// What a push of the player record carried.
    virtual void setAppsPlayerInfo(std::optional<int> /*level*/, std::optional<std::int64_t> /*power*/) {}
    virtual void exitSdk() {}
};

}  // namespace zorvy
