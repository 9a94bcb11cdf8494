/*
 * Runs a ranking contest with three tabs (power, stars and arena), together with its ranking row
 * and its popups for rewards and rankings. curIdx_ is the tab in use: switchView changes it and
 * asks for that tab's ranking. The reply lands in updateList, which stores it in allRankData_
 * before redrawing the bar, the boxes and the top ten. Code that needs a score or rank must wait
 * for that reply, so event and tap handlers test for it first. Which boxes have been claimed is
 * read from EventActivities, not from the ranking.
 */
#include "screens/events/LA_FightRankViewLogic.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/Random.h"
#include "components/items/RewardRow.h"
#include "components/ranking/RankNode.h"
#include "core/ExplainId.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Time.h"
#include "core/events/ActivityEvents.h"
#include "core/events/GuideEvents.h"
#include "core/events/MenuEvents.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Blend.h"
#include "engine/widgets/ProgressBar.h"
#include "model/activity/ActivityType.h"
#include "model/activity/EventActivities.h"
#include "model/activity/EventSchedules.h"
#include "model/activity/LimitActivityManager.h"
#include "model/arena/ContendData.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "net/NetMessageSystem.h"
#include "protocol/activity_challenge.pb.h"
#include "routes/HelperRoutes.h"
#include "routes/Router.h"
#include "tables/ContestTables.h"
#include "tables/EventActivityTables.h"
#include "tables/RankTypes.h"
#include "tables/RewardTables.h"
#include "tables/ShipKinds.h"
#include "ui/toolkit/CCX.h"
#include "ui/toolkit/Motions.h"

namespace zorvy {
namespace {

using namespace FightRank;

/// A caption and its figure, as "当前排名：3".
std::string captioned(std::string_view key, const std::string& value) {
    return getLang(key) + "：" + value;
}

constexpr std::ptrdiff_t kTopTen = 10;
constexpr int kArenaLevel = 15;
constexpr std::size_t kPlayerIdLength = 4;
constexpr int kTabs = 3;
// The third tab's node is CheckBox_4, so node names must come from this array and not be built
// from the tab number.
constexpr std::array<const char*, kTabs> kTabNodes{"CheckBox_1", "CheckBox_2", "CheckBox_4"};
constexpr std::array<const char*, kTabs> kGoTitles{"提升战斗力", "前往战役", "前往竞技场"};
constexpr std::array<const char*, kTabs> kValueTitles{"rank_1", "战役星", "竞技场排名"};
/// The popup kind and mode of each phase's ranking.
constexpr std::array<int, kTabs> kRankingKinds{1, 3, 5};
constexpr std::array<int, kTabs> kRankingModes{0, 0, 2};
constexpr int kPreview = 1;
constexpr int kDone = 2;
constexpr float kGlowSeconds = 0.5F;
constexpr Color kLabelColor{255, 203, 139};
/// The reward popup's icons stand this far apart, centred as a row.
constexpr float kRewardPitch = 134;

const LimitRankPointsAwardTemplate& getAwardNeed(int tab, int box) {
    return LimitRankPointsAwardTemplate::findOrBlank(awardRow(tab, box));
}

// Translates the popup's kind into the list type that the row drawing expects; a kind other than 3
// or 5 is treated as power.
int rankingListOf(int kind) {
    switch (kind) {
        case 3: return RANKLIST_TYPE::STAGE_STARS;
        case 5: return RANKLIST_TYPE::ARENA;
        default: return RANKLIST_TYPE::POWER;
    }
}

// Keeps the server's order and at most ten entries. A reply without data gives an empty list.
std::vector<FightRankEntry> getRankTen(const pb::DseRankList& reply, int phase) {
    std::vector<FightRankEntry> rows;
    if (!reply.has_data()) return rows;
    for (const pb::RankPlayer& entry : reply.data().list()) {
        if (std::ssize(rows) == kTopTen) break;
        rows.push_back({entry, phase});
    }
    return rows;
}

/// A row of the general rankings, drawn in the style of one kind of list.
class FightRankRow : public RankNode {
public:
    void UpdateInfo(const FightRankEntry& row, int) { update(row.entry, row.phase, row.mode); }
};

/// The rank colour: orange, purple, blue and green for 1 to 4, a pale gold beyond.
Color rankColour(int n) {
    // Each tier steps one quality down from Red, so tier 1 is Red - 1 and tier 4 is Red - 4. Tiers
    // are expected to start at 1.
    return n < 5 ? PropertyKey::getColor(Quality::Red - n) : kLabelColor;
}

}  // namespace

// The ranking row.

LA_FightRankNode::LA_FightRankNode() : ViewBaseLogic("events/LimitActivity_FightrankNode") {}

void LA_FightRankNode::UpdateInfo(const FightRankEntry& row, int index) {
    const pb::RankPlayer& data = row.entry;
    const int phase = row.phase;
    // An entry without a rank takes its place from its position in the list: index 0 becomes place
    // 1.
    const int place = data.rank() > 0 ? data.rank() : index + 1;
    // Places 1 to 3 show a medal and hide the text; from place 4 on it is the reverse.
    for (int medal = 1; medal <= 3; ++medal) node(fmt::format("pic_rank_{}", medal)).setVisible(place == medal);
    Label& rank = text("Text_rank");
    rank.setVisible(place > 3);
    rank.setString(formatLang(getLang("第%d名"), place));
    std::string name = data.name();
    std::int64_t value = phase == kArena ? data.power() : data.score();
    // Player ids of at most four characters are tried as row numbers of the arena's NPC table, so
    // "12" looks up row 12. If the row exists, its name replaces the one sent in each phase, but
    // its power is used only in the arena phase. Without a row the server's values stand.
    if (data.uid().size() <= kPlayerIdLength) {
        const ArenaNPCDataTemplate* npc = ArenaNPCDataTemplate::find(std::atoi(data.uid().c_str()));
        if (npc) name = npc->name;
        if (npc && phase == kArena) value = npc->power;
    }
    text("Text_name").setString(name);
    text("Text_points").setString(std::to_string(value));
    Label& power = text("Text_zhandouli");
    power.setVisible(phase == kArena);
    power.setString(getLang("战斗力:"));
    image("Sprite_5")
        .setPicture(data.uid() == PlayerData::get().userid ? "activity1_xianshitankepaimingkuang_03_1.png"
                                                           : "activity1_xianshitankepaimingkuang_03.png");
}

// The reward preview.

LA_FightRankAward::LA_FightRankAward(int phase)
    : ViewBaseLogic("events/LimitActivity_FightrankAward", BASE_II_LYAER), phase_(phase) {}

void LA_FightRankAward::onOpen() {
    for (int tab = 1; tab <= 4; ++tab) {
        node(fmt::format("touch_{}", tab)).setVisible(tab <= 2);
        if (tab <= 2) text(fmt::format("Text_{}", tab)).setString(getLang(fmt::format("rewardTitle_7_{}", tab)));
        onClick(fmt::format("CheckBox_{}", tab), [this, tab] { onSwitch(tab); });
        button(fmt::format("CheckBox_{}", tab)).setSelected(tab == 1);
    }
    node("Panel_2").setVisible(true);
    node("Panel_1").setVisible(false);
    for (const char* hidden : {"Button_home", "panel_tank", "panel_captain"}) node(hidden).setVisible(false);
    text("Text_desc").setString("");
    text("Text_desc_2").setString("");
    closeOnClick("Button_1");
    list_ = make<GeneralRewardHelper>(*this, "list", ListSettings{}, contestRewardLook());
    list_->reloadData(rows());
}

void LA_FightRankAward::onSwitch(int tab) {
    // The highlight is set before the early return, so a tap on the tab already in use still
    // leaves it selected.
    for (int other = 1; other <= 3; ++other) button(fmt::format("CheckBox_{}", other)).setSelected(other == tab);
    if (tab == tab_) return;
    // rows() reads tab_, so it has to change before the reload.
    tab_ = tab;
    list_->reloadData(rows());
}

std::vector<GeneralRewardRow> LA_FightRankAward::rows() const {
    std::vector<GeneralRewardRow> rows;
    if (tab_ == 1) {
        int seen = 0;
        for (const LimitRankRankAwardTemplate& row : LimitRankRankAwardTemplate::all()) {
            if (row.rankType != phase_) continue;
            ++seen;
            // seen counts only the rows of this phase. The first three take slots 1 to 3, the
            // sixth takes slot 4, and the others are left out: seven rows give four entries.
            const int slot = seen <= 3 ? seen : seen == 6 ? 4 : 0;
            if (slot != 0) rows.push_back({.itemList = giftRewards(row.gift), .id = slot});
        }
        return rows;
    }
    // Tiers are numbered in table order while the rows are collected, and tier ends up as their
    // number.
    int tier = 0;
    for (const LimitRankPointsAwardTemplate& row : LimitRankPointsAwardTemplate::all()) {
        if (row.rankType == phase_) rows.push_back({.itemList = giftRewards(row.gift), .id = ++tier});
    }
    std::ranges::reverse(rows);
    // The best tier comes first and reads tier 1.
    for (GeneralRewardRow& row : rows) {
        // With three tiers the reversed ids are 3, 2, 1, and 4 - id turns them into the displayed
        // 1, 2, 3. The id itself keeps its table position.
        const int n = tier + 1 - row.id;
        row.desc = formatLang(getLang("第%s档"), std::to_string(n));
        row.descColor = rankColour(n);
    }
    return rows;
}

// The ranking popup.

LA_FightRankBViewLogic::LA_FightRankBViewLogic(pb::DseRankList data, int kind, int pvp)
    : ViewBaseLogic("events/LimitActivity_FightrankRanking", SECOND_LYAER),
      data_(std::move(data)),
      kind_(kind),
      pvp_(pvp) {}

void LA_FightRankBViewLogic::onOpen() {
    closeOnClick("Button_close");
    Label& own = text("Text_Bottom_Title_01");
    // The layout text is used as the format only for a ranked player; a rank of 0 replaces the
    // whole text with the "not ranked" caption.
    own.setString(data_.rank() > 0 ? formatLang(own.getString(), data_.rank())
                                   : captioned("当前排名", getLang("未上榜")));
    Label& value = text("Text_Bottom_Title_02");
    if (kind_ == 1)
        value.setString(captioned("当前战力", std::to_string(data_.score())));
    else if (kind_ == 3)
        value.setString(captioned("当前星星", std::to_string(data_.score())));
    else
        value.setString("");
    node("Text_Bottom_Title_03").setVisible(false);
    std::vector<FightRankEntry> entries;
    if (data_.has_data()) {
        for (const pb::RankPlayer& entry : data_.data().list())
            entries.push_back({.entry = entry, .phase = rankingListOf(kind_), .mode = pvp_});
    }
    auto rows = make<TableViewLogic<FightRankEntry, FightRankRow>>(*this, "list");
    rows->reloadData(std::move(entries));
    // The callback keeps its own handle to the list, which is a local here and not a member, and
    // empties it on closing.
    whenClosed([rows] { rows->reloadData({}); });
}

// The reward popup.

LA_FightRankReward::LA_FightRankReward(int mode, int giftId)
    : ViewBaseLogic("events/LimitActivity_FightrankReward", SECOND_LYAER), mode_(mode), giftId_(giftId) {}

void LA_FightRankReward::onOpen() {
    node("text_title1").setVisible(true);
    node("text_title2").setVisible(false);
    node("img_xing").setVisible(false);
    node("txt_xingji").setVisible(false);
    node("btn2").setVisible(false);
    // A preview gets btn1, and any other mode gets btn3 with the confirming label. Both just close
    // the popup; claiming is done by the screen that opened it.
    node("btn1").setVisible(mode_ == kPreview);
    node("btn3").setVisible(mode_ != kPreview);
    setButtonName("btn3", "确定");
    closeOnClick("btn1");
    closeOnClick("btn3");
    showRewards(node("Panel_2"), giftRewards(giftId_), {.pitch = kRewardPitch});
}

// The contest's screen.

LA_FightRankViewLogic::LA_FightRankViewLogic() : ViewBaseLogic("events/LimitActivity_Fightrank", BASE_II_LYAER) {}

// Gives the time left and not a yes or no: callers compare it with 0 and pass it on as the seconds
// of the countdown.
std::int64_t LA_FightRankViewLogic::hasTimeOut(int tab) {
    return LimitActivityManager::getFightRankTimeByTpye(tab);
}

void LA_FightRankViewLogic::initNetListener() {
    registerNetListener<pb::DseRankList>([this](const pb::DseRankList& reply) { updateList(reply); });
}

void LA_FightRankViewLogic::initEventListener() {
    registerEventListener<event::Fight_Award_Update>([this] {
        // updateBoxState dereferences the stored ranking, so an award update that arrives before
        // it is passed over. The boxes are drawn anyway when the ranking comes.
        if (allRankData_) updateBoxState();
    });
    registerEventListener<event::Fight_Panel_Update>([this] { askRanking(); });
}

void LA_FightRankViewLogic::onOpen() {
    closeOnClick("btn_close");
    onClick("btn_explain", [] { postEvent(event::Explain_Show{EXPLAIN_ID::FIGHT_RANK}); });
    // curIdx_ is read at the moment of the tap, so the preview belongs to the tab then in use.
    onClick("btn_bonusview", [this] { openScreen<LA_FightRankAward>(curIdx_); });
    onClick("btn_rankmore", [this] {
        if (!allRankData_) return;
        if (curIdx_ == kArena && PlayerData::get().level < kArenaLevel) return showTips(getLang("需要15级开启"));
        // Tabs count from 1 and the arrays from 0. Tab 3 therefore reads index 2, which gives kind
        // 5 and mode 2.
        openScreen<LA_FightRankBViewLogic>(*allRankData_, kRankingKinds[curIdx_ - 1], kRankingModes[curIdx_ - 1]);
    });
    onClick("btn_go", [this] {
        switch (curIdx_) {
            case kPower: return open(route::AddResource{});
            case kStars: return postEvent(event::MenuOpt_OpenView{MenuView::pve});
            default: return openArena();
        }
    });
    for (int box = 1; box <= kBoxes; ++box) onClick(fmt::format("btn_bonus{}", box), [this, box] { onDrawAward(box); });
    for (int tab = 1; tab <= kTabs; ++tab) {
        onClick(kTabNodes[tab - 1], [this, tab] { updatePanel(tab); });
        button(kTabNodes[tab - 1]).setSelected(tab == curIdx_);
    }
    // startCountdown leaves the label alone when no time remains, so the layout's placeholder is
    // cleared first.
    text("txt_lefttime2").setString("");
    startCountdown(kPower);
    for (int glow = 1; glow <= 4; ++glow) {
        Sprite& light = image(fmt::format("guang{}", glow));
        light.setVisible(false);
        light.setBlend(kBlendAdditive);
    }
    every(kGlowSeconds, [this] { refreshEffect(); });
    sendRequest(pb::DceFightCompetitionData{});
    askRanking();
}

void LA_FightRankViewLogic::onClose() {
    // The countdown's callback uses this screen, so it must not outlive it.
    CCX::removeAsCountdownText(text("txt_lefttime2"));
    // The list does not exist if the screen closes before the first ranking arrives.
    if (list_) list_->reloadData({});
}

void LA_FightRankViewLogic::startCountdown(int tab) {
    const std::int64_t left = hasTimeOut(tab);
    if (left <= 0) return;
    const std::string mask = "dd" + getLang("天") + "HH:mm:ss";
    // When the time of the power tab runs out, the whole screen closes. On another tab the end
    // leads back to the power tab, which starts a countdown of its own if it has time left.
    CCX::transformAsCountdownText(text("txt_lefttime2"), static_cast<double>(left), mask, [this] {
        if (curIdx_ == kPower) return closeView();
        switchView(kPower);
    });
}

// The request is for the current tab, so curIdx_ must be set before this is called.
void LA_FightRankViewLogic::askRanking() const {
    pb::DceRankList request;
    request.set_type(rankingType(curIdx_));
    sendRequest(request);
}

void LA_FightRankViewLogic::updatePanel(int tab) {
    // A tap leaves the highlight where it was: it moves with the ranking of the new tab, when that arrives.
    button(kTabNodes[tab - 1]).setSelected(tab == curIdx_);
    button(kTabNodes[curIdx_ - 1]).setSelected(true);
    // The decision rests on the time left for the stars and the arena. Only Select changes the
    // tab; the other two results leave curIdx_ and the ranking on display as they are.
    switch (chooseTab(tab, hasTimeOut(kStars), hasTimeOut(kArena))) {
        case TabChoice::Ended: return showTips(getLang("活动已结束"));
        case TabChoice::NotYet: return showTips(formatLang(getLang("%d天后开启"), daysUntilArena(hasTimeOut(kStars))));
        case TabChoice::Select: switchView(tab); return;
    }
}

void LA_FightRankViewLogic::switchView(int tab) {
    // Choosing the current tab again sends no request and does not restart the countdown.
    if (tab == curIdx_) return;
    curIdx_ = tab;
    startCountdown(tab);
    askRanking();
}

void LA_FightRankViewLogic::updateList(const pb::DseRankList& reply) {
    // Stored first, because setAwardBar and updateBoxState below read it from the member and not
    // from the reply.
    allRankData_ = reply;
    const int tab = curIdx_;
    for (int box = 1; box <= kBoxes; ++box) {
        const int count = getAwardNeed(tab, box).count;
        // In the arena the count is a place to reach, shown as "top N"; on the other tabs it is a
        // score.
        text(fmt::format("txt_count{}", box))
            .setString(tab == kArena ? getLang("前") + std::to_string(count) : std::to_string(count));
    }
    text("txt_canyu").setString(getLang(kValueTitles[tab - 1]));
    text("txt_canyucount").setString(std::to_string(tab == kArena ? reply.rank() : reply.score()));
    setAwardBar();
    // The arena tab stays locked while the stars still have time left, and it brightens only when
    // they have run out and the arena itself has time left.
    const bool starsOpen = hasTimeOut(kStars) > 0;
    node("lock2").setVisible(false);
    button("CheckBox_2").setBright(starsOpen);
    node("lock4").setVisible(starsOpen);
    button("CheckBox_4").setBright(!starsOpen && hasTimeOut(kArena) > 0);
    setButtonName("btn_go", kGoTitles[tab - 1]);
    text("txt_rank1")
        .setString(captioned("当前排名", reply.rank() == 0 ? getLang("未上榜") : std::to_string(reply.rank())));
    Label& value = text("txt_rank2");
    if (tab == kPower)
        value.setString(captioned("当前战力", std::to_string(reply.score())));
    else if (tab == kStars)
        value.setString(captioned("当前星星", std::to_string(reply.score())));
    else
        value.setString("");
    // This is where the highlight moves to a newly chosen tab, together with the content that
    // belongs to it.
    for (int other = 1; other <= kTabs; ++other) button(kTabNodes[other - 1]).setSelected(other == tab);
    updateBoxState();

    if (!list_) list_ = make<TableViewLogic<FightRankEntry, LA_FightRankNode>>(*this, "Panel_17");
    list_->reloadData(getRankTen(reply, tab));
}

// Scores rise towards the last box's count, so one bar is enough for them. Arena ranks improve
// downwards and are drawn with three separate segments, one for each box's required place.
void LA_FightRankViewLogic::setAwardBar() {
    const int tab = curIdx_;
    const bool arena = tab == kArena;
    node("LoadingBar").setVisible(!arena);
    for (const char* segment : {"LoadingBar2", "LoadingBar3", "LoadingBar4"}) node(segment).setVisible(arena);
    if (!arena) {
        const float top = static_cast<float>(getAwardNeed(tab, kBoxes).count);
        const float score = static_cast<float>(allRankData_->score());
        // The guard avoids a division by zero when the last box has no count. A score of 30
        // against 120 gives 25 percent; 150 against 120 is capped at 100.
        node<ProgressBar>("LoadingBar").setPercent(top <= 0 ? 0 : std::min(score / top * 100, 100.0F));
        return;
    }
    const auto segments = arenaSegments(
        allRankData_->rank(), {getAwardNeed(tab, 1).count, getAwardNeed(tab, 2).count, getAwardNeed(tab, 3).count});
    node<ProgressBar>("LoadingBar2").setPercent(segments[0]);
    node<ProgressBar>("LoadingBar3").setPercent(segments[1]);
    node<ProgressBar>("LoadingBar4").setPercent(segments[2]);
}

void LA_FightRankViewLogic::updateBoxState() {
    const int tab = curIdx_;
    for (int box = 1; box <= kBoxes; ++box) {
        // For each box two facts decide the picture and the glow: whether the requirement is met,
        // and whether the reward was taken. The glow runs only for a box that is reached and
        // unclaimed, so it goes out once the claim is recorded.
        const bool isReached = reached(tab, getAwardNeed(tab, box).count, allRankData_->score(), allRankData_->rank());
        const bool claimed = EventActivities::get().isAward(tab, box);
        const char* picture = !isReached ? "junbei-icon-01.png" : claimed ? "junbei-icon-02.png" : "junbei-icon-03.png";
        button(fmt::format("btn_bonus{}", box)).setPictures(picture);
        showBoxEffects(box, isReached && !claimed);
    }
}

void LA_FightRankViewLogic::showBoxEffects(int box, bool shown) {
    std::vector<Ref<Node>>& effects = boxEffects_[box - 1];
    Node& button = node(fmt::format("btn_bonus{}", box));
    // The effects are built the first time a box has something to claim and are kept afterwards;
    // later calls only switch their visibility. A box that never reaches that state creates none.
    if (effects.empty() && shown) {
        // The effects become siblings of the button, which is why its position can be used for
        // them unchanged.
        Node& holder = *button.getParent();
        const Vec2 at = button.getPosition();
        auto glow = make<Sprite>("task_guang.png");
        glow->setBlend(kBlendAdditive);
        glow->setPosition(at);
        // One pulse lasts 1.6 seconds: 0.8 down to an opacity of 90 and 0.8 back to 255.
        glow->runAction(act::repeatForever(act::sequence(act::fadeTo(0.8F, 90), act::fadeTo(0.8F, 255))));
        auto particles = make<ParticleSystem>("particle/huodong2/huodong2_1.plist");
        particles->setPosition(at);
        particles->setScale(0.5F);
        Ref<Sprite> sparks = addAnimationByPlist({.prefix = "huodonglizi_frame_", .first = 0, .last = 11}, 0.6F, true);
        sparks->setBlend(kBlendAdditive);
        sparks->setScale(2);
        sparks->setPosition(at);
        sparks->setZOrder(-1);
        for (const Ref<Node>& effect : {Ref<Node>(sparks), Ref<Node>(glow), Ref<Node>(particles)}) {
            holder.addChild(effect);
            effects.push_back(effect);
        }
        // Raises the button above the effects, which would otherwise be drawn over it as later
        // children.
        button.setZOrder(1);
    }
    for (const Ref<Node>& effect : effects) effect->setVisible(shown);
}

void LA_FightRankViewLogic::onDrawAward(int box) {
    // Score and rank come from the stored ranking, so taps before its arrival do nothing.
    if (!allRankData_) return;
    const LimitRankPointsAwardTemplate& need = getAwardNeed(curIdx_, box);
    const bool claimed = EventActivities::get().isAward(curIdx_, box);
    switch (tapBox(curIdx_, need.count, allRankData_->score(), allRankData_->rank(), claimed)) {
        case BoxTap::Preview: openScreen<LA_FightRankReward>(kPreview, need.gift); return;
        case BoxTap::Done: openScreen<LA_FightRankReward>(kDone, need.gift); return;
        case BoxTap::Claim: {
            // The popup opens without waiting for the server's answer; the box itself changes only
            // with the award update.
            openScreen<LA_FightRankReward>(kDone, need.gift);
            pb::DceFightCompetitionAward request;
            request.set_type(curIdx_);
            // The server's index starts at 0, so box 1 is sent as 0.
            request.set_index(box - 1);
            sendRequest(request);
            return;
        }
    }
}

void LA_FightRankViewLogic::refreshEffect() {
    int next = Random::get().integer(1, 3);
    // Picks one of the three lights other than the last one by drawing 1 to 3 and moving up past
    // the gap. After light 2, a draw of 1 stays 1, 2 becomes 3 and 3 becomes 4, so no light
    // follows itself.
    if (next >= lastGlow_ && lastGlow_ != 0) ++next;
    // On the first call there is no previous light, so all four can be drawn.
    if (lastGlow_ == 0) next = Random::get().integer(1, 4);
    lastGlow_ = next;
    Sprite& light = image(fmt::format("guang{}", next));
    light.setVisible(true);
    light.setOpacity(0);
    // A light takes 1.1 seconds to come and go while a new one starts every half second, so
    // neighbouring flashes overlap.
    light.runAction(act::sequence(act::fadeIn(0.5F), act::fadeOut(0.6F)));
}

void LA_FightRankViewLogic::openArena() const {
    // The go button leads here directly, so the level has to be tested again apart from the test
    // on the ranking button.
    if (PlayerData::get().level < kArenaLevel) return showTips(getLang("需要15级开启"));
    ContendData::openViewByID(ContendData::STATE_PVP::_PVP_1);
}

}  // namespace zorvy
