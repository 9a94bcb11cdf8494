#include "tools/drive/Extremes.h"

#include <fcntl.h>
#include <google/protobuf/stubs/logging.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <limits>
#include <set>
#include <system_error>

#include "engine/input/Input.h"
#include "tools/drive/Finger.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/SceneView.h"
#include "tools/sandbox/core/GameServer.h"

// Only builds with a sanitizer have it.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace zorvy::drive {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

/// The fields from a message down to an integer. A field of a list of messages stands for that field in each of them.
using Path = std::vector<const FieldDescriptor*>;

enum class Extreme { Lowest, Highest, MinusOne, Zero };
constexpr Extreme kExtremes[] = {Extreme::Lowest, Extreme::Highest, Extreme::MinusOne, Extreme::Zero};

/// A sweep that a loop or a wait without end keeps from finishing has found a fault as well.
constexpr unsigned kLongestSweepSeconds = 900;
/// After a tap: long enough for a request to be answered and a popup to come in.
constexpr double kAfterTap = 0.4;
/// Popups that the messages raise may stand on each other.
constexpr int kMostBacks = 6;

/// What the copy was doing, for the last words of one that a sanitizer stops.
char lastDoing[512] = "";

void noteDoing(const std::string& doing) {
    const std::size_t length = std::min(doing.size(), sizeof lastDoing - 2);
    std::copy_n(doing.data(), length, lastDoing);
    lastDoing[length] = '\n';
    lastDoing[length + 1] = '\0';
}

extern "C" void tellWhatItWasDoingAtDeath() {
    constexpr const char kWhile[] = "  the sweep at the extremes was at ";
    [[maybe_unused]] ssize_t written = ::write(STDERR_FILENO, kWhile, sizeof kWhile - 1);
    written = ::write(STDERR_FILENO, lastDoing, std::strlen(lastDoing));
}

extern "C" void tellWhatItWasDoing(int signal) {
    tellWhatItWasDoingAtDeath();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

const char* nameOf(Extreme extreme) {
    switch (extreme) {
        case Extreme::Lowest: return "its lowest";
        case Extreme::Highest: return "its highest";
        case Extreme::MinusOne: return "-1";
        case Extreme::Zero: return "0";
    }
    return "";
}

bool isInteger(const FieldDescriptor* field) {
    switch (field->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
        case FieldDescriptor::CPPTYPE_INT64:
        case FieldDescriptor::CPPTYPE_UINT32:
        case FieldDescriptor::CPPTYPE_UINT64: return true;
        default: return false;
    }
}

template <class Integer>
Integer valueOf(Extreme extreme) {
    using Limits = std::numeric_limits<Integer>;
    switch (extreme) {
        case Extreme::Lowest: return Limits::min();
        case Extreme::Highest: return Limits::max();
        // An unsigned field that a server fills from a signed -1.
        case Extreme::MinusOne: return static_cast<Integer>(-1);
        case Extreme::Zero: return 0;
    }
    return 0;
}

/// The three ways of writing one integer type through reflection: a single field, a new element, an element.
template <typename T>
struct Writers {
    void (Reflection::*set)(Message*, const FieldDescriptor*, T) const;
    void (Reflection::*add)(Message*, const FieldDescriptor*, T) const;
    void (Reflection::*setAt)(Message*, const FieldDescriptor*, int, T) const;
};

/// Sets the field, and each element of a list, which gets one when it has none.
template <typename T>
void setEach(Message& message, const FieldDescriptor* field, Extreme extreme, const Writers<T>& writers) {
    const Reflection& access = *message.GetReflection();
    const T value = valueOf<T>(extreme);
    if (!field->is_repeated()) return (access.*writers.set)(&message, field, value);
    const int count = access.FieldSize(message, field);
    if (count == 0) return (access.*writers.add)(&message, field, value);
    for (int at = 0; at < count; ++at) (access.*writers.setAt)(&message, field, at, value);
}

void setInteger(Message& message, const FieldDescriptor* field, Extreme extreme) {
    switch (field->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            return setEach<std::int32_t>(message, field, extreme,
                                         {&Reflection::SetInt32, &Reflection::AddInt32, &Reflection::SetRepeatedInt32});
        case FieldDescriptor::CPPTYPE_INT64:
            return setEach<std::int64_t>(message, field, extreme,
                                         {&Reflection::SetInt64, &Reflection::AddInt64, &Reflection::SetRepeatedInt64});
        case FieldDescriptor::CPPTYPE_UINT32:
            return setEach<std::uint32_t>(
                message, field, extreme,
                {&Reflection::SetUInt32, &Reflection::AddUInt32, &Reflection::SetRepeatedUInt32});
        case FieldDescriptor::CPPTYPE_UINT64:
            return setEach<std::uint64_t>(
                message, field, extreme,
                {&Reflection::SetUInt64, &Reflection::AddUInt64, &Reflection::SetRepeatedUInt64});
        default: return;
    }
}

/// Every integer field of the message's type, and of the messages that it holds; messages that it lacks are not made.
void collectPaths(const Message& message, Path& at, std::set<Path>& paths) {
    const Descriptor* type = message.GetDescriptor();
    const Reflection& access = *message.GetReflection();
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor* field = type->field(i);
        at.push_back(field);
        if (isInteger(field)) {
            paths.insert(at);
        } else if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            if (field->is_repeated()) {
                for (int element = 0; element < access.FieldSize(message, field); ++element)
                    collectPaths(access.GetRepeatedMessage(message, field, element), at, paths);
            } else if (access.HasField(message, field)) {
                collectPaths(access.GetMessage(message, field), at, paths);
            }
        }
        at.pop_back();
    }
}

std::vector<Path> integerPaths(const Message& message) {
    Path at;
    std::set<Path> paths;
    collectPaths(message, at, paths);
    return {paths.begin(), paths.end()};
}

void setAt(Message& message, const Path& path, std::size_t depth, Extreme extreme) {
    const FieldDescriptor* field = path[depth];
    if (depth + 1 == path.size()) return setInteger(message, field, extreme);
    const Reflection& access = *message.GetReflection();
    if (field->is_repeated()) {
        for (int element = 0; element < access.FieldSize(message, field); ++element)
            setAt(*access.MutableRepeatedMessage(&message, field, element), path, depth + 1, extreme);
    } else if (access.HasField(message, field)) {
        setAt(*access.MutableMessage(&message, field), path, depth + 1, extreme);
    }
}

std::string describe(const Path& path) {
    std::string text;
    for (const FieldDescriptor* field : path) text += (text.empty() ? "" : ".") + field->name();
    return text;
}

std::unique_ptr<Message> copyOf(const Message& message) {
    std::unique_ptr<Message> copy(message.New());
    copy->CopyFrom(message);
    return copy;
}

void push(Rig& rig, const Message& message) {
    rig.sandbox()->visit([&] { sandbox::GameServer::get().sendAsIs(message); });
}

/// Does the work in a copy of this process, which ends with it, so that this one goes on as it was.
Failure inACopy(Rig& rig, const std::string& what, const std::function<Failure()>& work) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) return Error{fmt::format("{} could not start a copy of the driver", what)};
    if (child == 0) {
        // What the sweep's wild values lay out is no player's screen.
        rig.onFrame = nullptr;
        ::alarm(kLongestSweepSeconds);
        std::signal(SIGABRT, tellWhatItWasDoing);
        std::signal(SIGALRM, tellWhatItWasDoing);
        // A sanitizer that stops the copy ends it without a signal.
        if (&__sanitizer_set_death_callback) __sanitizer_set_death_callback(tellWhatItWasDoingAtDeath);
        const Failure failure = work();
        if (failure) fmt::print(stderr, "  {} failed: {}\n", what, failure->message);
        for (const std::string& error : rig.takeErrors()) fmt::print(stderr, "  programming error: {}\n", error);
        std::fflush(nullptr);
        ::_exit(failure ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) return std::nullopt;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
        return Error{fmt::format("{} did not end within {} s", what, kLongestSweepSeconds)};
    }
    return Error{fmt::format("{} failed", what)};
}

class Sweep {
public:
    Sweep(Rig& rig, std::string screen)
        : rig_(rig),
          screen_(std::move(screen)),
          tally_(static_cast<Tally*>(
              ::mmap(nullptr, sizeof(Tally), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))) {
        if (tally_ == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
        new (tally_) Tally{};
    }
    Sweep(const Sweep&) = delete;
    Sweep& operator=(const Sweep&) = delete;
    ~Sweep() { ::munmap(tally_, sizeof(Tally)); }

    /// One field at a time, each to each extreme, with a frame between.
    Failure fieldByField(const Message& original) {
        for (const Path& path : integerPaths(original)) {
            for (const Extreme extreme : kExtremes) {
                const std::unique_ptr<Message> changed = copyOf(original);
                setAt(*changed, path, 0, extreme);
                if (Failure failure = pushAndLook(*changed, [&] {
                        return fmt::format("{} with {} at {}", original.GetDescriptor()->name(), describe(path),
                                           nameOf(extreme));
                    })) {
                    return failure;
                }
            }
        }
        return pushAndLook(original, [&] { return fmt::format("{} as it was", original.GetDescriptor()->name()); });
    }

    /// Every message with all its integers at that extreme, and then a tap on each control of the screen.
    Failure allAtOnce(const std::vector<const Message*>& originals, Extreme extreme) {
        for (const Message* original : originals) {
            const std::unique_ptr<Message> changed = copyOf(*original);
            for (const Path& path : integerPaths(*original)) setAt(*changed, path, 0, extreme);
            if (Failure failure = pushAndLook(*changed, [&] {
                    return fmt::format("{} with every integer at {}", original->GetDescriptor()->name(),
                                       nameOf(extreme));
                })) {
                return failure;
            }
        }
        return tapEachControl(fmt::format("with every integer at {}", nameOf(extreme)));
    }

    int pushes() const { return tally_->pushes; }
    int taps() const { return tally_->taps; }
    /// The rounds in which something that the back key does not close stayed over the screen.
    int covered() const { return tally_->covered; }
    std::string coveredBy() const { return tally_->coveredBy; }

private:
    template <class Describe>
    Failure pushAndLook(const Message& message, const Describe& describeIt) {
        noteDoing(fmt::format("{} on {}", describeIt(), screen_));
        push(rig_, message);
        ++tally_->pushes;
        rig_.pass(0);
        if (Failure failure = rig_.checkErrors("")) return Error{fmt::format("on {}, after {}", screen_, describeIt())};
        if (rig_.hasQuit()) return Error{fmt::format("on {}, the game ended after {}", screen_, describeIt())};
        return std::nullopt;
    }

    /// Dismisses what the messages or a tap have put over the screen, as a player would with the back key.
    bool uncover() {
        for (int press = 0; press < kMostBacks && topScreen() != screen_; ++press) {
            if (!isScreenOpen(screen_)) return false;
            Input::get().keyPressed(Key::Back);
            rig_.settle();
        }
        return topScreen() == screen_;
    }

    /// Taps each control that the screen shows now, coming back to it after each.
    Failure tapEachControl(const std::string& when) {
        if (!uncover()) {
            ++tally_->covered;
            const std::string by = isScreenOpen(screen_) ? topScreen() : "its closing";
            by.copy(tally_->coveredBy, sizeof tally_->coveredBy - 1);
            tally_->coveredBy[std::min(by.size(), sizeof tally_->coveredBy - 1)] = '\0';
            return std::nullopt;
        }
        const std::vector<Node*> views = findNodes(screen_);
        if (views.empty()) return std::nullopt;
        std::vector<Vec2> points;
        for (Node* node : shownNodes(*views.front())) {
            if (!isControl(node)) continue;
            if (const std::optional<Vec2> point = tapPointOf(*node)) points.push_back(*point);
        }
        for (const Vec2 point : points) {
            if (!uncover()) break;
            noteDoing(fmt::format("a tap on {},{} {} on {}", point.x, point.y, when, screen_));
            tapAt(rig_, point);
            ++tally_->taps;
            rig_.pass(kAfterTap);
            if (rig_.checkErrors("")) {
                return Error{fmt::format("on {}, at a tap on {},{} {}", screen_, point.x, point.y, when)};
            }
            if (rig_.hasQuit()) return Error{fmt::format("on {}, the game ended at a tap {}", screen_, when)};
        }
        return std::nullopt;
    }

    Rig& rig_;
    std::string screen_;
    /// Shared with the copies that play the rounds.
    struct Tally {
        int pushes = 0;
        int taps = 0;
        int covered = 0;
        char coveredBy[64] = "";
    };
    Tally* tally_;
};

/// Field by field, the messages that `isSwept` picks; all at once, every message that the client has heard, or only
/// those with `onlyThose`.
Failure sweep(Rig& rig, const std::string& screen, const std::function<bool(const std::string&, long)>& isSwept,
              bool onlyThose = false) {
    const google::protobuf::LogSilencer quietOnOddValues;
    rig.sandbox()->visit([] { sandbox::GameServer::get().ignoresUnknownRequests = true; });
    rig.hearing = false;
    const std::map<std::string, Rig::Heard> heard = rig.heard();
    std::vector<const Message*> everything;
    std::vector<const Message*> swept;
    for (const auto& [name, message] : heard) {
        const bool picked = isSwept(name, message.order);
        if (picked) swept.push_back(message.message.get());
        if (picked || !onlyThose) everything.push_back(message.message.get());
    }
    Sweep sweep(rig, screen);
    for (const Message* message : swept) {
        if (Failure failure = sweep.fieldByField(*message)) return failure;
    }
    // Each round in a copy of its own, which finds the screen open: it may close itself on what it hears, such as a
    // season's end.
    for (const std::vector<const Message*>* round : {&swept, &everything}) {
        for (const Extreme extreme : kExtremes) {
            const std::string what =
                fmt::format("the round with {} integers at {}", round == &swept ? "its" : "all", nameOf(extreme));
            if (Failure failure = inACopy(rig, what, [&] { return sweep.allAtOnce(*round, extreme); })) {
                return failure;
            }
        }
    }
    rig.hearing = true;
    fmt::print(
        "swept {}: {} messages field by field, {} pushes, {} taps{}\n", screen, swept.size(), sweep.pushes(),
        sweep.taps(),
        sweep.covered() ? fmt::format(", {} of 8 rounds covered by {}", sweep.covered(), sweep.coveredBy()) : "");
    return std::nullopt;
}

/// The screen on top, with what the client has heard, or the messages whose names hold one of the step's words.
Failure sweepHere(Rig& rig, const Step& step) {
    if (!rig.sandbox()) return Error{"this step needs the driver's own sandbox"};
    std::vector<std::string> words;
    for (std::size_t at = 0; at < step.arguments.size(); ++at) words.push_back(step.text(at));
    const auto isSwept = [&](const std::string& name, long) {
        return words.empty() || std::ranges::any_of(words, [&](const std::string& word) {
                   return name.find(word) != std::string::npos;
               });
    };
    return sweep(rig, topScreen(), isSwept, !words.empty());
}

/// A mark in the folder that some journey has taken the screen; false when one had already.
bool claim(const std::filesystem::path& folder, const std::string& screen) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const int mark = ::open((folder / screen).c_str(), O_CREAT | O_EXCL | O_WRONLY, 0644);
    if (mark < 0) return false;
    ::close(mark);
    return true;
}

/// The client's saved state, but for the pictures that it keeps to draw faster, which stay as they are.
class SavedCopy {
public:
    explicit SavedCopy(std::filesystem::path folder) : folder_(std::move(folder)), copy_(folder_.string() + ".before") {
        std::filesystem::remove_all(copy_);
        if (!std::filesystem::exists(folder_)) return;
        std::filesystem::create_directories(copy_);
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            if (isKept(entry.path())) continue;
            std::filesystem::copy(entry.path(), copy_ / entry.path().filename(),
                                  std::filesystem::copy_options::recursive);
        }
    }
    SavedCopy(const SavedCopy&) = delete;
    SavedCopy& operator=(const SavedCopy&) = delete;

    ~SavedCopy() {
        std::error_code ignored;
        if (!std::filesystem::exists(copy_)) return;
        for (const auto& entry : std::filesystem::directory_iterator(folder_, ignored)) {
            if (!isKept(entry.path())) std::filesystem::remove_all(entry.path(), ignored);
        }
        for (const auto& entry : std::filesystem::directory_iterator(copy_, ignored))
            std::filesystem::rename(entry.path(), folder_ / entry.path().filename(), ignored);
        std::filesystem::remove_all(copy_, ignored);
    }

private:
    static bool isKept(const std::filesystem::path& path) { return path.filename() == "pictures"; }

    std::filesystem::path folder_;
    std::filesystem::path copy_;
};

}  // namespace

void addExtremesCommand(Commands& commands) {
    commands["extremes"] = {"[NAME...]", sweepHere};
}

Failure sweepNewScreen(Rig& rig, const ExtremesOptions& options, long heardFrom) {
    if (!rig.sandbox() || rig.hasQuit() || !rig.playerRecord()) return std::nullopt;
    const std::string screen = topScreen();
    if (screen.empty() || !claim(options.folder, screen)) return std::nullopt;

    const SavedCopy saved(rig.clientFolder());
    return inACopy(rig, fmt::format("the sweep at the extremes on {}", screen), [&] {
        return sweep(rig, screen,
                     [&](const std::string& name, long order) { return order >= heardFrom || name == "DseUserData"; });
    });
}

}  // namespace zorvy::drive
