#pragma once

#include <string>

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The three camps as cards, of which the server recommends one.
class CampCardsView : public ViewBaseLogic {
protected:
    explicit CampCardsView(std::string layout);

    void initNetListener() override;
    void onOpen() override;
    Node& campNode(std::string_view prefix, int camp);
    virtual void onRecommended(int /*camp*/) {}
    /// Dresses one camp's card after the choice has changed.
    virtual void showCard(int camp, bool selected) = 0;

private:
    void select(int camp);
};

/// The first screen of role creation. Joining a camp leads to the name and the portrait.
class CampChooseView : public CampCardsView {
public:
    CampChooseView();

private:
    void initEventListener() override;
    void onOpen() override;
    void onESCClicked() override {}
    void showCard(int camp, bool selected) override;
};

/// The last screen of the role creation that starts with the name. Joining a camp creates the role.
class ENCampChooseView : public CampCardsView {
public:
    ENCampChooseView(std::string name, int portraitTag);

private:
    void onOpen() override;
    void onESCClicked() override;
    void onRecommended(int camp) override;
    void showCard(int camp, bool selected) override;
    void join();

    std::string name_;
    int portraitTag_;
};

}  // namespace zorvy
