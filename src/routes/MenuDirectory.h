#pragma once

#include "base/Run.h"
#include "core/events/MenuJump.h"

namespace zorvy {

/// Tells lists of hints which jump targets this build has, so that they offer no dead end. The main menu fills it.
class MenuDirectory : public Service<MenuDirectory> {
public:
    virtual ~MenuDirectory() = default;

    virtual bool exists(MenuJump /*target*/) const { return true; }
};

}  // namespace zorvy
