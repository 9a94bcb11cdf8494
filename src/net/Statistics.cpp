/*
 * Turns a start-up step into a text and passes it to the web server and to analytics the first
 * time it is reached. Flags in the settings store carry the memory from run to run: one for each
 * step sent, and one switch for the whole report.
 */
#include "net/Statistics.h"

#include "core/Analytics.h"
#include "core/Digest.h"
#include "host/SettingsStore.h"
#include "net/WebMessageSystem.h"
#include "net/WebMessages.h"

namespace zorvy {

namespace {

std::string textOf(Statistics::ID step) {
    using enum Statistics::ID;
    switch (step) {
        case NOTICE: return "notice";
        case CHECK_READY: return "check_ready";
        case CHECK_ING: return "check_ing";
        case CHECK_FAILED: return "check_failed";
        case OLD_VERSION: return "old_version";
        case DOWNLOAD_READY: return "download_ready";
        case DOWNLOAD_ING: return "download_ing";
        case DOWNLOAD_FINISH: return "download_finish";
        case DOWNLOAD_ERROR: return "download_error";
        case LOGIN_PLATFORM: return "login_platform";
        case START_GAME: return "start_game";
        case LOGIN_GAME: return "login_game";
        case LOGIN_SUCC: return "login_succ";
        case LOGIN_FAILED: return "login_failed";
    }
    return {};
}

}  // namespace

void Statistics::record(ID step) {
    SettingsStore& settings = SettingsStore::get();
    const std::string switchKey = md5Hex("Statistics_need_statistics");
    // Read once in a run, so the switch that a login turns off below still lets this run report
    // its later steps. A store without the key counts as on.
    if (!enabled_) enabled_ = settings.getBool(switchKey, true);
    if (!*enabled_) return;

    const std::string text = textOf(step);
    // The key is derived from the text, so changing a step's text makes installations report that
    // step again.
    const std::string sentKey = md5Hex("Statistics_" + text);
    if (!settings.getBool(sentKey)) {
        sendWebRequest(web::StatisticsStep{.step = text}, {.onlySend = true});
        Analytics::get().setEvent(text);
        // Set whatever becomes of the request, so a step whose request fails is not sent again.
        settings.setBool(sentKey, true);
    }
    if (step == ID::LOGIN_SUCC || step == ID::LOGIN_FAILED) settings.setBool(switchKey, false);
}

}  // namespace zorvy
