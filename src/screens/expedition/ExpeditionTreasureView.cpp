/*
 * Runs the chest from the tap to the reward. openOnce locks the chest and sends the opening; an
 * Expedition_Treasure_Refresh that is not for the counts alone makes refreshInfo play the opening
 * frames. Their box_end event starts flySparks, whose timers show the reward and unlock the chest.
 * openSeveral leaves the number to a dialog instead. The lock and the opening type live in
 * ExpeditionData, outside the screen, so onClose must put them back.
 */
#include "screens/expedition/ExpeditionTreasureView.h"

#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Wallet.h"
#include "core/events/ExpeditionEvents.h"
#include "engine/action/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "model/modes/ExpeditionData.h"
#include "routes/RewardRoutes.h"
#include "screens/expedition/ExpeditionSelectNumberViewLogic.h"

namespace zorvy {
namespace {

using BoxOpenType = ExpeditionData::BoxOpenType;

constexpr FrameRange ExpeditionBoxNorAim{0, 80};
constexpr FrameRange ExpeditionBoxOpenAim{81, 90};
constexpr FrameRange ExpeditionBoxOpenRepeatAim{91, 170};

struct ChestLook {
    const char* name;
    const char* picture;
    Color color;
};

constexpr int kOrangeQuality = 2;
constexpr ChestLook kPurpleChest{"紫色宝箱", "anabasis/chest_purple", {192, 132, 252}};
constexpr ChestLook kOrangeChest{"橙色宝箱", "anabasis/chest_orange", {245, 154, 53}};

/// They all arrive together, each along its own curve.
struct Spark {
    const char* name;
    float delay;
    float swing;
};

// The second value is a wait that is taken off the flight: the blue spark starts at .2 and flies
// for .6, so it lands at .8 like the yellow one.
constexpr Spark kSparks[]{{"Particle_yellow", 0, 180}, {"Particle_blue", .2f, -140}, {"Particle_green", .1f, 60}};
constexpr float kFlightTime = .8f;
constexpr float kRewardDelay = kFlightTime + .1f;
constexpr float kSparksGoneDelay = kRewardDelay + .1f;
// Counted from the start of the flight, the sparks land at .8, the reward shows at .9, the sparks
// vanish at 1.0 and the chest takes taps again at 1.4.
constexpr float kReadyDelay = kSparksGoneDelay + .4f;
/// Lets the frame of the tap be drawn before the request raises the busy overlay.
constexpr float kOpeningDelay = .02f;

int openingsLeft() {
    return ExpeditionData::get().getBoxOpeningsLeft();
}

}  // namespace

ExpeditionTreasureView::ExpeditionTreasureView() : ExpeditionStep("anabasis/anabasisTreasureView", SECOND_LYAER) {}

void ExpeditionTreasureView::initEventListener() {
    registerEventListener<event::Expedition_Treasure_Refresh>(
        [this](const event::Expedition_Treasure_Refresh& news) { refreshInfo(news.countsOnly); });
    registerEventListener<event::Expedition_Treasure_RefreshCash>([this] { refreshCash(); });
    registerEventListener<event::Expedition_Treasure_Close>([this] {
        // While openings are left on the same day the chest stays, so leaving the number dialog
        // leads back to it.
        if (openingsLeft() <= 0 || ExpeditionData::get()._isNewDay) closeView();
    });
}

void ExpeditionTreasureView::onOpen() {
    onAction("Button_Open", [this] { openOnce(); });
    onAction("Button_OpenBatch", [this] { openSeveral(); });
    onClick("Button_Close", [this] { onESCClicked(); });
    onClick("btn_preview_drops", [] { open(route::ShopAward{.showType = "expedition"}); });

    const ChestLook& look = ExpeditionData::get().getBoxOpenQuality() == kOrangeQuality ? kOrangeChest : kPurpleChest;
    text("Text_Chest").setString(getLang(look.name));
    text("Text_Chest").setColor(look.color);
    node("glow").setColor(look.color);
    image("treasureBox_normal").setPicture(look.picture);
    image("treasureBox_open").setPicture(fmt::format("{}_open", look.picture));
    reveal_ = &openChild<ExpeditionTreasureRewardAim>(node("Panel_reward"), look.color);

    setFrameEventCallFunc([this](const std::string& event) {
        if (event != "box_end") return;
        flySparks();
        // Loops until refreshInfo plays another range.
        playByName(ExpeditionBoxOpenRepeatAim, true);
    });
    refreshInfo(true);
}

void ExpeditionTreasureView::onESCClicked() {
    const ExpeditionData& expedition = ExpeditionData::get();
    // The new day is checked before the lock, so it closes the screen even during an opening;
    // otherwise a locked chest ignores the tap.
    if (!checkSameDay() || !expedition.getTreasureBoxCanTouch()) return;
    if (expedition.getCurrFreeTimes() <= 0) return closeView();
    askToConfirm(getLang("您还有免费宝箱没有开启，确认退出吗？"), guard([this] { closeView(); }));
}

void ExpeditionTreasureView::onClose() {
    ExpeditionData& expedition = ExpeditionData::get();
    // Must come before ExpeditionStep::onClose, which clears _isNewDay. After a reset skipBox is
    // left out.
    if (!expedition._isNewDay) expedition.skipBox();
    ExpeditionStep::onClose();
    expedition.setBoxOpenType(BoxOpenType::None);
    // The screen may close before the unlocking timer of flySparks has run, and a lock left behind
    // would make checkCanOpen refuse the next chest.
    expedition.setTreasureBoxCanTouch(true);
}

void ExpeditionTreasureView::refreshInfo(bool shut) {
    const ExpeditionData& expedition = ExpeditionData::get();
    const int free = expedition.getCurrFreeTimes();
    text("Text_FreeOpen_Copy").setString(getLang("剩余开启次数:%s", openingsLeft()));
    text("Text_FreeOpen").setString(getLang("免费开启次数:%s", free));
    text("Text_Cost_2").setString(std::to_string(expedition.priceOfOpening(1)));
    node("Text_FreeOpen").setVisible(free > 0);
    node("Panel_cost").setVisible(free <= 0);
    refreshCash();

    // Takes the previous reward away until showReward brings the next one.
    node("Panel_reward").setVisible(false);
    // The shut chest loops its frames; the opening plays once.
    playByName(shut ? ExpeditionBoxNorAim : ExpeditionBoxOpenAim, shut);
}

void ExpeditionTreasureView::refreshCash() {
    text("Text_Own_2").setString(std::to_string(Wallet::get().getDiamonds()));
}

void ExpeditionTreasureView::flySparks() {
    const Vec2 from = node("chest").getPosition();
    const Vec2 to = node("Panel_reward").getPosition();
    for (const auto& [name, delay, swing] : kSparks) {
        auto& spark = node<ParticleSystem>(name);
        const Vec2 aside{0, swing};
        spark.setPosition(from);
        spark.resetSystem();
        // Both control points are moved by the swing, so 180 and -140 bend the curves to opposite
        // sides. A landed spark waits another .2, which keeps it in sight until the reward has
        // appeared.
        spark.runAction(act::sequence(act::delay(delay), act::show(),
                                      act::curveTo(kFlightTime - delay, from + aside, to + aside, to),
                                      act::delay(kSparksGoneDelay - kFlightTime), act::hide()));
    }
    after(kRewardDelay, [this] { showReward(); });
    after(kReadyDelay, [] { ExpeditionData::get().setTreasureBoxCanTouch(true); });
}

void ExpeditionTreasureView::showReward() {
    const std::vector<Reward>& rewards = ExpeditionData::get().getBoxOpenList();
    // With no rewards the panel stays hidden, and front() is not called on an empty list.
    node("Panel_reward").setVisible(!rewards.empty());
    if (!rewards.empty()) reveal_->playAim(rewards.front());
}

bool ExpeditionTreasureView::checkCanOpen() const {
    // A locked chest refuses without a word; a lack of openings is told to the player.
    if (!ExpeditionData::get().getTreasureBoxCanTouch()) return false;
    if (openingsLeft() <= 0) showTips(getLang("剩余开启次数不足"));
    return openingsLeft() > 0;
}

void ExpeditionTreasureView::openOnce() {
    if (!checkCanOpen()) return;
    // The chest may still stand open from the last opening, so it is shut first.
    refreshInfo(true);
    ExpeditionData& expedition = ExpeditionData::get();
    // Locked before the delay below, so a second tap within it cannot send another opening.
    expedition.setTreasureBoxCanTouch(false);
    expedition.setBoxOpenType(BoxOpenType::One);
    after(kOpeningDelay, [] { ExpeditionData::get().openBox(1); });
}

void ExpeditionTreasureView::openSeveral() {
    if (!checkCanOpen()) return;
    // Set before the dialog opens, as the dialog's onClose turns it back to None.
    ExpeditionData::get().setBoxOpenType(BoxOpenType::Several);
    openScreen<ExpeditionSelectNumberViewLogic>();
}

}  // namespace zorvy
