#pragma once

#include <set>
#include <vector>

#include "model/fleet/Catalogue.h"
#include "net/Model.h"

namespace pb {
class DseAddCaptainIllustration;
class DseAddIllustration;
class DseAddMedalIllustration;
class DseIllustration;
}  // namespace pb

namespace zorvy {

/// The ship and medal collection bonuses of the attributes 1 to 39.
struct FightBonuses {
    BonusSums fixed{};
    BonusSums percent{};  ///< in 1/100 of a percent
};

/// The codex: every ship kind, commander and medal, which of them the player has collected, and the bonuses that
/// collecting brings. Ships and commanders go by their base ids. A quality of 0 means all.
class IllustratedData : public Model<IllustratedData> {
public:
    using Entries = std::vector<CatalogueEntry>;

    void init();
    /// Raises `IllustratedView_OpenView` once the collection is known; only the first call has to ask for it.
    void reqInitData();

    /// The book as it was made at start, without the kinds that the tables hide.
    Entries GetTankDataList(int quality = 0) const { return tanks_.entries(quality); }
    Entries GetTankDataList(const std::vector<int>& qualities) const { return tanks_.entries(qualities); }
    int GetTankUnLockNum(int quality = 0) const { return tanks_.collectedCount(quality); }
    int GetTankMaxNum(int quality = 0) const { return tanks_.size(quality); }
    bool IsHaveTank(int tankid) const { return tanks_.has(tankid); }
    BonusSums GetTankBuffData(int quality = 0) const { return tanks_.bonuses(quality); }

    Entries GetCaptainDataList(int quality = 0) const { return captains_.entries(quality); }
    Entries GetCaptainDataList(const std::vector<int>& qualities) const { return captains_.entries(qualities); }
    int GetCaptianUnLockNum(int quality = 0) const { return captains_.collectedCount(quality); }
    int GetCaptainMaxNum(int quality = 0) const { return captains_.size(quality); }
    bool IsHaveCaptain(int captainid) const { return captains_.has(captainid); }
    BonusSums GetCaptainBuffData(int quality = 0) const { return captains_.bonuses(quality); }

    Entries GetMedalDataList(int quality = 0) const { return medals_.entries(quality); }
    Entries GetMedalDataList(const std::vector<int>& qualities) const { return medals_.entries(qualities); }
    int GetMedalUnLockNum(int quality = 0) const { return medals_.collectedCount(quality); }
    int GetMedalMaxNum(int quality = 0) const { return medals_.size(quality); }
    bool IsHaveMedal(int medalid) const { return medals_.has(medalid); }
    BonusSums GetMedalBuffData(int quality = 0) const { return medals_.bonuses(quality); }

    FightBonuses GetFightAddBuff() const;

    /// The special ones, which the codex shows apart, in the order of their tables.
    static std::vector<int> specialTankList();
    static std::vector<int> specialCaptainList();
    static bool isSpecialTank(int tankid);
    static bool isSpecialCaptain(int captainid);
    /// A hidden kind shows once it has been collected.
    bool isShowTank(int tankid) const { return !hiddenTanks_.contains(tankid) || IsHaveTank(tankid); }
    bool isShowCaptain(int captainid) const { return !hiddenCaptains_.contains(captainid); }

    /// The lists that the codex screen shows, for the detail screens to page through.
    Entries _tankDetailData;
    Entries _captainDetailData;

private:
    void onDseIllustration(const pb::DseIllustration& message);
    void onDseAddIllustration(const pb::DseAddIllustration& message);
    void onDseAddCaptainIllustration(const pb::DseAddCaptainIllustration& message);
    void onDseAddMedalIllustration(const pb::DseAddMedalIllustration& message);

    void listTanks();
    void listCaptains();
    void listMedals();
    void collectTank(int tankid);
    void collectCaptain(int captainid);
    void collectMedal(int medalid);

    Catalogue tanks_;
    Catalogue captains_;
    Catalogue medals_;
    std::set<int> hiddenTanks_;
    std::set<int> hiddenCaptains_;
    bool requested_ = false;
};

}  // namespace zorvy
