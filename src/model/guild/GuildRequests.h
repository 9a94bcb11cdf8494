// Most of the guild's requests have a single field.
#pragma once

#include <string>

#include "net/NetMessageSystem.h"

namespace zorvy {

template <class Request>
void sendAbout(const std::string& uid) {
    Request request;
    request.set_uid(uid);
    sendRequest(request);
}

template <class Request>
void sendWithType(int type) {
    Request request;
    request.set_type(type);
    sendRequest(request);
}

template <class Request>
void sendWithId(int id) {
    Request request;
    request.set_id(id);
    sendRequest(request);
}

}  // namespace zorvy
