#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Signal.h"
#include "protocol/ranking.pb.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

class CampwarRankingItemLogic;

/// The entrance's ranking of merit in the war on one server: all camps or one, with the player's own merit and place.
/// Each filter is fetched once while the entrance is open.
class CampwarScoreHelper {
public:
    explicit CampwarScoreHelper(ViewBaseLogic& host);
    ~CampwarScoreHelper();

    /// Taps a filter: 0 all camps, else a camp.
    void choose(int filter);
    int selected() const { return selected_; }

private:
    struct Entry {
        bool fetched = false;
        int ownRank = 1;
        std::vector<pb::RankPlayer> rows;
    };
    void onReply(const pb::DseRankList& reply);
    void redraw(bool showSelection);
    static void request(int filter);

    ViewBaseLogic& host_;
    std::array<Entry, 4> cache_{};
    int selected_ = 0;
    int ownScore_ = 0;
    std::string scoreFormat_;
    std::string rankFormat_;
    Ref<TableViewLogic<pb::RankPlayer, CampwarRankingItemLogic>> list_;
    Subscription listener_;
};

/// The entrance's panel of the cross-server war: the first three of a level group, paging through the groups, and the
/// ways to the whole ranking and the rewards.
class GlobalCampwarScoreHelper {
public:
    explicit GlobalCampwarScoreHelper(ViewBaseLogic& host, std::function<int()> currentTab);
    ~GlobalCampwarScoreHelper();

    /// Draws the panel while the entrance shows its second tab.
    void updateDisplay();
    void page(int step);
    int shownGroup() const { return shown_; }
    int ownGroup() const { return own_; }

private:
    struct Entry {
        pb::DseRankList reply;
        int rank = 0;
        std::vector<pb::RankPlayer> rows;
    };
    void onReply(const pb::DseRankList& reply);
    void show(int group);
    static void request(int group);

    ViewBaseLogic& host_;
    std::function<int()> currentTab_;
    std::map<int, Entry> cache_;
    int shown_ = 0;
    int own_ = 0;
    std::string titleFormat_, titleMaxFormat_;
    std::array<std::string, 3> nameFormats_, scoreFormats_, powerFormats_;
    Subscription listener_;
};

}  // namespace zorvy
