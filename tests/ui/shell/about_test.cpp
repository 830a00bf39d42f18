#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>

#include "core/settings/program_settings.h"

#include "support/common/scoped_language.h"
#include "support/gui/user.h"
#include "ui/shell/dialogs/about_dialog.h"
#include "ui/shell/update/version.h"

TEST(About, NamesTrialEditionsForTheirRevision) {
    const struct {
        Version version;
        QString line, date;
    } cases[] = {
        {{2016, 0, 12}, "2016 Beta:12", "2026-12-26"},   {{2016, 999, 4}, "2016 Alfa:4", "2026-12-26"},
        {{2016, 5, 3}, "2016:5:3", "Datum: 2026-12-26"}, {{2018, 0, 7}, "2016 Beta:7", "2026-12-26"},
        {{2018, 2, 7}, "2018:2:7", "Datum: 2026-12-26"},
    };
    for (const auto& [version, line, date] : cases) {
        EXPECT_EQ(versionLine(version), line);
        EXPECT_EQ(dateLine(version, "2026-12-26"), date);
    }
    const InEnglish english;  // the date's word is the window's own
    EXPECT_EQ(dateLine({2016, 5, 3}, "2026-12-26"), "Datum: 2026-12-26");
}

TEST(About, TheVersionCheckIsTickedForAStoredValueAboveNoughtAndStoresOneOrNought) {
    for (const auto& [stored, ticked] : {std::pair{-1, false}, {0, false}, {1, true}, {2, true}}) {
        ProgramSettings settings;
        settings.CheckVersionStatus = static_cast<std::int16_t>(stored);
        AboutDialog about(settings, nullptr, AboutWindow::Usual);
        about.refresh();
        QCheckBox* box = about.findChildren<QCheckBox*>().value(1);  // Check for new versions at the start
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->isChecked(), ticked) << stored;
        box->click();
        box->click();
        EXPECT_EQ(settings.CheckVersionStatus, ticked ? 1 : 0) << stored;
    }
}

TEST(About, ItsHeadingStandsAboveTheVersionAndTheDateLines) {
    ProgramSettings settings;
    AboutDialog about(settings, nullptr, AboutWindow::Usual);
    EXPECT_EQ(shownText(about, "Label1"), "Version ");
    EXPECT_EQ(shownText(about, "Versionstext0"), versionLine(runningVersion));
    EXPECT_EQ(shownText(about, "Versionstext1"), dateLine(runningVersion, releaseDate));
}

TEST(About, SpeaksSwedishInEveryLanguage) {
    const InEnglish english;
    ProgramSettings settings;
    AboutDialog about(settings, nullptr, AboutWindow::Usual);
    about.refresh();
    EXPECT_EQ(about.windowTitle(), "Om QH5");
    const QStringList captions = captionsIn(about);
    EXPECT_TRUE(captions.contains("Välj projekt vid start"));
    EXPECT_TRUE(captions.contains("Kontrollera nya versioner vid start"));
    const QList<QPushButton*> buttons = about.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.front()->text(), "Avbryt");
}
