#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The second screen of role creation: one of the camp's four heads, and a name. It is also where a player buys another
/// head.
class BenameView : public ViewBaseLogic {
public:
    explicit BenameView(int camp, bool isChangHead = false);

private:
    void initNetListener() override;
    void onOpen() override;
    void onESCClicked() override;

    void showHeads();
    void showHeadCards();
    void openDecorations();
    void onEntranceEnded();
    void chooseHead(int index, bool tapped);
    void markChosenHead();
    void typeDescription();
    void rollName();
    void create();
    void confirmHeadChange();
    void onHeadChanged(int result);

    int camp_;
    bool isChangHead_;
    /// From 1.
    int selectHead_ = 1;
    bool choosable_ = false;
    TimerId typing_{};
    std::vector<Ref<BaseLogic>> glows_;
    Ref<BaseLogic> highlight_;
    std::vector<Ref<ViewBaseLogic>> cards_;
};

/// The first screen of the role creation that starts with the name: one of twelve portraits, and a name.
class ENBenameView : public ViewBaseLogic {
public:
    ENBenameView();

private:
    enum class SEXCHOICE { MALE, FEMALE };

    void initEventListener() override;
    void onOpen() override;
    void onESCClicked() override {}
    void chooseSex(SEXCHOICE sex);
    void choosePortrait(int position);
    int tagAt(int position) const;
    void create();

    std::optional<SEXCHOICE> sex_;
    int portraitTag_ = 1;
};

}  // namespace zorvy
