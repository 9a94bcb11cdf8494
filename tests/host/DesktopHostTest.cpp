/*
 * Runs the desktop host against real files, loopback sockets, an HTTP server on its own thread and
 * SDL. DesktopHostTest builds one host and installs it into a run; the tests then reach its
 * services through the global get() accessors. Results arrive while the host is polled, so a test
 * starts some work, drives poll() or settle(), and then checks what was heard. DesktopHttpTest
 * adds the server and a fetch() that wraps this cycle for one request. Sound and video are moved
 * on by the seconds passed to them, not by a clock.
 */
#include "host/desktop/DesktopHost.h"

#include <SDL2/SDL.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <thread>

#include "base/Files.h"
#include "base/Log.h"
#include "base/Resources.h"
#include "host/AppLifecycle.h"
#include "host/MessageBoxHelper.h"
#include "host/Notifications.h"
#include "host/VideoPlayer.h"
#include "host/desktop/FileSettingsStore.h"
#include "host/desktop/MixerAudio.h"
#include "tests/support/LoopbackListener.h"
#include "tests/support/RunTest.h"

namespace zorvy {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class DesktopHostTest : public testing::Test {
protected:
    // Runs after the members below are built, so the host exists before it is installed.
    DesktopHostTest() { restart(); }

    // Ends the current run and installs the same host into a fresh one. The old run is gone before
    // the new one is made, so the two never overlap.
    void restart() {
        run.reset();
        desktop.install(run.emplace());
    }

    // Polls at least once, then goes on until nothing is in flight, yielding so that other threads
    // get on with their part. There is no time limit: work that waits for something the test has
    // yet to do would hang here.
    void settle() {
        do {
            desktop.poll(0);
            std::this_thread::yield();
        } while (desktop.hasIoInFlight());
    }

    FakeStorage scratch;
    // Needs scratch, and desktop needs folder, so the order of these members matters.
    fs::path folder = scratch.writableFolder();
    DesktopHost desktop{{.dataFolder = folder, .interactive = false}};
    // Declared last so that it is destroyed first, while the host installed into it still exists.
    std::optional<zorvy::Run> run;
};

TEST_F(DesktopHostTest, SettingsAreOwnerOnlyAndSurviveTheProgram) {
    // Quotes, a line break and text beyond ASCII have to survive the escaping in the file.
    SettingsStore::get().setString("name", "提督\n\"1\"");
    // Below the smallest 32-bit integer, about -2.1 billion, so a narrower type on the way would
    // change it.
    SettingsStore::get().setInteger("big", -5'000'000'000);
    SettingsStore::get().setBool("flag", true);

    // A second store reads the file while the first is still in use, so the values must have
    // reached the disk without a closing save.
    const FileSettingsStore reread(folder / "settings.json");
    EXPECT_EQ(reread.getString("name"), "提督\n\"1\"");
    EXPECT_EQ(reread.getInteger("big"), -5'000'000'000);
    EXPECT_TRUE(reread.getBool("flag"));
    // Text that is not a number gives the caller's default.
    EXPECT_EQ(reread.getInteger("name", 7), 7);
    EXPECT_EQ(fs::status(folder / "settings.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(DesktopHostTest, ADamagedSettingsFileIsSetAside) {
    // In turn: cut off inside a key, empty, JSON with an array at the top, and an object as a
    // value. In the first and last the pair for "a" is complete, yet it must not be salvaged.
    for (const char* damaged : {"{\"a\": \"1\", \"b", "", "[1]", "{\"a\": \"1\", \"b\": {}}"}) {
        ASSERT_TRUE(writeFileAtomically(folder / "other.json", damaged));
        EXPECT_FALSE(FileSettingsStore(folder / "other.json").contains("a")) << damaged;
        // The bytes are kept unchanged under the new name, and each round replaces the copy left
        // by the round before.
        EXPECT_EQ(*readFile(folder / "other.json.damaged"), damaged);
    }
}

// Does without the fixture, because the damaged file must be in place before the host is built.
TEST(DesktopHostStartTest, AClientWithADamagedSettingsFileStartsWithDefaultsAndSavesAfresh) {
    FakeStorage scratch;
    const fs::path folder = scratch.writableFolder();
    ASSERT_TRUE(writeFileAtomically(folder / "settings.json", "{\"volume\": \"0.3\", \"bro"));
    DesktopHost desktop{{.dataFolder = folder, .interactive = false}};
    zorvy::Run run;
    desktop.install(run);
    EXPECT_FALSE(SettingsStore::get().contains("volume"));
    // The old 0.3 is lost with the damaged file, so the default of 8 comes back.
    EXPECT_EQ(SettingsStore::get().getInteger("volume", 8), 8);
    SettingsStore::get().setInteger("volume", 5);
    // Read from disk by a new store, which shows that saving works again after the damaged start.
    EXPECT_EQ(FileSettingsStore(folder / "settings.json").getInteger("volume"), 5);
    EXPECT_TRUE(fs::exists(folder / "settings.json.damaged"));
}

TEST_F(DesktopHostTest, MinimisingGoesToTheBackgroundAndRemindersAndMessagesComeFromThePoll) {
    std::string heard;
    const Subscription background = AppLifecycle::get().enteredBackground.connect([&] { heard += 'b'; });
    const Subscription foreground = AppLifecycle::get().enteredForeground.connect([&] { heard += 'f'; });
    std::vector<std::string> lines;
    const Subscription logging =
        Log::get().lines.connect([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    // The repeated minimise must not be announced twice, hence "bf" and not "bbf".
    for (const Uint8 event : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
        SDL_Event minimised{.window = {.type = SDL_WINDOWEVENT, .event = event}};
        SDL_PushEvent(&minimised);
        desktop.poll(0);
    }
    // Leaves no window event behind that the polls below would also handle.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    EXPECT_EQ(heard, "bf");

    Notifications::get().schedule({.key = "oil", .title = "油料已满", .body = "舰队可以出航了", .delaySeconds = 2});
    // Due before the other reminder, so if remove() failed its text would be in the log by the
    // end.
    Notifications::get().schedule({.key = "gift", .title = "礼包", .body = "x", .delaySeconds = 1});
    Notifications::get().remove("gift");
    bool pressed = false;
    MessageBoxHelper::get().show(
        {.title = "网络异常", .message = "请检查网络", .button = "确定", .onPressed = [&] { pressed = true; }});
    // show() itself must not call back; the press comes from a later poll.
    EXPECT_FALSE(pressed);
    // Five steps of 0.5 make 2.5 seconds, past the 2 second delay of the reminder that is left.
    for (int i = 0; i < 5; ++i) desktop.poll(0.5);
    EXPECT_TRUE(pressed);
    EXPECT_EQ(std::ranges::count(lines, "notification: 油料已满 舰队可以出航了"), 1);
    EXPECT_EQ(
        std::ranges::count_if(lines, [](const std::string& line) { return line.find("礼包") != std::string::npos; }),
        0);
    // A reminder that was shown is no longer pending.
    EXPECT_TRUE(Notifications::get().pending().empty());
}

TEST_F(DesktopHostTest, OnlyWebAddressesAreOpened) {
    // A semicolon is legal in a query and must not get the address refused.
    EXPECT_TRUE(Browser::get().openUrl("https://example.org/store?id=1;reboot"));
    for (const char* url : {"", "file:///etc/passwd", "--help", "/bin/sh", "http://a\nb"}) {
        EXPECT_FALSE(Browser::get().openUrl(url)) << url;
    }
}

TEST_F(DesktopHostTest, ANameIsLookedUpAndAnAnswerIsWaitedFor) {
    LoopbackListener server;
    // Where "localhost" also has an IPv6 address, nothing listens on that one.
    const auto socket = Sockets::get().connect("localhost", server.port());
    // connect() returns before the connection is made.
    EXPECT_TRUE(desktop.hasIoInFlight());
    settle();
    ASSERT_EQ(socket->pollConnect(), TcpSocket::Progress::Connected);
    ASSERT_TRUE(server.accept());

    EXPECT_EQ(socket->write("ping"), 4u);
    // Waiting for the peer's answer counts as work in flight; without that, settle() could return
    // before "pong" came.
    EXPECT_TRUE(desktop.hasIoInFlight());
    EXPECT_EQ(server.receive(), "ping");
    server.send("pong");
    server.drop();
    settle();
    std::string answer;
    // One read both hands over the last bytes and reports the close, so data sent just before
    // closing is not lost.
    EXPECT_EQ(socket->read(answer), TcpSocket::ReadEnd::Closed);
    EXPECT_EQ(answer, "pong");
}

TEST_F(DesktopHostTest, AConnectToNowhereFails) {
    LoopbackListener server;
    server.stopListening();
    // The first port is valid but has no listener; the others are out of range. 70000 cut to 16
    // bits would be 4464, so it must be refused and not shortened.
    for (const int port : {server.port(), 0, -1, 70000}) {
        const auto socket = Sockets::get().connect("127.0.0.1", port);
        settle();
        EXPECT_EQ(socket->pollConnect(), TcpSocket::Progress::Failed) << port;
        EXPECT_FALSE(socket->write("x"));
    }
}

class DesktopHttpTest : public DesktopHostTest {
protected:
    // The handlers are set before the thread starts, and the constructor waits for the server to
    // run, so the first request of a test finds it ready.
    DesktopHttpTest() {
        server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            // Answers with the type and the body together, so one comparison checks both.
            response.set_content(request.get_header_value("Content-Type") + " " + request.body, "text/plain");
        });
        server.Get("/big", [this](const auto&, auto& response) { response.set_content(big, "text/plain"); });
        server.Get("/moved", [](const auto&, auto& response) { response.set_redirect("/big"); });
        // A connection ends after one request, so no idle one is left open between requests.
        server.set_keep_alive_max_count(1);
        // The system picks a free port, known here before the thread starts listening.
        base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        serving = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    // The run goes first, ending its requests while the server still answers. stop() then makes
    // the listening call return, and the join must follow because destroying a joinable thread
    // ends the program.
    ~DesktopHttpTest() override {
        run.reset();
        server.stop();
        serving.join();
    }

    // Sends one request and waits for its outcome, which is copied out of the callback. With no
    // callback, value() throws and the test fails.
    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> outcome;
        Http::get().send(std::move(request), [&](const HttpResponse& response) { outcome = response; });
        // The callback must not come from inside send(), even for an address that fails at once.
        EXPECT_FALSE(outcome);
        settle();
        return outcome.value();
    }

    // The server thread reads this through the handler, so it is constant and outlives the server
    // declared after it.
    const std::string big = std::string(300'000, 'z');
    httplib::Server server;
    std::string base;
    std::thread serving;
};

TEST_F(DesktopHttpTest, AFormIsPostedAndFailuresAreToldApart) {
    // No content type is given; a body is sent as a form by default.
    EXPECT_EQ(fetch({.method = HttpMethod::Post, .url = base + "/echo", .body = "a=1&b=%26"}).body,
              "application/x-www-form-urlencoded a=1&b=%26");
    EXPECT_EQ(fetch({.method = HttpMethod::Post, .url = base + "/echo"}).status, 200);
    EXPECT_EQ(fetch({.url = base + "/missing"}).status, 404);
    // An error status such as 404 counts as an answer, while a refused connection, a foreign
    // scheme or an empty address does not.
    for (const char* url : {"http://127.0.0.1:1/", "file:///etc/hostname", ""}) {
        EXPECT_FALSE(fetch({.url = url}).answered()) << url;
    }
}

TEST_F(DesktopHttpTest, ADownloadReplacesItsFileOnlyWhenWhole) {
    // Nothing in this test creates res/art, so the download has to.
    const fs::path file = folder / "res/art/big.bin";
    std::pair<std::int64_t, std::int64_t> progress;
    const auto onProgress = [&](std::int64_t received, std::int64_t total) { progress = {received, total}; };
    EXPECT_TRUE(fetch({.url = base + "/moved", .downloadTo = file, .onProgress = onProgress}).succeeded());
    // The last report must name the full size twice, 300000 of 300000, also after the redirect.
    EXPECT_THAT(progress, testing::Pair(big.size(), big.size()));

    EXPECT_EQ(fetch({.url = base + "/missing", .downloadTo = file}).status, 404);
    // A file stands where a folder is needed, so the body cannot be stored and the request fails
    // although the server replied.
    EXPECT_FALSE(fetch({.url = base + "/big", .downloadTo = file / "under a file"}).answered());

    LoopbackListener cutShort;
    std::optional<HttpResponse> outcome;
    // Not done with fetch(), whose settle() would wait for an answer that this test has yet to
    // send.
    Http::get().send({.url = fmt::format("http://127.0.0.1:{}/", cutShort.port()), .downloadTo = file},
                     [&](const HttpResponse& response) { outcome = response; });
    while (!cutShort.accept()) desktop.poll(0);
    while (cutShort.receive().empty()) desktop.poll(0);
    // Promises 100 bytes and delivers 9 before the connection drops.
    cutShort.send("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly this");
    cutShort.drop();
    settle();
    EXPECT_FALSE(outcome.value().answered());

    // None of the three failures touched the finished file.
    EXPECT_EQ(*readFile(file), big);
    // A single entry in the folder means that no partial download was left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
}

TEST_F(DesktopHttpTest, NothingIsHeardOfACancelledRequestOrOneOfAnEndedRun) {
    const auto never = [](const HttpResponse&) { ADD_FAILURE(); };
    // Declared before send() because the progress callback captures it by reference, and uses it
    // to cancel the request from inside that request's own callback.
    HttpRequestId id = 0;
    id = Http::get().send({.url = base + "/big", .onProgress = [&](auto, auto) { Http::get().cancel(id); }}, never);
    settle();

    Http::get().send({.url = base + "/big"}, never);
    // Ends the run with the request still under way; the host lives on but must drop it.
    restart();
    EXPECT_FALSE(desktop.hasIoInFlight());
}

/// One second of silence at 8000 Hz.
std::string silentWav() {
    // The s suffix keeps the zero bytes, at which a plain C string would end. 0x80 is the middle
    // of unsigned 8-bit samples and so is silence.
    return "RIFF\x64\x1f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\x40\x1f\0\0"s +
           std::string(8000, '\x80');
}

TEST_F(DesktopHostTest, SoundsTakeTheirTimeAndEndWithOrWithoutADevice) {
    ASSERT_TRUE(writeFileAtomically(folder / "sounds/horn.wav", silentWav()));
    Resources::get().addFolder(folder);
    // SDL's dummy driver accepts sound without hardware. It is set before the first device is
    // opened.
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    for (const bool useDevice : {false, true}) {
        MixerAudio audio(useDevice);
        ASSERT_EQ(audio.hasDevice(), useDevice);
        std::vector<std::string> ended;
        const auto play = [&](const char* label, bool loop) {
            // The file on disk is horn.wav, so a sound asked for as mp3 must be found under the
            // other ending.
            const AudioId id = audio.play("sounds/horn.mp3", loop, 1);
            audio.setFinishCallback(id, [&ended, label] { ended.push_back(label); });
            return id;
        };
        EXPECT_NEAR(audio.getDuration(play("once", false)), 1, 0.01);
        const AudioId music = play("music", true);
        const AudioId paused = play("paused", false);
        audio.stop(play("stopped", false));
        // Leaves 0.25 seconds, so this one ends in the first poll, ahead of "once", which started
        // earlier.
        audio.setCurrentTime(play("skipped", false), 0.75);
        audio.pause(paused);

        audio.poll(0.5);
        audio.poll(0.75);
        EXPECT_THAT(ended, testing::ElementsAre("skipped", "once"));
        // The loop has run 1.25 seconds in a 1 second sound and so stands at 0.25.
        EXPECT_NEAR(audio.getCurrentTime(music), 0.25, 0.01);

        audio.resumeAll();
        audio.setLoop(music, false);
        // The music has 0.75 seconds left and the paused sound its full second, so 1.1 ends both.
        // "stopped" stays out of the list: stopping is not finishing.
        audio.poll(1.1);
        EXPECT_THAT(ended, testing::ElementsAre("skipped", "once", "music", "paused"));
    }
}

TEST_F(DesktopHostTest, AVideoShowsItsPicturesOnTimeAndEnds) {
    // Three 16 by 16 pictures at 10 a second, 0.3 seconds in all. Each has 256 bytes of brightness
    // and two colour planes of 256, where 0x80 means no colour; 0x10 is black and 0xEB white in
    // video range.
    std::string film = "YUV4MPEG2 W16 H16 F10:1 Ip A1:1 C444\n";
    for (const char brightness : {'\x10', '\xEB', '\x10'}) {
        film += "FRAME\n" + std::string(256, brightness) + std::string(512, '\x80');
    }
    ASSERT_TRUE(writeFileAtomically(folder / "film.y4m", film));

    const auto video = VideoPlayer::get().open(folder / "film.y4m");
    ASSERT_TRUE(video->advance(0.01));
    ASSERT_EQ(video->frame().rgba.size(), 16 * 16 * 4u);
    EXPECT_LT(video->frame().rgba[0], 5);
    // 0.06 seconds in, the second picture is not due until 0.1.
    EXPECT_FALSE(video->advance(0.05));
    video->setPaused(true);
    // Time passed while paused does not count, or the film would be over here.
    EXPECT_FALSE(video->advance(10));
    video->setPaused(false);
    // 0.11 seconds of playing time, so the white picture is due.
    EXPECT_TRUE(video->advance(0.05));
    EXPECT_GT(video->frame().rgba[0], 250);
    EXPECT_FALSE(video->hasEnded());
    video->advance(0.2);
    EXPECT_TRUE(video->hasEnded());

    ASSERT_TRUE(writeFileAtomically(folder / "broken.mp4", "not a video"));
    // A file that cannot be played gives a player that has already ended, so callers follow the
    // same path as after a film.
    EXPECT_TRUE(VideoPlayer::get().open(folder / "broken.mp4")->hasEnded());
    EXPECT_TRUE(VideoPlayer::get().open(folder / "missing.mp4")->hasEnded());
}

/// How much the grey of a picture varies, 0 for a plain colour, and its average; from a sample of its pixels.
std::pair<double, double> spreadAndMean(const VideoFrame& frame) {
    // 13 does not divide the films' width of 960, so the sampled columns shift from row to row.
    constexpr std::size_t kEvery = 13;
    double sum = 0;
    double squares = 0;
    int count = 0;
    const std::uint8_t* pixel = frame.rgba.data();
    for (std::size_t i = 0, end = frame.rgba.size() / 4; i < end; i += kEvery, ++count) {
        const double grey = (pixel[i * 4] + pixel[i * 4 + 1] + pixel[i * 4 + 2]) / 3.0;
        sum += grey;
        squares += grey * grey;
    }
    const double mean = sum / count;
    // The standard deviation, as the root of the mean square less the squared mean. Greys of 0 and
    // 200 give a mean of 100 and a spread of sqrt(20000 - 10000) = 100. The frame must not be
    // empty, since count divides.
    return {std::sqrt(squares / count - mean * mean), mean};
}

/// The average change of a colour channel between two pictures, from a sample.
double difference(const VideoFrame& a, const VideoFrame& b) {
    // 11 is no multiple of 4, so the samples take turns among the four channels. Both pictures
    // must have the same size.
    constexpr std::size_t kEvery = 11;
    double total = 0;
    int count = 0;
    for (std::size_t i = 0, end = a.rgba.size(); i < end; i += kEvery, ++count) {
        total += std::abs(a.rgba.data()[i] - b.rgba.data()[i]);
    }
    return total / count;
}

TEST_F(DesktopHostTest, TheBuiltFilmsPlayToTheirEndWithPicturesOfTheScene) {
    constexpr double kPicture = 1.0 / 30;
    constexpr int kLookAtEvery = 10;
    for (const char* name : {"video/cg.mp4", "video/cg1.mp4", "video/cg2.mp4"}) {
        SCOPED_TRACE(name);
        const std::optional<fs::path> file = Resources::get().find(name);
        ASSERT_TRUE(file) << "the build makes the films into the folder of generated resources";
        const auto video = VideoPlayer::get().open(*file);
        ASSERT_FALSE(video->hasEnded());

        std::optional<VideoFrame> first;
        int pictures = 0;
        double played = 0;
        double leastSpread = 255;
        double mostChange = 0;
        // The limit of 10 seconds stops a film that never reports its end; the check after the
        // loop then fails.
        while (!video->hasEnded() && played < 10) {
            played += kPicture;
            // False means that no new picture is due after this step.
            if (!video->advance(kPicture)) continue;
            const VideoFrame& frame = video->frame();
            ASSERT_EQ(frame.width, 960);
            ASSERT_EQ(frame.height, 640);
            ASSERT_EQ(frame.rgba.size(), 960 * 640 * 4u);
            // Counts each picture but examines the 1st, 11th, 21st and so on, which keeps the test
            // quick.
            if (pictures++ % kLookAtEvery != 0) continue;
            const auto [spread, mean] = spreadAndMean(frame);
            leastSpread = std::min(leastSpread, spread);
            EXPECT_GT(mean, 20) << "picture " << pictures;
            EXPECT_LT(mean, 235) << "picture " << pictures;
            // A copy, because the player moves on to other pictures.
            if (!first) first = frame;
            mostChange = std::max(mostChange, difference(*first, frame));
        }
        EXPECT_TRUE(video->hasEnded());
        EXPECT_GE(played, 3);
        EXPECT_LE(played, 6.1);
        EXPECT_NEAR(pictures, played * 30, 4) << "30 pictures a second";
        EXPECT_GT(leastSpread, 15) << "every picture shows something, not a plain colour";
        EXPECT_GT(mostChange, 3) << "the scene moves";
    }
}

}  // namespace
}  // namespace zorvy
