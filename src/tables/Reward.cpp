/*
 * Two stateless lookups translate reward codes: one turns a shop currency into the reward kind
 * that pays it, the other names the design table that a kind's ids point into. Codes without a
 * case give None or null.
 */
#include "tables/Reward.h"

namespace zorvy {

RewardKind rewardKindOf(CostType currency) {
    // The two enums number the same currency differently, so a cast would not do: Diamond is 2
    // here but 4 as a reward, where 2 is Part.
    switch (currency) {
        case CostType::Gold: return RewardKind::Gold;
        case CostType::Diamond: return RewardKind::Diamond;
        case CostType::GenericParts: return RewardKind::GenericParts;
        case CostType::AdvGenericParts: return RewardKind::AdvGenericParts;
        case CostType::Oil: return RewardKind::Oil;
        case CostType::Technology: return RewardKind::Technology;
        case CostType::GuildContribution: return RewardKind::GuildContribution;
        case CostType::Courage: return RewardKind::Courage;
        case CostType::Reputation: return RewardKind::Reputation;
        case CostType::Prestige: return RewardKind::Prestige;
        case CostType::NuclearFuel: return RewardKind::NuclearFuel;
        case CostType::Readiness: return RewardKind::Readiness;
        case CostType::ExpeditionMoney: return RewardKind::ExpeditionMoney;
        case CostType::VipPoint: return RewardKind::VipPoint;
        // Takes None and unlisted numbers such as 10; a currency newly added to the enum also ends
        // here until it gets a case.
        default: return RewardKind::None;
    }
}

const char* tableOfRewardKind(RewardKind kind) {
    switch (kind) {
        case RewardKind::Item: return "ItemTemplate";
        case RewardKind::Part: return "PartsTemplate";
        case RewardKind::PartPiece: return "PartspiecesTemplate";
        case RewardKind::TankPiece: return "TankPieceDataTemplate";
        case RewardKind::Medal: return "MedalDataTemplate";
        case RewardKind::Tank: return "TankDataTemplate";
        case RewardKind::MedalPiece: return "MedalpiecesTemplate";
        case RewardKind::Captain: return "CaptainDataTemplate";
        case RewardKind::CaptainPiece: return "CaptainPieceDataTemplate";
        case RewardKind::Crew: return "CrewDataTemplate";
        case RewardKind::CrewPiece: return "CrewPiecesDataTemplate";
        // Gold and other plain amounts end here, so callers must test for null.
        default: return nullptr;
    }
}

}  // namespace zorvy
