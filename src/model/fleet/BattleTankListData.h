#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/fleet/OwnedId.h"
#include "net/Model.h"
#include "protocol/formation.pb.h"

namespace zorvy {

/// The commander and the ship of one position; either may be "0".
struct CaptainPost {
    std::string captainsid{};
    std::string tanksid{};
};

/// The battle line: the positions of the fielded fleet, each with a ship or none, and the gear that stays at the
/// position whichever ship stands there. Positions count from 0, as they do in requests.
class BattleTankListData : public Model<BattleTankListData> {
public:
    void init();
    /// The server also sends the list unasked after login.
    void sendInitData();
    /// Tells the tutorial, whose steps on the fleet screens wait for the line to be known.
    static void resumeTutorial();
    /// Has the line's ships and their commanders drawn ahead: the line-up shows them, and no layout can name them.
    void drawShipsAhead() const;

    /// Every position, empty ones included.
    const std::vector<pb::BattleTankData>& getBatTankList() const { return entries_; }
    const std::vector<CaptainPost>& getCaptainList() const { return captainPosts_; }
    int GetTankNum() const { return static_cast<int>(entries_.size()); }
    /// The positions that hold a ship.
    int getFightTankNum() const;
    /// Each position's ship, "0" for none.
    std::vector<std::string> GetData() const;

    const pb::BattleTankData* GetTankByPos(int pos) const;
    /// "0" for an empty position, and the empty text where there is no position.
    std::string GetTankIDByPos(int pos) const;
    std::optional<int> GetCurFreePos() const;

    /// An empty record for a ship that is not on the line.
    const pb::BattleTankData& GetTankByID(const std::string& sid) const;
    std::optional<int> GetTankPosByTankID(const std::string& sid) const;
    bool HasBatTankByID(const std::string& sid) const { return GetTankPosByTankID(sid).has_value(); }

    std::optional<int> GetTankPosByPartsID(const std::string& partSid) const;
    const pb::BattleTankData* GetTankByPartsID(const std::string& partSid) const;
    /// The empty text for a part that is not fitted.
    std::string GetTankIDByPartsID(const std::string& partSid) const;
    bool HasBatPartsByID(const std::string& partSid) const { return partPositions_.contains(partSid); }

    std::optional<int> GetTankPosByMedalID(const std::string& medalSid) const;
    /// The empty text for a medal that is not fitted.
    std::string GetTankIDByMedalID(const std::string& medalSid) const;
    bool HasBatMedalByID(const std::string& medalSid) const { return medalPositions_.contains(medalSid); }

    /// 1 or 2 for the reserves of team 1, whichever team is in use; otherwise 0.
    int getReserveByTankSID(const std::string& sid) const;
    bool isReserveByTankSID(const std::string& sid) const { return getReserveByTankSID(sid) != 0; }

    /// Set it to have the next list raise `PartsEquip`, once.
    bool _partsEquipFlag = false;

private:
    using Positions = std::unordered_map<std::string, int>;

    void onDseBattleTankList(const pb::DseBattleTankList& message);
    void onDseSetBattleTank(const pb::DseSetBattleTank& reply);
    void indexEntries();
    void SetTankToPos(const std::string& sid, int pos);

    std::vector<pb::BattleTankData> entries_;
    std::vector<CaptainPost> captainPosts_;
    Positions tankPositions_;
    Positions partPositions_;
    Positions medalPositions_;
};

}  // namespace zorvy
