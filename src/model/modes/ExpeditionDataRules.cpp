// The expedition's rules, prices and texts.
#include "model/modes/ExpeditionData.h"

#include <algorithm>
#include <set>

#include "base/Random.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Wallet.h"
#include "model/player/Lookup.h"
#include "model/player/PropertyKey.h"
#include "tables/PartsTables.h"
#include "tables/RewardTables.h"

namespace zorvy {
namespace {

// Scenes are drawn by number from 1 up to this count, and the number picks an entry of the rules'
// BattleScene list.
constexpr int kBattleScenes = 3;
constexpr int kPurpleBox = 1;

const ExpeditionBaseDataTemplate& rules() {
    // Row 1 holds the whole rule set. The getters below read it through here on each call, so
    // nothing is cached in this file.
    return ExpeditionBaseDataTemplate::findOrBlank(1);
}

const ExpeditionBuffTemplate& buff(int buffid) {
    return ExpeditionBuffTemplate::findOrBlank(buffid);
}

/// The entry that a number counted from 1 names.
std::optional<int> entry(const std::vector<int>& list, std::int64_t number) {
    // The number is 64 bits wide so that a caller's product can be range-checked before it is used
    // as an index. With a list of 4, numbers 1 to 4 give entries 0 to 3, while 0 and 5 give
    // nullopt and leave the fallback to the caller.
    if (number < 1 || number > std::ssize(list)) return std::nullopt;
    return list[number - 1];
}

std::string textOf(std::string_view key) {
    return key.empty() ? "" : getLang(key);
}

}  // namespace

int ExpeditionData::getMinLevel() {
    return rules().MinLevel;
}

int ExpeditionData::getStarRate(int difficult) {
    return entry(rules().Multiplier, difficult).value_or(0);
}

int ExpeditionData::getFreeTimes() {
    return rules().FreeChallenge;
}

int ExpeditionData::getCanBuyTimes() {
    return rules().PaidChallenge;
}

const std::vector<int>& ExpeditionData::getCostByChallengeTimes() {
    return rules().ChallengeCost;
}

// Two limits end the buying: the paid attempts allowed and the length of the price list. With 2
// attempts already bought and a limit of 5, this reads the third price, or gives nullopt if the
// list has just two.
std::optional<int> ExpeditionData::nextChallengeCost() const {
    if (run_.buyclg() >= getCanBuyTimes()) return std::nullopt;
    return entry(rules().ChallengeCost, run_.buyclg() + 1);
}

// True only if an attempt is already there. Offering a purchase also returns false, because the
// buy is settled later in the dialog's callback, so the caller has to ask again afterwards.
bool ExpeditionData::checkChallenge() {
    if (run_.clgtimes() > 0) return true;
    if (run_.buyclg() < getCanBuyTimes()) {
        offerChallenge();
    } else {
        showTips(getLang("挑战次数不足"));
    }
    return false;
}

void ExpeditionData::offerChallenge() {
    // checkChallenge() tests just the paid limit, so the price can still be missing here when the
    // price list is shorter than that limit.
    const std::optional<int> price = nextChallengeCost();
    if (!price) return showTips(getLang("购买挑战次数已达上限"));
    const Color golden = PropertyKey::DEF_COLOR::golden;
    const int left = getCanBuyTimes() - run_.buyclg();
    createDiagBase({.title = getLang("购买挑战次数"),
                    .content = getLang("确定花费%s购买%s次挑战次数吗？\n \n您今天还可以购买%s次。"),
                    .rightCallback = [this, price] { buyChallenge(*price); }},
                   {{getLang("%s钻石", *price), golden}, {"1", golden}, {std::to_string(left), golden}});
}

void ExpeditionData::buyChallenge(int price) {
    // The dialog can stay open while the day changes. Reading the flag also clears it, so one
    // confirmation is turned away with a tip and the next one goes through.
    if (std::exchange(_isNewDay, false)) return showTips(getLang("挑战已经重置"));
    // The limit is tested again because the count may have moved since the dialog opened. The
    // price stays the one the player was shown.
    if (!nextChallengeCost()) return showTips(getLang("购买挑战次数已达上限"));
    if (canEnoughToPay({}, price)) sendRequest(pb::DceExpeditionBuyClg{});
}

int ExpeditionData::getRandomMap() {
    // Falls back to map 1 when the table has no entry for the number drawn.
    return entry(rules().BattleScene, Random::get().integer(1, kBattleScenes)).value_or(1);
}

int ExpeditionData::getExpeditionMoney(int difficult) const {
    // StageAward is one flat list, stage by stage, with the difficulties of a stage side by side.
    // If there were 3 difficulties, stage 2 at difficulty 1 would be entry 4. The product is taken
    // in 64 bits, and entry() rejects numbers outside the list.
    const std::int64_t number = (std::int64_t{getCurrIndex()} - 1) * kExpeditionDifficulties + difficult;
    for (const GiftDataTemplate* row : GiftDataTemplate::group(entry(rules().StageAward, number).value_or(0))) {
        if (row->type == RewardKind::ExpeditionMoney) return row->count;
    }
    return 0;
}

std::string ExpeditionData::getErrorInfo(int code) {
    return textOf(nameOf(code, {{1, "选择对手出错"},
                                {2, "策划配置出错"},
                                {3, "客户端参数错误"},
                                {4, "购买挑战次数上限"},
                                {5, "钻石不足"},
                                {6, "挑战次数不足"},
                                {16, "剩余星星不足"},
                                {17, "无法匹配对手"}}));
}

// Null when the reward stage has no treasure row. The methods that use it each supply their own
// fallback.
const ExpeditionTreasureTemplate* ExpeditionData::box() const {
    return ExpeditionTreasureTemplate::find(rewardStage());
}

int ExpeditionData::getTmpBuyTimes() const {
    return box() ? box()->BuyChestNum : 0;
}

int ExpeditionData::getCurrDiamondByBuyTimes(int n) const {
    return getAllDiamondByBuyTimes(n, n);
}

// Sums the prices of purchases first to last, both included and counted from 1. Purchases past the
// end of the price list add nothing, and a first below 1 starts at 1.
int ExpeditionData::getAllDiamondByBuyTimes(int first, int last) const {
    if (!box()) return 0;
    const std::vector<int>& prices = box()->BuyChestCost;
    int sum = 0;
    for (int n = std::max(first, 1); n <= last && n <= std::ssize(prices); ++n) sum += prices[n - 1];
    return sum;
}

int ExpeditionData::priceOfOpening(int count) const {
    if (count <= freeOpens_) return 0;
    // paidOpens_ counts the paid openings still left, so the difference is how many were bought.
    // With 10 allowed, 7 left and 2 free, opening 5 boxes pays for 3 of them, at prices 4, 5 and
    // 6.
    const int paidSoFar = std::max(getTmpBuyTimes() - paidOpens_, 0);
    return getAllDiamondByBuyTimes(paidSoFar + 1, paidSoFar + std::min(count - freeOpens_, getTmpBuyTimes()));
}

int ExpeditionData::getBoxOpenQuality() const {
    return box() ? box()->ChestQuality : kPurpleBox;
}

std::vector<const DropDataTemplate*> ExpeditionData::getPreviewRewards() const {
    std::vector<const DropDataTemplate*> rows;
    std::set<int> parts;
    for (const DropDataTemplate* row : DropDataTemplate::group(box() ? box()->PreviewDropID : 0)) {
        const bool isPiece = row->type == RewardKind::PartPiece;
        // Pieces of one part are shown once, by the first row that names it: pieces of parts 7, 7
        // and 9 give two rows. Rows of other kinds skip the set and are kept, repeats included.
        if (!isPiece || parts.insert(PartspiecesTemplate::findOrBlank(row->item).part_id).second) rows.push_back(row);
    }
    return rows;
}

ExpeditionBuffType ExpeditionData::getBuffTypeById(int buffid) {
    return buff(buffid).BuffType;
}

std::string ExpeditionData::getBuffNameById(int buffid) {
    return buff(buffid).BuffName;
}

int ExpeditionData::getBuffValueById(int buffid) {
    return buff(buffid).AttrNum;
}

std::vector<std::string> ExpeditionData::getBuffColorById(int buffid) {
    // An unknown buff gets one white entry instead of the blank row's colours, so the caller still
    // has a colour to draw with.
    return ExpeditionBuffTemplate::find(buffid) ? buff(buffid).DesColor : std::vector<std::string>{"ffffff"};
}

std::string ExpeditionData::getBuffDescById(int buffid) {
    return buff(buffid).Description;
}

int ExpeditionData::getCanUseBuffNum(int buffid) {
    // Reads the first entry of the buff's AttrID list, or 0 when that list is empty.
    return entry(buff(buffid).AttrID, 1).value_or(0);
}

std::string ExpeditionData::getBuffImgById(int buffid) {
    // Without the test an unknown buff would yield a name made of the extension alone.
    return ExpeditionBuffTemplate::find(buffid) ? buff(buffid).BUFFpic + ".png" : "";
}

int ExpeditionData::getBuffCostById(int buffid) {
    return buff(buffid).StarCost;
}

// Shows the text itself and returns nothing, unlike the getters above.
void ExpeditionData::getFlyDes(ExpeditionBuffType buffType) {
    using Type = ExpeditionBuffType;
    showTips(textOf(nameOf(buffType, {{Type::Attack, "全体上阵坦克攻击提升！"},
                                      {Type::Defence, "全体上阵坦克防御提升！"},
                                      {Type::HitPoints, "全体上阵坦克生命值提升！"},
                                      {Type::Heal, "成功恢复坦克血量！"},
                                      {Type::Repair, "损毁坦克修复完成！"},
                                      {Type::Critical, "全体上阵坦克暴击提升！"},
                                      {Type::Dodge, "全体上阵坦克闪避提升！"},
                                      {Type::Toughness, "全体上阵坦克韧性提升！"},
                                      {Type::Hit, "全体上阵坦克命中提升！"},
                                      {Type::Damage, "全体上阵坦克最终伤害提升！"},
                                      {Type::DamageReduction, "全体上阵坦克最终免伤提升！"}})));
}

}  // namespace zorvy
