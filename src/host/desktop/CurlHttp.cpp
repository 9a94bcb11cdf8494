/*
 * Runs HTTP requests on one libcurl multi handle without blocking the caller. Sending builds a
 * Transfer that is stored under a fresh id, and polling then moves the network on, notes which
 * transfers have ended and calls their callbacks. Progress and completion are reported from
 * polling alone, even when a request fails at its very start. Cancelling destroys the Transfer,
 * which leaves the multi handle and deletes its partial file, so its completion is not called.
 */
#include "host/desktop/CurlHttp.h"

#include <curl/curl.h>

#include <fstream>
#include <optional>
#include <utility>
#include <vector>

namespace zorvy {

namespace {
constexpr long kMaxRedirects = 5;
/// Anything larger must be downloaded to a file.
constexpr std::size_t kMaxBodySize = 32 * 1024 * 1024;
}  // namespace

class CurlHttp::Transfer {
public:
    // If the handle cannot be added, the failure is only noted here and reaches the completion at
    // the next poll, so that no callback runs inside send().
    Transfer(CURLM* multi, HttpRequestId id, HttpRequest request, Completion done)
        : multi_(multi), easy_(curl_easy_init()), request_(std::move(request)), done_(std::move(done)) {
        if (!request_.downloadTo.empty()) openPartFile(id);
        configure();
        if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) finish(CURLE_FAILED_INIT);
    }

    // The easy handle must leave the multi handle before it is freed. After a successful download
    // the part file has been renamed, so the removal only finds something after a cancel, an error
    // or an unsuccessful status.
    ~Transfer() {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        std::error_code ignored;
        if (!partPath_.empty()) std::filesystem::remove(partPath_, ignored);
    }

    static Transfer& of(CURL* easy) {
        char* transfer = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
        return *reinterpret_cast<Transfer*>(transfer);
    }

    // Only notes the result. takeResponse() reads it unconditionally, so complete() may be called
    // only once isFinished() is true.
    void finish(CURLcode result) { result_ = result; }
    bool isFinished() const { return result_.has_value(); }

    /// The callback may cancel this very transfer, so it runs from a copy and nothing follows it.
    void reportProgress() {
        if (!request_.onProgress || received_ == reported_) return;
        reported_ = received_;
        curl_off_t total = 0;
        // libcurl gives -1 for an unknown length, which the callback sees as 0.
        curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        const auto onProgress = request_.onProgress;
        onProgress(received_, std::max<curl_off_t>(total, 0));
    }

    // The response is built first, so a downloaded file already has its final name when the
    // callback runs.
    void complete() {
        const HttpResponse response = takeResponse();
        if (done_) done_(response);
    }

private:
    void openPartFile(HttpRequestId id) {
        // With id 7, "maps/a.zip" is written as "maps/a.zip.7.part". The id keeps two downloads to
        // one target apart, and the shared folder keeps the later rename within one directory.
        partPath_ = request_.downloadTo.string() + "." + std::to_string(id) + ".part";
        std::error_code ignored;
        std::filesystem::create_directories(partPath_.parent_path(), ignored);
        partFile_.open(partPath_, std::ios::binary);
    }

    void configure() {
        curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request_.connectTimeoutSeconds));
        // Less than one byte a second throughout the read timeout ends the transfer. A slow
        // download that keeps moving may take as long as it needs.
        curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, static_cast<long>(request_.readTimeoutSeconds));
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::onBytes);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        // A proxy from the environment could not reach a server on this machine.
        if (isLoopback()) curl_easy_setopt(easy_, CURLOPT_PROXY, "");

        if (request_.method == HttpMethod::Post) {
            // A missing body becomes an empty string, because libcurl would otherwise ask a read
            // callback for it. libcurl doesn't copy these bytes, so they must stay in request_
            // until the transfer is gone.
            const std::string& body = request_.body ? *request_.body : request_.body.emplace();
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, body.c_str());
        } else {
            // Content servers redirect, but a checked connection is never traded for an unchecked one.
            curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
            curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR,
                             request_.url.starts_with("https:") ? "https" : "http,https");
        }
    }

    bool isLoopback() const {
        return request_.url.starts_with("http://127.0.0.1:") || request_.url.starts_with("http://localhost:");
    }

    /// Taking fewer bytes than were given fails the transfer.
    static std::size_t onBytes(char* bytes, std::size_t, std::size_t count, void* transfer) {
        Transfer& self = *static_cast<Transfer*>(transfer);
        self.received_ += static_cast<std::int64_t>(count);
        // A stream that failed to open or write turns false here, so a full disk ends the
        // transfer.
        if (!self.partPath_.empty())
            return self.partFile_.write(bytes, static_cast<std::streamsize>(count)) ? count : 0;
        // Checked before appending: exactly 32 MiB is still accepted, one byte more is not.
        if (self.body_.size() + count > kMaxBodySize) return 0;
        self.body_.append(bytes, count);
        return count;
    }

    HttpResponse takeResponse() {
        // Only transport failures end here. A 404 is a completed transfer and comes back with its
        // status.
        if (*result_ != CURLE_OK) return {.error = curl_easy_strerror(*result_)};
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response{.status = static_cast<int>(status), .body = std::move(body_)};
        // The body of an unsuccessful answer stays in the part file, which the destructor deletes,
        // so an error page never replaces the target.
        if (!partPath_.empty() && response.succeeded() && !keepDownload()) {
            return {.error = "cannot write " + request_.downloadTo.string()};
        }
        return response;
    }

    bool keepDownload() {
        // Closing flushes the last bytes, so a write error can still show before the rename
        // replaces an existing target.
        partFile_.close();
        if (!partFile_) return false;
        std::error_code error;
        std::filesystem::rename(partPath_, request_.downloadTo, error);
        return !error;
    }

    CURLM* multi_;
    CURL* easy_;
    HttpRequest request_;
    Completion done_;
    std::string body_;
    std::filesystem::path partPath_;
    std::ofstream partFile_;
    std::int64_t received_ = 0;
    std::int64_t reported_ = 0;
    // Empty while the transfer is running.
    std::optional<CURLcode> result_;
};

CurlHttp::CurlHttp() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

CurlHttp::~CurlHttp() {
    // Transfers take themselves out of multi_ when destroyed, so they must go before it is cleaned
    // up.
    cancelAll();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

HttpRequestId CurlHttp::send(HttpRequest request, Completion done) {
    const HttpRequestId id = ++lastId_;
    transfers_[id] = std::make_unique<Transfer>(multi_, id, std::move(request), std::move(done));
    return id;
}

void CurlHttp::cancel(HttpRequestId id) {
    transfers_.erase(id);
}

void CurlHttp::cancelAll() {
    transfers_.clear();
}

void CurlHttp::poll() {
    if (transfers_.empty()) return;
    int count = 0;
    curl_multi_perform(multi_, &count);
    // Results are only noted in this loop, since a message is no longer valid once its handle is
    // removed, which a callback could cause.
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        if (message->msg == CURLMSG_DONE) Transfer::of(message->easy_handle).finish(message->data.result);
    }

    // Callbacks run outside libcurl and may send and cancel, so each transfer is looked up afresh.
    std::vector<HttpRequestId> ids;
    // Requests sent by a callback are not in this list and wait for the next poll.
    for (const auto& entry : transfers_) ids.push_back(entry.first);
    for (const HttpRequestId id : ids) {
        if (const auto found = transfers_.find(id); found != transfers_.end()) found->second->reportProgress();
        if (const auto found = transfers_.find(id); found != transfers_.end() && found->second->isFinished()) {
            // Taken out of the map first, so that the callback may cancel everything without
            // destroying the transfer it is called from. The transfer dies at the end of this
            // statement.
            transfers_.extract(found).mapped()->complete();
        }
    }
}

}  // namespace zorvy
