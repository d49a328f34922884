// The program's window on the libftdi1 driver over the emulated chip: the
// cable pulled in the middle of an update, then a reconnect in the same run.
#include <QAction>

#include "platform/LibFtdiDriver.h"
#include "tests/fixtures/GuiFixture.h"
#include "tests/usbemu/EmulatedBridge.h"
#include "ui/MaskEdit.h"

namespace {

bool HasLine(const std::string& state, const std::string& line) {
    return state.find(line + "\n") != std::string::npos;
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

    TEmulatedBridge bridge;
    TLibFtdiDriver ftdi;
};

TEST_F(WindowOverChip, PullMidUpdateShowsTheErrorAndReconnectRestores) {
    WriteOptions("[Common]\nAutoConnect=0\n");
    dm = std::make_unique<TDMmain>(ftdi, ticks, timers, OptionsPath().toStdString());
    frm = std::make_unique<TfrmMain>(dm.get(), false);

    frm->act_GenConnect->trigger();
    ASSERT_TRUE(Gen()->GetActive());
    A()->actCh_SetMode->trigger();
    A()->edtFreq->setText("10");
    ASSERT_TRUE(messages.empty());

    // The third transfer of the update is the last one the chip sees; the
    // operator plugs it in again before connecting anew.
    bridge.bus.ReplugAt(bridge.chip, bridge.bus.BulkTransfers(bridge.chip) + 3);
    frm->act_UpdateChls->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].icon, miError);
    EXPECT_EQ(messages[0].text, "Ошибка при записи команды в FTPort");
    EXPECT_FALSE(HasLine(bridge.State(), "A.frequency_code=107374182")) << bridge.State();

    // Disconnecting closes the dead port (its reset fails and says so),
    // connecting opens the chip anew; the output, switched off with the link,
    // goes on again with the panel's carrier.
    frm->act_GenDisconnect->trigger();
    EXPECT_FALSE(Gen()->GetActive());
    EXPECT_EQ(bridge.bus.OpenHandles(bridge.chip), 0);
    frm->act_GenConnect->trigger();
    ASSERT_TRUE(Gen()->GetActive());
    A()->actCh_SetMode->trigger();
    EXPECT_EQ(messages.size(), 2u);
    const std::string state = bridge.State();
    EXPECT_TRUE(HasLine(state, "A.output=1")) << state;
    EXPECT_TRUE(HasLine(state, "A.frequency_code=107374182")) << state;
    EXPECT_EQ(bridge.instrument.ProtocolErrorCount(), 0u);
}
