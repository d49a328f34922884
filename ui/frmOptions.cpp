/*
 * Builds and runs the options dialog. A category tree on the left picks a page of a stacked widget
 * on the right, with OK and Cancel below, and the categories and pages scroll together when the
 * screen is too small. A node's top-to-bottom position in the tree is the index of its page,
 * except that "Цвета" is sent on to channel A's page. LoadFromOptions copies the data module's
 * options, the channel panels' colours and the link's reconnect option into the controls;
 * StoreToOptions copies them back, applies them to the generator and, on request, saves the file.
 * The reference frequency edit and the multiplier keep the resulting clock label current, and
 * accept keeps the dialog open while the reference, or the resulting clock with the external
 * source in use, is out of range.
 */
#include "ui/frmOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <QWhatsThis>
#include <algorithm>
#include <cmath>

#include "gen4/ZyGen4.h"
#include "options/ZyAppBoolOption.h"
#include "options/ZyAppColorOption.h"
#include "options/ZyAppDblOption.h"
#include "options/ZyAppIntOption.h"
#include "options/ZyAppOptionsRepository.h"
#include "options/ZyAppStrOption.h"
#include "platform/Exceptions.h"
#include "qtbind/MessageBox.h"
#include "qtbind/WindowGeometry.h"
#include "qtbind/ZyApplication.h"
#include "ui/ColorComboBox.h"
#include "ui/DataModule.h"
#include "ui/DesignedScrollArea.h"
#include "ui/EditMasks.h"
#include "ui/FixDecimalSeparator.h"
#include "ui/LinkStatus.h"
#include "ui/MaskEdit.h"
#include "ui/NumberText.h"
#include "ui/WidgetBuild.h"
#include "ui/frameCh.h"

namespace {
// Puts a row's caption in column 0 of the grid; the caller puts the row's control in column 1.
QLabel* AddRowLabel(QGridLayout* grid, int row, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    grid->addWidget(label, row, 0);
    return label;
}
}  // namespace

// Saves the options repository. An EIniFileException becomes an Exception whose message names the
// file with the platform's separators; any other exception passes through unchanged.
void SaveOptionsFile(TZyAppOptionsRepository& rep) {
    try {
        rep.SaveOptions();
    } catch (const EIniFileException&) {
        throw Exception(QCoreApplication::translate(
                            "TfrmOptions", "Не удалось сохранить параметры программы в файл\n%1")
                            .arg(QDir::toNativeSeparators(QString::fromStdString(rep.FileName())))
                            .toStdString());
    }
}

TfrmOptions::TfrmOptions(TDataModule* dm, QWidget* parent) : QDialog(parent), dm_(dm) {
    setObjectName(QStringLiteral("frmOptions"));
    setWindowTitle(tr("Параметры"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setProperty("helpContext", HelpContext);

    // The build steps run in this order because LayOut places the panels the three Build methods
    // make, and ConnectHandlers wires their controls.
    BuildCategories();
    BuildPages();
    BuildButtons();
    LayOut();
    ConnectHandlers();
    BuddyLabels(this);  // screen readers name each field by its label

    // The first category is made current only once the handlers are connected, so
    // currentItemChanged already reaches treeViewCategrsChange and page 0 shows.
    treeViewCategrs->setCurrentItem(treeViewCategrs->topLevelItem(0));
    // FormCreate expands the tree and brings the heading and the clock group in line with the
    // state just set.
    FormCreate();

    // Sizing comes last because sizeHint depends on the finished layout.
    FitToScreen();
}

void TfrmOptions::FitToScreen() {
    const QSize hint = sizeHint();
    // The designed size is at least 600 × 417, or larger where the layout's hint asks for more.
    const QSize designed(std::max(600, hint.width()), std::max(417, hint.height()));
    // The room on the screen the main window is on, where the dialog opens.
    QRect around(QPoint(), designed);
    // Without a parent the rectangle stays at the origin.
    if (const QWidget* owner = parentWidget())
        around.moveCenter(owner->window()->geometry().center());
    // FitRect brings the rectangle, frame included, within the screen areas. A size that comes
    // back unchanged means the whole dialog fits.
    const QSize room = TWindowGeometry::FitRect(around, TWindowGeometry::Frame(*this),
                                                TWindowGeometry::ScreenAreas())
                           .size();
    if (room == designed) {
        setFixedSize(designed);
        return;
    }
    // Too large for the screen (a 1366 × 768 screen at 200 %): no larger than
    // the screen, resizable, the categories and pages scrolling above the
    // buttons.
    const int bar = scbMiddle->verticalScrollBar()->sizeHint().width();
    // The largest size leaves room for a scroll bar on each axis around the designed content: with
    // a bar b wide, 600 × 417 becomes 600+b × 417+b.
    const QSize most = designed + QSize(bar, bar);
    // The minimum is bounded as well, so a layout whose minimum is larger than the screen cannot
    // push the dialog past it.
    setMinimumSize(minimumSizeHint().boundedTo(room));
    setMaximumSize(most);
    // Each side takes the smaller of the two. With a room of 600 × 380 the dialog opens at 600 ×
    // 380, and the pages scroll vertically.
    resize(most.boundedTo(room));
}

void TfrmOptions::showEvent(QShowEvent* event) {
    // Made once and shown again: the screen or its scale may have changed.
    if (!event->spontaneous()) FitToScreen();
    QDialog::showEvent(event);
}

void TfrmOptions::BuildCategories() {
    // Categories on the left.
    pnlCategrs = NewNamed<QFrame>("pnlCategrs", this);
    pnlCategrs->setFixedWidth(234);
    treeViewCategrs = NewNamed<QTreeWidget>("treeViewCategrs", pnlCategrs);
    // The tree works as a flat list: no expand decoration, no editing, and one whole row selected
    // at a time.
    treeViewCategrs->setHeaderHidden(true);
    treeViewCategrs->setAccessibleName(tr("Разделы параметров"));
    treeViewCategrs->setColumnCount(1);
    treeViewCategrs->setRootIsDecorated(false);
    treeViewCategrs->setItemsExpandable(false);
    treeViewCategrs->setExpandsOnDoubleClick(false);
    treeViewCategrs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    treeViewCategrs->setSelectionMode(QAbstractItemView::SingleSelection);
    treeViewCategrs->setSelectionBehavior(QAbstractItemView::SelectRows);
    treeViewCategrs->setAllColumnsShowFocus(true);
    {
        // The selection stays visible when the tree loses the focus.
        QPalette palette = treeViewCategrs->palette();
        palette.setColor(QPalette::Inactive, QPalette::Highlight,
                         palette.color(QPalette::Active, QPalette::Highlight));
        palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                         palette.color(QPalette::Active, QPalette::HighlightedText));
        treeViewCategrs->setPalette(palette);
    }
    // A node's order in the tree, with children counted right after their parent (Общие 0, Цвета
    // 1, Канал A 2, Канал B 3, Удалённое управление 4, Прибор 5), is the page index that
    // treeViewCategrsChange shows. A node added here needs its page added at the same place among
    // the pages.
    new QTreeWidgetItem(treeViewCategrs, {tr("Общие")});
    auto* colors = new QTreeWidgetItem(treeViewCategrs, {tr("Цвета")});
    new QTreeWidgetItem(colors, {tr("Канал A")});
    new QTreeWidgetItem(colors, {tr("Канал B")});
    new QTreeWidgetItem(treeViewCategrs, {tr("Удалённое управление")});
    new QTreeWidgetItem(treeViewCategrs, {tr("Прибор")});
    auto* categoriesLayout = new QVBoxLayout(pnlCategrs);
    categoriesLayout->setContentsMargins(4, 4, 2, 4);
    categoriesLayout->addWidget(treeViewCategrs);
}

void TfrmOptions::BuildPages() {
    // Section heading and pages on the right.
    pnlOptions = NewNamed<QFrame>("pnlOptions", this);
    lblSection = NewNamed<QLabel>("lblSection", pnlOptions);
    lblSection->setMinimumHeight(25);
    lblSection->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblSection->setStyleSheet(
        QStringLiteral("QLabel#lblSection { background-color: #A6CAF0; border: 1px solid #808080;"
                       " font-weight: bold; color: black; }"));
    // MakePage adds pages here in the order they are made, and that order must match the tree's.
    pgCtrlSections = NewNamed<QStackedWidget>("pgCtrlSections", pnlOptions);

    // Page 0: common options.
    tabSh_Common = MakePage("tabSh_Common", tr("Общие"));
    ChBox_gen_UseExtRefFreq =
        NewNamed<QCheckBox>("ChBox_gen_UseExtRefFreq",
                            tr("Использовать внешний источник опорной частоты"), tabSh_Common);
    // The group is enabled only while the external source is checked, and enabling or disabling it
    // does the same to the edit and the multiplier inside it.
    grpBox_RefFreq = NewNamed<QGroupBox>("grpBox_RefFreq", tr("Тактовая частота"), tabSh_Common);
    auto* clock = new QGridLayout(grpBox_RefFreq);
    AddRowLabel(clock, 0, tr("Опорная частота"), grpBox_RefFreq);
    edt_RefFreq = NewNamed<TMaskEdit>("edt_RefFreq", grpBox_RefFreq);
    edt_RefFreq->SetMask(kMask_FreqInMHz);
    edt_RefFreq->setAccessibleName(tr("Опорная частота"));
    clock->addWidget(edt_RefFreq, 0, 1);
    clock->addWidget(new QLabel(tr("МГц"), grpBox_RefFreq), 0, 2);
    AddRowLabel(clock, 1, tr("Множитель"), grpBox_RefFreq);
    edtFreqScale = NewNamed<QSpinBox>("edtFreqScale", grpBox_RefFreq);
    // Whole numbers from 4 to 255 (the option's limits); an entry outside is
    // brought to the nearer one.
    edtFreqScale->setRange(dm_->FreqScaleOption->MinValue(), dm_->FreqScaleOption->MaxValue());
    edtFreqScale->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    // Without keyboard tracking, valueChanged comes once a typed value is committed (Enter,
    // leaving the box, the arrows) rather than at each keystroke, so the result label does not
    // follow half-typed numbers.
    edtFreqScale->setKeyboardTracking(false);
    clock->addWidget(edtFreqScale, 1, 1);
    AddRowLabel(clock, 2, tr("Результирующая частота"), grpBox_RefFreq);
    // Shows the reference frequency times the multiplier, or a dash while the reference cannot be
    // read (ShowResultFreq).
    lblGenFreq = NewNamed<QLabel>("lblGenFreq", grpBox_RefFreq);
    lblGenFreq->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = lblGenFreq->font();
    bold.setBold(true);
    lblGenFreq->setFont(bold);
    clock->addWidget(lblGenFreq, 2, 1);
    clock->addWidget(new QLabel(tr("МГц"), grpBox_RefFreq), 2, 2);
    clock->setColumnStretch(1, 1);
    chBox_comn_AutoConnect =
        NewNamed<QCheckBox>("chBox_comn_AutoConnect",
                            tr("Подключаться к генератору при старте программы"), tabSh_Common);
    chBox_comn_OutputsOnAfterOpen =
        NewNamed<QCheckBox>("chBox_comn_OutputsOnAfterOpen",
                            tr("Включать выходы после загрузки настроек"), tabSh_Common);
    chBox_comn_RestoreLastSetup =
        NewNamed<QCheckBox>("chBox_comn_RestoreLastSetup",
                            tr("Восстанавливать последние настройки при запуске"), tabSh_Common);
    chBox_comn_CarrierWithoutReset = NewNamed<QCheckBox>(
        "chBox_comn_CarrierWithoutReset", tr("Менять несущую без сброса прибора"), tabSh_Common);
    lblCarrierWithoutReset =
        NewNamed<QLabel>("lblCarrierWithoutReset",
                         tr("Только для прибора, на котором вы это проверили: по своему устройству "
                            "прибор сбрасывается при каждом изменении настроек."),
                         tabSh_Common);
    lblCarrierWithoutReset->setWordWrap(true);
    lblCarrierWithoutReset->setIndent(20);
    // The note is disabled only to grey it out; the same text serves as the check box's tooltip.
    lblCarrierWithoutReset->setEnabled(false);
    chBox_comn_CarrierWithoutReset->setToolTip(lblCarrierWithoutReset->text());
    auto* commonLayout = new QVBoxLayout(tabSh_Common);
    commonLayout->addWidget(ChBox_gen_UseExtRefFreq);
    commonLayout->addWidget(grpBox_RefFreq);
    commonLayout->addStretch(1);
    commonLayout->addWidget(chBox_comn_AutoConnect);
    chBox_comn_AutoReconnect = NewNamed<QCheckBox>(
        "chBox_comn_AutoReconnect", tr("Переподключаться к прибору автоматически"), tabSh_Common);
    chBox_comn_AutoReconnect->setToolTip(
        tr("Когда связь с прибором потеряна, программа каждую секунду ищет его и подключается, как "
           "только он появится"));
    commonLayout->addWidget(chBox_comn_AutoReconnect);
    commonLayout->addWidget(chBox_comn_OutputsOnAfterOpen);
    commonLayout->addWidget(chBox_comn_RestoreLastSetup);
    commonLayout->addWidget(chBox_comn_CarrierWithoutReset);
    commonLayout->addWidget(lblCarrierWithoutReset);
    // The language is chosen before any window is made: a new choice waits
    // for the next start.
    auto* languageRow = new QHBoxLayout;
    auto* languageLabel = new QLabel(tr("Язык интерфейса"), tabSh_Common);
    cmbBox_comn_Language = NewNamed<QComboBox>("cmbBox_comn_Language", tabSh_Common);
    // LoadFromOptions looks up the item data, not the shown text, and StoreToOptions stores it.
    cmbBox_comn_Language->addItem(tr("Системный"), QStringLiteral("system"));
    // Each language is named in its own words.
    cmbBox_comn_Language->addItem(QStringLiteral("Русский"), QStringLiteral("ru"));
    cmbBox_comn_Language->addItem(QStringLiteral("English"), QStringLiteral("en"));
    languageLabel->setBuddy(cmbBox_comn_Language);
    languageRow->addWidget(languageLabel);
    languageRow->addWidget(cmbBox_comn_Language);
    languageRow->addStretch(1);
    lblLanguageNote = NewNamed<QLabel>(
        "lblLanguageNote", tr("Язык сменится при следующем запуске программы."), tabSh_Common);
    lblLanguageNote->setWordWrap(true);
    lblLanguageNote->setIndent(20);
    lblLanguageNote->setEnabled(false);
    cmbBox_comn_Language->setToolTip(lblLanguageNote->text());
    commonLayout->addLayout(languageRow);
    commonLayout->addWidget(lblLanguageNote);
    commonLayout->addSpacing(16);

    // Page 1 stays empty: choosing "Цвета" shows channel A's colours instead.
    tabSh_clrs = MakePage("tabSh_clrs", tr("Цвета"));
    // MakeColorPage fills the three member pointers, which it takes by reference.
    tabSh_clr_chA = MakeColorPage("tabSh_clr_chA", tr("Цвета: Канал A"), 'A',
                                  clrBox_clr_chA_NameText, clrBox_clr_chA_On, clrBox_clr_chA_Off);
    tabSh_clr_chB = MakeColorPage("tabSh_clr_chB", tr("Цвета: Канал B"), 'B',
                                  clrBox_clr_chB_NameText, clrBox_clr_chB_On, clrBox_clr_chB_Off);
    BuildRemotePage();
    BuildDevicePage();
    // F1 shows the help of the page on display; the common page has the
    // dialog's own.
    const struct {
        QWidget* page;
        int context;
    } pageHelp[] = {{tabSh_Common, HelpContext}, {tabSh_clrs, 2011},   {tabSh_clr_chA, 2011},
                    {tabSh_clr_chB, 2011},       {tabSh_Remote, 2012}, {tabSh_Device, 2013}};
    // PageHelpContext reads this property from the current page; a page without it falls back to
    // HelpContext.
    for (const auto& p : pageHelp) p.page->setProperty("helpContext", p.context);

    auto* optionsLayout = new QVBoxLayout(pnlOptions);
    optionsLayout->setContentsMargins(2, 4, 4, 4);
    optionsLayout->setSpacing(4);
    optionsLayout->addWidget(lblSection);
    optionsLayout->addWidget(pgCtrlSections, 1);
}

void TfrmOptions::BuildButtons() {
    // Buttons along the bottom, at the right edge.
    pnlOkCancelButtons = NewNamed<QFrame>("pnlOkCancelButtons", this);
    pnlOkCancelButtons->setMinimumHeight(34);
    btnOK = NewNamed<QPushButton>("btnOK", QStringLiteral("OK"), pnlOkCancelButtons);
    // OK is the default button, so Enter in a field that does not use Enter itself presses it, and
    // with it accept's checks.
    btnOK->setDefault(true);
    btnCancel = NewNamed<QPushButton>("btnCancel", tr("Отмена"), pnlOkCancelButtons);
    // With auto-default off, putting the focus on Cancel does not take the default role from OK,
    // so Enter still means OK.
    btnCancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout(pnlOkCancelButtons);
    buttons->setContentsMargins(4, 4, 8, 4);
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
}

// Categories left of the heading and pages, the buttons along the bottom.
void TfrmOptions::LayOut() {
    auto* pnlMiddle = NewNamed<QWidget>("pnlMiddle", this);
    auto* middle = new QHBoxLayout(pnlMiddle);
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(0);
    middle->addWidget(pnlCategrs);
    middle->addWidget(pnlOptions, 1);
    // The scroll area holds the categories and pages but not the buttons, so the buttons stay
    // visible at any dialog size.
    scbMiddle = NewNamed<TDesignedScrollArea>("scbMiddle", this);
    scbMiddle->setFrameShape(QFrame::NoFrame);
    scbMiddle->setFocusPolicy(Qt::NoFocus);  // the controls take the focus
    // The resizable content fills the viewport when the dialog is large enough; scroll bars appear
    // only below the content's minimum size.
    scbMiddle->setWidgetResizable(true);
    scbMiddle->setWidget(pnlMiddle);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(scbMiddle, 1);
    root->addWidget(pnlOkCancelButtons);
}

// Whatever a handler throws is reported by the application.
void TfrmOptions::ConnectHandlers() {
    // setCurrentItem inside treeViewCategrsChange fires this signal again while the handler runs,
    // and the handler copes with that.
    connect(treeViewCategrs, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current, QTreeWidgetItem*) {
                SafeCall([&] { treeViewCategrsChange(current); });
            });
    // treeViewCategrsCollapsing returns false, so every collapse is undone and the tree stays
    // fully expanded.
    connect(treeViewCategrs, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* node) {
        if (!treeViewCategrsCollapsing(node)) node->setExpanded(true);
    });
    connect(pgCtrlSections, &QStackedWidget::currentChanged, this,
            [this] { SafeCall([this] { pgCtrlSectionsChange(); }); });
    connect(ChBox_gen_UseExtRefFreq, &QCheckBox::toggled, this,
            [this] { SafeCall([this] { ChBox_gen_UseExtRefFreqPropertiesChange(); }); });
    // The edit validates when it is left or Enter is pressed in it. Only a
    // value the operator changed counts as committed: leaving the edit
    // untouched, or Enter followed by leaving it, recomputes nothing.
    edt_RefFreq->OnValidate = [this](TMaskEdit*) {
        if (!edt_RefFreq->isModified()) return;
        // Clearing the flag before the handler runs means a validation that arrives during it,
        // such as the edit losing the focus to its error box, finds nothing to commit.
        edt_RefFreq->setModified(false);
        edt_RefFreqPropertiesEditValueChanged();
    };
    connect(edtFreqScale, &QSpinBox::valueChanged, this,
            [this] { SafeCall([this] { edtFreqScalePropertiesChange(); }); });
    connect(btnOK, &QPushButton::clicked, this, [this] {
        btnOKClick();
        // This is the overridden accept, which shows the problem and stays open while the clock
        // values are wrong.
        SafeCall([this] { accept(); });
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        btnCancelClick();
        // Cancel closes without any checks.
        reject();
    });
}

TfrmOptions::~TfrmOptions() {
    // The controls outlive this part of the dialog: what they report while the
    // dialog goes (the edit losing the focus as the window hides) must not
    // reach the handlers.
    edt_RefFreq->OnValidate = nullptr;
    // Only the connections from the children to this dialog are removed; connections among the
    // children stay.
    for (QObject* child : findChildren<QObject*>()) disconnect(child, nullptr, this, nullptr);
}

QWidget* TfrmOptions::MakePage(const char* name, const QString& caption) {
    // The page is parented to the stack at once, and addWidget gives it the next index, so pages
    // are numbered in the order MakePage is called.
    auto* page = NewNamed<QWidget>(name, pgCtrlSections);
    // The page caption, shown in the heading while the page is active.
    page->setWindowTitle(caption);
    pgCtrlSections->addWidget(page);
    return page;
}

QWidget* TfrmOptions::MakeColorPage(const char* name, const QString& caption, char channel,
                                    TColorComboBox*& nameText, TColorComboBox*& on,
                                    TColorComboBox*& off) {
    QWidget* page = MakePage(name, caption);
    auto* grid = new QGridLayout(page);
    const auto addRow = [&](int row, const QString& text, const char* role) {
        AddRowLabel(grid, row, text, page);
        auto* box = new TColorComboBox(page);
        // The object names follow the members' pattern, for example clrBox_clr_chA_On for channel
        // 'A' and role "On".
        box->setObjectName(QStringLiteral("clrBox_clr_ch%1_%2")
                               .arg(QLatin1Char(channel))
                               .arg(QString::fromLatin1(role)));
        grid->addWidget(box, row, 1);
        return box;
    };
    nameText = addRow(0, tr("Заголовок канала"), "NameText");
    on = addRow(1, tr("Активная панель"), "On");
    off = addRow(2, tr("Неактивная панель"), "Off");
    grid->setColumnStretch(1, 1);
    // The empty row 3 takes the spare height, which keeps the three rows at the top.
    grid->setRowStretch(3, 1);
    return page;
}

void TfrmOptions::FormCreate() {
    treeViewCategrs->expandAll();
    // Called directly as well as through the signal: the first page became current when it was
    // added, before ConnectHandlers wired currentChanged.
    pgCtrlSectionsChange();
    ChBox_gen_UseExtRefFreqPropertiesChange();
}

int TfrmOptions::NodePosition(QTreeWidgetItem* node) const {
    // Position counted from the top of the fully expanded tree.
    int position = 0;
    // The iterator visits every item, each child right after its parent, whether or not it is
    // expanded. A null node or one from another tree matches none and gives -1.
    for (QTreeWidgetItemIterator it(treeViewCategrs); *it; ++it, ++position) {
        if (*it == node) return position;
    }
    return -1;
}

QTreeWidgetItem* TfrmOptions::NodeAt(int position) const {
    int index = 0;
    for (QTreeWidgetItemIterator it(treeViewCategrs); *it; ++it, ++index) {
        // A negative position, or one past the last item, gives nullptr.
        if (index == position) return *it;
    }
    return nullptr;
}

void TfrmOptions::treeViewCategrsChange(QTreeWidgetItem* node) {
    // A null current item changes nothing.
    if (!node) return;
    if (NodePosition(node) == 1) {
        // "Цвета" has no page of its own: go on to "Канал A".
        treeViewCategrs->setCurrentItem(NodeAt(2));
        // A mouse press selects the pressed row after this handler ran; once
        // the press is handled, the selection follows the current row again.
        QTimer::singleShot(0, treeViewCategrs, [tree = treeViewCategrs] {
            if (QTreeWidgetItem* current = tree->currentItem(); current && !current->isSelected()) {
                tree->clearSelection();
                current->setSelected(true);
            }
        });
    }
    // The position is read from the current item, not from node, so in the redirected case it is
    // Канал A's.
    const int position = NodePosition(treeViewCategrs->currentItem());
    // A position with no page leaves the shown page as it is.
    if (position >= 0 && position < pgCtrlSections->count())
        pgCtrlSections->setCurrentIndex(position);
}

bool TfrmOptions::treeViewCategrsChanging(QTreeWidgetItem*) {
    return true;
}

bool TfrmOptions::treeViewCategrsCollapsing(QTreeWidgetItem*) {
    return false;
}

void TfrmOptions::pgCtrlSectionsChange() {
    const QWidget* page = pgCtrlSections->currentWidget();
    // The leading space keeps the caption off the heading's border. With no page, the heading
    // shows only the space.
    lblSection->setText(QLatin1Char(' ') + (page ? page->windowTitle() : QString()));
}

void TfrmOptions::ChBox_gen_UseExtRefFreqPropertiesChange() {
    // The controls inside the group follow its enabled state.
    grpBox_RefFreq->setEnabled(ChBox_gen_UseExtRefFreq->isChecked());
}

// Picks the whole multiplier nearest to 400 / f, one lower where f times it would exceed 410,
// clamped to TZyGen4's limits. For f = 41, 400 / 41 ≈ 9.76 rounds to 10 and 41 × 10 = 410 stays.
// For f = 42, 9.52 rounds to 10, but 420 > 410, so the result is 9. For f = 160, 2.5 rounds to 2
// and the clamp raises it to kMinFreqScale.
int TfrmOptions::FreqScaleFor(double f) {
    double k = std::nearbyint(400.0 / f);  // the default rounding: half to even
    if (f * k > 410.0) k -= 1.0;
    return static_cast<int>(std::clamp<double>(k, TZyGen4::kMinFreqScale, TZyGen4::kMaxFreqScale));
}

// True only when the text, with its decimal separator fixed, reads as a number within
// RefFreqOption's limits. f may hold the value read even when the result is false.
bool TfrmOptions::TypedRefFreq(double& f) const {
    const QString text = FixDecimalSeparator(edt_RefFreq->text(), DecimalSeparator());
    return TryStrToFloat(text, f) && dm_->RefFreqOption->WithinLimits(f);
}

void TfrmOptions::edt_RefFreqPropertiesEditValueChanged() {
    const QString fixed = FixDecimalSeparator(edt_RefFreq->text(), DecimalSeparator());
    // The edit shows the corrected separator, so the text it keeps is the one that was read.
    if (fixed != edt_RefFreq->text()) edt_RefFreq->setText(fixed);
    double f = 0.0;
    if (!TypedRefFreq(f)) {
        // No multiplier follows from it: the multiplier stays, and the
        // resulting frequency shows that there is none.
        ShowResultFreq();
        TMessageBox::Show(this, RefFreqProblem(), windowTitle(), miError, mbOK);
        return;
    }
    // For f = 10 this sets 40. A changed value runs ShowResultFreq through valueChanged; the call
    // below covers an unchanged multiplier, which emits nothing.
    edtFreqScale->setValue(FreqScaleFor(f));
    ShowResultFreq();
}

void TfrmOptions::edtFreqScalePropertiesChange() {
    ShowResultFreq();
}

void TfrmOptions::ShowResultFreq() {
    double f = 0.0;
    // For f = 10 and a multiplier of 40, the label shows 400 as FloatToStr writes it.
    lblGenFreq->setText(TypedRefFreq(f) ? FloatToStr(f * edtFreqScale->value())
                                        : QStringLiteral("—"));
}

void TfrmOptions::btnOKClick() {}

QString TfrmOptions::RefFreqProblem() const {
    double f = 0.0;
    const QString text = FixDecimalSeparator(edt_RefFreq->text(), DecimalSeparator());
    if (!TryStrToFloat(text, f))
        return NotANumberText(edt_RefFreq->text(), edt_RefFreq->accessibleName());
    if (!dm_->RefFreqOption->WithinLimits(f))
        return tr(
            "Опорная частота должна быть больше 0 МГц.\nИсправьте значение в поле \"Опорная "
            "частота\".");
    // An empty string means no problem; ClockProblem and accept read it that way.
    return {};
}

QString TfrmOptions::ClockProblem() const {
    const QString ref = RefFreqProblem();
    if (!ref.isEmpty()) return ref;
    // The external clock is checked only while it is the one in use.
    double f = 0.0;
    // RefFreqProblem has already confirmed the reference can be read, so the result is not needed
    // here.
    TypedRefFreq(f);
    const double clock = f * edtFreqScale->value();
    // For f = 10 and a multiplier of 50, the clock is 500; it is compared with kMaxGenFreq only
    // while the external source is checked.
    if (ChBox_gen_UseExtRefFreq->isChecked() && clock > TZyGen4::kMaxGenFreq)
        return tr("Результирующая частота %1 МГц выше наибольшей тактовой частоты генератора "
                  "%2 МГц.\nИсправьте значение в поле \"Опорная частота\" или \"Множитель\".")
            .arg(FloatToStr(clock), FloatToStr(TZyGen4::kMaxGenFreq));
    return {};
}

void TfrmOptions::accept() {
    const QString problem = ClockProblem();
    if (!problem.isEmpty()) {
        TMessageBox::Show(this, problem, windowTitle(), miError, mbOK);
        double f = 0.0;
        // A readable reference means the product is at fault, so the multiplier takes the focus;
        // otherwise the reference edit does.
        QWidget* field = TypedRefFreq(f) ? static_cast<QWidget*>(edtFreqScale) : edt_RefFreq;
        // With the external source off, the group and both fields in it are disabled and cannot
        // take the focus.
        if (field->isEnabled()) field->setFocus(Qt::OtherFocusReason);
        return;
    }
    QDialog::accept();
}

void TfrmOptions::btnCancelClick() {}

void TfrmOptions::LoadFromOptions(bool reload) {
    // With reload the file is read again before the controls are filled; without it the values
    // already in memory are shown.
    if (reload) dm_->ZyAppOptionsRep()->LoadOptions();
    chBox_comn_AutoConnect->setChecked(dm_->AutoConnectOption->Value());
    // The option lives with the main window's link field.
    chBox_comn_AutoReconnect->setEnabled(dm_->LinkStatus != nullptr);
    if (dm_->LinkStatus)
        chBox_comn_AutoReconnect->setChecked(dm_->LinkStatus->AutoReconnectOption->Value());
    chBox_comn_OutputsOnAfterOpen->setChecked(dm_->OutputsOnAfterOpenOption->Value());
    chBox_comn_RestoreLastSetup->setChecked(dm_->RestoreLastSetupOption->Value());
    chBox_comn_CarrierWithoutReset->setChecked(dm_->CarrierWithoutResetOption->Value());
    if (dm_->LanguageOption) {
        // A stored value the program does not know reads as the system's.
        const int index = cmbBox_comn_Language->findData(
            QString::fromStdString(dm_->LanguageOption->Value()).trimmed().toLower());
        // findData gives -1 for a value that is not in the list, and index 0 is "system".
        cmbBox_comn_Language->setCurrentIndex(std::max(index, 0));
    }
    cmbBox_comn_Language->setEnabled(dm_->LanguageOption != nullptr);

    TframeCh* a = dm_->ChAFrame;
    TframeCh* b = dm_->ChBFrame;
    // For a channel panel that does not exist, the colour boxes keep their current colours.
    if (a) clrBox_clr_chA_NameText->SetColorValue(a->NameTextClrOption->Value());
    if (b) clrBox_clr_chB_NameText->SetColorValue(b->NameTextClrOption->Value());
    if (a) clrBox_clr_chA_On->SetColorValue(a->OnColorOption->Value());
    if (b) clrBox_clr_chB_On->SetColorValue(b->OnColorOption->Value());
    if (a) clrBox_clr_chA_Off->SetColorValue(a->OffColorOption->Value());
    if (b) clrBox_clr_chB_Off->SetColorValue(b->OffColorOption->Value());

    LoadRemoteOptions();
    LoadDeviceOptions();

    ChBox_gen_UseExtRefFreq->setChecked(dm_->UseExtFreqOption->Value());
    // setChecked emits toggled only on a change, so the handler is called directly to make the
    // group match in either case.
    ChBox_gen_UseExtRefFreqPropertiesChange();

    // Filling the edit is no commit of the operator's: the multiplier shown is
    // the option's, even for a stored frequency of 0.
    const double refFreq = dm_->RefFreqOption->Value();
    // A non-finite stored value leaves the edit empty, which ShowResultFreq then shows as a dash.
    edt_RefFreq->setText(std::isfinite(refFreq) ? FloatToStr(refFreq) : QString());
    edt_RefFreq->setModified(false);
    {
        // The blocker keeps valueChanged from firing while the stored multiplier is set;
        // ShowResultFreq is called once below instead.
        const QSignalBlocker blocker(edtFreqScale);
        edtFreqScale->setValue(dm_->FreqScaleOption->Value());
    }
    // A stored value that is no finite number (the file was edited by hand):
    // the dialog still opens, with nothing to multiply.
    ShowResultFreq();
}

void TfrmOptions::StoreToOptions(bool save) {
    dm_->AutoConnectOption->SetValue(chBox_comn_AutoConnect->isChecked());
    if (dm_->LinkStatus) {
        dm_->LinkStatus->AutoReconnectOption->SetValue(chBox_comn_AutoReconnect->isChecked());
        dm_->LinkStatus->ApplyOptions();
    }
    dm_->OutputsOnAfterOpenOption->SetValue(chBox_comn_OutputsOnAfterOpen->isChecked());
    dm_->RestoreLastSetupOption->SetValue(chBox_comn_RestoreLastSetup->isChecked());
    dm_->CarrierWithoutResetOption->SetValue(chBox_comn_CarrierWithoutReset->isChecked());
    if (dm_->LanguageOption)
        dm_->LanguageOption->SetValue(cmbBox_comn_Language->currentData().toString().toStdString());

    TframeCh* a = dm_->ChAFrame;
    TframeCh* b = dm_->ChBFrame;
    if (a) a->NameTextClrOption->SetValue(clrBox_clr_chA_NameText->ColorValue());
    if (b) b->NameTextClrOption->SetValue(clrBox_clr_chB_NameText->ColorValue());
    if (a) a->OnColorOption->SetValue(clrBox_clr_chA_On->ColorValue());
    if (b) b->OnColorOption->SetValue(clrBox_clr_chB_On->ColorValue());
    if (a) a->OffColorOption->SetValue(clrBox_clr_chA_Off->ColorValue());
    if (b) b->OffColorOption->SetValue(clrBox_clr_chB_Off->ColorValue());

    StoreRemoteOptions();
    StoreDeviceOptions();

    dm_->UseExtFreqOption->SetValue(ChBox_gen_UseExtRefFreq->isChecked());
    // A text that is no number stops here: RefFreq and FreqScale keep their
    // values and nothing reaches the generator or the file.
    dm_->RefFreqOption->SetValue(
        StrToFloat(FixDecimalSeparator(edt_RefFreq->text(), DecimalSeparator()),
                   edt_RefFreq->accessibleName()));
    dm_->FreqScaleOption->SetValue(edtFreqScale->value());

    TZyGen4* gen = dm_->ZyGen();
    // ApplyGenOptions runs with the generator's auto-update switched off, and auto-update is
    // switched back on after it.
    gen->SetAutoUpdate(false);
    dm_->ApplyGenOptions();
    gen->SetAutoUpdate(true);

    // A failed save reaches the caller as the Exception from SaveOptionsFile.
    if (save) SaveOptionsFile(*dm_->ZyAppOptionsRep());
}

void TfrmOptions::ShowHelp() {
    // SafeCall reports errors from the help call instead of letting them leave the key or event
    // handler.
    SafeCall([this] {
        bool callHelp = true;
        dm_->ApplicationEventsMainHelp(1, PageHelpContext(), callHelp);
    });
}

int TfrmOptions::PageHelpContext() const {
    const QWidget* page = pgCtrlSections->currentWidget();
    const int context = page ? page->property("helpContext").toInt() : 0;
    // An unset property reads as 0, so such a page gets the dialog's HelpContext.
    return context ? context : HelpContext;
}

void TfrmOptions::keyPressEvent(QKeyEvent* event) {
    // Only F1 without modifiers opens help; other keys, and F1 with Shift or Ctrl, go on to
    // QDialog.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        ShowHelp();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TfrmOptions::event(QEvent* event) {
    // The title bar's help button asks for this dialog's help page.
    if (event->type() == QEvent::EnterWhatsThisMode) {
        // The What's This mode is left at once, so the cursor does not stay a question mark
        // waiting for a click.
        QWhatsThis::leaveWhatsThisMode();
        ShowHelp();
        return true;
    }
    return QDialog::event(event);
}
