#pragma once

#include <string_view>

#include "base/Geometry.h"

namespace zorvy {

/// The keys that the game knows. `Back` is Escape on a desktop.
enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End };

/// A node that takes typed text while it has the focus.
class TextClient {
public:
    virtual ~TextClient() = default;

    /// Typed, pasted or confirmed in an input method. It may be any bytes.
    virtual void insertText(std::string_view text) = 0;
    /// What an input method has put together so far; empty when it is done.
    virtual void setComposition(std::string_view text) = 0;
    virtual void pressKey(Key key) = 0;
    virtual void focusChanged(bool focused) = 0;
};

}  // namespace zorvy
