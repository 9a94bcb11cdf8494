/*
 * Runs the panel around a battle: names, heads, fleet speeds, round, reserves, and the speed and
 * skip buttons. Battle_Start_Info fills it in and Battle_Start_Anim plays the intro, whose frame
 * events reveal the reserves and move the head panels aside. Then the first-strike mark is stamped
 * and Battle_Start_Anim_End goes out. Two flags guard skipping: skipEnabled_ governs the button,
 * while skippable_ is set when the intro starts and cleared by a skip or the battle's end.
 */
#include "screens/battle/BattleUIViewLogic.h"

#include "core/AudioManager.h"
#include "core/Config.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/UserDefaultHelper.h"
#include "core/Utils.h"
#include "core/events/AppEvents.h"
#include "core/events/BattleEvents.h"
#include "core/events/BattleSkillEvents.h"
#include "engine/action/Actions.h"
#include "model/battle/BattleManager.h"
#include "model/battle/BattleOpponent.h"
#include "model/battle/BattleTimer.h"
#include "model/modes/GuardManage.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "screens/battle/BattleReserveText.h"

namespace zorvy {

namespace {

constexpr FrameRange BattleUIView_VS{0, 100};
constexpr double kIntroLead = .5;
constexpr double kIntroEventDelay = .3;
constexpr double kSkipRevealDelay = 1;
constexpr double kSkipDelay = .1;
constexpr int kStageSkipLevel = 6;
constexpr int kDoubleSpeedLevel = 5;
constexpr int kTripleSpeedLevel = 25;
constexpr int kFullStars = 3;
constexpr int kWorldBossRounds = 5;
constexpr int kRounds = 30;
/// The reserves' banner runs along the foot of the sea, below the fleets.
constexpr float kBannerFoot = 75.1f;
constexpr std::array kFirstStrikeMarks{"img_firstround_player", "img_firstround_npc"};

/// Either of the two lets a player skip.
struct SkipGate {
    int vipLevel = 0;
    int level = 0;
};

bool isStage(int type) {
    return type == BATTLE_TYPE_STAGE || type == BATTLE_TYPE_ADVSTAGE;
}

// The first case that fits gives the gate; otherwise both levels stay 0 and everyone passes.
SkipGate skipGateOf(int type, int guardWave, std::optional<int> stageStar) {
    if (type == BATTLE_TYPE_GUARD && guardWave >= GuardManage::get().GuardData.maxstage()) return {4, 45};
    if (type == BATTLE_TYPE_DAILY) return {3, 35};
    // An empty optional compares below any number, so a stage whose stars are not known is gated
    // too.
    if (isStage(type) && stageStar < kFullStars) return {1, 60};
    return {};
}

// Sums at most `places` entries. A shorter list ends the sum sooner, and entries without a ship
// add nothing.
std::int64_t fleetSpeed(const pb::BattlePlayer& side, int places) {
    std::int64_t total = 0;
    for (int index = 0; index < std::min(side.tanklist_size(), places); ++index) {
        if (holdsShip(side.tanklist(index))) total += side.tanklist(index).speed();
    }
    return total;
}

}  // namespace

BattleUIViewLogic::BattleUIViewLogic() : ViewBaseLogic("battle/Fighting", BATTLE_LYAER) {}

BattleUIViewLogic::~BattleUIViewLogic() = default;

void BattleUIViewLogic::initEventListener() {
    using namespace event;
    registerEventListener<Battle_Start_Info>([this](const Battle_Start_Info& news) { showBattle(*news.start); });
    registerEventListener<Battle_Start_Anim>([this] { startIntro(); });
    registerEventListener<Battle_UI_Round>([this](const Battle_UI_Round& news) { showRound(news.round); });
    registerEventListener<Battle_Skip_Show>([this](const Battle_Skip_Show& news) {
        stageStar_ = news.star;
        // Three stars open the skip at any level; with fewer, the player needs level 6. The stars
        // are kept for skipGateOf as well.
        enableSkip(news.star == kFullStars || PlayerData::get().level >= kStageSkipLevel);
    });
    registerEventListener<Battle_Replay>([this] {
        showReplayMark();
        enableSkip(true);
    });
    registerEventListener<Tank_Resever_Up>(
        [this](const Tank_Resever_Up& news) { showReservesLeaving(news.isLeft, news.reserveUpNum); });
    registerEventListener<SetBattleSpeed>([this] { applySavedSpeed(); });
    registerEventListener<FuncTest>([this](const FuncTest& test) {
        if (test.k != "showSkip") return;
        enableSkip(true);
        node("button_skip").setVisible(true);
        node("btn_speed").setVisible(true);
    });
    registerEventListener<Battle_End>([this] {
        skippable_ = false;
        node("button_skip").setVisible(Config::get().Skip);
        rewindIntro();
    });
}

void BattleUIViewLogic::onOpen() {
    onClick("button_skip", [this] { onSkipClicked(); }).setVisible(Config::get().Skip);
    onClick("btn_speed", [this] { onSpeedClicked(); });
    enableSkip(false);
    ownReserves_.open(*this, "reserve_mine_", false);
    enemyReserves_.open(*this, "reserve_enemy_", true);
    // The layout's own texts serve as formats, so they are read before any number replaces them.
    roundFormat_ = text("round").getString();
    speedFormat_ = text("text_speed_player").getString();
    applySavedSpeed();
    setFrameEventCallFunc(
        [this](const std::string& name) { afterBattleDelay(kIntroEventDelay, [this, name] { onIntroEvent(name); }); });
    rewindIntro();
}

void BattleUIViewLogic::onClose() {
    // Clicks change speed_ alone, so the choice is stored once, here, and only if it differs.
    if (speed_ != savedSpeed_) UserDefaultHelper::get().setInteger(UserDefaultHelper::KEY::BATTLE_SPEED, speed_);
    // A page that closes takes everything above it along, and the battle cannot play on without its views.
    if (BattleManager::get().isBattle()) postEvent(event::Battle_Exit{});
}

void BattleUIViewLogic::showBattle(const pb::DseBattleStart& start) {
    // Set first, because showFleetSpeeds and the lines below depend on it.
    battleType_ = start.type();
    const pb::BattlePlayer& attacker = start.atkplayer();
    text("playername").setString(attacker.name().empty() ? "-" : attacker.name());
    image("img_head_player").setPicture(IconInfo::getHeadImage(attacker.head()));
    text("npcname").setString(opponentName(start));
    const OpponentPortrait portrait = chooseOpponentPortrait(start);
    Sprite& enemyHead = image("img_head_npc");
    enemyHead.setPicture(portrait.picture);
    enemyHead.setScale(portrait.scale);
    showFleetSpeeds(start);
    showReplayMark();

    const bool guard = battleType_ == BATTLE_TYPE_GUARD;
    guardWave_ = checkint(start.targetid());
    node("defence_num").setVisible(guard);
    if (guard) text("defence_num").setString(getLang("第%d波", guardWave_));
    // Guard battles pass an empty side, in step with showFleetSpeeds, which counts no reserve
    // places for them.
    ownReserves_.fill(guard ? pb::BattlePlayer() : attacker);
    enemyReserves_.fill(guard ? pb::BattlePlayer() : start.defplayer());

    node("button_skip").setVisible(Config::get().Skip);
    // For a stage this is a first answer by level; Battle_Skip_Show sets it anew from the stars.
    enableSkip(!isStage(battleType_) || PlayerData::get().level >= kStageSkipLevel);
    node("btn_speed").setVisible(battleType_ != BATTLE_TYPE_Local || Config::get().Skip);
}

void BattleUIViewLogic::showFleetSpeeds(const pb::DseBattleStart& start) {
    // The first 10 entries of a list count, or the first 8 in a guard battle.
    const int places = kFieldSlots + (battleType_ == BATTLE_TYPE_GUARD ? 0 : kReserveSlots);
    const std::int64_t own = fleetSpeed(start.atkplayer(), places);
    const std::int64_t enemy = fleetSpeed(start.defplayer(), places);
    const bool expedition = battleType_ == BATTLE_TYPE_EXPEDITION;
    for (const auto& [name, total] : {std::pair{"text_speed_player", own}, std::pair{"text_speed_npc", enemy}}) {
        text(name).setString(formatLang(speedFormat_, total));
        text(name).setVisible(!expedition);
    }
    // A tie goes to the enemy: 500 against 500 shows the npc mark. An expedition hides the sums
    // and marks the player whatever they are.
    const bool ownFirst = own > enemy || expedition;
    node("img_firstround_player").setVisible(ownFirst);
    node("img_firstround_npc").setVisible(!ownFirst);
}

void BattleUIViewLogic::showReplayMark() {
    node("pic_replay").setVisible(BattleManager::get().isReplay() || BattleManager::get().isShareBattle());
}

void BattleUIViewLogic::showRound(int round) {
    // For display only; nothing here ends the battle at the limit.
    const int limit = battleType_ == BATTLE_TYPE_WORLDBOSS ? kWorldBossRounds : kRounds;
    text("round").setString(fmt::format("{}/{}", formatLang(roundFormat_, round), limit));
}

void BattleUIViewLogic::showReservesLeaving(bool left, int count) {
    (left ? ownReserves_ : enemyReserves_).sendOut(count);
    // Made when reserves first leave, and used again after that.
    if (!reserveBanner_) {
        reserveBanner_ = openChild<BattleReserveText>(getView());
        reserveBanner_->setPosition({getContentSize().width / 2, kBannerFoot});
    }
    reserveBanner_->playShowAnim();
}

void BattleUIViewLogic::rewindIntro() {
    // Stopped before the timeline returns to frame 0, or a running move would carry a panel off
    // again.
    for (const char* name : {"left_head_panel", "right_head_panel", "vs_node"}) node(name).stopAllActions();
    for (const char* name : kFirstStrikeMarks) {
        node(name).stopAllActions();
        // stampFirstStrike fades the marks in with actions, so they are made transparent by hand
        // here.
        node(name).setOpacity(0);
    }
    gotoFrameAndPause(0);
    ownReserves_.reset();
    enemyReserves_.reset();
}

void BattleUIViewLogic::startIntro() {
    skippable_ = true;
    // The panels may still stand where the last intro left them.
    rewindIntro();
    afterBattleDelay(kIntroLead, [this] {
        playByName(BattleUIView_VS);
        AudioManager::get().play(ResConfig::AUDIO_PLAYER_SOUND);
    });
}

void BattleUIViewLogic::onIntroEvent(const std::string& name) {
    if (name == "end") return movePlatesAside();
    // Any name but "end" and "reserve_1" reveals the second reserve.
    const int index = name == "reserve_1" ? 0 : 1;
    ownReserves_.show(index);
    enemyReserves_.show(index);
}

void BattleUIViewLogic::movePlatesAside() {
    // Parks the timeline on its last frame, so that it does not work against the actions that move
    // the panels from here on.
    gotoFrameAndPause(BattleUIView_VS.to);
    const auto settleAt = [](Vec2 place) { return act::spawn(act::scaleTo(.2f, 1), act::moveTo(.2f, place)); };
    const float edge = getContentSize().width / 2;
    // Both panels take .2, but only this one carries the callback, so the stamping starts once.
    node("left_head_panel").runAction(act::sequence(settleAt({-edge, 0}), act::call([this] { stampFirstStrike(); })));
    node("right_head_panel").runAction(settleAt({edge, 0}));
    node("vs_node").runAction(settleAt({0, -40}));
}

void BattleUIViewLogic::stampFirstStrike() {
    constexpr float kStampTime = .3f;
    // Both marks are animated, though showFleetSpeeds has left just one of them visible.
    for (const char* name : kFirstStrikeMarks) {
        node(name).setScale(3);
        node(name).runAction(act::spawn(act::scaleTo(kStampTime, 1), act::fadeIn(kStampTime)));
    }
    // The intro counts as over when the mark lands, at .3; the skip button is decided at 1.3, by
    // the value that skipEnabled_ has then.
    postAfterBattleDelay(kStampTime, event::Battle_Start_Anim_End{});
    afterBattleDelay(kStampTime + kSkipRevealDelay, [this] { node("button_skip").setVisible(skipEnabled_); });
}

void BattleUIViewLogic::applySavedSpeed() {
    const int saved = UserDefaultHelper::get().getInteger(UserDefaultHelper::KEY::BATTLE_SPEED, 0);
    // Pulls a stored value that is out of range back to the nearest step. Steps count from 0 here,
    // but from 1 in the events and the sprite names.
    speed_ = savedSpeed_ = std::clamp(saved, 0, MAX_SPEED - 1);
    showSpeed();
    postEvent(event::Battle_Speed_Init{speed_ + 1});
}

void BattleUIViewLogic::showSpeed() {
    for (int step = 0; step < MAX_SPEED; ++step)
        node(fmt::format("sprite_speed_x{}", step + 1)).setVisible(step == speed_);
}

void BattleUIViewLogic::onSpeedClicked() {
    const int level = PlayerData::get().level;
    if (level < kDoubleSpeedLevel) return flyWord(getLang("角色5级解锁2倍速度"));
    // From level 5 to 24, a click at step 1 goes back to step 0 with a hint; from 25 on it moves
    // to the next step and wraps after the last.
    const bool tripleLocked = level < kTripleSpeedLevel && speed_ == 1;
    if (tripleLocked) flyWord(getLang("角色25级解锁3倍速度"));
    speed_ = tripleLocked ? 0 : (speed_ + 1) % MAX_SPEED;
    showSpeed();
    postEvent(event::Battle_Speed_Init{speed_ + 1});
    postEvent(event::Battle_Speed_Set{speed_ + 1});
}

void BattleUIViewLogic::enableSkip(bool enabled) {
    // The Skip setting overrides whatever the caller asks for.
    skipEnabled_ = enabled || Config::get().Skip;
    button("button_skip").setEnabled(skipEnabled_);
}

void BattleUIViewLogic::onSkipClicked() {
    if (!skippable_) return;
    if (!BattleManager::get().isReplay() && !Config::get().Skip) {
        const SkipGate gate = skipGateOf(battleType_, guardWave_, stageStar_);
        // Refuses only when both fall short. With a gate of 3 and 35, a player of VIP 0 and level
        // 35 passes, and so does one of VIP 3 and level 1.
        if (PlayerData::get().viplevel < gate.vipLevel && PlayerData::get().level < gate.level) {
            return flyWord(getLang("VIP等级%d或人物%d级开启跳过", gate.vipLevel, gate.level));
        }
    }
    // Cleared before the delay, so a second click within it does not post the events twice.
    skippable_ = false;
    afterBattleDelay(kSkipDelay, [] {
        // Goes out before Battle_End with clear set, which makes BattleSkillManager drop the
        // attack it holds instead of firing it.
        postEvent(event::Battle_Skill_End{.clear = true});
        postEvent(event::Battle_End{});
    });
}

}  // namespace zorvy
