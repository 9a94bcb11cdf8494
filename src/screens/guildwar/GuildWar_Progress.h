#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// A row of the season's schedule. The line with the countdown holds one "%s".
struct GuildWarProgressRow {
    enum class Look { Short = 1, Tall = 2 };

    Look vItem = Look::Short;
    std::string date;
    std::string time;
    std::string line1;
    std::string line2;
    std::string line3;
    std::string desc;
    std::int64_t cd = 0;   ///< seconds of the row's countdown
    std::int64_t cd2 = 0;  ///< seconds until the row asks for a rebuild
    bool UpdateUI = false;
    /// The competition day, from 1; 0 for the registration.
    int day = 0;
    bool current = false;
    /// The countdown line shows the count, rather than its words alone.
    bool counting = false;
};

/// The schedule's rows for now: registration, then each day from the first qualifier to the final.
std::vector<GuildWarProgressRow> buildProgressRows(std::string& winText, int& season, const std::string& winFormat);

/// One day of the schedule, which shows its countdown as the schedule counts it.
class GuildWar_ProgressNode : public ViewBaseLogic {
public:
    GuildWar_ProgressNode();

    void UpdateInfo(const std::shared_ptr<GuildWarProgressRow>& data, int idx);

private:
    void initEventListener() override;
    void showCountdown();

    std::shared_ptr<GuildWarProgressRow> data_;
    std::string countdownLine_;
};

/// The season's schedule: each day's phase with its countdown, and the own guild's past results.
class GuildWar_Progress : public ViewBaseLogic {
public:
    GuildWar_Progress();

    void updateInfo();

private:
    void initEventListener() override;
    void onOpen() override;
    void countSecond();

    std::string titleFormat_;
    std::string winFormat_;
    std::vector<std::shared_ptr<GuildWarProgressRow>> rows_;
    /// The war's second that the rows have been counted for.
    std::int64_t countedTo_ = 0;
    Ref<TableViewLogic<std::shared_ptr<GuildWarProgressRow>, GuildWar_ProgressNode>> list_;
};

}  // namespace zorvy
