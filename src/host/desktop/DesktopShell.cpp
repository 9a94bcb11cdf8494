/*
 * Carries out requests to the desktop by starting helper programs and showing SDL message boxes.
 * Boxes wait in a queue until polling shows them one at a time, while started programs are
 * remembered until polling finds that they have ended.
 */
#include "host/desktop/DesktopShell.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Log.h"

namespace zorvy {

void DesktopShell::notify(const Notification& notification) {
    logInfo("notification: {} {}", notification.title, notification.body);
    // The "--" ends the options, so a title that begins with a dash is still read as text.
    if (interactive_) spawn({"notify-send", "--app-name=Zorvy", "--", notification.title, notification.body});
}

void DesktopShell::poll() {
    // waitpid gives 0 while a child is running. Without this call, ended children would remain as
    // zombies.
    std::erase_if(children_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
    if (boxes_.empty()) return;

    const MessageBoxRequest box = std::move(boxes_.front());
    // Removed before the callback runs, which may therefore queue another box or drop them all.
    boxes_.pop_front();
    logWarning("{}: {}", box.title, box.message);
    if (interactive_) {
        const SDL_MessageBoxButtonData button{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 0, box.button.c_str()};
        const SDL_MessageBoxData data{.flags = SDL_MESSAGEBOX_INFORMATION,
                                      .title = box.title.c_str(),
                                      .message = box.message.c_str(),
                                      .numbuttons = 1,
                                      .buttons = &button};
        int pressed = 0;
        SDL_ShowMessageBox(&data, &pressed);
    }
    if (box.onPressed) box.onPressed();
}

bool DesktopShell::launch(const std::string& url) {
    logInfo("opening {}", url);
    return !interactive_ || spawn({"xdg-open", url});
}

bool DesktopShell::spawn(std::vector<std::string> arguments) {
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    // The argument list must end in a null pointer. The others point into the strings of this
    // call's own copy.
    pointers.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, pointers[0], nullptr, nullptr, pointers.data(), environ) != 0) {
        logWarning("cannot start {}", arguments[0]);
        return false;
    }
    children_.push_back(child);
    return true;
}

std::string SdlClipboard::text() const {
    // Without SDL's video subsystem there is no shared clipboard to ask, so the base class
    // answers.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return Clipboard::text();
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void SdlClipboard::setText(const std::string& text) {
    Clipboard::setText(text);
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

}  // namespace zorvy
