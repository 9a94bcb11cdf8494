/*
 * Carries gold island changes as empty signals, small values or, for the ranking, a raw pointer to
 * a message that the struct does not own.
 */
#pragma once

// Events about the gold island.

namespace pb {
class DseRankList;
}  // namespace pb

namespace zorvy::event {

struct Mine_Change_View {
    int state = 0;
};

struct Mine_Battlelog {};
struct Mine_Update_Token {};

struct Mine_Alert_HelpInfo {
    int range = 0;
};

struct Mine_On_Helper_Changed {
    bool allGuild = false;
};

struct Mine_All_Update {};
struct Mine_Battlelog_Notice {};
struct Mine_Restore_token {};
struct Mine_Search_BG {};

struct Mine_Show_Rank {
    const pb::DseRankList* reply = nullptr;
};

// An event made without a value counts as 1, not 0.
struct MineDataCount {
    int count = 1;
};

struct MineDataRobCount {
    int count = 1;
};

}  // namespace zorvy::event
