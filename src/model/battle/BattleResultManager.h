#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "model/battle/BattleStart.h"
#include "net/Model.h"

namespace zorvy {

/// Decides which result screen follows a battle, and opens it when the playback ends.
class BattleResultManager : public Model<BattleResultManager> {
public:
    /// What an opened result screen does once no level-up popup lies over it. May be empty.
    using BeTopManual = std::function<void()>;
    /// Opens the victory or the defeat screen. The record lives only for the call.
    using ResultScreenOpener = std::function<BeTopManual(const BattleStart& record, bool won)>;

    /// `won` is already decided by the rule of that type: by `win` in the cross-server arena, and the other way round
    /// for the replay of a report.
    void addResultScreen(BATTLE_TYPE type, ResultScreenOpener opener);

    /// Listens from the opening of a battle scene to its closing.
    void init();
    void uninit();

    /// The title of a battle that is shared in chat.
    static std::string getPlayerNameByBattleType(int bType, const pb::DseBattleStart& data);

    int _battleType = 0;  ///< Of the latest battle, also after it has closed.
    int _battleStar = 0;

private:
    struct Prepared {
        BattleStart record;
        bool won = false;
    };

    void prepare(const BattleStart& record);
    void onBattleEnd();

    std::map<int, ResultScreenOpener> openers_;
    std::optional<Prepared> prepared_;
};

}  // namespace zorvy
