/*
 * Pins down when objects die and which listeners are called: a dropped object waits for the end of
 * its frame, an inner run takes its services and their objects with it, and a signal copes with
 * listeners that change while it emits.
 */
#include "base/Object.h"
#include "base/Signal.h"
#include "tests/support/RunTest.h"

namespace zorvy {
namespace {

using LifetimeTest = RunTest;

struct Probe : Object {
    explicit Probe(int& destroyed) : destroyed(destroyed) {}
    ~Probe() override { ++destroyed; }
    int& destroyed;
};

TEST_F(LifetimeTest, AnObjectOutlivesItsLastReferenceUntilTheFrameEnds) {
    int destroyed = 0;
    Ref<Probe> probe = make<Probe>(destroyed);
    const Weak<Probe> weak = probe;
    Probe& raw = *probe;
    probe = nullptr;
    EXPECT_FALSE(weak);

    // The weak reference is already empty, but the object still exists, so taking it up again
    // within the frame saves it.
    probe = raw;
    nextFrame();
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(weak.get(), &raw);

    probe = nullptr;
    nextFrame();
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(weak);
}

TEST_F(LifetimeTest, ANewRunStartsWithFreshServicesAndTakesItsObjectsWithIt) {
    struct Holder : Service<Holder> {
        Ref<Probe> probe;
    };
    int destroyed = 0;
    {
        zorvy::Run inner;
        Holder::get().probe = make<Probe>(destroyed);
    }
    EXPECT_EQ(destroyed, 1);
    // The inner run is over, so this asks for the outer run's Holder, which was never given a
    // probe.
    EXPECT_FALSE(Holder::get().probe);
}

TEST_F(LifetimeTest, ListenersMayComeAndGoWhileTheyAreCalled) {
    Signal<> signal;
    std::string calls;
    Subscription a, b, c, d;
    a = signal.connect([&] {
        a.cancel();
        b.cancel();
        d = signal.connect([&] { calls += 'd'; });
        calls += 'a';
    });
    b = signal.connect([&] { calls += 'b'; });
    c = signal.connect([&] { calls += 'c'; });
    // The first round gives acd: a cancels b before its turn, and d, connected meanwhile, is still
    // called. The second gives cd.
    signal.emit();
    signal.emit();
    EXPECT_EQ(calls, "acdcd");
}

}  // namespace
}  // namespace zorvy
