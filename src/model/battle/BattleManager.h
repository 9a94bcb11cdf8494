#pragma once

#include <functional>
#include <optional>

#include "core/events/BattleEvents.h"
#include "engine/scene/FrameScheduler.h"
#include "model/battle/BattleStart.h"
#include "net/Model.h"

namespace pb {
class DseEscortBattle;
class DseRobMineral;
}  // namespace pb

namespace zorvy {

/// The one way into every battle that is shown. Features raise an event that names a target or carries a record; this
/// covers the screen, opens the scene, gets the battle from the server or builds it, and serves "again" and the exit.
class BattleManager : public Model<BattleManager> {
public:
    /// Appended to the name of a computer opponent in a shared record.
    static constexpr char shareRecordNpcFlag = '|';

    /// Listens for the ways into a battle, for the rest of the run.
    void init();

    /// From an accepted start record until the battle closes.
    bool isBattle() const;
    /// The player is watching the battle once more.
    bool isReplay() const { return _replayBattle; }
    /// The battle was opened from chat.
    bool isShareBattle() const { return _dseBattleStart.extras.isShareBattle; }

    /// The latest start record; it outlives its battle.
    BattleStart _dseBattleStart;
    /// The scripted battle is playing.
    bool _isPlayLocal = false;

    /// The battle has started behind the doors, which open now: they are no longer stuck.
    void onCoverOpening();

private:
    /// How the current battle was entered.
    struct Entry {
        /// What "again" sends.
        std::optional<pb::DceBattleStart> request{};
        std::function<void()> cb{};
        std::optional<int> bgId{};
        std::optional<int> weather{};
    };

    /// A battle that needs nothing more of the server.
    struct LocalBattle {
        BattleStart start{};
        pb::BattleInfo info{};
        /// Runs when the scene has opened.
        std::function<void()> cb{};
        bool keepsScene = false;
    };

    // Opening and closing.
    void enterCovered(Entry entry, std::function<void()> whenShut);
    void cover(std::function<void()> whenShut);
    void openBattle();
    void arm();
    void openViews();
    void closeBattle();
    void exit();
    void giveUp(std::string_view reason = {});
    void onSocketFailure();
    void sendSoon(std::function<void()> send);

    // Battles from the server.
    void onEnter(const event::Battle_Enter& entry);
    void fightAgain();
    void sweep(const event::Battle_Sweep& entry);
    void onDseBattleStart(const pb::DseBattleStart& reply);
    bool takeHostedBossBattle(const pb::DseBattleStart& reply);
    void showStart(BattleStart start);
    void refuse(const pb::DseBattleStart& reply);
    /// What the player is told of a start record that the server refused; empty when no text words it.
    std::string refusalOf(const pb::DseBattleStart& reply) const;
    static std::string refusalText(const std::string& key);
    void openTournamentSeat();

    // Battles whose record is at hand, or comes inside a reply.
    void listenForRecords();
    void playLocal(Entry entry, LocalBattle battle);
    void openLocal(const LocalBattle& battle);
    void playReport(BATTLE_TYPE type, const event::BattleLogReply& report, std::function<void()> cb);
    void playShared(const pb::DseBattleReply& reply);
    void playExpedition(const pb::DseExpeditionAttack& reply);
    void listenForRaids();
    void attackEscort(const std::string& uid);
    void onDseRobMineral(const pb::DseRobMineral& reply);
    void onDseEscortBattle(const pb::DseEscortBattle& reply);
    template <class Reply>
    void playRaid(const Reply& reply, BattleStart start);

    std::optional<Entry> _battleData;
    std::string _musicName;
    /// Those of one battle; empty while none is open.
    std::vector<Subscription> battleListeners_;
    Subscription sweepListener_;
    Subscription sweepRefusalListener_;
    TimerId requestTimer_{};
    TimerId coverTimer_{};
    bool viewsOpen_ = false;
    /// A request is out, or about to go out.
    bool awaitsReply_ = false;
    bool lastWasSweep_ = false;
    bool _replayBattle = false;
};

}  // namespace zorvy
