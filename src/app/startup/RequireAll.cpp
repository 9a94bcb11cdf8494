/*
 * Runs a list of load steps in batches from a repeating timer, then fetches the web server's
 * settings and hands control on. `requireAll` fills the shared state and starts the timer, `tick`
 * works through the steps and ends in `downloadConfig`, and that calls the continuation after the
 * answer has been applied. A failed request leads to a dialog whose button sends it again, so the
 * continuation waits for a success.
 */
#include "app/startup/RequireAll.h"

#include <nlohmann/json.hpp>

#include "app/update/DownloadViewLogic.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "core/Config.h"
#include "core/Lang.h"
#include "core/Platform.h"
#include "core/Prompts.h"
#include "core/Scheduler.h"
#include "core/Utils.h"
#include "host/Http.h"
#include "net/NetDialog.h"

namespace zorvy {
namespace {

constexpr double kTickInterval = 0.01;
// With 45 steps the ticks run 20, 20 and 5, and a fourth finds nothing left and moves on.
constexpr std::size_t kStepsPerTick = 20;

/// The file is a JSON object, and may be empty. It can set only the settings named here.
void applyStartupData(std::string_view text) {
    if (trim(text).empty()) return;
    // Without exceptions, broken text gives a discarded value, which is no object either, so one
    // test covers both cases.
    const nlohmann::json data = nlohmann::json::parse(text, nullptr, false);
    if (!data.is_object()) return logWarning("alldata.html is ignored: it is no JSON object");

    Config& config = Config::get();
    for (const auto& [key, value] : data.items()) {
        // The type is tested first because `get` throws on a mismatch; a value of another type
        // leaves the setting as it was.
        if (key == "serviceGroupId" && value.is_string()) config.serviceGroupId = value.get<std::string>();
        if (key == "UserGuide" && value.is_boolean()) config.UserGuide = value.get<bool>();
    }
}

}  // namespace

void RequireAll::requireAll(std::vector<Step> steps, std::function<void()> onDone) {
    startTime_ = Clock::get().monotonic();
    steps_ = std::move(steps);
    nowCount_ = 0;
    onDone_ = std::move(onDone);
    DownloadViewLogic::show().showProgress(DownloadViewLogic::VIEW_TYPE::PROGRESS_LOADING);
    timer_ = Scheduler::get().schedule([this] { tick(); }, kTickInterval);
}

void RequireAll::tick() {
    if (nowCount_ == steps_.size()) {
        if (Config::get().Debug) showTips(fmt::format("{:.2f}", Clock::get().monotonic() - startTime_));
        // The timer repeats, so it has to stop here, or the next tick would send the request
        // again.
        Scheduler::get().unschedule(timer_);
        return downloadConfig();
    }
    const std::size_t end = std::min(nowCount_ + kStepsPerTick, steps_.size());
    while (nowCount_ < end) steps_[nowCount_++]();
    DownloadViewLogic::show().updateProgress(nowCount_, steps_.size());
}

void RequireAll::downloadConfig() {
    Http::get().send({.url = Platform::get().getWebIP() + "/alldata.html"}, [this](const HttpResponse& response) {
        if (!response.succeeded()) {
            logWarning("{}", getWebLang("account_update_tip22"));
            return showNetDialog(getWebLang("account_update_tip23"), getWebLang("account_update_tip22"),
                                 getWebLang("alert_net_error_btn"), [this] { downloadConfig(); });
        }
        DownloadViewLogic::show().updateProgress(100, 100);
        applyStartupData(response.body);
        onDone_();
    });
}

}  // namespace zorvy
