#pragma once

// A device that lives in memory: it records what the game asks of it, and answers when a test tells it to.

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/AudioPlayer.h"
#include "host/Browser.h"
#include "host/HostBridge.h"
#include "host/Http.h"
#include "host/MessageBoxHelper.h"
#include "host/SettingsStore.h"
#include "host/Sockets.h"
#include "host/Storage.h"

namespace zorvy {

/// Every sound lasts one second, which advance() lets pass.
class FakeAudio final : public AudioPlayer {
public:
    std::vector<std::string> played;

private:
    double load(const std::string& name) override;
};

/// A temporary folder, made on first use and removed with the fake.
class FakeStorage final : public Storage {
public:
    ~FakeStorage() override;
    std::filesystem::path writableFolder() override { return folder("writable"); }
    std::filesystem::path externalFolder() override { return folder("external"); }

private:
    std::filesystem::path folder(std::string_view name);

    std::filesystem::path root_;
};

class FakeHttp final : public Http {
public:
    HttpRequestId send(HttpRequest request, Completion done) override;
    void cancel(HttpRequestId id) override;
    void cancelAll() { waiting_.clear(); }

    /// Completes the oldest waiting request whose address contains `urlPart`; status 0 means no answer. Fails the
    /// test when there is none.
    void answer(std::string_view urlPart, int status, std::string body = {});
    std::size_t waitingCount() const { return waiting_.size(); }

    std::vector<HttpRequest> requests;  // Every request, oldest first.

private:
    std::map<HttpRequestId, Completion> waiting_;
};

/// The far end of one fake connection.
struct FakeConnection {
    std::string host;
    int port = 0;
    TcpSocket::Progress progress = TcpSocket::Progress::Connected;
    std::string toClient;
    TcpSocket::ReadEnd readEnd = TcpSocket::ReadEnd::Drained;
    std::string fromClient;
    std::optional<std::size_t> bytesPerWrite = SIZE_MAX;  // Nothing: every write fails.
    bool closedByClient = false;
};

class FakeSockets final : public Sockets {
public:
    std::unique_ptr<TcpSocket> connect(const std::string& host, int port) override;

    std::deque<FakeConnection> connections;
    TcpSocket::Progress nextProgress = TcpSocket::Progress::Connected;  // How new connections start.
};

/// Records every call. A call succeeds with an empty result unless answer() says otherwise.
class RecordingBridge final : public HostBridge {
public:
    std::optional<std::string> call(const BridgeCall& call) override;

    /// Sets the result of a method; nothing makes it fail.
    void answer(const std::string& method, std::optional<std::string> result) { results_[method] = std::move(result); }
    std::vector<BridgeCall> callsTo(std::string_view method) const;

    std::vector<BridgeCall> calls;

private:
    std::map<std::string, std::optional<std::string>> results_;
};

class FakeMessageBox final : public MessageBoxHelper {
public:
    void show(MessageBoxRequest request) override { showing.push_back(std::move(request)); }

    /// Presses the button of the oldest box. Fails the test when there is none.
    void press();

    std::deque<MessageBoxRequest> showing;
};

class FakeBrowser final : public Browser {
public:
    std::vector<std::string> opened;

private:
    bool launch(const std::string& url) override;
};

/// HostInfo, AppLifecycle, Reachability, Clipboard, Notifications and VideoPlayer need no fake: a test uses the plain
/// service, as in `HostInfo::get().setPlatform(PlatformKind::Android)`.
class FakeHost {
public:
    /// As on a real device, the settings and the folders outlast the Run, and what was waiting ends with it.
    void install(Run& run);

    SettingsStore settings;
    FakeStorage storage;
    FakeAudio audio;
    FakeHttp http;
    FakeSockets sockets;
    RecordingBridge bridge;
    FakeMessageBox messageBox;
    FakeBrowser browser;
};

}  // namespace zorvy
