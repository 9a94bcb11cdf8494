#pragma once

#include <map>
#include <vector>

#include "net/Model.h"
#include "protocol/ranking.pb.h"

namespace zorvy {

struct DropDataTemplate;
struct MedalDataTemplate;
struct PartsTemplate;

/// What the treasure hunt holds: the pieces of parts and medals, what they make, and whom to rob.
class GrabTreasureData : public Model<GrabTreasureData> {
public:
    /// A part or a medal of which the server has reported a piece.
    struct Entry {
        int id = 0;
        int quality = 1;

        bool operator==(const Entry&) const = default;
    };

    /// The lists 1 to 4 are the types of part.
    static constexpr int kWeaponList = 1;
    static constexpr int kMedalList = 5;
    /// Always on offer, so that a beginner has something to hunt.
    static constexpr Entry kDefaultPart{1301, 3};

    /// Also starts GrabTreasureManager.
    void init();

    int GetPieceNum(int pieceID) const;
    /// In the order of their arrival.
    std::vector<Entry> GetPartsListByType(int kind) const;
    bool IsHavePartPiece(int kind, int itemID) const;

    // The ids of an item's pieces, ascending; none for an unknown item.
    static std::vector<int> GetPartNeedPieceListData(int partID);
    static std::vector<int> getMedalNeedPieceListData(int medalID);
    static std::vector<int> piecesOf(int itemID);

    static const PartsTemplate* GetPartDataByPieceID(int pieceID);
    static const MedalDataTemplate* GetMedalDataByPieceID(int pieceID);

    /// Players first, then computer opponents.
    const std::vector<pb::RankPlayer>& GetRobberyList() const { return _robberyList; }
    /// One of the rewards that a victory's cards may show; null when there are none.
    static const DropDataTemplate* getRandomDropData();

private:
    void onDsePartPieceList(const pb::DsePartPieceList& message);
    void onDseMedalPieceList(const pb::DseMedalPieceList& message);
    void onDseRobberyList(const pb::DseRobberyList& message);
    void list(int kind, Entry entry);

    std::map<int, int> _partsPieceNum;
    std::map<int, int> _medalPieceNum;
    std::map<int, std::vector<Entry>> _partTypeList;
    std::vector<pb::RankPlayer> _robberyList;
};

}  // namespace zorvy
