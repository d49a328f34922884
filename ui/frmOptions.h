#pragma once

#include <QDialog>
#include <string>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TColorComboBox;
class TDataModule;
class TMaskEdit;
class TZyAppOptionsRepository;

// Writes every option registered with `rep` to its file. A file that cannot
// be written raises Exception with the operator's message, which names it.
void SaveOptionsFile(TZyAppOptionsRepository& rep);

// The options dialog. It edits copies of the application options in its
// controls: whether to connect at start, the external reference clock with
// its frequency and multiplier, and the three colours of each channel panel.
// Nothing reaches the options, the generator or the options file before
// StoreToOptions, which the main window runs after OK.
class TfrmOptions : public QDialog {
    Q_OBJECT

  public:
    // `dm` gives the options and the generator; it must outlive the dialog.
    explicit TfrmOptions(TDataModule* dm, QWidget* parent = nullptr);
    ~TfrmOptions() override;

    // Fills the controls from the option values; with `reload`, first reads
    // the options file again.
    void LoadFromOptions(bool reload);
    // Stores the controls into the options, applies the clock options to the
    // generator and, with `save`, writes every registered option to the file.
    // A reference frequency that is no number raises EConvertError (a
    // message naming the field) after the options before it were stored;
    // nothing is applied or saved then.
    void StoreToOptions(bool save);

    // The multiplier chosen for a reference frequency `f` in MHz: 400 / f
    // rounded half to even, one less when the clock would exceed 410 MHz,
    // within 4 … 255. `f` must be positive.
    static int FreqScaleFor(double f);

    // Handlers.
    void FormCreate();
    void treeViewCategrsChange(QTreeWidgetItem* node);
    bool treeViewCategrsChanging(QTreeWidgetItem* node);
    bool treeViewCategrsCollapsing(QTreeWidgetItem* node);
    void pgCtrlSectionsChange();
    void ChBox_gen_UseExtRefFreqPropertiesChange();
    void edt_RefFreqPropertiesEditValueChanged();
    void edtFreqScalePropertiesChange();
    void btnOKClick();
    void btnCancelClick();

    // Components.
    // The categories and the pages, scrolled only on a screen too small
    // for the dialog.
    QScrollArea* scbMiddle;
    QFrame* pnlCategrs;
    QTreeWidget* treeViewCategrs;
    QFrame* pnlOptions;
    QLabel* lblSection;
    QStackedWidget* pgCtrlSections;
    QWidget* tabSh_Common;
    QWidget* tabSh_clrs;
    QWidget* tabSh_clr_chA;
    QWidget* tabSh_clr_chB;
    QCheckBox* ChBox_gen_UseExtRefFreq;
    QGroupBox* grpBox_RefFreq;
    TMaskEdit* edt_RefFreq;
    QSpinBox* edtFreqScale;
    QLabel* lblGenFreq;
    QCheckBox* chBox_comn_AutoConnect;
    QCheckBox* chBox_comn_AutoReconnect;
    QCheckBox* chBox_comn_OutputsOnAfterOpen;
    QCheckBox* chBox_comn_RestoreLastSetup;
    QCheckBox* chBox_comn_CarrierWithoutReset;
    QLabel* lblCarrierWithoutReset;   // for which instruments it is
    QComboBox* cmbBox_comn_Language;  // the stored setting of each item in Qt::UserRole
    QLabel* lblLanguageNote;          // when the choice takes effect
    QWidget* tabSh_Remote;
    QCheckBox* chBox_remote_Enabled;
    QLineEdit* edt_RemoteAddress;
    QSpinBox* edt_RemotePort;
    QWidget* tabSh_Device;
    QTreeWidget* lvDevices;  // the bridges; each row's serial in Qt::UserRole
    QLabel* lblDeviceCure;   // none found, or the cure for one this user may not open
    QPushButton* btnDevicesRefresh;
    QLabel* lblDeviceNote;  // when the choice takes effect
    TColorComboBox* clrBox_clr_chA_NameText;
    TColorComboBox* clrBox_clr_chA_On;
    TColorComboBox* clrBox_clr_chA_Off;
    TColorComboBox* clrBox_clr_chB_NameText;
    TColorComboBox* clrBox_clr_chB_On;
    TColorComboBox* clrBox_clr_chB_Off;
    QFrame* pnlOkCancelButtons;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    static constexpr int HelpContext = 2010;
    // The help context of the page on display (the dialog's for a page
    // without its own), which F1 and the title bar's help button show.
    int PageHelpContext() const;

    // Closes with OK only while the reference frequency is a number the
    // clock can run on (the option's limits) and, with the external
    // reference, the resulting clock is at most 410 MHz; otherwise says so,
    // naming the fields, and stays.
    void accept() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    // The constructor's steps: the controls, then their handlers.
    void BuildCategories();
    void BuildPages();
    void BuildButtons();
    void LayOut();
    void ConnectHandlers();
    // The designed size wherever it fits the main window's screen; else
    // that screen's size.
    void FitToScreen();

    // The reference frequency typed, when it is a number the option takes.
    bool TypedRefFreq(double& f) const;
    // What is wrong with the reference typed, for the operator; empty if nothing.
    QString RefFreqProblem() const;
    // The same, or a resulting clock above what the instrument runs at.
    QString ClockProblem() const;
    void ShowResultFreq();
    // The page "Удалённое управление" and its options (frmOptionsRemote.cpp).
    void BuildRemotePage();
    void LoadRemoteOptions();
    void StoreRemoteOptions();
    // The page "Прибор" (frmOptionsDevice.cpp): the FTDI bridges listed,
    // the one chosen marked.
    void BuildDevicePage();
    void ShowDevices(const std::string& chosen);
    void LoadDeviceOptions();
    void StoreDeviceOptions();
    void ShowHelp();
    int NodePosition(QTreeWidgetItem* node) const;
    QTreeWidgetItem* NodeAt(int position) const;
    QWidget* MakePage(const char* name, const QString& caption);
    QWidget* MakeColorPage(const char* name, const QString& caption, char channel,
                           TColorComboBox*& nameText, TColorComboBox*& on, TColorComboBox*& off);

    TDataModule* dm_;
};
