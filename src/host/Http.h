#pragma once

// The device's asynchronous HTTP and HTTPS client.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "base/Run.h"

namespace zorvy {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::optional<std::string> body;  // A form body, for a POST.
    int connectTimeoutSeconds = 30;
    int readTimeoutSeconds = 60;  // The longest silence, not the longest transfer.

    /// When set, a successful answer goes to this file instead of HttpResponse::body. Its folders are made, and the
    /// file is replaced only once all of it has arrived.
    std::filesystem::path downloadTo;
    std::function<void(std::int64_t received, std::int64_t total)> onProgress;  // `total` is 0 while unknown.
};

struct HttpResponse {
    int status = 0;  // 0 when no whole answer came, or a download could not be written.
    std::string body;
    std::string error;  // Why the status is 0, for the log.

    bool answered() const { return status != 0; }
    bool succeeded() const { return status >= 200 && status <= 206; }
};

using HttpRequestId = std::uint64_t;

class Http : public Service<Http> {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    virtual ~Http() = default;

    /// `done` is called once, from the frame loop and never from inside this call. The end of the Run cancels it.
    virtual HttpRequestId send(HttpRequest request, Completion done) = 0;

    /// No callback of the request runs after this. An id that has finished is ignored.
    virtual void cancel(HttpRequestId id) = 0;
};

}  // namespace zorvy
