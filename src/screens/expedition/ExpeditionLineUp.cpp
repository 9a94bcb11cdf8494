/*
 * Builds the ten ship items of a fleet page, fills them from a formation and closes the page
 * again. onOpen makes the items in position order, blanks them and then asks ExpeditionData for
 * the player's fleet. A later Expedition_Formation_Refresh calls the subclass's Update, which can
 * pass a fleet to showFleet. Touches on the ships go to the subclass through touchHandle.
 */
#include "screens/expedition/ExpeditionLineUp.h"

#include "components/frame/BaseInfoHelper.h"
#include "core/events/ExpeditionEvents.h"
#include "model/fleet/TeamViewManager.h"
#include "model/player/PlayerData.h"
#include "tables/PlayerTables.h"

namespace zorvy {
namespace {

constexpr int kPositions = TeamViewManager::TANK_MAX_NUM;
constexpr int kMainPositions = TeamViewManager::TANK_FORMAL_MAX_NUM;

}  // namespace

ExpeditionLineUp::ExpeditionLineUp() : ExpeditionStep("anabasis/PositionchangeView", BASE_LYAER) {
    fullScene = true;
}

void ExpeditionLineUp::initEventListener() {
    registerEventListener<event::Expedition_Formation_Refresh>([this] { Update(); });
    // Whoever sends a callback goes on to close the choice of opponents, on a new day too.
    registerEventListener<event::Expedition_Formation_Close>([this](const event::Expedition_Formation_Close& request) {
        // Without a callback the request acts as the close button does, new-day check included.
        if (!request.callback) return dismiss();
        announceNewDay();
        closeView(request.callback);
    });
}

void ExpeditionLineUp::onOpen() {
    BaseInfoHelper::showTopLeft(*this, {.title = "阵型"});
    BaseInfoHelper::showTopRight(*this, [this] { dismiss(); });
    for (int position = 0; position < kPositions; ++position) {
        auto& ship = openChild<ExpeditionTankItem>(node("Panel_singleformation"));
        ship.getView().setName(fmt::format("ProjectNode_{}", position + 1));
        ship.getView().setAnchorPoint({.5f, .5f});
        ship.getView().setPosition(getPos(position));
        ship.updatePos(position);
        onTouch(ship.getTouchPanel(),
                [this, &ship](TouchPhase phase, const Touch& touch) { touchHandle(ship, phase, touch); });
        _tankList.emplace_back(&ship);
    }
    // showFleet indexes _tankList for every position, so the loop above must have finished. The
    // page stays blank until the fleet arrives.
    showFleet({}, false);

    ExpeditionData::get().setFormationViewFlag(true);
    ExpeditionData::get().showOwnFormation();
}

void ExpeditionLineUp::onClose() {
    ExpeditionStep::onClose();
    ExpeditionData& expedition = ExpeditionData::get();
    expedition.setBattleAgainFlag(false);
    expedition.setFormationViewFlag(false);
    expedition._showFormation = false;
}

void ExpeditionLineUp::dismiss() {
    // On a new day checkSameDay has already closed the page through leaveForNewDay, so it is not
    // closed a second time here.
    if (checkSameDay()) closeView();
}

void ExpeditionLineUp::leaveForNewDay() {
    closeView();
    postEvent(event::Expedition_EnemyView_Close{});
}

int ExpeditionLineUp::posNum() {
    // A level that opens fewer than kMainPositions places still gets kMainPositions; one that
    // opens more than kPositions gets kPositions.
    return std::clamp(PlayerData::get().levelRow().openPlaces(), kMainPositions, kPositions);
}

Vec2 ExpeditionLineUp::getPos(int position) {
    return node(fmt::format("berth_{}", position + 1)).getPosition();
}

void ExpeditionLineUp::showFleet(const ExpeditionData::Formation& fleet, bool isEnemy) {
    for (int position = 0; position < kPositions; ++position) {
        // A fleet shorter than the page is filled up with default entries, whose tankid of 0
        // leaves the berth's background visible.
        const pb::ExpeditionFormation entry =
            position < std::ssize(fleet) ? fleet[position] : pb::ExpeditionFormation{};
        _tankList[position]->Update(entry, isEnemy);
        node(fmt::format("ship_bg_{}", position + 1)).setVisible(entry.tankid() == 0);
        if (position < kMainPositions) continue;
        // The first reserve position uses Sprite_reserve1. If posNum() is 8, the sprites of
        // positions 8 and 9 show.
        node(fmt::format("Sprite_reserve{}", position - kMainPositions + 1)).setVisible(position >= posNum());
    }
}

}  // namespace zorvy
