#pragma once

#include <optional>
#include <string>

#include "protocol/captain.pb.h"
#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/TableViewLogic.h"

namespace zorvy {

/// A row of the appointment list: a commander, or none for the row that leads to the shop.
struct ChangeEntry {
    std::optional<pb::CaptainData> record{};
    bool isMatch = false;
};

class CaptainChangeItem : public ViewBaseLogic {
public:
    explicit CaptainChangeItem(std::string tankid);

    void UpdateInfo(const ChangeEntry& entry, int index);

private:
    void initEventListener() override;
    void show();

    ChangeEntry entry_;
    std::string tankid_;
};

/// Lists the commanders for one ship of the battle line, those who suit it first, and appoints the one chosen.
class CaptainChange : public ViewBaseLogic {
public:
    explicit CaptainChange(std::string tankid);

    /// The free commanders only, or every owned one.
    void fill(bool freeOnly);

private:
    void initNetListener() override;
    void initEventListener() override;
    void onOpen() override;

    std::string tankid_;
    Ref<TableViewLogic<ChangeEntry, CaptainChangeItem>> list_;
};

struct InfoEntry {
    pb::CaptainData record{};
};

class CaptainInfoItem : public ViewBaseLogic {
public:
    CaptainInfoItem();

    void UpdateInfo(const InfoEntry& entry, int index);

private:
    std::string tankSid_;
};

/// The commanders appointed across the battle line, and how many of their bonuses are active.
class CaptainInfoHelper : public ViewBaseLogic {
public:
    CaptainInfoHelper();

    /// Reloads the open overview, if there is one.
    static void updateInfo();

private:
    void initEventListener() override;
    void onOpen() override;
    void onClose() override;
    void reload(bool holdPos);

    Ref<TableViewLogic<InfoEntry, CaptainInfoItem>> list_;
};

}  // namespace zorvy
