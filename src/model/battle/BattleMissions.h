// Counts the daily missions that battles fulfil; the server pushes no news of them.
#pragma once

namespace pb {
class DseBattleStart;
class DseBattleStartBySweep;
}  // namespace pb

namespace zorvy {

void countBattleMissions(const pb::DseBattleStart& battle);
void countSweepMissions(const pb::DseBattleStartBySweep& sweep);

}  // namespace zorvy
