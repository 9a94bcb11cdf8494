#pragma once

#include <string>

#include "net/WebMessages.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The screen of the game's own accounts, before the start screen: entering as a guest, logging in, registering,
/// switching between the two remembered accounts and finding a lost one. It shows one of five panels at a time.
class AccountViewLogic : public ViewBaseLogic {
public:
    AccountViewLogic();

private:
    enum class Panel { QUICK = 1, REGISTER, CHANGE, FIND, LOGIN };

    void initWebListener() override;
    void onOpen() override;
    void bindCurrentAccountPanel();

    void setup();
    void showPanel(Panel panel);
    void goBack();
    void showAccountNames();
    void showRegisterOrBind();
    void toggleMenu();
    void showMenu(bool open);

    std::string typed(std::string_view field);
    void logIn();
    void commitRegistration();
    void findAccount();
    void enterGame();
    void realLand();

    void remember(const web::Account& account);
    void onRegistered(const web::Account& account);
    void onGuest(const web::Tourist& guest);
    void showStartScreen();

    /// The account name of the request that is under way.
    std::string name_;
};

}  // namespace zorvy
