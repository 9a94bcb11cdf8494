/*
 * Takes a guild through a boss fight, from the choice of boss to the ranking. The choice screen
 * hands the ticked boss to the difficulty screen, which sends the opening request; the opening
 * event then replaces the choice with the attack screen. The end event puts the result on top of
 * the attack, and leaving it closes both. The screens share GuildBossManager for the status, the
 * ranking and the selected boss, and redraw from it on events. Text patterns are read from the
 * labels in onOpen, before the first filling overwrites them.
 */
#include "screens/guild/GuildBossScreens.h"

#include "components/items/Comp_ItemIconNode.h"
#include "core/ExplainId.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Utils.h"
#include "core/events/BattleEvents.h"
#include "core/events/ContestEvents.h"
#include "core/events/FleetEvents.h"
#include "core/events/GuideEvents.h"
#include "core/events/GuildEvents.h"
#include "core/events/MenuEvents.h"
#include "engine/action/Actions.h"
#include "engine/render/SpriteFrame.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CheckBox.h"
#include "model/fleet/FormationData.h"
#include "model/guild/GuildBossManager.h"
#include "model/guild/GuildInfo.h"
#include "model/player/BagData.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "protocol/guild_boss.pb.h"
#include "tables/BattleTypes.h"
#include "tables/GuildTables.h"
#include "tables/NpcTables.h"
#include "tables/RankTypes.h"
#include "tables/RewardTables.h"
#include "ui/toolkit/CCX.h"
#include "ui/toolkit/Decorations.h"

namespace zorvy {
namespace {

// Also the number of difficulties, as the loops over the difficulty boxes use it too.
constexpr int kBosses = 3;
constexpr Color kGreen = Color::rgb(0x00FF00);
constexpr Color kRankGreen = Color::rgb(0x00C800);
constexpr Color kRed = Color::rgb(0xFF0000);
constexpr Color kYellow = Color::rgb(0xFFFF00);
constexpr Color kGroupColour = Color::rgb(0xFFD592);
constexpr float kMemberDrop = 30;
// A fraction of the full bar: 0.2 is one fifth.
constexpr float kHpWarning = 0.2f;
// Names the blinking action, so that it can be stopped without touching others on the same label.
constexpr int kBlinkTag = 7101;
// A killer id must be longer than this to count: 10 characters mean no kill, 11 mean one.
constexpr std::size_t kShortUid = 10;
constexpr int kBossLineUpMode = 3;
constexpr float kRankRowGap = 5;
constexpr float kFightPressedScale = .9f;

// Puts the count into the pattern in green, or in red once nothing is left. The rest of the text
// is white.
Label& showCount(Label& label, const std::string& format, int count) {
    return CCX::transformTextWithKVs(
        label, getRichKVs(format, {{std::to_string(count), count <= 0 ? kRed : kGreen, {}}}, palette::white));
}

void openLineUp() {
    postEvent(event::TeamView_OpenView{.mT = kBossLineUpMode, .formationID = FORMATION_ID_4});
}

void openRanking(const char* emptyText) {
    // An empty ranking gives a tip instead of an empty screen. The caller supplies the text, since
    // the choice screen speaks of the last round and the attack screen of the current one.
    if (GuildBossManager::get().getRankCount() <= 0) return showTips(getLang(emptyText));
    openScreen<GuildBossRankViewLogic>();
}

}  // namespace

// The choice of boss.

GuildBossChooseViewLogic::GuildBossChooseViewLogic() : ViewBaseLogic("guild/guildBossChooseView", BASE_II_LYAER) {}

// Returns the reason why the boss cannot be opened, or an empty string if it can. Positions count
// downwards in authority, so a value above kDeputy is an ordinary member. After that come the
// openings left this week and an attack already running, and the first obstacle found is the one
// told.
std::string GuildBossChooseViewLogic::openRefusal() {
    const GuildBossManager& boss = GuildBossManager::get();
    if (GuildInfo::get().getSelfPos() > GuildInfo::kDeputy) return GuildBossManager::resultText(1);
    if (boss.getWeekNum() <= 0) return GuildBossManager::resultText(2);
    if (boss.isGuildBossAttack()) return GuildBossManager::resultText(3);
    return {};
}

void GuildBossChooseViewLogic::initEventListener() {
    registerEventListener<event::GuildData>([this] { refresh(); });
    // The guild's boss has been opened, so the attack takes the place of this screen.
    registerEventListener<event::GuildBossOpen>([this] {
        closeView();
        openScreen<GuildBossAttackViewLogic>();
    });
}

void GuildBossChooseViewLogic::onOpen() {
    // The first card's texts serve as patterns for all three cards. They must be taken before the
    // loop writes the first description.
    desFormat_ = text("Text_boss_des_1").getString();
    openFormat_ = text("Text_boss_open_1").getString();
    leftFormat_ = text("Text_left_times").getString();
    // The height from the layout is kept as the base, so repeated refreshes do not push the
    // descriptions further down.
    desY_ = node("Text_boss_des_1").getPosition().y;
    for (int boss = 1; boss <= kBosses; ++boss) {
        // The new state of the box is ignored: tick sets all three boxes, so tapping the ticked
        // one cannot leave none chosen.
        node<CheckBox>(fmt::format("CheckBox_{}", boss)).onChanged = [this, boss](bool) { tick(boss); };
        const ArmygroupBossTemplate* row = ArmygroupBossTemplate::find(boss);
        // A row without a boss leaves its card as the layout has it, here and in refresh.
        if (row == nullptr || row->bossid == 0) continue;
        if (const NpcDataTemplate* npc = NpcDataTemplate::find(row->bossid); npc && !npc->name.empty()) {
            image(fmt::format("Sprite_boss_{}", boss)).setPicture(IconInfo::getTankByModuleID(npc->modelId));
            text(fmt::format("Text_boss_name_{}", boss)).setString(npc->name);
        }
        CCX::transformTextWithKVs(text(fmt::format("Text_boss_des_{}", boss)),
                                  getRichKVs(desFormat_, {{row->describe, kYellow, 18.f}}, palette::white));
    }
    // Starts from the boss last stored in the manager; tick corrects a value outside the three.
    tick(GuildBossManager::get().getGuildBossIndex());
    onClick("Button_start", [this] {
        // Checked at the time of the tap, because the position, the openings left or the running
        // attack may have changed since the button was shown.
        const std::string refused = openRefusal();
        if (!refused.empty()) return flyWord(refused);
        openScreen<GuildBossDifficultyViewLogic>(ticked_);
    });
    onClick("Button_reward", [] { openScreen<GuildBossAwardViewLogic>(); });
    onClick("Button_rank", [] { openRanking("当前没有上届排名"); });
    onClick("Button_team", openLineUp);
    onClick("Button_explain", [] { postEvent(event::Explain_Show{EXPLAIN_ID::GuildBoss}); });
    closeOnClick("Button_close");
    onClick("Button_home", [] { postEvent(event::MenuOpt_BackHome{.home = true}); });
    CCX::createAroundParticleTo(node("Button_start"), {.inset = 5});
    refresh();
}

void GuildBossChooseViewLogic::tick(int boss) {
    // Anything outside 1 to 3 becomes 1, so 0 and 4 both tick the first boss.
    ticked_ = boss >= 1 && boss <= kBosses ? boss : 1;
    for (int box = 1; box <= kBosses; ++box)
        node<CheckBox>(fmt::format("CheckBox_{}", box)).setSelected(box == ticked_);
    // Stored in the manager so that the choice is found again when this screen next opens.
    GuildBossManager::get().setGuildBossIndex(ticked_);
}

// Applies the guild's level and the player's position to the cards. It runs again whenever guild
// data arrives, so it sets each property both ways and does not rely on the earlier state.
void GuildBossChooseViewLogic::refresh() {
    const GuildInfo& guild = GuildInfo::get();
    const int level = guild.getSelf().level();
    const bool officer = guild.getSelfPos() <= GuildInfo::kDeputy;
    node("Button_start").setVisible(officer);
    node("Text_descibe").setVisible(!officer);
    for (int boss = 1; boss <= kBosses; ++boss) {
        const ArmygroupBossTemplate* row = ArmygroupBossTemplate::find(boss);
        if (row == nullptr || row->bossid == 0) continue;
        // The opening level itself is enough: with 5 required, level 4 is locked and level 5 is
        // not.
        const bool locked = level < row->openlevel1;
        text(fmt::format("Text_boss_open_{}", boss)).setString(formatLang(openFormat_, row->openlevel1));
        node(fmt::format("Sprite_boss_{}", boss)).setGrey(locked);
        node(fmt::format("Panel_boss_{}", boss)).setGrey(locked);
        // The box shows for officers on unlocked bosses alone. Members can look at the cards but
        // not choose.
        node(fmt::format("CheckBox_{}", boss)).setVisible(officer && !locked);
        node(fmt::format("Text_boss_open_{}", boss)).setVisible(locked);
        Node& description = node(fmt::format("Text_boss_des_{}", boss));
        // An unlocked card without a tick box has its description 30 lower, for example at 70
        // instead of 100. Officers' cards and locked ones keep the layout's height.
        description.setPosition({description.getPosition().x, officer || locked ? desY_ : desY_ - kMemberDrop});
    }
    showCount(text("Text_left_times"), leftFormat_, GuildBossManager::get().getWeekNum());
}

// The difficulty.

GuildBossDifficultyViewLogic::GuildBossDifficultyViewLogic(int boss)
    : ViewBaseLogic("guild/guildBossDifficultyLayer", SECOND_LYAER), boss_(boss) {}

// Difficulties 1 and 3 have their own text, and 2 shares the default with unexpected values.
std::string GuildBossDifficultyViewLogic::description(int difficulty) {
    switch (difficulty) {
        case 1: return getLang("难度低，可以较为轻松的挑战");
        case 3: return getLang("难度最高，获得的奖励也最丰厚");
        default: return getLang("难度普通，获得的奖励更丰厚");
    }
}

void GuildBossDifficultyViewLogic::onOpen() {
    // A status reply that came after the tap has put the manager back on the running row; the tick is what counts.
    GuildBossManager::get().setGuildBossIndex(boss_);
    // The label's own text is the pattern here. It is replaced for good, which works because the
    // screen fills it once, on opening.
    text("Text_name")
        .setString(formatLang(text("Text_name").getString(), GuildBossManager::get().getGuildBossNameAndImg().name));
    node("Text_3").setVisible(!GuildBossManager::isGuildBossOpen());
    for (int difficulty = 1; difficulty <= kBosses; ++difficulty) {
        node<CheckBox>(fmt::format("CheckBox_{}", difficulty)).onChanged = [this, difficulty](bool) {
            choose(difficulty);
        };
    }
    choose(difficulty_);
    closeOnClick("Button_1");
    onClick("Button_2", [this] {
        // Set once more, since a status reply may have moved the manager to another row while this
        // screen was open.
        GuildBossManager::get().setGuildBossIndex(boss_);
        // Boss and difficulty together give one table row. The index is worked out before closing,
        // so the callback that sends the request needs nothing from the view.
        const int index = GuildBossManager::getTableIndexFromIndexAndSubIndex(boss_, difficulty_);
        closeView([index] {
            pb::DceGuildBossOpen request;
            request.set_index(index);
            sendRequest(request);
        });
    });
}

void GuildBossDifficultyViewLogic::choose(int difficulty) {
    // An invalid difficulty becomes 2, the middle one, so exactly one box is ticked.
    difficulty_ = difficulty >= 1 && difficulty <= kBosses ? difficulty : 2;
    for (int box = 1; box <= kBosses; ++box) {
        node<CheckBox>(fmt::format("CheckBox_{}", box)).setSelected(box == difficulty_);
    }
    text("Text_des").setString(description(difficulty_));
}

// The attack.

GuildBossDamageRow::GuildBossDamageRow() : ViewBaseLogic("guild/guildBoss_damageRow") {}

// A null player clears the texts and hides the row. The place comes from the caller and counts
// from 1, and the player's own name is set in green.
void GuildBossDamageRow::UpdateInfo(const pb::RankPlayer* player, int position) {
    const bool own = player && player->uid() == PlayerData::get().userid;
    text("txt_place").setString(player ? std::to_string(position) : "");
    text("txt_name").setString(player ? player->name() : "");
    text("txt_name").setColor(own ? kGreen : palette::white);
    text("txt_damage").setString(player ? formatNum(player->damage(), ",", 6) : "");
    // A place that nobody holds shows no empty bar.
    getView().setVisible(player != nullptr);
}

GuildBossAttackViewLogic::GuildBossAttackViewLogic() : ViewBaseLogic("guild/guildBossView", BASE_II_LYAER) {}

std::string GuildBossAttackViewLogic::difficultyName(int difficulty) {
    switch (difficulty) {
        case 1: return getLang("简单");
        case 3: return getLang("困难");
        default: return getLang("普通");
    }
}

// The end screen opens on top of this one and posts the closing event when it is left, which is
// how this view goes away afterwards.
void GuildBossAttackViewLogic::initEventListener() {
    registerEventListener<event::updateGuildBoss>([this] { refresh(); });
    registerEventListener<event::endGuildBoss>([] { openScreen<GuildBossEndViewLogic>(); });
    registerEventListener<event::closeGuildBossAttack>([this] { closeView(); });
}

void GuildBossAttackViewLogic::onOpen() {
    onClick("Button_fight_2", [this] { fight(); });
    button("Button_fight_2").setPressedScale(kFightPressedScale);
    // The picture's name is remembered before the first refresh, which may swap it for the one
    // shown when no fight is possible. Without a frame the name stays empty and is not restored
    // later.
    if (const auto& picture = button("Button_fight_2").getFrame()) fightPicture_ = picture->getName();
    onClick("Button_reward", [] { openScreen<GuildBossAwardViewLogic>(); });
    onClick("Button_rank", [] { openRanking("当前没有排名"); });
    onClick("Button_team", openLineUp);
    onClick("Button_explain", [] { postEvent(event::Explain_Show{EXPLAIN_ID::GuildBoss}); });
    closeOnClick("Button_close");
    onClick("Button_home", [] { postEvent(event::MenuOpt_BackHome{.home = true}); });
    node("Text_time_1").setVisible(false);
    node("Text_time_2").setVisible(false);
    // The patterns have to be read before tickCountdown and refresh below, which replace the texts
    // of these labels.
    timeFormat_ = text("Text_time_1").getString();
    attemptsFormat_ = text("Text_left_atk_time").getString();
    rankFormat_ = text("Text_myrank").getString();
    hurtFormat_ = text("Text_72").getString();
    buffFormat_ = text("Text_buff").getString();
    difficultyFormat_ = text("Text_difficulty").getString();
    text("Text_myrank").setColor(PropertyKey::getColor(2));
    text("Text_72").setColor(PropertyKey::getColor(2));
    for (int row = 1; row <= kRows; ++row) {
        auto logic = make<GuildBossDamageRow>();
        replaceWithLogicByName(fmt::format("ProjectNode_{}", row), *logic);
        // The rows are stored in the order of the places, so rows_[0] always shows the first.
        rows_.push_back(logic);
    }
    // The bar must be bound before refresh, which sets its level.
    hp_ = PropgressBarForHP(node("LoadingBar_1"));
    hp_.setWarnning(kHpWarning);
    every(1, [this] { tickCountdown(); });
    every(1, [this] { tickWindow(); });
    // The timers first fire after a second, so both are run once by hand to avoid showing the
    // layout's raw state until then.
    tickCountdown();
    tickWindow();
    refresh();
    GuildBossManager& boss = GuildBossManager::get();
    // Tells the manager that the attack is on screen; onClose takes it back.
    boss.setViewOpen(true);
    // After an opening nothing else asks, and the status held may still be the fallen boss's.
    boss.sendStatusRequest();
}

void GuildBossAttackViewLogic::onClose() {
    GuildBossManager::get().setViewOpen(false);
    GuildBossManager::get().unregisterEvent();
    hp_.clear();
}

// The button stays tappable when no fight is possible, and the tap tells why: first for want of
// attempts, then because no attack is running.
void GuildBossAttackViewLogic::fight() {
    const GuildBossManager& boss = GuildBossManager::get();
    if (boss.getGuildBossAttackTimes() <= 0) return flyWord(GuildBossManager::resultText(14));
    if (!boss.isGuildBossAttack()) return flyWord(GuildBossManager::resultText(9));
    postEvent(event::Battle_Enter{.targetID = "0", .type = BATTLE_TYPE_GUILDBOSS});
}

// Runs every second and picks the look from the time left. At zero or below the countdown gives
// way to the other text. Up to nGuildBossDoubleReward it is red and blinking, up to nYellowTime it
// is yellow, and above that it is white and steady.
void GuildBossAttackViewLogic::tickCountdown() {
    Label& countdown = text("Text_time_1");
    const std::int64_t left = GuildBossManager::get().getGuildBossLastTime();
    const auto stopBlinking = [&] {
        if (!blinking_) return;
        blinking_ = false;
        countdown.stopActionByTag(kBlinkTag);
        // The fade may be cut off halfway, so the full opacity has to be restored or the text
        // would stay faint.
        countdown.setOpacity(255);
    };
    if (left <= 0) {
        node("Text_time_2").setVisible(true);
        countdown.setVisible(false);
        return stopBlinking();
    }
    if (left <= GuildBossManager::nGuildBossDoubleReward) {
        // The flag keeps the endless action from being started again on each tick, which would
        // stack them.
        if (!blinking_) {
            blinking_ = true;
            countdown.runAction(
                act::tagged(kBlinkTag, act::repeatForever(act::sequence(act::fadeIn(1), act::fadeOut(1)))));
        }
        countdown.setColor(kRed);
    } else if (left <= GuildBossManager::nYellowTime) {
        countdown.setColor(kYellow);
    } else {
        stopBlinking();
        countdown.setColor(palette::white);
    }
    node("Text_time_2").setVisible(false);
    countdown.setVisible(true);
    countdown.setString(formatLang(timeFormat_, Time::FormatTimeAsHMax(left)));
}

void GuildBossAttackViewLogic::tickWindow() {
    // The window is open when its start is no longer ahead and its end still is. A start in 60
    // seconds or an end reached at 0 both hide the fight button.
    const bool open = GuildBossManager::getGuildBossOpenTime() <= 0 && GuildBossManager::getGuildBossEndTime() > 0;
    node("Button_fight_2").setVisible(open);
    node("Text_130").setVisible(!open);
}

// Redraws everything that comes from the status, but not the countdown and the fight window, which
// have their own timers. It has to work for a status that is still empty, as the opening draws
// before the reply arrives.
void GuildBossAttackViewLogic::refresh() {
    const GuildBossManager& boss = GuildBossManager::get();
    const pb::DseGuildBossStatus& status = boss.getGuildBossStatus();
    const GuildBossManager::Look look = boss.getGuildBossNameAndImg();
    // With no hit points left the line says that the boss has been killed instead of showing
    // numbers.
    text("Text_boss_hp")
        .setString(status.bosshp() > 0 ? fmt::format("{}/{}", status.bosshp(), status.bosshpmax())
                                       : look.name + getLang("被击杀"));
    // The maximum is taken as at least 1, so an empty status gives 0 / 1 and an empty bar rather
    // than a division by zero. 250 of 1000 gives 0.25.
    hp_.setPercent(static_cast<float>(status.bosshp()) / static_cast<float>(std::max(1, status.bosshpmax())));
    for (int row = 0; row < kRows; ++row) {
        // Places beyond the ranking get null and hide their row. With 2 ranked players rows 0 and
        // 1 are filled, and the rest disappear.
        rows_[row]->UpdateInfo(row < boss.getRankCount() ? &boss.getRankList()[row] : nullptr, row + 1);
    }
    text("txt_no_rank").setVisible(boss.getRankCount() == 0);
    text("Text_name").setString(look.name);
    image("pic_tank").setPicture(look.image);
    text("Text_myrank").setString(formatLang(rankFormat_, boss.getSelfRank()));
    text("Text_72").setString(formatLang(hurtFormat_, formatNum(boss.getSelfHurt(), ",", 6)));
    // No favoured ship type shows as a dash.
    const std::optional<ShipType> favoured = boss.getGuildBuff();
    CCX::transformTextWithParams(text("Text_buff"), buffFormat_,
                                 {{getLang("本次加成"), text("Text_buff").getColor(), {}},
                                  {favoured ? PropertyKey::getTankTypeStr(*favoured) : "-", {}, {}}});
    showCount(text("Text_left_atk_time"), attemptsFormat_, boss.getGuildBossAttackTimes());
    text("Text_difficulty").setString(formatLang(difficultyFormat_, difficultyName(boss.getGuildBossSubIndex())));

    auto& button = this->button("Button_fight_2");
    // The same two conditions that fight tests, so the look of the button agrees with what a tap
    // will do.
    const bool ready = boss.getGuildBossAttackTimes() > 0 && boss.isGuildBossAttack();
    // The glow is added on the change to ready alone. Refreshes that find it ready again leave it,
    // so the particles do not pile up.
    if (ready && !glowing_) {
        // Attempts that come back, as at midnight, bring back the button's own look.
        if (!fightPicture_.empty()) button.setPictures(fightPicture_);
        CCX::createAroundParticleTo(button, {.time = 2, .inset = 15});
    }
    // Runs on every refresh that is not ready, including the first, when glowing_ has not changed
    // and the picture still has to be swapped.
    if (!ready) {
        CCX::removeAroundParticleFrom(button);
        button.setPictures("jtboss_btn_jr.png", "jtboss_btn_jr.png");
    }
    glowing_ = ready;
}

// The end.

GuildBossEndViewLogic::GuildBossEndViewLogic() : ViewBaseLogic("guild/guildBossEndLayer", BASE_III_LYAER) {}

void GuildBossEndViewLogic::initEventListener() {
    registerEventListener<event::WorldBossView>([this](const event::WorldBossView& news) {
        // The ranking may arrive after this screen has opened, so a rank update fills it again.
        if (news.kind == event::WorldBossView::Kind::rank_update) fill();
    });
}

void GuildBossEndViewLogic::onOpen() {
    onClick("Panel_gray", [this] { leave(); });
    onClick("Button_4", [this] { leave(); });
    // Kept as members because fill runs more than once, and after the first time the labels hold
    // finished texts.
    killerFormat_ = text("Text_killer").getString();
    rankFormat_ = text("Text_rank").getString();
    hitFormat_ = text("Text_hit").getString();
    for (int row = 1; row <= 3; ++row) {
        auto logic = make<GuildBossDamageRow>();
        replaceWithLogicByName(fmt::format("ProjectNode_{}", row), *logic);
        rows_.push_back(logic);
    }
    fill();
}

void GuildBossEndViewLogic::fill() {
    const GuildBossManager& boss = GuildBossManager::get();
    const pb::DseGuildBossStatus& status = boss.getGuildBossStatus();
    // Without a name the line would show its bare pattern.
    node("Text_killer").setVisible(!status.killer().empty());
    if (!status.killer().empty()) {
        text("Text_result").setString(getLang("%s已被击杀", boss.getGuildBossNameAndImg().name));
        text("Text_killer").setString(formatLang(killerFormat_, status.killer()));
    }
    text("Text_rank").setString(formatLang(rankFormat_, boss.getSelfRank()));
    text("Text_hit").setString(formatLang(hitFormat_, formatNum(boss.getSelfHurt(), ",", 6)));
    // The layout has three places; those without a ranked player are hidden.
    for (int row = 0; row < 3; ++row) {
        rows_[row]->UpdateInfo(row < boss.getRankCount() ? &boss.getRankList()[row] : nullptr, row + 1);
    }
}

// Closes the result and tells the attack screen, through the event, to close as well.
void GuildBossEndViewLogic::leave() {
    closeView();
    postEvent(event::closeGuildBossAttack{});
}

// The rewards.

GuildBossAwardNodeView::GuildBossAwardNodeView() : ViewBaseLogic("guild/guildBossRewardNode") {}

// Cuts off the fraction, then rounds some kinds down to a neat step: 12999 gold becomes 12000 and
// 57 contribution becomes 50. Amounts below one step become 0, such as 999 gold.
std::int64_t GuildBossAwardNodeView::roundDown(RewardKind kind, double count) {
    const auto whole = static_cast<std::int64_t>(count);
    switch (kind) {
        case RewardKind::Gold: return whole / 1000 * 1000;
        case RewardKind::Technology:
        case RewardKind::GuildContribution: return whole / 10 * 10;
        default: return whole;
    }
}

// Builds the rewards of a line, at most kSlots of them. Rank rewards grow with the guild's level
// and the boss, while those for a kill or a speed kill keep their counts apart from the rounding.
// A rank line then adds its second gift list as it stands, neither scaled nor rounded.
std::vector<Reward> GuildBossAwardNodeView::rewardsOf(const GuildBossRewardLine& line, int boss) {
    const int level = std::max(1, GuildInfo::get().getSelf().level());
    const GuildTemplate* levelRow = GuildTemplate::find(level);
    // The factor counts in ten-thousandths, so 10000 leaves an amount unchanged, and that is also
    // the fallback without a row for the level or with a boss outside 1 to 3. A factor of 12000
    // turns 500 into 600.
    const int factor = levelRow && boss >= 1 && boss <= 3 ? levelRow->bossReward[boss - 1] : 10000;
    const bool rank = line.kind == GuildBossRewardLine::Kind::Rank;
    std::vector<Reward> rewards;
    for (const GiftDataTemplate* gift : BagData::getGiftList(line.giftid)) {
        if (static_cast<int>(rewards.size()) == kSlots) break;
        Reward reward = gift->reward();
        const double scaled =
            rank ? static_cast<double>(reward.count) * factor / 10000 : static_cast<double>(reward.count);
        reward.count = roundDown(reward.type, scaled);
        rewards.push_back(reward);
    }
    if (!rank || line.row == nullptr) return rewards;
    for (const GiftDataTemplate* gift : BagData::getGiftList(line.row->giftid2)) {
        // The second list gets the slots that the first has left. What does not fit is dropped.
        if (static_cast<int>(rewards.size()) == kSlots) break;
        rewards.push_back(gift->reward());
    }
    return rewards;
}

bool GuildBossAwardNodeView::showsBadge(const Reward& reward) {
    // Currencies whose icon writes the amount into its name need no badge besides; the guild's contribution and
    // prestige have no such name, and would otherwise show no amount at all. A count of one needs no badge.
    return !PropertyKey::isResDropType(reward.type) && reward.count > 1;
}

void GuildBossAwardNodeView::onOpen() {
    node("Panel_1").setVisible(false);
    node("Text_2").setVisible(false);
    // UpdateInfo overwrites this label, and later rank lines still need the pattern.
    groupFormat_ = text("Text_1").getString();
}

// Fills one line of the list. The first three ranks show a large digit, later ranks the name of
// their group, and the kill and speed kill lines a fixed title. A row may be filled again for
// another kind of line, so both labels are shown or hidden each time.
void GuildBossAwardNodeView::UpdateInfo(const GuildBossRewardLine& line, int /*index*/) {
    Label& label = text("Text_1");
    Label& big = text("fnt_1");
    const bool topThree = line.kind == GuildBossRewardLine::Kind::Rank && line.row && line.row->rank <= 3;
    big.setVisible(topThree);
    label.setVisible(!topThree);
    if (line.kind != GuildBossRewardLine::Kind::Rank) {
        label.setString(getLang(line.kind == GuildBossRewardLine::Kind::Kill ? "击杀奖励" : "速杀奖励"));
        label.setColor(kYellow);
    } else if (topThree) {
        big.setString(std::to_string(line.row->rank));
    } else if (line.row) {
        label.setString(formatLang(groupFormat_, line.row->group));
        label.setColor(kGroupColour);
    }
    // The row does not know its screen, so it asks for the selected boss through the static
    // accessor, which the screen sets before loading the list.
    const std::vector<Reward> rewards = rewardsOf(line, GuildBossAwardViewLogic::selectedBoss());
    for (int slot = 0; slot < kSlots; ++slot) {
        Node& place = node(fmt::format("ProjectNode_{}", slot + 1));
        place.setVisible(slot < static_cast<int>(rewards.size()));
        // The slot has been hidden just above; there is no reward to read for it.
        if (slot >= static_cast<int>(rewards.size())) continue;
        const Reward& reward = rewards[slot];
        Comp_ItemIconNode& icon = itemIcon(place);
        icon.UpdateInfo(reward);
        icon.setNumBGVisible(showsBadge(reward));
    }
}

namespace {
// Carries the selected boss from the reward screen to its rows. It outlives the screen, which is
// why closing sets it back to 1.
struct AwardSelection : Service<AwardSelection> {
    int boss = 1;
};
}  // namespace

GuildBossAwardViewLogic::GuildBossAwardViewLogic() : ViewBaseLogic("guild/guildBossRewardView", BASE_II_LYAER) {
    const GuildBossManager& boss = GuildBossManager::get();
    // While an attack is running the screen starts on its boss and difficulty. Otherwise the
    // members keep their defaults.
    if (boss.isGuildBossAttack()) {
        boss_ = boss.getGuildBossIndex();
        difficulty_ = boss.getGuildBossSubIndex();
    }
}

int GuildBossAwardViewLogic::selectedBoss() {
    return AwardSelection::get().boss;
}

// Puts the kill and speed kill rewards first and the ranks after them, in the order in which the
// manager gives them. An unknown index takes the gift ids from the blank row.
std::vector<GuildBossRewardLine> GuildBossAwardViewLogic::linesOf(int boss, int difficulty) {
    const int index = GuildBossManager::getTableIndexFromIndexAndSubIndex(boss, difficulty);
    const ArmygroupBossTemplate& row = ArmygroupBossTemplate::findOrBlank(index);
    std::vector<GuildBossRewardLine> lines{{GuildBossRewardLine::Kind::Kill, row.giftid, nullptr},
                                           {GuildBossRewardLine::Kind::SpeedKill, row.exGiftid, nullptr}};
    for (const ArmygroupBossGiftTemplate* gift : GuildBossManager::getGiftDataByIndex(index)) {
        lines.push_back({GuildBossRewardLine::Kind::Rank, gift->giftid, gift});
    }
    return lines;
}

void GuildBossAwardViewLogic::onOpen() {
    closeOnClick("Button_1");
    onClick("Button_home", [] { postEvent(event::MenuOpt_BackHome{.home = true}); });
    for (int boss = 1; boss <= kBosses; ++boss) {
        text(fmt::format("Text_{}", boss)).setString(ArmygroupBossTemplate::findOrBlank(boss).rewardname);
        onClick(fmt::format("touch_{}", boss), [this, boss] {
            // A tap on the boss already chosen does nothing, which saves a reload and keeps the
            // list where it is.
            if (boss != boss_) select(boss, difficulty_);
        });
        node<CheckBox>(fmt::format("CheckBox_diff_{}", boss)).onChanged = [this, boss](bool) {
            if (boss != difficulty_) select(boss_, boss);
            // The tap has already flipped the box by itself. Ticking the current one again keeps a
            // tap on it from leaving no difficulty chosen.
            node<CheckBox>(fmt::format("CheckBox_diff_{}", difficulty_)).setSelected(true);
        };
    }
    // Has to exist before select, which loads it.
    list_ = make<TableViewLogic<GuildBossRewardLine, GuildBossAwardNodeView>>(*this, "Panel_1");
    select(boss_, difficulty_);
}

void GuildBossAwardViewLogic::onClose() {
    AwardSelection::get().boss = 1;
}

void GuildBossAwardViewLogic::select(int boss, int difficulty) {
    boss_ = boss;
    difficulty_ = difficulty;
    // Must come before the reload, because the rows scale their rewards by this boss while they
    // are filled.
    AwardSelection::get().boss = boss;
    for (int box = 1; box <= kBosses; ++box) {
        node<CheckBox>(fmt::format("CheckBox_{}", box)).setSelected(box == boss);
        node<CheckBox>(fmt::format("CheckBox_diff_{}", box)).setSelected(box == difficulty);
    }
    list_->reloadData(linesOf(boss, difficulty));
}

// The ranking.

GuildBossRankNodeViewLogic::GuildBossRankNodeViewLogic() : ViewBaseLogic("guild/guildBoss_RankNode") {}

void GuildBossRankNodeViewLogic::UpdateInfo(const pb::RankPlayer& player, int /*index*/) {
    // A row without its place still names its own player: it shows no place rather than the last one's row.
    const int rank = player.rank();
    // Places 1 to 3 have their own pictures, and the number shows from 4 on. A rank of 0 matches
    // none of these, so the place stays blank.
    node("Sprite_RankNode_1st").setVisible(rank == 1);
    node("Sprite_RankNode_2nd").setVisible(rank == 2);
    node("Sprite_RankNode_3rd").setVisible(rank == 3);
    text("Txt_RankNode_RankNum").setVisible(rank > 3);
    text("Txt_RankNode_RankNum").setString(std::to_string(rank));
    text("Txt_RankNode_PlayerName").setString(player.name());
    text("Txt_RankNode_Damage").setString(formatNum(player.damage(), ",", 6));
    // The player's own row turns green from place 4 on; in the first three places it stays white
    // like the others.
    const Color colour = rank > 3 && player.uid() == PlayerData::get().userid ? kRankGreen : palette::white;
    text("Txt_RankNode_RankNum").setColor(colour);
    text("Txt_RankNode_PlayerName").setColor(colour);
}

// The ranking is requested when the view is made. The reply goes to the listener below, which
// fills the list that onOpen creates.
GuildBossRankViewLogic::GuildBossRankViewLogic() : ViewBaseLogic("guild/guildBossRankView", SECOND_LYAER) {
    pb::DceRankList request;
    request.set_type(RANKLIST_TYPE::GUILD_Boss);
    sendRequest(request);
}

void GuildBossRankViewLogic::initNetListener() {
    registerNetListener<pb::DseRankList>([this](const pb::DseRankList& reply) {
        // Each reply replaces the whole list, so nothing has to be merged with earlier rows.
        list_->reloadData({reply.data().list().begin(), reply.data().list().end()});
    });
}

void GuildBossRankViewLogic::onOpen() {
    closeOnClick("Button_close");
    const GuildBossManager& boss = GuildBossManager::get();
    const pb::DseGuildBossStatus& status = boss.getGuildBossStatus();
    text("Text_myrank").setString(formatLang(text("Text_myrank").getString(), boss.getSelfRank()));
    // The kill is judged by the length of the killer's id, not by the name. Without one the whole
    // banner is hidden and its texts stay untouched.
    const bool killed = status.killeruid().size() > kShortUid;
    node("Image_Kill_Bg").setVisible(killed);
    if (killed) {
        text("Text_Kill_PlayerName").setString(status.killer());
        text("Text_Kill_PlayerName").setColor(status.killeruid() == PlayerData::get().userid ? kGreen : palette::white);
    }
    // A status whose index has no table row falls back to row 1, so the title still looks for a
    // boss. If that row has no known figure either, the name is a dash.
    const int index = ArmygroupBossTemplate::find(status.index()) ? status.index() : 1;
    const NpcDataTemplate* npc = NpcDataTemplate::find(ArmygroupBossTemplate::findOrBlank(index).bossid);
    text("Text_boss_name").setString(formatLang(text("Text_boss_name").getString(), npc ? npc->name : "-"));
    // Each place stands 5 higher than its row's picture.
    list_ = make<TableViewLogic<pb::RankPlayer, GuildBossRankNodeViewLogic>>(
        *this, "Panel_2", ListSettings{.gap = kRankRowGap, .emptyNote = "txt_empty"});
}

}  // namespace zorvy
