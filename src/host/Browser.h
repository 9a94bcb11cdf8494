#pragma once

// Opens addresses in the device's browser.

#include <string>

#include "base/Run.h"

namespace zorvy {

class Browser : public Service<Browser> {
public:
    virtual ~Browser() = default;

    /// False when nothing was opened. Addresses come from servers, so only those of the web and the stores are
    /// accepted.
    bool openUrl(const std::string& url);

protected:
    virtual bool launch(const std::string& url) = 0;
};

}  // namespace zorvy
