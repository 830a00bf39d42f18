/*
 * Seeds the user's settings with stores for two program versions and one unrelated program, then
 * checks that the cleanup dialog shows and removes only what it should. The fixture writes the
 * stores and clears them again around each test. A test shows the dialog first, then clicks a
 * remove button with the answers to its messages already queued, and reads the result from the
 * widgets and from freshly opened stores.
 */
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>

#include "core/settings/program_versions.h"
#include "support/common/held_to_permissions.h"
#include "support/common/recorded_messages.h"
#include "support/gui/gallery.h"
#include "support/gui/steps.h"
#include "support/gui/user.h"
#include "ui/shell/dialogs/registry_cleanup_dialog.h"

namespace {

// Each call opens the store anew. A value set on the returned temporary is written out when it is
// destroyed, at the end of the statement.
QSettings store(const QString& application) {
    return QSettings(QSettings::UserScope, "Vallmark", application);
}

struct Versions : testing::Test {
    Versions() {
        for (const char* application : {"QH5_2012", "QH5_2016", "Annat"})
            store(application).setValue("FirstDate", "2012/01/01");
    }
    ~Versions() override {
        for (const char* application : {"QH5_2012", "QH5_2016", "Annat"}) store(application).clear();
    }
    bool shown(const QString& name) { return dialog.findChild<QWidget*>(name)->isVisibleTo(&dialog); }
    bool ticked(int year) {
        return dialog.findChild<QCheckBox*>(QString("version%1").arg(year))->isChecked();
    }

    // Members are built before the constructor's body runs, so the dialog exists before the stores
    // are filled. The tests therefore look at it only after show().
    RegistryCleanupDialog dialog{nullptr};
};

TEST_F(Versions, OnlyTheVersionsFoundCanBeRemoved) {
    dialog.show();
    EXPECT_TRUE(ticked(2012));
    EXPECT_TRUE(shown("remove2012"));
    for (int year : {2003, 2007, 2010, 2013}) {
        EXPECT_FALSE(ticked(year)) << year;
        EXPECT_FALSE(shown(QString("remove%1").arg(year))) << year;
    }
    click(dialog, "version2012");
    EXPECT_TRUE(ticked(2012)) << "the box only shows";
}

TEST_F(Versions, RemovingOneAfterYesLeavesTheRunningVersionAndOtherPrograms) {
    dialog.show();
    clickAndAnswer(dialog, "remove2012", "Nej");
    EXPECT_TRUE(ticked(2012));
    User user;
    // Two messages come: the question, then the report of the outcome, which is why the text is
    // read at index 1.
    user.answers("Ja").acknowledges();
    click(dialog, "remove2012");
    EXPECT_EQ(user.messages.value(1), "All information om qh5 version 2012 har tagits bort!");
    EXPECT_FALSE(ticked(2012));
    EXPECT_FALSE(shown("remove2012"));
    EXPECT_TRUE(store("QH5_2012").allKeys().isEmpty());
    EXPECT_EQ(store("QH5_2016").value("FirstDate"), "2012/01/01");
    EXPECT_EQ(store("Annat").value("FirstDate"), "2012/01/01");
}

// Keys that stay for want of rights are told as not removed, by the window and by the maker's whole tree.
TEST_F(Versions, ARemovalThatLeavesTheKeysIsToldAsFailed) {
    dialog.show();
    const QString file = store("QH5_2012").fileName(), folder = QFileInfo(file).path();
    const auto readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    // A read-only file could still be replaced through a writable folder, so both are locked.
    QFile::setPermissions(file, readOnly);
    QFile::setPermissions(folder, readOnly | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
    User user;
    user.answers("Ja").acknowledges();
    RecordedMessages told;
    // Starts as true so that the last check passes only if the deletion itself reported failure.
    bool makersTreeGone = true;
    {
        const HeldToPermissions held;
        click(dialog, "remove2012");
        makersTreeGone = QH5_Enviroment(told).Vallmark_Delete();
    }
    // Rights are given back before the checks, so that even a failed ASSERT leaves the fixture
    // able to clear the store.
    QFile::setPermissions(folder, readOnly | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(file, readOnly | QFile::WriteOwner);
    EXPECT_EQ(user.messages.value(1), "Det gick inte att ta bort all information om qh5 version 2012!");
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_TRUE(kept.readAll().contains("2012/01/01"));
    EXPECT_FALSE(makersTreeGone);
}

}  // namespace

GALLERY_WINDOW(ShellRegistryCleanup, new RegistryCleanupDialog(nullptr))
