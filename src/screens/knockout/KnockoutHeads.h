#pragma once

#include <string>

#include "protocol/contest.pb.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// One participant of the daily knockout in a small head: a seat of the pick-up grid, a place of a bracket.
class Tournament_Head : public ViewBaseLogic {
public:
    enum Mode { FreeSeat = 1, TakenSeat, Head, RankMark };

    /// `nullFlag` is the rank that an empty place shows: 32, 4 or 2.
    explicit Tournament_Head(int idx = 0, int mode = Head, int nullFlag = 4);

    void setMode(int mode);
    /// For the pick-up grid: the face follows the seat's holder.
    void UpdateInfo(const pb::ContestPlayerInfo& data, int idx);
    void setPlayer(const pb::ContestPlayerInfo& data);
    void setSupportedNum(const pb::ChampionSupport& data);
    /// A defeated head is grey and marked.
    void setLift(bool alive = false);
    bool isValid() const { return _vaild; }
    const pb::ContestPlayerInfo& record() const { return _data; }

private:
    void onOpen() override;

    int _idx;
    int _mode;
    int _nullFlag;
    pb::ContestPlayerInfo _data;
    bool _vaild = false;
    std::string supportFormat_;
};

/// A champion's large portrait.
class Tournament_HeadBig : public ViewBaseLogic {
public:
    /// Mode 3 shows the support count; the countdown view passes 0.
    explicit Tournament_HeadBig(int mode = 3);

    void setNull();
    void setPlayer(const pb::ContestPlayerInfo& data);
    void setSupportedNum(const pb::ChampionSupport& data);
    Node& bgHead() { return node("bg_person"); }
    Sprite& picWin() { return image("pic_win"); }

private:
    void onOpen() override;

    int _mode;
    pb::ContestPlayerInfo _data;
    std::string supportFormat_;
};

/// Opens another participant's card; nothing for an empty place or the player himself.
void openContestantCard(const pb::ContestPlayerInfo& data);

}  // namespace zorvy
