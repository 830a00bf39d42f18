#include "ui/rules/normal_use_dialog.h"

#include "core/number_format.h"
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
    EXPECT_EQ(normalUseSentences(flats, 600).AntalLägenheter, "Byggnaden har 1 etta,3 st treor.");

    flats.AntalLägenheter = {};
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
    const NormalUseSentences said = normalUseSentences(school(), 1000);
    EXPECT_TRUE(said.Uppdelning.startsWith("Byggnaden består av 4 olika brukardelar, "))
        << said.Uppdelning.toStdString();
    EXPECT_TRUE(said.AntalLägenheter.isEmpty());
    EXPECT_TRUE(said.Innomhustemperatur.contains("Medeltemperatur om man inte rumsuppdelar"))
        << said.Innomhustemperatur.toStdString();

    const NormalUseSentences university = normalUseSentences({.ByggnadsIndex = University}, 1000);
    EXPECT_TRUE(university.Uppdelning.startsWith("Byggnaden består av 3 olika brukardelar, "));
    EXPECT_TRUE(university.Innomhustemperatur_Of.contains(" Vistelsetiden är 15 timmar per dag."))
        << university.Innomhustemperatur_Of.toStdString();
    EXPECT_TRUE(normalUseSentences(school(), 1000).Innomhustemperatur_Of.isEmpty());

    const NormalUseSentences unknown = normalUseSentences({}, 1000);
    EXPECT_EQ(unknown.Innomhustemperatur, "Innetemperatur ska vara minst 21°C");
}

TEST(NormalUseWindow, GivesBackTheTypeAndKeepsItsOwnFlatsAndShares) {
    User user;
    BEN_Class caller{.ByggnadsIndex = Flats};
    user.inDialog([](QDialog& dialog) {
        EXPECT_TRUE(control(dialog, "AntalLägenheter1").isVisibleTo(&dialog));
        type(dialog, "AntalLägenheter2", "4");
        choose(dialog, "BType", static_cast<int>(School));
        EXPECT_TRUE(control(dialog, "AreaAndel4").isVisibleTo(&dialog));
        choose(dialog, "BType", static_cast<int>(Preschool));
        EXPECT_FALSE(control(dialog, "AreaAndel4").isVisibleTo(&dialog));
        pressOk(dialog);
    });
    editNormalUse(caller, 600, nullptr);
    EXPECT_EQ(caller.ByggnadsIndex, Preschool);
    EXPECT_EQ(caller.AntalLägenheter(2), 0) << "only the type goes back";

    user.inDialog([](QDialog& dialog) {
        EXPECT_EQ(shownText(dialog, "AntalLägenheter2"), "4") << "the window keeps what was typed";
        choose(dialog, "BType", static_cast<int>(House));
        pressCancel(dialog);
    });
    editNormalUse(caller, 600, nullptr);
    EXPECT_EQ(caller.ByggnadsIndex, Preschool);
}

}  // namespace
