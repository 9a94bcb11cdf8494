// The codes by which ships, and the commanders and gear that go with them, are told apart.
#pragma once

namespace zorvy {

enum class ShipType { None = 0, Cruiser = 1, Submarine = 2, Carrier = 3, Battleship = 4, Destroyer = 5 };

enum class AttackType { None = 0, ArmourPiercing = 1, Explosive = 2 };

enum class Nation { None = 0, Germany = 1, Usa = 2, Ussr = 3, Uk = 4, France = 5, Italy = 6, Japan = 7, China = 8 };

/// Qualities are compared, capped and used as indexes, so they stay numbers.
struct Quality {
    static constexpr int White = 1;
    static constexpr int Green = 2;
    static constexpr int Blue = 3;
    static constexpr int Purple = 4;
    static constexpr int Orange = 5;
    static constexpr int Red = 6;  ///< reached by advancing an orange one
};

}  // namespace zorvy
