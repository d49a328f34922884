// The step list's messages for the window: one catalogue text per sentence,
// the fault's place and a file error's cause phrases of their own.

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "steps/StepFill.h"
#include "steps/StepList.h"

namespace {

// A text with each catalogue entry in brackets and each number marked.
std::string Marked(const TText& t) {
    const auto number = [](const TTextArg& a) {
        // Each numeric argument is printed with '.' and a leading '#', so the expected strings
        // show which parts are numbers.
        return "#" + TextNumber(*a.number, a.decimals, '.');
    };
    // Marked passes itself to FillText for nested texts, so each nested phrase gets its own
    // brackets.
    return "[" + FillText(t.source, t.args, t.count, number, Marked) + "]";
}

TStepFault Fault(TStepFault::TKind kind, std::size_t row, std::size_t column,
                 std::optional<TStepColumn> what, std::string value) {
    TStepFault f;
    f.kind = kind;
    f.row = row;
    f.column = column;
    f.what = what;
    f.value = std::move(value);
    return f;
}

}  // namespace

TEST(StepMessages, FaultsSayWhereAndWhatInOneSentence) {
    using F = TStepFault;
    using C = TStepColumn;
    // For file faults, the text comes from err (ENOENT and EACCES each give their own cause
    // phrase), while the path does not appear in the text.
    TStepFault missing = Fault(F::fkRead, 0, 0, {}, {});
    missing.path = "/nonexistent/list.csv";
    missing.err = ENOENT;
    TStepFault denied = Fault(F::fkWrite, 0, 0, {}, {});
    denied.path = "/nonexistent/list.csv";
    denied.err = EACCES;
    const struct {
        TStepFault fault;
        const char* russian;
    } cases[] = {
        {Fault(F::fkRange, 3, 2, C::FreqA, "300000"),
         "Строка 3, столбец 2 (частота A): 300000 кГц вне диапазона 0…200000"},
        {Fault(F::fkRange, 5, 0, C::PhaseA, "360"),
         "Строка 5 (фаза A): 360° вне диапазона [0…360)"},
        {Fault(F::fkRange, 0, 1, C::Dwell, "9e7"),
         "Столбец 1 (время): 9e7 мс вне диапазона 0…86400000"},
        {Fault(F::fkNumber, 2, 1, C::Dwell, "abc"),
         "Строка 2, столбец 1 (время): «abc» — не число"},
        {Fault(F::fkNumber, 0, 0, {}, "x"), "«x» — не число"},
        {Fault(F::fkExtraCell, 4, 9, {}, "x"), "Строка 4, столбец 9: лишняя ячейка «x»"},
        {Fault(F::fkHeader, 1, 3, {}, "foo"), "Строка 1, столбец 3: неизвестный столбец «foo»"},
        {Fault(F::fkDuplicate, 0, 2, {}, "фаза"), "Столбец 2: столбец «фаза» уже был"},
        {Fault(F::fkTooLarge, 7, 0, {}, {}), "Строк больше 1000000"},
        {Fault(F::fkTooLarge, 0, 0, {}, {}), "Файл слишком велик"},
        {missing, "Не удалось прочитать файл: файл или папка не найдены"},
        {denied, "Не удалось записать файл: нет прав доступа"},
        {Fault(F::fkEmpty, 0, 0, {}, {}), "В списке нет ни одного шага"},
        {Fault(F::fkNotConnected, 0, 0, {}, {}), "Генератор не подключён"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StepFaultText(c.fault), c.russian);
        // The plain text and the catalogue message's Russian form must agree word for word.
        EXPECT_EQ(StepFaultMessage(c.fault).Russian(), c.russian);
    }
    // The place, the column's name and the cause are phrases the window makes
    // in its own language; numbers follow its notation.
    EXPECT_EQ(Marked(StepFaultMessage(cases[0].fault)),
              "[[Строка #3, столбец #2 ([частота A])]: 300000 кГц вне диапазона 0…200000]");
    EXPECT_EQ(Marked(StepFaultMessage(missing)),
              "[Не удалось прочитать файл: [файл или папка не найдены]]");
}

TEST(StepMessages, ColumnTitlesAndFillFaults) {
    const char* titles[] = {"Время",     "Частота A", "Уровень A", "Фаза A",
                            "Частота B", "Уровень B", "Фаза B"};
    // The cast relies on the enum order being the list's column order, time first.
    for (std::size_t i = 0; i < kStepColumns; ++i)
        EXPECT_EQ(StepColumnName(static_cast<TStepColumn>(i)), titles[i]);
    EXPECT_EQ(Marked(StepColumnTitle(TStepColumn::LevelB)), "[Уровень B]");

    EXPECT_EQ(FillFaultText(TFillFault::Points), "Число точек должно быть от 2 до 1000000");
    // Only the upper bound 1000000 is a number argument; the 2 is part of the catalogue text.
    EXPECT_EQ(Marked(FillFaultMessage(TFillFault::Points)),
              "[Число точек должно быть от 2 до #1000000]");
    EXPECT_EQ(FillFaultText(TFillFault::LogZero),
              "В логарифмическом масштабе начало и конец должны быть одного знака, не 0");
}
