#pragma once

#include <optional>
#include <vector>

#include "core/TextPiece.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// The day's one donation of gold or diamonds, and the donations of the guild's log.
class Guild_Donation : public ViewBaseLogic {
public:
    static constexpr int kKinds = 3;

    Guild_Donation();
    void updateInfo();

protected:
    void initNetListener() override;
    void onOpen() override;

private:
    Ref<TableViewLogic<TextPieces>> log_;
};

/// One science: its level, cap, bonus and the cost of the next level.
class Guild_TechItem : public ViewBaseLogic {
public:
    Guild_TechItem();
    void UpdateInfo(int scienceId, int index = 0);
    /// What the science's level gives, as it is shown after its description.
    static std::string bonusText(int scienceId, int level);
    /// The text and colour of the next level's cost.
    static TextPiece costText(int scienceId, int level, int cap);

protected:
    void initEventListener() override;
    void onOpen() override;

private:
    int science_ = 0;
    std::string levelFormat_;
};

/// The guild's sciences, which officers raise with the guild's construction points.
class Guild_Tech : public ViewBaseLogic {
public:
    Guild_Tech();
    /// The sciences that are listed, in order.
    static std::vector<int> listedSciences();

protected:
    void initEventListener() override;
    void onOpen() override;

private:
    void showBuild();

    std::string costFormat_;
    Ref<TableViewLogic<int, Guild_TechItem>> list_;
};

}  // namespace zorvy
