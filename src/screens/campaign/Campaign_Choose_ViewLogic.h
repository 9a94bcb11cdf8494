#pragma once

#include "components/effects/EffectView.h"

namespace zorvy {

/// The chart of one area: its four campaigns, and the route through those that can be entered. A campaign's place in
/// the area counts from 1.
class Campaign_Choose_ViewLogic : public ViewBaseLogic {
public:
    explicit Campaign_Choose_ViewLogic(int area);

    void UpdateInfo();
    void beTop() override;

private:
    void initEventListener() override;
    void onOpen() override;
    template <class Event>
    void whileOnShow(std::function<void()> handler);

    Node& campaignButton(int place) { return node(fmt::format("Panel{}", place)); }
    bool canEnter(int place) const;
    /// The place that carries the marker; 0 for none.
    int currentPlace() const;
    /// Stands the route still at the last campaign that can be entered.
    void showRoute();
    void updateCamInfo();
    void showCampaign(int place);
    void showMarker();
    void UpdateRedPoint();
    /// Draws the route on to that place.
    void UpdateCam(int place);
    void followLastBattle();

    void onCampaignTapped(int place);
    void select(int place);
    void enterSelected();

    int area_;
    int lastFrameTo = 1;
    /// From a battle's request until its scene has gone.
    bool underBattle_ = false;
    Weak<EffectView> marker_;
    /// The campaign that the arrow to a sought elite stage points at, from 1; 0 while there is none.
    int arrowPlace_ = 0;
};

}  // namespace zorvy
