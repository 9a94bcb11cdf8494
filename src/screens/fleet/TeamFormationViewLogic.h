#pragma once

#include <optional>

#include "model/fleet/FormationData.h"
#include "routes/FleetRoutes.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// Chooses the team that a play mode uses, and moves its ships between the places: by dragging, or by two taps.
class TeamFormationViewLogic : public ViewBaseLogic {
public:
    explicit TeamFormationViewLogic(const route::TeamFormation& wanted);

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onRefresh() override;

    int teamId() const { return FormationData::get().getTeamIDByFormationID(formationId_); }
    Node& placeNode(int place) { return node(fmt::format("place_{}", place + 1)); }
    std::optional<int> placeAt(Vec2 point);
    void showPlace(int place);
    void touched(int place, TouchPhase phase, const Touch& touch);
    void tapped(int place);
    void swap(int from, int to);
    void rename();

    int formationId_;
    /// Always of full length.
    FormationData::Team places_;
    /// The ship that waits for the second tap.
    std::optional<int> lifted_;
};

}  // namespace zorvy
