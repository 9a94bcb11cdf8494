#pragma once

#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The popup that changes an own account from inside the game. It checks and sends; AccountData hears the reply.
class AccountBindViewLogic : public ViewBaseLogic {
public:
    enum class Mode { USER_BIND = 1, MODIFY_PASSWORD, BIND_EMAIL };

    explicit AccountBindViewLogic(Mode mode, bool hasBindEmail = false);

private:
    void initEventListener() override;
    void onOpen() override;
    void confirm();
    void changePassword();
    void bindMail();
    std::string typed(std::string_view field);

    Mode mode_;
    bool hasBindEmail_;
};

}  // namespace zorvy
