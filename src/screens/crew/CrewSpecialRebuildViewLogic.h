#pragma once

#include "screens/crew/CrewLook.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// What a speciality row shows.
enum class SpecialType { curSpecial = 1, poolSpecial = 2, reGetSpecial = 3 };

struct SpecialRow {
    SpecialType specialType = SpecialType::poolSpecial;
    int specialId = 0;
    int specialValue = 0;
    bool selected = false;
};

/// One speciality: a slot's own, one that a rebuild can give, or a candidate of the last rebuild.
class CrewSpecialItemViewLogic : public ViewBaseLogic {
public:
    CrewSpecialItemViewLogic();
    /// `idx` counts from 1.
    void UpdateInfo(const SpecialRow& row, int idx);

private:
    void onOpen() override;

    SpecialRow row_;
    int idx_ = 0;
};

/// A crew's three speciality slots, each of which leads to its rebuild board.
class CrewSpecialRebuildViewLogic : public ViewBaseLogic {
public:
    explicit CrewSpecialRebuildViewLogic(CrewScreenData data);

private:
    void initEventListener() override;
    void onOpen() override;
    void update();

    CrewScreenData data_;
    CrewEntry shown_;
};

/// Rebuilds one speciality slot: its pool or the candidates of the last rebuild, the price, and keeping or giving up.
class CrewSpecialRebuildBoard : public ViewBaseLogic {
public:
    explicit CrewSpecialRebuildBoard(CrewScreenData data);

    struct Price {
        std::int64_t gold = 0;
        std::int64_t diamonds = 0;
        std::int64_t goldCertificates = 0;
        std::int64_t diamondCertificates = 0;
    };
    /// The next rebuild of that slot, from 1.
    static Price priceOf(const pb::CrewData& crew, int slot);

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;

    pb::CrewData crew() const;
    bool isRevealing() const { return reveal_ != TimerId{}; }
    void refresh(bool reveal);
    void showPrices();
    void showCandidates();
    void revealNext();
    void stopReveal();
    void rebuild();
    void save();
    void giveUp();
    void changeSlot(int direction);

    CrewScreenData data_;
    CrewEntry shown_;
    int slot_ = 1;
    std::vector<int> activeSlots_;
    int specialChoiceState_ = 1;
    int curCostChoice_ = 1;
    std::vector<SpecialRow> entries_;
    int revealed_ = 0;
    TimerId reveal_{};
    Ref<CrewSpecialItemViewLogic> current_;
    Ref<CrewSpecialItemViewLogic> candidates_[2];
    Ref<TableViewLogic<SpecialRow, CrewSpecialItemViewLogic>> pool_;
};

}  // namespace zorvy
