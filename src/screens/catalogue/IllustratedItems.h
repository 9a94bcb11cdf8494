// The cells of the catalogue's three grids, and its two detail popups.
#pragma once

#include "model/fleet/Catalogue.h"
#include "ui/screen/ViewBaseLogic.h"

namespace zorvy {

/// A ship kind, in colour once collected. A tap opens its detail.
class IllustratedTankItem : public ViewBaseLogic {
public:
    IllustratedTankItem();
    void UpdateInfo(const CatalogueEntry& entry, int index);

private:
    void onOpen() override;

    CatalogueEntry entry_;
};

/// A commander, in colour once collected. A tap opens its detail in catalogue mode.
class IllustratedCaptainItem : public ViewBaseLogic {
public:
    IllustratedCaptainItem();
    void UpdateInfo(const CatalogueEntry& entry, int index);

private:
    void onOpen() override;

    CatalogueEntry entry_;
};

/// A medal, in colour once collected. A tap opens its history.
class IllustratedMedalItem : public ViewBaseLogic {
public:
    IllustratedMedalItem();
    void UpdateInfo(const CatalogueEntry& entry, int index);

private:
    void onOpen() override;
    void openInfo();

    CatalogueEntry entry_;
};

/// A medal's own attribute and its history.
class IllustratedMedalInfo : public ViewBaseLogic {
public:
    explicit IllustratedMedalInfo(CatalogueEntry entry);

private:
    void onOpen() override;

    CatalogueEntry entry_;
};

/// A ship kind's weapons, armour and dimensions.
class IllustratedTankInfo : public ViewBaseLogic {
public:
    explicit IllustratedTankInfo(int shipId);

private:
    void onOpen() override;

    int shipId_;
};

/// "+250" for a plain bonus, "+2%" for a share: the whole percent, rounded down.
std::string bonusLine(int collectBuffId, const std::string& separator);

}  // namespace zorvy
