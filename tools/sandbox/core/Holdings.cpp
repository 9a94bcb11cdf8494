/*
 * Reads and changes what the player holds, by reward kind. `holding` and `add` look the kind up in
 * a registry filled through `keep`, and fall back to a saved map of plain amounts, where the id
 * plays no part. Payments are checked as a whole before anything is taken, and listeners are told
 * afterwards. Rolled drops, reply records and parsed texts use the same reward type, so they can
 * be given or paid without conversion.
 */
#include "tools/sandbox/core/Holdings.h"

#include <charconv>
#include <limits>

#include "base/Random.h"
#include "base/Signal.h"
#include "tables/RewardTables.h"
#include "tools/sandbox/save/core.pb.h"

namespace zorvy::sandbox {
namespace {

using google::protobuf::FieldDescriptor;

struct Spending : Service<Spending> {
    Signal<const Reward&> spent;
};

// A kind without an entry here is a plain amount in `save::Amounts`.
struct Stores : Service<Stores> {
    std::map<RewardKind, Store> byKind;
};

// `parseReward` compares these names exactly, case included, so "gold:5" finds nothing.
constexpr std::pair<std::string_view, RewardKind> kKindNames[] = {
    {"Item", RewardKind::Item},
    {"Part", RewardKind::Part},
    {"Gold", RewardKind::Gold},
    {"Diamond", RewardKind::Diamond},
    {"PartPiece", RewardKind::PartPiece},
    {"Technology", RewardKind::Technology},
    {"Oil", RewardKind::Oil},
    {"TankPiece", RewardKind::TankPiece},
    {"Medal", RewardKind::Medal},
    {"Reputation", RewardKind::Reputation},
    {"Tank", RewardKind::Tank},
    {"ChallengeToken", RewardKind::ChallengeToken},
    {"GenericParts", RewardKind::GenericParts},
    {"AdvGenericParts", RewardKind::AdvGenericParts},
    {"Honour", RewardKind::Honour},
    {"Courage", RewardKind::Courage},
    {"MedalPiece", RewardKind::MedalPiece},
    {"Exploit", RewardKind::Exploit},
    {"MiningOrder", RewardKind::MiningOrder},
    {"Drawing", RewardKind::Drawing},
    {"Captain", RewardKind::Captain},
    {"CaptainPiece", RewardKind::CaptainPiece},
    {"GuildContribution", RewardKind::GuildContribution},
    {"Prestige", RewardKind::Prestige},
    {"NuclearFuel", RewardKind::NuclearFuel},
    {"Readiness", RewardKind::Readiness},
    {"ExpeditionMoney", RewardKind::ExpeditionMoney},
    {"SergeantPoint", RewardKind::SergeantPoint},
    {"VeteranBadge", RewardKind::VeteranBadge},
    {"Crew", RewardKind::Crew},
    {"CrewPiece", RewardKind::CrewPiece},
    {"VipPoint", RewardKind::VipPoint},
    {"GuildWarMerit", RewardKind::GuildWarMerit},
};

int toInt32(std::int64_t count) {
    // Counts are 64 bits wide here, but replies and stacks hold 32: 3,000,000,000 becomes
    // 2,147,483,647, and a negative count becomes 0.
    return static_cast<int>(std::clamp<std::int64_t>(count, 0, std::numeric_limits<int>::max()));
}

// Checks nothing itself: a negative change relies on `payAll` having compared the cost with
// `holding` first.
void add(const Reward& reward, std::int64_t change) {
    const auto& stores = Stores::get().byKind;
    if (const auto found = stores.find(reward.type); found != stores.end()) return found->second.add(reward.id, change);
    (*saved<save::Amounts>().mutable_held())[static_cast<int>(reward.type)] += change;
}

/// The stacks in a saved message.
class StackList {
public:
    // Going through `record` also marks the message as touched, which is how `SavedState` comes to
    // compare and save it.
    explicit StackList(const Message& prototype) : owner_(SavedState::get().record(prototype)) {
        // Takes the first repeated field, whatever stands before it. The message must have one,
        // since nothing else ends the loop.
        for (int index = 0; !list_ || !list_->is_repeated(); ++index) list_ = owner_.GetDescriptor()->field(index);
    }

    int count(int id) const {
        const int index = find(id);
        return index < size() ? read(index, kCountField) : 0;
    }

    void setCount(int id, int count) {
        const auto& reflection = *owner_.GetReflection();
        int index = find(id);
        // `find` gives the size for an unknown id, which is the very index the new entry gets, so
        // the writes below fit both cases.
        if (index == size()) reflection.AddMessage(&owner_, list_);
        write(index, kIdField, id);
        write(index, kCountField, count);
        if (count > 0) return;
        // Reflection can remove only the last entry, so the emptied stack is swapped to the end
        // while the others keep their order: 5, 7, 9 without 7 goes through 5, 9, 7 to 5, 9.
        for (; index + 1 < size(); ++index) reflection.SwapElements(&owner_, list_, index, index + 1);
        reflection.RemoveLast(&owner_, list_);
    }

private:
    // These are positions in the entry's declaration, not protobuf field numbers. Both fields must
    // be int32, as `read` and `write` use the int32 accessors.
    static constexpr int kIdField = 0;
    static constexpr int kCountField = 1;

    int size() const { return owner_.GetReflection()->FieldSize(owner_, list_); }

    int find(int id) const {
        int index = 0;
        while (index < size() && read(index, kIdField) != id) ++index;
        return index;
    }

    int read(int index, int field) const {
        const Message& entry = owner_.GetReflection()->GetRepeatedMessage(owner_, list_, index);
        return entry.GetReflection()->GetInt32(entry, entry.GetDescriptor()->field(field));
    }

    void write(int index, int field, int value) {
        Message* entry = owner_.GetReflection()->MutableRepeatedMessage(&owner_, list_, index);
        entry->GetReflection()->SetInt32(entry, entry->GetDescriptor()->field(field), value);
    }

    Message& owner_;
    const FieldDescriptor* list_ = nullptr;
};

/// Takes the number at the start of the text off it.
template <class Number>
bool takeNumber(std::string_view& text, Number& number) {
    // `from_chars` takes a minus sign but no plus sign or leading space. Without digits it stops
    // where it began, so nothing is removed from the text; a number out of range is removed but
    // still reported as a failure.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    text.remove_prefix(result.ptr - text.data());
    return result.ec == std::errc{};
}

bool takePrefix(std::string_view& text, std::string_view prefix) {
    // The text stays whole on a mismatch, so callers can use this to test for an optional part.
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

}  // namespace

std::int64_t holding(RewardKind kind, int id) {
    const auto& stores = Stores::get().byKind;
    if (const auto found = stores.find(kind); found != stores.end()) return found->second.count(id);
    const auto& amounts = saved<save::Amounts>().held();
    // `find` rather than `[]`, so that asking about a kind does not add an entry to the saved map.
    const auto amount = amounts.find(static_cast<int>(kind));
    return amount == amounts.end() ? 0 : amount->second;
}

void give(const Reward& reward) {
    // A zero or negative count is dropped here, so giving cannot turn into taking.
    if (reward.count > 0) add(reward, reward.count);
}

void giveAll(const Rewards& rewards) {
    for (const Reward& reward : rewards) give(reward);
}

bool pay(const Reward& cost) {
    return payAll({cost});
}

bool payAll(const Rewards& costs) {
    // Costs of the same kind and id are summed. With 500 gold held, two costs of 300 pass at 300
    // and fail at 600, although each alone could be paid.
    std::map<std::pair<RewardKind, int>, std::int64_t> totals;
    for (const Reward& cost : costs) {
        if (cost.count < 0 || (totals[{cost.type, cost.id}] += cost.count) > holding(cost.type, cost.id)) return false;
    }
    for (const Reward& cost : costs) {
        if (cost.count > 0) add(cost, -cost.count);
    }
    // A second loop, so that a listener which looks at the holdings finds the whole payment taken,
    // not just the costs up to its own.
    for (const Reward& cost : costs) {
        if (cost.count > 0) Spending::get().spent.emit(cost);
    }
    return true;
}

void onSpend(std::function<void(const Reward& cost)> hook) {
    // Nothing is handed back to the caller, so a hook cannot be taken off again through this
    // function.
    Spending::get().spent.connect(std::move(hook)).detach();
}

void giveAll(const Rewards& rewards, DropRecords& report) {
    // The report lists the rewards as passed in, including those with a zero count that `give`
    // skips.
    giveAll(rewards);
    listRewards(rewards, report);
}

void giveAll(const Rewards& rewards, pb::DropList& report) {
    giveAll(rewards, *report.mutable_droplist());
}

void listRewards(const Rewards& rewards, DropRecords& report) {
    for (const Reward& reward : rewards) {
        pb::DropData& record = *report.Add();
        record.set_type(static_cast<int>(reward.type));
        record.set_id(reward.id);
        record.set_count(toInt32(reward.count));
    }
}

// Undoes `listRewards`, except for counts that were clamped to 32 bits there.
Rewards toRewards(const DropRecords& records) {
    Rewards rewards;
    for (const pb::DropData& record : records) {
        rewards.push_back({static_cast<RewardKind>(record.type()), record.id(), record.count()});
    }
    return rewards;
}

Rewards rollDrop(int dropId) {
    const std::vector<const DropDataTemplate*> rows = DropDataTemplate::group(dropId);
    int total = 0;
    for (const DropDataTemplate* row : rows) total += row->rnd;
    int roll = Random::get().integer(0, total - 1);
    for (const DropDataTemplate* row : rows) {
        // Each row covers as many rolls as its chance. With chances 20, 30 and 50, a roll of 35
        // falls to 15 and then to -15, which picks the second row. The last row is taken if none
        // got below zero, so a group with rows yields exactly one reward.
        if ((roll -= row->rnd) < 0 || row == rows.back()) return {row->reward()};
    }
    return {};
}

Result<Reward> parseReward(std::string_view text) {
    // Built first because `text` is eaten away below, while the message should quote all of it.
    const Error error{fmt::format("{} is no reward, as Gold:500 and Item:1005x3 are", text)};
    // Without a colon `find` gives `npos`, and the whole text is the name.
    const std::string_view name = text.substr(0, text.find(':'));
    const auto* kind = std::ranges::find(kKindNames, name, [](const auto& entry) { return entry.first; });
    if (kind == std::end(kKindNames)) return error;
    text.remove_prefix(name.size());

    Reward reward{kind->second};
    // Kinds with a table need an id, the others have just an amount. "Item:1005x3" loses ":",
    // 1005, "x" and 3 in turn; "Item:1005" keeps the count of 1.
    if (tableOfRewardKind(reward.type)) {
        reward.count = 1;
        if (!takePrefix(text, ":") || !takeNumber(text, reward.id)) return error;
        if (takePrefix(text, "x") && !takeNumber(text, reward.count)) return error;
    } else if (takePrefix(text, ":") && !takeNumber(text, reward.count)) {
        return error;
    }
    // Anything left over is refused, such as the "x" of "Gold:500x".
    if (!text.empty()) return error;
    return reward;
}

void keep(RewardKind kind, Store store) {
    // A later call for the same kind replaces the earlier one. Amounts already in the plain map
    // are not moved, so a kind should be claimed before it is first given.
    Stores::get().byKind[kind] = std::move(store);
}

void keepInField(RewardKind kind, const Message& prototype, const char* name) {
    const FieldDescriptor* field = prototype.GetDescriptor()->FindFieldByName(name);
    const bool wide = field->cpp_type() == FieldDescriptor::CPPTYPE_INT64;
    // The prototype is captured by reference and must outlive the store, as a default instance
    // does. The record is fetched anew on each call so that every access is noted as a touch.
    const auto count = [&prototype, field, wide](int) -> std::int64_t {
        const Message& owner = SavedState::get().record(prototype);
        return wide ? owner.GetReflection()->GetInt64(owner, field) : owner.GetReflection()->GetInt32(owner, field);
    };
    const auto add = [&prototype, field, wide, count](int id, std::int64_t change) {
        Message& owner = SavedState::get().record(prototype);
        if (wide) return owner.GetReflection()->SetInt64(&owner, field, count(id) + change);
        // Only the 32-bit case is clamped: 2,147,483,600 plus 100 stays at 2,147,483,647.
        owner.GetReflection()->SetInt32(&owner, field, toInt32(count(id) + change));
    };
    keep(kind, {count, add});
}

void keepInStacks(RewardKind kind, const Message& prototype) {
    keep(kind, {.count = [&prototype](int id) { return StackList(prototype).count(id); },
                .add =
                    [&prototype](int id, std::int64_t change) {
                        StackList stacks(prototype);
                        // A stack that comes down to zero disappears from the list.
                        stacks.setCount(id, toInt32(stacks.count(id) + change));
                    }});
}

}  // namespace zorvy::sandbox
