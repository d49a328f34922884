// The program's window on the libftdi1 driver over the emulated chip: the
// cable pulled at any transfer of an update, the instrument taken back by
// itself when it returns, and a device that returns but cannot be opened.
#include <libusb.h>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QStatusBar>

#include <functional>
#include <vector>

#include "gen4/ZyGen4LinkWatch.h"
#include "platform/LibFtdiDriver.h"
#include "tests/fixtures/GuiFixture.h"
#include "tests/usbemu/EmulatedBridge.h"
#include "ui/LinkStatus.h"
#include "ui/MaskEdit.h"

namespace {

// The instrument's state but for its count of protocol errors, which a frame
// cut by the pull adds to.
std::string StateWithoutErrorCount(const TEmulatedBridge& bridge) {
    std::string state;
    for (const std::string& line : bridge.instrument.StateLines())
        if (line.rfind("protocol_errors=", 0) != 0) state += line + "\n";
    return state;
}

}  // namespace

// The bridge outlives the program: TearDown ends the program first.
class WindowOverChip : public GuiFixture {
  protected:
    void SetUp() override {
        GuiFixture::SetUp();
        bridge.Plug();
    }
    void TearDown() override {
        GuiFixture::TearDown();
        bridge.ExpectAllClosed();
    }

    // The program connected, with both outputs on and a mode of `family`,
    // from the start values each time (the last set-up is not restored).
    void StartWith(const std::string& options, const std::function<void()>& family) {
        WriteOptions("[Common]\nAutoConnect=0\nRestoreLastSetup=0\n" + options);
        dm = std::make_unique<TDMmain>(ftdi, ticks, timers, OptionsPath().toStdString());
        frm = std::make_unique<TfrmMain>(dm.get(), false);
        frm->act_GenConnect->trigger();
        ASSERT_TRUE(Gen()->GetActive());
        A()->actCh_SetMode->trigger();
        B()->actCh_SetMode->trigger();
        family();
        A()->edtFreq->setText("10");
        frm->act_UpdateChls->trigger();
        messages.clear();  // a mode's own questions (the tuner's level)
    }
    // Bulk transfers of one update of the panels.
    int64_t TransfersOfAnUpdate() {
        const int64_t before = bridge.bus.BulkTransfers(bridge.chip);
        frm->act_UpdateChls->trigger();
        return bridge.bus.BulkTransfers(bridge.chip) - before;
    }
    QString Field() const { return frm->LinkStatus->lblLink->text(); }
    // The messages that tell a lost link.
    std::vector<QString> LossMessages() const {
        std::vector<QString> texts;
        for (const TMessageRequest& m : messages)
            if (m.text.startsWith("Связь с генератором потеряна")) texts.push_back(m.text);
        return texts;
    }

    TEmulatedBridge bridge;
    TLibFtdiDriver ftdi;
};

// Pulled at each transfer of an update with table blocks: the link closes,
// both outputs show off, the field says "Нет связи" (no automatic reconnect
// here), and one message tells the cause and what to do; the next Enter and
// "Отключиться" say nothing more. Plugged in again, a connect by hand works.
TEST_F(WindowOverChip, PullAtEveryTransferOfAnUpdateIsOneMessage) {
    StartWith("AutoReconnect=0\n", [this] { B()->cmbBoxChMode->setCurrentIndex(TframeCh::miXSK); });
    EXPECT_EQ(Field(), "Прибор ZY000001 (1-2)");
    const int64_t count = TransfersOfAnUpdate();
    ASSERT_GT(count, 10);
    for (int64_t k = 1; k <= count; ++k) {
        const std::string what = "pull at " + std::to_string(k);
        messages.clear();
        bridge.bus.PullAt(bridge.chip, bridge.bus.BulkTransfers(bridge.chip) + k);
        frm->act_UpdateChls->trigger();
        QCoreApplication::processEvents();
        EXPECT_FALSE(Gen()->GetActive()) << what;
        EXPECT_EQ(bridge.bus.OpenHandles(bridge.chip), 0) << what;
        EXPECT_FALSE(A()->chBox_ChOpen->isChecked()) << what;
        EXPECT_FALSE(B()->chBox_ChOpen->isChecked()) << what;
        EXPECT_EQ(Field(), "Нет связи") << what;
        EXPECT_NE(frm->LinkStatus->lblLink->toolTip().indexOf("Связь потеряна"), -1) << what;
        ASSERT_EQ(messages.size(), 1u) << what;
        EXPECT_TRUE(
            messages[0].text.startsWith("Связь с генератором потеряна: генератор "
                                        "отключён или не отвечает"))
            << what << messages[0].text.toStdString();
        EXPECT_TRUE(messages[0].text.endsWith("«Генератор → Подключиться».")) << what;
        frm->act_UpdateChls->trigger();
        frm->act_GenDisconnect->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(messages.size(), 1u) << what;

        bridge.bus.Return(bridge.chip);
        frm->act_GenConnect->trigger();
        ASSERT_TRUE(Gen()->GetActive()) << what;
        A()->actCh_SetMode->trigger();
        B()->actCh_SetMode->trigger();
    }
}

// Plugged in again at once, at a transfer of an update: within two seconds
// the program has connected by itself, and the instrument runs what it ran
// before the pull, outputs on, for every mode family.
TEST_F(WindowOverChip, ReplugIsTakenBackWithTheSameState) {
    const struct {
        const char* name;
        std::function<void()> family;
    } families[] = {
        {"generation", [] {}},
        {"keying on B", [this] { B()->cmbBoxChMode->setCurrentIndex(TframeCh::miXSK); }},
        {"internal modulation on A",
         [this] { A()->cmbBoxChMode->setCurrentIndex(TframeCh::miIntMod); }},
        {"synchronous sweep",
         [this] {
             A()->cmbBoxChMode->setCurrentIndex(TframeCh::miLFM);
             B()->cmbBoxChMode->setCurrentIndex(TframeCh::miLFM);
         }},
        {"tuning on A", [this] { A()->cmbBoxChMode->setCurrentIndex(TframeCh::miTuning); }},
    };
    for (const auto& f : families) {
        StartWith("", f.family);
        const std::string before = StateWithoutErrorCount(bridge);
        ASSERT_NE(before.find("A.output=1\n"), std::string::npos) << f.name << "\n" << before;
        bridge.bus.ReplugAt(bridge.chip, bridge.bus.BulkTransfers(bridge.chip) + 3);
        frm->act_UpdateChls->trigger();
        QCoreApplication::processEvents();
        EXPECT_FALSE(Gen()->GetActive()) << f.name;
        EXPECT_EQ(Field(), "Ожидание прибора ZY000001…") << f.name;
        ASSERT_EQ(LossMessages().size(), 1u) << f.name;
        EXPECT_NE(LossMessages()[0].indexOf("подключится к генератору снова"), -1) << f.name;

        timers.Advance(2000);
        EXPECT_TRUE(Gen()->GetActive()) << f.name;
        EXPECT_EQ(Field(), "Прибор ZY000001 (1-2)") << f.name;
        EXPECT_TRUE(A()->chBox_ChOpen->isChecked()) << f.name;
        EXPECT_TRUE(B()->chBox_ChOpen->isChecked()) << f.name;
        EXPECT_EQ(StateWithoutErrorCount(bridge), before) << f.name;
        EXPECT_EQ(LossMessages().size(), 1u) << f.name;
        Stop();
        messages.clear();
    }
}

// Back, but another program has it, then this user may not open it: the
// program keeps trying and says why; "Отключиться" ends the waiting.
TEST_F(WindowOverChip, ADeviceThatCannotBeOpenedIsWaitedForUntilDisconnect) {
    StartWith("", [] {});
    bridge.bus.ReplugAt(bridge.chip, bridge.bus.BulkTransfers(bridge.chip) + 2);
    bridge.bus.FailClaim(bridge.chip, LIBUSB_ERROR_BUSY);
    frm->act_UpdateChls->trigger();
    QCoreApplication::processEvents();
    timers.Advance(3000);
    EXPECT_FALSE(Gen()->GetActive());
    EXPECT_TRUE(frm->LinkStatus->Watch().Watching());
    EXPECT_EQ(Field(), "Ожидание прибора ZY000001…");
    EXPECT_NE(frm->LinkStatus->lblLink->toolTip().indexOf("Устройство занято"), -1);
    EXPECT_EQ(frm->StatBarMain->currentMessage().left(16), "Устройство занят");

    bridge.bus.FailClaim(bridge.chip, 0);
    bridge.bus.FailOpen(bridge.chip, LIBUSB_ERROR_ACCESS);
    timers.Advance(1000);
    EXPECT_FALSE(Gen()->GetActive());
    EXPECT_NE(frm->LinkStatus->lblLink->toolTip().indexOf("Нет доступа"), -1);

    EXPECT_TRUE(frm->act_GenDisconnect->isEnabled());
    frm->act_GenDisconnect->trigger();
    EXPECT_FALSE(frm->LinkStatus->Watch().Watching());
    EXPECT_EQ(Field(), "Нет связи");
    EXPECT_EQ(timers.RunningCount(), 0);
    bridge.bus.FailOpen(bridge.chip, 0);
    timers.Advance(3000);
    EXPECT_FALSE(Gen()->GetActive());
    EXPECT_EQ(messages.size(), 1u);
}
