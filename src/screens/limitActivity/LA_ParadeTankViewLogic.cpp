#include "screens/limitActivity/LA_ParadeTankViewLogic.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "components/items/Comp_ItemIconNode.h"
#include "core/BroadcastManager.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Wallet.h"
#include "core/events/MenuEvents.h"
#include "core/events/ViewEvents.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/text/RichText.h"
#include "model/activity/ActivityTimers.h"
#include "model/activity/ActivityType.h"
#include "model/activity/LimitActivityManager.h"
#include "model/activity/LuckActivities.h"
#include "model/activity/Replies.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "model/player/Rewards.h"
#include "routes/RewardRoutes.h"
#include "screens/limitActivity/DrawRankRows.h"
#include "screens/limitActivity/DrawRecord.h"
#include "tables/RankTypes.h"
#include "tables/ShipTables.h"

namespace zorvy {
namespace {

constexpr int kMoveTag = 4801;
constexpr float kCrossings[] = {10, 15, 20};
constexpr float kEndX = -1.3F;
constexpr float kEndY = -150;
constexpr int kTen = 10;
constexpr int kIconsPerRow = 4;
constexpr Color kOwnRow{0, 255, 0};
constexpr int kCostOfOneField = 3;
constexpr int kCostOfTenField = 4;
enum Present { kFree = 0, kPaidOne = 1, kPaidTen = 2 };

int numberOf(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

int paradeField(int position) {
    const LimitActivityManager::ParadeParameters parade = LimitActivityManager::getParadeTankDataAndType();
    return position >= 1 && position <= static_cast<int>(parade.fields.size()) ? numberOf(parade.fields[position - 1])
                                                                               : 0;
}

const pb::DseParadeData& state() {
    return LuckActivities::get().getParadeData();
}

std::string remainingText(const std::string& format, const ParadeTankTemplate& formation) {
    const std::optional<int> left = paradeRemaining(state(), formation);
    return BroadcastManager::concatStr(format, {left ? std::to_string(*left) : getLang("无限制")});
}

float crossingOf(int velocity) {
    return kCrossings[std::clamp(velocity, 1, 3) - 1];
}

}  // namespace

std::vector<const ParadeTankTemplate*> paradeFormations(int kind) {
    std::vector<const ParadeTankTemplate*> formations;
    for (const ParadeTankTemplate& row : ParadeTankTemplate::all()) {
        if (row.type == kind) formations.push_back(&row);
    }
    std::ranges::stable_sort(formations, {}, &ParadeTankTemplate::order);
    return formations;
}

int paradePresented(const pb::DseParadeData& data, int formation) {
    for (int i = 0; i < data.id_size(); ++i) {
        if (data.id(i) == formation) return i < data.times_size() ? data.times(i) : 0;
    }
    return 0;
}

std::optional<int> paradeRemaining(const pb::DseParadeData& data, const ParadeTankTemplate& formation) {
    if (!formation.hasLimit()) return std::nullopt;
    const std::int64_t left = std::int64_t{formation.limint} - paradePresented(data, formation.ID);
    return static_cast<int>(std::clamp<std::int64_t>(left, INT32_MIN, INT32_MAX));
}

int wrapParadeIndex(int index, int count) {
    if (count <= 0) return index;
    if (index > count) return 1;
    if (index < 1) return count;
    return index;
}

LA_ParadeTankRankNodeViewLogic::LA_ParadeTankRankNodeViewLogic()
    : ViewBaseLogic("limitActivity/LimitActivity_MilitaryexerciseRankNode") {}

void LA_ParadeTankRankNodeViewLogic::UpdateInfo(const pb::RankPlayer& row, int) {
    const int rank = row.rank();
    text("DiscountRankView_Text_Rank").setVisible(rank > 3);
    text("DiscountRankView_Text_Rank").setString(std::to_string(rank));
    for (int place = 1; place <= 3; ++place)
        image(fmt::format("DIscountRankView_Sprite_Rank{}", place)).setVisible(rank == place);
    text("DiscountRankView_Text_Name").setString(row.name());
    text("DiscountRankView_Text_Point").setString(getLang("%s次", std::to_string(row.score())));
    const Color colour = row.uid() == PlayerData::get().userid ? kOwnRow : palette::white;
    text("DiscountRankView_Text_Rank").setColor(colour);
    text("DiscountRankView_Text_Name").setColor(colour);
}

LA_ParadeTankFlowerViewLogic::LA_ParadeTankFlowerViewLogic(std::vector<const ParadeTankTemplate*> formations, int index)
    : ViewBaseLogic("limitActivity/LimitActivity_MilitaryexerciseshipLayer", SECOND_LYAER),
      formations_(std::move(formations)),
      index_(index) {}

void LA_ParadeTankFlowerViewLogic::initNetListener() {
    registerNetListener<pb::DseParade>([this](const pb::DseParade& reply) { onPresent(reply); });
}

void LA_ParadeTankFlowerViewLogic::initEventListener() {
    registerEventListener<event::ParadeTankUpdate>([this] { show(); });
    registerEventListener<event::chooseParadeTank>([this](const event::chooseParadeTank& chosen) {
        const auto found = std::ranges::find(formations_, chosen.id, &ParadeTankTemplate::tankid);
        if (found != formations_.end()) index_ = static_cast<int>(found - formations_.begin()) + 1;
        show();
    });
}

void LA_ParadeTankFlowerViewLogic::onOpen() {
    node("Panel_1").setVisible(true);
    node("Panel_2").setVisible(false);
    leftFormat_ = text("Text_left_times").getString();
    desFormat_ = text("Text_des_format").getString();
    btnFormat_ = text("Text_btn_2").getString();
    freeFormat_ = text("Text_free_times").getString();
    text("Text_cost_1").setString(std::to_string(LA_ParadeTankViewLogic::costOfOne()));
    text("Text_cost_2").setString(std::to_string(LA_ParadeTankViewLogic::costOfTen()));
    onClick("Button_1", [this] { presentOnce(); });
    onClick("Button_10", [this] { presentTen(); });
    onClick("Button_left", [this] {
        index_ = wrapParadeIndex(index_ - 1, static_cast<int>(formations_.size()));
        show();
    });
    onClick("Button_right", [this] {
        index_ = wrapParadeIndex(index_ + 1, static_cast<int>(formations_.size()));
        show();
    });
    onClick("Button_quickchoose", [this] { openScreen<LA_ParadeTankChooseViewLogic>(formations_); });
    onClick("pic_tank", [this] {
        if (formations_.empty()) return;
        postEvent(event::MenuOpt_OpenView{
            .name = MenuView::tank_showOne, .id = formations_[index_ - 1]->tankid, .bExist = false, .bQuick = false});
    });
    closeOnClick("Button_close");
    show();
}

void LA_ParadeTankFlowerViewLogic::onClose() {
    postEvent(event::CloseFlowerView{});
}

void LA_ParadeTankFlowerViewLogic::show() {
    if (formations_.empty()) return;
    const ParadeTankTemplate& formation = *formations_[index_ - 1];
    const TankDataTemplate& ship = TankDataTemplate::findOrBlank(formation.tankid);
    text("Text_name").setString(formation.name);
    text("Text_left_times").setString(remainingText(leftFormat_, formation));
    node<RichText>("Text_des")
        .setRuns(
            {{.text = BroadcastManager::concatStr(desFormat_, {ship.name}), .color = palette::white, .fontSize = 18}});
    image("pic_tank").setPicture(IconInfo::getTankImage(formation.tankid));
    image("detail_bg_1").setPicture(IconInfo::getTankQualityBgImage(ship.quality, IconInfo::QualityBg::Ship));
    const int free = state().freetimes();
    node("Text_btn_1").setVisible(free <= 0);
    text("Text_btn_2").setVisible(free > 0);
    text("Text_btn_2").setString(BroadcastManager::concatStr(btnFormat_, {std::to_string(free)}));
    text("Text_free_times").setVisible(free > 0);
    text("Text_free_times").setString(BroadcastManager::concatStr(freeFormat_, {std::to_string(free)}));
}

void LA_ParadeTankFlowerViewLogic::presentOnce() {
    if (formations_.empty()) return;
    const ParadeTankTemplate& formation = *formations_[index_ - 1];
    const std::optional<int> left = paradeRemaining(state(), formation);
    if (left && *left <= 0) return showTips(getLang("该方阵献花次数已达上限"));
    pb::DceParade request;
    request.set_id(formation.ID);
    if (state().freetimes() > 0) {
        request.set_type(kFree);
    } else if (PlayerData::get().cash >= LA_ParadeTankViewLogic::costOfOne()) {
        request.set_type(kPaidOne);
    } else {
        return showPayDlg();
    }
    presentAsked_ = request.type();
    sendRequest(request);
}

void LA_ParadeTankFlowerViewLogic::presentTen() {
    if (formations_.empty()) return;
    const ParadeTankTemplate& formation = *formations_[index_ - 1];
    const std::optional<int> left = paradeRemaining(state(), formation);
    if (left && *left <= 0) return showTips(getLang("该方阵献花次数已达上限"));
    if (left && *left < kTen) return showTips(getLang("该方阵献花次数不足"));
    if (PlayerData::get().cash < LA_ParadeTankViewLogic::costOfTen()) return showPayDlg();
    pb::DceParade request;
    request.set_id(formation.ID);
    request.set_type(kPaidTen);
    presentAsked_ = kPaidTen;
    sendRequest(request);
}

void LA_ParadeTankFlowerViewLogic::onPresent(const pb::DseParade& reply) {
    if (refused(reply.res(),
                {"配表错误", "活动关闭", "该方阵献花次数已达上限", "没有免费次数", "钻石不足", "配件数量达到上限"}))
        return;
    std::vector<Reward> rewards = reply.has_drop() ? toRewards(reply.drop()) : std::vector<Reward>{};
    if (rewards.empty()) return;
    const auto again = [this](bool ten) {
        return guard([this, ten] {
            if (!isOpen()) return;
            ten ? presentTen() : presentOnce();
        });
    };
    if ((reply.has_type() ? reply.type() : presentAsked_) == kPaidTen) {
        open(route::RewardMore{
            .list = std::move(rewards),
            .again = {.cbL = again(true), .strL = getLang("再献10次"), .cost = LA_ParadeTankViewLogic::costOfTen()}});
        return;
    }
    open(route::RewardOne{.data = rewards.front(),
                          .again = {.cbL = again(false),
                                    .freeTimes = state().freetimes(),
                                    .strL = getLang("再献1次"),
                                    .cost = LA_ParadeTankViewLogic::costOfOne()}});
}

LA_ParadeTankChooseViewLogic::LA_ParadeTankChooseViewLogic(std::vector<const ParadeTankTemplate*> formations)
    : ViewBaseLogic("limitActivity/LimitActivity_MilitaryexerciseshipLayer", SECOND_LYAER),
      formations_(std::move(formations)) {}

void LA_ParadeTankChooseViewLogic::onOpen() {
    node("Panel_1").setVisible(false);
    node("Panel_2").setVisible(true);
    text("txt_title").setString(getLang("选择方阵"));
    onClick(node("Panel_2").child("Button_close_2"), [this] { closeView(); });
    using Cells = TableViewLogic<const ParadeTankTemplate*>;
    auto cells = make<Cells>(
        *this, "Panel_list", "limitActivity/LimitActivity_MilitaryexerciseChooseCell",
        [this](ViewBaseLogic& cell, const ParadeTankTemplate* const& formation, int) {
            const Reward ship{RewardKind::Tank, formation->tankid, 1};
            Comp_ItemIconNode& icon = itemIcon(cell.node("Node_icon"));
            icon.UpdateInfo(ship);
            icon.setAllowClick(false);
            cell.onClick(cell.node("Node_icon"), [this, ship] {
                postEvent(event::ClickItemData{.type = static_cast<int>(ship.type), .id = ship.id, .count = 1});
                closeView([ship] {
                    postEvent(event::chooseParadeTank{.type = static_cast<int>(ship.type), .id = ship.id, .count = 1});
                });
            });
        },
        ListSettings{.slots = kIconsPerRow, .gap = 8});
    cells->reloadData(formations_);
    rows_ = cells;
}

void LA_ParadeTankChooseViewLogic::onClose() {
    if (rows_) rows_->close();
}

LA_ParadeTankViewLogic::LA_ParadeTankViewLogic()
    : ViewBaseLogic("limitActivity/LimitActivity_MilitaryexerciseshipView", BASE_II_LYAER) {}

int LA_ParadeTankViewLogic::costOfOne() {
    return paradeField(kCostOfOneField);
}

int LA_ParadeTankViewLogic::costOfTen() {
    return paradeField(kCostOfTenField);
}

void LA_ParadeTankViewLogic::initNetListener() {
    registerNetListener<pb::DseRankList>([this](const pb::DseRankList& reply) { onRank(reply); });
}

void LA_ParadeTankViewLogic::initEventListener() {
    registerEventListener<event::ParadeTankUpdate>([this] { refresh(); });
    registerEventListener<event::ParadeTankChangeId>(
        [this](const event::ParadeTankChangeId& change) { changeFormation(change.step); });
    registerEventListener<event::chooseParadeTank>([this](const event::chooseParadeTank& chosen) {
        if (flowersOpen_) return;
        const auto found = std::ranges::find(formations_, chosen.id, &ParadeTankTemplate::tankid);
        openFlowers(found == formations_.end() ? 1 : static_cast<int>(found - formations_.begin()) + 1);
    });
    registerEventListener<event::CloseFlowerView>([this] { flowersOpen_ = false; });
}

void LA_ParadeTankViewLogic::onOpen() {
    using Type = ActivityType;
    formations_ = paradeFormations(LimitActivityManager::getParadeTankDataAndType().variant.value_or(1));
    current_ = 1;
    flowersOpen_ = false;
    sailing_ = false;
    leftFormat_ = text("Text_left_times").getString();
    btnFormat_ = text("Text_btn_2").getString();
    scoreFormat_ = text("Text_myrank_1").getString();
    rankFormat_ = text("Text_myrank_2").getString();
    showActivityTitle(*this, Type::TYPE_PARADETANK);

    onClick("Button_left", [] { postEvent(event::ParadeTankChangeId{-1}); });
    onClick("Button_right", [] { postEvent(event::ParadeTankChangeId{1}); });
    onClick("Button_quickchoose", [this] { openScreen<LA_ParadeTankChooseViewLogic>(formations_); });
    onClick("Button_flowers", [this] {
        if (formations_.empty()) return;
        const std::optional<int> left = paradeRemaining(state(), *formations_[current_ - 1]);
        if (left && *left <= 0) return showTips(getLang("该方阵献花次数已达上限"));
        openFlowers(current_);
    });
    // As the activity's own buttons have it: the first opens the rewards, the second the recharge page.
    onClick("Button_charge", [] { postEvent(event::Show_LimitActivity_RewardView{.type = 11, .param = 10100}); });
    onClick("Button_reward", [] { postEvent(event::MenuOpt_OpenView{MenuView::pay}); });
    const auto foldRanking = [this] {
        const bool shown = node("Panel_rank").isVisible();
        node("Panel_rank").setVisible(!shown);
        node("Button_rank").setVisible(shown);
    };
    onClick("Panel_touch", foldRanking);
    onClick("Button_rank", foldRanking);
    closeOnClick("Button_close");
    node("Button_rank").setVisible(false);

    scoreBar_.emplace(node("ProjectNode_2"), LimitActivityManager::getRewardPointByType(Type::TYPE_PARADETANK));
    scoreBar_->setScore(0, scoreBar_->record().highScore);
    for (int slot = 1; slot <= kShips; ++slot) {
        Node& ship = node(fmt::format("ProjectNode_tank_{}", slot));
        ship.child("img_ship").setVisible(false);
        ship.child("txt_mingcheng").setVisible(false);
    }
    Label& period = text("Text_time");
    if (const pb::FuncSwitchData* record = drawRecord(Type::TYPE_PARADETANK))
        period.setString(periodText(record, period.getString()));
    text("Text_cost_1").setString(std::to_string(costOfOne()));
    ActivityTimers::get().showFiveMinCD(period, Type::TYPE_PARADETANK);
    ActivityTimers::get().StarTickRankView(Type::TYPE_PARADETANK);

    ranking_ = make<TableViewLogic<pb::RankPlayer, LA_ParadeTankRankNodeViewLogic>>(
        *this, "Panel_list", ListSettings{.gap = 0, .emptyNote = "txt_empty"});
    ranking_->reloadData({});
    Node& fleet = node("Panel_zhanjian");
    start_ = fleet.getPosition();
    end_ = {kEndX * Director::get().getWinSize().width, kEndY};

    pb::DceRankList ranking;
    ranking.set_type(RANKLIST_TYPE::ParadeTank);
    sendRequest(ranking);
    sendRequest(pb::DceParadeData{});
}

void LA_ParadeTankViewLogic::onClose() {
    ActivityTimers::get().clearFiveMinCD();
    ActivityTimers::get().StopTickRankView();
    node("Panel_zhanjian").stopActionByTag(kMoveTag);
    if (ranking_) ranking_->close();
    for (const Ref<ViewBaseLogic>& wake : wakes_) wake->closeView(kAtOnce);
    wakes_.clear();
    flowersOpen_ = false;
    sailing_ = false;
}

void LA_ParadeTankViewLogic::refresh() {
    // The server's counts are summed without overflowing, whatever they hold.
    std::int64_t flowers = 0;
    for (const int times : state().times()) flowers += times;
    const int score = static_cast<int>(std::clamp<std::int64_t>(flowers, INT32_MIN, INT32_MAX));
    scoreBar_->setScore(score, scoreBar_->record().highScore);
    const int free = state().freetimes();
    node("Text_btn_1").setVisible(free <= 0);
    text("Text_btn_2").setVisible(free > 0);
    text("Text_btn_2").setString(BroadcastManager::concatStr(btnFormat_, {std::to_string(free)}));
    if (formations_.empty()) return;
    const ParadeTankTemplate& formation = *formations_[current_ - 1];
    text("Text_name").setString(formation.name);
    text("Text_left_times").setString(remainingText(leftFormat_, formation));
    if (!std::exchange(sailing_, true)) showFormation();
}

void LA_ParadeTankViewLogic::showFormation() {
    if (formations_.empty()) return;
    const ParadeTankTemplate& formation = *formations_[current_ - 1];
    const TankDataTemplate& ship = TankDataTemplate::findOrBlank(formation.tankid);
    text("Text_name").setString(formation.name);
    text("Text_left_times").setString(remainingText(leftFormat_, formation));
    for (int slot = 1; slot <= kShips; ++slot) {
        Node& place = node(fmt::format("ProjectNode_tank_{}", slot));
        auto& picture = place.child<Sprite>("img_ship");
        picture.setVisible(true);
        picture.setPicture(IconInfo::getTankByModuleID(formation.tankid));
        auto& label = place.child<Label>("txt_mingcheng");
        label.setVisible(true);
        label.setString(ship.name);
        label.setColor(PropertyKey::getColor(ship.quality));
        if (static_cast<int>(wakes_.size()) < slot) {
            wakes_.push_back(make<ViewBaseLogic>("limitActivity/LimitActivity_MilitaryexerciseSeaViewNobe"));
            wakes_.back()->openView(&place.child("Panel_1"), this);
            wakes_.back()->play(true);
        }
        Node& wake = wakes_[slot - 1]->node("sprite_move");
        const std::vector<double>& sea = formation.shipsea;
        if (sea.size() >= 5) {
            wake.setPosition({static_cast<float>(sea[0]), static_cast<float>(sea[1])});
            wake.setScaleX(static_cast<float>(sea[2]));
            wake.setScaleY(static_cast<float>(sea[3]));
            wake.setRotation(static_cast<float>(sea[4]));
        }
    }
    Node& fleet = node("Panel_zhanjian");
    fleet.stopActionByTag(kMoveTag);
    fleet.setPosition(start_);
    fleet.runAction(act::tagged(kMoveTag, act::sequence(act::moveTo(crossingOf(formation.velocity), end_),
                                                        act::call([] { postEvent(event::ParadeTankChangeId{1}); }))));
}

void LA_ParadeTankViewLogic::changeFormation(int step) {
    current_ += step;
    if (formations_.empty()) return;
    current_ = wrapParadeIndex(current_, static_cast<int>(formations_.size()));
    showFormation();
}

void LA_ParadeTankViewLogic::openFlowers(int index) {
    if (formations_.empty()) return;
    flowersOpen_ = true;
    openScreen<LA_ParadeTankFlowerViewLogic>(formations_, index);
}

void LA_ParadeTankViewLogic::onRank(const pb::DseRankList& reply) {
    text("Text_myrank_1").setString(BroadcastManager::concatStr(scoreFormat_, {std::to_string(reply.score())}));
    const bool listed = reply.rank() >= 1 && reply.rank() <= 10;
    text("Text_myrank_2")
        .setString(
            BroadcastManager::concatStr(rankFormat_, {listed ? std::to_string(reply.rank()) : getLang("未上榜")}));
    ranking_->reloadData({reply.data().list().begin(), reply.data().list().end()});
}

}  // namespace zorvy
