/*
 * Names and runs the undo and redo steps of the generator's set-up history. UpdateActions, run at
 * construction and at each history change, enables the two actions and builds their texts with
 * StepText, which sums up a step from its changed field paths and the modes in its record and the
 * one before. Move undoes or redoes with the update cycle held, shows the step reached in both
 * panels and then sends it in one cycle. The constructor also lends the history each panel's
 * selected mode through ArmedMode.
 */
#include "ui/SetupUndo.h"

#include <QAction>
#include <QCoreApplication>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "gen4/ZyGen4.h"
#include "gen4/ZyGen4AutoUpdateSuspend.h"
#include "gen4/ZyGen4Channel.h"
#include "gen4/ZyGen4FileLayout.h"
#include "gen4/ZyGen4SetupHistory.h"
#include "qtbind/BusyCursor.h"
#include "ui/Icons.h"
#include "ui/MaskEdit.h"
#include "ui/WidgetBuild.h"
#include "ui/frameCh.h"

namespace {

// A channel's mode in a set-up record.
int32_t ModeIn(const std::vector<uint8_t>& record, char channel) {
    // A record holds no file header, so a file offset less the header size is the offset within
    // the record.
    const int offset =
        (channel == 'A' ? ZyGen4File::kChannelAOffset : ZyGen4File::kChannelBOffset) -
        ZyGen4File::kHeaderSize;
    // A record too short for the four bytes reads as mode 0.
    if (record.size() < static_cast<std::size_t>(offset + 4)) return 0;
    uint32_t v = 0;
    // Little-endian: bytes 01 00 00 00 read as 1.
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(record[offset + i]) << (8 * i);
    return static_cast<int32_t>(v);
}

// What one field of a channel (its path below "ChA.") is about.
QString ChannelTopic(const std::string& field, QChar letter) {
    // rfind at position 0 is a prefix test; a field matching none of these is named as the
    // channel's settings.
    const auto is = [&field](const char* prefix) { return field.rfind(prefix, 0) == 0; };
    if (field == "Frequency")
        return QCoreApplication::translate("TSetupUndo", "частота канала %1").arg(letter);
    if (field == "Amplitude")
        return QCoreApplication::translate("TSetupUndo", "уровень канала %1").arg(letter);
    if (field == "Phase")
        return QCoreApplication::translate("TSetupUndo", "фаза канала %1").arg(letter);
    if (is("Tuner."))
        return QCoreApplication::translate("TSetupUndo", "подстройка канала %1").arg(letter);
    if (is("IntModulation."))
        return QCoreApplication::translate("TSetupUndo", "внутренняя модуляция канала %1")
            .arg(letter);
    if (is("ExtModulation."))
        return QCoreApplication::translate("TSetupUndo", "внешняя модуляция канала %1").arg(letter);
    if (is("LFM.")) return QCoreApplication::translate("TSetupUndo", "ЛЧМ канала %1").arg(letter);
    if (is("DDSMod."))
        return QCoreApplication::translate("TSetupUndo", "манипуляция канала %1").arg(letter);
    return QCoreApplication::translate("TSetupUndo", "настройки канала %1").arg(letter);
}

}  // namespace

TSetupUndo::TSetupUndo(QWidget* window, TZyGen4* gen, TZyGen4SetupHistory* history,
                       TframeCh* frameA, TframeCh* frameB)
    : QObject(window),
      TComponent(nullptr),
      gen_(gen),
      history_(history),
      frameA_(frameA),
      frameB_(frameB) {
    setObjectName(QStringLiteral("SetupUndo"));
    act_Undo = NewAction(window, "act_Undo", tr("&Отменить"),
                         tr("Отменить|Возврат к предыдущим настройкам прибора"));
    act_Undo->setIcon(ZyIcon(zimUndo));
    act_Undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Bind(act_Undo, &QAction::triggered, this, [this] { act_UndoExecute(); });

    act_Redo = NewAction(window, "act_Redo", tr("&Повторить"),
                         tr("Повторить|Возврат отменённых настроек прибора"));
    act_Redo->setIcon(ZyIcon(zimRedo));
    act_Redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    Bind(act_Redo, &QAction::triggered, this, [this] { act_RedoExecute(); });

    // Without a history both actions stay disabled, since UpdateActions finds no steps.
    if (history_) {
        changed_ = history_->OnChange.Add([this] { UpdateActions(); });
        history_->ArmedMode = [this](int channel) {
            // Channel 0 is panel A; any other number is panel B.
            return (channel == 0 ? frameA_ : frameB_)->SelectedMode();
        };
    }
    UpdateActions();
}

TSetupUndo::~TSetupUndo() = default;

QString TSetupUndo::StepText(const TZyGen4SetupStep& step, const TZyGen4SetupStep& before) {
    switch (step.cause) {
        // Steps from a file or a remote client are named by their cause alone, whatever fields
        // they changed.
        case TZyGen4SetupStep::scFile:
            return tr("открыт %1").arg(QString::fromStdString(step.file));
        case TZyGen4SetupStep::scClient:
            return tr("удалённый клиент");
        default:
            break;
    }
    // A channel whose mode changed is named by that alone: its other fields
    // followed the mode. A sweep's top that followed the carrier up is no
    // change of its own.
    QStringList topics;
    bool channels[2] = {};
    for (const std::string& field : step.fields) {
        const bool a = field.rfind("ChA.", 0) == 0;
        const bool b = field.rfind("ChB.", 0) == 0;
        QString topic;
        if (a || b) {
            const QChar letter = a ? QLatin1Char('A') : QLatin1Char('B');
            // The path below the four characters "ChA." or "ChB.".
            const std::string own = field.substr(4);
            channels[a ? 0 : 1] = true;
            const std::string mode = std::string("Ch") + (a ? "A" : "B") + ".Mode";
            const std::string freq = std::string("Ch") + (a ? "A" : "B") + ".Frequency";
            // Checked for every field of the channel, including the Mode field itself, so all its
            // fields give the same topic.
            const bool modeChanged =
                std::find(step.fields.begin(), step.fields.end(), mode) != step.fields.end();
            if (modeChanged) {
                const char ch = a ? 'A' : 'B';
                // An output topic when the mode is off in this record or the previous one: A going
                // from off to a mode, or back, is its output; a change between two modes is its
                // mode.
                const bool output =
                    ModeIn(step.record, ch) == ZGMdC_off || ModeIn(before.record, ch) == ZGMdC_off;
                topic =
                    output ? tr("выход канала %1").arg(letter) : tr("режим канала %1").arg(letter);
            } else if (own == "LFM.FreqTop" && std::find(step.fields.begin(), step.fields.end(),
                                                         freq) != step.fields.end()) {
                // Skipped only when the channel's Frequency is in the same step.
                continue;
            } else {
                topic = ChannelTopic(own, letter);
            }
        } else if (field == "Options.EnableDuplexIntMod") {
            topic = tr("дуплексная модуляция");
        } else {
            topic = tr("параметры генератора");
        }
        // Duplicates are dropped, so Frequency and Tuner fields of A give two topics, not more.
        if (!topics.contains(topic)) topics << topic;
    }
    // Example: ChA.Frequency and ChA.Phase give two topics with only channel A touched, so
    // "channel A settings"; a generator option beside an A field also gives channel A, since only
    // channel flags are counted; two topics with no channel give the instrument's settings.
    if (topics.size() == 1) return topics.front();
    if (channels[0] && channels[1]) return tr("настройки обоих каналов");
    if (channels[0] != channels[1])
        return tr("настройки канала %1").arg(channels[0] ? QLatin1Char('A') : QLatin1Char('B'));
    return tr("настройки прибора");
}

void TSetupUndo::UpdateActions() {
    const TZyGen4SetupStep* undo = history_ ? history_->UndoStep() : nullptr;
    const TZyGen4SetupStep* redo = history_ ? history_->RedoStep() : nullptr;
    const auto& steps = history_ ? history_->Steps() : std::vector<TZyGen4SetupStep>{};
    const std::size_t pos = history_ ? history_->Position() : 0;
    act_Undo->setEnabled(undo != nullptr);
    // A "&" of a file's name is no mnemonic.
    const auto menuText = [](const QString& text) {
        return QString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
    };
    // Only a non-null undo step is described, against steps[pos - 1]; a redo step against
    // steps[pos].
    const QString undoText = undo ? StepText(*undo, steps[pos - 1]) : QString();
    const QString redoText = redo ? StepText(*redo, steps[pos]) : QString();
    act_Undo->setText(undo ? tr("&Отменить %1").arg(menuText(undoText)) : tr("&Отменить"));
    // The tooltip takes the text unescaped, since a tooltip has no mnemonics.
    act_Undo->setToolTip(undo ? tr("Отменить %1").arg(undoText) : tr("Отменить"));
    act_Redo->setEnabled(redo != nullptr);
    act_Redo->setText(redo ? tr("&Повторить %1").arg(menuText(redoText)) : tr("&Повторить"));
    act_Redo->setToolTip(redo ? tr("Повторить %1").arg(redoText) : tr("Повторить"));
}

void TSetupUndo::act_UndoExecute() {
    Move(true);
}

void TSetupUndo::act_RedoExecute() {
    Move(false);
}

void TSetupUndo::Move(bool back) {
    // With no history, or nothing to move to, nothing happens and no cursor or cycle is touched.
    if (!history_ || !(back ? history_->CanUndo() : history_->CanRedo())) return;
    TBusyCursor busy;
    // The step goes into the model and the panels with the cycle held; then
    // one cycle sends it.
    TZyGen4AutoUpdateSuspend batch(*gen_, true);
    back ? history_->Undo() : history_->Redo();
    // After the move the current position holds the step reached, whose armed modes the panels
    // show.
    const TZyGen4SetupStep& step = history_->Steps()[history_->Position()];
    ShowInPanel(frameA_, step.armed[0]);
    ShowInPanel(frameB_, step.armed[1]);
    batch.Restore();
}

void TSetupUndo::ShowInPanel(TframeCh* frame, TZyGen4ModesCommon armed) {
    // An output that is off shows the mode it would have started then.
    TZyGen4ModesCommon mode = frame->Channel->Mode();
    // An off output shows the mode armed in the step; when that too is off, the panel keeps its
    // own selected mode.
    if (mode == ZGMdC_off) mode = armed != ZGMdC_off ? armed : frame->SelectedMode();
    frame->ShowSetup(mode);
    // Synced after ShowSetup, so the panel's other controls follow the mode it now shows.
    frame->SyncWithChannel();
}
