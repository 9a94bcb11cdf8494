// The rows of the crew lists: a big row for a crew, and a small cell for a piece or a crew to dismiss.
#pragma once

#include "screens/crew/CrewLook.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// A crew of the crew list, of the retire list or of a slot's candidates, or the find-more-crews row.
class CrewListBIgItemViewLogic : public ViewBaseLogic {
public:
    CrewListBIgItemViewLogic();
    /// The index counts from 0.
    void UpdateInfo(const CrewEntry& entry, int index);

private:
    void onOpen() override;
    void showCrew();
    void retire();

    CrewEntry entry_;
    int index_ = 0;
};

/// A piece of the compose list, or a crew of the dismiss list.
class CrewListSmallItemViewLogic : public ViewBaseLogic {
public:
    CrewListSmallItemViewLogic();
    void UpdateInfo(const CrewEntry& entry, int index);

private:
    void onOpen() override;
    void compose();

    CrewEntry entry_;
    int index_ = 0;
};

}  // namespace zorvy
