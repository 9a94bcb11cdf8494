/*
 * Lists the sources of one commander's pieces and lets the player jump to an elite stage or sweep
 * the open ones together. onOpen builds the bare list from the table and draws it; fillSources
 * later adds names, attempts and open states on each StageListUpdate. The same pass rebuilds
 * sweepStateList, which the sweep button hands over. Taps on a row end in tap, which acts by the
 * kind of source.
 */
#include "screens/captain/CaptainSeekViewLogic.h"

#include "core/AudioManager.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/ResConfig.h"
#include "core/events/CampaignEvents.h"
#include "core/events/CaptainEvents.h"
#include "core/events/MenuEvents.h"
#include "model/gear/CaptainData.h"
#include "model/modes/PveData.h"
#include "model/modes/TankFragmentSeekManager.h"
#include "model/player/PlayerData.h"
#include "model/player/PropertyKey.h"
#include "protocol/battle.pb.h"
#include "screens/captain/CaptainLook.h"
#include "tables/CampaignTables.h"
#include "tables/CaptainTables.h"
#include "ui/toolkit/CCX.h"

namespace zorvy {
namespace {

// These numbers are compared with the dropType column of the table, so they must match its values.
enum SourceType { kElite = 2, kArenaShop = 3, kGuildShop = 4, kCampShop = 5, kLimited = 6, kExchange = 8 };
constexpr int kArenaShopLevel = 15;
constexpr int kGuildShopLevel = 18;
constexpr int kCampShopDays = 7;
constexpr Color kRed{255, 0, 0};

// Groups the three shops, which buildSources lists as a single row.
bool isShop(int type) {
    return type == kArenaShop || type == kGuildShop || type == kCampShop;
}

/// Whether the player's level is too low for the shop of that source.
bool levelTooLow(const CaptainSource& source) {
    const int level = PlayerData::get().level;
    // The camp shop is left out because it opens by the server's days and not by level. At level
    // 15 the arena shop passes while the guild shop is still too low.
    return (source.type == kArenaShop && level < kArenaShopLevel) ||
           (source.type == kGuildShop && level < kGuildShopLevel);
}

}  // namespace

CaptainSeekViewLogic::CaptainSeekViewLogic(int captainid)
    : ViewBaseLogic("shipmaster/CaptainSeekView", SECOND_LYAER), _id(captainid) {}

// Reads the slots in order up to the first 0 and keeps only the first shop. A dropType of {2, 3,
// 4, 0} gives the elite stage and the arena shop; the guild shop is skipped as a second shop. A
// commander without a table row gets an empty list.
std::vector<CaptainSource> CaptainSeekViewLogic::buildSources(int captainid) {
    std::vector<CaptainSource> sources;
    const GetCaptainTemplate* row = GetCaptainTemplate::find(captainid);
    if (!row) return sources;
    bool shopListed = false;
    for (std::size_t slot = 0; slot < row->dropType.size(); ++slot) {
        const int type = row->dropType[slot];
        if (type == 0) break;
        if (isShop(type)) {
            if (shopListed) continue;
            shopListed = true;
        }
        // dropId may be shorter than dropType; a slot without a partner there gets id 0 instead of
        // a read past the end.
        sources.push_back(
            {.nTargetId = captainid, .type = type, .id = slot < row->dropId.size() ? row->dropId[slot] : 0});
    }
    // A row with no source at all still gets one entry, the exchange, so the list is not empty for
    // a known commander.
    if (row->dropType.empty() || row->dropType[0] == 0) sources.push_back({.nTargetId = captainid, .type = kExchange});
    return sources;
}

void CaptainSeekViewLogic::initNetListener() {
    registerNetListener<pb::DseBattleStartBySweep>([this](const pb::DseBattleStartBySweep& reply) {
        // Only a sweep started from this screen shows its result here. The exchange clears the
        // flag at once, so one start accounts for one reply and replies to other sweeps are
        // ignored.
        if (!std::exchange(_showSweepResult, false)) return;
        OneKeySweep::get().OnBatSweepResult(reply);
    });
}

void CaptainSeekViewLogic::initEventListener() {
    registerEventListener<event::StageListUpdate>([this] { fillSources(); });
    registerEventListener<event::CaptainPieceUpdate>([this] { showCount(); });
}

void CaptainSeekViewLogic::onOpen() {
    onClick("Button_close", [this] {
        AudioManager::get().play(ResConfig::AUDIO_CLOSE_CLICK);
        closeView();
    });
    node("com1_icon_01").setVisible(false);
    // The labels' own texts serve as format strings. They must be saved before the first setString
    // overwrites them, since showCount formats again at each piece update.
    countTemplate_ = text("txt_count").getString();
    nameTemplate_ = text("txt_name").getString();
    if (const CaptainDataTemplate* row = CaptainDataTemplate::find(_id)) {
        CaptainLook::showHead(node("captain_frame"), _id);
        text("txt_name").setString(getLang(nameTemplate_, row->name));
        text("txt_name").setColor(PropertyKey::getColor(row->quality));
        showCount();
    }
    // The flag takes OnAutoSweep's result, so a sweep that reports false leaves the next reply
    // ignored.
    onClick("btn_sweep", [this] { _showSweepResult = OneKeySweep::get().OnAutoSweep(sweepStateList); });

    sources_ = buildSources(_id);
    table_ = make<TableViewLogic<CaptainSource>>(
        *this, "Panel_8", "shipmaster/CaptainSeekNode",
        [this](ViewBaseLogic& row, const CaptainSource& source, int) { showSource(row, source); },
        ListSettings{.emptyNote = "txt_empty"});
    // This first draw shows the sources without names or attempts, which fillSources adds later.
    // The table has to exist by then, because fillSources reloads it.
    table_->reloadData(sources_);
    PveData::get().checkStar(0, StageKind::Elite);
}

void CaptainSeekViewLogic::onClose() {
    sources_.clear();
    sweepStateList.clear();
    _showSweepResult = false;
}

void CaptainSeekViewLogic::showCount() {
    const CaptainDataTemplate& row = CaptainDataTemplate::findOrBlank(_id);
    text("txt_count")
        .setString(getLang(countTemplate_, CaptainData::get().getPieceCountByCaptainID(_id), row.pieceNum));
}

void CaptainSeekViewLogic::fillSources() {
    // Cleared first because the event can come repeatedly; otherwise each pass would add the same
    // stages to the sweep again.
    sweepStateList.clear();
    const PveData& pve = PveData::get();
    const int level = PlayerData::get().level;
    for (CaptainSource& source : sources_) {
        switch (source.type) {
            case kElite: {
                source.isOpen = pve.canRealEnterByStageID(StageKind::Elite, source.id);
                if (const StageSpecialDataTemplate* stage = StageSpecialDataTemplate::find(source.id)) {
                    const int used = pve.getStageData(StageKind::Elite, source.id).todaycount();
                    source.totalTimes = stage->dayAtkCount;
                    // Attempts left today: a limit of 5 with 2 used leaves 3.
                    source.curTimes = stage->dayAtkCount - used;
                    source.name = stage->name;
                    // The chapter comes from the leading digits of reqStage: 120305 / 10000 is 12,
                    // and 12 - 10 + 1 makes chapter 3.
                    source.chapter = stage->reqStage / 10000 - 10 + 1;
                }
                // An open stage is entered even when its attempts are used up, with the remaining
                // number alongside.
                if (source.isOpen) sweepStateList.push_back({StageKind::Elite, source.id, source.curTimes});
                break;
            }
            case kArenaShop:
            case kGuildShop:
            case kCampShop:
                // The first two shops open by the player's level, the camp shop once the server
                // has run for kCampShopDays days.
                source.isOpen = source.type == kArenaShop   ? level >= kArenaShopLevel
                                : source.type == kGuildShop ? level >= kGuildShopLevel
                                                            : PlayerData::get().getServerStartDays() >= kCampShopDays;
                source.curTimes = 0;
                source.totalTimes = 0;
                source.name = getLang("兑换商店");
                break;
            case kLimited:
            case kExchange: source.name = getLang("参加特定限时活动"); break;
            default: break;  // a kind of source that this list does not know keeps no name and stays closed
        }
    }
    table_->reloadData(sources_, true);
    button("btn_sweep").setEnabled(!sweepStateList.empty());
    button("btn_sweep").setBright(!sweepStateList.empty());
}

// Sets the visibility of every label both ways, since a reused cell may last have shown the other
// kind of source.
void CaptainSeekViewLogic::showSource(ViewBaseLogic& row, const CaptainSource& source) {
    const bool elite = source.type == kElite;
    row.node("txt_chapter").setVisible(elite);
    row.node("txt_stage").setVisible(elite);
    row.node("txt_state").setVisible(elite);
    row.node("txt_other").setVisible(!elite);
    if (elite) {
        row.text("txt_chapter").setString(getLang("第%d章 精英", source.chapter));
        row.text("txt_stage").setString(source.name);
    } else {
        row.text("txt_other").setString(source.name);
    }
    // An open row's brackets keep the label's own colour; a closed row colours its pieces red without touching the
    // label, so that a reused cell shows nothing of the row it showed before.
    Label& state = row.text("txt_state");
    if (source.isOpen) {
        // Only the attempts left turn red when they run out: 0 of 5 shows a red 0 beside a white
        // 5.
        CCX::transformTextWithParams(
            state, "(%s/%s)",
            {{.str = std::to_string(source.curTimes), .color = source.curTimes <= 0 ? kRed : palette::white},
             {.str = std::to_string(source.totalTimes), .color = palette::white}});
    } else {
        CCX::transformTextWithKVs(state, getRichKVs("(%s)", {{.str = getLang("未开启"), .color = kRed}}, kRed));
    }
    row.node("Button_1").setVisible(source.isOpen);
    // The handlers keep their own copy of the source, so they do not depend on sources_, which is
    // cleared on closing. Button_2 stays usable on a closed row, which is why tap checks isOpen
    // itself.
    row.onClick("Button_1", [this, source] { tap(source); });
    row.onClick("Button_2", [this, source] { tap(source); });
}

void CaptainSeekViewLogic::tap(const CaptainSource& source) {
    TankFragmentSeekManager& seek = TankFragmentSeekManager::get();
    // Dropped before anything else, so a tap that leads nowhere does not leave an earlier target
    // behind.
    seek.clearSeekState();
    switch (source.type) {
        case kElite:
            if (!source.isOpen) return showTips(getLang("关卡尚未开启"), kTipsRed);
            // The target is stored before the jump is posted, so that it is already in place when
            // the event is handled.
            seek.setSeekState(TankFragmentSeekManager::SeekType::EliteStage, source.id);
            postEvent(event::MenuOpt_JumpView{MenuJump::CampaignAdv});
            return;
        case kArenaShop:
        case kGuildShop:
        case kCampShop:
            if (levelTooLow(source)) flyWord(getLang("等级不足"));
            return;
        case kLimited: return showTips(getLang("限时将领、将军的荣耀活动开启时参与可获得"));
        case kExchange: return showTips(getLang("将领大兑换活动开启时可兑换"));
        default: return;
    }
}

}  // namespace zorvy
