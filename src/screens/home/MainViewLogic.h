#pragma once

#include "core/events/MenuEvents.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

class BaseScene1ViewLogic;
class CompRollText;
class EffectMainAwardItemViewLogic;
class EffectMainViewItemLogic;

/// The menu over the harbour: the player's plate, the buttons of the features with their dots, and the chat strip.
class MainViewLogic : public ViewBaseLogic {
public:
    explicit MainViewLogic(BaseScene1ViewLogic& harbour);
    ~MainViewLogic() override;

    void beTop() override;
    void setCovered(bool visible, std::optional<LAYER_TYPE> by) override;

private:
    void showMode(const char* name, bool visible);
    static bool isQuizScheduled();
    /// Whether the page's going will uncover the home screen.
    bool isUncoveredBy(const BaseLogic& page) const;
    void showThroughLeavingPage();
    void showHarbour(bool visible);
    void showQuiz();
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;
    void onRefresh() override;

    void showPlayer();
    void showNextFunction();
    void showNotice(const event::Notice_MainUI_Update& notice);
    void showOwnDots();
    void setDot(std::string_view button, bool lit, int number = 0);
    void offerGuide();

    Ref<BaseScene1ViewLogic> harbour_;
    Weak<EffectMainAwardItemViewLogic> awardGlow_;
    Weak<EffectMainViewItemLogic> chatGlow_;
    Weak<EffectMainViewItemLogic> oilGlow_;
    Weak<CompRollText> marquee_;
    TimerId hidingHarbour_{};
    /// Shown through a page that fades out, before the stack uncovers it.
    bool shownAhead_ = false;
    bool drawn_ = false;
};

}  // namespace zorvy
