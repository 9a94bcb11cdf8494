/*
 * Drives the battle scene for tests: it enters battles through events and a fake server, moves the
 * clock frame by frame and collects the outcomes. The constructor registers a callback for a list
 * of battle types, which stores the type and outcome in results. A test then calls enter(), which
 * waits for the start request before it pushes the records, and steps the game until a condition
 * holds or an event is heard.
 */
#pragma once

#include <optional>

#include "base/Random.h"
#include "core/events/BattleEvents.h"
#include "core/events/BattlePlaybackEvents.h"
#include "model/battle/BattleManager.h"
#include "model/battle/BattleResultManager.h"
#include "model/player/PlayerData.h"
#include "screens/battle/BattleViewLogic.h"
#include "screens/battle/Install.h"
#include "tests/screens/battle/MadeUpBattle.h"
#include "tests/support/ScreenTest.h"

namespace zorvy {

/// The real scene and playback, over a fake server and a stand-in for the result screens.
class BattleTest : public ScreenTest {
protected:
    struct Result {
        int type = 0;
        bool won = false;
        bool operator==(const Result&) const = default;
    };

    BattleTest() {
        installBattle();
        BattleManager::get().init();
        PlayerData::get().level = 60;
        for (const int type : {1, 2, 3, 4, 5, 6, 8, 9, 11, 12, 13, 14, 15, 16, 17, 19, 20, 100, 101, 102, 110}) {
            BattleResultManager::get().addResultScreen(static_cast<BATTLE_TYPE>(type),
                                                       [this](const BattleStart& record, bool won) {
                                                           results.push_back({record.message.type(), won});
                                                           return BattleResultManager::BeTopManual();
                                                       });
        }
    }

    void step() {
        clock.advance(frameTime);
        Director::get().update(frameTime);
    }

    /// Whether it came true within five minutes.
    template <class Condition>
    bool runUntil(Condition holds) {
        // The condition is tested before each step, so one that holds already costs no frame. At a
        // frameTime of .1 the limit is about 3000 steps.
        for (float time = 0; time < 300 && !holds(); time += frameTime) step();
        return holds();
    }

    template <class Event>
    bool runUntilEvent() {
        bool heard = false;
        // Listening starts here and ends on return, so an event that an earlier call has already
        // posted is missed.
        const Subscription listening = EventSystem::get().registerEventListener<Event>([&heard] { heard = true; });
        return runUntil([&heard] { return heard; });
    }

    template <class Request>
    void awaitSent() {
        // Counted on entry: a request sent before this call does not satisfy the wait, one must go
        // out in a later step.
        const std::size_t before = server.sent<Request>().size();
        ASSERT_TRUE(runUntil([&] { return server.sent<Request>().size() > before; }));
    }

    void request(int type, const std::string& target = "100101") {
        postEvent(event::Battle_Enter{target, type});
        // A tournament battle is not waited for here; its caller pushes the records without a
        // request.
        if (type != BATTLE_TYPE_TOURNAMENT) awaitSent<pb::DceBattleStart>();
    }

    void answer(const MadeUpBattle& battle) {
        pb::DseBattleInfo record;
        *record.mutable_info() = battle.info;
        server.push(battle.start);
        server.push(record);
    }

    void enter(const MadeUpBattle& battle) {
        request(battle.start.type(), battle.start.targetid());
        answer(battle);
    }

    bool playToEnd() { return runUntilEvent<event::Battle_End>(); }

    static BattleViewLogic* scene() {
        for (const Ref<Node>& view : SceneHelper::get().getLayer(BATTLE_LYAER).getChildren()) {
            if (auto* found = dynamic_cast<BattleViewLogic*>(view->getOwner())) return found;
        }
        return nullptr;
    }

    float frameTime = kFrame;
    std::vector<Result> results;
};

}  // namespace zorvy
