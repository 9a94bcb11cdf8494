// Opens the catalogue, with its medal gate, at most once at a time.
#pragma once

#include "base/Run.h"

namespace zorvy {

class IllustratedManager : public Service<IllustratedManager> {
public:
    /// 1 ships, 2 medals, 3 commanders.
    void openView(int openType, bool isLink = false);
    /// Every catalogue screen calls it when it closes, however it was opened.
    void closeView() { open_ = false; }
    bool isOpen() const { return open_; }

private:
    bool open_ = false;
};

}  // namespace zorvy
