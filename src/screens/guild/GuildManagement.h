#pragma once

#include <vector>

#include "components/guild/GuildView_MemItem.h"
#include "protocol/guild.pb.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// One member in detail, with what the player's position allows to be done about the member.
class Guild_MemInfo : public ViewBaseLogic {
public:
    enum class FirstAction { None, Dismiss, Appoint };

    explicit Guild_MemInfo(pb::GuildMemberData member);
    void UpdateInfo(const pb::GuildMemberData& member);
    void changeMem(int dir);
    /// The guild points of a day's donation of that grade.
    static int donatedPoints(int donatetype);

protected:
    void initEventListener() override;
    void onOpen() override;

private:
    void act(int button);

    pb::GuildMemberData member_;
    FirstAction first_ = FirstAction::None;
    std::string levelFormat_;
    std::string powerFormat_;
    std::string todayFormat_;
    std::string totalFormat_;
};

/// The officers' menu: review, settings, texts, badge, sciences, upgrade, dismissal and renaming.
class Guild_Mgr : public ViewBaseLogic {
public:
    Guild_Mgr();

protected:
    void initEventListener() override;
    void onOpen() override;

private:
    void choose(int entry);
};

/// The players who have applied to the own guild, the strongest first.
class Guild_ReviewJoin : public ViewBaseLogic {
public:
    Guild_ReviewJoin();
    void UpdateList(std::vector<pb::GuildApplyData> list);
    static void sortApplicants(std::vector<pb::GuildApplyData>& list);

protected:
    void initNetListener() override;
    void onOpen() override;
    void onClose() override;

private:
    Ref<TableViewLogic<pb::GuildApplyData, GuildView_MemItem>> list_;
};

/// Whether applications wait for review or are admitted at once.
class Guild_Examine : public ViewBaseLogic {
public:
    Guild_Examine();
    void UpdateInfo();

protected:
    void onOpen() override;

private:
    void tick(int option);
};

}  // namespace zorvy
