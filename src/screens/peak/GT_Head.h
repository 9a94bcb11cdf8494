#pragma once

#include <optional>
#include <string>

#include "protocol/global_contest.pb.h"

namespace zorvy {

class Node;
class ViewBaseLogic;

/// A seat of the peak tournament's brackets, drawn into a head node of the bracket's own layout: a portrait with
/// name and server, or the picture of an empty seat. Tapping another player's portrait shows his line-up.
class GT_Head {
public:
    enum Mode { join = 1, challenge = 2, portrait = 3, placeholder = 4 };

    /// `nullFlag` names the empty seat's picture: 32, 4 or 2.
    GT_Head(ViewBaseLogic& owner, Node& node, int idx = 0, int mode = portrait, int nullFlag = 4);

    void setMode(int mode);
    void setPlayer(const pb::GlobalContestPlayerData* data);
    /// Shown only while backing a player is open.
    void setSupportedNum(std::optional<int> n);
    /// False greys the head and marks it out.
    void setLift(bool b = false);
    Node& node() { return *node_; }
    bool isValid() const { return _vaild; }

private:
    Node& find(std::string_view name) const;
    void tapped() const;

    Node* node_;
    int _idx;
    int _mode;
    int _nullFlag;
    std::optional<pb::GlobalContestPlayerData> _data;
    bool _vaild = false;
    std::string servertxt;
    std::string tSupport_fmt;
};

/// The champion's seat: a half-length portrait, or a question mark while nobody holds it.
class GT_HeadBig {
public:
    GT_HeadBig(ViewBaseLogic& owner, Node& node, int idx = 0);

    void setPlayer(const pb::GlobalContestPlayerData* data);
    void setNull();
    /// Shows the supporters, multiplied by the settings' factor and rounded up.
    void setSupportedNum(int n);
    Node& bgHead() const { return find("bg_person"); }
    Node& picWin() const { return find("pic_win"); }
    Node& node() { return *node_; }

private:
    Node& find(std::string_view name) const;

    Node* node_;
    int _idx;
    std::optional<pb::GlobalContestPlayerData> _data;
    std::string servertxt;
    std::string tSupport_fmt;
};

/// What a bracket's head of that player shows when tapped: his line-up, unless it is the player's own.
void showPeakLineUp(const pb::GlobalContestPlayerData& player);

}  // namespace zorvy
