#include "platform/Text.h"

#include <gtest/gtest.h>

TEST(Text, ArgumentsGoInOncePerPlaceAndNumbersFollowTheLanguage) {
    struct {
        TText text;
        std::string russian;
    } const cases[] = {
        {{"T", "Поле %1: %2 вне диапазона", {"ChA.Frequency", TTextArg::Number(300000)}},
         "Поле ChA.Frequency: 300000 вне диапазона"},
        // An argument that looks like a place holder is left as it is.
        {{"T", "%2 и %1", {"%2", "b"}}, "b и %2"},
        {{"T", "%1 МГц", {TTextArg::Number(10.000123)}}, "10,000123 МГц"},
        {{"T", "%1 дБ", {TTextArg::Number(-3, 1)}}, "-3,0 дБ"},
        {{"T", "%n файлов", {}, 5}, "5 файлов"},
        // A place with no argument, and a lone percent, stay.
        {{"T", "%3 из 100%", {"x"}}, "%3 из 100%"},
        // A phrase is made whole, with its own arguments, where it goes.
        {{"T", "Ошибка\nПричина: %1", {TText("C", "ошибка %1", {TTextArg::Number(5)})}},
         "Ошибка\nПричина: ошибка 5"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text.Russian(), c.russian) << c.text.source;
    EXPECT_EQ(TextNumber(0.1, -1, '.'), "0.1");
}

// A phrase inside a text is made by the caller's `phrase`, so that it comes
// out in the same language as the text around it.
TEST(Text, PhrasesAreMadeByTheCaller) {
    const TText inner("C", "нет прав %1", {TTextArg::Number(1.5)});
    const TText outer("C", "%1: %2", {"файл", inner});
    const auto number = [](const TTextArg& a) { return TextNumber(*a.number, a.decimals, '.'); };
    const auto phrase = [&](const TText& t) {
        return "<" + FillText(t.source, t.args, t.count, number) + ">";
    };
    EXPECT_EQ(FillText(outer.source, outer.args, {}, number, phrase), "файл: <нет прав 1.5>");
}
