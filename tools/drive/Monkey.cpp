// Random input, to find what no script thought of.

#include "base/Random.h"
#include "engine/input/Clickable.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "protocol/ProtocolMgr.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Finger.h"
#include "tools/drive/SceneView.h"
#include "tools/drive/Scrambler.h"
#include "tools/sandbox/core/GameServer.h"
#include "ui/screen/ViewStack.h"

namespace zorvy::drive {
namespace {

constexpr const char* kTexts[] = {"a",    "0", "999999999999", "海军",
                                  "%s%d", " ", "a,b|c&d",      "很长很长很长很长很长很长的名字"};

class Monkey {
public:
    Monkey(Rig& rig, std::uint64_t seed) : rig_(rig), random_(seed) {}

    void act() {
        const int roll = random_.integer(1, 100);
        if (Input::get().getFocus() && roll <= 50) {
            Input::get().textEntered(kTexts[random_.integer(0, std::ssize(kTexts) - 1)]);
        } else if (roll <= 70) {
            tapAt(rig_, anyControl());
        } else if (roll <= 80) {
            tapAt(rig_, anyPoint());
        } else if (roll <= 88) {
            const Vec2 from = anyPoint();
            drag(rig_, from, anyPoint());
        } else if (roll <= 95) {
            Input::get().keyPressed(Key::Back);
        } else {
            rig_.pass(random_.real(1, 5));
        }
        // Mostly too short for an entrance or a reply, which is where the faults hide.
        rig_.pass(random_.chance(0.5f) ? 0 : random_.real(0, 0.6f));
    }

private:
    Vec2 anyPoint() {
        const Size window = Director::get().getWinSize();
        return {random_.real(0, window.width), random_.real(0, window.height)};
    }

    Vec2 anyControl() {
        std::vector<Node*> controls = shownNodes();
        std::erase_if(controls, [](const Node* node) {
            const auto* clickable = node->findComponent<Clickable>();
            return !clickable || !clickable->isEnabled() || !clickable->reacts();
        });
        while (!controls.empty()) {
            const auto control = controls.begin() + random_.integer(0, static_cast<int>(controls.size()) - 1);
            const Vec2 middle = visibleBoxOf(**control).center();
            if (Input::get().hitTest(middle) == *control) return middle;
            controls.erase(control);
        }
        return anyPoint();
    }

    Rig& rig_;
    Random random_;
};

/// Reports what went wrong meanwhile, and starts the client again when it has ended.
Failure carryOn(Rig& rig, const std::string& when) {
    if (const std::vector<std::string> errors = rig.takeErrors(); !errors.empty()) {
        return Error{fmt::format("{}: {}", when, fmt::join(errors, "; "))};
    }
    if (rig.hasQuit()) rig.relaunch();
    return std::nullopt;
}

Failure runMonkey(Rig& rig, const Step& step) {
    const std::optional<double> seed = step.number(0);
    const std::optional<double> steps = step.number(1);
    if (!seed || !steps) return Error{"the seed and the steps are numbers"};
    Monkey monkey(rig, static_cast<std::uint64_t>(std::llround(*seed)));
    for (int done = 1; done <= *steps; ++done) {
        monkey.act();
        if (Failure failure = carryOn(rig, fmt::format("at its step {}", done))) return failure;
    }
    return std::nullopt;
}

Failure runHostileServer(Rig& rig, const Step& step) {
    const std::optional<double> seed = step.number(0);
    if (!seed || !rig.sandbox()) return Error{"this step needs a number and the driver's own sandbox"};
    Random random(std::llround(*seed));
    Monkey monkey(rig, random.bits());
    const int actions = static_cast<int>(step.number(1).value_or(0));
    std::vector<pb::PacketType> types(ProtocolMgr::packetTypes().begin(), ProtocolMgr::packetTypes().end());
    std::erase_if(types, [](pb::PacketType type) { return !ProtocolMgr::nameOf(type).starts_with("Dse"); });
    for (int last = static_cast<int>(types.size()) - 1; last > 0; --last)
        std::swap(types[last], types[random.integer(0, last)]);

    for (const pb::PacketType type : types) {
        for (const float density : {0.f, .7f, 1.f}) {
            const auto message = ProtocolMgr::newMessage(type);
            scramble(*message, random, density);
            rig.sandbox()->visit([&] { sandbox::GameServer::get().sendAsIs(*message); });
            rig.pass(0.05);
        }
        for (int done = 0; done < actions; ++done) monkey.act();
        if (!rig.playerRecord()) (void)runStep(allCommands(), rig, {.verb = "login"});
        if (Failure failure = carryOn(rig, fmt::format("after {}", ProtocolMgr::nameOf(type)))) return failure;
    }
    return std::nullopt;
}

/// Goes back where that helps, and otherwise taps about as a lost player would.
Failure findWayHome(Rig& rig, const Step&) {
    constexpr int kMostTries = 400;
    Monkey monkey(rig, 1);
    for (int tries = 0; tries < kMostTries; ++tries) {
        if (ViewStack::get().isMainViewLogic()) return std::nullopt;
        const BaseLogic* top = ViewStack::get().getTopLogic();
        Input::get().keyPressed(Key::Back);
        rig.settle();
        if (ViewStack::get().getTopLogic() == top) monkey.act();
        if (Failure failure = carryOn(rig, "on the way home")) return failure;
    }
    return Error{"there is no way back to the main view"};
}

}  // namespace

void addMonkeyCommand(Commands& commands) {
    commands["monkey"] = {"SEED STEPS", runMonkey};
    commands["hostile"] = {"SEED [ACTIONS]", runHostileServer};
    commands["find-way-home"] = {"", findWayHome};
}

}  // namespace zorvy::drive
