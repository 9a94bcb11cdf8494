#pragma once

// The addresses of the web server's services, and the marks of this edition that requests carry.

#include <string>
#include <string_view>

#include "net/WebMessageType.h"

namespace zorvy::WebConfig {

std::string_view getPath(WebMessageType type);
/// The base address and the path.
std::string getURL(WebMessageType type);

const std::string& channel();
const std::string& subChannel();
const std::string& subPackage();

}  // namespace zorvy::WebConfig
