#pragma once

#include <vector>

#include "core/TextPiece.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// A log of the guild: one line of coloured pieces a row, each row as high as its line needs.
class GuildLogList {
public:
    /// Lines wrap at the list's width, and at `lineWidth` at least.
    GuildLogList(ViewBaseLogic& screen, std::string_view container, float lineWidth, float tallRow);
    void UpdateList(std::vector<TextPieces> lines);
    void close();

private:
    float lineWidth_;
    float tallRow_;
    std::vector<float> heights_;
    Ref<TableViewLogic<TextPieces>> list_;
};

/// The hub's first tab: the guild's record and notice, its two logs, and the ways to its activities.
class GuildView_Info : public ViewBaseLogic {
public:
    GuildView_Info();
    void updateInfo();
    /// The guild's construction points, with what the next level needs while there is one.
    static std::string buildText(int build, int level);
    static std::string memberText(int count, int level);

protected:
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;

private:
    void bindButtons();
    void openBoss();
    void showMarks();
    void showPacketDot();

    std::optional<GuildLogList> guildLog_;
    std::optional<GuildLogList> buildLog_;
};

}  // namespace zorvy
