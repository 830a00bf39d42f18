/*
 * Drives the measure editor and its dialogs through their controls, as a user would, and checks
 * what reaches the measure, the package and the project. Most tests make an Editing, which opens
 * the editor on a place of a package and records what OK and Cancel hand over, then type, pick and
 * click by control name. Answers to modal dialogs are given to a User before the click that opens
 * them. Several tests differ just in when a change is stored: at once, with a dialog's OK, or with
 * the editor's OK.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QThread>
#include <QToolTip>

#include "core/texts.h"
#include "project/measures/measure_types.h"
#include "project/project.h"
#include "support/common/scoped_language.h"
#include "support/gui/steps.h"
#include "support/gui/test_workspace.h"
#include "support/gui/user.h"
#include "ui/measures/editor/measure_editor.h"
#include "ui/measures/editor/measure_editor_panels.h"

namespace {

/// The editor on `place` of the package, noting what OK hands over.
struct Editing {
    // Members are destroyed in reverse order, so the editor goes first, while the workspace and
    // the two results that its callbacks write to still exist. Keep the workspace first and the
    // editor last.
    TestWorkspace workspace;
    // Stays as the editor was opened on it, so tests compare the committed package with this one.
    TotalAnalysClass package;
    // Empty until OK, which lets a test tell that nothing has been handed over from a package
    // handed over without changes.
    std::optional<TotalAnalysClass> committed;
    std::optional<TotalAnalysClass> kept;  ///< what Cancel hands over
    std::unique_ptr<MeasureEditor> editor;

    // A new measure takes the place after the last, with added set: 6 for the five measures of a
    // default package.
    explicit Editing(int place, bool added = false, MeasureEditorServices services = {},
                     TotalAnalysClass given = {})
        : package(std::move(given)) {
        // The callbacks hold this, so an Editing has to stay where it was made and must not be
        // moved.
        editor = std::make_unique<MeasureEditor>(
            workspace, package, MeasureEditorOpening{.ÅtgärdsNr = place, .NewItem = added},
            std::move(services), [this](const TotalAnalysClass& edited) { committed = edited; }, nullptr);
        editor->keepOnCancel([this](const TotalAnalysClass& edited) { kept = edited; });
        editor->show();
    }

    /// Brings the page of a control forward, as a user would before using it.
    void reach(const QString& name) {
        QWidget* widget = &control(*editor, name);
        // A QTabWidget keeps its pages in an inner stacked widget, so the tab widget is the
        // grandparent of a page. The climb goes on to the top window, so with tabs inside tabs the
        // outer page comes forward as well; indexOf skips widgets that are not pages.
        for (QWidget* above = widget; above; above = above->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(
                    above->parentWidget() ? above->parentWidget()->parentWidget() : nullptr);
                tabs && tabs->indexOf(above) >= 0)
                tabs->setCurrentWidget(above);
    }
    void typeInto(const QString& name, const QString& text) {
        reach(name);
        type(*editor, name, text);
    }
    void pick(const QString& name, int code) {
        reach(name);
        choose(*editor, name, code);
    }
    /// Adds a lifetime class of `years` through the dialog that stands beside the editor.
    void addLifetime(const QString& years) {
        // A failed ASSERT in here ends this helper alone and not the test that called it, which
        // goes on with its own checks.
        reach("Brukstid");
        click(*editor, "Lägg till");
        // The dialog is not modal, so the click returns while it is open, and it is found as a
        // child of the editor.
        auto* add = editor->findChild<AddLifetimeDialog*>();
        ASSERT_TRUE(add && add->isVisible());
        EXPECT_FALSE(add->isModal()) << "the editor stays usable beside it";
        type(*add, "BrukstiderÅrText", years);
        ASSERT_TRUE(pressOk(*add));
    }
};

// Changes of three kinds are made before OK: to the measure, to the name of a group and to the
// lifetime classes. One commit must carry them all.
TEST(MeasureEditor, OkCommitsTheMeasureGroupsAndLifetimesTogether) {
    Editing editing(2);  // new windows
    editing.typeInto("Namn", "Treglas");
    editing.typeInto("DataText1", "0,9");  // U-value
    // The group is chosen before its change button is clicked, because the button renames the
    // group chosen at that moment, here exclusion group 3.
    editing.pick("Grupp2", 3);
    {
        // The answer is prepared before the click that opens the dialog.
        User user;
        user.inDialog(
            confirmed([](QDialog& change) { type(change, "GruppÄndringNamn", "Fönster eller fasad"); }));
        click(*editing.editor, "GruppChance2");
    }
    editing.addLifetime("25");
    EXPECT_FALSE(editing.committed) << "nothing reaches the package before OK";
    ASSERT_TRUE(pressOk(*editing.editor));
    ASSERT_TRUE(editing.committed);
    const TotalAnalysClass& package = *editing.committed;
    const TotalAnalysÅtgärdClass& windows = package.Åtgärd(2);
    EXPECT_EQ(windows.Namn, "Treglas");
    // The boxes are counted from 0 and the data values from 1, so DataText1 is Data(2). NumValueH
    // reads the stored text with either decimal sign.
    EXPECT_EQ(NumValueH(windows.Data(2)), 0.9);
    EXPECT_EQ(windows.Data(1), editing.package.Åtgärd(2).Data(1)) << "the solar factor stays as it was";
    EXPECT_EQ(windows.EjKombinationsIndex, 3);
    EXPECT_EQ(package.groups(MeasureGroupKind::Exclusion, 3).Gruppnamn, "Fönster eller fasad");
    EXPECT_EQ(package.AntalBrukstider, 4);
    EXPECT_EQ(package.lifetimes(4).BrukstidsTid, 25);
    EXPECT_EQ(windows.Brukstid, 4) << "the added class becomes the measure's";
    // The package as opened plus the parts that OK may change. Comparing the whole with it finds a
    // change to any other measure or field, which single checks would miss.
    TotalAnalysClass expected = editing.package;
    expected.Åtgärd(2) = windows;
    expected.groups = package.groups;
    expected.AntalBrukstider = package.AntalBrukstider;
    expected.lifetimes = package.lifetimes;
    EXPECT_EQ(package, expected) << "the other measures stay as they were";
}

// The exclusion group is told by its members' numbers, the measure's own among them.
TEST(MeasureEditor, TheExclusionGroupListsItsMembersByNumber) {
    // Measures 1 and 4 are stored in group 3, and measure 2 joins them when the group is picked,
    // so the text must count the edit that is not yet committed. Nobody is in group 5, which
    // leaves the measure alone there.
    TotalAnalysClass package;
    package.Åtgärd(1).EjKombinationsIndex = package.Åtgärd(4).EjKombinationsIndex = 3;
    Editing editing(2, false, {}, package);
    editing.pick("Grupp2", 3);
    EXPECT_EQ(shownText(*editing.editor, "GruppBeskr"), "I gruppen ingår åtgärderna ,1,2 och 4");
    editing.pick("Grupp2", 5);
    EXPECT_EQ(shownText(*editing.editor, "GruppBeskr"), "Endast denna åtgärd ingår i gruppen");
}

// Cancel drops the measure, but a lifetime class made meanwhile went into the package and stays there.
TEST(MeasureEditor, CancelKeepsOnlyTheLifetimeClassesItMade) {
    // The package still has its three lifetime classes and five measures here; the test adds one
    // of each and cancels.
    Editing editing(6, true);  // one more than the five standard measures
    editing.pick("TypAvÅtgärdList", 4);
    editing.typeInto("DataText0", "0,1");
    editing.addLifetime("50");
    EXPECT_EQ(editing.editor->measure().typ, 4);
    pressCancel(*editing.editor);
    EXPECT_FALSE(editing.committed);
    EXPECT_EQ(editing.workspace.project().measurePackage, TotalAnalysClass()) << "the project is untouched";
    ASSERT_TRUE(editing.kept);
    TotalAnalysClass package;  // the package window's, as it was opened
    // The same merge from three states as on OK, but for the lifetime classes alone: the 50 years
    // become class 4, and the measure being made is left behind.
    takeEditedLifetimes(package, TotalAnalysClass(), *editing.kept);
    EXPECT_EQ(package.AntalBrukstider, 4);
    EXPECT_EQ(package.lifetimes(4).BrukstidsTid, 50);
    EXPECT_EQ(package.AntalÅtgärder(), 5) << "no measure is left of the cancelled one";
    EXPECT_EQ(package.measures, TotalAnalysClass().measures);
}

// The measure's colour is a box: a change of its text opens the colour dialog, and the colour chosen fills
// the box, text and all. Cancelled, the colour stays.
TEST(MeasureEditor, TypingInTheColourBoxOpensTheColourDialog) {
    TotalAnalysClass ownColours;
    ownColours.AnvändBrukstidsfärg = 0;  // each measure its own colour, not its lifetime's
    Editing editing(1, false, {}, ownColours);
    editing.reach("Färg");
    int shown = 0;
    // The accepted choice comes first, so that the cancelled green afterwards has a yellow to
    // leave in place.
    for (const bool chosen : {true, false}) {
        User user;
        // Counting the dialogs shows that each change of the text opened one; without the count a
        // dialog that never came would go unnoticed.
        user.inDialog([&](QDialog& colours) {
            ++shown;
            static_cast<QColorDialog&>(colours).setCurrentColor(chosen ? Qt::yellow : Qt::green);
            chosen ? colours.accept() : colours.reject();
        });
        type(*editing.editor, "Färg", "x");
    }
    EXPECT_EQ(shown, 2);
    // Red is the lowest byte of the number, so yellow is 255 + 65280 = 65535, and blue, which a
    // new measure has, is 0xFF0000.
    EXPECT_EQ(editing.editor->measure().Färg, 255 + 256 * 255) << "yellow: red + 256 × green";
    const QPalette filled = control<QLineEdit>(*editing.editor, "Färg").palette();
    EXPECT_EQ(filled.color(QPalette::Base), QColor(Qt::yellow));
    // The text has the colour of the background, so whatever is typed in the box cannot be seen
    // there.
    EXPECT_EQ(filled.color(QPalette::Text), QColor(Qt::yellow));
    // The buttons are counted by their caption, so a fifth one with the same word anywhere in the
    // editor would fail the test.
    int changeButtons = 0;
    for (const QPushButton* button : editing.editor->findChildren<QPushButton*>())
        changeButtons += button->text() == Strings(25118);
    EXPECT_EQ(changeButtons, 4) << "those of the four group frames: the colour has no button beside it";
}

// The automatic name is the type's name, a blank and the subtype's name, here "Manuell" and
// "Manuell indata". It follows each choice of type or subtype until a name is typed.
TEST(MeasureEditor, ANewMeasureIsNamedByItsSubtypeUntilTheUserNamesIt) {
    Editing editing(6, true);
    EXPECT_EQ(editing.editor->measure().typ, 1);
    EXPECT_EQ(editing.editor->measure().Namn, "Manuell Manuell indata");
    editing.pick("TypAvÅtgärdList", 16);
    editing.pick("SubTypeCombo", 4);
    EXPECT_EQ(editing.editor->measure().Namn, "Tätning av byggnad Tätning av byggnad i procent av läckage");
    EXPECT_EQ(shownText(*editing.editor, "SubTypeCombo_nr"), "4");
    editing.typeInto("Namn", "Tätare");
    editing.pick("SubTypeCombo", 3);
    EXPECT_EQ(editing.editor->measure().Namn, "Tätare");
    ASSERT_TRUE(pressOk(*editing.editor));
    // A new measure is part of the package that OK hands over, which makes six of the five.
    EXPECT_EQ(editing.committed->AntalÅtgärder(), 6);
    EXPECT_EQ(editing.committed->Åtgärd(6).UnderTyp, 3);
}

// Entering the box counts as naming the measure, even if nothing is typed.
TEST(MeasureEditor, ANewMeasureEnteredInItsNameBoxKeepsItsNameUntyped) {
    Editing editing(6, true);
    editing.pick("TypAvÅtgärdList", 16);
    // Taken after the type was picked, so it is the automatic name that the change of subtype must
    // now leave alone.
    const QString name = editing.editor->measure().Namn;
    editing.reach("Namn");
    // Sent straight to the box, so the test does not depend on whether the window is active on the
    // screen.
    QFocusEvent entered(QEvent::FocusIn);
    QApplication::sendEvent(&control(*editing.editor, "Namn"), &entered);
    editing.pick("SubTypeCombo", 3);
    EXPECT_EQ(editing.editor->measure().Namn, name);
}

// The viewer has a copy button for each of its two texts, and the second one copies the
// description.
TEST(MeasureTexts, CopyingATextClosesTheViewer) {
    MeasureTextsDialog viewer("Tilläggsisolering", "Fasaden isoleras med 100 mm.", nullptr);
    viewer.show();
    const auto copy = viewer.findChildren<QPushButton*>();
    // Both buttons have the same caption. The counter goes up just for buttons with that caption,
    // because && stops before n++ for the others, so the second match has n equal to 1.
    const auto second = std::find_if(copy.begin(), copy.end(), [n = 0](QPushButton* b) mutable {
        return b->text() == Strings(25135) && n++ == 1;
    });
    // An ASSERT and not an EXPECT, since the next line dereferences the iterator.
    ASSERT_NE(second, copy.end());
    (*second)->click();
    EXPECT_EQ(QApplication::clipboard()->text(), "Fasaden isoleras med 100 mm.");
    EXPECT_FALSE(viewer.isVisible());
}

// The panel of type 14 has two rows, which cannot show all sixteen values. Those from the fifth on
// must come back from OK exactly as they were stored, text for text.
TEST(MeasureEditor, ALossesMeasureKeepsTheValuesThatItsPanelDoesNotShow) {
    TotalAnalysClass package;
    TotalAnalysÅtgärdClass& losses = package.Åtgärd(1);
    losses.typ = 14;
    losses.UnderTyp = 1;
    losses.data = {"5", "3", "10", "8", "12", "-9999", "4", "-9999", "2", "1", "7", "6", "0", "0", "9", "9"};
    // The package is passed by value, so losses still refers to the values from before the editor
    // and can serve as the expectation.
    Editing editing(1, false, {}, package);
    ASSERT_TRUE(pressOk(*editing.editor));
    for (int k = 5; k <= 16; ++k) EXPECT_EQ(editing.committed->Åtgärd(1).Data(k), losses.Data(k)) << k;
}

// For five measures the list has 3 + 2 × (5 − 2) = 9 entries.
TEST(MeasureEditor, TheFixedPlacesCountTheWholePackageWhicheverMeasureIsEdited) {
    TotalAnalysClass package;  // the five standard measures
    package.Åtgärd(1).prioritet = 3;
    Editing editing(1, false, {}, package);
    editing.reach("FixOrdningsplats");
    const auto& places = control<QComboBox>(*editing.editor, "FixOrdningsplats");
    QStringList entries;
    for (int i = 0; i < places.count(); ++i) entries << places.itemText(i);
    // The stored priority is the index into this list, counted from 0, so 3 selects the place
    // second from the start.
    EXPECT_THAT(entries,
                testing::ElementsAre("Ingen fix placering", "Först", "Sist", "Plats 2 från början",
                                     "Plats 3 från början", "Plats 4 från början", "Plats 2 från slutet",
                                     "Plats 3 från slutet", "Plats 4 från slutet"));
    EXPECT_EQ(places.currentText(), "Plats 2 från början");
    // One added to the five counts the five that stood before it.
    Editing adding(6, true, {}, TotalAnalysClass{});
    // If the new measure were counted as well, there would be eleven entries.
    EXPECT_EQ(control<QComboBox>(*adding.editor, "FixOrdningsplats").count(), 9);
}

// A share beyond 0 to 1 is refused and the last valid one stays, unlike the shares of the single
// facades, which are stored as typed.
TEST(MeasureEditor, TheShareOfTheBuildingIsTakenFromNothingToTheWhole) {
    Editing editing(2);  // new windows
    editing.typeInto("Andel", "0,5");
    EXPECT_FLOAT_EQ(editing.editor->measure().Andel, 0.5F);
    for (const char* beyond : {"1,5", "-0,5"}) {
        editing.typeInto("Andel", beyond);
        EXPECT_FLOAT_EQ(editing.editor->measure().Andel, 0.5F) << beyond;
    }
}

// Uses the program's own services, so the rows and standard values are those that the real dialog
// shows.
TEST(MeasureDetails, TheProgramOffersTheRowsAndStandardValuesOfTheMeasuresType) {
    TotalAnalysÅtgärdClass measure;
    measure.typ = solarCellTyp;
    DetailsDialog dialog(measure, programMeasureServices(), nullptr);
    dialog.show();
    for (int n = 1; n <= measure.AntalDetaljer(); ++n)
        EXPECT_TRUE(captionsIn(dialog).contains(measure.DetaljNamn(n))) << n;
    click(dialog, "Välj standardvärden");
    // The standard values were stored by the click itself, so Cancel does not undo them.
    pressCancel(dialog);
    // The expectation is worked out on a separate measure of the same type, without the dialog.
    TotalAnalysÅtgärdClass standard = TotalAnalysÅtgärdClass();
    standard.typ = solarCellTyp;
    standard.SetStandardDetalj();
    EXPECT_EQ(measure.details(2).Detalj, standard.details(2).Detalj);
    // Guards the comparison above: two zeros would agree even if the button did nothing.
    EXPECT_NE(standard.details(2).Detalj, 0) << "the cells' standard tilt";
}

// While one box is ticked the other is disabled, and clearing the first enables it again, so both
// can never be chosen through the editor.
TEST(MeasureEditor, WorkingDaysAndWeekendsExcludeEachOther) {
    Editing editing(4);  // lower air flow, a climate-control measure
    editing.reach("WorkDayAction");
    click(*editing.editor, "WorkDayAction");
    EXPECT_EQ(editing.editor->measure().WorkDayAction, 1);
    EXPECT_FALSE(control(*editing.editor, "WeekEndAction").isEnabled());
    click(*editing.editor, "WorkDayAction");
    EXPECT_TRUE(control(*editing.editor, "WeekEndAction").isEnabled());
}

TEST(MeasureEditor, TheSolarMeasuresOfferTheHorizonAndItsFileButtonTheFileBoxOnlyForAnOwnHorizon) {
    // The catalogue has no solar types to choose, but a measure stored as one opens as one.
    TotalAnalysClass package;
    package.Åtgärd(1).typ = solarCollectorTyp;
    Editing editing(1, false, {}, package);
    editing.reach("Sheild");
    EXPECT_TRUE(control(*editing.editor, "Sheild").isVisible());
    EXPECT_TRUE(control(*editing.editor, "SheildSet").isVisible());
    EXPECT_EQ(shownText(*editing.editor, "SheildSet"), "Ange");
    // The label shows the number of the type that has been laid out, and a solar type is not in
    // the list, so it stays at 0.
    EXPECT_EQ(shownText(*editing.editor, "TypAvÅtgärdList_nr"), "0") << "no type laid out yet";
    EXPECT_FALSE(control(*editing.editor, "UseHorisontFile").isVisible());
    // The file box depends on the horizon picked, while the list and its button depend on the
    // type.
    editing.pick("Sheild", static_cast<int>(MeasureHorizon::OwnFile));
    EXPECT_TRUE(control(*editing.editor, "UseHorisontFile").isVisible());
    // The file is chosen among horizon files first, and among text files by their ending.
    bool shown = false;
    User user;
    user.inDialog([&shown](QDialog& dialog) {
        shown = true;
        // A reference cast throws if the dialog is of another kind, so the checks below never run
        // on a wrong one.
        auto& files = dynamic_cast<QFileDialog&>(dialog);
        EXPECT_EQ(files.windowTitle(), "Välj horisontbeskrivningsfil");
        EXPECT_EQ(files.nameFilters(),
                  (QStringList{"horisontbeskrivningsfil (*.qhh)", "Alla filer (*)", "txt filer (*.txt)"}));
        EXPECT_EQ(files.selectedNameFilter(), "horisontbeskrivningsfil (*.qhh)");
        files.reject();
    });
    click(*editing.editor, "SheildSet");
    EXPECT_TRUE(shown);
    editing.pick("TypAvÅtgärdList", 2);
    EXPECT_FALSE(control(*editing.editor, "SheildSet").isVisible());
    EXPECT_FALSE(control(*editing.editor, "Sheild").isVisible());
}

// Number boxes store a number and file boxes store the text: "abc" becomes "0", while a path keeps
// every character.
TEST(MeasureEditor, TypedValuesKeepTheirNumberAndTheFileItsText) {
    Editing editing(1);                    // added insulation of the facades
    editing.typeInto("DataText1", "abc");  // leakage reduction
    EXPECT_EQ(editing.editor->measure().Data(2), "0");
    editing.pick("TypAvÅtgärdList", 8);
    // Data value 1 is the file for a heating system, so the same place now holds a path where
    // insulation had a number.
    editing.typeInto("TextText_1", "C:\\Sys\\Panna.qhh");
    EXPECT_EQ(editing.editor->measure().Data(1), "C:\\Sys\\Panna.qhh");
    // Kept from before AutoName is clicked, to show at the end that the name did change.
    const QString name = editing.editor->measure().Namn;
    editing.reach("AutoName");
    click(*editing.editor, "AutoName");
    // The path contributes its file name without folder and ending, so the name ends in "Pellets".
    editing.typeInto("TextText_1", "C:\\Sys\\Pellets.qhh");
    EXPECT_EQ(editing.editor->measure().Namn.toStdString(),
              (GetÅtgärdsTypNamn(8, 0) + " " + GetÅtgärdsTypNamn(8, editing.editor->measure().UnderTyp) +
               " Pellets")
                  .toStdString())
        << "an automatic name follows the typed file";
    EXPECT_NE(name, editing.editor->measure().Namn);
    EXPECT_FALSE(control(*editing.editor, "Andel").isVisible()) << "a heating system has no share";
}

}  // namespace

namespace {

// The type is refused by the rules, and the editor answers with an empty panel while the measure
// and the number label stay at type 2. The next valid type takes that panel away again.
TEST(MeasureEditor, ATypeWithoutSubtypesShowsThatItCannotBeChosen) {
    Editing editing(1);
    editing.pick("TypAvÅtgärdList", 13);
    EXPECT_TRUE(control(*editing.editor, "NotImplemented").isVisible());
    EXPECT_EQ(shownText(*editing.editor, "NotImplemented"), "") << "an empty panel, without a caption";
    EXPECT_EQ(editing.editor->measure().typ, 2) << "the measure keeps its type";
    EXPECT_EQ(shownText(*editing.editor, "TypAvÅtgärdList_nr"), "2");
    editing.pick("TypAvÅtgärdList", 3);
    EXPECT_FALSE(control(*editing.editor, "NotImplemented").isVisible());
    EXPECT_EQ(editing.editor->measure().typ, 3);
    EXPECT_EQ(shownText(*editing.editor, "TypAvÅtgärdList_nr"), "3");
}

TEST(MeasureEditor, RoomsAreChosenOnlyByOk) {
    // Each call opens an editor of its own, so the cancelled run does not start with the rooms
    // that the confirmed one chose. The lambda hides the helper of the same name within this test.
    const auto choose = [](bool ok) {
        Editing editing(1);
        // The room types are there before type 7 is picked, because the choice of rooms is not
        // offered for a single one.
        editing.workspace.change([](Project& project) { project.loads.roomTypes.resize(3); });
        editing.pick("TypAvÅtgärdList", 7);
        User user;
        user.inDialog([ok](QDialog& rooms) {
            click(rooms, "Markera alla");
            // The two branches need the same type, and pressCancel returns nothing, so the result
            // of pressOk is cast to void.
            ok ? (void)pressOk(rooms) : pressCancel(rooms);
        });
        editing.reach("TotalAnalysÅtgärdSetRum");
        click(*editing.editor, "TotalAnalysÅtgärdSetRum");
        // Returned by value, as the editor and its measure end with this call.
        return editing.editor->measure().RumVal;
    };
    const Array<float, Range<1, 255>> chosen = choose(true);
    // Each chosen room adds 1, so the three that exist sum to 3. The array has 255 places, and the
    // check of the fourth shows that marking all stops at the last existing room.
    EXPECT_EQ(chosen(1) + chosen(2) + chosen(3), 3);
    EXPECT_EQ(chosen(4), 0);
    EXPECT_EQ(choose(false), (Array<float, Range<1, 255>>{}));
}

// The dialog writes to the ZoneChoice it was given, so there is nothing for OK to hand over and
// nothing for Cancel to undo.
TEST(MeasureEditor, ZoneClicksReachTheMeasureAtOnce) {
    ZoneChoice zones;
    ZoneChoiceDialog dialog(zones, 2, 2, {"C:\\Hus\\Norra.qh5", "C:\\Hus\\Södra.qh5"}, nullptr);
    dialog.show();
    // The first number in the name counts from 1 and the second from 0, so Check2_1 is zones(2,
    // 2).
    click(dialog, "Check2_1");  // area zone 2, the second time zone
    EXPECT_EQ(zones(2, 2), 1) << "before OK or Cancel";
    pressCancel(dialog);
    EXPECT_EQ(zones(2, 2), 1) << "Cancel takes no click back";
    // The other three places are still 0, so the click reached one place alone.
    EXPECT_EQ(zones(1, 1) + zones(1, 2) + zones(2, 1), 0);
}

// These shares are stored without limits, unlike the share of the whole building in Andel.
TEST(MeasureEditor, SharesOutsideZeroToOneAreKept) {
    Editing editing(1);  // added insulation of the facades
    editing.typeInto("FacadePart0", "1,5");
    editing.typeInto("FacadePart1", "-0,5");
    EXPECT_FLOAT_EQ(editing.editor->measure().fasad(Facade::South), 1.5F);
    EXPECT_FLOAT_EQ(editing.editor->measure().fasad(Facade::East), -0.5F);
}

TEST(MeasureEditor, InformationTextsStayWhenThePanelIsCancelled) {
    Editing editing(1);
    User user;
    // The handler is in place before the click below, and cancelled closes the panel by its Cancel
    // after the text was changed.
    user.inDialog(cancelled([](QDialog& information) {
        auto& box = *information.findChildren<QPlainTextEdit*>().first();
        box.setPlainText("Ändrat");
    }));
    editing.reach("InfoText3");
    click(*editing.editor, "Information");
    // The measure may have fewer than four texts, so the size is tested first; || then keeps
    // Help[3] from being read past the end.
    EXPECT_TRUE(editing.editor->measure().Help.size() < 4 || editing.editor->measure().Help[3] != "Ändrat");
}

TEST(MeasureEditor, TheSummaryStandsBesideThePointerWhileItIsOnItsLabel) {
    MeasureEditorServices services;
    // A stand-alone summary that repeats the place it was asked for, so the text also shows that
    // the editor passes the number of its own measure.
    services.summary = [](const TotalAnalysClass&, int place, const Project&) {
        return QString("Åtgärd %1 i korthet").arg(place);
    };
    Editing editing(1, false, std::move(services));
    editing.reach("Print_Test");
    QWidget& label = control(*editing.editor, "Print_Test");
    ASSERT_TRUE(label.isVisible());
    const QPointF inside(3, 3);
    // The event carries the local position and the matching global one, as a real move would, and
    // is delivered directly, so the test needs no real pointer.
    QMouseEvent move(QEvent::MouseMove, inside, label.mapToGlobal(inside), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&label, &move);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "Åtgärd 1 i korthet");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&label, &leave);
    // A tooltip goes away after a short delay that runs on the event loop, so events are processed
    // while waiting. The loop gives up after 100 rounds of at least 20 ms, about two seconds or
    // more.
    for (int wait = 0; wait < 100 && QToolTip::isVisible(); ++wait) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
    }
    EXPECT_FALSE(QToolTip::isVisible()) << "the summary goes with the pointer";
}

}  // namespace

namespace {

// The editor's panels close by the words they were drawn with, in every language.
TEST(MeasurePanels, CloseByOkAndAvbrytAndTheLifetimeByOkAndCancel) {
    // English is set to show which words follow the language: the lifetime dialog has Cancel,
    // while the other four keep Avbryt.
    const InEnglish english;
    TotalAnalysClass package;
    TotalAnalysÅtgärdClass measure;
    ZoneChoice zones;
    const InternalLoads loads;
    const MeasureEditorServices services;
    // The dialogs are declared after the objects they work on and are therefore destroyed before
    // them.
    AddLifetimeDialog lifetime(package, nullptr);
    RoomChoiceDialog rooms({}, loads, nullptr);
    ZoneChoiceDialog zoneChoice(zones, 2, 2, {"a.qh5", "b.qh5"}, nullptr);
    DetailsDialog details(measure, services, nullptr);
    InformationDialog information({"", ""}, nullptr);
    // The first pair is written out with Dialog* so that the pointers to the other dialog classes
    // convert to the common base.
    for (const auto& [dialog, cancel] : {std::pair<Dialog*, QString>{&lifetime, "Cancel"},
                                         {&rooms, "Avbryt"},
                                         {&zoneChoice, "Avbryt"},
                                         {&details, "Avbryt"},
                                         {&information, "Avbryt"}}) {
        dialog->show();
        const QStringList captions = captionsIn(*dialog);
        EXPECT_TRUE(captions.contains("Ok") && captions.contains(cancel))
            << captions.join(", ").toStdString();
    }
}

// A lifetime of no years would rank its measures at the top of the rate search.
TEST(LifetimeAddition, RefusesALifetimeBelowAYear) {
    TestWorkspace workspace;
    TotalAnalysClass package;
    AddLifetimeDialog dialog(package, nullptr);
    dialog.show();
    {
        User user;
        // Arranged before OK is pressed, since the refusal comes as a message that has to be
        // acknowledged.
        user.acknowledges();
        EXPECT_FALSE(pressOk(dialog)) << "the box opens at 0";
        EXPECT_THAT(user.messages, testing::ElementsAre(Strings(13001).arg(1)));
    }
    // Half a year is below the limit of 1 too, and the box says so in its tooltip as soon as it is
    // typed, with the same text as the message.
    type(dialog, "BrukstiderÅrText", "0,5");
    EXPECT_EQ(control<QLineEdit>(dialog, "BrukstiderÅrText").toolTip(), Strings(13001).arg(1));
    // Neither attempt may leave a class behind in the package.
    EXPECT_EQ(package, TotalAnalysClass());
}

// The dialog stays usable after a refusal, so the same one is first refused 30 years and then
// accepts 25.
TEST(LifetimeAddition, RefusesYearsThatAClassHasAndAddsOthersLast) {
    TestWorkspace workspace;
    TotalAnalysClass package;  // 15, 30 and 40 years
    AddLifetimeDialog dialog(package, nullptr);
    dialog.show();
    type(dialog, "BrukstiderÅrText", "30");
    {
        User user;
        user.acknowledges();
        EXPECT_FALSE(pressOk(dialog));
        EXPECT_THAT(user.messages, testing::ElementsAre("Brukstiden 30 finns redan!"));
    }
    EXPECT_EQ(package, TotalAnalysClass());
    type(dialog, "BrukstiderÅrText", "25");
    ASSERT_TRUE(pressOk(dialog));
    // The new class gets the number after the three existing ones, though its 25 years lie between
    // 15 and 30: classes are not sorted, so the numbers that measures refer to stay valid.
    EXPECT_EQ(dialog.added(), 4);
    EXPECT_EQ(package.lifetimes(4), (LifetimeClass{25, 255})) << "red unless another colour is chosen";
}

TEST(MeasureDetails, StandardValuesStayWhenTheDialogIsCancelledAndTypedOnesOnlyWithOk) {
    // Services made for the test: one row, and a standard value of 0.8 that cannot be confused
    // with the typed 0.5 or the initial 0.
    MeasureEditorServices services{
        .detailRows =
            [](const TotalAnalysÅtgärdClass&) {
                return std::vector<MeasureEditorServices::DetailRow>{{"Optisk verkningsgrad", "[-]"}};
            },
        .standardDetails = [](TotalAnalysÅtgärdClass& m) { m.details(1).Detalj = 0.8F; }};
    TotalAnalysÅtgärdClass measure;
    {
        // Each dialog has a block of its own, so the first is gone before the measure is checked
        // and the second opened.
        DetailsDialog dialog(measure, services, nullptr);
        dialog.show();
        type(dialog, "DetaljData0", "0,5");
        pressCancel(dialog);
    }
    EXPECT_FLOAT_EQ(measure.details(1).Detalj, 0) << "typed values need OK";
    {
        DetailsDialog dialog(measure, services, nullptr);
        dialog.show();
        click(dialog, "Välj standardvärden");
        pressCancel(dialog);
    }
    EXPECT_FLOAT_EQ(measure.details(1).Detalj, 0.8F) << "the standard values are stored at once";
}

}  // namespace

namespace {

// The note belongs to the subtypes that read a part of a system from a file, 2 and 4, and has to
// disappear again for a whole system.
TEST(MeasureEditor, APartOfAHeatingSystemSaysWhereItsFileIsMade) {
    Editing editing(1);
    editing.pick("TypAvÅtgärdList", 8);
    for (int subtype : {2, 4}) {  // replace or add a part
        editing.pick("SubTypeCombo", subtype);
        EXPECT_TRUE(control(*editing.editor, "PanelNote").isVisible());
        // Just a part of the text is compared, so words before or after it may change without
        // failing the test.
        EXPECT_THAT(
            shownText(*editing.editor, "PanelNote").toStdString(),
            testing::HasSubstr("(*.qhp) innehåller en enhet ur ett uppvärmningssystem, till exempel en "
                               "värmepump. Du sparar den från ett projekt som har enheten, med Arkiv › "
                               "Spara del av byggnad › Spara del av värmesystem."));
    }
    editing.pick("SubTypeCombo", 1);  // a whole system
    EXPECT_FALSE(control(*editing.editor, "PanelNote").isVisible());
}

TEST(MeasureEditor, KeepsItsWidthThroughEveryTypeAndSubtype) {
    // A long file caption once widened the window at the first type with a file, and it never narrowed.
    for (const char* language : {swedishLanguage, englishLanguage, estonianLanguage, germanLanguage}) {
        // Adds the language to every failure message below, since the same checks run four times.
        SCOPED_TRACE(language);
        // In force before the editor is made, so that its captions have the lengths of that
        // language when the first width is measured.
        InLanguage in(language, ',');
        Editing editing(1);
        // Layout changes are carried out by the event loop, so events are processed before each
        // width is read; otherwise the old width would be compared with itself.
        QCoreApplication::processEvents();
        const int opened = editing.editor->width();
        EXPECT_LE(opened, 1366);
        for (int typ = 1; typ <= ÅtgärdsTypAntal; ++typ) {
            editing.pick("TypAvÅtgärdList", typ);
            QCoreApplication::processEvents();
            EXPECT_EQ(editing.editor->width(), opened) << "type " << typ;
            // Looked up after the type was picked, as the entries depend on the type.
            const auto& subtypes = control<QComboBox>(*editing.editor, "SubTypeCombo");
            // A type without subtypes, such as 13, is counted as having none through the
            // visibility of the list, so entries left in a hidden list are not picked.
            for (int sub = 1; sub <= (subtypes.isVisible() ? subtypes.count() : 0); ++sub) {
                editing.pick("SubTypeCombo", sub);
                QCoreApplication::processEvents();
                EXPECT_EQ(editing.editor->width(), opened) << "type " << typ << ", subtype " << sub;
            }
        }
    }
}

}  // namespace
