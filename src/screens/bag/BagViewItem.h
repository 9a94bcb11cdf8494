#pragma once

#include "model/player/BagData.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// A row of the bag: one stack, with the buttons that use it.
class BagViewItem : public ViewBaseLogic {
public:
    BagViewItem();
    void UpdateInfo(const Prop& prop, int index = 0);

private:
    void initEventListener() override;
    void onOpen() override;
    void useOnce() const;
    void useSeveral() const;

    Prop _data;
    int _usetimes = 0;
};

}  // namespace zorvy
