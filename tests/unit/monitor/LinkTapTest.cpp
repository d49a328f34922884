#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "monitor/TraceFile.h"
#include "monitor/TransferRing.h"
#include "platform/Exceptions.h"
#include "tests/fixtures/TappedSimFixture.h"

namespace {

TTraceDriver::TTransfer Frame(uint8_t code) {
    return {TTraceDriver::tkCommand, {code, 0, 0, 0, 0, 0}, true};
}

std::vector<uint8_t> CodesFrom(const TTransferRing& ring, uint64_t from) {
    std::vector<uint8_t> codes;
    ring.ForEachFrom(from, [&](const TTransferRecord& r) { codes.push_back(r.transfer.bytes[0]); });
    return codes;
}

TEST(TransferRingTest, KeepsTheLastTransfersAndCountsTheOnesPushedOut) {
    TTransferRing ring(3);
    for (uint8_t code = 1; code <= 5; ++code) ring.Push(code * 20u, Frame(code));
    EXPECT_EQ(ring.Size(), 3u);
    EXPECT_EQ(ring.Dropped(), 2u);
    EXPECT_EQ(ring.FirstSeq(), 2u);
    EXPECT_EQ(ring.NextSeq(), 5u);
    EXPECT_EQ(CodesFrom(ring, 0), (std::vector<uint8_t>{3, 4, 5}));
    // A reader that saw up to sequence 3 gets only what is newer.
    EXPECT_EQ(CodesFrom(ring, 4), (std::vector<uint8_t>{5}));

    ring.Clear();  // the operator's clear drops nothing and keeps counting
    ring.Push(120, Frame(6));
    EXPECT_EQ(CodesFrom(ring, 0), (std::vector<uint8_t>{6}));
    EXPECT_EQ(ring.Dropped(), 2u);
    EXPECT_EQ(ring.NextSeq(), 6u);
}

TEST(TransferRingTest, HoldsAHundredThousandTransfersByDefault) {
    TTransferRing ring;
    for (uint32_t i = 0; i < 100005; ++i) ring.Push(i, Frame(static_cast<uint8_t>(i)));
    EXPECT_EQ(ring.Size(), 100000u);
    EXPECT_EQ(ring.Dropped(), 5u);
    uint32_t oldest = 0;
    ring.ForEachFrom(0, [&](const TTransferRecord& r) {
        if (oldest == 0) oldest = r.ms;
    });
    EXPECT_EQ(oldest, 5u);
}

TEST_F(TappedSimFixture, RecordsEveryTransferWithItsTimeSinceConnect) {
    ticks.Advance(5000);  // time before the link opens does not count
    Cycle([&] {
        gen->SetActive(true);
        A().SetMode(ZGMdC_gen);
        A().SetMode(ZGMdC_IntModulation);
    });
    const auto& ring = tap.Ring();
    ASSERT_GT(ring.Size(), 3u);
    std::optional<uint32_t> first;
    uint32_t last = 0;
    int data = 0;
    ring.ForEachFrom(0, [&](const TTransferRecord& r) {
        if (!first) first = r.ms;
        EXPECT_GE(r.ms, last);
        last = r.ms;
        EXPECT_TRUE(r.transfer.ok);
        data += r.transfer.kind == TTraceDriver::tkData;
    });
    EXPECT_EQ(data, 1);  // the modulation table
    EXPECT_EQ(first, 0u);
    // Each frame is followed by its 20 ms pause on the fake clock.
    EXPECT_GE(last, 20u * (ring.Size() - 2));
    EXPECT_LT(last, 5000u);
}

TEST_F(TappedSimFixture, TheRecordReplaysToTheInstrumentsStateThroughATraceFile) {
    Cycle([&] {
        gen->SetActive(true);
        A().SetMode(ZGMdC_LFM);
        B().SetMode(ZGMdC_LFM);
        A().Set_sinFrequency(1000);
        A().LFM()->SetFreqTop(2000);
    });
    // A lost frame must be lost in the replay too.
    sim.FailWrite(sim.WriteCount() + 3);
    EXPECT_THROW(gen->UpdateMode(), Exception);
    Cycle([&] {
        gen->SetActive(true);  // the failure closed the link
        B().SetMode(ZGMdC_tuning);
        B().Tuner()->SetType(ZGAFPms_phase);
    });
    gen->ChB()->Tuner()->GetADCValue();

    std::vector<TTraceDriver::TTransfer> transfers;
    tap.Ring().ForEachFrom(0, [&](const TTransferRecord& r) { transfers.push_back(r.transfer); });
    TTrace file;
    ASSERT_FALSE(ParseTrace(TraceText(transfers), file));
    TLinkReplay replay;
    for (const auto& t : file.transfers) replay.Apply(t);
    EXPECT_EQ(replay.Instrument().StateLines(), sim.StateLines());
    ASSERT_TRUE(replay.LastReading().has_value());
}

// Only the multiplier travels on the wire: with 10 MHz x 20 a replay that
// assumes 25 MHz reads "A: частота 83 333 332,6 Гц" for 33.333333 MHz and puts
// channel B's 99.9999999 MHz above half the clock.
TEST_F(TappedSimFixture, AnExternalReferenceReachesTheInstrumentTheRecordAndTheTrace) {
    tap.ReferenceSource = [&] { return gen->RefFreq(); };
    Cycle([&] {
        gen->SetActive(true);
        gen->SetUseExtRefFreq(true);
        gen->SetRefFreq(10);
        gen->SetFreqScale(20);
        A().SetMode(ZGMdC_gen);
        B().SetMode(ZGMdC_gen);
        A().Set_sinFrequency(33333.333);
        B().Set_sinFrequency(99999.9999);
    });
    EXPECT_DOUBLE_EQ(sim.ClockMHz(), 200.0);  // the virtual instrument behind the tap
    EXPECT_DOUBLE_EQ(tap.ReferenceMHz(), 10.0);

    TTrace recorded;
    recorded.referenceMHz = tap.ReferenceMHz();
    std::vector<std::string> meanings;
    tap.Ring().ForEachFrom(0, [&](const TTransferRecord& r) {
        EXPECT_DOUBLE_EQ(r.referenceMHz, 10.0);
        recorded.transfers.push_back(r.transfer);
    });
    const std::string text = TraceText(recorded);
    EXPECT_EQ(text.rfind("REF 10 MHz\n", 0), 0u) << text.substr(0, 40);

    TTrace read;
    ASSERT_FALSE(ParseTrace(text, read));
    TLinkReplay replay;
    replay.SetReferenceMHz(read.referenceMHz);
    for (const auto& t : read.transfers) meanings.push_back(replay.Apply(t));
    EXPECT_EQ(replay.Instrument().StateLines(), sim.StateLines());
    const auto carrierA = std::find_if(meanings.begin(), meanings.end(), [](const std::string& m) {
        return m.rfind("A: частота 33 333 33", 0) == 0;
    });
    EXPECT_NE(carrierA, meanings.end());

    // The same frames read at the internal 25 MHz tell another clock.
    TLinkReplay assumed;
    for (const auto& t : read.transfers) assumed.Apply(t);
    EXPECT_DOUBLE_EQ(assumed.Instrument().ClockMHz(), 500.0);
}

}  // namespace
