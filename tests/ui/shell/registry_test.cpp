#include <QCheckBox>
#include <QPushButton>
#include <QSettings>

#include "support/gui/gallery.h"
#include "support/gui/steps.h"
#include "support/gui/user.h"
#include "ui/shell/dialogs/registry_cleanup_dialog.h"

namespace {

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
    user.answers("Ja").acknowledges();
    click(dialog, "remove2012");
    EXPECT_EQ(user.messages.value(1), "All information om qh5 version 2012 har tagits bort!");
    EXPECT_FALSE(ticked(2012));
    EXPECT_FALSE(shown("remove2012"));
    EXPECT_TRUE(store("QH5_2012").allKeys().isEmpty());
    EXPECT_EQ(store("QH5_2016").value("FirstDate"), "2012/01/01");
    EXPECT_EQ(store("Annat").value("FirstDate"), "2012/01/01");
}

}  // namespace

GALLERY_WINDOW(ShellRegistryCleanup, new RegistryCleanupDialog(nullptr))
