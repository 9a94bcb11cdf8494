/*
 * Runs the events in which the player pays for draws or gifts: the wolf den, the general's glory,
 * the arsenal, the limited ship and commander, and the thanks feedback. A handler first asks
 * openRecord whether its event is running, then takes the price or a free turn, raises the saved
 * score and hands out the rewards. Nothing is random: what is found follows from the place in the
 * batch and the score so far. The saved scores feed the rankings through drawScore, and
 * placeInRankings writes the places back at each recompute. The daily renewal also serves as the
 * setup for a new player.
 */
#include "tools/sandbox/features/Draws.h"

#include <algorithm>

#include "protocol/activity_draw.pb.h"
#include "protocol/activity_exchange.pb.h"
#include "protocol/activity_luck.pb.h"
#include "protocol/activity_spending.pb.h"
#include "protocol/func_switch.pb.h"
#include "tables/CaptainTables.h"
#include "tables/RankTypes.h"
#include "tables/RewardTables.h"
#include "tables/ShipTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/core/Holdings.h"
#include "tools/sandbox/features/Activities.h"
#include "tools/sandbox/features/Captains.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/features/Rankings.h"

namespace zorvy::sandbox {
namespace {

enum Group { LimitedShip = 4, WolfDen = 20, Arsenal = 21, LimitedCaptain = 38, GeneralsGlory = 42, Thanks = 57 };

constexpr int kWolfFreeDraws = 5;
constexpr int kGloryFreeDraws = 1;
// Batches bring no discount: 10 x 75 = 750 and 50 x 75 = 3750.
constexpr int kOneCost = 75;
constexpr int kTenCost = 750;
constexpr int kFiftyCost = 3750;
constexpr int kLimitedCost = 280;
// Twenty hours, counted from the last free draw and not from the change of day.
constexpr int kFreeDrawSeconds = 72000;
constexpr int kLimitedPoints = 10;
constexpr int kLowGradeSupply = 1062;
constexpr int kThanksRefreshGold = 5000;
// The gifts that the thanks feedback offers, three at a time, in turn.
constexpr std::array kThanksGifts{172, 486, 1150, 1151, 320};
// What a hunt or a draw of the general's glory finds.
constexpr int kHuntItem = 1005;
constexpr int kHuntGold = 2000;

const pb::FuncSwitchData* openRecord(int group) {
    for (const pb::FuncSwitchData& record : saved<pb::DseFuncSwitch>().funcswitch()) {
        // Both ends of the period count as open.
        if (record.enable() && record.group() == group && record.start_time() <= now() && now() <= record.end_time())
            return &record;
    }
    return nullptr;
}

int featured(int group) {
    const pb::FuncSwitchData* record = openRecord(group);
    if (!record) return 0;
    const std::string& para = record->para();
    // The text before the first bar is read as a number: "10200|60101|60102" gives 10200. Text
    // without a bar is read whole, and text that doesn't start with a number gives 0, which later
    // means no piece.
    return std::atoi(para.substr(0, para.find('|')).c_str());
}

// The wolf den and the general's glory.

Rewards hunt(int count, RewardKind pieceKind, int pieceId) {
    // Finds repeat in threes: a piece, an item, gold. Ten draws give 4 pieces, 3 items and 3 lots
    // of gold. Without a valid piece id the piece's turn falls to gold, making 7 lots.
    Rewards found;
    for (int draw = 0; draw < count; ++draw) {
        if (draw % 3 == 0 && pieceId > 0) {
            found.push_back({pieceKind, pieceId, 1});
        } else if (draw % 3 == 1) {
            found.push_back(item(kHuntItem));
        } else {
            found.push_back(gold(kHuntGold));
        }
    }
    return found;
}

int shipPieceOf(int shipId) {
    const TankPieceDataTemplate* piece = TankPieceDataTemplate::firstWhere(&TankPieceDataTemplate::tankId, shipId);
    return piece ? piece->id : 0;
}

int captainPieceOf(int captainId) {
    const CaptainDataTemplate* captain = CaptainDataTemplate::find(captainId);
    return captain ? captain->pieceId : 0;
}

int huntDraws(int mode) {
    return mode == 3 ? 10 : mode == 4 ? 50 : 1;
}

int huntCost(int mode) {
    return mode == 3 ? kTenCost : mode == 4 ? kFiftyCost : kOneCost;
}

int huntWolves(const pb::DceWolvesDen& request, pb::DseWolvesDen& reply) {
    if (!openRecord(WolfDen)) return 1;
    pb::DseWolvesDenData& state = saved<pb::DseWolvesDenData>();
    // Checked before any payment, because huntDraws and huntCost treat an unknown mode as a single
    // draw. Mode 1 is the free one, and modes 2 to 4 buy 1, 10 or 50 draws.
    if (request.mode() < 1 || request.mode() > 4) return 1;
    if (request.mode() == 1) {
        if (state.dailynum() <= 0) return 3;
        state.set_dailynum(state.dailynum() - 1);
    } else if (!pay(diamonds(huntCost(request.mode())))) {
        return 3;
    }
    const int draws = huntDraws(request.mode());
    // The total of draws doubles as the score that drawScore reports for the wolf den ranking.
    state.set_num(state.num() + draws);
    giveAll(hunt(draws, RewardKind::TankPiece, shipPieceOf(featured(WolfDen))), *reply.mutable_drop());
    return 0;
}

int drawGlory(const pb::DceAceCaptain& request, pb::DseAceCaptain& reply) {
    if (!openRecord(GeneralsGlory)) return 1;
    if (request.type() < 0 || request.type() > 2) return 3;
    pb::DseAceCaptainData& state = saved<pb::DseAceCaptainData>();
    const int draws = request.type() == 1 ? 10 : request.type() == 2 ? 50 : 1;
    if (request.mode() == 1) {
        // Here the type sets the size of the batch and the mode says whether it is free, so the
        // free turn has to be limited to a single draw.
        if (request.type() != 0 || state.freetimes() <= 0) return 4;
        state.set_freetimes(state.freetimes() - 1);
    } else if (!pay(diamonds(draws == 10 ? kTenCost : draws == 50 ? kFiftyCost : kOneCost))) {
        return 4;
    }
    state.set_score(state.score() + draws);
    // The reply carries the gain of this request, while the saved state holds the total.
    reply.set_score(draws);
    giveAll(hunt(draws, RewardKind::CaptainPiece, captainPieceOf(featured(GeneralsGlory))), *reply.mutable_drop());
    return 0;
}

// The armour arsenal.

int donate(const pb::DceRealArsenal& request, pb::DseRealArsenal& reply) {
    if (!openRecord(Arsenal)) return 4;
    static constexpr std::array kPoints{1, 10, 50};
    static constexpr std::array kCosts{0, 66, 298};
    if (request.mode() < 1 || request.mode() > 3) return 1;
    // Mode 1 gives a supply item for 1 point, mode 2 gives 66 diamonds for 10, and mode 3 gives
    // 298 for 50. The zero in the cost list just keeps the places in step.
    const int index = request.mode() - 1;
    if (index == 0 && !pay(item(kLowGradeSupply))) return 2;
    if (index > 0 && !pay(diamonds(kCosts[index]))) return 3;
    pb::DseRealArsenalData& state = saved<pb::DseRealArsenalData>();
    state.set_num(state.num() + kPoints[index]);
    // The gold grows with the points: the third mode gives 50 x 2000 = 100000, and another 2000
    // among its extras.
    Rewards rewards{gold(kHuntGold * kPoints[index])};
    if (index == 2) {
        rewards.insert(
            rewards.end(),
            {item(kHuntItem, 2), {RewardKind::GenericParts, 0, 20}, gold(kHuntGold), {RewardKind::Technology, 0, 500}});
    }
    giveAll(rewards, *reply.mutable_drop());
    return 0;
}

// The limited ship and the limited commander: one featured prize among a few others.

template <class State>
bool takeDraw(State& state, int mode, bool ten) {
    // A free draw is single and renews its waiting time at once. For modes other than 1 and 2 the
    // last test stops before pay, so a bad request costs nothing.
    if (mode == 1) {
        if (ten || now() < state.lastfreetime() + kFreeDrawSeconds) return false;
        state.set_lastfreetime(static_cast<int>(now()));
        return true;
    }
    return mode == 2 && pay(diamonds(ten ? kLimitedCost * 10 : kLimitedCost));
}

int drawShips(const pb::DceLimitTank& request, pb::DseLimitTank& reply) {
    if (!openRecord(LimitedShip)) return 1;
    pb::DseLimitTankData& state = saved<pb::DseLimitTankData>();
    if (!takeDraw(state, request.mode(), request.ten())) return 3;
    const int draws = request.ten() ? 10 : 1;
    const int prize = featured(LimitedShip);
    constexpr std::array kOthers{10100, 10200, 20100, 30100};
    for (int draw = 0; draw < draws; ++draw) {
        // The first draw of a batch is the featured ship if the table has it, so a single draw
        // gives just that. The rest take turns: at score 0, draws 1 and 2 give 10200 and 20100.
        // The score changes after the loop, so the turn is steady within a batch.
        const int ship = draw == 0 && TankDataTemplate::find(prize) ? prize : kOthers[(draw + state.score()) % 4];
        giveAll({{RewardKind::Tank, ship, 1}}, *reply.mutable_maindrop());
        // Pieces of the same ship come in lots of 1, 2 and 3 in turn, unless the ship has no
        // piece.
        if (const int piece = shipPieceOf(ship))
            giveAll({{RewardKind::TankPiece, piece, 1 + draw % 3}}, *reply.mutable_seconddrop());
    }
    reply.set_score(draws * kLimitedPoints);
    state.set_score(state.score() + reply.score());
    return 0;
}

int drawCaptains(const pb::DceLimitCaptain& request, pb::DseLimitCaptain& reply) {
    if (!openRecord(LimitedCaptain)) return 1;
    pb::DseLimitCaptainData& state = saved<pb::DseLimitCaptainData>();
    if (!takeDraw(state, request.mode(), request.ten())) return 3;
    const int draws = request.ten() ? 10 : 1;
    const int prize = featured(LimitedCaptain);
    constexpr std::array kOthers{10100, 10200, 10300, 20100};
    // The orange commanders, one of whose pieces comes with each draw.
    constexpr std::array kOrange{50100, 50200, 50300, 50400};
    for (int draw = 0; draw < draws; ++draw) {
        const int drawn = draw == 0 && CaptainDataTemplate::find(prize) ? prize : kOthers[(draw + state.score()) % 4];
        // Asked anew for each draw, because an earlier draw of the same batch may have added this
        // commander: at score 0, draws 1 and 5 are both 10200.
        const bool owned =
            std::ranges::any_of(captains(), [&](const pb::CaptainData& c) { return c.captainid() == drawn; });
        listRewards({{RewardKind::Captain, drawn, 1}}, *reply.mutable_maindrop()->mutable_droplist());
        if (owned) {
            // The commander is shown as drawn in either case. Those turned into ten pieces are
            // also named here, once each, even if the batch repeats them.
            if (std::ranges::count(reply.captainid(), drawn) == 0) reply.add_captainid(drawn);
            give({RewardKind::CaptainPiece, captainPieceOf(drawn), 10});
        } else {
            addCaptain(drawn);
        }
        giveAll({{RewardKind::CaptainPiece, captainPieceOf(kOrange[(draw + state.score()) % 4]), 1}},
                *reply.mutable_seconddrop());
    }
    reply.set_score(draws * kLimitedPoints);
    state.set_score(state.score() + reply.score());
    return 0;
}

// The thanks feedback.

void offerThanksGifts(int turn) {
    pb::DseTomorrowGiveData& offer = saved<pb::DseTomorrowGiveData>();
    offer.clear_giftid();
    // The list wraps round: turn 0 offers 172, 486 and 1150, and turn 4 offers 320, 172 and 486.
    for (int slot = 0; slot < 3; ++slot) offer.add_giftid(kThanksGifts[(turn + slot) % kThanksGifts.size()]);
    // Zero marks the offer as still open; chooseThanks refuses both a choice and a refresh once an
    // id stands here.
    offer.set_chooseid(0);
}

int chooseThanks(const pb::DceTomorrowGive& request, pb::DseTomorrowGive&) {
    constexpr int kRefused = 2;
    if (!openRecord(Thanks)) return kRefused;
    pb::DseTomorrowGiveData& offer = saved<pb::DseTomorrowGiveData>();
    if (offer.chooseid() > 0) return kRefused;
    // Id 0 asks for another offer instead of a gift. It is answered with 1, a granted gift with 0
    // and a refusal with 2.
    if (request.id() == 0) {
        if (!offer.freeresh() && !pay(gold(kThanksRefreshGold))) return kRefused;
        offer.set_freeresh(false);
        // The first gift on offer sets the next turn: 172 gives 173, and 173 % 5 = 3, so 1151, 320
        // and 172 follow.
        offerThanksGifts(offer.giftid_size() > 0 ? offer.giftid(0) + 1 : 1);
        return 1;
    }
    // Just the gifts on offer can be chosen, whatever id the request names.
    if (std::ranges::count(offer.giftid(), request.id()) == 0) return kRefused;
    offer.set_chooseid(request.id());
    giveAll(giftRewards(request.id()));
    return 0;
}

void renewDailyDraws() {
    // Free draws are set, not added, so unused ones don't pile up from day to day.
    saved<pb::DseWolvesDenData>().set_dailynum(kWolfFreeDraws);
    saved<pb::DseAceCaptainData>().set_freetimes(kGloryFreeDraws);
    pb::DseTomorrowGiveData& offer = saved<pb::DseTomorrowGiveData>();
    offer.set_freeresh(true);
    offer.set_canresh(true);
    offerThanksGifts(static_cast<int>(dayNumber()));
    // A new day brings back the free draws and a new offer, and their dots with them.
    pb::DseActiveTips& tips = saved<pb::DseActiveTips>();
    tips.set_wolvesden(true);
    tips.set_acecaptain(true);
    tips.set_tomorrowgive(true);
}

/// The places in the rankings, as the rankings themselves work them out.
void placeInRankings() {
    saved<pb::DseWolvesDenData>().set_rank(playerPlace(RANKLIST_TYPE::WOLVESDEN));
    saved<pb::DseAceCaptainData>().set_rank(playerPlace(RANKLIST_TYPE::TRUMPCAPTAIN));
    saved<pb::DseRealArsenalData>().set_rank(playerPlace(RANKLIST_TYPE::ARMOR_ARSENAL));
    saved<pb::DseLimitTankData>().set_rank(playerPlace(RANKLIST_TYPE::LIMIT_TANK));
    saved<pb::DseLimitCaptainData>().set_rank(playerPlace(RANKLIST_TYPE::LIMIT_CAPTAIN));
    saved<pb::DseDiscountShopData>().set_currank(playerPlace(RANKLIST_TYPE::DISCOUNT_SHOP));
    // Copied from the holdings at each recompute, so the count follows when donate spends a supply
    // or a reward brings one.
    saved<pb::DseRealArsenalData>().set_inferiorgoodsnum(static_cast<int>(holding(RewardKind::Item, kLowGradeSupply)));
}

void setUpVeteran() {
    // The first number of each text is the featured prize that the draws read: ship 10200 for the
    // wolf den, commander 50200 for the general's glory and 50100 for the limited commander.
    switchOn(WolfDen, 7, "10200|60101|60102|172|1150");
    switchOn(GeneralsGlory, 7, "50200|1|2|486|1151");
    switchOn(Arsenal, 7);
    switchOn(LimitedCaptain, 7, "50100|1|2|486|1151");
    switchOn(Thanks, 7);
    give(item(kLowGradeSupply, 3));
    saved<pb::DseActiveTips>().set_realarsenal(true);
}

}  // namespace

// An empty result means that the ranking isn't one of these, which differs from a score of 0.
std::optional<int> drawScore(int rankType) {
    switch (rankType) {
        case RANKLIST_TYPE::WOLVESDEN: return saved<pb::DseWolvesDenData>().num();
        case RANKLIST_TYPE::TRUMPCAPTAIN: return saved<pb::DseAceCaptainData>().score();
        case RANKLIST_TYPE::ARMOR_ARSENAL: return saved<pb::DseRealArsenalData>().num();
        case RANKLIST_TYPE::LIMIT_TANK: return saved<pb::DseLimitTankData>().score();
        case RANKLIST_TYPE::LIMIT_CAPTAIN: return saved<pb::DseLimitCaptainData>().score();
        case RANKLIST_TYPE::DISCOUNT_SHOP: return saved<pb::DseDiscountShopData>().curscore();
        case RANKLIST_TYPE::SLOTMACHINE: return saved<pb::DseSlotMachineData>().score();
        case RANKLIST_TYPE::ParadeTank: {
            int flowers = 0;
            // Adds up the saved counts of the whole parade.
            for (const int times : saved<pb::DseParadeData>().times()) flowers += times;
            return flowers;
        }
        default: return std::nullopt;
    }
}

void installDraws() {
    publish<pb::DseWolvesDenData>(FirstPush::WhenAsked);
    publish<pb::DseAceCaptainData>(FirstPush::WhenAsked);
    publish<pb::DseTomorrowGiveData>(FirstPush::WhenAsked);
    // A new player gets the free draws and the first offer at once, without waiting for a change
    // of day.
    onNewPlayer(renewDailyDraws);
    onVeteran(setUpVeteran);
    onNewDay(renewDailyDraws);
    onRecompute(placeInRankings);
    handle(huntWolves);
    handle(drawGlory);
    handle(donate);
    handle(drawShips);
    handle(drawCaptains);
    handle(chooseThanks);
}

}  // namespace zorvy::sandbox
