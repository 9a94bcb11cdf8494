#pragma once

#include <optional>
#include <vector>

#include "model/modes/GlobalArenaRecords.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace pb {
class DseMailBattleReply;
}

namespace zorvy {

/// One report: the outcome from the player's side, the opponent, the places and fuel that changed hands, its age.
class GlobalArenaBattleLogNode : public ViewBaseLogic {
public:
    GlobalArenaBattleLogNode();
    void UpdateInfo(const GlobalArenaLog& entry, int index = 0);

private:
    void onOpen() override;

    GlobalArenaLog entry_;
    std::string levelFormat_;
    std::string powerFormat_;
};

/// The player's reports, attacks and defences apart, the newest first. Opening it marks them all read.
class GlobalArenaBattleLog : public ViewBaseLogic {
public:
    static constexpr int kAttacks = 1;
    static constexpr int kDefences = 2;

    GlobalArenaBattleLog();

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;

    void refresh(const std::vector<GlobalArenaLog>& logs);
    void switchTab(int tab);
    void showList();
    void onReplay(const pb::DseMailBattleReply& reply);

    std::vector<GlobalArenaLog> attacks_;
    std::vector<GlobalArenaLog> defences_;
    int tab_ = -1;
    std::optional<GlobalArenaLog> selected_;
    Ref<TableViewLogic<GlobalArenaLog, GlobalArenaBattleLogNode>> list_;
};

}  // namespace zorvy
