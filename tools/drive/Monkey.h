#pragma once

#include <map>
#include <string>

#include "base/Geometry.h"
#include "base/Random.h"
#include "tools/drive/Commands.h"

namespace zorvy {
class Node;
}

namespace zorvy::drive {

/// Gives random input, to find what no script thought of.
class Monkey {
public:
    Monkey(Rig& rig, std::uint64_t seed) : rig_(rig), random_(seed) {}

    void act();
    /// The screens that have shown, each with its number of steps.
    std::string describeVisits() const;

private:
    Vec2 anyPoint();
    Vec2 anyControl(const std::string& screen);

    Rig& rig_;
    Random random_;
    std::map<std::string, int> stepsByScreen_;
    std::map<std::string, int> tapsByControl_;
};

/// A node that would answer a touch now, if nothing covers it.
bool isControl(const Node* node);
/// The main view is on top, with no dialog, cover or battle in the way.
bool isAtHome();

/// Reports what went wrong meanwhile, and starts the client again when it has ended.
Failure carryOn(Rig& rig, const std::string& when);
/// Goes back where that helps, and otherwise taps about as a lost player would.
Failure findWayHome(Rig& rig);

}  // namespace zorvy::drive
