#pragma once

#include <QColor>
#include <QMargins>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "monitor/TraceFile.h"
#include "monitor/TransferRing.h"
#include "sim/TraceDriver.h"

class QChart;
class QChartView;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTableView;
class QTableWidget;
class QTimer;
class TLinkReplay;
class TLinkTap;
class TMonitorLogFilter;
class TMonitorLogModel;

// The instrument monitor, a window of its own beside the main window: the log
// of every transfer over the link with its meaning, the instrument state the
// frames left, and a plot per channel of what it was told to output. It reads
// the link tap on a timer and explains the frames with a virtual instrument
// of its own, so the connected instrument is never touched. An opened trace
// file is shown the same way until "Прибор" returns to the link.
class TfrmMonitor : public QWidget {
    Q_OBJECT

  public:
    // `tap` must outlive the window.
    explicit TfrmMonitor(TLinkTap& tap, QWidget* parent = nullptr);
    ~TfrmMonitor() override;

    static constexpr int HelpContext = 2030;

    // The colour of channel 0 (A) or 1 (B) on the plots; black when unset.
    std::function<QColor(int ch)> ChannelColor;
    // Where the window goes when first shown: the geometry kept from the last
    // time ("x,y,w,h", empty when none), else beside `Beside` (by default the
    // window it was opened from) where the screen has room. Its geometry is
    // handed to WriteGeometry when it is hidden and when it goes.
    QWidget* Beside = nullptr;
    std::function<std::string()> ReadGeometry;
    std::function<void(const std::string&)> WriteGeometry;

    // A window of `size` (at least `minimum` wide) beside the main window's
    // frame `main`: right of it, else left of it, else against the edge of
    // the roomier side, shrunk towards `minimum`; never beyond the screen's
    // work area (`areas`, the primary screen first). `frame` is what the
    // window manager adds around the window. Returns the client rectangle.
    static QRect PlaceBeside(const QRect& main, const QSize& size, const QSize& minimum,
                             const QMargins& frame, const std::vector<QRect>& areas);

    // Reads what the tap recorded since the last poll (the timer does this
    // while the window is shown and not paused).
    void Poll();
    // Shows the transfers of a trace file instead of the link; throws
    // EInOutError (the file cannot be read) or EConvertError (a damaged line)
    // with a message naming the file. A trace longer than the log shows its
    // last transfers; the state and a save take all of it.
    void OpenTrace(const QString& fileName);
    // Writes what is shown in trace format, with the reference the frames
    // were explained with: an opened trace whole, the link's log as far as it
    // holds. Returns how many of the link's transfers are left out (the log
    // keeps the newest); throws EInOutError on failure.
    uint64_t SaveTrace(const QString& fileName) const;
    // Back from a trace file to the link.
    void ShowLink();
    // The monitor's help page (F1).
    void ShowHelp();
    void setVisible(bool visible) override;

    // Handlers.
    void btnPauseClick();
    void btnClearClick();
    void btnCopyClick();
    void btnSaveClick();
    void btnOpenClick();
    void cmbChannelChange();
    void edtFilterChange();

    // Components.
    QPushButton* btnPause;
    QPushButton* btnClear;
    QPushButton* btnCopy;
    QComboBox* cmbChannel;
    QLineEdit* edtFilter;
    QPushButton* btnSave;
    QPushButton* btnOpen;
    QPushButton* btnLink;
    QLabel* lblSource;
    QScrollArea* scbMonitor;
    QTabWidget* pgMonitor;
    QTableView* grdLog;
    QTableWidget* grdState;
    QChartView* chartA;
    QChartView* chartB;
    QTimer* tmrPoll;

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void BuildControls();
    QHBoxLayout* BuildButtonRow();
    void BuildLog();
    QWidget* BuildPlots();
    void ConnectControls();
    // Carries out transfers on `replay` and appends their rows to `log`.
    void AddTransfers(TLinkReplay& replay, TMonitorLogModel& log,
                      const std::vector<TTransferRecord>& records);
    // The link's transfers that are not in its log: pushed out of the tap's
    // ring before they were read, or out of the log by newer ones.
    uint64_t LinkLeftOut() const;
    // The state and plots of what is shown (the link or the file).
    void ShowState();
    void ShowSource();
    void PlaceFirstTime();
    void KeepGeometry();
    static QString TraceFilter();

    TLinkTap& tap_;
    uint64_t nextSeq_ = 0;  // the tap's next record to read
    uint64_t missed_ = 0;   // records the ring dropped before they were read
    std::unique_ptr<TLinkReplay> linkReplay_;
    TMonitorLogModel* linkLog_;
    std::unique_ptr<TLinkReplay> fileReplay_;  // null while the link is shown
    TMonitorLogModel* fileLog_;
    QString fileName_;
    TTrace fileTrace_;           // the opened trace whole, for saving
    uint64_t fileNotShown_ = 0;  // its first transfers, not in the log
    TMonitorLogFilter* filter_;
    int lastChannels_ = 0;  // channels of the last frame, for its data block
    bool placed_ = false;   // placed on the screen at its first showing
    QWidget* content_;      // everything the window shows, in the scroll area
};
