#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Scheduler.h"
#include "model/fleet/BattleTankListData.h"
#include "net/Model.h"
#include "protocol/captain.pb.h"

namespace pb {
class TankData;
}

namespace zorvy {

struct CaptainPieceDataTemplate;

/// A commander who can be composed.
struct CaptainCompose {
    const CaptainPieceDataTemplate* piece = nullptr;
    int captainid = 0;  ///< of rank 0
    int count = 0;      ///< the souls that it costs now; 0 for a compose from pieces
};

struct CaptainComposeLists {
    std::vector<CaptainCompose> normal{};
    std::vector<CaptainCompose> advanced{};
};

/// Which kinds of compose the player can afford.
struct CaptainRedPoints {
    bool normal = false;
    bool advanced = false;
    bool exclusive = false;  ///< from the commander's own pieces

    bool operator==(const CaptainRedPoints&) const = default;
};

struct AppointedCaptain {
    const pb::CaptainData* captain = nullptr;
    int pos = 0;  ///< of his ship on the battle line
};

/// The player's commanders, their pieces and souls, and which ship each commands. The screens send the requests.
/// `sid` is a unique id and `captainid` the template id of the current rank. Records are valid until the next list.
/// The figures and texts that follow from the tables are in CaptainRules.h.
class CaptainData : public Model<CaptainData> {
public:
    static constexpr int CAPTAIN_OPEN_LEVEL = 37;
    /// From this VIP level on, middle and senior recruiting can be discounted.
    static constexpr int CAPTAIN_RECURIT_VIPLEVEL = 7;
    static constexpr int CAPTAIN_MILITARY_MAX = 6;
    // The advance into red takes a player level, advanced souls and an item.
    static constexpr int CAPTAIN_UPGRADE_RED_LEVEL = 80;
    static constexpr int CAPTAIN_UPGRADE_SPIRIT_COST = 100;
    static constexpr int CAPTAIN_UPGRADE_RES_COST = 150;
    static constexpr int kAdvanceItem = 1167;
    // Diamonds for retiring one commander, and for firing him with his promotions' pieces back.
    static constexpr int CAPTAIN_RETIRE_COST = 250;
    static constexpr int CAPTAIN_SPECIAL_FIRE_COST = 400;

    /// In a template view every commander is at level 1 and has no ship.
    enum class DetailType { Owned = 1, Template = 3 };
    enum class RecruitType { JuniorOnce = 1, JuniorTen = 2, Middle = 3, SeniorOnce = 4, SeniorTen = 5, Ace = 6 };
    enum class ComposeCosts { AsKept = 1, Recompute = 2 };

    using List = std::vector<const pb::CaptainData*>;

    void init();

    /// In the server's order.
    const std::vector<pb::CaptainData>& getCaptainList() const { return captains_; }
    const std::vector<pb::CaptainPieceData>& getPieceList() const { return pieces_; }
    const pb::DseCaptainChargeCount& getSoulList() const { return souls_; }
    /// How many whole lists the server has sent. A list kept in an order of its own starts again from the server's
    /// when this moves.
    int getWholeListCount() const { return wholeLists_; }

    // These four answer from the scouted fleet while the team screen shows one.
    const pb::CaptainData* getCaptainByCaptainID(int captainid) const;
    /// 1 without a record.
    int getLevelByCaptainID(int captainid) const;
    int getMilitaryByID(int captainid) const;
    /// The name of the rank; the lowest one without a record.
    std::string getMilitaryByCaptainID(int captainid) const;

    const pb::CaptainData* getCaptainByCaptainSID(const std::string& sid) const;
    /// 0 for none.
    int getCaptainIDBySID(const std::string& sid) const;
    /// "0" for none.
    std::string getCaptainSIDByID(int captainid) const;
    bool getIsLockByCaptainID(int captainid) const;
    /// Whether the commander is owned, at whatever rank.
    bool getIsPieceByCaptainId(int captainid) const;
    /// The template id of rank 0, or 0 for an unknown one.
    static int getInitIdByCaptainId(int captainid);

    /// The battle line hands these over whenever it changes.
    void setCaptainTankList(const std::vector<CaptainPost>& posts);
    const pb::TankData* getTankByCaptainID(int captainid) const;
    std::optional<std::string> getTankSidByCaptainID(int captainid) const;
    /// 0 for none.
    int getCaptainIDByTankSID(const std::string& tankSid) const;
    /// Whether he is appointed.
    bool getCaptainStatusByID(int captainid) const { return getTankSidByCaptainID(captainid).has_value(); }
    /// By position.
    std::vector<AppointedCaptain> getEquipedCaptainList() const;
    List getUnEquipedCaptainList() const;
    /// Those without a ship whom the server has called unlocked.
    List getCanFireList() const;

    int getPieceCountByCaptainID(int captainid) const;
    /// How often the commander with this rank-0 id has been composed from souls.
    int getChargeCountByCaptainID(int captainid) const;
    static std::vector<CaptainCompose> getAllCaptains();
    /// The commanders who can be had for souls. Callers may sort the lists in place.
    CaptainComposeLists& getCaptainComposeList(ComposeCosts costs);
    /// The commanders of whom the player has pieces and nothing else.
    std::vector<CaptainCompose> getExComposeList() const;
    bool hasPiecesToCompose(int captainid) const;
    CaptainRedPoints getRedPointFlag();

    /// The commanders picked for dismissal. Any change of commanders, pieces or souls empties it.
    const std::vector<std::string>& getCheckedList() const { return checked_; }
    void setCheckedList(std::string sid) { checked_.push_back(std::move(sid)); }
    void delCheckedListBySID(const std::string& sid);
    void clearCheckedList() { checked_.clear(); }

    /// Names a commander whom the next successful compose is to announce.
    void setTipsList(int captainid);
    void clearTipsList() { tips_.clear(); }

    void setOpenDetailType(DetailType type = DetailType::Owned) { detailType_ = type; }
    /// Keeps the details of a commander and of his recommended ship from opening each other in a loop.
    void setCanJumpTo(bool canJump) { canJumpTo_ = canJump; }
    bool getCanJumpTo() const { return canJumpTo_; }
    /// Whether the detail screen offers its link to the sources of pieces.
    void setShowGetPiece(bool show) { showGetPiece_ = show; }
    bool getShowGetPiece() const { return showGetPiece_; }
    void setRecruitType(RecruitType type) { recruitType_ = type; }
    RecruitType getRecruitType() const { return recruitType_; }
    /// The level of the player whose fleet is being viewed, which caps his commanders'.
    void setOtherPlayerLv(int level = 1) { otherPlayerLevel_ = level; }
    int getOtherPlayerLv() const { return otherPlayerLevel_; }

private:
    void onDseCaptainList(const pb::DseCaptainList& message);
    void onDseCaptainChargeCount(const pb::DseCaptainChargeCount& message);
    void onDseCaptainPieceList(const pb::DseCaptainPieceList& message);
    void onDseRetireCaptain(const pb::DseRetireCaptain& reply);
    void onDseChargeCaptain(const pb::DseChargeCaptain& reply);
    void onDseUnEquipCaptain(const pb::DseUnEquipCaptain& reply);

    void setCaptainList(const pb::DseCaptainList& message);
    void setPieceList(const pb::DseCaptainPieceList& message);
    const pb::CaptainData* findOwn(int captainid) const;
    bool ownsCaptainOfPiece(int pieceId) const;
    void initComposeList();
    int soulCost(int captainid) const;
    void announceNextComposed();

    std::vector<pb::CaptainData> captains_;
    std::vector<pb::CaptainPieceData> pieces_;
    pb::DseCaptainChargeCount souls_;
    std::vector<CaptainPost> posts_;
    std::optional<CaptainComposeLists> composeLists_;
    std::vector<std::string> checked_;

    std::vector<int> tips_;
    std::size_t tipsShown_ = 0;
    TimerId tipsTimer_{};

    DetailType detailType_ = DetailType::Owned;
    RecruitType recruitType_ = RecruitType::JuniorOnce;
    int otherPlayerLevel_ = 1;
    bool canJumpTo_ = true;
    bool showGetPiece_ = true;
    bool firstList_ = true;
    int wholeLists_ = 0;
};

}  // namespace zorvy
