#pragma once

// The device's clipboard.

#include <string>

#include "base/Run.h"

namespace zorvy {

/// This class keeps the text to itself; a host derives from it to share it with other programs.
class Clipboard : public Service<Clipboard> {
public:
    virtual ~Clipboard() = default;

    virtual std::string text() const { return text_; }
    virtual void setText(const std::string& text) { text_ = text; }

private:
    std::string text_;
};

}  // namespace zorvy
