#include "tools/sandbox/servers/HttpListener.h"

#include <httplib.h>

namespace zorvy::sandbox {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kThreads = 2;

void respond(const WebPage& page, httplib::Response& response) {
    response.status = page.status;
    if (!page.cutShort) return response.set_content(page.body, page.contentType);
    response.set_content_provider(page.body.size(), page.contentType,
                                  [body = page.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size() / 2);
                                      return false;
                                  });
}

/// The library's own choice would let two sandboxes share a port.
void allowQuickRestart(int socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

HttpListener::HttpListener(int port, Serve serve) : server_(std::make_unique<httplib::Server>()) {
    const auto handler = [serve](const httplib::Request& request, httplib::Response& response) {
        respond(serve(request.path, Form(request.params)), response);
    };
    server_->Get(".*", handler).Post(".*", handler);
    server_->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    // An idle connection would hold a thread, and hold up the stop.
    server_->set_keep_alive_max_count(1).set_tcp_nodelay(true).set_socket_options(allowQuickRestart);

    if (port == 0) {
        port_ = std::max(0, server_->bind_to_any_port(kLoopback));
    } else if (server_->bind_to_port(kLoopback, port)) {
        port_ = port;
    }
    if (port_ == 0) return;
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop before this point would be missed.
    while (!server_->is_running()) std::this_thread::yield();
}

HttpListener::~HttpListener() {
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

}  // namespace zorvy::sandbox
