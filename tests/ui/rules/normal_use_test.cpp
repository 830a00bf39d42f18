/*
 * Checks the Swedish sentences that describe a building's normal use, and the window where its
 * type is picked. The sentence tests build a record, pass it with a floor area to
 * normalUseSentences and compare the returned strings to the letter, so a change of spacing or
 * punctuation fails them. The window test drives one opener and one caller's record through a
 * sequence in which each step relies on what the previous one left behind. Two gallery entries
 * show the windows with the same school record.
 */
#include "ui/rules/normal_use_dialog.h"

#include <QPointer>

#include "core/number_format.h"
#include "core/texts.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "support/gui/user.h"

namespace {

using enum NormalUseType;

// Four shares of 25 make up the whole area of 100 %. The expected part list and the mean
// temperature further down both depend on these equal shares.
BEN_Class school() {
    BEN_Class record{.ByggnadsIndex = School};
    for (int part : Range<1, 4>{}) record.AndelArea(part) = 25;
    return record;
}

GALLERY_WINDOW(NormalUse, new NormalUseDialog(school(), 1000, nullptr))
GALLERY_WINDOW(NormalUseValues, new NormalUseValues(school(), 1000, nullptr))

TEST(NormalUseSentences, NameTheFlatsOneByOne) {
    const InEnglish english;  // the window's own Swedish words
    BEN_Class flats{.ByggnadsIndex = House};
    flats.AntalLägenheter(1) = 1;
    flats.AntalLägenheter(3) = 3;
    const NormalUseSentences said = normalUseSentences(flats, 120);
    EXPECT_EQ(said.Minbyggnad, "Byggnaden är av typ Småhus Total storlek är 120m2");
    EXPECT_EQ(said.AntalLägenheter, "Byggnaden har 1 etta,3 st treor.");

    flats.AntalLägenheter = {};
    // A fraction still counts towards the persons but names no flat, so the sentence stops after
    // "har". That differs from a record with no flats at all, which gets its own wording below.
    flats.AntalLägenheter(1) = 0.5f;
    const NormalUseSentences half = normalUseSentences(flats, 600);
    EXPECT_EQ(half.AntalLägenheter, "Byggnaden har.");
    // Half a flat of one room holds 0.71 persons.
    EXPECT_EQ(half.AntalPeroner,
              "Antal personer som vistas i byggnaden ska vara " + numberText(0.71f) + "st");

    flats.AntalLägenheter = {};
    const NormalUseSentences none = normalUseSentences(flats, 600);
    EXPECT_EQ(none.AntalLägenheter, "Byggnaden har inga Bostäder!");
    EXPECT_EQ(none.AntalPeroner, "Noll personer!");
}

TEST(NormalUseSentences, ListTheUserPartsAndTheirTemperatures) {
    const InEnglish english;
    const NormalUseSentences said = normalUseSentences(school(), 1000);
    EXPECT_EQ(said.Uppdelning,
              "Byggnaden består av 4 olika brukardelar, Kök och matsal:25%, Idrott, dusch m.m.:25%, "
              "Klassrum, grupprum m.m.:25%, Övriga utr., teknikrum, förråd m.m.:25%");
    EXPECT_TRUE(said.AntalLägenheter.isEmpty());
    // 22, 22, 22 and 18 °C in equal shares: a mean of 21.0; each part's name carries the unit as well.
    EXPECT_EQ(
        said.Innomhustemperatur,
        "Innetemperatur ska vara minst 22°C i Kök och matsal°C och 22°C i Idrott, dusch m.m.°C och 22°C i "
        "Klassrum, grupprum m.m.°C och 18°C i Övriga utr., teknikrum, förråd m.m.°C . Medeltemperatur om "
        "man inte rumsuppdelar vid simulering blir " +
            formatFixed(21, 1) + "°C");
    // The school gets no sentence for the hours when nobody is there, while the university below
    // does.
    EXPECT_TRUE(said.Innomhustemperatur_Of.isEmpty());

    // Only the type is given here, and the three parts are still listed.
    const NormalUseSentences university = normalUseSentences({.ByggnadsIndex = University}, 1000);
    EXPECT_TRUE(university.Uppdelning.startsWith("Byggnaden består av 3 olika brukardelar, "));
    EXPECT_TRUE(university.Innomhustemperatur_Of.startsWith(
        "Innetemperatur när ingen vistas i lokalerna ska vara minst 20°C i "));
    EXPECT_TRUE(university.Innomhustemperatur_Of.endsWith("°C. Vistelsetiden är 15 timmar per dag,"))
        << university.Innomhustemperatur_Of.toStdString();

    // Offices have 0.05 persons to the square metre of the whole building.
    const NormalUseSentences office = normalUseSentences({.ByggnadsIndex = Office}, 600);
    // 0.05 × 600 m² = 30 persons, so the floor area passed in decides this figure and no flats are
    // needed.
    EXPECT_EQ(office.AntalPeroner, "Antal personer som vistas i byggnaden ska vara 30st");
    EXPECT_TRUE(office.AntalLägenheter.isEmpty());

    // A record with nothing filled in still gets a temperature, the plain 21°C without any part
    // names.
    const NormalUseSentences unknown = normalUseSentences({}, 1000);
    EXPECT_EQ(unknown.Innomhustemperatur, "Innetemperatur ska vara minst 21°C");
}

TEST(NormalUseWindow, StandsBesideItsOpenerGivesBackTheTypeAndKeepsItsOwnFlatsAndShares) {
    Dialog opener("BBR", nullptr);
    opener.show();
    BEN_Class caller{.ByggnadsIndex = Flats};
    // The window is given a way to reach the record, not a copy. It is modeless and writes on OK,
    // long after editNormalUse has returned, so the record must still exist then.
    const auto record = [&caller]() -> BEN_Class& { return caller; };
    NormalUseDialog* dialog = editNormalUse(&opener, record, 600);
    EXPECT_FALSE(dialog->isModal());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(control(*dialog, "AntalLägenheter1").isVisibleTo(dialog));
    type(*dialog, "AntalLägenheter2", "4");
    choose(*dialog, "BType", static_cast<int>(School));
    // The fourth share box follows the chosen type: shown for a school with its four parts, hidden
    // again for a preschool.
    EXPECT_TRUE(control(*dialog, "AreaAndel4").isVisibleTo(dialog));
    choose(*dialog, "BType", static_cast<int>(Preschool));
    EXPECT_FALSE(control(*dialog, "AreaAndel4").isVisibleTo(dialog));
    EXPECT_EQ(editNormalUse(&opener, record, 600), dialog) << "a second press brings the open one forward";
    pressOk(*dialog);
    EXPECT_EQ(caller.ByggnadsIndex, Preschool);
    // The 4 typed above stays out of the caller's record, whose count is still 0.
    EXPECT_EQ(caller.AntalLägenheter(2), 0) << "only the type goes back";

    dialog = editNormalUse(&opener, record, 600);
    EXPECT_EQ(shownText(*dialog, "AntalLägenheter2"), "4") << "the window keeps what was typed";
    // Cancel must drop this choice, so the caller keeps the preschool stored by the earlier OK.
    choose(*dialog, "BType", static_cast<int>(House));
    pressCancel(*dialog);
    EXPECT_EQ(caller.ByggnadsIndex, Preschool);

    dialog = editNormalUse(&opener, record, 600);
    click(*dialog, "ShowBEN");
    // The levels window is looked up among the dialog's children, so it has to be created with the
    // dialog as its parent.
    auto* levels = dialog->findChild<NormalUseValues*>();
    ASSERT_NE(levels, nullptr);
    EXPECT_FALSE(levels->isModal());
    EXPECT_TRUE(levels->isVisible());
    // Closing the opener may hide the window or delete it. QPointer turns null on deletion, so the
    // check below holds in both cases, where a plain pointer could dangle.
    const QPointer<NormalUseDialog> open = dialog;
    opener.reject();
    EXPECT_TRUE(open.isNull() || !open->isVisible()) << "it closes with its opener";
}

}  // namespace
