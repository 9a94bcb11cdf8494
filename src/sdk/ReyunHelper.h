#pragma once

#include "base/Run.h"
#include "sdk/Record.h"

namespace zorvy {

/// The bridge to the phones' analytics SDK. While it is off, it neither calls nor logs anything.
class ReyunHelper : public Service<ReyunHelper> {
public:
    /// Once on, it stays on for the run.
    void init(bool isOpen);
    /// Reports an event through the host method of that name, such as "setPaymentStart" or "setPayment".
    void send(const char* method, const Record& record) const;
    void exitSdk() const;

private:
    void setDebugInfo() const;

    bool on_ = false;
};

}  // namespace zorvy
