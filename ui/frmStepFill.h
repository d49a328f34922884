#pragma once

#include <QDialog>
#include <cstddef>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class TStepListModel;

// "Заполнить столбец": fills a column of the step list from one value to
// another, linearly or logarithmically, by a number of points or by a step
// (a factor when logarithmic), from a chosen row down; rows are added where
// the list is too short. Values are in the table's units. OK fills and
// closes; a value the column cannot take is named and nothing changes.
class TfrmStepFill : public QDialog {
    Q_OBJECT

  public:
    // Fills `model`; the column and the first row (from 0) are preset.
    TfrmStepFill(TStepListModel* model, int column, std::size_t firstRow, QWidget* parent);

    // Fills the column as the fields say; false, after a message naming what
    // to correct, when nothing was filled.
    bool Apply();

    // Components.
    QComboBox* cmbColumn = nullptr;
    QSpinBox* spnFirstRow = nullptr;  // from 1
    QLineEdit* edtFrom = nullptr;
    QLineEdit* edtTo = nullptr;
    QLabel* lblUnitFrom = nullptr;
    QLabel* lblUnitTo = nullptr;
    QComboBox* cmbSpacing = nullptr;  // linear, logarithmic
    QRadioButton* rdBtnPoints = nullptr;
    QSpinBox* spnPoints = nullptr;
    QRadioButton* rdBtnStep = nullptr;
    QLineEdit* edtStep = nullptr;
    QLabel* lblStepUnit = nullptr;
    QDialogButtonBox* btnBox = nullptr;

  private:
    void UpdateControls();

    TStepListModel* model_;
};
