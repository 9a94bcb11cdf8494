#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "tools/sandbox/servers/Web.h"

namespace httplib {
class Server;
}

namespace zorvy::sandbox {

/// Speaks HTTP on a loopback port, on threads of its own.
class HttpListener {
public:
    /// Called on any of those threads.
    using Serve = std::function<WebPage(const std::string& path, const Form&)>;

    /// Port 0 takes a free one.
    HttpListener(int port, Serve serve);
    ~HttpListener();

    /// 0 when it could not listen.
    int port() const { return port_; }

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace zorvy::sandbox
