/*
 * Draws the re-rolling of a crew's specialities: a screen of the three slots, a board for one
 * slot, and the row that the board uses for the slot's speciality, its pool and its candidates.
 * The screen hands the board a copy of its data with the chosen slot. Rebuild, save and give-up go
 * out as requests, and a successful reply redraws the board from the crew's record through
 * refresh(). Clicking a candidate posts an event, on which the board moves the mark in entries_
 * that save() reads. During a reveal the board ignores its arrows, payment choice and requests.
 */
#include "screens/crew/CrewSpecialRebuildViewLogic.h"

#include <fmt/format.h>

#include "components/frame/BaseInfoHelper.h"
#include "core/ExplainId.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "core/Utils.h"
#include "core/events/CrewEvents.h"
#include "core/events/GuideEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/events/ShopEvents.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/ProgressBar.h"
#include "model/gear/CrewRules.h"
#include "model/player/BagData.h"
#include "model/player/PlayerData.h"
#include "net/NetMessageSystem.h"
#include "routes/RewardRoutes.h"
#include "routes/Router.h"

namespace zorvy {
namespace {

// On the screen of the slots, kAmber is for an open slot's line and kGrey for a closed one's. On
// the board, a price is drawn in kShort when the player holds less than it, else in kCovered.
constexpr Color kAmber{231, 167, 61};
constexpr Color kGrey{164, 164, 164};
constexpr Color kShort{255, 0, 0};
constexpr Color kCovered{255, 145, 0};
constexpr double kRevealInterval = 0.5;
// Must match the length of candidates_ in the header and the layout's node_candidate_1 and
// node_candidate_2, since loops up to this number index both.
constexpr int kCandidateRows = 2;
/// The chosen candidate's highlight.
constexpr FrameRange TL_SailorScale{0, 60};

std::int64_t certificatesHeld() {
    return BagData::get().getPropCountByID(kCrewCertificate);
}

// A price that is just met counts as covered: 100 against 100 held is drawn in kCovered, 101
// against 100 in kShort. rebuild() compares in the same way, so the colours and its refusals
// agree.
void showFigure(Label& label, std::int64_t price, std::int64_t held) {
    label.setString(fmt::format("{}", price));
    label.setColor(price > held ? kShort : kCovered);
}

}  // namespace

// The speciality row.

CrewSpecialItemViewLogic::CrewSpecialItemViewLogic() : ViewBaseLogic("sailor/sailorSpecialityAttriNode") {}

// The handler is set once but reads row_ and idx_ at the click, so it follows whatever UpdateInfo
// last put in the row. The slot's own speciality and pool rows do not answer clicks.
void CrewSpecialItemViewLogic::onOpen() {
    node("panel_effect").setVisible(false);
    onClick("Panel_1", [this] {
        if (row_.specialType == SpecialType::reGetSpecial) postEvent(event::CrewSpecialAttReChoice{idx_});
    });
}

// A row is filled again and again, so the highlight is taken off first and put back at the end for
// a chosen candidate alone. Without that, a candidate that loses the choice would keep it.
void CrewSpecialItemViewLogic::UpdateInfo(const SpecialRow& row, int idx) {
    row_ = row;
    idx_ = idx;
    node("panel_effect").setVisible(false);
    stop();
    const CrewSpecialityDataTemplate* kind = CrewRules::getSpecailInfoBySpecialId(row.specialId);
    text("txt_name").setString(kind ? kind->name : "");
    auto& bar = node<ProgressBar>("bar");
    // A pool row has no rolled value yet: it shows the range that a rebuild can give and a full
    // bar, and returns before the value is used.
    if (row.specialType == SpecialType::poolSpecial) {
        text("txt_value").setString(specialRangeText(row.specialId));
        bar.setPercent(100);
        return;
    }
    text("txt_value").setString(specialValueText(row.specialId, row.specialValue));
    bar.setPicture(row.specialType == SpecialType::curSpecial ? "sailor_jdtl.png" : "sailor_jdtc.png");
    bar.setPercent(0);
    bar.setPercent(static_cast<float>(specialQuality(row.specialId, row.specialValue)));
    if (row.specialType == SpecialType::reGetSpecial && row.selected) {
        bar.setPicture("sailor_jdth.png");
        node("panel_effect").setVisible(true);
        playByName(TL_SailorScale, true);
    }
}

// The screen of the three slots.

CrewSpecialRebuildViewLogic::CrewSpecialRebuildViewLogic(CrewScreenData data)
    : ViewBaseLogic("sailor/sailorSpecialityView", BASE_LYAER), data_(std::move(data)) {
    fullScene = true;
    shown_ = data_.shown();
}

void CrewSpecialRebuildViewLogic::initEventListener() {
    registerEventListener<event::CrewInfoSynchronization>([this](const event::CrewInfoSynchronization& synced) {
        if (synced.where != static_cast<int>(data_.where)) return;
        // A crew that has left the list stays shown with the record it last had.
        data_.follow(shown_);
        shown_ = data_.shown();
        update();
    });
    // Player data can change without any change to the crew list, and the gold shown here would
    // then be out of date.
    registerEventListener<event::UserDataUpdate>([this] { update(); });
}

void CrewSpecialRebuildViewLogic::onOpen() {
    BaseInfoHelper::showTopLeft(*this, {.home = true});
    BaseInfoHelper::showTopRight(*this);
    onClick("btn_help", [] { postEvent(event::Explain_Show{EXPLAIN_ID::CrewSpecial}); });
    for (int slot = 1; slot <= 3; ++slot) {
        onClick(fmt::format("btn_rebuild_{}", slot), [this, slot] {
            // The record is read at the click and not when the handler is set, so a slot that a
            // rank-up has opened meanwhile lets the player through.
            if (specialIdIn(recordOf(shown_), slot) == 0) return showTips(getLang("请先激活该专长"));
            // The board gets its own copy, so stepping through crews here later does not move it.
            // With source set, it opens on the crew shown here even if that crew is no longer the
            // one at the index.
            CrewScreenData board = data_;
            board.specialIndex = slot;
            board.source = shown_;
            openScreen<CrewSpecialRebuildBoard>(board);
        });
    }
    for (const auto& arrow : {std::pair{"btn_left", -1}, std::pair{"btn_right", 1}}) {
        onClick(arrow.first, [this, direction = arrow.second] {
            if (!data_.step(direction)) return;
            shown_ = data_.shown();
            update();
        });
    }
    update();
}

void CrewSpecialRebuildViewLogic::update() {
    const pb::CrewData crew = recordOf(shown_);
    // Without a template there is no name, portrait or slot rank to draw, so whatever the screen
    // showed before stays.
    if (!CrewDataTemplate::find(crew.crewid())) return;
    showCrewHead(node("head"), crew.crewid(), true);
    showCrewName(text("Text_Name"), crew.crewid(), crew.militarylevel());
    image("img_namebg").setPicture(crewNameBgImage(crew.crewid()));
    showServingShip(text("txt_ship"), crew, getLang("任命于："));
    for (int slot = 1; slot <= 3; ++slot) {
        Label& line = text(fmt::format("txt_slot_{}", slot));
        const int id = specialIdIn(crew, slot);
        const CrewSpecialityDataTemplate* kind = CrewRules::getSpecailInfoBySpecialId(id);
        // A speciality id that the tables do not know is drawn like a closed slot, as there is no
        // name to show for it.
        if (id != 0 && kind) {
            line.setString(kind->name + getLang("：") + specialValueText(id, specialValueIn(crew, slot)));
            line.setColor(kAmber);
        } else {
            line.setString(getLang("晋升达到%s解锁", "[" + slotRankName(crew.crewid(), slot) + "]"));
            line.setColor(kGrey);
        }
    }
    text("txt_times").setString(fmt::format("{}", crew.rebuildtimes()));
    text("txt_gold").setString(formatNum(PlayerData::get().gold));
    text("txt_book").setString(fmt::format("{}", certificatesHeld()));
    reflow(getView());
}

// The board of one slot.

CrewSpecialRebuildBoard::CrewSpecialRebuildBoard(CrewScreenData data)
    : ViewBaseLogic("sailor/sailorSpeciality", BASE_LYAER), data_(std::move(data)), slot_(data_.specialIndex) {
    fullScene = true;
    shown_ = data_.shown();
}

// The cost row goes by the number of the coming rebuild: after 4 rebuilds, row 5 is looked up.
// Past the end of the table, the row numbered by the row count goes on applying. With no row, or a
// slot outside 1 to 3, all four prices are 0.
CrewSpecialRebuildBoard::Price CrewSpecialRebuildBoard::priceOf(const pb::CrewData& crew, int slot) {
    // Adding 1.0 makes the sum a double, so that even the largest count cannot overflow before it
    // is brought back to a whole number.
    const CrewRefreshCostTemplate* row = CrewRefreshCostTemplate::find(saturate(crew.rebuildtimes() + 1.0));
    if (!row) row = CrewRefreshCostTemplate::find(CrewRefreshCostTemplate::rowCount());
    if (!row || slot < 1 || slot > 3) return {};
    const auto at = [slot](const std::vector<int>& column) {
        // Slot 2 reads column[1]. A column too short for the slot gives 0, which makes that part
        // of the price free.
        return slot <= std::ssize(column) ? column[slot - 1] : 0;
    };
    return {at(row->Gold), at(row->Diamond), at(row->GoldRePaper), at(row->DiamondRePaper)};
}

void CrewSpecialRebuildBoard::initNetListener() {
    // The three replies are used for their result code alone; what refresh() draws comes from the
    // crew's record. A rebuild reveals its candidates one by one, while saving and giving up
    // redraw at once. An error shows a tip and leaves the board as it was.
    registerNetListener<pb::DseCrewRebuild>([this](const pb::DseCrewRebuild& reply) {
        if (reply.res() != 0) return CrewRules::showErrorTips(reply.res());
        refresh(true);
    });
    registerNetListener<pb::DseCrewRebuildSave>([this](const pb::DseCrewRebuildSave& reply) {
        if (reply.res() != 0) return CrewRules::showErrorTips(reply.res());
        refresh(false);
    });
    registerNetListener<pb::DseCrewSpecialGiveUp>([this](const pb::DseCrewSpecialGiveUp& reply) {
        if (reply.res() != 0) return CrewRules::showErrorTips(reply.res());
        refresh(false);
    });
}

void CrewSpecialRebuildBoard::initEventListener() {
    registerEventListener<event::CrewSpecialAttReChoice>([this](const event::CrewSpecialAttReChoice& chosen) {
        // The event counts from 1 and entries_ from 0, so index 2 marks entries_[1] and clears
        // entries_[0]. Going through every candidate keeps at most one marked, which save() relies
        // on.
        for (int place = 0; place < std::ssize(entries_); ++place) {
            if (entries_[place].specialType == SpecialType::reGetSpecial)
                entries_[place].selected = place + 1 == chosen.index;
        }
        showCandidates();
    });
    registerEventListener<event::CrewInfoSynchronization>([this](const event::CrewInfoSynchronization& synced) {
        if (synced.where != static_cast<int>(data_.where)) return;
        // When the crew has left the list, shown_ keeps the entry it had, and showPrices() then
        // hides the buttons if the crew has left the store too. The speciality rows are not
        // redrawn here but by the replies, which keeps a running reveal undisturbed.
        if (data_.follow(shown_)) shown_ = data_.shown();
        showPrices();
    });
    registerEventListener<event::UserDataUpdate>([this] { showPrices(); });
    registerEventListener<event::BagListRefresh>([this] { showPrices(); });
}

void CrewSpecialRebuildBoard::onOpen() {
    BaseInfoHelper::showTopLeft(*this, {.home = true});
    BaseInfoHelper::showTopRight(*this);
    const pb::CrewData opened = crew();
    // The open slots are collected once, at opening; changeSlot() uses their number for its
    // wrap-around.
    for (int slot = 1; slot <= 3; ++slot) {
        if (specialIdIn(opened, slot) != 0) activeSlots_.push_back(slot);
    }
    // The rows and the pool table must exist before the refresh() at the end, which fills them
    // without checking for null.
    current_ = &openChild<CrewSpecialItemViewLogic>(node("node_current"));
    for (int place = 0; place < kCandidateRows; ++place) {
        candidates_[place] = &openChild<CrewSpecialItemViewLogic>(node(fmt::format("node_candidate_{}", place + 1)));
        candidates_[place]->setVisible(false);
    }
    pool_ = make<TableViewLogic<SpecialRow, CrewSpecialItemViewLogic>>(*this, "Panel_PoolList");
    onClick("btn_left", [this] { changeSlot(-1); });
    onClick("btn_right", [this] { changeSlot(1); });
    onClick("panel_gold", [this] {
        // The payment choice is held still while candidates appear, as are the slot arrows and the
        // three requests.
        if (isRevealing()) return;
        curCostChoice_ = 1;
        showPrices();
    });
    onClick("panel_diamond", [this] {
        if (isRevealing()) return;
        curCostChoice_ = 2;
        showPrices();
    });
    onClick("btn_rebuild", [this] { rebuild(); });
    onClick("btn_save", [this] { save(); });
    onClick("btn_giveup", [this] { giveUp(); });
    onClick("btn_get", [] { open(route::PopJump{route::PopJump::JUMP_CrewSeek}); });
    onClick("btn_help", [] { postEvent(event::Explain_Show{EXPLAIN_ID::CrewSpecialRebuild}); });
    refresh(false);
}

// A board closed in the middle of a reveal must not leave its timer running, as the timer's
// callback uses the board's rows.
void CrewSpecialRebuildBoard::onClose() {
    stopReveal();
}

pb::CrewData CrewSpecialRebuildBoard::crew() const {
    return recordOf(shown_);
}

// Chooses between two states by whether the record holds candidates for this slot. With some,
// specialChoiceState_ is 2 and the candidate rows show; without, it is 1 and the pool list shows.
// entries_ is refilled for the state chosen, so a mark set by the player falls back to the first
// candidate.
void CrewSpecialRebuildBoard::refresh(bool reveal) {
    const pb::CrewData c = crew();
    current_->UpdateInfo({SpecialType::curSpecial, specialIdIn(c, slot_), specialValueIn(c, slot_)}, slot_);
    // Which of the slots the arrows have reached.
    text("txt_current").setString(getLang(fmt::format("专长{}", slot_)));
    text("txt_times").setString(getLang("已重修%d次", c.rebuildtimes()));
    const pb::CrewSpecial* pending = CrewRules::getReservedSpecialByIndex(c, slot_);
    entries_.clear();
    if (pending) {
        specialChoiceState_ = 2;
        for (int place = 0; place < pending->specialid_size(); ++place) {
            // A candidate without a matching number counts as 0, so lists of unequal length are
            // not read past their end.
            const int value = place < pending->attrnum_size() ? pending->attrnum(place) : 0;
            entries_.push_back({SpecialType::reGetSpecial, pending->specialid(place), value, place == 0});
        }
        if (reveal) {
            // Any earlier reveal is ended and both rows hidden before the count restarts. The
            // first candidate then shows at once, the second after one interval, and the tick
            // after that finds nothing left and stops the timer. Until then isRevealing() holds,
            // so the buttons stay blocked one interval beyond the last candidate.
            stopReveal();
            for (const Ref<CrewSpecialItemViewLogic>& row : candidates_) row->setVisible(false);
            revealed_ = 0;
            revealNext();
            reveal_ = every(kRevealInterval, [this] { revealNext(); });
            pool_->reloadData({});
        } else {
            showCandidates();
        }
    } else {
        specialChoiceState_ = 1;
        const CrewDataTemplate& row = CrewDataTemplate::findOrBlank(c.crewid());
        // The template may have fewer pools than slots; the pool list is then empty. Pool rows
        // carry no value, so specialValue stays 0.
        if (slot_ >= 1 && slot_ <= std::ssize(row.SpecialityRndF)) {
            for (const int id : row.SpecialityRndF[slot_ - 1]) entries_.push_back({SpecialType::poolSpecial, id});
        }
        for (const Ref<CrewSpecialItemViewLogic>& candidate : candidates_) candidate->setVisible(false);
        stopReveal();
        pool_->reloadData(entries_);
    }
    node("txt_pool_head").setVisible(specialChoiceState_ == 1);
    node("txt_candidate_head").setVisible(specialChoiceState_ == 2);
    node("txt_hint").setVisible(specialChoiceState_ == 2);
    showPrices();
}

// Shows the candidates without a reveal and empties the pool list. Numbering the rows from 1 is
// what lets a click be matched to its entry. Entries beyond the second have no row.
void CrewSpecialRebuildBoard::showCandidates() {
    for (int place = 0; place < kCandidateRows; ++place) {
        const bool has = place < std::ssize(entries_);
        if (has) candidates_[place]->UpdateInfo(entries_[place], place + 1);
        candidates_[place]->setVisible(has);
    }
    pool_->reloadData({});
}

void CrewSpecialRebuildBoard::revealNext() {
    // The limit is the smaller of the candidates and the rows, so a single candidate ends the
    // reveal on the first tick and the row array is never overrun.
    if (revealed_ >= std::min<int>(std::ssize(entries_), kCandidateRows)) return stopReveal();
    candidates_[revealed_]->UpdateInfo(entries_[revealed_], revealed_ + 1);
    candidates_[revealed_]->setVisible(true);
    ++revealed_;
}

// May be called with no timer running. Clearing reveal_ is what makes isRevealing() false and lets
// the buttons work again.
void CrewSpecialRebuildBoard::stopReveal() {
    if (isRevealing()) unschedule(reveal_);
    reveal_ = TimerId{};
}

void CrewSpecialRebuildBoard::showPrices() {
    // A crew that has left can be looked at, and nothing more.
    const bool held = !hasLeftStore(shown_);
    for (const char* name : {"panel_gold", "panel_diamond", "btn_rebuild", "btn_giveup", "btn_save"}) {
        node(name).setVisible(held);
    }
    const pb::CrewData c = crew();
    const Price price = priceOf(c, slot_);
    const PlayerData& player = PlayerData::get();
    const std::int64_t books = certificatesHeld();
    showFigure(text("txt_price_gold"), price.gold, player.gold);
    // Each way of paying asks for a currency and for certificates. Both certificate prices are
    // measured against the same stock.
    showFigure(text("txt_book_gold"), price.goldCertificates, books);
    showFigure(text("txt_price_diamond"), price.diamonds, player.cash);
    showFigure(text("txt_book_diamond"), price.diamondCertificates, books);
    button("panel_gold").setSelected(curCostChoice_ == 1);
    button("panel_diamond").setSelected(curCostChoice_ == 2);
    text("txt_own_book").setString(fmt::format("{}", books));
    text("txt_own_gold").setString(formatNum(player.gold, ",", 6));
    text("txt_own_diamond").setString(formatNum(player.cash, ",", 6));
}

void CrewSpecialRebuildBoard::rebuild() {
    // The buttons are hidden once the crew has left the store, but the check is made again here
    // because no request may go out for such a crew.
    if (isRevealing() || hasLeftStore(shown_)) return;
    const pb::CrewData c = crew();
    const Price price = priceOf(c, slot_);
    const PlayerData& player = PlayerData::get();
    const bool withGold = curCostChoice_ == 1;
    // The currency is checked before the certificates, and the first shortage ends the attempt
    // with one tip. With 500 gold and 1 certificate against a price of 500 and 2, the gold passes
    // and the certificate tip shows.
    if (withGold && price.gold > player.gold) return showTips(getLang("金币不足"));
    if (!withGold && price.diamonds > player.cash) return showTips(getLang("钻石不足"));
    if ((withGold ? price.goldCertificates : price.diamondCertificates) > certificatesHeld()) {
        return showTips(getLang("重修证不足"));
    }
    pb::DceCrewRebuild request;
    request.set_id(c.id());
    request.set_index(slot_);
    // The number of the payment choice goes out as it is, 1 for gold and 2 for diamonds, so it
    // cannot be renumbered on the board alone.
    request.set_type(curCostChoice_);
    request.set_specialid(specialIdIn(c, slot_));
    sendRequest(request);
}

// Sends the one marked candidate and stops there. Its place goes along counted from 1, so the
// second candidate is sent as order 2, which tells apart two candidates with the same speciality.
// In the pool state no entry qualifies and the tip shows.
void CrewSpecialRebuildBoard::save() {
    if (isRevealing() || hasLeftStore(shown_)) return;
    for (int place = 0; place < std::ssize(entries_); ++place) {
        const SpecialRow& entry = entries_[place];
        if (entry.specialType != SpecialType::reGetSpecial || !entry.selected) continue;
        pb::DceCrewRebuildSave request;
        request.set_id(crew().id());
        request.set_index(slot_);
        request.set_specialid(entry.specialId);
        request.set_order(place + 1);
        return sendRequest(request);
    }
    showTips("没有可保留专长");
}

void CrewSpecialRebuildBoard::giveUp() {
    if (isRevealing() || hasLeftStore(shown_)) return;
    const pb::CrewData c = crew();
    // Asks the crew's record and not entries_, so candidates that are already gone are not given
    // up twice.
    if (!CrewRules::getReservedSpecialByIndex(c, slot_)) return showTips("没有可放弃专长");
    pb::DceCrewSpecialGiveUp request;
    request.set_index(slot_);
    request.set_id(c.id());
    sendRequest(request);
}

void CrewSpecialRebuildBoard::changeSlot(int direction) {
    if (isRevealing()) return;
    const int count = static_cast<int>(activeSlots_.size());
    if (count <= 1) return showTips("只激活一条专长");
    // Wraps at both ends, with the number of open slots as the last one, which takes the slots to
    // be open in order from 1. With two open, right from 2 leads to 1 and left from 1 leads to 2.
    slot_ = direction < 0 ? (slot_ <= 1 ? count : slot_ - 1) : (slot_ >= count ? 1 : slot_ + 1);
    curCostChoice_ = 1;
    // Candidates left waiting in the slot reached are shown at once, since the reveal is for a
    // fresh rebuild.
    refresh(false);
}

}  // namespace zorvy
