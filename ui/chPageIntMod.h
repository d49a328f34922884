#pragma once

#include "ui/chPage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class TMaskEdit;

// Page 2 of the channel panel, internal modulation: a sine, triangle or
// rectangle modulating frequency, phase or amplitude, played from the
// microcontroller's memory ("ОЗУ МК", the internal-modulation engine) or from
// the DDS memory ("ОЗУ ЦВС", the keying engine in user mode).
class TchPageIntMod : public TchPage {
    Q_OBJECT

  public:
    TchPageIntMod(TframeCh* frame, QWidget* parent);

    // Positions of the parameter and waveform selectors.
    enum TParamItem : int32_t { piFreq = 0, piPhase = 1, piAmpl = 2 };
    enum TFuncItem : int32_t { fiSin = 0, fiTriangle = 1, fiRect = 2 };

    // Per-channel layout, once the panel knows its channel: the duplex box
    // belongs to channel A's panel only.
    void InitPage();

    void rdBtnIntMod_ramXXXClick();
    void cmbBox_IntModByPropertiesChange();
    void cmbBox_IntModFuncPropertiesChange();
    void chBox_IntModDuplexABPropertiesChange();

    void ApplyIntModulation();
    void ShowIntModulation();
    void ApplyIntModDDS();
    void ShowIntModDDS();
    // Writes the depth edit from the internal-modulation engine, or from the
    // keying engine when `fromDDS`.
    void ShowModDepth(TZyGen4AFPModes param, bool fromDDS);
    // The readings counter after a generator update.
    void ShowReadingsCount(TZyGen4ModesCommon mode);

    static TZyGen4AFPModes ParamOf(int item);
    static TMathFuncsTypes FuncOf(int item);

    // The page's table. States: the memory played from (the internal
    // modulation engine, or the keying engine in user mode) and the
    // modulated parameter.
    enum TState : uint32_t { sMK = 1, sDDS = 2, sFreq = 4, sPhase = 8, sAmpl = 16 };
    static TPageBindings Bindings();
    // The parameter and waveform selectors, and the edits, from the engine
    // the set-up plays from; the duplex box from the options.
    void ShowSetup(bool fromDDS);

    QRadioButton* rdBtnIntMod_ramMK = nullptr;
    QRadioButton* rdBtnIntMod_ramDDS = nullptr;
    QLabel* lblIntMod_RdsCnt = nullptr;
    QLabel* lblIntMod_RdsCntMin = nullptr;
    TMaskEdit* edtIntMod_RdsCntMin = nullptr;
    QComboBox* cmbBox_IntModFunc = nullptr;
    QComboBox* cmbBox_IntModBy = nullptr;
    TMaskEdit* edt_IntModFm = nullptr;
    QLabel* lblIntMod_ParamDeep = nullptr;
    TMaskEdit* edtIntMod_DeepParam = nullptr;
    QLabel* lblIntMod_ParamDeepDim = nullptr;
    QLabel* lblIntMod_OffDuty = nullptr;
    TMaskEdit* edtIntMod_OffDuty = nullptr;
    QCheckBox* chBox_IntModDuplexAB = nullptr;

  protected:
    std::optional<TPropertyValue> ReadSpecial(const TPageBinding& row,
                                              const TPropertyDef& def) override;
    void ShowSpecial(const TPageBinding& row, const TPropertyDef& def,
                     const TPropertyValue& value) override;

  private:
    bool IsChannelA() const;
    // The state of the selectors: the memory and the parameter chosen.
    uint32_t SelectedState() const;
    // Reads the shape edit for the chosen waveform, replacing a value out of
    // range; returns the CC to set, or a negative value for the sine.
    double ShapeCC();
    void ShowShape(TMathFuncsTypes func, double cc);
};
