#pragma once

#include <map>

#include "engine/scene/Node.h"
#include "tables/SkillTables.h"

namespace zorvy {

class EffectLayout;

/// The lasting effects that show which buffs a ship is under.
class TankBuffLogic : public Node {
public:
    /// Starts that kind's effect, or starts it again; it runs until `removeAllBuff`.
    void addBuff(BuffStatus kind);
    void removeAllBuff();

private:
    std::map<BuffStatus, EffectLayout*> effects_;
};

}  // namespace zorvy
