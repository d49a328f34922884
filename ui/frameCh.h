#pragma once

#include <QFrame>
#include <cstdint>
#include <functional>
#include <optional>

#include "gen4/ZyGen4Types.h"
#include "platform/Component.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QStackedWidget;
class TMaskEdit;
class TchPageExtMod;
class TchPageIntMod;
class TchPageLFM;
class TchPageLFMSync;
class TchPageTuning;
class TchPageXSK;
class TZyAppColorOption;
class TZyAppOptionsRepository;
class TZyGen4;
class TZyGen4Channel;

// The panel through which the operator drives one channel: the output switch,
// the sine carrier (frequency in MHz, level in dB, start phase in degrees),
// the mode selector and one page per mode. The panel never talks to the
// instrument: it writes the channel's properties with the generator's
// automatic update suspended and lets the generator send the result.
//
// The panel owns its three colour options (it is their TComponent owner).
class TframeCh : public QFrame, public TComponent {
    Q_OBJECT

  public:
    using THook = std::function<void(TframeCh*)>;

    // Mode selector items.
    enum TModeItem : int32_t {
        miNone = 0,
        miTuning = 1,
        miIntMod = 2,
        miExtMod = 3,
        miLFM = 4,
        miXSK = 5,
    };
    // Pages of pgCtrlChModes.
    enum TModePage : int32_t {
        pgNone = 0,
        pgTuner = 1,
        pgIntMod = 2,
        pgExtMod = 3,
        pgLFMm = 4,
        pgLFMd = 5,
        pgXSK = 6,
    };

    explicit TframeCh(QWidget* parent = nullptr);
    ~TframeCh() override;

    // --- Fields set by the main window before InitFrame -------------------
    TZyGen4Channel* Channel = nullptr;
    TZyAppOptionsRepository* OptionsRep = nullptr;  // holds the colour options
    bool AutoApply = true;
    char ChLetter = 'A';
    TZyAppColorOption* NameTextClrOption = nullptr;
    TZyAppColorOption* OnColorOption = nullptr;
    TZyAppColorOption* OffColorOption = nullptr;
    THook OnModeSelect;
    THook OnLFMPrepare;
    THook OnIntModApplied;
    // A line for the status bar: a value the channel did not take, or an
    // output that cannot go on without the link.
    std::function<void(const QString&)> OnNote;

    // --- Operations called from outside -------------------------------------
    void InitFrame();
    void ApplyToChannel();
    void ApplyColors(bool reload);
    void UpdateLinkState();
    void SyncWithChannel();
    // The part of SyncWithChannel that enables, shows and ticks controls by
    // the channel's mode, leaving every value shown as it is; the data module
    // runs it when the link goes down or comes back, which raises no update.
    void SyncControlStates();
    void ShowCarrier();
    void ShowADCValue();
    void SelectIntModMode();
    void ApplyLFM();

    // --- Settings file and remote control ----------------------------------------
    // Shows every value the channel and its engines hold, on every page, and
    // `mode` in the selector with its page; nothing is applied. After an open
    // the channel is off and `mode` is the one the file holds; after a remote
    // change `mode` is the channel's own.
    void ShowSetup(TZyGen4ModesCommon mode);
    // For saving while the output is off: the carrier and the page of the
    // selected mode go into the channel, which stays off. Returns the mode
    // the output would start with.
    TZyGen4ModesCommon ApplyWhileOff();

    // --- Internal operations (public for the main window and tests) ---------
    void ApplyNow();
    void ApplyMode();
    // The mode the selector and the page's boxes choose.
    TZyGen4ModesCommon SelectedMode() const;
    void SelectModePage();
    void ShowOutputColor();
    void EnableCarrierEdits(bool enable);

    // --- Handlers ---------------------------------------------------------------
    void actCh_SetModeExecute();
    void cmbBoxChModePropertiesChange();
    void edtTextValidate(TMaskEdit* edit);

    // --- Components ---------------------------------------------------------------
    QWidget* pnlTopMargin = nullptr;
    QGroupBox* grBoxChParams = nullptr;
    QCheckBox* chBox_ChOpen = nullptr;
    QGroupBox* GrpBox_Sinus = nullptr;
    TMaskEdit* edtFreq = nullptr;
    QComboBox* edtAmpl = nullptr;  // editable; its line edit is a TMaskEdit
    TMaskEdit* edtPhase = nullptr;
    QComboBox* cmbBoxChMode = nullptr;
    QStackedWidget* pgCtrlChModes = nullptr;
    QWidget* tabSh_None = nullptr;
    QWidget* tabSh_Tuner = nullptr;
    QWidget* tabSh_IntMod = nullptr;
    QWidget* tabSh_ExtMod = nullptr;
    QWidget* tabSh_LFMm = nullptr;
    QWidget* tabSh_LFMd = nullptr;
    QWidget* tabSh_xSK = nullptr;
    QAction* actCh_SetMode = nullptr;

    // Page controls the carrier logic reads or adjusts. They belong to the
    // mode pages (frameChPages.cpp) and stay null until the pages build them.
    QRadioButton* rdBtnIntMod_ramMK = nullptr;
    QRadioButton* rdBtnIntMod_ramDDS = nullptr;
    QCheckBox* chBox_ExtModA12 = nullptr;
    QCheckBox* chBox_ExtModAB1 = nullptr;
    QLabel* lblADCparam = nullptr;
    QLineEdit* edtADCvalue = nullptr;
    QLabel* lblIntMod_RdsCnt = nullptr;
    QLineEdit* edtLFM_freqBot = nullptr;

    // The mode pages' contents, one per page of pgCtrlChModes (1 to 6). A
    // page is built when first needed (shown, applied or asked for here), so
    // a start pays only for the pages it shows; a page built late shows what
    // it would have shown had it been there from the start.
    TchPageTuning* PageTuner();
    TchPageIntMod* PageIntMod();
    TchPageExtMod* PageExtMod();
    TchPageLFM* PageLFM();
    TchPageLFMSync* PageLFMSync();
    TchPageXSK* PageXSK();
    // Builds the pages that set the page area's size, the sweep's width and
    // internal modulation's height, and returns that size.
    QSize MeasurePageArea();
    // Makes the page area at least `size`, so the window opens at its full
    // size whichever pages are built.
    void SetPageAreaSize(const QSize& size);
    // Builds every page not built yet (tests and pictures walk them all).
    void BuildAllPages();
    bool PageBuilt(int page) const;

    TZyGen4* Gen() const;
    // Makes an edit validate its text with edtTextValidate.
    void AttachValidation(TMaskEdit* edit);

  private:
    // --- Mode pages (frameChPages.cpp) ------------------------------------------
    // Builds page `page` of pgCtrlChModes into its tab, once, and brings it to
    // the state the panel's history gave the others: initialised after
    // InitFrame, showing the last ShowSetup, the carrier and the counter.
    void BuildPage(int page);
    // ShowSetup's part for one built page.
    void ShowPageSetup(int page);
    // InitFrame's page step: the built pages' change handlers, so lists,
    // labels and masks match the initial choices.
    void InitModePages();
    void InitPage(int page);
    // ApplyToChannel's step 6, by the channel's mode.
    void ApplyModePage(int32_t mode);
    // SyncWithChannel's page step: the readings counter.
    void SyncModePages(int32_t mode);
    // The tuning reading is shown only while the channel is tuned.
    void ShowADCReadingState();

    TchPageTuning* pageTuner_ = nullptr;
    TchPageIntMod* pageIntMod_ = nullptr;
    TchPageExtMod* pageExtMod_ = nullptr;
    TchPageLFM* pageLFMm_ = nullptr;
    TchPageLFMSync* pageLFMd_ = nullptr;
    TchPageXSK* pageXSK_ = nullptr;
    bool framed_ = false;  // InitFrame has run
    // What the last ShowSetup showed, for pages built after it.
    struct TShownSetup {
        bool fromDDS = false;
        double delta = -1.0;  // channel B's offset above A; negative: none shown
    };
    std::optional<TShownSetup> shownSetup_;
    bool carrierShown_ = false;  // ShowCarrier has run

    void BuildLayout();
    // ApplyToChannel's steps after the mode: the carrier and the mode's page.
    void ApplyCarrierAndPage(TZyGen4ModesCommon mode);
    // The keying engine's mode that goes with a DDS mode of the selector.
    void ApplyDDSModMode(TZyGen4ModesCommon mode);
};

// Holds a panel's AutoApply off for a scope: a selector moved meanwhile
// updates the panel only. It is as before when the scope ends, however it ends,
// so scopes nest (a page built while a selector moves holds it too).
class TAutoApplyOff {
  public:
    explicit TAutoApplyOff(TframeCh& frame) : frame_(frame), saved_(frame.AutoApply) {
        frame_.AutoApply = false;
    }
    ~TAutoApplyOff() { frame_.AutoApply = saved_; }
    TAutoApplyOff(const TAutoApplyOff&) = delete;
    TAutoApplyOff& operator=(const TAutoApplyOff&) = delete;

  private:
    TframeCh& frame_;
    bool saved_;
};
