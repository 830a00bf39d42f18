/*
 * Checks three small tool windows: the special characters, the authority texts and the language
 * file. The gallery entries open each window with sample content, while the tests click the
 * buttons and read the outcome from the clipboard or from the desktop object's list of opened
 * addresses.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>

#include "core/texts.h"
#include "project/library/libraries.h"
#include "support/common/sandbox.h"
#include "support/gui/desktop.h"
#include "support/gui/gallery.h"
#include "ui/kit/language_file_tool.h"
#include "ui/shell/tools/authority_texts.h"
#include "ui/shell/tools/special_characters.h"

GALLERY_WINDOW(ToolsSpecialCharacters, new SpecialCharacters(nullptr))
GALLERY_WINDOW(ToolsAuthorityTexts,
               new AuthorityTexts(workspace.libraries().AuthorityTexts(1), Strings(186), {}, nullptr))
GALLERY_WINDOW(ToolsLanguageFile, new LanguageFileTool(nullptr, freshFolder(), "Svenska", nullptr))
GALLERY_WINDOW(ToolsAuthoritySection, new AuthorityTexts(workspace.libraries().AuthorityTexts(3),
                                                         Strings(196), Strings(194), nullptr))

TEST(SpecialCharacters, PutsOneCharacterOnTheClipboardAtATime) {
    // Other text goes in first, so that the check below can't pass on a character left there
    // earlier.
    QGuiApplication::clipboard()->setText("tidigare");
    SpecialCharacters window(nullptr);
    auto* squared = window.findChild<QAbstractButton*>("character1");
    squared->click();
    // The second click shows that a character replaces the clipboard's text: the result is "²",
    // not "²²".
    squared->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "²");
    window.findChild<QAbstractButton*>("character4")->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "½");
}

TEST(AuthorityTexts, ListsTheRowsBeforeTheFirstSectionMark) {
    // 350 rows without any mark, numbered from 0: the list stops at 300 of them, so its last row
    // reads "299".
    QStringList long_;
    for (int row = 0; row < 350; ++row) long_ << QString::number(row);
    const struct {
        QStringList section;
        qsizetype listed;
        QString last;
    } cases[] = {
        {{"§", "a"}, 0, {}},
        {{"Energi", "Krav", "-*-", "§", "Ventilation"}, 3, "-*-"},
        {long_, 300, "299"},
    };
    // The "-*-" row is itself listed, as the third of three, while "§" ends the list and is left
    // out.
    for (const auto& [section, listed, last] : cases) {
        const QStringList rows = listedAuthorityRows(section);
        EXPECT_EQ(rows.size(), listed);
        // For an empty list this asks for row -1, where value() gives an empty string and plain
        // indexing would not be allowed.
        EXPECT_EQ(rows.value(rows.size() - 1), last);
    }
}

TEST(AuthorityTexts, OffersTheEnergyAuthoritysHomePageThatItsHintNames) {
    AuthorityTexts window({"Energi", "-*-", "§"}, "Krav", {}, nullptr);
    // Two of the three rows are listed, as "§" ends them.
    EXPECT_EQ(window.findChild<QListWidget*>("rows")->count(), 2);
    auto* page = window.findChild<QPushButton*>("homePage");
    EXPECT_TRUE(page->isEnabled());
    page->click();
    EXPECT_EQ(Desktop::instance().opened.value(Desktop::instance().opened.size() - 1),
              "https://www.energimyndigheten.se");
}
