#pragma once

#include <vector>

#include "screens/crew/CrewLook.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// One member of a crew style, on the detail's style panel.
class CrewGroupItemViewLogic : public ViewBaseLogic {
public:
    explicit CrewGroupItemViewLogic(CrewFromType where, int idx);
    /// Whether the member serves on the ship of the crew shown, and who it is.
    void setInBattle(bool present, std::string sid);
    void UpdateInfo(int crewid);

    int crewid() const { return crewid_; }
    const std::string& sid() const { return sid_; }

private:
    void onOpen() override;

    CrewFromType where_;
    int idx_;
    int crewid_ = 0;
    bool present_ = false;
    std::string sid_;
};

/// One crew, owned or not: its figures, specialities, ship and style, with the ways to improve it.
class CrewDetailViewLogic : public ViewBaseLogic {
public:
    explicit CrewDetailViewLogic(CrewScreenData data);

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;

    CrewFromType mode() const { return data_.where; }
    bool isMode(CrewFromType a, CrewFromType b) const { return mode() == a || mode() == b; }
    void refresh();
    void showCrewLine(const pb::CrewData& crew);
    void showAppointment(const pb::CrewData& crew);
    void showSpecialities(const pb::CrewData& crew);
    void showStyleSet(const pb::CrewData& crew);
    void showBonusLines(const CrewStyleTemplate& set, int members, int quality);
    void openSetView(int index);
    void openUpgrade(int upType);

    CrewScreenData data_;
    CrewEntry shown_;
    std::vector<Ref<CrewGroupItemViewLogic>> heads_;
};

}  // namespace zorvy
