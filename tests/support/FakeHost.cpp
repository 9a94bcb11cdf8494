/*
 * Stands in for the platform in tests: each fake records what the game asked and lets the test
 * decide the outcome. Http requests wait until answer is called, sockets act on a FakeConnection
 * that the test edits, and bridge calls return prepared results. The install method hands all the
 * fakes to a run and arranges their clean-up at its end.
 */
#include "tests/support/FakeHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <utility>

#include "host/HostLease.h"

namespace zorvy {
namespace {

// Keeps no state of its own, so the test can steer and inspect the connection while the game owns
// the socket. The FakeConnection must stay at its address for as long as the socket lives.
class FakeSocket final : public TcpSocket {
public:
    explicit FakeSocket(FakeConnection& connection) : connection_(connection) {}
    ~FakeSocket() override { connection_.closedByClient = true; }

    Progress pollConnect() override { return connection_.progress; }

    ReadEnd read(std::string& into) override {
        // Emptying toClient hands each byte over once. The end state is returned together with the
        // last bytes.
        into += std::exchange(connection_.toClient, {});
        return connection_.readEnd;
    }

    std::optional<std::size_t> write(std::string_view bytes) override {
        // An unset bytesPerWrite makes the write fail, which differs from 0, where nothing is
        // taken. With 3, "hello" is taken as "hel" and the caller must send the rest again.
        if (!connection_.bytesPerWrite) return std::nullopt;
        const std::string_view taken = bytes.substr(0, *connection_.bytesPerWrite);
        connection_.fromClient += taken;
        return taken.size();
    }

private:
    FakeConnection& connection_;
};

}  // namespace

double FakeAudio::load(const std::string& name) {
    played.push_back(name);
    return 1;
}

FakeStorage::~FakeStorage() {
    std::error_code ignored;
    if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
}

std::filesystem::path FakeStorage::folder(std::string_view name) {
    if (root_.empty()) {
        std::string pattern = std::filesystem::temp_directory_path() / "zorvy-test-XXXXXX";
        // mkdtemp replaces the X's in place, so the pattern has to be a writable string. Later
        // calls reuse this root.
        if (!mkdtemp(pattern.data())) std::abort();
        root_ = pattern;
    }
    std::filesystem::create_directories(root_ / name);
    return root_ / name;
}

HttpRequestId FakeHttp::send(HttpRequest request, Completion done) {
    requests.push_back(std::move(request));
    // The id is the request's position counted from 1, which is why answer looks it up at id - 1.
    // Entries must therefore never be removed from requests.
    waiting_[requests.size()] = std::move(done);
    return requests.size();
}

void FakeHttp::cancel(HttpRequestId id) {
    waiting_.erase(id);
}

void FakeHttp::answer(std::string_view urlPart, int status, std::string body) {
    const auto found = std::ranges::find_if(
        waiting_, [&](const auto& entry) { return requests[entry.first - 1].url.find(urlPart) != std::string::npos; });
    ASSERT_TRUE(found != waiting_.end()) << "No request to " << urlPart << " is waiting";
    // Taken out before the completion runs, so that it can send or cancel requests without
    // touching this entry.
    const auto entry = waiting_.extract(found);
    const HttpRequest request = requests[entry.key() - 1];

    HttpResponse response{.status = status, .body = std::move(body), .error = {}};
    // A successful download goes to the file and leaves the body empty; a failed one writes no
    // file.
    if (!request.downloadTo.empty() && response.succeeded()) {
        std::filesystem::create_directories(request.downloadTo.parent_path());
        std::ofstream(request.downloadTo, std::ios::binary) << std::exchange(response.body, {});
    }
    if (entry.mapped()) entry.mapped()(response);
}

std::unique_ptr<TcpSocket> FakeSockets::connect(const std::string& host, int port) {
    FakeConnection& connection = connections.emplace_back();
    connection.host = host;
    connection.port = port;
    connection.progress = nextProgress;
    return std::make_unique<FakeSocket>(connection);
}

std::optional<std::string> RecordingBridge::call(const BridgeCall& call) {
    calls.push_back(call);
    const auto found = results_.find(call.method);
    // A method without a prepared result succeeds with an empty text; it does not count as a
    // failed call.
    return found != results_.end() ? found->second : std::string();
}

std::vector<BridgeCall> RecordingBridge::callsTo(std::string_view method) const {
    std::vector<BridgeCall> matching = calls;
    std::erase_if(matching, [method](const BridgeCall& call) { return call.method != method; });
    return matching;
}

void FakeMessageBox::press() {
    ASSERT_FALSE(showing.empty()) << "No message box is showing";
    const MessageBoxRequest box = std::move(showing.front());
    // The box is gone before its handler runs, so the handler can show another.
    showing.pop_front();
    if (box.onPressed) box.onPressed();
}

bool FakeBrowser::launch(const std::string& url) {
    opened.push_back(url);
    return true;
}

void FakeHost::install(Run& run) {
    run.provide<SettingsStore>(settings);
    run.provide<Storage>(storage);
    run.provide<AudioPlayer>(audio);
    run.provide<Http>(http);
    run.provide<Sockets>(sockets);
    run.provide<HostBridge>(bridge);
    run.provide<MessageBoxHelper>(messageBox);
    run.provide<Browser>(browser);
    // The hook captures this object, which must still exist when the run ends.
    HostLease::get().onRunEnd([this] {
        audio.stopAll();
        http.cancelAll();
        messageBox.showing.clear();
    });
}

}  // namespace zorvy
