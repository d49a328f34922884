// Every writable published property can be set from each of the three places
// an operator or a client sets things: a control of the channel panel, a SCPI
// command of its own (SYSTem:PROPerty reaches every one anyway), and a field of
// the settings file; or it is listed below as left out of one of them, with
// the reason. A property added to the table and forgotten in one place fails.
#include <gtest/gtest.h>

#include <QObject>
#include <set>
#include <string>
#include <vector>

#include "gen4/ZyGen4FileCheck.h"
#include "props/PropertyTable.h"
#include "scpi/ScpiInstrumentTree.h"
#include "scpi/ScpiTree.h"
#include "tests/fixtures/GuiFixture.h"
#include "ui/PageBinding.h"
#include "ui/chPageExtMod.h"
#include "ui/chPageIntMod.h"
#include "ui/chPageLFM.h"
#include "ui/chPageTuning.h"
#include "ui/chPageXSK.h"

namespace {

// The values index both `kPlaceNames` and the `places` array built in the first test, so the order
// panel, SCPI, file must stay the same in all three.
enum TPlace { pPanel, pScpi, pFile };
// Names in `TPlace` order, used only in failure messages.
const char* const kPlaceNames[] = {"panel control", "SCPI command", "settings-file field"};

// '@' stands for either channel.
struct TLeftOut {
    const char* path;
    TPlace place;
    const char* reason;
};

// Each row exempts one (path, place) pair, so a property left out of two places needs two rows.
// The check runs both ways: a row whose place does offer the path fails, and so does a row whose
// expanded path is not in the property table.
const TLeftOut kLeftOut[] = {
    {"Active", pPanel, "the link: Генератор → Подключиться / Отключиться in the main window"},
    {"Active", pFile, "the link, not a set-up"},
    {"AutoUpdate", pPanel, "held off by the panels around each transfer, never by the operator"},
    {"AutoUpdate", pScpi, "held by the engine around each message; SYSTem:PROPerty only"},
    {"AutoUpdate", pFile, "how changes reach the instrument, not a set-up"},
    {"UseExtRefFreq", pPanel, "the reference clock is an option (options dialog, \"Общие\")"},
    {"RefFreq", pPanel, "the reference clock is an option (options dialog, \"Общие\")"},
    {"FreqScale", pPanel, "the reference clock is an option (options dialog, \"Общие\")"},
    {"CarrierWithoutReset", pPanel, "how changes reach the instrument: an option (\"Общие\")"},
    {"CarrierWithoutReset", pFile, "how changes reach the instrument, not a set-up"},
    {"Options.OverModulationNotify", pPanel, "the question is always asked in the window"},
    {"Options.OverModulationNotify", pScpi, "a window's question; SYSTem:PROPerty only"},
    {"Options.EnableDuplexIntMod", pScpi,
     "a panel's coupling of both channels; SYSTem:PROPerty only"},
    {"@.Tuner.ADCTimerEnabled", pPanel, "the tuning reading's polling, run by the data module"},
    {"@.Tuner.ADCTimerEnabled", pScpi, "polling is the window's; TUNing:ADC? reads once"},
    {"@.Tuner.ADCTimerInterval", pPanel, "the tuning reading's polling, run by the data module"},
    {"@.Tuner.ADCTimerInterval", pScpi, "polling is the window's; TUNing:ADC? reads once"},
    {"@.ExtModulation.Scale", pScpi, "range codes of the external input; SYSTem:PROPerty only"},
    {"@.IntModulation.CC", pScpi, "the waveform's shape; SYSTem:PROPerty only"},
    {"@.DDSMod.dF", pScpi, "modulation from the DDS memory; SYSTem:PROPerty only"},
    {"@.DDSMod.dPh", pScpi, "modulation from the DDS memory; SYSTem:PROPerty only"},
    {"@.DDSMod.Fm", pScpi, "modulation from the DDS memory; SYSTem:PROPerty only"},
    {"@.DDSMod.MathFuncType", pScpi, "modulation from the DDS memory; SYSTem:PROPerty only"},
    {"@.DDSMod.CC", pScpi, "modulation from the DDS memory; SYSTem:PROPerty only"},
    {"@.DDSMod.ReadingsCntMin", pScpi, "modulation from the DDS memory; SYSTem:PROPerty only"},
    {"@.DDSMod.ContBidiRamp", pPanel, "the keying table's ramp form keeps its start value"},
    {"@.DDSMod.ContBidiRamp", pScpi, "the keying table's ramp form; SYSTem:PROPerty only"},
};

// Settings-file fields that are no published property.
const char* const kUnpublishedFields[] = {
    "@.DDSMod.UseExtTimes",  // by design only the keying page's box sets it
};

// The panel's own controls, outside the mode pages, by the property they set.
struct TPanelControl {
    const char* path;
    const char* control;
};
// Used twice: its paths join `PanelPaths`, and the second test looks each control up by object
// name on both frames.
const TPanelControl kPanelControls[] = {
    {"@.Mode", "cmbBoxChMode"},
    {"@.Frequency", "edtFreq"},
    {"@.Amplitude", "edtAmpl"},
    {"@.Phase", "edtPhase"},
};

// Built on the first call and kept, so each page's `Bindings()` runs once for all later calls.
const std::vector<TPageBindings>& PageTables() {
    static const std::vector<TPageBindings> tables = {
        TchPageTuning::Bindings(), TchPageIntMod::Bindings(), TchPageExtMod::Bindings(),
        TchPageLFM::Bindings(), TchPageXSK::Bindings()};
    return tables;
}

// A pattern for both channels ('@') and the four keying steps ('&').
std::vector<std::string> Expand(const std::string& pattern) {
    // Starting from one empty string lets each character extend every partial result. '@' doubles
    // the list and '&' quadruples it. For example, "@.X&" gives ChA.X1 to ChA.X4, then ChB.X1 to
    // ChB.X4. A pattern with neither character comes back as one string unchanged.
    std::vector<std::string> out = {""};
    for (char c : pattern) {
        std::vector<std::string> next;
        for (const std::string& head : out) {
            if (c == '@')
                for (const char* ch : {"ChA", "ChB"}) next.push_back(head + ch);
            else if (c == '&')
                for (const char* k : {"1", "2", "3", "4"}) next.push_back(head + k);
            else
                next.push_back(head + c);
        }
        out = std::move(next);
    }
    return out;
}

std::set<std::string> PanelPaths() {
    std::set<std::string> paths;
    for (TPageBindings table : PageTables())
        for (const TPageBinding& row : table) {
            // A non-null root path is the row's whole pattern. Otherwise `row.path` is taken as
            // relative to a channel and gets "@." in front, so a path "X" yields ChA.X and ChB.X.
            const char* root = BindingRootPath(row);
            for (const std::string& p : Expand(root ? root : std::string("@.") + row.path))
                paths.insert(p);
        }
    for (const TPanelControl& c : kPanelControls)
        for (const std::string& p : Expand(c.path)) paths.insert(p);
    return paths;
}

std::set<std::string> ScpiPaths() {
    // A fresh tree holding only the instrument's commands. Each command lists the property
    // patterns it sets, and these are expanded into concrete names.
    TScpiTree tree;
    AddInstrumentCommands(tree);
    std::set<std::string> paths;
    for (const TScpiCommand& command : tree.Commands())
        for (const std::string& pattern : command.properties)
            for (const std::string& p : Expand(pattern)) paths.insert(p);
    return paths;
}

// The set drops duplicate field names. The names are compared as they stand, with no wildcard
// expansion.
std::set<std::string> FilePaths() {
    const std::vector<std::string> names = SetupFieldNames();
    return {names.begin(), names.end()};
}

// Scans every row and expands its pattern on each call. A match needs both the concrete path and
// the place to agree.
bool IsLeftOut(const std::string& path, TPlace place) {
    for (const TLeftOut& l : kLeftOut)
        for (const std::string& p : Expand(l.path))
            if (p == path && l.place == place) return true;
    return false;
}

}  // namespace

TEST(PropertyCoverage, EveryWritablePropertyHasAControlACommandAndAFileField) {
    // Indexed by `TPlace`.
    const std::set<std::string> places[] = {PanelPaths(), ScpiPaths(), FilePaths()};
    for (const TPropertyDef& def : TPropertyTable::Instance().All()) {
        // Read-only properties need no place at all. The second loop below still rejects any place
        // that names one.
        if (def.ReadOnly()) continue;
        for (TPlace place : {pPanel, pScpi, pFile}) {
            // `def.path` is a concrete name such as one beginning "ChA.", so it is compared with
            // the expanded sets, never with patterns.
            const bool has = places[place].count(def.path) != 0;
            const bool leftOut = IsLeftOut(def.path, place);
            // Missing and not exempted: the place was forgotten.
            if (!has && !leftOut)
                ADD_FAILURE() << def.path << " has no " << kPlaceNames[place]
                              << " and is not listed as left out of it";
            // Present yet exempted: the left-out row is stale.
            if (has && leftOut)
                ADD_FAILURE() << def.path << " has a " << kPlaceNames[place]
                              << " but is listed as left out of it";
        }
    }
    // Every name the three places use is a writable published property, so a
    // renamed property cannot leave a stale row behind.
    for (TPlace place : {pPanel, pScpi, pFile})
        for (const std::string& path : places[place]) {
            // Whether `path` is one of the known settings-file fields that no property publishes.
            bool unpublished = false;
            for (const char* u : kUnpublishedFields)
                for (const std::string& p : Expand(u)) unpublished = unpublished || p == path;
            // The exemption holds only for the file. A panel or SCPI entry with the same name must
            // still be a writable property.
            if (place == pFile && unpublished) continue;
            // `Find` gives null for a name the table does not hold, and the check below fails on
            // that.
            const TPropertyDef* def = TPropertyTable::Instance().Find(path);
            EXPECT_TRUE(def && !def->ReadOnly()) << kPlaceNames[place] << " names " << path;
        }
    // Every exempted path must exist in the table, whether or not it is writable, so a renamed
    // property cannot leave its exemption behind.
    for (const TLeftOut& l : kLeftOut)
        for (const std::string& p : Expand(l.path))
            EXPECT_NE(TPropertyTable::Instance().Find(p), nullptr) << "left out: " << p;
}

using PropertyCoverageTest = GuiFixture;

// Each row's control is on its page of both panels, and each panel control on
// the panel.
TEST_F(PropertyCoverageTest, EveryRowNamesAControlOfItsPage) {
    // Builds the window, whose two channel frames `A()` and `B()` are both checked.
    Start();
    for (TframeCh* frame : {A(), B()}) {
        // Pairs each page widget with its own table, so a control is looked for only on the page
        // that binds it.
        const std::pair<QWidget*, TPageBindings> pages[] = {
            {frame->PageTuner(), TchPageTuning::Bindings()},
            {frame->PageIntMod(), TchPageIntMod::Bindings()},
            {frame->PageExtMod(), TchPageExtMod::Bindings()},
            {frame->PageLFM(), TchPageLFM::Bindings()},
            {frame->PageXSK(), TchPageXSK::Bindings()},
        };
        for (const auto& [page, table] : pages)
            for (const TPageBinding& row : table)
                EXPECT_NE(page->findChild<QObject*>(QString::fromLatin1(row.control)), nullptr)
                    << frame->ChLetter << ": " << row.control;
        // Panel controls lie outside the mode pages, so these are searched across the whole frame.
        for (const TPanelControl& c : kPanelControls)
            EXPECT_NE(frame->findChild<QObject*>(QString::fromLatin1(c.control)), nullptr)
                << frame->ChLetter << ": " << c.control;
    }
}
