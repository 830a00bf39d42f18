/*
 * Checks how a window's texts are written to a language file, worked into an existing one and read
 * back as a translation. Plant is the small window that the tests share as input, and each test
 * works in a fresh folder, so that the files found there are its own. RecordedMessages stands in
 * for the user: it gives the preset answer and keeps what was asked and told.
 */
#include "ui/kit/language_file_tool.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/keyed_texts.h"
#include "platform/text_files.h"
#include "support/common/recorded_messages.h"
#include "support/common/sandbox.h"

namespace {

/// A window "Plant" with the caption "Pump", a label, a number field and a button.
struct Plant : QDialog {
    // The object name gives the first part of the file's name and, in a newly created file, the
    // key of the title's row. The number field has no caption, and no row is expected for it.
    Plant() {
        setObjectName("Plant");
        setWindowTitle("Pump");
        auto* column = new QVBoxLayout(this);
        column->addWidget(power);
        column->addWidget(new QSpinBox(this));
        column->addWidget(new QPushButton("Close", this));
    }
    // Made before the constructor's body runs, so it is ready to go into the layout there.
    QLabel* power = new QLabel("Power", this);
};

}  // namespace

TEST(LanguageFileTool, MakesAWindowsFileFromItsTextsAndAsksBeforeReplacingIt) {
    const QString folder = freshFolder();
    Plant plant;
    RecordedMessages messages;
    writeLanguageFile(plant, LanguageFileMode::Create, folder, "Svenska", messages);
    const QStringList made{"<Plant>Pump</>", "<power>Power</>", "<close>Close</>"};
    EXPECT_EQ(readLines(folder + "/Plant_Svenska.txt"), made);
    EXPECT_TRUE(messages.asked.isEmpty());

    // The label is changed first, so an overwrite in spite of the No would show as a changed row.
    plant.power->setText("Effekt");
    messages.answer = Answer::No;
    writeLanguageFile(plant, LanguageFileMode::Create, folder, "Svenska", messages);
    EXPECT_EQ(messages.asked, QStringList{"The file exist! Do you want to overwrite it!"});
    EXPECT_EQ(readLines(folder + "/Plant_Svenska.txt"), made);
}

TEST(LanguageFileTool, PutsTheWindowsTextsInRowByRow) {
    const QString folder = freshFolder();
    const QString file = folder + "/Plant_svenska.txt";
    Plant plant;
    RecordedMessages messages;
    // Rows are matched by position, not by key. PutInTexts keeps the file's keys in lower case and
    // takes the window's texts; PutInKeys keeps the file's texts and takes its keys from the
    // window. The file has two rows and the window three texts, so the third row gets an empty key
    // or an empty text.
    const struct {
        LanguageFileMode mode;
        QStringList written;
    } cases[] = {
        {LanguageFileMode::PutInTexts, {"<plant>Pump</>", "<effekt>Power</>", "<>Close</>"}},
        {LanguageFileMode::PutInKeys, {"<pump>pumpe</>", "<power>Effekt</>", "<close></>"}},
    };
    for (const auto& [mode, written] : cases) {
        writeLines(file, {"<Plant>pumpe</>", "<Effekt>Effekt</>"});
        writeLanguageFile(plant, mode, folder, "swedish", messages);
        EXPECT_EQ(readLines(file), written);
    }
    EXPECT_TRUE(messages.told.isEmpty());
}

TEST(LanguageFileTool, TellsWhenTheFileToStartFromIsMissing) {
    const QString folder = freshFolder();
    Plant plant;
    RecordedMessages messages;
    for (const LanguageFileMode mode : {LanguageFileMode::PutInKeys, LanguageFileMode::PutInTexts,
                                        LanguageFileMode::MakeEnglish, LanguageFileMode::MakeStandard})
        writeLanguageFile(plant, mode, folder, "Svenska", messages);
    EXPECT_EQ(messages.told, QStringList(4, "The file do not exist!"));
}

TEST(LanguageFileTool, TranslatesAWindowByItsTexts) {
    const QString folder = freshFolder();
    // The translations are in lower case but show with a capital, "effekt" as "Effekt". The
    // button's text is not in the window's own file and comes from the standard one.
    writeLines(folder + "/Plant_svenska.txt", {"<pump>pump</>", "<power>effekt</>"});
    writeLines(folder + "/standard_svenska.txt", {"<close>stäng</>"});
    Plant plant;
    RecordedMessages messages;
    StdLang_Class texts(folder, "swedish", messages);
    translateByText(plant, texts);
    EXPECT_EQ(plant.windowTitle(), "Pump");
    EXPECT_EQ(plant.power->text(), "Effekt");
    EXPECT_EQ(plant.findChild<QPushButton*>()->text(), "Stäng");
}

TEST(LanguageFileTool, ItsButtonToRemoveRepeatsIsSpeltRight) {
    // Declared before the tool, its child, so that the tool is destroyed first and the window does
    // not delete it as well.
    Plant plant;
    LanguageFileTool tool(&plant, freshFolder(), "Svenska", nullptr);
    EXPECT_EQ(tool.findChild<QPushButton*>("Command1")->text(), "Delete same row");
}
