#pragma once

#include "ui/screen/ViewBaseLogic.h"
#include "ui/toolkit/PropgressBarForHP.h"

namespace zorvy {

enum class BossKind { None, World, Guild };

/// The hit points of a world boss or a guild boss, as three bars that empty one after the other.
class BossHpBar : public ViewBaseLogic {
public:
    /// Only a guild boss goes by its own name.
    BossHpBar(BossKind kind, std::string name);

    /// `from` and `to` are fractions of the whole.
    void setPercentage(float from, float to, std::function<void()> done = {}, float seconds = .2f);
    void setFigures(int hp, int maxHp);
    void stopAllActions() { bar_.stopAllActions(); }

protected:
    void onOpen() override;

private:
    BossKind kind_;
    std::string name_;
    PropgressBarForHP bar_;
    std::string hpFormat_;
};

}  // namespace zorvy
