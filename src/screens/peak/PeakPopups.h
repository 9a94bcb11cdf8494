#pragma once

// The peak tournament's popups and pages: the record and top-32 list, the schedule, the support dialog, the prize
// list, the hall of fame, a pairing's battles and the worship of the champion.

#include <optional>
#include <string>
#include <vector>

#include "model/modes/GlobalTournamentData.h"
#include "tables/Reward.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

class CountDownNode;

/// A row of the record popup: one of the player's battles, or a place of the top 32.
struct GT_CombatRow {
    std::optional<pb::RecordData> record;
    std::optional<pb::GlobalContestPlayerData> player;
    int position = 0;
};

class GT_CombatNode : public ViewBaseLogic {
public:
    GT_CombatNode();
    void UpdateInfo(const GT_CombatRow& row, int index = 0);

private:
    void onOpen() override;
    GT_CombatRow row_;
};

/// The audition of either half, the top 32 of either half, or the player's whole record, by its mode.
class GT_CombatHelper : public ViewBaseLogic {
public:
    explicit GT_CombatHelper(int mode);
    void updateInfo();

private:
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;
    void showRows(std::vector<GT_CombatRow> rows, bool received);
    void showTopList(bool byPower);

    int idx;
    int loseNum = 0;
    std::string winFormat_, loseFormat_, desFormat_;
    Ref<TableViewLogic<GT_CombatRow, GT_CombatNode>> list_;
};

/// One entry of the schedule.
struct GT_ProgressRow {
    int vItem = 1;
    std::string date;
    std::string line1;
    std::string time;
    bool isActive = false;
};

class GT_ProgressNode : public ViewBaseLogic {
public:
    explicit GT_ProgressNode(int mode = 1);
    void UpdateInfo(const GT_ProgressRow& row, int index = 0);
};

/// The thirteen dated entries of the current period, the current one marked.
class TournamentProcessHelper : public ViewBaseLogic {
public:
    TournamentProcessHelper();
    void updateInfo();

private:
    void onOpen() override;
    Ref<TableViewLogic<GT_ProgressRow, GT_ProgressNode>> list_;
};

/// Asks whether to back one of the final four for gold, and shows what a right guess pays.
class GT_SupportView : public ViewBaseLogic {
public:
    explicit GT_SupportView(std::string uid);
    void UpdateInfo();

private:
    void initEventListener() override;
    void onOpen() override;

    std::string _uid;
    int costGold = 0;
};

struct GT_AwardRow {
    int id = 0;
    int giftid = 0;
    std::string dest;
};

class GT_AwardNode : public ViewBaseLogic {
public:
    GT_AwardNode();
    void UpdateInfo(const GT_AwardRow& row, int index = 0);
};

/// What each placing of the two halves earns.
class GTAwardHelper : public ViewBaseLogic {
public:
    GTAwardHelper();

private:
    void onOpen() override;
    void select(int tab);

    int _switchType = 2;
    std::vector<GT_AwardRow> _tmpData;
    Ref<TableViewLogic<GT_AwardRow, GT_AwardNode>> list_;
};

/// A champion of a past period, with the period that he won.
struct PalaceHallRow {
    pb::GlobalContestPlayerData champion;
    int id = 0;
};

class PalaceHallNode : public ViewBaseLogic {
public:
    PalaceHallNode();
    void UpdateInfo(const PalaceHallRow& row, int index = 0);

private:
    void onOpen() override;
    std::string periodFormat_, serverFormat_;
};

/// The champions of every period, the newest first.
class PalaceHallHelper : public ViewBaseLogic {
public:
    PalaceHallHelper();
    void UpdateList(const pb::DseGlobalContestWorshipData& data);

private:
    void initEventListener() override;
    void onOpen() override;
    Ref<TableViewLogic<PalaceHallRow, PalaceHallNode>> list_;
};

class GT_FightingNode : public ViewBaseLogic {
public:
    GT_FightingNode();
    void UpdateInfo(const pb::GlobalContestBattleData& entry, int index = 0);

private:
    void onOpen() override;
    pb::GlobalContestBattleData entry_;
};

/// The finished battles of one pairing with the running score; each can be replayed.
class GT_FightingHelper : public ViewBaseLogic {
public:
    GT_FightingHelper();
    void updateInfo(const std::vector<pb::GlobalContestBattleData>& list);

private:
    void onOpen() override;
    Ref<TableViewLogic<pb::GlobalContestBattleData, GT_FightingNode>> list_;
};

/// The two kinds of worship of the champion, for diamonds.
class GT_WorshipDialog : public ViewBaseLogic {
public:
    GT_WorshipDialog();

private:
    void initEventListener() override;
    void onOpen() override;
    void worship(int kind);
};

}  // namespace zorvy
