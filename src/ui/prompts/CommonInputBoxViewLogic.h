#pragma once

#include "routes/CommonRoutes.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The popup in which the player types one free text, such as a guild's notice. Whoever opens it checks the text.
class CommonInputBoxViewLogic : public ViewBaseLogic {
public:
    explicit CommonInputBoxViewLogic(route::InputBox options);

    std::string getValue();

private:
    void onOpen() override;
    void answer(const std::function<void(const std::string&)>& callback);

    route::InputBox options_;
};

}  // namespace zorvy
