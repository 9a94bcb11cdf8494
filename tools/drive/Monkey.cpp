// Random input, to find what no script thought of.

#include "base/Random.h"
#include "engine/input/Clickable.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "tools/drive/Commands.h"
#include "tools/drive/Finger.h"
#include "tools/drive/SceneView.h"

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

Failure runMonkey(Rig& rig, const Step& step) {
    const std::optional<double> seed = step.number(0);
    const std::optional<double> steps = step.number(1);
    if (!seed || !steps) return Error{"the seed and the steps are numbers"};
    Monkey monkey(rig, static_cast<std::uint64_t>(std::llround(*seed)));
    for (int done = 1; done <= *steps; ++done) {
        monkey.act();
        if (const std::vector<std::string> errors = rig.takeErrors(); !errors.empty()) {
            return Error{fmt::format("at its step {}: {}", done, fmt::join(errors, "; "))};
        }
        if (rig.hasQuit()) rig.relaunch();
    }
    return std::nullopt;
}

}  // namespace

void addMonkeyCommand(Commands& commands) {
    commands["monkey"] = {"SEED STEPS", runMonkey};
}

}  // namespace zorvy::drive
