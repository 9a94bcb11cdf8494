/*
 * Carries a web request through its life: send() hands it to the proxy, a failed transfer goes to
 * onFailure() for a retry or a callback, and a body goes to dispatchReply(), which parses it and
 * emits its content to listeners. Listeners are keyed by message type alone, so a reply reaches
 * those of its type whichever request struct caused it.
 */
#include "net/WebMessageSystem.h"

#include "base/Log.h"
#include "core/Lang.h"
#include "core/Prompts.h"
#include "net/WebContent.h"
#include "net/WebErrorHandler.h"
#include "net/WebHttpProxy.h"

namespace zorvy {

namespace {

constexpr int kMaxSends = 5;

void callIfSet(const std::function<void()>& callback) {
    if (callback) callback();
}

}  // namespace

Subscription WebMessageSystem::registerMessageListener(WebMessageType type,
                                                       std::function<void(const web::Content&)> listener) {
    // A reply is for those who listened when it arrived, not for a screen that one of them opens.
    return listeners_[type].connect([this, since = repliesSoFar_, listener = std::move(listener)](const auto& content) {
        // A listener registered while reply 4 is being handed out has since = 4, and 4 > 4 fails;
        // reply 5 is the first it can hear.
        if (repliesSoFar_ > since) listener(content);
    });
}

void WebMessageSystem::send(Exchange exchange) {
    // Counted in the copy that the callback captures, so a retry continues the count: sends 1 to 4
    // may be followed by another, the fifth may not.
    ++exchange.sends;
    WebHttpProxy::send(exchange.type, exchange.body, exchange.options.onlySend,
                       [this, exchange](const HttpResponse& response) {
                           if (response.succeeded()) {
                               dispatchReply(exchange, response.body);
                           } else {
                               onFailure(exchange, response);
                           }
                       });
}

void WebMessageSystem::onFailure(const Exchange& exchange, const HttpResponse& response) {
    // An answer with a failure status is final even with autoRetry; only silence is sent again.
    if (response.answered()) {
        callIfSet(exchange.options.onRefused);
    } else if (exchange.options.autoRetry && exchange.sends < kMaxSends) {
        send(exchange);
    } else {
        callIfSet(exchange.options.errorFunc);
    }
}

void WebMessageSystem::dispatchReply(const Exchange& exchange, const std::string& body) {
    Signal<const web::Content&>& listeners = listeners_[exchange.type];
    if (listeners.empty()) {
        logDebug("WebMessageSystem: nothing has registered with {}", static_cast<int>(exchange.type));
        return;
    }
    const std::optional<web::Content> reply = web::Content::parse(body);
    if (!reply) {
        // Not even in part: what cannot be parsed cannot be masked.
        logWarning("the reply to web message {} is not JSON ({} bytes)", static_cast<int>(exchange.type), body.size());
        callIfSet(exchange.options.onRefused);
        return;
    }
    logDebug("{}", reply->maskedJson());

    const std::optional<int> code = (*reply)["code"].integer();
    if (code == 0) {
        // Raised before emit(), or a listener registered since the last reply would miss this one.
        ++repliesSoFar_;
        listeners.emit((*reply)["content"]);
        return;
    }
    const int client = (*reply)["client"].integer().value_or(0);
    if (code) {
        WebErrorHandler::error(*code, client);
    } else {
        showTips(getWebLang("account_login_tip9"));
    }
    // A reply without an integer code counts as refused too, whatever its client value.
    if (!code || client != WebErrorHandler::kClientMustExit) callIfSet(exchange.options.onRefused);
}

}  // namespace zorvy
