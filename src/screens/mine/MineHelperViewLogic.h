#pragma once

#include "components/guild/GuildView_MemItem.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// Chooses the guild members whom an invitation to assist reaches.
class MineHelperViewLogic : public ViewBaseLogic {
public:
    MineHelperViewLogic();

private:
    void initEventListener() override;
    void onOpen() override;
    void selectAll();
    void confirm();

    /// Whether the select-all box is on; on again at every opening.
    bool allSelected_ = true;
    Ref<TableViewLogic<pb::GuildMemberData, GuildView_MemItem>> list_;
};

}  // namespace zorvy
