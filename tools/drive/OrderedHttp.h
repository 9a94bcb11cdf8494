#pragma once

#include <functional>
#include <map>
#include <optional>

#include "host/Http.h"

namespace zorvy::drive {

/// Holds the answers of the real HTTP client back, and hands them over in the order of their requests, so that it
/// makes no difference which of two transfers happened to end first.
class OrderedHttp : public Http {
public:
    /// `onSend` hears of each request before it leaves.
    OrderedHttp(Http& transport, std::function<void(const HttpRequest&)> onSend)
        : transport_(transport), onSend_(std::move(onSend)) {}
    ~OrderedHttp() override;

    HttpRequestId send(HttpRequest request, Completion done) override;
    void cancel(HttpRequestId id) override;

    /// Calls the completions of the requests that have their answer.
    void deliver();

private:
    struct Exchange {
        HttpRequestId transportId = 0;
        Completion done;
        std::optional<HttpResponse> response;
    };

    Http& transport_;
    std::function<void(const HttpRequest&)> onSend_;
    std::map<HttpRequestId, Exchange> exchanges_;
    HttpRequestId lastId_ = 0;
};

}  // namespace zorvy::drive
