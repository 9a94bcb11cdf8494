// The figures, texts and pictures that follow from the crew tables. An unknown id gives null, zeros or the empty text.
#pragma once

#include <string>

#include "model/gear/FramePair.h"
#include "model/gear/GearFigures.h"
#include "tables/CrewTables.h"

namespace pb {
class CrewData;
class CrewSpecial;
}  // namespace pb

namespace zorvy::CrewRules {

/// Toasts the text of a crew reply's `res`, if it has one.
void showErrorTips(int errorCode);

const CrewDataTemplate* getCrewLocalInfoById(int crewId);
const CrewPiecesDataTemplate* getCrewPieceLocalInfoById(int crewPieceId);
/// A rank above the highest counts as that.
const CrewTitleDataTemplate* getMilitaryLocalInfo(int militaryLevel);
/// The kind of speciality that raises this attribute.
const CrewSpecialityDataTemplate* getSpecailInfoByType(int type);
/// The same for the speciality in a member's slot.
const CrewSpecialityDataTemplate* getSpecailInfoBySpecialId(int id);
/// The results of a slot's last rebuild, until one is kept or they are given up. Slots count from 1.
const pb::CrewSpecial* getReservedSpecialByIndex(const pb::CrewData& crew, int index);

/// The highest crew level that the player's level allows.
int getCrewLevelLimit();
/// The highest rank that a crew level allows.
int getMilitaryLevelLimit(int crewLevel);
bool isCrewAvailableForRankUp(const pb::CrewData& crew);
RemouldBonus getCrewRemouldValue(const pb::CrewData& crew);
GearFigures getCrewAttributeInfo(const pb::CrewData& crew);
/// The attack that the gunner of this ship, own or scouted, must raise.
int getTankFireCrewUpgradeTypeByTankSId(const std::string& tankSid);

/// White for an unknown quality.
std::string getQualityColorText(int quality);
/// Short names are spread to the width of long ones.
std::string getSpecialName(const CrewSpecialityDataTemplate& kind);
/// A speciality's value as its slot shows it: "+330" for an amount, "4.2%" or "4%" for a share in 1/100 of a percent.
std::string getSpecialValueText(const CrewSpecialityDataTemplate& kind, int value);
std::string getStyleName(int style);
std::string getCrewTitleName(int upgradeType);

std::string getCrewFlagImage(int upgradeType);
FramePair getSailorImgByQuality(int quality);
FramePair getTeamSailorImgByQuality(int quality);
FramePair getHeadImgByQuality(int quality);
FramePair getSailorHeadImgByQuality(int quality);
std::string getNameBgByQuality(int quality);

}  // namespace zorvy::CrewRules
