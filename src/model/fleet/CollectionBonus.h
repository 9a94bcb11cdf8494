// How the bonus of a codex entry is written, and the toasts that announce a new one.
#pragma once

#include <string>

namespace zorvy {

struct BuffDataTemplate;

namespace CollectionBonus {

/// Whether the codex and medals show the attribute as a plain amount, and not as 1/100 of a percent.
bool isFixed(int buffType);
/// "250" or "2%".
std::string valueText(const BuffDataTemplate& bonus);

/// Each shows after two seconds, and nothing for an entry without a bonus.
void showNewTankBuffTips(int tankid, bool atOnce = false);
void showNewMedalBuffTips(int medalid);
void showNewCaptainBuffTips(int captainid);

}  // namespace CollectionBonus
}  // namespace zorvy
