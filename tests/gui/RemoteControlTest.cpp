// The window's SCPI server, offscreen: its options, the status bar line, and
// the panels following what a client sets.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>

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

    quint16 port = 0;
};

TEST_F(RemoteControlTest, AClientChangesTheFrequencyAndThePanelShowsIt) {
    StartServing();
    frm->show();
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
    EXPECT_EQ(B()->pageIntMod->cmbBox_IntModBy->currentIndex(), TchPageIntMod::piAmpl);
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
        return [frame, item] { return frame->pageXSK->xSKmodeItems[item]->isChecked(); };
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
         selects(A()->pageTuner->cmbBox_TunerScale, 2)},
        {"OUTP2 ON;:SOUR2:PM:SOUR EXT;:SOUR2:PM ON;:SYST:PROP \"ChB.ExtModulation.Scale\",16",
         selects(B()->pageExtMod->cmbBox_ExtModScale, 1)},
        {"OUTP1 ON;:SOUR1:PM:SOUR INT;:SOUR1:PM ON;:SOUR1:PM:INT:FUNC TRI",
         selects(A()->pageIntMod->cmbBox_IntModFunc, TchPageIntMod::fiTriangle)},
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
    EXPECT_FALSE(frm->RemoteControl->Server()->IsListening());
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

}  // namespace
