#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Signal.h"
#include "core/Alarm.h"
#include "core/TextPiece.h"
#include "model/campwar/CampWarRules.h"
#include "model/campwar/CampWarState.h"
#include "net/Model.h"
#include "protocol/battle.pb.h"
#include "protocol/broadcast.pb.h"

namespace zorvy {

/// The camp war on one server and across servers: the way in and out, the war's latest state, the player's clashes
/// and the record of the war's broadcasts. It opens the entrance, the war map and the battle screen by their routes,
/// and closes them with `event::CampWar_CloseEntrance` and `event::CampWar_CloseWar`.
///
/// Idle, it hears only the ways in and out. Entering or opening the entrance binds the war's messages (Ready), and an
/// accepted entry puts the player in the war (InWar), where every data message asks for the next one 10 s later.
class CampwarManager : public Model<CampwarManager> {
public:
    struct BroadcastEntry {
        int id = 0;
        TextPieces kvs;
        std::optional<float> rowHeight;  ///< kept by the record screen once measured
    };

    /// What the battle screen remembers for the run, in either kind of war.
    struct RunFlags {
        bool detect = false;       ///< detection was confirmed once, and is bought without asking
        bool blood = false;        ///< so was doubled morale loss
        bool clearCD = false;      ///< and the clearing of the revive cool-down
        bool firstGlobal = false;  ///< the cross-server camp notice has been considered
    };

    static constexpr double kPollDelay = 10;
    static constexpr double kEnterDelay = 0.01;
    static constexpr std::size_t kMostBroadcasts = 100;

    /// Hears the ways in and out for the whole run.
    void init();

    bool isGlobal() const { return globalCampWar_; }
    bool isBound() const { return !warListeners_.empty(); }
    bool isInWar() const { return inWar_; }
    /// In the cross-server war the camp that the enter reply assigned, else the player's own.
    int getCamp() const;
    const CampWarState* getCampBattleData() const { return held_ ? &*held_ : nullptr; }
    bool isAutoPlay() const { return isAutoPlay_; }
    std::vector<CampWarRules::CountryBuff> getCountryBuff() const;
    /// Newest first.
    std::vector<BroadcastEntry>& getCampwarBroadcast() { return broadcasts_; }
    bool isBattleShown() const { return onBattle_; }
    int getGlobalId() const { return globalId_.value_or(0); }

    /// The camp last seen holding the holy port; 0 before any, and again whenever a war map opens.
    int getHolyCamp() const { return holyCamp_; }
    void setHolyCamp(int camp) { holyCamp_ = camp; }

    // What the screens tell.
    void setEntranceOpen(bool open) { entranceOpen_ = open; }
    void setBattleScreen(bool open, bool visible) {
        battleScreenOpen_ = open;
        battleScreenVisible_ = open && visible;
    }
    bool isBattleScreenOpen() const { return battleScreenOpen_; }
    /// The clash whose duel is playing or whose result is shown.
    const pb::DseBattleStart* getBattleRecord() const { return battleRecord_ ? &*battleRecord_ : nullptr; }

    RunFlags runFlags;

    /// Asks for the war's data of the active kind.
    void requestData() const;
    static void sendEnter(bool global);

private:
    void bind();
    /// Leaves the camp war altogether, back to Idle.
    void leave();
    void enterWar(bool global);
    void openEntrance(std::optional<int> tab);
    void closeEntrance(bool backHome);
    void exitForHome();
    void exitToEntrance();
    void restoreMusic();

    void onEnter(int res, std::optional<int> camp, std::optional<int> globalId);
    void onData(CampWarState state);
    void onBroadcast(const pb::DseBroadcast& broadcast);
    void onBattleStart(const pb::DseBattleStart& start);
    void onResult(int attacks, int defences, int kills, int occupied, int rank);

    std::vector<Subscription> warListeners_;
    bool globalCampWar_ = false;
    bool inWar_ = false;
    bool postLocationEvent_ = false;
    std::optional<CampWarState> held_;
    bool isAutoPlay_ = false;
    bool entranceOpen_ = false;
    bool interfaceWaiting_ = false;
    std::optional<int> selectIndex_ = 1;
    bool battleScreenOpen_ = false;
    bool battleScreenVisible_ = false;
    std::optional<std::string> musicName_;
    Alarm poll_;
    Alarm enterDelay_;
    bool onBattle_ = false;
    std::optional<pb::DseBattleStart> battleRecord_;
    std::optional<int> globalCamp_;
    std::optional<int> globalId_;
    std::vector<BroadcastEntry> broadcasts_;
    int holyCamp_ = 0;
};

}  // namespace zorvy
