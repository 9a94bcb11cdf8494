#pragma once

#include "screens/login/AccountBindViewLogic.h"

namespace zorvy {

/// The account settings: changing the account, the store's user centre, binding a guest, the password and the e-mail.
class UserSetting : public ViewBaseLogic {
public:
    UserSetting();

private:
    void initWebListener() override;
    void initEventListener() override;
    void onOpen() override;
    void checkAccountBind();
    void change(AccountBindViewLogic::Mode mode);
    void showMailBound(bool bound);

    bool mailBound_ = false;
};

/// Asks twice, the second time for a typed word, before the role or the whole membership is given up. It raises
/// `USER_CHANGE_KR`, for the editions that offer it.
class KRDeleteUserViewLogic : public ViewBaseLogic {
public:
    enum class Scope { Role, Membership };
    explicit KRDeleteUserViewLogic(Scope scope = Scope::Role);

private:
    void onOpen() override;
    void confirm();

    Scope scope_;
    bool askedForWord_ = false;
};

}  // namespace zorvy
