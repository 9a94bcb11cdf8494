#pragma once

// The envelope of the web services' replies.

#include <nlohmann/json.hpp>

#include "tools/sandbox/servers/Web.h"

namespace zorvy::sandbox {

using Json = nlohmann::json;

enum class WebCode {
    Done = 0,
    AccountExists = 101,
    NoSuchAccount = 102,
    WrongPassword = 103,
    InvalidMail = 104,
    NoMailBound = 111,
    ServerUnreachable = 112,
    GuestIsBound = 121,
    AccountUnusable = 122,
    Unknown = 999,
};

inline WebPage webReply(WebCode code, const Json& content = Json::object()) {
    const Json envelope = {{"code", static_cast<int>(code)}, {"client", 0}, {"content", content}};
    return {.body = envelope.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

/// The way into the game for that account. Every account and region leads to the sandbox's one role.
WebPage loginReply(const std::string& openid, int region);

}  // namespace zorvy::sandbox
