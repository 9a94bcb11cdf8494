/*
 * Shows one owned commander and raises it, either by level for gold or by rank for gold and
 * pieces, with souls and medals shown and checked when the rank step is an advance. Button
 * handlers check the costs they know locally, then send a request; nothing is deducted here. A
 * successful reply posts events, and the screen's own listener answers one of them with refresh(),
 * which finds the commander's current id again and redraws the panel for the mode. The advance
 * flag links a confirmed advance to its reply, so that the closing animation opens only for that
 * one.
 */
#include "screens/captain/CaptainUpgrade.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "components/effects/UpgradeFlash.h"
#include "components/frame/BaseInfoHelper.h"
#include "core/AudioManager.h"
#include "core/ExplainId.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/ResConfig.h"
#include "core/Wallet.h"
#include "core/events/CaptainEvents.h"
#include "core/events/GuideEvents.h"
#include "engine/widgets/ProgressBar.h"
#include "model/gear/CaptainData.h"
#include "model/gear/CaptainRules.h"
#include "model/player/BagData.h"
#include "model/player/IconInfo.h"
#include "model/player/PlayerData.h"
#include "net/NetMessageSystem.h"
#include "protocol/player.pb.h"
#include "protocol/ship.pb.h"
#include "routes/CaptainRoutes.h"
#include "routes/RewardRoutes.h"
#include "screens/captain/CaptainLook.h"
#include "screens/captain/CaptainSeekViewLogic.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

// A commander at this rank or above drops out of the promotion arrows.
constexpr int kTopRank = CaptainData::CAPTAIN_MILITARY_MAX;
constexpr float kFlashScale = 5.7F;
// Colours a price or stock that falls short; holding exactly the amount needed still counts as
// enough and gets the other colour.
constexpr Color kShort{255, 60, 60};
constexpr Color kEnough{255, 160, 40};
constexpr FrameRange kAdvance{0, 130};

/// The level comes from the server and may be any number: a figure past an int's range shows its limit.
int withinInt(std::int64_t figure) {
    // The clamp comes before the cast, so a figure of 3000000000 shows as 2147483647 and does not
    // wrap to a negative number.
    return static_cast<int>(
        std::clamp<std::int64_t>(figure, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Growth is stored in tenths per level, and level 1 has the bare base. With base 100, growth 25
// and level 4, 3 * 25 / 10 gives 7 after integer division, so the result is 107. The product is
// formed in 64 bits because a large level would overflow an int before withinInt could limit it.
int grown(int base, int growth, int level) {
    return withinInt(base + (std::int64_t{level} - 1) * growth / 10);
}

// Five attributes in a fixed order: hit points, fire attack, explosion attack, fire defence,
// explosion defence. Entry i fills the labels numbered i + 1, so figuresOf, promotionGains and the
// growth array in showLevelPanel must all keep this order.
struct Figures {
    int values[5];
};

Figures figuresOf(const CaptainDataTemplate& row, int level) {
    return {{grown(row.basicHp, row.upgradeAddHp, level), grown(row.basicFireAttack, row.upgradeAddFireAttack, level),
             grown(row.basicExplosionAttack, row.upgradeAddExplosionAttack, level),
             grown(row.basicFireDefen, row.upgradeAddFireDefen, level),
             grown(row.basicExpDefen, row.upgradeAddExpDefen, level)}};
}

/// What a promotion adds to each attribute: the difference of the bases, and of the growths over the levels had.
Figures promotionGains(const CaptainDataTemplate& now, const CaptainDataTemplate& next, int level) {
    // With bases 100 and 130, growths 25 and 40, and level 11, the gain is 30 + 15 * 10 / 10 = 45.
    // The level is the same on both sides because a promotion keeps it.
    const auto gain = [level](int base, int nextBase, int growth, int nextGrowth) {
        return withinInt(std::int64_t{nextBase} - base +
                         (std::int64_t{nextGrowth} - growth) * (std::int64_t{level} - 1) / 10);
    };
    return {{gain(now.basicHp, next.basicHp, now.upgradeAddHp, next.upgradeAddHp),
             gain(now.basicFireAttack, next.basicFireAttack, now.upgradeAddFireAttack, next.upgradeAddFireAttack),
             gain(now.basicExplosionAttack, next.basicExplosionAttack, now.upgradeAddExplosionAttack,
                  next.upgradeAddExplosionAttack),
             gain(now.basicFireDefen, next.basicFireDefen, now.upgradeAddFireDefen, next.upgradeAddFireDefen),
             gain(now.basicExpDefen, next.basicExpDefen, now.upgradeAddExpDefen, next.upgradeAddExpDefen)}};
}

// Read from the model on each call, so the checks in redAdvance see the stock at the time of the
// press and not the one last drawn.
int advancedSouls() {
    return CaptainData::get().getSoulList().advspirit();
}

int medalsHeld() {
    return BagData::get().getPropCountByID(CaptainData::kAdvanceItem);
}

}  // namespace

// An openType of 1 selects promotion and any other value selects levelling. A showBottomType of 1
// lets the arrows step through every owned commander, any other value only through the appointed
// ones.
CaptainUpgrade::CaptainUpgrade(int id, int openType, int showBottomType)
    : ViewBaseLogic("shipmaster/shipmasterupgrade"), _id(id), _openType(openType), _showBottomType(showBottomType) {
    fullScene = true;
}

void CaptainUpgrade::initNetListener() {
    // Result 0 is success, 5 opens the gold dialog, and any other code becomes an error tip. On
    // success this screen redraws through its own updateUpgradeInfo listener; the other two events
    // tell the rest of the program that the commander changed.
    registerNetListener<pb::DseUpgradeCaptain>([](const pb::DseUpgradeCaptain& reply) {
        if (reply.res() == 5) return showGoldDlg();
        if (reply.res() != 0) return showTips(CaptainRules::getErrorInfo(reply.res()), kTipsRed);
        showTips(getLang("升级成功"));
        postEvent(event::updateUpgradeInfo{});
        postEvent(event::refreshCaptainInfo{});
        postEvent(event::equipCaptain{});
        AudioManager::get().play(ResConfig::AUDIO_PARTS_UPGRADE);
    });
    registerNetListener<pb::DseUpgradeMilitaryRank>([this](const pb::DseUpgradeMilitaryRank& reply) {
        // The flag is taken and cleared before any early return. If a refused advance left it set,
        // the next plain promotion to succeed would open the advance animation.
        const bool advance = std::exchange(_isAdvance, false);
        if (reply.res() == 5) return showGoldDlg();
        if (reply.res() != 0) return showTips(CaptainRules::getErrorInfo(reply.res()), kTipsRed);
        AudioManager::get().play(ResConfig::AUDIO_TANK_UPGRADE);
        postEvent(event::updateUpgradeInfo{});
        postEvent(event::refreshCaptainInfo{});
        postEvent(event::equipCaptain{});
        if (advance) {
            // Closing that view posts closeUpgradeView, which closes this screen as well.
            openScreen<CaptainAdvanceViewLogic>(_id);
        } else {
            showTips(getLang("晋升成功"));
        }
    });
    // The player model takes the new gold from the same message.
    registerNetListener<pb::DseUserData>([](const pb::DseUserData&) { postEvent(event::updateUpgradeInfo{}); });
}

// Several replies lead to the same redraw through updateUpgradeInfo, so refresh() has to be safe
// to repeat at any time and must set every widget that differs between states.
void CaptainUpgrade::initEventListener() {
    registerEventListener<event::updateUpgradeInfo>([this] { refresh(); });
    registerEventListener<event::closeUpgradeView>([this] { closeView(); });
}

void CaptainUpgrade::onOpen() {
    BaseInfoHelper::showTopMiddle(*this);
    BaseInfoHelper::showTopLeft(*this, {.home = true});
    BaseInfoHelper::showTopRight(*this);
    openChild<UpgradeFlash>(node("flash_1"), UpgradeFlash::EffectPartsUpgradeViewLogic);
    UpgradeFlash& second = openChild<UpgradeFlash>(node("flash_2"), UpgradeFlash::EffectPartsUpgradeViewLogic);
    if (Node* frame = second.getView().findChild("frame")) frame->setScale(kFlashScale);

    onClick("Button_upgrade_02", [this] { levelUp(false); });
    onClick("Button_upgrade_01", [this] { levelUp(true); });
    onClick("Button_reform", [this] { promote(false); });
    onClick("Button_advance", [this] { redAdvance(); });
    onClick("Button_advance_pre",
            [this] { open(route::CaptainDetail{.captainId = _id, .openType = 4, .showBottomType = 1}); });
    // The pieces popup opens in promotion mode only. It is given the commander's initial id, not
    // the id of the present rank.
    onClick("Button_piece", [this] {
        if (_openType == 1) openScreen<CaptainSeekViewLogic>(CaptainData::getInitIdByCaptainId(_id));
    });
    onClick("btn_shuoming", [] { postEvent(event::Explain_Show{EXPLAIN_ID::CAPTAIN_PIECE}); });
    onClick("btn_explain_bottom2", [] { postEvent(event::Explain_Show{EXPLAIN_ID::CAPTAIN_UPGRADE}); });
    onClick("btn_explain_bottom1", [] { postEvent(event::Explain_Show{EXPLAIN_ID::CAPTAIN_LEVELUP}); });
    onClick("Button_left", [this] { browse(-1); });
    onClick("Button_right", [this] { browse(1); });
    onClick("btn_soul", [] { CaptainRules::showSoulDes(); });
    onClick("btn_medal", [] { open(route::ItemDetail{.reward = {RewardKind::Item, CaptainData::kAdvanceItem, 1}}); });

    const CaptainData& model = CaptainData::get();
    // The ids are copied once, when the screen opens. A later promotion changes a commander's id,
    // which is why browse() compares initial ids. The list has to be filled before refresh(),
    // since promotion mode filters it there.
    if (_showBottomType == 1) {
        for (const pb::CaptainData& captain : model.getCaptainList()) _captainList.push_back(captain.captainid());
    } else {
        for (const AppointedCaptain& appointed : model.getEquipedCaptainList()) {
            _captainList.push_back(appointed.captain->captainid());
        }
    }
    refresh();
}

// Drops a pending advance, so a closed screen does not keep waiting for its animation.
void CaptainUpgrade::onClose() {
    _isAdvance = false;
}

// Requests name a commander by this string id, while templates and the browsing list use the
// numeric one.
std::string CaptainUpgrade::sid() const {
    return CaptainData::get().getCaptainSIDByID(_id);
}

std::vector<int> CaptainUpgrade::arrowList() const {
    std::vector<int> list = _captainList;
    if (_openType == 1) {
        // Promotion steps only through those who can still rise, at their current ranks.
        const CaptainData& model = CaptainData::get();
        // Ranks are whole numbers, so this removes everyone at kTopRank or higher. In promotion
        // mode refresh() stores the shortened list back, and a commander removed here does not
        // return to the arrows while the screen stays open.
        std::erase_if(list, [&model](int captainid) { return model.getMilitaryByID(captainid) > kTopRank - 1; });
    }
    return list;
}

// Redraws everything from the models. The id is settled first, because the panels, portrait, name
// and ship all look it up again.
void CaptainUpgrade::refresh() {
    const CaptainData& model = CaptainData::get();
    const CaptainDataTemplate* shown = CaptainDataTemplate::find(_id);
    if (shown) {
        for (const pb::CaptainData& captain : model.getCaptainList()) {
            // A promotion gives the commander a new id with the same leading part. If pieceId is
            // 12, ids 1200 to 1299 match, so a screen showing 1202 moves on to 1203 once the model
            // lists that id. The first match ends the search.
            if (captain.captainid() / 100 == shown->pieceId) {
                _id = captain.captainid();
                break;
            }
        }
    }
    const CaptainDataTemplate* row = CaptainDataTemplate::find(_id);
    // With no template row there are no figures to show, and the screen keeps what it had.
    if (!row) return;
    if (_openType == 1) {
        _captainList = arrowList();
        showPromotePanel(*row);
    } else {
        showLevelPanel(*row);
    }
    node("btn_explain_bottom2").setVisible(_openType == 1);
    node("btn_explain_bottom1").setVisible(_openType != 1);

    // Read after the id is settled, so the five current values belong to the new rank straight
    // after a promotion.
    const int level = model.getLevelByCaptainID(_id);
    const Figures now = figuresOf(*row, level);
    for (int index = 1; index <= 5; ++index)
        text(fmt::format("txt_now_{}", index)).setString(std::to_string(now.values[index - 1]));
    image("img_bigframe").setPicture(CaptainRules::getHeadImgByQuality(row->quality).big);
    image("img_captain").setPicture(IconInfo::getCaptainImage(_id));
    CCX::transformTextWithKVs(text("txt_name"), CaptainLook::nameLine(_id));
    // A commander without a ship yields null here; the ship panel is then hidden and its name is
    // left alone.
    const pb::TankData* ship = model.getTankByCaptainID(_id);
    node("panel_ship").setVisible(ship != nullptr);
    if (ship) CaptainLook::showShipName(text("txt_ship"), ship->tankid());
}

// Draws one of two layouts by kind: a plain promotion paid in gold, or an advance paid in souls
// and medals. The last part then either shows what the next rank adds or, when there is no next
// rank, overrides the buttons and cost panels set before it. That order matters.
void CaptainUpgrade::showPromotePanel(const CaptainDataTemplate& row) {
    const CaptainData& model = CaptainData::get();
    const int rank = model.getMilitaryByID(_id);
    const auto kind = CaptainRules::getIsUpgradeRedCaptain(rank, row.quality);
    const int held = model.getPieceCountByCaptainID(_id);
    const int needed = CaptainRules::getNeedPieceCount(_id);
    const std::int64_t gold = PlayerData::get().gold;
    // Only Next makes the advance buttons usable. A kind that is neither Next nor NotDue still
    // gets the advance layout, but with both buttons disabled and dimmed.
    const bool red = kind == CaptainRules::RedAdvance::Next;

    for (const char* name : {"Button_upgrade_01", "Button_upgrade_02"}) node(name).setVisible(false);
    node("txt_level_head").setVisible(false);
    node("txt_rank_head").setVisible(true);
    text("txt_rank_head").setString(getLang(red ? "晋阶等级：" : "晋升等级："));
    text("txt_bonus_head").setString(getLang(red ? "晋阶属性：" : "晋升属性："));
    text("txt_cost_head").setString(getLang(red ? "晋阶需要" : "晋升需要"));

    // Gold and soul or medal panels swap on this one flag, so the two kinds of cost are not shown
    // together.
    const bool plain = kind == CaptainRules::RedAdvance::NotDue;
    node("panel_gold").setVisible(plain);
    node("panel_owned").setVisible(plain);
    node("panel_soul").setVisible(!plain);
    node("panel_medal").setVisible(!plain);
    node("Button_reform").setVisible(plain);
    button("Button_reform").setEnabled(plain);
    button("Button_reform").setBright(plain);
    node("Button_advance").setVisible(!plain);
    node("Button_advance_pre").setVisible(!plain);
    for (const char* name : {"Button_advance", "Button_advance_pre"}) {
        button(name).setEnabled(red);
        button(name).setBright(red);
    }
    text("txt_soul").setString(fmt::format("{}/{}", advancedSouls(), CaptainData::CAPTAIN_UPGRADE_SPIRIT_COST));
    text("txt_soul").setColor(advancedSouls() < CaptainData::CAPTAIN_UPGRADE_SPIRIT_COST ? kShort : kEnough);
    text("txt_medal").setString(fmt::format("{}/{}", medalsHeld(), CaptainData::CAPTAIN_UPGRADE_RES_COST));
    text("txt_medal").setColor(medalsHeld() < CaptainData::CAPTAIN_UPGRADE_RES_COST ? kShort : kEnough);

    text("txt_from").setString(CaptainRules::getMilitaryByMilitaryID(rank).value_or(""));
    text("txt_from").setColor(CaptainLook::colorOf(CaptainRules::getQualityColor(rank)));
    text("txt_bonus").setString(CaptainRules::getPromote(_id));
    text("txt_owned").setString(std::to_string(gold));
    BaseInfoHelper::updateInfo(*this);
    text("txt_cost").setString(std::to_string(row.promoteCostGold));
    text("txt_cost").setColor(row.promoteCostGold > gold ? kShort : kEnough);

    const auto nextName = CaptainRules::getMilitaryByMilitaryID(rank + 1);
    // The row of the next rank is found by adding one to the id, so consecutive ranks of a
    // commander need consecutive ids.
    const CaptainDataTemplate* next = CaptainDataTemplate::find(_id + 1);
    // All three must hold: the row leads on to another, the next rank has a name, and the next
    // template exists. If one fails, the commander is shown as finished below.
    if (row.transformId > 0 && nextName && next) {
        const Figures gains = promotionGains(row, *next, model.getLevelByCaptainID(_id));
        for (int index = 1; index <= 5; ++index) {
            Label& gain = text(fmt::format("txt_gain_{}", index));
            gain.setVisible(true);
            gain.setString(fmt::format("+{}", gains.values[index - 1]));
        }
        node("img_arrow").setVisible(true);
        node("txt_to").setVisible(true);
        text("txt_to").setString(*nextName);
        text("txt_to").setColor(CaptainLook::colorOf(CaptainRules::getQualityColor(rank + 1)));
        node("panel_piece").setVisible(true);
        text("txt_piece").setString(fmt::format("{}/{}", held, needed));
        // The share is rounded down, so 7 of 30 pieces gives 23 and the bar does not read full
        // before the last piece is there. A need of 0 counts as full, which also avoids dividing
        // by zero.
        node<ProgressBar>("LoadingBar_piece")
            .setPercent(needed > 0 ? std::floor(static_cast<double>(held) / needed * 100) : 100);
        node("txt_max").setVisible(false);
        return;
    }
    // Undoes the enabling done above for the case with no next rank, since the kind alone may have
    // switched a button on.
    for (const char* name : {"Button_reform", "Button_advance", "Button_advance_pre"}) {
        button(name).setEnabled(false);
        button(name).setBright(false);
    }
    text("txt_bonus").setString(getLang("无"));
    for (int index = 1; index <= 5; ++index) node(fmt::format("txt_gain_{}", index)).setVisible(false);
    for (const char* name : {"img_arrow", "txt_to", "panel_piece", "panel_gold", "panel_soul", "panel_medal"}) {
        node(name).setVisible(false);
    }
    node("txt_max").setVisible(true);
}

// Draws the levelling layout. It hides the promotion widgets explicitly and takes the price from
// the present level and quality.
void CaptainUpgrade::showLevelPanel(const CaptainDataTemplate& row) {
    const CaptainData& model = CaptainData::get();
    const int level = model.getLevelByCaptainID(_id);
    const std::int64_t gold = PlayerData::get().gold;
    for (const char* name : {"Button_upgrade_01", "Button_upgrade_02", "panel_gold", "panel_owned"})
        node(name).setVisible(true);
    for (const char* name : {"Button_reform", "Button_advance", "Button_advance_pre", "panel_soul", "panel_medal",
                             "panel_piece", "txt_max", "txt_rank_head"}) {
        node(name).setVisible(false);
    }
    text("txt_bonus_head").setString(getLang("等级上限："));
    // The commander's level is set against the player's own level, which is shown as its limit.
    text("txt_bonus").setString(fmt::format("{}/{}", level, PlayerData::get().level));
    text("txt_cost_head").setString(getLang("升级需要"));
    node("txt_level_head").setVisible(true);
    text("txt_from").setString(std::to_string(level));
    text("txt_from").setColor(palette::text);
    node("img_arrow").setVisible(true);
    node("txt_to").setVisible(true);
    // Widened before adding, because a level at the int limit would overflow.
    text("txt_to").setString(std::to_string(std::int64_t{level} + 1));
    text("txt_to").setColor(palette::text);
    text("txt_owned").setString(std::to_string(gold));
    BaseInfoHelper::updateInfo(*this);
    const int cost = CaptainRules::getLvUpNeedGold(level, row.quality);
    text("txt_cost").setString(std::to_string(cost));
    text("txt_cost").setColor(cost > gold ? kShort : kEnough);
    // The upgrade table has one row per level, so its size is the highest level: with 80 rows,
    // level 79 still shows a price and gains, while level 80 shows the maximum text instead.
    const bool atTop = level >= static_cast<int>(CaptainUpgradeDataTemplate::rowCount());
    node("panel_gold").setVisible(!atTop);
    node("txt_max").setVisible(atTop);
    for (int index = 1; index <= 5; ++index) {
        Label& gain = text(fmt::format("txt_gain_{}", index));
        gain.setVisible(!atTop);
        const int growths[] = {row.upgradeAddHp, row.upgradeAddFireAttack, row.upgradeAddExplosionAttack,
                               row.upgradeAddFireDefen, row.upgradeAddExpDefen};
        // Growth is in tenths, and the division drops the remainder, so a growth of 25 shows +2.
        // The values from figuresOf multiply by the levels first and divide afterwards.
        gain.setString(fmt::format("+{}", growths[index - 1] / 10));
    }
}

// Button_upgrade_02 asks for a single level and Button_upgrade_01 for automatic levelling. The
// automatic path checks only that the feature is open and leaves gold to the server, whose result
// 5 opens the same gold dialog as the local check.
void CaptainUpgrade::levelUp(bool automatic) {
    if (automatic) {
        if (!CaptainRules::getCanOneKeyLvUp()) return showTips(getLang("VIP%d开启此功能", 3), kTipsRed);
    } else {
        const CaptainDataTemplate& row = CaptainDataTemplate::findOrBlank(_id);
        const int cost = CaptainRules::getLvUpNeedGold(CaptainData::get().getLevelByCaptainID(_id), row.quality);
        if (PlayerData::get().gold < cost) return showGoldDlg();
    }
    pb::DceUpgradeCaptain request;
    request.set_id(sid());
    request.set_isauto(automatic);
    sendRequest(request);
}

// Checks gold first and pieces second, and sends only if both suffice. It serves the plain button
// and, with advance set, the confirmed advance.
void CaptainUpgrade::promote(bool advance) {
    const CaptainDataTemplate& row = CaptainDataTemplate::findOrBlank(_id);
    if (row.promoteCostGold > PlayerData::get().gold) return showGoldDlg();
    if (CaptainRules::getNeedPieceCount(_id) > CaptainData::get().getPieceCountByCaptainID(_id)) {
        return showTips(getLang("将领碎片不足"), kTipsRed);
    }
    pb::DceUpgradeMilitaryRank request;
    request.set_captainid(sid());
    sendRequest(request);
    // Set only after the request has gone out, so the early returns above leave no flag behind for
    // a later promotion.
    if (advance) _isAdvance = true;
}

// Checks player level, pieces, souls and medals in that order, and the first shortage ends it with
// a tip. Gold is not checked here: promote(true) does that after the player confirms, along with a
// second check of the pieces.
void CaptainUpgrade::redAdvance() {
    if (PlayerData::get().level < CaptainData::CAPTAIN_UPGRADE_RED_LEVEL) {
        return showTips(getLang("%s级开启将领晋阶", CaptainData::CAPTAIN_UPGRADE_RED_LEVEL), kTipsRed);
    }
    if (CaptainRules::getNeedPieceCount(_id) > CaptainData::get().getPieceCountByCaptainID(_id)) {
        return showTips(getLang("将领碎片不足"), kTipsRed);
    }
    if (advancedSouls() < CaptainData::CAPTAIN_UPGRADE_SPIRIT_COST) return showTips(getLang("将领魂魄不足"), kTipsRed);
    if (medalsHeld() < CaptainData::CAPTAIN_UPGRADE_RES_COST) return showTips(getLang("英勇奖章不足"), kTipsRed);
    // The %s in the text is filled with the advance bonus, drawn in red. Nothing is sent until the
    // right button is pressed.
    createDiagBase({.title = getLang("温馨提示"),
                    .content = getLang("将领晋阶后，该将领的等级继承，同时会激活晋阶属性%s，是否晋阶？"),
                    .rightCallback = guard([this] { promote(true); }),
                    .leftText = getLang("取 消"),
                    .rightText = getLang("确 认")},
                   {{.str = CaptainRules::getSuperPromote(_id), .color = Color{255, 0, 0}}});
}

// Moves one place along the arrows and wraps at both ends. A commander missing from the list, such
// as one just promoted to the top rank in promotion mode, stays on screen and is only redrawn.
void CaptainUpgrade::browse(int step) {
    const std::vector<int> list = _openType == 1 ? arrowList() : _captainList;
    const int first = CaptainData::getInitIdByCaptainId(_id);
    const auto found = std::ranges::find_if(
        list, [first](int captainid) { return CaptainData::getInitIdByCaptainId(captainid) == first; });
    // This also covers an empty list, where the remainder below would divide by zero.
    if (found != list.end()) {
        const auto at = static_cast<int>(found - list.begin());
        const int size = static_cast<int>(list.size());
        // Adding size keeps the left side from going negative: from place 0 of 5, a step of -1
        // gives (0 - 1 + 5) % 5 = 4, and from place 4 a step of 1 gives 0. The stored id may date
        // from before a promotion; refresh() then replaces it with the current one.
        _id = list[static_cast<std::size_t>((at + step + size) % size)];
    }
    refresh();
}

CaptainAdvanceViewLogic::CaptainAdvanceViewLogic(int captainID)
    : ViewBaseLogic("shipmaster/shipmasterAdvanceview"), _captainid(captainID) {}

void CaptainAdvanceViewLogic::onOpen() {
    image("img_captain").setPicture(IconInfo::getCaptainImage(_captainid));
    playByName(kAdvance);
    // The event goes out from the close callback, and CaptainUpgrade answers it by closing itself.
    onClick("Button_close", [this] { closeView([] { postEvent(event::closeUpgradeView{}); }); });
}

}  // namespace zorvy
