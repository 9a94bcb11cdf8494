// Counts the daily missions that battles fulfil; the server pushes no news of them.
#pragma once

namespace pb {
class DseBattleStart;
class DseBattleStartBySweep;
}  // namespace pb

namespace zorvy {

void checkBattleData(const pb::DseBattleStart& battle);
void checkBattleData(const pb::DseBattleStartBySweep& sweep);

}  // namespace zorvy
