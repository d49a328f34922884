/*
 * Tests for turning a fill description into numbers and writing them into a list column.
 * StepFillValues takes a TStepFill: a linear or logarithmic scale, the two ends, and either a
 * point count (passed here as std::size_t) or a step or ratio (passed as double). It returns
 * either the values or a TFillFault. FillStepColumn writes such values down one column from a
 * given row and refuses the whole fill if any value is out of range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <variant>
#include <vector>

#include "steps/StepFill.h"

namespace {

std::vector<double> Values(const TStepFill& f) {
    const auto got = StepFillValues(f);
    // On a fault the failure is recorded and an empty vector returned, so ExpectValues then also
    // fails on the size.
    if (const auto* fault = std::get_if<TFillFault>(&got)) {
        ADD_FAILURE() << FillFaultTextEnglish(*fault);
        return {};
    }
    return std::get<std::vector<double>>(got);
}

// Each value within a few units in the last place of the wanted one; the
// ends exactly.
void ExpectValues(const std::vector<double>& got, const std::vector<double>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        // The tolerance is relative (1e-12 of the wanted value) plus an absolute 1e-12, so
        // interior zeros still have some slack.
        if (i == 0 || i + 1 == got.size())
            EXPECT_EQ(got[i], want[i]) << i;
        else
            EXPECT_NEAR(got[i], want[i], 1e-12 * std::fabs(want[i]) + 1e-12) << i;
    }
}

using TF = TStepFill;

TEST(StepFill, LinearAndLogarithmicEndsAndStepsAreExact) {
    struct {
        const char* name;
        TStepFill fill;
        std::vector<double> want;
    } cases[] = {
        {"linear, 11 points",
         {TF::Linear, 1, 2, std::size_t{11}},
         {1, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2}},
        {"linear, falling, 3 points",
         {TF::Linear, 199999.9, 0.1, std::size_t{3}},
         {199999.9, 100000, 0.1}},
        {"linear, step 0.1 (a whole number of steps)",
         {TF::Linear, 0, 1, 0.1},
         {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1}},
        {"linear, step 0.3 (the last step shorter)",
         {TF::Linear, 0, 1, 0.3},
         {0, 0.3, 0.6, 0.9, 1}},
        {"linear, falling by step 2", {TF::Linear, 10, 0, 2.0}, {10, 8, 6, 4, 2, 0}},
        {"linear, one value twice", {TF::Linear, 5, 5, std::size_t{2}}, {5, 5}},
        {"logarithmic, 4 points", {TF::Logarithmic, 1, 1000, std::size_t{4}}, {1, 10, 100, 1000}},
        {"logarithmic, ratio 10", {TF::Logarithmic, 0.3, 3000, 10.0}, {0.3, 3, 30, 300, 3000}},
        {"logarithmic, falling, ratio 2 (the last step shorter)",
         {TF::Logarithmic, 100, 10, 2.0},
         {100, 50, 25, 12.5, 10}},
        {"logarithmic, negative", {TF::Logarithmic, -1, -100, std::size_t{3}}, {-1, -10, -100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectValues(Values(c.fill), c.want);
    }
}

TEST(StepFill, FillsThatMakeNoSequenceAreRefused) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct {
        TStepFill fill;
        TFillFault want;
    } cases[] = {
        {{TF::Linear, 0, 1, std::size_t{1}}, TFillFault::Points},
        {{TF::Linear, 0, 1, std::size_t{kMaxFillPoints + 1}}, TFillFault::Points},
        {{TF::Linear, 0, 1e300, 1e-300}, TFillFault::Points},
        {{TF::Linear, 0, 1, 0.0}, TFillFault::Step},
        {{TF::Linear, 0, 1, -0.1}, TFillFault::Step},
        {{TF::Logarithmic, 1, 10, 1.0}, TFillFault::Step},
        {{TF::Logarithmic, 0, 10, std::size_t{3}}, TFillFault::LogZero},
        {{TF::Logarithmic, -1, 10, std::size_t{3}}, TFillFault::LogZero},
        {{TF::Linear, nan, 1, std::size_t{3}}, TFillFault::NotFinite},
        {{TF::Linear, 0, 1, nan}, TFillFault::NotFinite},
        {{TF::Linear, -1e308, 1e308, 1.0}, TFillFault::NotFinite},
    };
    for (const auto& c : cases) {
        const auto got = StepFillValues(c.fill);
        ASSERT_TRUE(std::holds_alternative<TFillFault>(got)) << c.fill.from << " " << c.fill.to;
        EXPECT_EQ(std::get<TFillFault>(got), c.want) << c.fill.from << " " << c.fill.to;
    }
}

TEST(StepFill, ColumnIsFilledFromARowAndCheckedFirst) {
    TStepList l;
    l.rows.resize(2);
    l.rows[1][TStepColumn::Dwell] = 50;
    // The start row is 0-based: three values from row 1 fill rows 1 to 3 and grow the list from 2
    // rows to 4.
    ASSERT_FALSE(FillStepColumn(l, TStepColumn::FreqB, 1, {10, 20, 30}));
    ASSERT_EQ(l.rows.size(), 4u);
    EXPECT_FALSE(l.rows[0][TStepColumn::FreqB]);
    EXPECT_EQ(l.rows[1][TStepColumn::Dwell], 50.0) << "other cells stay";
    EXPECT_EQ(l.rows[3][TStepColumn::FreqB], 30.0);
    EXPECT_FALSE(l.rows[3][TStepColumn::Dwell]) << "added rows are empty";

    const TStepList before = l;
    // The values go to rows 2 to 4. The 360 lands on index 4, reported 1-based as row 5, column 4
    // (phase A). Nothing is written, because the values are checked before any cell changes.
    const auto fault = FillStepColumn(l, TStepColumn::PhaseA, 2, {0, 180, 360});
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->row, 5u);
    EXPECT_EQ(fault->column, 4u);
    EXPECT_TRUE(l == before);
}

}  // namespace
