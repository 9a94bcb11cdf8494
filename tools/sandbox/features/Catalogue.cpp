// The catalogue of every ship kind, medal and commander that the player has owned.

#include "protocol/catalogue.pb.h"
#include "tables/MedalTables.h"
#include "tools/sandbox/Feature.h"
#include "tools/sandbox/features/Captains.h"
#include "tools/sandbox/features/Medals.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/features/Ships.h"

namespace zorvy::sandbox {
namespace {

using Ids = google::protobuf::RepeatedField<int>;

// Searches the list before adding, so an id is entered once however many copies the player owns.
// New ids land at the end, where announce looks for them.
void enter(Ids& ids, int id) {
    if (std::ranges::count(ids, id) == 0) ids.Add(id);
}

// Adds what is owned now and takes nothing out, so a kind stays listed after the last of it is
// gone. Ids are folded first, a ship id of 10203 to 102 and a commander id of 50203 to 50200, so
// ids that differ in the last two digits share one entry.
void enterOwnedKinds() {
    auto& catalogue = saved<pb::DseIllustration>();
    for (const pb::TankData& ship : ships()) enter(*catalogue.mutable_tanklist(), ship.tankid() / 100);
    for (const pb::MedalData& medal : medals()) {
        if (MedalDataTemplate::findOrBlank(medal.medalid()).medalType == MedalType::Experience) continue;
        enter(*catalogue.mutable_medallist(), medal.medalid());
    }
    for (const pb::CaptainData& captain : captains()) {
        enter(*catalogue.mutable_captainlist(), captain.captainid() / 100 * 100);
    }
}

/// The lists only ever grow at their ends.
template <class Addition>
void announce(const Ids& before, const Ids& now, void (Addition::*setId)(std::int32_t)) {
    // Entries from the old size onwards are the new ones: with 5 before and 7 now, those at 5 and
    // 6 are sent, one message each.
    for (int index = before.size(); index < now.size(); ++index) {
        Addition addition;
        (addition.*setId)(now[index]);
        addition.set_newpower(player().power());
        sendBeforeChanges(addition);
    }
}

void sendNewEntries(const pb::DseIllustration& before, const pb::DseIllustration& now) {
    announce(before.tanklist(), now.tanklist(), &pb::DseAddIllustration::set_tankid);
    announce(before.medallist(), now.medallist(), &pb::DseAddMedalIllustration::set_medalid);
    announce(before.captainlist(), now.captainlist(), &pb::DseAddCaptainIllustration::set_captainid);
}

}  // namespace

void installCatalogue() {
    publishChanges(sendNewEntries);
    onRecompute(enterOwnedKinds);
}

}  // namespace zorvy::sandbox
