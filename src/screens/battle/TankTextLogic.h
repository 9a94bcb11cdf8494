#pragma once

#include "tables/SkillTables.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// What pops up over one slot of the battle: damage, a miss, or the word of a buff. Each calls back when it is over.
class TankTextLogic : public ViewBaseLogic {
public:
    TankTextLogic();

    void playHit(int damage, std::function<void()> done);
    void playCrit(int damage, std::function<void()> done);
    void playMiss(std::function<void()> done);
    void playBuff(BuffStatus kind, std::function<void()> done);
    /// Hides whatever shows, and nothing calls back.
    void stopAll();

protected:
    void onOpen() override { stopAll(); }

private:
    void popUp(std::string_view name, float restingScale, float peakScale, std::function<void()> done);
    void popNumber(std::string_view name, int damage, float restingScale, std::function<void()> done);
};

}  // namespace zorvy
