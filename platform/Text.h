#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Marks a Russian source text for the translation catalogue: the catalogue
// tool finds texts by this name, also in files that do not use Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, source) source
#endif

struct TText;

// One value put into a text: words as they are, a number written in the
// notation of the interface's language, or a phrase of its own (the cause
// under a file message, a cell's place in a list) made in the same language.
struct TTextArg {
    std::string text;
    std::optional<double> number;
    int decimals = -1;  // digits after the point; -1: the fewest that read back the same
    std::shared_ptr<const TText> phrase;

    TTextArg(std::string t) : text(std::move(t)) {}  // NOLINT: words convert implicitly
    TTextArg(const char* t) : text(t) {}             // NOLINT
    TTextArg(const TText& t);                        // NOLINT: so do phrases
    static TTextArg Number(double v, int decimals = -1) {
        TTextArg a{std::string()};
        a.number = v;
        a.decimals = decimals;
        return a;
    }
};

// A text for the operator made below the Qt layers: the catalogue's context
// and Russian source (QT_TRANSLATE_NOOP), with %1…%9 for `args` and %n for
// `count`, which also picks the plural form. The layers above turn it into
// the interface's language; Russian() gives the Russian text without Qt.
struct TText {
    const char* context = "";
    const char* source = "";
    std::vector<TTextArg> args;
    std::optional<long long> count;

    TText() = default;
    TText(const char* ctx, const char* src, std::vector<TTextArg> a = {},
          std::optional<long long> n = {})
        : context(ctx), source(src), args(std::move(a)), count(n) {}

    std::string Russian() const;
};

// Writes a number for a text; `decimalPoint` is the language's.
std::string TextNumber(double v, int decimals, char decimalPoint);

// Puts `args` and `count` into `pattern` in one pass, so an argument holding
// "%2" stays as it is. Numbers are written by `number`, phrases made by
// `phrase` (in Russian when it is empty).
std::string FillText(const std::string& pattern, const std::vector<TTextArg>& args,
                     std::optional<long long> count,
                     const std::function<std::string(const TTextArg&)>& number,
                     const std::function<std::string(const TText&)>& phrase = {});
