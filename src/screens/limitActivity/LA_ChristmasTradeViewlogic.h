#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "protocol/activity_exchange.pb.h"
#include "tables/ExchangeTables.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// A row of the treasure exchange as the screen shows it.
struct TradeRow {
    const TreasureExchangeTemplate* row = nullptr;
    bool canGet = false;
};

/// An exchange: the relics it takes, the reward, how often it was made, and its button.
class LA_ChristmasTradeNode : public ViewBaseLogic {
public:
    explicit LA_ChristmasTradeNode(int funcId);

    void UpdateInfo(const TradeRow& row, int index);

private:
    int funcId_;
    std::string timesFormat_;
    std::string countFormat_;
    /// Where the first and the last slot stand in the layout.
    std::optional<std::pair<float, float>> slotSpan_;
};

/// The treasure exchange: the relics that wishes bring, handed in for rewards, some a limited number of times.
class LA_ChristmasTradeViewlogic : public ViewBaseLogic {
public:
    static constexpr int kFallbackId = 39;
    static constexpr int kTokens[4] = {1073, 1074, 1075, 1076};

    struct CanGet {
        bool can = false;
        int timesLeft = 0;  ///< negative for rows without a limit
        RewardKind kind = RewardKind::None;
    };

    LA_ChristmasTradeViewlogic();

    static int getCurActivityID();
    static std::vector<std::string> getCurActivityParam();
    /// 1 the usual, 2 the festive.
    static int variant();
    static int specialToken() { return variant() == 2 ? 1072 : 1071; }
    static CanGet checkCanGet(int index);
    /// How many exchanges the relics held allow.
    static int getExchangeMax(int index);
    /// Exchanges the row once, or opens the picker for several.
    static void exchange(int funcId, const TreasureExchangeTemplate& row);

private:
    void initNetListener() override;
    void onOpen() override;
    void onClose() override;

    void redraw();
    void showCounters();
    void onData(const pb::DseTreasureExchangeDataRes& data);
    void onResult(const pb::DseTreasureExchangeResult& reply);

    int funcId_ = kFallbackId;
    std::vector<TradeRow> rows_;
    std::vector<std::string> counterFormats_;
    Ref<TableViewLogic<TradeRow, LA_ChristmasTradeNode>> list_;
};

}  // namespace zorvy
