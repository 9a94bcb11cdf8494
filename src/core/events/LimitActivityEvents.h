/*
 * Describes changes in limited-time activities as small structs. Many are empty and only signal
 * that something happened; others hold numbers, or a pointer to a pb message whose class is merely
 * forward-declared here. Those pointers are raw and start as null, so the structs neither own nor
 * free a message, and copying one copies just the address. Code that looks inside a message has to
 * include its full definition.
 */
#pragma once

// Events about limited-time activities.

namespace pb {
class DseEveryDayCharge;
class DseEveryDayChargeData;
class DseExchangeLuckyCat;
class DseHappyCharge;
class DseHappyChargeBroadData;
class DseHappyChargeData;
class DseHappyChargeResData;
class DseLimitTank;
class DseLuckyWheel;
class DseMoneyFly;
class DseRealArsenal;
class DseTomorrowGive;
class DseTurnover;
}  // namespace pb

namespace zorvy::event {

struct LimitActivity_Update_SuperDouble {};
struct LimitActivity_UpdateData {};

struct LimitActivity_OpenView {
    int type = 0;
};

struct LimitActivity_FightUpdate {};
struct LimitActivity_SuperExchangeUpdate {};
struct LimitActivity_TurnOverUpdate {};

struct Show_LimitActivity_RewardView {
    int type = 0;
    int param = 0;
};

struct LimitTank_Update {};

struct LimitTank_Raffle {
    const pb::DseLimitTank* reply = nullptr;
};

struct LA_EveryDayRecharge_Update {};
struct LA_RechargeReward_Update {};
struct LA_SingleRecharge_Update {};
struct LA_RechargeRebate_Update {};
struct LA_NewRecruit_Update {};
struct LA_LuckyCatData_Update {};

struct LA_LuckyCatExchange {
    const pb::DseExchangeLuckyCat* reply = nullptr;
};

// Carries a number where LA_LuckyCatExchange carries the reply, so there is no message to read
// here.
struct LA_LuckyCatRefused {
    int res = 0;
};

struct LA_LuckyCatAction {};
struct LA_ExpenseReward_Update {};
struct LimitActivity_ClickUpdate {};
struct LA_BoxExchangeData {};

struct LA_LuckyWheelAction {
    const pb::DseLuckyWheel* reply = nullptr;
};

struct LA_LuckyWheelUpdate {};
/// The server refused the spin; the screen may be used again.
struct LA_LuckyWheelRefused {
    int res = 0;
};
struct LA_SevenFestivalData {};
struct RedPaperFly_Update {};

struct RedPaperFly_Success {
    const pb::DseMoneyFly* reply = nullptr;
};

struct ArmorArsenal_Update {};

struct ArmorArsenal_Donate {
    const pb::DseRealArsenal* reply = nullptr;
};

struct LimitActivity_TurnOver_Start {};

struct LimitActivity_TurnOver_Success {
    const pb::DseTurnover* reply = nullptr;
};

struct UpdateLARedFlag {};
struct Limit_Shop_Update {};
struct LACaptainExchangeUpdate {};
struct UpdateLimitCaptain {};

struct LA_CrazyDiscount_DataChange {};
struct LA_CrazyDiscountRank_DataChange {};
struct LA_CrazyDiscount_ShowScoreLimit {};
struct UpdataBaseChargeData {};
struct UpdataScoreChargeData {};

// Holds no id in spite of its name, only a relative step, so the receiver has to know the place it
// counts from.
struct ParadeTankChangeId {
    int step = 1;  ///< +1 or -1.
};

struct ParadeTankUpdate {};

struct ClickItemData {
    int type = 0;
    int id = 0;
    int count = 0;
};

// Has the same three fields as ClickItemData, yet is a separate type: C++ does not convert one to
// the other.
struct chooseParadeTank {
    int type = 0;
    int id = 0;
    int count = 0;
};

struct CloseFlowerView {};
struct OpenFireDataUpdate {};
struct CostSupplies_Limit {};
struct LA_Expedition_Refresh {};
struct ThinksgbInfoUpdate {};

struct ThinksgbUpdateSucc {
    const pb::DseTomorrowGive* reply = nullptr;
};

struct RechargeRequsetCal {
    const pb::DseHappyChargeData* reply = nullptr;
};

struct RechargeGetRequsetCal {
    const pb::DseHappyCharge* reply = nullptr;
};

struct RechargePayRequsetCal {
    const pb::DseHappyChargeResData* reply = nullptr;
};

struct RechargeBroadcast {
    // Null is an ordinary value here, so test it before reading the line.
    const pb::DseHappyChargeBroadData* line = nullptr;  ///< Null when the whole list was replaced.
};

struct EveryDayChargeData {
    const pb::DseEveryDayChargeData* reply = nullptr;
};

struct EveryDayChargeCallback {
    const pb::DseEveryDayCharge* reply = nullptr;
};

struct SevenDayDatas {};

// All four fields are ints, so a brace list in the wrong order, say giftid before day, would still
// compile. Keep the order of the fields, or name them when filling the struct.
struct SevenDayGetRewardCallBack {
    int day = 0;
    int group = 0;
    int indexNum = 0;
    int giftid = 0;
};

struct SevenDayBuyCallBack {
    int day = 0;
};

}  // namespace zorvy::event
