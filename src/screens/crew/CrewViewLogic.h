/*
 * Declares the crew hall screen, which keeps one open panel, the list behind it and the two tables
 * that can show it.
 */
#pragma once

#include <optional>

#include "screens/crew/CrewListItems.h"
#include "ui/toolkit/TabGroup.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// The crew hall, in four panels: the owned crews, composing from pieces, retiring and dismissing.
class CrewViewLogic : public ViewBaseLogic {
public:
    CrewViewLogic();

private:
    // The values also name the bar and hint nodes and are cast to CrewFromType, so they cannot be
    // renumbered freely.
    enum Panel { kNone = 0, kCrews = 1, kCompose = 2, kRetire = 3, kFire = 4 };

    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;

    void enterPanel(int panel);
    void rebuildList();
    void reloadTable(bool holdPosition);
    void refreshPanel();
    void openFromList(int index, int where, std::optional<int> upType);

    void composeAll();
    void chooseByQuality();
    void fire();
    void showBadges();
    void showDiamonds();
    std::vector<std::string> selectedIds() const;

    int panel_ = kNone;
    // Replaced on entering a panel and refilled in place on a refresh, since opened screens share
    // it.
    Ref<CrewSource> source_;
    Ref<TabGroup> tabs_;
    Ref<TableViewLogic<CrewEntry, CrewListBIgItemViewLogic>> single_;
    Ref<TableViewLogic<CrewEntry, CrewListSmallItemViewLogic>> double_;
};

}  // namespace zorvy
