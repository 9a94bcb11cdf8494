#pragma once

#include <array>
#include <set>
#include <vector>

#include "screens/catalogue/IllustratedItems.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// The catalogue: every ship kind, commander and medal, with filters, the share collected and the bonuses of the
/// collected ones that are listed.
class IllustratedViewLogic : public ViewBaseLogic {
public:
    enum Tab { kShips = 1, kMedals = 2, kCaptains = 3 };
    /// The groups of filter ticks.
    enum Group { kQuality, kNation, kShipType, kMedalType, kSkill, kGroups };

    explicit IllustratedViewLogic(int openType = kShips, bool isLink = false);

    void showViewByType(int showType);
    void Update();
    int currentTab() const { return tab_; }
    const std::vector<CatalogueEntry>& currentList() const { return list_; }

private:
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;

    void resetFilters();
    void pressFilter(int index);
    void closeDropDown();
    void flipTick(Group group, int value);
    std::vector<CatalogueEntry> narrow(std::vector<CatalogueEntry> list, Group group) const;
    std::vector<CatalogueEntry> listShips() const;
    std::vector<CatalogueEntry> listCaptains() const;
    std::vector<CatalogueEntry> listMedals() const;
    /// Each builds its tab's list, publishes it and hands it to its grid.
    void updateTank();
    void updateCaptain();
    void updateMedal();
    void showFigures();
    void updateLoadingBar();
    void updatePanelState();
    void setTabButtons(int st);

    int tab_;
    bool isLink_;
    std::vector<CatalogueEntry> list_;
    std::array<std::set<int>, kGroups> ticks_{};
    int openButton_ = 0;
    std::set<int> excludedShips_;
    std::set<int> excludedCaptains_;
    Ref<TableViewLogic<CatalogueEntry, IllustratedTankItem>> ships_;
    Ref<TableViewLogic<CatalogueEntry, IllustratedCaptainItem>> captains_;
    Ref<TableViewLogic<CatalogueEntry, IllustratedMedalItem>> medals_;
};

}  // namespace zorvy
