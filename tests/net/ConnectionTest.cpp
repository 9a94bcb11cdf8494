// The game-server connection: over a real loopback socket, and over a fake one for what a real one seldom does.

#include <gmock/gmock.h>

#include "core/AppControl.h"
#include "core/EventSystem.h"
#include "core/ServerConfig.h"
#include "core/events/AppEvents.h"
#include "host/desktop/PosixSockets.h"
#include "net/HeartBeatManager.h"
#include "net/NetLoadingViewLogic.h"
#include "net/NetMessageSystem.h"
#include "protocol/FrameCodec.h"
#include "protocol/session.pb.h"
#include "protocol/system.pb.h"
#include "tests/support/FakePrompts.h"
#include "tests/support/LoopbackListener.h"
#include "tests/support/RunTest.h"

namespace zorvy {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// Seconds to advance so that the connection is polled. It is short beside the 20 and 30 second
// limits, but several such waits do add up in the timing tests.
constexpr double kPolls = 0.1;

// The type and the minutes left matter for a refusal only. The result of the encoder is
// dereferenced unchecked, which holds because so small a body fits the frame's length field.
std::string authAnswer(bool pass, int type = 0, int leftMin = 0) {
    pb::DseAuthState state;
    state.set_pass(pass);
    state.set_type(type);
    state.set_leftmin(leftMin);
    return *encodeServerFrame(pb::ID_DseAuthState, state.SerializeAsString());
}

// A frame is a four-byte length, a two-byte type, a two-byte index and then the body, so even an
// empty reply takes eight bytes.
std::string judgeReply(int res) {
    pb::DseFiveStarJudge reply;
    reply.set_res(res);
    return *encodeServerFrame(pb::ID_DseFiveStarJudge, reply.SerializeAsString());
}

std::string judgeRequest() {
    return *encodeClientFrame(pb::ID_DceFiveStarJudge, "");
}

/// A base, so that the sockets outlive the Run that uses them.
struct RealSockets {
    PosixSockets sockets;
};

class ConnectionTest : public RealSockets, public RunTest {
protected:
    ConnectionTest() {
        ServerConfig::get().UID = "1001";
        ServerConfig::get().SECRET = "密钥";
        ServerConfig::get().SERVER_PORT = server.port();
        // Puts the next heartbeat out of reach. Otherwise one could go out ahead of a request, and
        // the byte-for-byte comparisons would fail.
        HeartBeatManager::get().setDelta(INT64_MAX);
        // Detached, since no Subscription is kept to hold the listener. It writes to the fixture's
        // replies, which the tests read.
        net.listen<pb::DseFiveStarJudge>([this](const pb::DseFiveStarJudge& reply) { replies.push_back(reply.res()); })
            .detach();
    }

    // The length 0x0d is 13: seven bytes of "a,1001," and six for the two characters of the secret
    // in UTF-8. The s suffix is needed because the literal begins with a zero byte, which would
    // end a plain C string.
    std::string handshake() const {
        return fmt::format("tgw_17_forward\r\nHost: 127.0.0.1:{}\r\n\r\n", server.port()) + "\0\x0d"s + "a,1001,密钥";
    }

    LoopbackListener server;
    FakePrompts& prompts = FakePrompts::install();
    NetMessageSystem& net = NetMessageSystem::get();
    NetLoadingViewLogic& overlay = NetLoadingViewLogic::get();
    std::vector<int> replies;
};

class LoopbackTest : public ConnectionTest {
protected:
    // The sockets must be provided before init(), which starts connecting at once.
    LoopbackTest() {
        run.provide<Sockets>(sockets);
        net.init();
    }

    /// Takes the client's new connection, and gives what it wrote.
    std::string acceptClient() {
        // The client can connect and write before accept() is called, since the system completes a
        // loopback connection in the listener's backlog. The wait therefore comes first, and
        // receive() then finds the bytes already there.
        advance(kPolls);
        EXPECT_TRUE(server.accept());
        return server.receive();
    }

    // Compares everything the client wrote with the bare handshake, so a login also proves that no
    // older request was sent again on this connection.
    void logIn() {
        EXPECT_EQ(acceptClient(), handshake());
        serverSends(authAnswer(true));
    }

    void serverSends(std::string_view bytes) {
        server.send(bytes);
        advance(kPolls);
    }
};

TEST_F(LoopbackTest, TheHandshakeComesFirstAndByteForByte) {
    pb::DceGuide request;
    request.set_step(5);
    sendRequest(request, {.onlySend = true});
    // Changed after sending, yet the bytes expected below still carry step 5: the message is
    // encoded when it is sent, not when the connection is ready.
    request.set_step(6);

    const std::string type{static_cast<char>(pb::ID_DceGuide >> 8), static_cast<char>(pb::ID_DceGuide)};
    // The request follows the handshake without waiting for the auth answer. Its length 8 covers
    // two bytes of type, four fixed bytes and the two-byte body.
    EXPECT_EQ(acceptClient(), handshake() + "\0\x08"s + type + "\0\0\0\1\x08\x05"s);
    // The request was sent with onlySend, so this overlay belongs to the login itself and goes
    // down with the auth answer.
    EXPECT_TRUE(overlay.isShow());
    serverSends(authAnswer(true));
    EXPECT_FALSE(overlay.isShow());

    // Outlasts both the 20 second login limit and the 30 second reply limit: a request that is
    // only sent starts no wait that could rebuild the connection.
    advance(60);
    EXPECT_FALSE(server.accept());
    EXPECT_THAT(logLines, testing::Each(testing::Not(testing::HasSubstr("密钥"))));
}

TEST_F(LoopbackTest, FramesMayBeSplitAtAnyByteOrJoined) {
    logIn();
    // The frame in the middle has an empty body, which decodes to a result of 0. It shows that a
    // frame of nothing but its header is still delivered.
    const std::string stream = judgeReply(1) + *encodeServerFrame(pb::ID_DseFiveStarJudge, "") + judgeReply(300);
    // At cut 0 the first part is empty and all three frames arrive joined. Later cuts fall within
    // lengths, types, indexes and bodies, so the reader has to keep a partial frame between polls.
    for (std::size_t cut = 0; cut < stream.size(); ++cut) {
        replies.clear();
        serverSends(stream.substr(0, cut));
        serverSends(stream.substr(cut));
        EXPECT_THAT(replies, ElementsAre(1, 0, 300)) << "cut at " << cut;
    }
}

TEST_F(LoopbackTest, AnUnknownOrUndecodableMessageIsSkipped) {
    logIn();
    sendRequest(pb::DceFiveStarJudge{});
    // A message of a kind that this client does not know is no reply: the wait goes on.
    serverSends(*encodeServerFrame(7, "?"));
    EXPECT_EQ(overlay.count(), 1);
    // A lone field tag without its value cannot be parsed. The type is still the awaited one, so
    // the wait ends, although no listener is called.
    serverSends(*encodeServerFrame(pb::ID_DseFiveStarJudge, "\x08"));
    EXPECT_FALSE(overlay.isShow());
    // The skipped frames share one chunk with a good reply, which must still be delivered. The
    // empty auth answer, coming after the login, causes neither a dialog nor a new connection.
    serverSends(*encodeServerFrame(7, "?") + *encodeServerFrame(pb::ID_DseAuthState, "") + judgeReply(2));
    EXPECT_THAT(replies, ElementsAre(2));
    EXPECT_FALSE(server.accept());
    EXPECT_TRUE(prompts.dialogs.empty());
}

TEST_F(LoopbackTest, GarbageCausesReconnectsAndAtLastTheDialog) {
    // Read as big-endian lengths, the openings are impossible: "HTTP" is far too large, 3 is below
    // the four bytes of type and index, 0x01000001 is one above the maximum, and the last two are
    // 0xFFFFFFFF and 0. Each costs one attempt, and the fifth failure ends the series with the
    // dialog.
    for (const std::string& garbage : {"HTTP/1.1 400 Bad Request\r\n"s, "\0\0\0\3\2\0\0\0"s, "\1\0\0\1\2\0\0\0"s,
                                       std::string(64, '\xFF'), std::string(64, '\0')}) {
        EXPECT_TRUE(prompts.dialogs.empty());
        EXPECT_EQ(acceptClient(), handshake());
        serverSends(garbage);
    }
    EXPECT_EQ(prompts.dialogText(), "无法连接服务器，请重试");
    EXPECT_FALSE(overlay.isShow());

    prompts.pressRight();
    logIn();
    serverSends(judgeReply(3));
    EXPECT_THAT(replies, ElementsAre(3));
}

// In the first attempt 0.1 + 19 seconds stay below the limit of 20, and one second more passes it.
// After the fifth attempt the client waits for the player, so a further minute brings no
// connection.
TEST_F(LoopbackTest, ASilentServerIsGivenTwentySecondsFiveTimes) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        EXPECT_EQ(acceptClient(), handshake());
        advance(19);
        EXPECT_FALSE(server.accept());
        EXPECT_TRUE(prompts.dialogs.empty());
        advance(1);
    }
    EXPECT_EQ(prompts.dialogText(), "无法连接服务器，请重试");
    advance(60);
    EXPECT_FALSE(server.accept());
}

TEST_F(LoopbackTest, AnUnansweredRequestRebuildsTheConnectionAfterThirtySeconds) {
    logIn();
    sendRequest(pb::DceFiveStarJudge{});
    advance(29);
    EXPECT_EQ(server.receive(), judgeRequest());
    EXPECT_FALSE(server.accept());
    advance(1);
    // The login accepts only the handshake, so the unanswered request is given up and not
    // repeated. Its overlay goes with it.
    logIn();
    EXPECT_FALSE(overlay.isShow());
}

// The first request waits from 0. Two later ones are answered by about 28.2 seconds, and the last
// two seconds carry the first past 30. One reply lowers one wait, so the overlay stays up until
// the rebuild, which clears the old wait: 40 more seconds cause no second one.
TEST_F(LoopbackTest, RepliesToLaterRequestsDoNotPutOffTheRebuild) {
    logIn();
    sendRequest(pb::DceFiveStarJudge{});
    advance(20);
    for (int overlap = 0; overlap < 2; ++overlap) {
        sendRequest(pb::DceFiveStarJudge{});
        serverSends(judgeReply(overlap));
        advance(4);
    }
    EXPECT_TRUE(overlay.isShow());
    EXPECT_FALSE(server.accept());
    advance(2);
    logIn();
    EXPECT_FALSE(overlay.isShow());
    advance(40);
    EXPECT_FALSE(server.accept());
}

TEST_F(LoopbackTest, ADroppedConnectionIsNoticedAtTheNextRequestWhichSurvivesIt) {
    logIn();
    // Nine bytes are the header and only part of the body. This remainder must not survive into
    // the next connection, where it would spoil the first frame.
    serverSends(judgeReply(9).substr(0, 9));
    server.drop();
    advance(5);
    EXPECT_TRUE(prompts.dialogs.empty());

    // The drop went unreported for five seconds because nobody was waiting. The request brings up
    // the dialog and stays queued, to follow the next handshake.
    sendRequest(pb::DceFiveStarJudge{});
    advance(kPolls);
    EXPECT_EQ(prompts.dialogText(), "服务器断开连接");
    EXPECT_FALSE(overlay.isShow());

    prompts.dismiss();
    EXPECT_EQ(acceptClient(), handshake() + judgeRequest());
    serverSends(authAnswer(true) + judgeReply(4));
    EXPECT_THAT(replies, ElementsAre(4));
}

TEST_F(LoopbackTest, TheTenthFailedSeriesOffersOnlyARestart) {
    server.stopListening();
    // With nobody listening a connect is refused at once, so a whole series of attempts fails
    // within a second. Each press starts the next series, and nine of them still offer a retry.
    for (int series = 1; series < 10; ++series) {
        advance(1);
        ASSERT_EQ(prompts.dialogText(), "无法连接服务器，请重试");
        prompts.pressRight();
    }
    advance(1);
    // A request made while the dialog is open must not stack a second one on it.
    sendRequest(pb::DceFiveStarJudge{});
    ASSERT_EQ(prompts.dialogs.size(), 1u);
    EXPECT_EQ(prompts.dialogText(), "无法连接服务器，请重启游戏");
    prompts.pressRight();
    EXPECT_TRUE(AppControl::get().restartRequested());
}

TEST_F(LoopbackTest, ARefusalIsExplainedAndCausesNoReconnect) {
    acceptClient();
    // Three refusals arrive in one chunk, but only the first is acted on. Its 90 minutes appear as
    // 90 / 60 = 1.50 hours.
    serverSends(authAnswer(false, 2, 90) + authAnswer(false, 1) + authAnswer(false, 1));
    EXPECT_THAT(prompts.toasts, ElementsAre("账号已封停，预计1.50小时后解封！"));
    EXPECT_EQ(prompts.dialogsOpened, 1);
    EXPECT_EQ(prompts.dialogText(), "无法连接服务器，请重启游戏");
    advance(60);
    EXPECT_FALSE(server.accept());
}

TEST_F(LoopbackTest, AListenerMayStartAnotherConnection) {
    logIn();
    // Calls init() from inside the dispatch of a frame. The second reply in the same chunk belongs
    // to the connection just replaced, so it must not be delivered.
    const Subscription restarter = net.listen<pb::DseFiveStarJudge>([this] { net.init(); });
    serverSends(judgeReply(1) + judgeReply(2));
    EXPECT_THAT(replies, ElementsAre(1));
    logIn();
    EXPECT_FALSE(server.accept());
}

class FakeSocketTest : public ConnectionTest {
protected:
    // Connects here and not in a constructor, so that a test can first script how the fake socket
    // behaves. What the client wrote so far is cleared, and later comparisons see only the test's
    // own requests.
    FakeConnection& logIn() {
        net.init();
        FakeConnection& connection = host.sockets.connections.back();
        connection.toClient = authAnswer(true);
        advance(kPolls);
        connection.fromClient.clear();
        return connection;
    }
};

TEST_F(FakeSocketTest, AShortWriteKeepsTheRestAndANewConnectionGetsWholeFrames) {
    FakeConnection& connection = logIn();
    // Two requests of eight bytes each need six writes at three bytes a time, so the unsent rest
    // has to be kept in order between polls.
    connection.bytesPerWrite = 3;
    sendRequest(pb::DceFiveStarJudge{});
    sendRequest(pb::DceFiveStarJudge{});
    advance(1);
    EXPECT_EQ(connection.fromClient, judgeRequest() + judgeRequest());

    connection.bytesPerWrite = 1;
    sendRequest(pb::DceFiveStarJudge{});
    advance(kPolls);
    // The eight-byte frame is only partly written when the read fails. The new connection must get
    // it again from its first byte, as the server cannot join halves from two connections.
    connection.readEnd = TcpSocket::ReadEnd::Error;
    advance(1);
    EXPECT_EQ(host.sockets.connections.back().fromClient, handshake() + judgeRequest());
}

TEST_F(FakeSocketTest, AFailedWriteDropsTheQueueAndIsReportedOnce) {
    int reports = 0;
    const Subscription listener =
        EventSystem::get().registerEventListener<event::Socket_Send_Error>([&] { ++reports; });
    // Having no byte count makes the write fail. Unlike after a failed read, the queue is dropped:
    // the second connection receives the handshake alone, and two queued requests yield one
    // report.
    logIn().bytesPerWrite = std::nullopt;
    sendRequest(pb::DceFiveStarJudge{});
    sendRequest(pb::DceFiveStarJudge{});
    advance(1);
    EXPECT_EQ(reports, 1);
    ASSERT_EQ(host.sockets.connections.size(), 2u);
    EXPECT_EQ(host.sockets.connections.back().fromClient, handshake());
}

TEST_F(FakeSocketTest, AnOversizedRequestIsRefusedWithoutLeavingTheOverlayUp) {
    FakeConnection& connection = logIn();
    pb::DceGuide request;
    // An unknown field is serialized with the message, which gives a body of 70,000 bytes without
    // a suitable field. That exceeds the 65,535 that the two-byte length can express.
    request.GetReflection()->MutableUnknownFields(&request)->AddLengthDelimited(9, std::string(70'000, 'x'));
    sendRequest(request);
    advance(kPolls);
    EXPECT_EQ(connection.fromClient, "");
    EXPECT_FALSE(overlay.isShow());
}

TEST_F(FakeSocketTest, AConnectThatHangsIsGivenUpAfterTwentySeconds) {
    // Set before init() so that it applies to the first connection. That one is left alone at 19.5
    // seconds, and at 20.5 it has been closed and replaced.
    host.sockets.nextProgress = TcpSocket::Progress::Connecting;
    net.init();
    advance(19.5);
    EXPECT_EQ(host.sockets.connections.size(), 1u);
    advance(1);
    EXPECT_EQ(host.sockets.connections.size(), 2u);
    EXPECT_TRUE(host.sockets.connections.front().closedByClient);
}

TEST_F(FakeSocketTest, ARequestReopensAClosedConnection) {
    FakeConnection& old = logIn();
    net.clear();
    EXPECT_TRUE(old.closedByClient);
    sendRequest(pb::DceFiveStarJudge{});
    advance(kPolls);
    EXPECT_EQ(host.sockets.connections.back().fromClient, handshake() + judgeRequest());
}

}  // namespace
}  // namespace zorvy
