// The messages made below the Qt layers (the generator's errors, a settings
// file's faults, the step list's) in the interface's language, phrases and
// all: a cell's place and a file's cause are translated with the sentence
// around them.

#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "gen4/ZyGen4FileCheck.h"
#include "gen4/ZyGen4FileReader.h"
#include "platform/Exceptions.h"
#include "qtbind/InterfaceText.h"
#include "steps/StepFill.h"
#include "steps/StepList.h"
#include "tests/fixtures/GuiFixture.h"

namespace {

// The texts of the cases below as the window shows them now.
std::vector<std::string> Shown() {
    TStepFault cell;
    cell.kind = TStepFault::fkRange;
    cell.row = 3;
    cell.column = 2;
    cell.what = TStepColumn::FreqA;
    cell.value = "300000";
    const TZyGen4FieldFault field{"ChA.Frequency", "300000", "0…200000", false,
                                  TZyGen4FieldFault::ukHz};
    QString open;
    try {
        TZyGen4FileReader::FromFile("/nonexistent/setup.zg4", 517);
    } catch (const std::exception& e) {
        open = ShowError(e);
    }
    std::vector<std::string> shown;
    for (const QString& s :
         {ShowText(StepFaultMessage(cell)), ShowText(StepColumnTitle(TStepColumn::LevelB)),
          ShowText(FillFaultMessage(TFillFault::Points)), ShowText(FieldFaultMessage(field)), open})
        shown.push_back(s.toStdString());
    return shown;
}

}  // namespace

class MessagesLanguage : public GuiFixture {
  protected:
    void TearDown() override {
        ResetInterfaceLanguage();
        GuiFixture::TearDown();
    }
};

TEST_F(MessagesLanguage, TextsFromBelowTheWindowsComeInTheInterfaceLanguage) {
    ASSERT_TRUE(InstallInterfaceLanguage(QStringLiteral("en"), QStringLiteral(ZY_QM_DIR)));
    const std::vector<std::string> english = Shown();
    ResetInterfaceLanguage();
    const std::vector<std::string> russian = Shown();
    EXPECT_EQ(english,
              (std::vector<std::string>{
                  "Row 3, column 2 (frequency A): 300000 kHz is outside the range 0…200000",
                  "Level B",
                  "The number of points must be from 2 to 1000000",
                  "Field ChA.Frequency: 300000 kHz is outside the range 0…200000",
                  "Error opening the file\nReason: no such file or folder",
              }));
    EXPECT_EQ(russian, (std::vector<std::string>{
                           "Строка 3, столбец 2 (частота A): 300000 кГц вне диапазона 0…200000",
                           "Уровень B",
                           "Число точек должно быть от 2 до 1000000",
                           "Поле ChA.Frequency: 300000 кГц вне диапазона 0…200000",
                           "Ошибка при открытии файла\nПричина: файл или папка не найдены",
                       }));
}
