// The window's SCPI server, offscreen: its options, the status bar line, and
// the panels following what a client sets.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>

#include "gen4/engines/ZyGen4IntModulation.h"
#include "options/ZyAppStrOption.h"
#include "props/PropertyTable.h"
#include "qtbind/ScpiTcpServer.h"
#include "tests/fixtures/GuiFixture.h"
#include "ui/MaskEdit.h"
#include "ui/RemoteControl.h"
#include "ui/chPageExtMod.h"
#include "ui/chPageIntMod.h"
#include "ui/chPageTuning.h"
#include "ui/chPageXSK.h"
#include "ui/frmOptions.h"

namespace {

// A loopback port nobody listens on just now.
quint16 FreePort() {
    QTcpServer probe;
    EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    return probe.serverPort();
}

class RemoteControlTest : public GuiFixture {
  protected:
    // Starts the program with its server on a free loopback port.
    void StartServing() {
        port = FreePort();
        WriteOptions("[Common]\nAutoConnect=0\n[Remote]\nEnabled=1\nPort=" + std::to_string(port) +
                     "\n");
        Start();
    }

    // Connects `client` and waits until the server has taken it.
    void ConnectClient(QTcpSocket& client) {
        client.connectToHost(QHostAddress::LocalHost, port);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return frm->RemoteControl->Server()->HasClient(); }, 5000));
    }

    QString Status() const {
        const auto* label = frm->findChild<QLabel*>(QStringLiteral("lblRemote"));
        return label && !label->isHidden() ? label->text() : QString();
    }

    // Sends one line and waits for its answer while the window's loop runs.
    QString Query(QTcpSocket& client, const QByteArray& line) {
        client.write(line + "\n");
        EXPECT_TRUE(QTest::qWaitFor([&client] { return client.canReadLine(); }, 5000))
            << line.data();
        return QString::fromUtf8(client.readLine()).trimmed();
    }

    // Every published property of the generator, one `path=value` line each.
    std::string Properties() const {
        std::string all;
        for (const TPropertyDef& def : TPropertyTable::Instance().All())
            all += def.path + "=" + FormatPropertyValue(def.kind, def.enumInfo, def.get(*Gen())) +
                   "\n";
        return all;
    }

    // Connects to the server with a plain socket, sends `bytes` and closes,
    // without the window's loop running meanwhile.
    void ConnectAndClose(const std::string& bytes) const {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(port);
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        if (!bytes.empty()) {
            EXPECT_EQ(::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL),
                      static_cast<ssize_t>(bytes.size()));
        }
        ::close(fd);
    }

    quint16 port = 0;
};

TEST_F(RemoteControlTest, AClientChangesTheFrequencyAndThePanelShowsIt) {
    StartServing();
    frm->show();
    Connect();
    const QString where = QStringLiteral("127.0.0.1:%1").arg(port);
    EXPECT_EQ(Status(), QStringLiteral("SCPI: %1, ждёт клиента").arg(where));

    QTcpSocket client;
    ConnectClient(client);
    EXPECT_EQ(Status(), QStringLiteral("SCPI: %1, клиент подключён").arg(where));

    EXPECT_EQ(Query(client, "SOUR1:FREQ 12.5 MHZ;:OUTP2 ON;:SOUR2:AM ON;:SOUR1:FREQ?"),
              QStringLiteral("12500000"));
    EXPECT_EQ(A()->edtFreq->text(), QStringLiteral("12.5"));
    EXPECT_EQ(B()->cmbBoxChMode->currentIndex(), TframeCh::miIntMod);
    // The page shows the level modulated, so that "Обновить" keeps it so.
    EXPECT_EQ(B()->PageIntMod()->cmbBox_IntModBy->currentIndex(), TchPageIntMod::piAmpl);
    EXPECT_TRUE(B()->chBox_ChOpen->isChecked());
    EXPECT_EQ(Gen()->ChB()->Mode(), ZGMdC_IntModulation);

    client.disconnectFromHost();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frm->RemoteControl->Server()->HasClient(); }, 5000));
    EXPECT_EQ(Status(), QStringLiteral("SCPI: %1, ждёт клиента").arg(where));
}

// One client at a time; but a script that connects anew for each task comes
// back before the server has seen its last connection end: it is served, and
// what it sent last ran.
TEST_F(RemoteControlTest, OneClientAtATimeAndOneThatComesStraightBackIsServed) {
    StartServing();
    Connect();
    QTcpSocket first;
    ConnectClient(first);
    EXPECT_EQ(Query(first, "SOUR1:FREQ 5 MHZ;*OPC?"), QStringLiteral("1"));

    // The waits below run these sockets only, not the server.
    first.write("SOUR1:FREQ 7 MHZ\n");
    ASSERT_TRUE(first.waitForBytesWritten(5000));
    first.disconnectFromHost();
    QTcpSocket second;
    second.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(second.waitForConnected(5000));
    EXPECT_EQ(Query(second, "SOUR1:FREQ?"), QStringLiteral("7000000"));

    QTcpSocket third;
    third.connectToHost(QHostAddress::LocalHost, port);
    ASSERT_TRUE(QTest::qWaitFor([&third] { return third.canReadLine(); }, 5000));
    EXPECT_EQ(third.readLine(), "-200,\"Execution error;another client is connected\"\n");
    EXPECT_EQ(Query(second, "SOUR1:FREQ?"), QStringLiteral("7000000"));
}

// Clients that connect and close at once, hundreds of times, some before the
// window's loop has seen the last one go, never keep the next one out: it is
// served, and never told that another client is connected.
TEST_F(RemoteControlTest, ClientsThatLeaveAtOnceNeverKeepTheNextOneOut) {
    StartServing();
    for (int round = 0; round < 300; ++round) {
        ConnectAndClose(round % 2 ? "FREQ " + std::to_string(1000 + round) + "\n" : "");
        if (round % 7 == 0) QCoreApplication::processEvents();
    }
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, port);
    EXPECT_EQ(Query(client, "*IDN?").section(QLatin1Char(','), 0, 1),
              QStringLiteral("ZyPanel,TAYRA-9"));
    // What the last of them sent ran before.
    EXPECT_EQ(Query(client, "FREQ?"), QStringLiteral("1299"));
    client.disconnectFromHost();

    for (int round = 0; round < 60; ++round) {
        QTcpSocket leaving;
        leaving.connectToHost(QHostAddress::LocalHost, port);
        ASSERT_EQ(Query(leaving, "*OPC?"), QStringLiteral("1")) << round;
        leaving.disconnectFromHost();
        QTcpSocket next;
        next.connectToHost(QHostAddress::LocalHost, port);
        ASSERT_EQ(Query(next, "*OPC?"), QStringLiteral("1")) << round;
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !frm->RemoteControl->Server()->HasClient(); }, 5000));
}

// Ticking A starts AM above the overmodulation limit: the question opens
// inside the update cycle. A client's message that arrives meanwhile waits
// until the cycle, with the question, has ended, and then switches the output
// off: the instrument ends with what the model and the panel say.
TEST_F(RemoteControlTest, AClientsMessageWaitsForTheCycleAndTheQuestionItRaised) {
    StartServing();
    Connect();
    Gen()->ChA()->IntModulation()->SetType(ZGAFPms_ampl);
    A()->ShowSetup(ZGMdC_IntModulation);
    QTcpSocket client;
    ConnectClient(client);

    int questions = 0;
    bool answeredDuringTheQuestion = true;
    TMessageBox::SetHandler([&](const TMessageRequest&) {
        ++questions;
        EXPECT_TRUE(Gen()->InUpdateCycle());
        client.write("OUTP1 OFF;*OPC?\n");
        client.flush();
        QTest::qWait(300);  // the window's loop runs, as under a modal box
        answeredDuringTheQuestion = client.bytesAvailable() > 0;
        return mrNo;
    });
    A()->actCh_SetMode->trigger();
    EXPECT_EQ(questions, 1);
    EXPECT_FALSE(answeredDuringTheQuestion);
    ASSERT_TRUE(QTest::qWaitFor([&client] { return client.canReadLine(); }, 5000));
    EXPECT_EQ(client.readLine(), "1\n");

    EXPECT_EQ(Gen()->ChA()->Mode(), ZGMdC_off);
    EXPECT_FALSE(A()->chBox_ChOpen->isChecked());
    EXPECT_EQ(Query(client, "OUTP1?"), QStringLiteral("0"));
    // The last frames sent are a cycle of the model's set-up.
    const std::vector<std::string> sent = Frames();
    Gen()->UpdateMode();
    const std::vector<std::string> all = Frames();
    const std::vector<std::string> cycle(all.begin() + static_cast<long>(sent.size()), all.end());
    ASSERT_LE(cycle.size(), sent.size());
    EXPECT_EQ(std::vector<std::string>(sent.end() - static_cast<long>(cycle.size()), sent.end()),
              cycle);
}

// An output that is off shows the mode it will start, whoever chose it; the
// tuning reading names what a client tunes; and an output stays off while the
// instrument is not connected.
TEST_F(RemoteControlTest, PanelsShowWhatTheOutputsWillDo) {
    StartServing();
    Connect();
    QTcpSocket client;
    ConnectClient(client);

    EXPECT_EQ(Query(client, "SOUR1:FSK ON;*OPC?"), QStringLiteral("1"));
    EXPECT_EQ(A()->cmbBoxChMode->currentIndex(), TframeCh::miXSK);
    A()->actCh_SetMode->trigger();
    EXPECT_EQ(Gen()->ChA()->Mode(), ZGMdC_DDSMod);
    // The panel's own choice is what OUTPut ON starts.
    B()->cmbBoxChMode->setCurrentIndex(TframeCh::miTuning);
    EXPECT_EQ(Query(client, "OUTP2 ON;:SOUR2:TUN?"), QStringLiteral("1"));
    EXPECT_EQ(Gen()->ChB()->Mode(), ZGMdC_tuning);

    const auto* reading = A()->PageTuner();
    for (const char* type : {"FREQ", "PHAS", "POW"}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(Query(client, QByteArray("TUN ON;TUN:TYPE ") + type + ";*OPC?"),
                  QStringLiteral("1"));
        EXPECT_EQ(reading->lblADCparam->text(), *type == 'F' ? QStringLiteral("Частота")
                                                : *type == 'P' && type[1] == 'H'
                                                    ? QStringLiteral("Фаза")
                                                    : QStringLiteral("Амплитуда"));
        EXPECT_EQ(reading->edtADCvalue->text(), reading->ADCValueText());
        EXPECT_FALSE(reading->edtADCvalue->text().isEmpty());
    }

    EXPECT_EQ(Query(client, "*CLS;:OUTP1 OFF;OUTP2 OFF;:SYST:CONN OFF;:OUTP1 ON;OUTP1?"),
              QStringLiteral("0"));
    EXPECT_EQ(Query(client, "SYST:ERR?"), QStringLiteral("-200,\"Execution error;not connected\""));
    EXPECT_EQ(Gen()->ChA()->Mode(), ZGMdC_off);
    EXPECT_FALSE(A()->chBox_ChOpen->isChecked());
}

// After a client's change every page shows what the channel now holds, so
// that "Обновить" sends the client's set-up again and changes nothing.
TEST_F(RemoteControlTest, PagesFollowAClientSoThatUpdateKeepsItsSetUp) {
    StartServing();
    frm->show();
    Connect();
    QTcpSocket client;
    ConnectClient(client);

    struct Case {
        const char* line;
        std::function<bool()> pageShowsIt;
    };
    auto keying = [](TframeCh* frame, int item) {
        return [frame, item] { return frame->PageXSK()->xSKmodeItems[item]->isChecked(); };
    };
    auto selects = [](QComboBox* box, int item) {
        return [box, item] { return box->currentIndex() == item; };
    };
    const Case cases[] = {
        {"OUTP1 ON;:SOUR1:FSK ON;:SOUR1:FSK:MODE QUAT;:SOUR1:FSK:FREQ3 3 MHZ",
         keying(A(), TchPageXSK::miQFSK)},
        {"OUTP2 ON;:SOUR2:PSK ON;:SOUR2:PSK:MODE BIN;:SOUR2:PSK:PHAS2 90",
         keying(B(), TchPageXSK::miBPSK)},
        {"OUTP1 ON;:SOUR1:TUN ON;:SOUR1:TUN:TYPE PHAS;:SOUR1:TUN:SCAL 17",
         selects(A()->PageTuner()->cmbBox_TunerScale, 2)},
        {"OUTP2 ON;:SOUR2:PM:SOUR EXT;:SOUR2:PM ON;:SYST:PROP \"ChB.ExtModulation.Scale\",16",
         selects(B()->PageExtMod()->cmbBox_ExtModScale, 1)},
        {"OUTP1 ON;:SOUR1:PM:SOUR INT;:SOUR1:PM ON;:SOUR1:PM:INT:FUNC TRI",
         selects(A()->PageIntMod()->cmbBox_IntModFunc, TchPageIntMod::fiTriangle)},
        {"OUTP1 ON;:SOUR1:SWE ON;:SOUR1:FREQ:STOP 20 MHZ;:SOUR1:SWE:TIME:RISE 2 MS",
         selects(A()->cmbBoxChMode, TframeCh::miLFM)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Query(client, QByteArray("*RST;:") + c.line + ";*OPC?"), QStringLiteral("1"));
        EXPECT_EQ(Query(client, "SYST:ERR?"), QStringLiteral("0,\"No error\""));
        EXPECT_TRUE(c.pageShowsIt());
        const std::string set = Properties();
        frm->act_UpdateChls->trigger();
        EXPECT_EQ(Properties(), set);
    }
}

TEST_F(RemoteControlTest, OffByDefaultTheOptionsPageTurnsItOnOnLoopback) {
    Start();
    // No server, nor Qt Network with it, until remote control is switched on.
    EXPECT_EQ(frm->RemoteControl->Server(), nullptr);
    EXPECT_EQ(Status(), QString());

    TfrmOptions options(dm.get(), frm.get());
    options.LoadFromOptions(false);
    EXPECT_FALSE(options.chBox_remote_Enabled->isChecked());
    EXPECT_EQ(options.edt_RemoteAddress->text(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(options.edt_RemotePort->value(), 5025);

    const quint16 port = FreePort();
    options.chBox_remote_Enabled->setChecked(true);
    options.edt_RemotePort->setValue(port);
    options.StoreToOptions(true);
    EXPECT_EQ(frm->RemoteControl->Server()->AddressText(),
              QStringLiteral("127.0.0.1:%1").arg(port));
    const std::string file = ReadOptions();
    const std::size_t section = file.find("[Remote]\n");
    ASSERT_NE(section, std::string::npos) << file;
    for (const std::string& line :
         {std::string("Enabled=1\n"), "Port=" + std::to_string(port) + "\n",
          std::string("Address=127.0.0.1\n")})
        EXPECT_NE(file.find(line, section), std::string::npos) << line << file;

    // A host name is no address: the server stops and the status says why.
    options.edt_RemoteAddress->setText(QStringLiteral("localhost"));
    options.StoreToOptions(false);
    EXPECT_FALSE(frm->RemoteControl->Server()->IsListening());
    EXPECT_TRUE(Status().startsWith(QStringLiteral("SCPI: не удалось открыть localhost:")))
        << Status().toStdString();
}

// The window takes the addresses zygen4 takes, and any change of address or
// port moves the server there.
TEST_F(RemoteControlTest, AddressesAreCheckedAsZygen4ChecksThemAndAnyChangeMovesTheServer) {
    StartServing();
    TRemoteControl* remote = frm->RemoteControl;
    for (const char* refused : {"0", "127.1", "0x7f.1", "localhost", "::1"}) {
        SCOPED_TRACE(refused);
        remote->AddressOption->SetValue(refused);
        remote->Apply();
        EXPECT_FALSE(remote->Server()->IsListening());
        EXPECT_TRUE(
            Status().startsWith(QStringLiteral("SCPI: не удалось открыть %1:").arg(refused)))
            << Status().toStdString();
    }
    for (const char* address : {"127.0.0.12", "127.0.0.1"}) {
        remote->AddressOption->SetValue(address);
        remote->Apply();
        EXPECT_EQ(remote->Server()->AddressText(), QStringLiteral("%1:%2").arg(address).arg(port));
    }
    // The same address again keeps a connected client.
    QTcpSocket client;
    ConnectClient(client);
    remote->Apply();
    EXPECT_TRUE(remote->Server()->HasClient());
}

// A server beyond loopback with no Avahi daemon to reach still serves, and the
// status bar says it is not announced; a loopback one is never announced. The
// system bus is pointed at a socket that does not exist, so nothing can reach
// a daemon of this machine (and no multicast is ever sent).
TEST_F(RemoteControlTest, WithoutAvahiTheStatusBarSaysTheServerIsNotAnnounced) {
    const QByteArray bus = qgetenv("DBUS_SYSTEM_BUS_ADDRESS");
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/zypanel-test-bus");
    StartServing();
    TRemoteControl* remote = frm->RemoteControl;
    EXPECT_EQ(Status(), QStringLiteral("SCPI: 127.0.0.1:%1, ждёт клиента").arg(port));
    remote->AddressOption->SetValue("0.0.0.0");
    remote->Apply();
    EXPECT_TRUE(remote->Server()->IsListening());
    EXPECT_EQ(Status(), QStringLiteral("SCPI: 0.0.0.0:%1, ждёт клиента; в сети не объявлен "
                                       "(служба Avahi не запущена)")
                            .arg(port));
    bus.isNull() ? qunsetenv("DBUS_SYSTEM_BUS_ADDRESS") : qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus);
}

// A client's step list plays on the window's timers while the window goes on:
// the panel follows each row, *OPC? answers once the list has played, and
// one undo brings back the set-up from before the list.
TEST_F(RemoteControlTest, AClientsListPlaysWithThePanelFollowingAndIsOneUndoStep) {
    StartServing();
    Connect();
    QTcpSocket client;
    ConnectClient(client);
    EXPECT_EQ(Query(client, "OUTP1 ON;:FREQ 5 MHZ;*OPC?"), QStringLiteral("1"));
    QStringList shown;
    QObject::connect(A()->edtFreq, &QLineEdit::textChanged,
                     [&shown](const QString& text) { shown << text; });
    // The program's timers and ticks are the test's: 10 ms of them at a time
    // while the window's loop runs, until the answer comes.
    const uint32_t start = ticks.GetTickCount();
    client.write("LIST:FREQ 1 MHZ,2 MHZ,3 MHZ;DWEL 100 MS;:FREQ:MODE LIST;*OPC?\n");
    for (int turn = 0; !client.canReadLine() && turn < 500; ++turn) {
        QTest::qWait(11);  // the server asks again every 10 ms
        ticks.Advance(10);
        timers.Advance(10);
    }
    EXPECT_EQ(QString::fromUtf8(client.readLine()).trimmed(), QStringLiteral("1"));
    EXPECT_GE(ticks.GetTickCount() - start, 300u) << "three rows of 100 ms";
    EXPECT_EQ(shown, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(Query(client, "FREQ:MODE?;:SYST:ERR?"), QStringLiteral("CW;0,\"No error\""));
    EXPECT_EQ(Query(client, "SYST:UNDO;:FREQ?"), QStringLiteral("5000000"));
    EXPECT_EQ(A()->edtFreq->text(), QStringLiteral("5"));
}

}  // namespace
