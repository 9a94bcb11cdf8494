// The shop's screens, and the reveals of its draws.
#pragma once

#include <vector>

namespace zorvy::route {

struct Recharge {};

/// The privileges of each VIP level.
struct Vip {
    int level = 0;  ///< the one to show first; 0 for the player's own
};

struct Shop {
    enum class Page { Agents, Common, Captains, Vip };

    Page page = Page::Common;
};

/// Over the agents' page: what the dispatch of one agent (1 to 4) may bring back, and the dispatch itself.
struct AgentSelect {
    int view = 0;
};

/// The shops that take a game mode's currency.
struct CurrencyShop {
    int page = 0;
};

/// What a commander recruit gave. It opens the reveal for one card or for ten, by the number of ids. The open reveal
/// stands in `Shop::_bRecuritView` until it closes, so that the opener can show the next result in it.
struct RecruitResult {
    std::vector<int> idlist{};
    std::vector<bool> ispiecelist{};  ///< parallel: the commander was owned already and came as pieces
    /// Parallel, for a draw of the limited-captain activity only: the piece (a CaptainPieceDataTemplate id) that came
    /// with each commander. A non-empty list shows the reveal in its limited form.
    std::vector<int> secondDroplist{};
};

}  // namespace zorvy::route
