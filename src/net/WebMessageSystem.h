#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "base/Run.h"
#include "base/Signal.h"
#include "net/WebMessageType.h"

namespace zorvy {

struct HttpResponse;

namespace web {
class Content;
}

struct WebSendOptions {
    /// In the background: no busy overlay and no failure toast.
    bool onlySend = false;
    /// Sends up to five times in all while no answer comes.
    bool autoRetry = false;
    /// Called when no answer came: to the only send, or to the fifth of an `autoRetry` request.
    std::function<void()> errorFunc{};
    /// Called when an answer came but reached no listener: a failure status, an unreadable body, or a failure code
    /// that leaves the game running.
    std::function<void()> onRefused{};
};

/// Sends requests to the web server, and hands the content of its replies to their listeners.
/// The requests, each of which names its `Reply`, are in WebMessages.h and WebPayMessages.h.
class WebMessageSystem : public Service<WebMessageSystem> {
public:
    /// Hears the successful replies to `Request`. The listener takes `const Request::Reply&`, or nothing.
    template <class Request, class Listener>
    Subscription listen(Listener listener) {
        return registerMessageListener(
            Request::kType, [listener = std::move(listener)]([[maybe_unused]] const web::Content& content) mutable {
                using Reply = typename Request::Reply;
                if constexpr (std::is_invocable_v<Listener&, const Reply&>) {
                    Reply reply{};
                    read(content, reply);
                    listener(reply);
                } else {
                    listener();
                }
            });
    }

    template <class Request>
    void sendRequest(const Request& request, WebSendOptions options = {}) {
        if constexpr (requires { request.form(); }) {
            send({Request::kType, request.form().text(), std::move(options)});
        } else {
            send({Request::kType, std::nullopt, std::move(options)});
        }
    }

private:
    struct Exchange {
        WebMessageType type;
        std::optional<std::string> body;
        WebSendOptions options;
        int sends = 0;
    };

    Subscription registerMessageListener(WebMessageType type, std::function<void(const web::Content&)> listener);
    void send(Exchange exchange);
    void onFailure(const Exchange& exchange, const HttpResponse& response);
    void dispatchReply(const Exchange& exchange, const std::string& body);

    std::unordered_map<WebMessageType, Signal<const web::Content&>> listeners_;
    int repliesSoFar_ = 0;
};

/// `sendWebRequest(web::GetRegionInfo{}, {.autoRetry = true});`
template <class Request>
void sendWebRequest(const Request& request, WebSendOptions options = {}) {
    WebMessageSystem::get().sendRequest(request, std::move(options));
}

}  // namespace zorvy
