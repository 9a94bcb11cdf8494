#pragma once

#include <map>
#include <memory>

#include "host/Http.h"

namespace zorvy {

/// HTTP and HTTPS through libcurl's multi interface. Certificates are checked.
class CurlHttp final : public Http {
public:
    CurlHttp();
    ~CurlHttp() override;

    HttpRequestId send(HttpRequest request, Completion done) override;
    void cancel(HttpRequestId id) override;
    void cancelAll();

    /// Moves every transfer on and runs their callbacks. It never waits.
    void poll();
    bool isBusy() const { return !transfers_.empty(); }

private:
    class Transfer;

    void* multi_ = nullptr;
    std::map<HttpRequestId, std::unique_ptr<Transfer>> transfers_;
    HttpRequestId lastId_ = 0;
};

}  // namespace zorvy
