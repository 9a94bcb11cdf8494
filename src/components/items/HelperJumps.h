// Where the entries of the little helper, and the tasks that refer to them, lead.
#pragma once

#include "core/events/MenuJump.h"

namespace zorvy {

/// The target of a `uiType` of HelpTemplate; `MenuJump::None` for an unknown one.
MenuJump getSwitchType(int uiType);

}  // namespace zorvy
