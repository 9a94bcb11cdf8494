#pragma once

#include "routes/LoginRoutes.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The popup in which the player types a new name for the role, a guild or a formation.
class RenameViewlogic : public ViewBaseLogic {
public:
    explicit RenameViewlogic(route::Rename options);
    explicit RenameViewlogic(const route::RenamePlayer&);

private:
    void onOpen() override;
    bool isPaid() const { return options_.openType == route::Rename::Kind::Paid; }
    void confirm();
    void submit(const std::string& name);

    route::Rename options_;
};

}  // namespace zorvy
