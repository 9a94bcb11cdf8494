#pragma once

#include "app/SoleScreen.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// The backdrop under the notice. On a first start with archives to unpack, it also shows how far that has come.
class DecompressViewLogic : public ViewBaseLogic, public SoleScreen<DecompressViewLogic> {
public:
    DecompressViewLogic();

private:
    void onOpen() override;
    void showProgress();
    void updateProgress(std::size_t now, std::size_t total);
};

}  // namespace zorvy
