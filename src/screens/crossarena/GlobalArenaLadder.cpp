// The ladder of the cross-server arena's main screen: one card a place, the arrows to the player's own card, the
// position lock, and the front layer that follows the scrolling.
#include <algorithm>
#include <cmath>

#include "core/Lang.h"
#include "core/Prompts.h"
#include "engine/widgets/TableView.h"
#include "model/modes/GlobalArenaData.h"
#include "model/player/PlayerData.h"
#include "screens/crossarena/GlobalArenaMainLogic.h"

namespace zorvy {
namespace {

constexpr double kTick = 0.01;
constexpr double kJumpSeconds = 0.3;
constexpr double kFrontBase = 360;
constexpr double kFrontPeriod = 720;
constexpr double kFrontSpeed = 0.2;
/// Where a jump puts the centre of the player's card, from the top of the view.
constexpr double kSelfBelowTop = 380;
/// The least move of the list that is a scroll. When the list changes its height, the position that it keeps may come
/// out a hair off in the last digits, which moves nothing that the player sees.
constexpr double kLeastScroll = 0.5;

}  // namespace

void GlobalArenaMainLogic::buildLadder() {
    ladder_ = make<TableViewLogic<GlobalArenaEntry, GlobalArenaEnemyNode>>(
        *this, "ListView_enemy", ListSettings{.gap = 0, .emptyNote = "txt_enemy_empty"});
    ladder_->lineLength = [this](int line) {
        if (line == 0) return static_cast<float>(ITEM_HEIGHT + FIRST_GAP);
        if (line == ladderSize_ - 1) return static_cast<float>(ITEM_HEIGHT + LAST_GAP);
        return static_cast<float>(ITEM_HEIGHT);
    };
    ladder_->getTableView().setBarVisible(false);
    node("self_arrow_up").setVisible(false);
    node("self_arrow_down").setVisible(false);
    onClick("self_arrow_up", [this] { jumpToSelf(true); });
    onClick("self_arrow_down", [this] { jumpToSelf(true); });
    onClick("Button_Lock_1", [this] { toggleLock(); });
    initSelfArrowData();
    ladderTimer_ = every(kTick, [this] { ladderTick(); });
}

double GlobalArenaMainLogic::ladderOffset() const {
    return ladder_->getTableView().getContentOffset().y;
}

void GlobalArenaMainLogic::setLadderOffset(double offset, bool animated) {
    TableView& table = ladder_->getTableView();
    const Vec2 target{table.getContentOffset().x, static_cast<float>(offset)};
    if (animated) {
        table.scrollTo(target, static_cast<float>(kJumpSeconds));
    } else {
        table.setContentOffset(target);
    }
}

void GlobalArenaMainLogic::refreshEnemyListData() {
    GlobalArenaData& arena = GlobalArenaData::get();
    const GlobalArenaData::Entries* entries = arena.getEnemyListData();
    GlobalArenaData::Entries list = entries ? *entries : GlobalArenaData::Entries{};
    const GlobalArenaPlayer* own = arena.getPlayerData();
    const bool hold =
        own && hasSelfData && oldGradeid == own->record.gradeid() && oldGraderank == own->record.graderank();
    if (own) {
        oldGradeid = own->record.gradeid();
        oldGraderank = own->record.graderank();
    }
    ladderSize_ = static_cast<int>(list.size());
    ladder_->reloadData(std::move(list), hold);
    holdPos = hold;
    const GlobalArenaLock& lock = arena.getLockData();
    if (own && lock.locked && lock.gradeid != own->record.gradeid()) {
        arena.setLockData({});
        showTips(getLang("段位发生变化,位置锁定已取消"));
    }
    initSelfArrowData();
}

void GlobalArenaMainLogic::initSelfArrowData() {
    lastOffset.reset();
    ladderHeight_ = ladder_->getTableView().getContentSize().height;
    const GlobalArenaData::Entries* entries = GlobalArenaData::get().getEnemyListData();
    const std::string& self = PlayerData::get().userid;
    const auto own = entries ? std::ranges::find_if(*entries,
                                                    [&self](const GlobalArenaEntry& entry) {
                                                        return entry.isSelf || entry.record.uid() == self;
                                                    })
                             : GlobalArenaData::Entries::const_iterator{};
    hasSelfData = entries && own != entries->end();
    if (!hasSelfData) {
        selfIndex_ = 0;
        return;
    }
    selfIndex_ = static_cast<int>(own - entries->begin()) + 1;
    const double n = ladderSize_;
    const double k = selfIndex_;
    const double visible = ladderHeight_;
    selfOffsetMax = LAST_GAP - (n - k + 1.5) * ITEM_HEIGHT;
    selfOffsetMax_2 = selfOffsetMax + ITEM_HEIGHT;
    selfOffsetMin = LAST_GAP - (n - k + 0.5) * ITEM_HEIGHT + visible;
    selfOffsetMin_2 = selfOffsetMin - ITEM_HEIGHT;
    if (holdPos) return;
    const GlobalArenaLock& lock = GlobalArenaData::get().getLockData();
    if (lock.locked && lock.offPos) {
        setLadderOffset(*lock.offPos - ladder_->getTableView().getInnerSize().height, false);
    } else {
        jumpToSelf(false);
    }
}

/// From the second place down, the view shows the card's centre 380 below its top, or, in a list too low for that, the
/// whole card resting on the list's bottom edge; the first place shows the top of the list.
void GlobalArenaMainLogic::jumpToSelf(bool animated) {
    if (!hasSelfData) return;
    const TableView& table = ladder_->getTableView();
    const double visible = table.getContentSize().height;
    // The first place shows the room above its card too, whatever the height of the window.
    if (selfIndex_ == 1) return setLadderOffset(visible - table.getInnerSize().height, animated);
    const double belowTop = std::min(kSelfBelowTop, visible - ITEM_HEIGHT / 2);
    // At selfOffsetMin the centre of the card lies 100 above the top of the view.
    setLadderOffset(std::min(selfOffsetMin - (ITEM_HEIGHT / 2 - 20) - belowTop, 0.0), animated);
}

void GlobalArenaMainLogic::ladderTick() {
    // The list takes its height when the screen flows, which may come after the list was filled.
    if (ladder_->getTableView().getContentSize().height != ladderHeight_) initSelfArrowData();
    const double offset = ladderOffset();
    if (lastOffset && *lastOffset == offset) return;
    if (lastOffset && GlobalArenaData::get().getLockData().locked) {
        // Held against where the lock last left the list, so that a finger that creeps lets go of it too.
        if (std::abs(offset - *lastOffset) < kLeastScroll) return;
        releaseLock(true);
    }
    lastOffset = offset;
    updateArrows(offset);
    Node& front = node("Panel_arenafront");
    const double shifted = std::fmod(offset * kFrontSpeed, kFrontPeriod);
    front.setPosition(
        {front.getPosition().x, static_cast<float>(kFrontBase + (shifted < 0 ? shifted + kFrontPeriod : shifted))});
}

void GlobalArenaMainLogic::updateArrows(double offset) {
    Node& up = node("self_arrow_up");
    Node& down = node("self_arrow_down");
    if (!hasSelfData) {
        up.setVisible(false);
        down.setVisible(false);
        return;
    }
    const auto opacity = [](double share) { return static_cast<int>(std::lround(255 * std::clamp(share, 0.0, 1.0))); };
    up.setVisible(offset > selfOffsetMin_2);
    up.setOpacity(offset >= selfOffsetMin ? 255 : opacity(1 - (selfOffsetMin - offset) / ITEM_HEIGHT));
    down.setVisible(offset < selfOffsetMax_2);
    down.setOpacity(offset <= selfOffsetMax ? 255 : opacity(1 - (offset - selfOffsetMax) / ITEM_HEIGHT));
}

void GlobalArenaMainLogic::toggleLock() {
    GlobalArenaData& arena = GlobalArenaData::get();
    const GlobalArenaPlayer* own = arena.getPlayerData();
    if (!own) return;
    if (arena.getLockData().locked) return releaseLock(true);
    showTips(getLang("当前显示位置已锁定"));
    arena.setLockData({.locked = true,
                       .offPos = ladder_->getTableView().getInnerSize().height + ladderOffset(),
                       .gradeid = own->record.gradeid()});
}

void GlobalArenaMainLogic::releaseLock(bool withToast) {
    GlobalArenaData::get().setLockData({});
    if (withToast) showTips(getLang("位置锁定已取消"));
}

void GlobalArenaMainLogic::refreshLockData() {
    text("Text_Block_1").setString(getLang(GlobalArenaData::get().getLockData().locked ? "取消锁定" : "锁定位置"));
}

}  // namespace zorvy
