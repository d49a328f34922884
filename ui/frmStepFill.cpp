/*
 * A dialog that turns its fields into a TStepFill, has StepFillValues expand it into a list of
 * values, and hands those values to the model's FillColumn at the chosen column and first row. The
 * constructor builds the form and its connections, and UpdateControls keeps the unit labels, the
 * step caption and the enabled field in line with the column, the scale and the radio choice.
 * Apply reads and checks the fields in order and stops at the first failure with a message, so the
 * model is touched only when every check passes. OK closes only on success; Cancel rejects.
 */
#include "ui/frmStepFill.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <variant>

#include "qtbind/InterfaceText.h"
#include "qtbind/MessageBox.h"
#include "steps/StepFill.h"
#include "ui/FixDecimalSeparator.h"
#include "ui/NumberText.h"
#include "ui/StepListModel.h"
#include "ui/WidgetBuild.h"

namespace {

// The unit of a column's values, as its header gives it.
QString ColumnUnit(int column) {
    // The combo index is cast straight to TStepColumn, so every column not named below, including
    // an index outside the enum, is labelled in degrees.
    switch (static_cast<TStepColumn>(column)) {
        case TStepColumn::Dwell:
            return TfrmStepFill::tr("мс");
        case TStepColumn::FreqA:
        case TStepColumn::FreqB:
            return TfrmStepFill::tr("кГц");
        case TStepColumn::LevelA:
        case TStepColumn::LevelB:
            return TfrmStepFill::tr("дБ");
        default:
            return TfrmStepFill::tr("°");
    }
}

// The number typed in `edit`, either separator taken; false, after the
// message naming the field `caption`, when it holds none.
bool ReadNumber(QWidget* owner, const QLineEdit* edit, const QString& caption, double& value) {
    // The trimmed text has either decimal separator turned into the locale's one before parsing.
    // The message quotes the text as typed, untrimmed.
    if (TryStrToFloat(FixDecimalSeparator(edit->text().trimmed(), DecimalSeparator()), value))
        return true;
    TMessageBox::Show(owner, NotANumberText(edit->text(), caption), owner->windowTitle(), miError);
    return false;
}

}  // namespace

TfrmStepFill::TfrmStepFill(TStepListModel* model, int column, std::size_t firstRow, QWidget* parent)
    : QDialog(parent), model_(model) {
    setObjectName(QStringLiteral("frmStepFill"));
    setWindowTitle(tr("Заполнить столбец"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    cmbColumn = NewNamed<QComboBox>("cmbColumn", this);
    for (int c = 0; c < model_->columnCount(); ++c)
        cmbColumn->addItem(TStepListModel::ColumnTitle(c));
    // A preset column outside the list falls back to the first one; for example, -1 selects column
    // 0.
    cmbColumn->setCurrentIndex(column >= 0 && column < cmbColumn->count() ? column : 0);

    spnFirstRow = NewNamed<QSpinBox>("spnFirstRow", this);
    spnFirstRow->setRange(1, static_cast<int>(kMaxStepRows));
    // The spin box counts from 1 while `firstRow` counts from 0, so row 0 shows as 1. Apply
    // subtracts the 1 again.
    spnFirstRow->setValue(static_cast<int>(firstRow) + 1);

    edtFrom = NewNamed<QLineEdit>("edtFrom", this);
    edtTo = NewNamed<QLineEdit>("edtTo", this);
    lblUnitFrom = NewNamed<QLabel>("lblUnitFrom", this);
    lblUnitTo = NewNamed<QLabel>("lblUnitTo", this);

    cmbSpacing = NewNamed<QComboBox>("cmbSpacing", this);
    cmbSpacing->addItems({tr("Линейно"), tr("Логарифмически")});

    rdBtnPoints = NewNamed<QRadioButton>("rdBtnPoints", tr("Число &точек"), this);
    spnPoints = NewNamed<QSpinBox>("spnPoints", this);
    // At least two points, the From and the To values; the fill starts with 11.
    spnPoints->setRange(2, static_cast<int>(kMaxFillPoints));
    spnPoints->setValue(11);
    rdBtnStep = NewNamed<QRadioButton>("rdBtnStep", tr("&Шаг"), this);
    edtStep = NewNamed<QLineEdit>("edtStep", this);
    lblStepUnit = NewNamed<QLabel>("lblStepUnit", this);
    rdBtnPoints->setChecked(true);
    // Named for screen readers by the choice beside them.
    spnPoints->setAccessibleName(tr("Число точек"));
    edtStep->setAccessibleName(tr("Шаг"));

    auto* form = NewNamed<QFormLayout>("layFields");
    form->addRow(tr("&Столбец"), cmbColumn);
    form->addRow(tr("Со ст&роки"), spnFirstRow);
    // The From and To rows are built alike: the edit stretches, its unit label follows, and the
    // caption label is the edit's buddy, so its & mnemonic moves focus to the edit.
    for (auto [caption, edit, unit] :
         {std::tuple{tr("&От"), edtFrom, lblUnitFrom}, std::tuple{tr("&До"), edtTo, lblUnitTo}}) {
        auto* row = new QHBoxLayout;
        row->addWidget(edit, 1);
        row->addWidget(unit);
        auto* label = new QLabel(caption, this);
        label->setBuddy(edit);
        form->addRow(label, row);
    }
    form->addRow(tr("&Масштаб"), cmbSpacing);
    form->addRow(rdBtnPoints, spnPoints);
    auto* stepRow = new QHBoxLayout;
    stepRow->addWidget(edtStep, 1);
    stepRow->addWidget(lblStepUnit);
    // The radio buttons serve as the row labels, so each choice sits to the left of the field it
    // enables.
    form->addRow(rdBtnStep, stepRow);

    btnBox =
        NewNamed<QDialogButtonBox>("btnBox", QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    btnBox->button(QDialogButtonBox::Cancel)->setText(tr("Отмена"));
    auto* layout = NewNamed<QVBoxLayout>("layMain", this);
    layout->addLayout(form);
    layout->addWidget(btnBox);

    // OK runs Apply and closes only when it succeeds, so after a refused value the dialog stays
    // open with the fields as typed.
    Bind(btnBox, &QDialogButtonBox::accepted, this, [this] {
        if (Apply()) accept();
    });
    connect(btnBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(cmbColumn, &QComboBox::currentIndexChanged, this, [this] { UpdateControls(); });
    connect(cmbSpacing, &QComboBox::currentIndexChanged, this, [this] { UpdateControls(); });
    connect(rdBtnPoints, &QRadioButton::toggled, this, [this] { UpdateControls(); });
    // Called once here so the unit labels, captions and enabled states are right before the first
    // showing.
    UpdateControls();
}

void TfrmStepFill::UpdateControls() {
    const QString unit = ColumnUnit(cmbColumn->currentIndex());
    lblUnitFrom->setText(unit);
    lblUnitTo->setText(unit);
    // A logarithmic step is the factor between neighbours.
    const bool log = cmbSpacing->currentIndex() == 1;
    rdBtnStep->setText(log ? tr("Мно&житель") : tr("&Шаг"));
    lblStepUnit->setText(log ? QString() : unit);
    edtStep->setAccessibleName(log ? tr("Множитель") : tr("Шаг"));
    // Only the field of the chosen radio button can be edited.
    spnPoints->setEnabled(rdBtnPoints->isChecked());
    edtStep->setEnabled(!rdBtnPoints->isChecked());
}

bool TfrmStepFill::Apply() {
    TStepFill fill;
    // Index 1 is the second item, "Логарифмически".
    fill.spacing = cmbSpacing->currentIndex() == 1 ? TStepFill::Logarithmic : TStepFill::Linear;
    // The short-circuit reads From before To and shows at most one message.
    if (!ReadNumber(this, edtFrom, tr("От"), fill.from) ||
        !ReadNumber(this, edtTo, tr("До"), fill.to))
        return false;
    if (rdBtnPoints->isChecked()) {
        fill.pointsOrStep = static_cast<std::size_t>(spnPoints->value());
    } else {
        double step = 0.0;
        // The caption comes from the radio's current text with the mnemonic removed, so the
        // message names "Шаг" or "Множитель", whichever is shown.
        if (!ReadNumber(this, edtStep, rdBtnStep->text().remove(QLatin1Char('&')), step))
            return false;
        fill.pointsOrStep = step;
    }
    // StepFillValues yields either the values or a TFillFault. A fault ends Apply before the model
    // is reached.
    const auto values = StepFillValues(fill);
    if (const auto* fault = std::get_if<TFillFault>(&values)) {
        TMessageBox::Show(this, ShowText(FillFaultMessage(*fault)), windowTitle(), miError);
        return false;
    }
    const auto column = static_cast<TStepColumn>(cmbColumn->currentIndex());
    // Back to the model's row numbering, which counts from 0.
    const auto first = static_cast<std::size_t>(spnFirstRow->value() - 1);
    // FillColumn returns a fault when it refuses. In that case the dialog shows it and stays open.
    if (const auto fault =
            model_->FillColumn(column, first, std::get<std::vector<double>>(values))) {
        TMessageBox::Show(this, ShowText(StepFaultMessage(*fault)), windowTitle(), miError);
        return false;
    }
    return true;
}
