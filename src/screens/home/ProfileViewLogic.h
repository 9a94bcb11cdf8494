#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The player's own card: name, portrait and military rank, with the settings.
class ProfileViewLogic : public ViewBaseLogic {
public:
    ProfileViewLogic();

private:
    void initEventListener() override;
    void initNetListener() override;
    void onOpen() override;
    void onRefresh() override;

    template <class Route>
    void linkTo(std::string_view name);
    void bindVolumes();
    void showMilitaryRank();
    void promote();
};

}  // namespace zorvy
