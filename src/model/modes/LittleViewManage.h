#pragma once

#include <map>

#include "base/Run.h"
#include "protocol/stage.pb.h"

namespace zorvy {

struct StageSpecialDataTemplate;

/// The daily events, which raid for gold or for technology: today's attempts, and the one that the player is in.
class LittleViewManage : public Service<LittleViewManage> {
public:
    enum Kind { CONST_NONE, CONST_GOLD, CONST_TECH };
    enum class Verdict { NoAttempts, OilShort, CanAttack };

    static constexpr int kTechOpenLevel = 18;

    /// The battle's target, a row of PlayGameStageDataTemplate.
    static int eventNumber(Kind kind, int level);
    /// The level's first variant; a blank row for an unknown level.
    static const StageSpecialDataTemplate& stageOf(Kind kind, int level);

    /// The levels and variants of one kind of event share the day's attempts.
    int attemptsLeft(Kind kind) const;
    /// Whether a level, from 1 to 3, of that kind of event may be fought now.
    Verdict checkCanAttack(Kind kind, int level) const;

    std::map<int, pb::StageData> _stagList;  ///< by stage id
    Kind _curType = CONST_NONE;
    int _curSelect = 1;
};

}  // namespace zorvy
