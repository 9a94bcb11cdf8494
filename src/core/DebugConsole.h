#pragma once

#include <string_view>

#include "base/Run.h"

namespace zorvy {

class Node;

/// The debug console, which `app` fills.
class DebugConsole : public Service<DebugConsole> {
public:
    static constexpr int kErrorLevel = 0;
    static constexpr int kLogLevel = 2;

    virtual ~DebugConsole() = default;

    /// Builds the console on the scene, in a debug build.
    virtual void init(Node& /*scene*/) {}
    // Each adds a line to one of its rings: the log, the server messages, the developer's notes.
    virtual void xTrace(int /*level*/, std::string_view /*line*/) {}
    virtual void xMsg(int /*level*/, std::string_view /*line*/) {}
    virtual void xDev(int /*level*/, std::string_view /*line*/) {}

    /// Shows the text on the information line of the debug menu, while that is open.
    virtual void xlog(std::string_view /*text*/) {}
};

}  // namespace zorvy
