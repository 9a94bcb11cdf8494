#pragma once

#include <optional>

#include "model/fleet/FormationData.h"
#include "protocol/ship.pb.h"
#include "routes/FleetRoutes.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// Chooses the team that a play mode uses, and moves its ships between the places: by dragging, or by two taps.
///
/// The line-up opens it as it stands. A mode whose formation screen shows more (another panel, an opponent's ships)
/// derives from it and overrides the hooks below; each default is the line-up's own behaviour.
class TeamFormationViewLogic : public ViewBaseLogic {
public:
    explicit TeamFormationViewLogic(const route::TeamFormation& wanted);

protected:
    /// The panels of the screen. A derived screen numbers its own from `Panel_Custom`.
    enum Panel_Type : int { Panel_Team = 1, Panel_Custom = 2 };

    /// What one place of the formation shows.
    struct ItemData {
        /// The place's cell in `_tankList`.
        int idx = 0;
        /// The ship there, if any.
        std::optional<pb::TankData> data;
        /// An opponent's ship, which shows no lock and cannot be moved.
        bool isEnemy = false;
        bool isNpc = false;
    };

    TeamFormationViewLogic(std::string layout, int formationId);

    // The hooks, in the order in which opening calls them.

    /// Lists the panels in `panelTypes` and chooses the first in `panelType`.
    virtual void initPanelType();
    /// Fills `_itemListData`, `_tankList` and the reserve locks from the layout.
    virtual void setMember();
    /// Binds the buttons of the layout.
    virtual void initUI();
    /// Shows the panel; the caller then calls `Update`.
    virtual void switchToType(int type);
    /// Shows the player's team: its tabs, and a ship or a vacancy in each place.
    virtual void Update();
    /// Whether a drag or two taps may move ships now.
    virtual bool canMoveTank() const;
    /// Sends the team that was chosen on this screen, when it differs from the one in use.
    virtual void sendSelectIndexToServer();

    /// Draws one place from its entry of `_itemListData`.
    void showPlace(int place);
    int formationId() const { return formationId_; }
    /// The team in use for this formation.
    int teamId() const { return FormationData::get().getTeamIDByFormationID(formationId_); }

    std::vector<int> panelTypes;
    int panelType = Panel_Team;
    /// One entry for each place, the field's first and then the two reserves.
    std::vector<ItemData> _itemListData;
    /// The cells of the places.
    std::vector<Node*> _tankList;
    /// The lock marks of the two reserves, shown while the player's level does not open them.
    Node* reserve1Lock = nullptr;
    Node* reserve2Lock = nullptr;

    void initNetListener() override;
    void initEventListener() override;

private:
    void onOpen() override;
    void onRefresh() override;

    Node& placeNode(int place) { return node(fmt::format("place_{}", place + 1)); }
    /// The ships of the places, by id; an empty place holds `kNoId`.
    FormationData::Team shipIds() const;
    std::optional<int> placeAt(Vec2 point);
    void touched(int place, TouchPhase phase, const Touch& touch);
    void tapped(int place);
    void swap(int from, int to);
    void rename();

    int formationId_;
    /// The team of the tab last tapped.
    std::optional<int> chosenTeam_;
    /// The ship that waits for the second tap.
    std::optional<int> lifted_;
};

}  // namespace zorvy
