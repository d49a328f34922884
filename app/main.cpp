// zypanel: the window program of the generator.
//   zypanel [--device ftdi|ftdi:SERIAL|sim] [FILE] | --list-devices
// "ftdi" (the default) drives the instrument on the FTDI bridge named in the
// options file ("Device", "Serial"), else on the first one; "ftdi:SERIAL" on
// the bridge with that serial number; "sim" the built-in virtual instrument.
// FILE, a generator settings file (*.zg4), is opened at start, before the
// auto-connect.
#include <QCommandLineParser>
#include <QDir>
#include <QLibrary>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "app/DMmain.h"
#include "monitor/LinkTap.h"
#include "monitorui/MonitorModule.h"
#include "options/IniFile.h"
#include "options/ZyAppColorOption.h"
#include "options/ZyAppOptionsRepository.h"
#include "platform/Exceptions.h"
#include "platform/FileSizeSignal.h"
#include "platform/LibFtdiAccess.h"
#include "platform/SteadyTickSource.h"
#include "platform/UsbDriver.h"
#include "qtbind/HtmlHelp.h"
#include "qtbind/InterfaceText.h"
#include "qtbind/ModulePath.h"
#include "qtbind/OptionsLocation.h"
#include "qtbind/QtTimerHost.h"
#include "qtbind/StartupProbe.h"
#include "qtbind/WindowGeometry.h"
#include "qtbind/ZyApplication.h"
#include "sim/VirtualInstrument.h"
#include "ui/ColorValue.h"
#include "ui/frameCh.h"
#include "ui/frmMain.h"
#include "ui/frmOptions.h"

namespace {

// The program's title, in the interface's language once it is chosen.
const char* const kTitleSource =
    QT_TRANSLATE_NOOP("ZyPanel", "Универсальный двухканальный генератор Тайра-9");
QString Title() {
    return QCoreApplication::translate("ZyPanel", kTitleSource);
}

const QString kHelpFile = QStringLiteral("ZyPanel.chm");

const QCommandLineOption kDeviceOption(
    QStringLiteral("device"),
    QStringLiteral("ftdi: the instrument on the USB bridge (default); ftdi:SERIAL: on the "
                   "bridge with that serial number; sim: the virtual instrument."),
    QStringLiteral("ftdi|ftdi:SERIAL|sim"), QStringLiteral("ftdi"));

const QCommandLineOption kListOption(
    QStringLiteral("list-devices"),
    QStringLiteral("Lists the FTDI bridges (bus position, vendor:product, strings, serial, "
                   "whether this user may open them) and exits."));

// The program's command line.
void SetUpParser(QCommandLineParser& parser) {
    parser.setApplicationDescription(Title());
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(kDeviceOption);
    parser.addOption(kListOption);
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QStringLiteral("A generator settings file (*.zg4) to open at start, outputs off."),
        QStringLiteral("[FILE]"));
}

// The --help text's description names the help folder; it needs the
// application object for the program's own folder.
void DescribeWithHelpFolder(QCommandLineParser& parser) {
    parser.setApplicationDescription(Title() + QStringLiteral("\nHelp pages: ") +
                                     QDir::toNativeSeparators(THtmlHelp::PagesFolder(kHelpFile)));
}

// --list-devices answers before any application object, so it needs no display.
bool ListDevicesAsked(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--list-devices") == 0) return true;
    return false;
}

// True when the command line asks only for text (--help, --version): the
// parser then prints and exits without any window system, so both work where
// no display can be opened.
bool AnswersWithoutWindows(const QCommandLineParser& parser) {
    return parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")) ||
           parser.isSet(QStringLiteral("version"));
}

// What is wrong with a parsed command line, or empty; checked before any
// window system is opened, so a typo is answered also without a display.
std::string CommandLineProblem(const QCommandLineParser& parser) {
    const QString device = parser.value(kDeviceOption);
    const QString ftdiSerialPrefix = QStringLiteral("ftdi:");
    const bool bySerial =
        device.startsWith(ftdiSerialPrefix) && device.size() > ftdiSerialPrefix.size();
    if (device != QStringLiteral("ftdi") && device != QStringLiteral("sim") && !bySerial)
        return "unknown device \"" + device.toLocal8Bit().toStdString() +
               "\" (use ftdi, ftdi:SERIAL or sim)";
    if (parser.positionalArguments().size() > 1) return "one settings file at most";
    return {};
}

QStringList Arguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Loads the monitor's module, the one beside the program (as built) or the
// installed one, and returns its entry point; throws Exception naming the
// module and the reason when it cannot be loaded.
TMakeMonitorWindow LoadMonitorModule(QLibrary& module) {
    module.setFileName(ModulePath(QStringLiteral("zypanel-monitor.so")));
    if (auto make = reinterpret_cast<TMakeMonitorWindow>(module.resolve(kMakeMonitorWindowName)))
        return make;
    throw Exception(
        QCoreApplication::translate("ZyPanel", "Монитор недоступен: не загружается модуль %1.\n%2")
            .arg(QDir::toNativeSeparators(module.fileName()), module.errorString())
            .toStdString());
}

// The stored language of the windows ([Common] Language: system, ru or en);
// an options file that cannot be read leaves it to the system.
QString LanguageSetting(const QString& optionsFile) {
    try {
        return QString::fromStdString(
            TIniFile(optionsFile.toStdString()).ReadString("Common", "Language", "system"));
    } catch (...) {
        return QStringLiteral("system");
    }
}

void SetApplicationNames() {
    QCoreApplication::setApplicationName(QStringLiteral("ZyPanel"));
    // The project version (CMakeLists.txt), what --version prints.
    QCoreApplication::setApplicationVersion(QStringLiteral(ZY_VERSION));
}

}  // namespace

int main(int argc, char** argv) {
    if (ListDevicesAsked(argc, argv)) {
        std::fputs(FormatFtdiDeviceList(LibFtdiAccess().ListDevices()).c_str(), stdout);
        return 0;
    }
    {
        QCommandLineParser parser;
        SetUpParser(parser);
        if (!parser.parse(Arguments(argc, argv))) {
            std::fprintf(stderr, "zypanel: %s\n", parser.errorText().toLocal8Bit().constData());
            return 2;
        }
        if (AnswersWithoutWindows(parser)) {
            QCoreApplication text(argc, argv);
            SetApplicationNames();
            DescribeWithHelpFolder(parser);
            parser.process(text);  // prints the help or the version and exits
            return 0;
        }
        if (const std::string problem = CommandLineProblem(parser); !problem.empty()) {
            std::fprintf(stderr, "zypanel: %s\n", problem.c_str());
            return 2;
        }
    }

    IgnoreFileSizeSignal();
    TZyApplication app(argc, argv);
    SetApplicationNames();

    TZyApplication::SetHelpFile(kHelpFile);
    // The language of the windows, before any window: the system's, unless
    // the options file names one. A missing catalogue leaves them Russian.
    const QString optionsFile = OptionsFileName(QCoreApplication::applicationDirPath());
    InstallInterfaceLanguage(LanguageSetting(optionsFile), TranslationsFolder());
    TZyApplication::SetTitle(Title());
    THtmlHelp::SetLanguage(InterfaceLanguage());

    QCommandLineParser parser;
    SetUpParser(parser);
    DescribeWithHelpFolder(parser);
    parser.process(app);
    // The command line was checked before the application was created.
    const QString device = parser.value(kDeviceOption);
    const QString ftdiSerialPrefix = QStringLiteral("ftdi:");
    const bool bySerial = device.startsWith(ftdiSerialPrefix);
    const bool simulation = device == QStringLiteral("sim");
    const QStringList files = parser.positionalArguments();
    const QString setupFile = files.isEmpty() ? QString() : files.front();

    int result = 1;
    try {
        std::unique_ptr<TUsbDriver> driver;
        if (simulation) {
            driver = std::make_unique<TVirtualInstrument>();
        } else {
            // The bridge chosen on the command line, else the one stored in
            // the options file's own section, else the first one.
            const std::string serial =
                bySerial ? device.mid(ftdiSerialPrefix.size()).toStdString()
                         : TIniFile(optionsFile.toStdString()).ReadString("Device", "Serial", "");
            driver = LibFtdiAccess().MakeDriver(serial);
        }
        TSteadyTickSource ticks;
        // Every transfer is recorded for the monitor, whether or not it is open.
        TLinkTap tap(*driver, ticks);
        TQtTimerHost timers;

        // Created in this order and destroyed in the reverse one: the data
        // module (options loaded and applied), the main window (which may
        // connect), then the options dialog and the monitor, each made when
        // the operator first opens it, so that neither slows the start.
        TDMmain dmMain(tap, ticks, timers, optionsFile.toStdString());
        dmMain.ListFtdiDevices = LibFtdiAccess().ListDevices;
        // The window's parts read their options as they are made: from one
        // reading of the file.
        auto startReads = dmMain.ZyAppOptionsRep()->HoldReads();
        TfrmMain frmMain(&dmMain, simulation, setupFile);
        startReads.reset();
        std::unique_ptr<TfrmOptions> frmOptions;
        frmMain.MakeOptions = [&] {
            frmOptions = std::make_unique<TfrmOptions>(&dmMain, &frmMain);
            return frmOptions.get();
        };
        // The monitor's module stays loaded to the end (QLibrary never unloads
        // it by itself), after the window it made.
        QLibrary monitorModule;
        std::unique_ptr<QWidget> frmMonitor;
        frmMain.MakeMonitor = [&] {
            const TMakeMonitorWindow make = LoadMonitorModule(monitorModule);
            TMonitorHost host;
            host.channelColor = [&frmMain](int ch) {
                const TframeCh* frame = ch == 0 ? frmMain.frameChA : frmMain.frameChB;
                return ColorFromValue(frame->NameTextClrOption->Value(), QColor(Qt::black));
            };
            // It opens beside the main window, or where it was left last time.
            host.beside = &frmMain;
            TZyAppOptionsRepository* options = dmMain.ZyAppOptionsRep();
            host.readGeometry = [options] {
                return options->IniReadString(TWindowGeometry::kSection,
                                              TWindowGeometry::kMonitorKey, std::string());
            };
            host.writeGeometry = [options](const std::string& text) {
                // A failed write is reported when the options are saved at the end.
                try {
                    options->IniWriteString(TWindowGeometry::kSection, TWindowGeometry::kMonitorKey,
                                            text);
                } catch (const Exception&) {
                }
            };
            frmMonitor.reset(make(tap, host));
            // Closing the main window ends the program even with the monitor open.
            frmMonitor->setAttribute(Qt::WA_QuitOnClose, false);
            return frmMonitor.get();
        };
        InstallStartupProbe(&frmMain);  // ZY_STARTUP_PROBE only: bench/BenchStartup.cpp
        frmMain.show();
        result = TZyApplication::exec();
    } catch (...) {
        TZyApplication::HandleException();
    }
    return result;
}
