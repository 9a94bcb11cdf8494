#include "app/StartGame.h"

#include "app/Features.h"
#include "app/Models.h"
#include "core/Config.h"
#include "core/LogHelper.h"
#include "host/Window.h"

namespace zorvy {

void gameStart() {
    LogHelper::get().setLog();
    Window& window = Window::get();
    window.setDesignResolution(Config::ResolutionSize, window.choosePolicy(Config::ResolutionSize));
    initModels();
    installFeatures();
}

}  // namespace zorvy
