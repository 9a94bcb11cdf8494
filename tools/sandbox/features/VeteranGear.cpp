/*
 * Equips a seasoned player's fleet by picking table rows, adding them to the holdings and writing
 * the new items' ids into the loadout of each position. The position steers everything: those
 * further back get lower quality, lower levels and a different starting row, so that ships vary.
 * Parts, medals and crews are fitted ship by ship, but commanders are appointed in one go, because
 * the spare ones come from the far end of the same sorted list. The ships must stand in the battle
 * line and the player's level must be set beforehand, since both are read here.
 */
#include "tools/sandbox/features/VeteranGear.h"

#include "tables/CaptainTables.h"
#include "tables/CrewTables.h"
#include "tables/MedalTables.h"
#include "tables/PartsTables.h"
#include "tables/PlayerTables.h"
#include "tools/sandbox/features/Captains.h"
#include "tools/sandbox/features/Crews.h"
#include "tools/sandbox/features/LineUp.h"
#include "tools/sandbox/features/Medals.h"
#include "tools/sandbox/features/Parts.h"
#include "tools/sandbox/features/Player.h"
#include "tools/sandbox/features/Ships.h"

namespace zorvy::sandbox {
namespace {

// Positions 0 to 3 get orange gear, and those behind them purple.
constexpr int kOrangePositions = 4;
constexpr int kMedalsWorn = 4;
constexpr int kSpareCaptains = 5;
constexpr int kPieceKinds = 12;

/// Goes round the rows of that type and quality as `turn` rises; null when there are none.
template <class Row, class Type>
const Row* pick(Type Row::*column, Type type, int quality, int turn) {
    std::vector<const Row*> rows = Row::where(column, type);
    std::erase_if(rows, [quality](const Row* row) { return row->quality != quality; });
    // The turn wraps round the matching rows: with three of them, turn 4 takes the second.
    return rows.empty() ? nullptr : rows[turn % rows.size()];
}

int qualityAt(int position) {
    return position < kOrangePositions ? Quality::Orange : Quality::Purple;
}

/// The same, skipping the rows whose `attribute` is of no use to the ship at that position.
template <class Row, class Type>
const Row* pickFor(int position, Type Row::*column, Type type, int Row::*attribute) {
    // The position must hold a ship that the player owns, as its data decides which rows suit.
    const pb::TankData& ship = *findById(ships(), battleLine()[position].tankid());
    // Starting at the position gives neighbouring ships different rows. As many turns as the table
    // has rows is enough to meet each matching one, and a null row ends the search at once because
    // nothing matches.
    for (int turn = position; turn < position + Row::rowCount(); ++turn) {
        const Row* row = pick(column, type, qualityAt(position), turn);
        if (!row || suits(row->*attribute, ship)) return row;
    }
    return nullptr;
}

void fitParts(pb::BattleTankData& loadout, int position) {
    // Slots count from 0 and part types from 1, so slot 0 takes type 1. The loadout must already
    // have its slots, as the loop fills them and adds none.
    for (int slot = 0; slot < loadout.partslist_size(); ++slot) {
        const auto* row =
            pickFor(position, &PartsTemplate::type, static_cast<PartType>(slot + 1), &PartsTemplate::upgradeType);
        if (!row) continue;
        pb::PartsData& part = addPart(row->id);
        // The first ship has level 120 and remould 4, the fourth 96 and 1; from the fifth on the
        // remould stays at 0.
        part.set_upgradelevel(120 - 8 * position);
        part.set_remouldlevel(std::max(0, 4 - position));
        loadout.set_partslist(slot, part.id());
    }
}

void fitMedals(pb::BattleTankData& loadout, int position) {
    for (int slot = 0; slot < kMedalsWorn; ++slot) {
        const auto type = static_cast<MedalType>(slot + 1);
        const auto* row = pickFor(position, &MedalDataTemplate::medalType, type, &MedalDataTemplate::buff);
        if (!row) continue;
        pb::MedalData& medal = addMedal(row->id);
        medal.set_level(std::max(1, 10 - position));
        // A medal's points are the sum of the costs of the levels it has passed, so they must be
        // built up to match the level set. At level 3 the rows for 2 and 3 are added; at level 1
        // none are. The cost columns start at green.
        for (int level = 2; level <= medal.level(); ++level) {
            const MedalexpDataTemplate& costs = MedalexpDataTemplate::findOrBlank(level);
            medal.set_point(medal.point() + costs.exp[row->quality - Quality::Green]);
        }
        loadout.set_medallist(slot, medal.id());
    }
}

void fitCrews(pb::BattleTankData& loadout, int position) {
    for (int slot = 0; slot < loadout.crewlist_size(); ++slot) {
        const auto* row = pick(&CrewDataTemplate::type, static_cast<CrewType>(slot + 1), qualityAt(position), position);
        if (!row) continue;
        pb::CrewData& crew = addCrew(row->id);
        crew.set_level(30 - 2 * position);
        loadout.set_crewlist(slot, crew.id());
    }
}

/// One row for each commander, the best first.
std::vector<const CaptainDataTemplate*> captainKinds() {
    std::vector<const CaptainDataTemplate*> kinds;
    for (const CaptainDataTemplate& row : CaptainDataTemplate::all()) {
        if (row.id % 100 == 0) kinds.push_back(&row);
    }
    // The stable sort keeps the table's order among commanders of equal quality.
    std::ranges::stable_sort(kinds, std::greater(), &CaptainDataTemplate::quality);
    return kinds;
}

void appointCaptains(int positions) {
    const std::vector<const CaptainDataTemplate*> kinds = captainKinds();
    const int count = std::min(positions + kSpareCaptains, static_cast<int>(kinds.size()));
    for (int index = 0; index < count; ++index) {
        const bool appointed = index < positions;
        // Appointed commanders come from the front of the list and spares from its end. With 5
        // positions and 20 kinds the count is 10: indices 0 to 4 take the best five, and 5 to 9
        // take kinds 15 to 19. A shorter list lowers the count, so nobody is taken twice.
        const CaptainDataTemplate& row = *kinds[appointed ? index : kinds.size() - (count - index)];
        // The first four get the id two above the row found, such as 302 for 300.
        pb::CaptainData& captain = addCaptain(row.id + (index < kOrangePositions ? 2 : 0));
        give({RewardKind::CaptainPiece, row.pieceId, 20 + 5 * index});
        if (!appointed) continue;
        captain.set_level(60 - 3 * index);
        battleLine()[index].set_captionid(captain.id());
    }
}

void addSpares() {
    for (int quality = Quality::White; quality <= Quality::Orange; ++quality) {
        for (int type = 1; type <= 4; ++type) {
            if (const auto* row = pick(&PartsTemplate::type, static_cast<PartType>(type), quality, 0)) addPart(row->id);
            if (const auto* row = pick(&CrewDataTemplate::type, static_cast<CrewType>(type), quality, 0))
                addCrew(row->id);
            // White medals are all of the experience type; the other qualities use types 3 to 6.
            // Passing the type as the turn varies the rows even where the medal type stays the
            // same.
            const MedalType medalType =
                quality == Quality::White ? MedalType::Experience : static_cast<MedalType>(type + 2);
            if (const auto* row = pick(&MedalDataTemplate::medalType, medalType, quality, type)) addMedal(row->id);
        }
    }
}

template <class Row>
void addPieces(RewardKind kind, int count) {
    const auto rows = Row::all();
    // A table with fewer rows than the limit is used whole, since `first` must not be asked for
    // more than there are.
    for (const Row& row : rows.first(std::min<std::size_t>(kPieceKinds, rows.size()))) give({kind, row.id, count});
}

}  // namespace

void equipVeteran() {
    const int positions = levelRow().openPlaces() - 1;
    for (int position = 0; position < positions; ++position) {
        fitParts(battleLine()[position], position);
        fitMedals(battleLine()[position], position);
        fitCrews(battleLine()[position], position);
    }
    appointCaptains(positions);
    addSpares();
    addPieces<PartspiecesTemplate>(RewardKind::PartPiece, 2);
    addPieces<MedalpiecesTemplate>(RewardKind::MedalPiece, 2);
    addPieces<CrewPiecesDataTemplate>(RewardKind::CrewPiece, 25);
}

}  // namespace zorvy::sandbox
