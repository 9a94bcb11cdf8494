#pragma once

#include "base/Run.h"

namespace zorvy {

/// The rules of the gold island, and the two things that its panels share.
class MineManager : public Service<MineManager> {
public:
    /// The views of the main screen.
    enum class STATE { DIG = 1, SEARCH, OCCUPATION };
    /// What the confirmation popup asks about.
    enum class ACTION { DIG = 1, ROB, INVITE, ESCORTINVITE };
    enum class ALERT { TIME, INFO };

    /// What each deed costs in tokens.
    struct USE {
        static constexpr int DIG = 2;  ///< occupying, or robbing an owner whose assistant is beaten
        static constexpr int ROB = 3;
        static constexpr int HELP = 1;  ///< fighting an assistant
    };

    struct _CONST_VALUE {
        static constexpr int TYPE_2 = 20;   ///< the most tokens
        static constexpr int TYPE_3 = 2;    ///< extensions of one occupation
        static constexpr int TYPE_4 = 1;    ///< hours of protection after a robbery
        static constexpr int TYPE_7 = 50;   ///< diamonds for an extension
        static constexpr int TYPE_9 = 5;    ///< the last minutes of a mine, in which it is safe
        static constexpr int TYPE_13 = 20;  ///< the percentage that a robbery takes
        static constexpr int TYPE_14 = 10;  ///< robberies a day
        static constexpr int TYPE_15 = 8;   ///< hours of an occupation
        static constexpr int TYPE_16 = 2;   ///< hours of an extension; also the daily limit of assists
        static constexpr int TYPE_17 = 8;   ///< hours for which an invitation in the chat holds
        static constexpr int TYPE_18 = 10;  ///< minutes for which search results hold
    };

    /// The gold of eight hours is A x² + B x + C for the power up to the cap, and D x² + E x + F for the rest.
    struct _Gold_Ratio {
        static constexpr double A = -4e-8;
        static constexpr double B = 0.6;
        static constexpr double C = 60000;
        static constexpr double D = 0;
        static constexpr double E = 0.1;
        static constexpr double F = 0;
    };

    static constexpr int openLevel = 28;
    // In seconds.
    static constexpr int _Invite_time = 300;
    static constexpr int _EscortInvite_time = 60;
    /// From the start of an occupation until it may be given up.
    static constexpr int _Leave_time = 3600;
    /// Before the end, when a closing text replaces the countdown.
    static constexpr int _last_one_minute = 60;

    /// The slot of the search result that is being robbed, from 1 to 3.
    int _cur_rob = 1;
    STATE curShowView = STATE::DIG;
};

}  // namespace zorvy
