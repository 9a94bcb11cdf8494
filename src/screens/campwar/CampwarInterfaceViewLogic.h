#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

class CountDownNode;
class CampwarScoreHelper;
class GlobalCampwarScoreHelper;

/// The entrance of both camp wars: the camps' standing, the ranking of merit, the countdown to today's war, the
/// button that enters it, auto-play and the ways to the exchange and the rules.
class CampwarInterfaceViewLogic : public ViewBaseLogic {
public:
    explicit CampwarInterfaceViewLogic(int tab = 1);
    ~CampwarInterfaceViewLogic() override;

    int idx() const { return tab_; }
    void showTab(int tab);
    /// The reputation exchange in place of the tabs' panels.
    void showExchange(bool shown);

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;
    void onESCClicked() override;

    void showData();
    void showAutoPlay();
    void measureWindow();
    void updateStart();
    void hideStart();
    void requestAutoPlay();

    int tab_;
    bool warDay_ = false;
    bool autoPlay_ = false;
    std::string startText_, endText_;
    std::int64_t untilStart_ = 0, untilEnd_ = 0;
    Ref<CountDownNode> countdown_;
    std::array<Vec2, 3> slotPlaces_{};
    std::array<float, 3> slotScales_{};
    std::string resourceFormat_, portFormat_;
    std::unique_ptr<CampwarScoreHelper> score_;
    std::unique_ptr<GlobalCampwarScoreHelper> globalScore_;
};

}  // namespace zorvy
