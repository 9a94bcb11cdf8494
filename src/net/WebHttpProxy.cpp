/*
 * Posts a body to the address of its message type, and wraps the caller's completion in one that
 * first deals with the overlay and the failure toast.
 */
#include "net/WebHttpProxy.h"

#include "base/Log.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "net/NetLoadingViewLogic.h"
#include "net/WebConfig.h"
#include "net/WebContent.h"

namespace zorvy::WebHttpProxy {

namespace {
constexpr int CONNECT_TIME_OUT = 30;
constexpr int READ_TIME_OUT = 60;
}  // namespace

void send(WebMessageType type, const std::optional<std::string>& body, bool onlySend, Http::Completion done) {
    const std::string url = WebConfig::getURL(type);
    logDebug("type = {}, url = {}, data = {}", static_cast<int>(type), url, web::maskForm(body.value_or("")));

    // Captures copies, since the response may arrive after send() has returned.
    const auto onFinished = [url, onlySend, done = std::move(done)](const HttpResponse& response) {
        // Must mirror the show() below, or the overlay would be lowered without having been
        // raised. It comes before done(), so that a follow-up request sent from there raises the
        // overlay afresh.
        if (!onlySend) NetLoadingViewLogic::get().hide();
        if (!response.succeeded()) {
            const std::string text = getWebLang("account_update_tip22");
            // Logs the HTTP status if the server answered, and otherwise the error of the
            // connection.
            logWarning("{} {}: {}", text, url, response.answered() ? std::to_string(response.status) : response.error);
            if (!onlySend) showTips(text);
        }
        done(response);
    };
    Http::get().send({.method = HttpMethod::Post,
                      .url = url,
                      .body = body,
                      .connectTimeoutSeconds = CONNECT_TIME_OUT,
                      .readTimeoutSeconds = READ_TIME_OUT},
                     onFinished);
    if (!onlySend) NetLoadingViewLogic::get().show();
}

}  // namespace zorvy::WebHttpProxy
