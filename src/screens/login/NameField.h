#pragma once

// What the screens that take a name share.

#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"
#include "model/account/NameCheck.h"

namespace zorvy {

/// A rolled name may be longer than a typed one, so the box itself has no limit.
EditBox& cutWhenEditingEnds(EditBox& box, int characters = NameCheck::kMostNameCharacters);

/// Lets a pressed button swell for a moment.
void pulse(Node& button, float scale = 1.1f, float seconds = .5f);

/// Dresses a button with a running light and sparks.
void highlightAsMainAction(Button& button);

}  // namespace zorvy
