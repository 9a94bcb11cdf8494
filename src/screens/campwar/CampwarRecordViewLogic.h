#pragma once

#include <cstdint>
#include <vector>

#include "model/campwar/CampwarManager.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

class TabGroup;

/// The rules of a camp war, with the effect of the last winner's streak and the country buffs above them.
class CampWarExplainViewLogic : public ViewBaseLogic {
public:
    explicit CampWarExplainViewLogic(int topic);

private:
    void onOpen() override;

    int topic_;
};

/// The war's broadcasts that the manager has kept, with tabs for attacks, defences and the rest.
class CampwarRecordViewLogic : public ViewBaseLogic {
public:
    CampwarRecordViewLogic();

    /// The broadcast ids that a tab shows; all of them on tab 0.
    static bool isOnTab(int tab, int id);
    int tab() const { return tab_; }
    std::size_t shownCount() const { return shown_.size(); }

private:
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;
    void refresh();

    int tab_ = 0;
    /// The entries of the tab as the last refresh found them, newest first. The manager's record moves on as broadcasts
    /// come, and a row drawn between two refreshes still shows its own entry.
    std::vector<CampwarManager::BroadcastEntry> shown_;
    Ref<TableViewLogic<CampwarManager::BroadcastEntry>> list_;
    Ref<TabGroup> tabs_;
    std::int64_t lastKeep_ = 0;
    std::int64_t lastBroadcast_ = 0;
    bool heardBroadcast_ = false;
};

/// The effects in force for the next war: the last winner's streak and the country buffs.
class CampwarBuffViewLogic : public ViewBaseLogic {
public:
    CampwarBuffViewLogic();

private:
    void onOpen() override;
};

}  // namespace zorvy
