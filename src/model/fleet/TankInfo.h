#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/fleet/TankCursor.h"
#include "model/fleet/TankReturns.h"
#include "net/Model.h"
#include "protocol/ship.pb.h"
#include "protocol/ship_comment.pb.h"

namespace zorvy {

struct TankChargeDataTemplate;

enum class ComposeKind {
    Normal = 1,     ///< purple ships, for normal universal parts
    Advanced = 2,   ///< orange ships, for advanced ones
    Exclusive = 3,  ///< from the ship's own pieces
};

/// A ship on offer in a compose list.
struct ComposeEntry {
    int tankid = 0;
    int quality = 0;
    int level = 1;
    /// Whether the stock covered the base price when the list was built; `canExchange` knows the present.
    bool full = false;

    const TankChargeDataTemplate* ndCharge = nullptr;  ///< normal and advanced only
    int vipLevel = 0;

    int pieceID = 0;  ///< exclusive only
    int chargeCnt = 0;
};

struct CompoundInfo {
    bool possible = false;
    int ships = 0;  ///< how many the pieces make; exclusive only
};

enum class ReduceGrade { Free = 0, Paid = 1, Restore = 2 };

/// A row of the comment screen.
struct ShipCommentRow {
    /// The separator follows the best-liked comments.
    enum class State { Comment = 0, Separator = 1, End = 2 };

    State state = State::Comment;
    pb::ShipGTCCommentDetail comment{};  ///< of the other rows, only `crank` means anything
};

/// The warships and ship pieces that the player owns. `sid` is a ship's unique id and `tankid` a template id.
/// Records stay valid until the next message about ships: keep the id, not the pointer.
class TankInfo : public Model<TankInfo> {
public:
    /// The player levels that open training and the advance into red.
    static constexpr int nTankTrainLevel = 15;
    static constexpr int ntankAdvanceLevel = 60;
    /// From this player level on, the main menu's dot shows only the exclusive compose.
    static constexpr int _nLimitCompound = 60;

    void init();

    /// In the server's order, without the ships of these qualities.
    std::vector<const pb::TankData*> getTankList(const std::vector<int>& removeQ = {}) const;
    const pb::TankData* getTankByID(const std::string& sid) const;
    int GetMaxTankCount() const { return static_cast<int>(tanks_.size()); }
    /// A remoulded ship stays under its old template id until the next list or deletion, so check the record's own.
    std::vector<std::string> getTankIdsByType(int tankid) const;
    std::vector<const pb::TankData*> getTankByType(int tankid) const;
    /// The ships of the kind's lowest remould level that has any.
    std::vector<std::string> getTankSameKindIdsByType(int tankid) const;
    /// Whether the id is a special ship's base id.
    static bool isGodTank(int tankid);

    int getTankPieceCountByID(int pieceId) const;
    int getTankPieceCountByTankID(int tankid) const;
    const pb::TankPieceData* getTankPieceNodeByID(int pieceId) const;

    std::vector<ComposeEntry> getTankChargeList(ComposeKind kind);
    CompoundInfo GetTankCompoundInfo(ComposeKind kind);
    /// How often the player has already had this ship for universal parts.
    int getTankChargeTimes(int tankid) const;
    /// The price of its next exchange.
    int getExchangePrice(const TankChargeDataTemplate& offer) const;
    bool canExchange(const TankChargeDataTemplate& offer) const;

    /// The comments that the player may still write.
    int getPkgTimes() const { return comments_.has_cnum() ? comments_.cnum() : 0; }
    int getPkgShipId() const { return comments_.shipid(); }
    const pb::DseGTCShipCommentDate& getShipListData() const { return comments_; }
    static std::vector<ShipCommentRow> getShipCommentonData(const pb::DseGTCShipCommentDate& comments);

    /// `trainType` is a row of `TrainDataTemplate`.
    void reqTankTrain(const std::string& sid, int trainType, bool ten = false);
    void reqReduceTank(ReduceGrade grade, const std::vector<std::string>& sids);
    /// The option of the last dismantling asked for, which a reply that does not name its own is about.
    ReduceGrade reduceAsked() const { return reduceAsked_; }
    void reqLockTank(const std::string& sid, bool lock);
    void reqTankList();
    /// Asks for the exchange counts, once unless forced. The pieces themselves are pushed at login.
    void reqTankPieceList(bool force = false);

    /// Steps through ships on the detail screens.
    TankCursor cursor;
    /// The ships picked on the dismantle or sale screen.
    std::set<std::string> _listSelected;
    /// What the pending paid or free dismantling returns. Its sender fills it, to be shown when the reply succeeds.
    TankReturns _N_ReduceTank;
    TankReturns _N_SellTank;

private:
    void onDseTankList(const pb::DseTankList& message);
    void onDseUpdateTank(const pb::DseUpdateTank& message);
    void onDseAddTank(const pb::DseAddTank& message);
    void onDseDelTank(const pb::DseDelTank& message);
    void onDseLockTank(const pb::DseLockTank& reply);
    void onDseTankPieceList(const pb::DseTankPieceList& message);
    void onDseDelTankPiece(const pb::DseDelTankPiece& message);
    void onDseTankChargeCount(const pb::DseTankChargeCount& message);
    void onDseGTCShipCommentDate(const pb::DseGTCShipCommentDate& message);
    void onDseWtGRes(const pb::DseWtGRes& reply);

    void store(const pb::TankData& tank);
    void index(std::size_t position);
    void reindex();
    void buildExchangeLists();
    std::vector<ComposeEntry> exclusiveList() const;

    std::vector<pb::TankData> tanks_;
    std::unordered_map<std::string, std::size_t> positionById_;
    std::unordered_map<int, std::vector<std::string>> idsByTemplate_;

    std::vector<pb::TankPieceData> pieces_;
    std::map<int, int> chargeTimes_;
    bool chargeTimesRequested_ = false;
    bool exchangeListsBuilt_ = false;
    std::vector<ComposeEntry> normalExchanges_;
    std::vector<ComposeEntry> advancedExchanges_;

    pb::DseGTCShipCommentDate comments_;
    /// The lock or unlock last asked for, which a reply that does not name its ship or its kind is about.
    std::string lockAskedSid_;
    ReduceGrade reduceAsked_ = ReduceGrade::Free;
    int lockAskedType_ = 0;
};

}  // namespace zorvy
