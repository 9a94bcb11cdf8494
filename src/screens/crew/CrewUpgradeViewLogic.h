#pragma once

#include "screens/crew/CrewLook.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// Raises one crew's level or its rank, on the page that it was opened for, and steps through its list.
class CrewUpgradeViewLogic : public ViewBaseLogic {
public:
    explicit CrewUpgradeViewLogic(CrewScreenData data);

    /// The lowest VIP level that has the automatic level-up.
    static int autoLevelUpVip();

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;

    bool isLevelPage() const { return data_.upType != 2; }
    std::optional<pb::CrewData> crew() const;
    void draw();
    void drawLevelPage(const pb::CrewData& crew);
    void drawRankPage(const pb::CrewData& crew);
    void showOwned();
    void levelUp(bool automatic);
    void promote();

    CrewScreenData data_;
    CrewEntry shown_;
};

}  // namespace zorvy
