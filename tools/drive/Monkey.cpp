/*
 * Drives the client with random input, one step of Monkey::act at a time. runMonkey repeats act
 * for a given seed and count, while findWayHome presses Back and falls back on act when the key
 * gets it nowhere. After each step or try, carryOn ends the command on a failure or relaunches a
 * client that has quit. Every random choice is drawn from the Monkey's own generator, so the order
 * of draws matters to what a seed does.
 */
#include "tools/drive/Monkey.h"

#include "engine/input/Clickable.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "tools/drive/Finger.h"
#include "tools/drive/SceneView.h"
#include "ui/screen/ViewStack.h"

namespace zorvy::drive {

bool isControl(const Node* node) {
    const auto* clickable = node->findComponent<Clickable>();
    return clickable && clickable->isEnabled() && clickable->reacts();
}

bool isAtHome() {
    if (!ViewStack::get().isMainViewLogic()) return false;
    // The main view on top is not enough: one of its shown controls must also have a point to tap.
    return std::ranges::any_of(findNodes("MainViewLogic"), [](Node* menu) {
        return std::ranges::any_of(shownNodes(*menu), [](Node* node) { return isControl(node) && tapPointOf(*node); });
    });
}

namespace {

constexpr const char* kTexts[] = {"a",    "0", "999999999999", "海军",
                                  "%s%d", " ", "a,b|c&d",      "很长很长很长很长很长很长的名字"};

Failure runMonkey(Rig& rig, const Step& step) {
    const std::optional<double> seed = step.number(0);
    const std::optional<double> steps = step.number(1);
    if (!seed || !steps) return Error{"the seed and the steps are numbers"};
    Monkey monkey(rig, static_cast<std::uint64_t>(std::llround(*seed)));
    // A count of 2.5 gives two steps; zero or less gives none, and the summary is still printed.
    for (int done = 1; done <= *steps; ++done) {
        monkey.act();
        if (Failure failure = carryOn(rig, fmt::format("at its step {}", done))) return failure;
    }
    fmt::print("the monkey's steps: {}\n", monkey.describeVisits());
    return std::nullopt;
}

}  // namespace

void Monkey::act() {
    // One step counts for each screen shown before its input, so the counts may add up to more
    // than the steps.
    for (const std::string& screen : shownScreens()) ++stepsByScreen_[screen];
    // With a focused field, half the steps type; without one, those rolls go to tapping a control,
    // which then takes 75 in 100.
    const int roll = random_.integer(1, 100);
    if (Input::get().getFocus() && roll <= 50) {
        Input::get().textEntered(kTexts[random_.integer(0, std::ssize(kTexts) - 1)]);
    } else if (roll <= 75) {
        tapAt(rig_, anyControl(topScreen()));
    } else if (roll <= 83) {
        tapAt(rig_, anyPoint());
    } else if (roll <= 91) {
        // Drawn in a statement of its own, as the order in which arguments are evaluated is not
        // fixed and a seed could drag the other way.
        const Vec2 from = anyPoint();
        drag(rig_, from, anyPoint());
    } else if (roll <= 97) {
        // At home the key offers to quit, and a start takes as long as hundreds of steps.
        if (!ViewStack::get().isMainViewLogic() || random_.chance(0.05f)) Input::get().keyPressed(Key::Back);
    } else {
        rig_.pass(random_.real(1, 5));
    }
    // Mostly too short for an entrance or a reply, which is where the faults hide.
    rig_.pass(random_.chance(0.5f) ? 0 : random_.real(0, 0.6f));
}

std::string Monkey::describeVisits() const {
    std::vector<std::string> visits;
    for (const auto& [screen, steps] : stepsByScreen_) visits.push_back(fmt::format("{} {}", screen, steps));
    return fmt::format("{}", fmt::join(visits, ", "));
}

Vec2 Monkey::anyPoint() {
    const Size window = Director::get().getWinSize();
    return {random_.real(0, window.width), random_.real(0, window.height)};
}

Vec2 Monkey::anyControl(const std::string& screen) {
    std::vector<Node*> controls = shownNodes();
    std::erase_if(controls, std::not_fn(isControl));
    // A shuffle by the seeded generator, which also decides the order among equals in the stable
    // sort below.
    for (int last = static_cast<int>(controls.size()) - 1; last > 0; --last)
        std::swap(controls[last], controls[random_.integer(0, last)]);
    // A liking for what it has tried least leads it into the far corners.
    const auto taps = [&](const Node* node) -> int& { return tapsByControl_[screen + "/" + node->getName()]; };
    if (random_.chance(0.6f)) std::ranges::stable_sort(controls, {}, taps);

    for (Node* control : controls) {
        const Vec2 middle = visibleBoxOf(*control).center();
        // A control covered at its middle is passed over, and its count stays as it was.
        if (Input::get().hitTest(middle) != control) continue;
        ++taps(control);
        return middle;
    }
    return anyPoint();
}

Failure carryOn(Rig& rig, const std::string& when) {
    if (Failure failure = rig.checkErrors(when)) return failure;
    // Reached only without errors, so a failure leaves an ended client as it is.
    if (rig.hasQuit()) rig.relaunch();
    return std::nullopt;
}

Failure findWayHome(Rig& rig) {
    constexpr int kMostTries = 400;
    Monkey monkey(rig, 1);
    // A screen may answer the key with a question of its own, which the next press dismisses again. Once it has done
    // so, the question that comes up after the next press is answered at random.
    const BaseLogic* asked = nullptr;
    bool answer = false;
    for (int tries = 0; tries < kMostTries; ++tries) {
        if (isAtHome()) return std::nullopt;
        const BaseLogic* top = ViewStack::get().getTopLogic();
        // On the main view no key is pressed, so the top stays the same and, if something still
        // bars the way, the monkey acts.
        if (!ViewStack::get().isMainViewLogic()) Input::get().keyPressed(Key::Back);
        rig.settle();
        const BaseLogic* now = ViewStack::get().getTopLogic();
        const bool toggled = now != top && now == std::exchange(asked, top);
        // With screen S and question Q, the tops after three presses run Q, S, Q: the second sets
        // answer, and the third finds it set and acts on Q.
        if ((now == top || std::exchange(answer, toggled)) && !isAtHome()) monkey.act();
        if (Failure failure = carryOn(rig, "on the way home")) return failure;
    }
    return Error{"there is no way back to the main view"};
}

void addMonkeyCommands(Commands& commands) {
    commands["monkey"] = {"SEED STEPS", runMonkey};
    commands["find-way-home"] = {"", [](Rig& rig, const Step&) { return findWayHome(rig); }};
}

}  // namespace zorvy::drive
