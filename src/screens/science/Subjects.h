// What can be improved in the tech centre, in one form for sciences, decorations and talents.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zorvy {

struct SubjectCost {
    std::string icon{};
    std::string name{};
    std::int64_t needed = 0;
    std::int64_t held = 0;
    /// Leads to more of it. Without one, a toast says that it is short.
    std::function<void()> offerMore{};

    bool isCovered() const { return held >= needed; }
};

struct Subject {
    std::string name{};
    std::string icon{};
    std::string level{};
    std::string description{};
    std::string effect{};
    std::string nextEffect{};
    std::vector<SubjectCost> costs{};
    /// Why it cannot be improved, whatever the player pays.
    std::string obstacle{};
    /// Sends the request; `automatic` asks for as many steps as are affordable.
    std::function<void(bool automatic)> improve{};
    /// Chooses a ship to place in it, for a sub-workshop of an opened workshop.
    std::function<void()> place{};

    /// The first that the player cannot pay, or null.
    const SubjectCost* shortCost() const;
    bool isReady() const { return obstacle.empty() && !shortCost(); }
};

std::vector<Subject> sciences();
/// The next step of the army-credit track, and a few after it.
std::vector<Subject> decorations();
std::vector<Subject> talents();
/// The headquarters and the ten sub-workshops of the workshop on show.
std::vector<Subject> workshops();
/// The one selected, or the first.
int shownWorkshop();

}  // namespace zorvy
