#include "ui/rules/normal_use_dialog.h"

#include <QPointer>

#include "core/number_format.h"
#include "core/texts.h"
#include "support/gui/gallery.h"
#include "support/gui/user.h"

namespace {

using enum NormalUseType;

BEN_Class school() {
    BEN_Class record{.ByggnadsIndex = School};
    for (int part : Range<1, 4>{}) record.AndelArea(part) = 25;
    return record;
}

GALLERY_WINDOW(NormalUse, new NormalUseDialog(school(), 1000, nullptr))
GALLERY_WINDOW(NormalUseValues, new NormalUseValues(school(), 1000, nullptr))

TEST(NormalUseSentences, NameTheFlatsOneByOne) {
    BEN_Class flats{.ByggnadsIndex = Flats};
    flats.AntalLägenheter(1) = 1;
    flats.AntalLägenheter(3) = 3;
    // The building has one flat of one room and three of three rooms
    const QString list = Strings(32222).arg(1) + Strings(32229).arg(3);
    EXPECT_EQ(normalUseSentences(flats, 600).AntalLägenheter, Strings(32221).arg(list.chopped(1)) + ".");

    flats.AntalLägenheter = {};
    flats.AntalLägenheter(1) = 0.5f;
    const NormalUseSentences half = normalUseSentences(flats, 600);
    EXPECT_EQ(half.AntalLägenheter, Strings(32221).arg("").chopped(1) + ".");
    // Half a flat of one room holds 0.71 persons.
    EXPECT_EQ(half.AntalPeroner, Strings(32234).arg(numberText(0.71f)));  // The number of people

    flats.AntalLägenheter = {};
    const NormalUseSentences none = normalUseSentences(flats, 600);
    EXPECT_EQ(none.AntalLägenheter, Strings(32232));  // The building has no dwellings!
    EXPECT_EQ(none.AntalPeroner, Strings(32233));     // No people!
}

TEST(NormalUseSentences, ListTheUserPartsAndTheirTemperatures) {
    const NormalUseSentences said = normalUseSentences(school(), 1000);
    // The building consists of 4 different user parts
    EXPECT_TRUE(said.Uppdelning.startsWith(Strings(32235).arg("4", ""))) << said.Uppdelning.toStdString();
    EXPECT_TRUE(said.AntalLägenheter.isEmpty());
    EXPECT_TRUE(said.Innomhustemperatur.contains(Strings(32238).section("%1", 0, 0)))  // Mean temperature
        << said.Innomhustemperatur.toStdString();

    const NormalUseSentences university = normalUseSentences({.ByggnadsIndex = University}, 1000);
    EXPECT_TRUE(university.Uppdelning.startsWith(Strings(32235).arg("3", "")));
    EXPECT_TRUE(university.Innomhustemperatur_Of.endsWith(". " + Strings(32241).arg(15)))  // present 15 hours
        << university.Innomhustemperatur_Of.toStdString();
    EXPECT_TRUE(normalUseSentences(school(), 1000).Innomhustemperatur_Of.isEmpty());

    // Offices have 0.05 persons to the square metre of the whole building.
    const NormalUseSentences office = normalUseSentences({.ByggnadsIndex = Office}, 600);
    EXPECT_EQ(office.AntalPeroner, Strings(32234).arg(30));
    EXPECT_TRUE(office.AntalLägenheter.isEmpty());

    const NormalUseSentences unknown = normalUseSentences({}, 1000);
    EXPECT_EQ(unknown.Innomhustemperatur, Strings(32239).arg("21 °C"));  // Indoor temperature at least
}

TEST(NormalUseWindow, StandsBesideItsOpenerGivesBackTheTypeAndKeepsItsOwnFlatsAndShares) {
    Dialog opener("BBR", nullptr);
    opener.show();
    BEN_Class caller{.ByggnadsIndex = Flats};
    const auto record = [&caller]() -> BEN_Class& { return caller; };
    NormalUseDialog* dialog = editNormalUse(&opener, record, 600);
    EXPECT_FALSE(dialog->isModal());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(control(*dialog, "AntalLägenheter1").isVisibleTo(dialog));
    type(*dialog, "AntalLägenheter2", "4");
    choose(*dialog, "BType", static_cast<int>(School));
    EXPECT_TRUE(control(*dialog, "AreaAndel4").isVisibleTo(dialog));
    choose(*dialog, "BType", static_cast<int>(Preschool));
    EXPECT_FALSE(control(*dialog, "AreaAndel4").isVisibleTo(dialog));
    EXPECT_EQ(editNormalUse(&opener, record, 600), dialog) << "a second press brings the open one forward";
    pressOk(*dialog);
    EXPECT_EQ(caller.ByggnadsIndex, Preschool);
    EXPECT_EQ(caller.AntalLägenheter(2), 0) << "only the type goes back";

    dialog = editNormalUse(&opener, record, 600);
    EXPECT_EQ(shownText(*dialog, "AntalLägenheter2"), "4") << "the window keeps what was typed";
    choose(*dialog, "BType", static_cast<int>(House));
    pressCancel(*dialog);
    EXPECT_EQ(caller.ByggnadsIndex, Preschool);

    dialog = editNormalUse(&opener, record, 600);
    click(*dialog, "ShowBEN");
    auto* levels = dialog->findChild<NormalUseValues*>();
    ASSERT_NE(levels, nullptr);
    EXPECT_FALSE(levels->isModal());
    EXPECT_TRUE(levels->isVisible());
    const QPointer<NormalUseDialog> open = dialog;
    opener.reject();
    EXPECT_TRUE(open.isNull() || !open->isVisible()) << "it closes with its opener";
}

}  // namespace
