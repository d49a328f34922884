#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "cli/ScpiSocketServer.h"
#include "platform/FakeTickSource.h"
#include "platform/ManualTimerHost.h"
#include "platform/RecordingDriver.h"
#include "scpi/ScpiEngine.h"
#include "steps/StepPlayer.h"
#include "tests/fixtures/GeneratorOn.h"

namespace {

// A TCP client of the server, blocking.
class Client {
  public:
    explicit Client(uint16_t port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(port);
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    }
    ~Client() { Close(); }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    void Send(const std::string& bytes) {
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t n = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            ASSERT_GT(n, 0);
            done += static_cast<std::size_t>(n);
        }
    }
    // Sends without waiting; false once the connection takes no more.
    bool SendWhatFits(const std::string& bytes) {
        return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT) ==
               static_cast<ssize_t>(bytes.size());
    }
    // One line without its end; "" when the server closed the connection.
    std::string ReadLine() {
        std::string line;
        char c;
        while (::recv(fd_, &c, 1, 0) == 1) {
            if (c == '\n') return line;
            line += c;
        }
        return line;
    }
    std::string Query(const std::string& message) {
        Send(message + "\n");
        return ReadLine();
    }
    void Close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

  private:
    int fd_;
};

// A server on a free loopback port, run on its own thread.
class ScpiSocketServerTest : public GeneratorOn<TRecordingDriver> {
  protected:
    TScpiEngine engine{*gen, ZyPanelScpiIdentity("0")};
    TScpiSocketServer server{engine, "127.0.0.1", 0};
    std::thread thread{[this] { server.Run(); }};

    void TearDown() override {
        server.Stop();
        if (thread.joinable()) thread.join();
        GeneratorOn::TearDown();
    }
};

TEST_F(ScpiSocketServerTest, ServesOneClientAndRefusesASecond) {
    Client first(server.Port());
    EXPECT_EQ(first.Query("FREQ 2 MHZ;FREQ?"), "2000000");
    Client second(server.Port());
    EXPECT_EQ(second.ReadLine(), "-200,\"Execution error;another client is connected\"");
    EXPECT_EQ(second.ReadLine(), "");  // closed
    EXPECT_EQ(first.Query("*IDN?"), "ZyPanel,TAYRA-9,0,0");
    first.Close();
    Client third(server.Port());
    EXPECT_EQ(third.Query("FREQ?"), "2000000");
}

TEST_F(ScpiSocketServerTest, ALineOver64KiBIsRefusedAndTheConnectionStaysUsable) {
    Client client(server.Port());
    client.Send("FREQ 3 MHZ;" + std::string(70000, ' ') + "\n");
    EXPECT_EQ(client.Query("SYST:ERR?;:FREQ?"),
              "-223,\"Too much data;line longer than 65536 bytes\";1000000");
}

TEST_F(ScpiSocketServerTest, AClientLeavingMidLineLeavesNothingBehind) {
    {
        Client leaving(server.Port());
        leaving.Send("FREQ 4 MHZ");
    }
    Client next(server.Port());
    EXPECT_EQ(next.Query("FREQ?"), "1000000");
}

TEST_F(ScpiSocketServerTest, AClientThatStallsOrReadsNothingHoldsNothingUp) {
    Client stalling(server.Port());
    stalling.Send("FREQ");
    Client greedy(server.Port());  // refused while the first one stalls
    EXPECT_EQ(greedy.ReadLine().substr(0, 4), "-200");
    EXPECT_EQ(stalling.Query(" 5 MHZ;FREQ?"), "5000000");
    // Queries whose answers are never read, as many as the connection takes.
    std::size_t sent = 0;
    for (std::string queries; sent < (64u << 20); sent += queries.size()) {
        queries.clear();
        for (int i = 0; i < 4096; ++i) queries += "*IDN?\n";
        if (!stalling.SendWhatFits(queries)) break;
    }
    EXPECT_LT(sent, 64u << 20);  // the server stopped reading
    // Stop (in TearDown) still ends the server.
}

// SIGTERM while settings are queued: the server ends after the message in
// progress, with its answer, and runs none of the others.
TEST_F(ScpiSocketServerTest, StopEndsTheServerAfterTheMessageInProgress) {
    int ran = 0;
    engine.AfterChange = [this, &ran] {
        if (++ran == 1) server.Stop();
    };
    Client client(server.Port());
    std::string queued = "FREQ 2 MHZ;FREQ?\n";
    for (int i = 0; i < 300; ++i) queued += "FREQ 3 MHZ;FREQ?\n";
    client.Send(queued);
    EXPECT_EQ(client.ReadLine(), "2000000");
    thread.join();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(A().Frequency(), 2000.0);
}

// A step list playing on the server's idle turns (50 ms of its own time per
// turn): a message waiting on *OPC? holds back the client's next lines until
// the list has played, and a client that leaves meanwhile takes its answer
// along.
class ScpiSocketServerListTest : public GeneratorOn<TRecordingDriver> {
  protected:
    TManualTimerHost listTimers;
    TFakeTickSource listTicks;
    TStepPlayer player{*gen, listTimers, listTicks};
    TScpiEngine engine{*gen, ZyPanelScpiIdentity("0")};
    TScpiSocketServer server{engine, "127.0.0.1", 0};
    bool ready = [this] {
        engine.SetStepPlayer(&player);
        server.SetIdle(1, [this] {
            listTicks.Advance(50);
            listTimers.RunDue(50);
        });
        return true;
    }();
    std::thread thread{[this] { server.Run(); }};

    void TearDown() override {
        server.Stop();
        if (thread.joinable()) thread.join();
        GeneratorOn::TearDown();
    }
};

TEST_F(ScpiSocketServerListTest, AMessageWaitingForAListHoldsBackTheNextLines) {
    Client client(server.Port());
    client.Send("SYST:CONN ON;:OUTP ON;:LIST:FREQ 1 KHZ,2 KHZ,3 KHZ;DWEL 1\n");
    client.Send("FREQ:MODE LIST;*OPC?;:FREQ?\nFREQ:MODE?;:FREQ?\n");
    EXPECT_EQ(client.ReadLine(), "1;3000");
    EXPECT_EQ(client.ReadLine(), "CW;3000");
    client.Send("FREQ:MODE LIST;*OPC?\n");
    client.Close();
    Client next(server.Port());
    EXPECT_EQ(next.Query("*IDN?").substr(0, 8), "ZyPanel,");
    EXPECT_EQ(next.Query("SYST:ERR?"), "0,\"No error\"");
}

}  // namespace
