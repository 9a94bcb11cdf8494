// What the activity models do alike with the server's replies.
#pragma once

#include <initializer_list>
#include <string_view>

#include "core/EventSystem.h"
#include "core/events/LimitActivityEvents.h"
#include "routes/Router.h"

namespace zorvy {

/// The text keys of a reply's result codes, from code 1. An empty one shows nothing.
using CodeTexts = std::initializer_list<std::string_view>;

/// Toasts the code's text, if it has one.
void showCodeText(int code, CodeTexts texts);

/// Whether a reply's code refuses: every code but 0, the one that answers as done. The player is told why when the
/// code has a text; a code that the reply does not list (a negative one, one past the texts) refuses in silence.
bool refused(int code, CodeTexts failures = {});

/// The result code of a reply; one that the server left out reads as 0, the field's default.
template <class Reply>
int resultCode(const Reply& reply) {
    if constexpr (requires { reply.result(); }) {
        return reply.result();
    } else {
        return reply.res();
    }
}

/// For the replies that only 0 answers as done: whether the reply succeeded. If not, the player is told why.
template <class Reply>
bool succeeded(const Reply& reply, CodeTexts failures = {}) {
    const int code = resultCode(reply);
    showCodeText(code, failures);
    return code == 0;
}

/// Raises an activity's own event, and then has the menu ask for its red dots again.
template <class Event>
void announceWithDots(const Event& event) {
    postEvent(event);
    postEvent(event::UpdateLARedFlag{});
}

/// Opens a popup about a reply. In a build that lacks it, the reply passes without one.
template <class Route>
void openIfPresent(const Route& route) {
    if (canOpen<Route>()) open(route);
}

/// The flag at a position counted from 1; false beyond the list.
template <class Flags>
bool flagAt(const Flags& flags, int position) {
    return position >= 1 && position <= static_cast<int>(flags.size()) && flags[position - 1];
}

}  // namespace zorvy
