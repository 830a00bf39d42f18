/*
 * Checks the dialog that picks a language file from a folder: what it lists, the flag and button
 * texts that follow the selection, and the way to another folder when no language file is found.
 * The last case goes through chooseInstallationLanguage, where OK returns the choice and cancel
 * throws.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>

#include "support/common/sandbox.h"
#include "support/gui/user.h"
#include "ui/shell/start/language_choice_dialog.h"
#include "ui/shell/start/missing_file_dialog.h"

namespace {

// Opening for writing creates the file, and the destructor closes it. The files stay empty, so the
// tests depend on their names alone, and the words on the dialog's buttons can't come from them.
QString folderWith(const QStringList& names) {
    const QString folder = freshFolder();
    for (const QString& name : names) {
        QFile file(folder + '/' + name);
        file.open(QIODevice::WriteOnly);
    }
    return folder;
}

// The flag is a picture, so it is told by its accessible name.
QString flagOf(const QWidget& dialog) { return control(dialog, "flag").accessibleName(); }

}  // namespace

TEST(LanguageChoice, ListsTheLanguageFilesAndShowsTheFlagOfTheSelected) {
    const QString folder =
        folderWith({"Svenska.cod", "English.cod", "deutsch.cod", "Eesti.cod", "notes.txt"});
    LanguageChoiceDialog dialog(folder, "Svenska", "Svenska", nullptr);
    dialog.show();
    auto& list = control<QListWidget>(dialog, "LanguageList");
    ASSERT_EQ(list.count(), 4);
    EXPECT_EQ(dialog.choice(), (LanguageChoice{"Svenska", folder})) << "the system's language";
    EXPECT_EQ(flagOf(dialog), "Sweden");
    EXPECT_EQ(shownText(dialog, "ok"), "Ok");
    EXPECT_EQ(shownText(dialog, "endkn"), "Avbryt") << "in the selected language";
    EXPECT_EQ(dialog.windowTitle(), "") << "no caption of its own";
    EXPECT_FALSE(control<QLabel>(dialog, "Label1").font().bold());
    // Estonian has no flag of its own here and gets the British one. English stands last on
    // purpose for the check below: the selection stays on it, and the cancel button then reads
    // "Cancel".
    for (const auto& [name, flag] :
         {std::pair{"deutsch", "Germany"}, {"Eesti", "United Kingdom"}, {"English", "United Kingdom"}}) {
        list.setCurrentItem(list.findItems(name, Qt::MatchExactly).front());
        EXPECT_EQ(flagOf(dialog), flag) << name;
    }
    EXPECT_EQ(shownText(dialog, "endkn"), "Cancel");

    // Another system language: the first entry.
    LanguageChoiceDialog other(folder, "Suomi", "Suomi", nullptr);
    // "Suomi" has no file in the folder. The choice is compared with the list's own first entry,
    // so the test doesn't fix the sorting.
    EXPECT_EQ(other.choice().DefinedLanguage, control<QListWidget>(other, "LanguageList").item(0)->text());
}

TEST(LanguageChoice, AFolderWithoutLanguageFilesAsksForTheFolder) {
    // A folder with other files counts as empty when none of them is a language file.
    const QString empty = folderWith({"notes.txt"});
    const QString languages = folderWith({"English.cod", "Svenska.cod"});
    LanguageChoiceDialog dialog(empty, "Svenska", "English", nullptr);
    dialog.show();
    EXPECT_TRUE(control(dialog, "Picture1").isVisible());
    EXPECT_FALSE(control(dialog, "LanguageList").isVisible());
    // The full name of a file leaves its folder, and the list of what it holds.
    type(dialog, "DirPath", languages + "/Svenska.cod");
    EXPECT_EQ(shownText(dialog, "DirPath"), languages);
    EXPECT_TRUE(control(dialog, "LanguageList").isVisible());
    EXPECT_EQ(dialog.choice().DefinedLanguage, "English") << "the language that is in use";
    // The button brings the question about the folder back, even though the present folder has
    // languages to offer.
    click(dialog, "chdir");
    EXPECT_TRUE(control(dialog, "Picture1").isVisible());
}

TEST(LanguageChoice, OkGivesTheChoiceAndCancelEndsTheProgram) {
    const QString folder = folderWith({"English.cod", "Svenska.cod"});
    User user;
    user.inDialog([](QDialog& dialog) { click(dialog, "ok"); });
    EXPECT_EQ(chooseInstallationLanguage(nullptr, folder, "English"), (LanguageChoice{"English", folder}));
    user.inDialog([](QDialog& dialog) { click(dialog, "endkn"); });
    // Cancel is told by an exception and not by an empty choice, so a caller can't carry on
    // without a language by mistake.
    EXPECT_THROW(chooseInstallationLanguage(nullptr, folder, "English"), StartAbandoned);
}
