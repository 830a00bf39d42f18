/*
 * Drives the wall, window, window-type and solar-protection dialogs as a user would and checks
 * what they show, ask and hand back. A dialog test builds the dialog on a draft, reaches controls
 * by name, clicks or types, presses OK and reads the outcome from draft(). Questions open while a
 * click or OK is still running, so a User must have its answers queued before the step that raises
 * them; its messages then tell what was asked and in which order. The last two tests open no
 * dialog: they paint the shading pictures into an image and read back pixel colours.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "climate/climate.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "project/envelope/standard_shades.h"
#include "project/library/libraries.h"
#include "project/project.h"
#include "support/common/scoped_language.h"
#include "support/gui/steps.h"
#include "support/gui/test_workspace.h"
#include "support/gui/user.h"
#include "ui/envelope/commands.h"
#include "ui/envelope/wall_dialog.h"
#include "ui/envelope/windows/shade_pictures.h"
#include "ui/envelope/windows/solar_protection_dialog.h"
#include "ui/envelope/windows/window_dialog.h"
#include "ui/envelope/windows/window_figures_dialog.h"
#include "ui/envelope/windows/window_type_dialog.h"
#include "ui/kit/widgets.h"

namespace {

// Reads four controls whose names differ in the last digit, in the order south, east, west, north.
// Boxes that the current mode hides are read as well, so a test can see what a mode has written to
// the facades it shows no box for.
QStringList shownRow(const QDialog& dialog, const QString& name) {
    QStringList cells;
    for (int index = 0; index < 4; ++index) cells << shownText(dialog, name + QString::number(index));
    return cells;
}

}  // namespace

// The areas 100, 50, 60, 90 show which facade wins when boxes are merged. With opposite facades
// alike, south overwrites north and east overwrites west, giving 100, 50, 50, 100; with one value
// for all, south's 100 goes to the four of them.
TEST(WallDialog, FewerValuesOverwriteOnlyAfterYes) {
    TestWorkspace workspace;
    EnvelopeDraft envelope;
    envelope.building.walls.Bv_Wall = {{100}, {50}, {60}, {90}};  // More than the stored mode can show
    WallDialog dialog(envelope, workspace, nullptr);
    dialog.show();
    // Asked on the red-framed box.
    clickAndAnswer(dialog, "areaMode0", "NEJ (Återgå)");
    EXPECT_EQ(shownRow(dialog, "area"), (QStringList{"100", "50", "60", "90"}));
    clickAndAnswer(dialog, "areaMode1", "JA ");
    EXPECT_EQ(shownRow(dialog, "area"), (QStringList{"100", "50", "50", "100"}));
    clickAndAnswer(dialog, "areaMode0", "JA ");
    // A step to more values loses nothing and raises no question, so a plain click is enough. The
    // facades start from the shared 100, and the 70 typed afterwards reaches west alone.
    click(dialog, "areaMode2");
    type(dialog, "area2", "70");
    EXPECT_EQ(shownRow(dialog, "area"), (QStringList{"100", "100", "70", "100"}));
}

TEST(WallDialog, EachWayOfEnteringShowsItsOwnBoxesUnderTheirHeadings) {
    TestWorkspace workspace;
    EnvelopeDraft envelope;
    envelope.building.walls.Bv_Wall = {{100}, {50}, {50}, {100}};  // areas for opposite facades
    WallDialog dialog(envelope, workspace, nullptr);
    dialog.show();
    // Gives the indices of the boxes that are visible now. isVisible() is false for every child of
    // a window not yet shown, so the dialog must be shown before this is called.
    const auto shown = [&](const QString& name) {
        QStringList boxes;
        for (int index = 0; index < 4; ++index)
            if (control(dialog, name + QString::number(index)).isVisible()) boxes << QString::number(index);
        return boxes;
    };
    // The search is case sensitive: "Fasad" with a capital picks out the headings and passes over
    // wordings such as "Lika för alla fasader". The labels come in the order findChildren gives
    // them, the areas' before the U-values', and the comparisons below depend on that order.
    const auto headings = [&] {
        QStringList texts;
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            if (label->isVisible() && label->text().contains("Fasad")) texts << label->text();
        return texts;
    };
    // The draft sets no input mode, so the values decide it: areas of 100, 50, 50, 100 are alike
    // on opposite sides and open with two boxes, while the U-values, left as they are by default,
    // open with one.
    EXPECT_EQ(shown("area"), (QStringList{"0", "1"}));
    EXPECT_EQ(shown("uValue"), QStringList{"0"});
    EXPECT_EQ(headings(), (QStringList{"Söder Norr Fasader", "Öster Väster Fasader"}));
    // The areas' first way reads "… fasader", the U-values' "… fasaderna".
    EXPECT_EQ(control(dialog, "areaMode0").property("text").toString(), "Lika för alla fasader");
    EXPECT_EQ(control(dialog, "uValueMode0").property("text").toString(), "Lika för alla fasaderna");
    click(dialog, "uValueMode1");
    EXPECT_EQ(shown("uValue"), (QStringList{"0", "1"}));
    // The two groups word the same pair differently: the areas say "Söder Norr", the U-values
    // "Norr Söder". A heading shared between them would break this list.
    EXPECT_EQ(headings(), (QStringList{"Söder Norr Fasader", "Öster Väster Fasader", "Norr Söder Fasader",
                                       "Öster Väster Fasader"}));
    click(dialog, "areaMode2");
    EXPECT_EQ(shown("area"), (QStringList{"0", "1", "2", "3"}));
    // The first four headings belong to the areas. Those of the U-values still follow them, hence
    // the cut.
    EXPECT_EQ(headings().mid(0, 4),
              (QStringList{"Söder Fasad", "Öster Fasad", "Väster Fasad", "Norr Fasad"}));
}

// Two kinds of outcome at OK: a negative area stops the dialog outright, while 40 passes that
// check and leads to a question, where No keeps the dialog open and Yes lets it close.
TEST(WallDialog, RefusesANegativeAreaAndAsksAboutOneSmallerThanItsWindows) {
    TestWorkspace workspace;
    WallDialog dialog({}, workspace, nullptr);
    dialog.show();
    type(dialog, "area0", "-5");
    EXPECT_FALSE(pressOkAndAnswer(dialog));
    type(dialog, "area0", "40");
    {
        User user;
        user.answers("NEJ (Återgå)");
        EXPECT_FALSE(pressOk(dialog));
        EXPECT_EQ(user.messages, QStringList{Strings(1983) + '\n' + Strings(192)});
    }
    EXPECT_TRUE(pressOkAndAnswer(dialog, "JA "));
}

// Values go through two checks, the field's own and the one at OK. The table holds values that the
// field accepts, so that the result shows what OK adds: a refusal for area and heaviness, nothing
// for a U-value, be it -1 or 99.
TEST(WallDialog, StopsANegativeAreaOrHeavinessAtOkAndTakesAnyUValue) {
    const struct {
        const char *field, *typed;
        QStringList messages;  ///< what OK says; none for a value that it takes
    } cases[] = {
        {"area0", "-5", {Strings(1978) + '\n' + Strings(1979)}},
        {"heaviness0", "-1", {Strings(1981) + '\n' + Strings(1982)}},
        {"uValue0", "-1", {}},
        {"uValue0", "99", {}},
    };
    TestWorkspace workspace;
    EnvelopeDraft typedHeaviness;
    typedHeaviness.building.walls.Pl_NoSimp = true;
    // A new dialog for each row keeps a refused value from staying in its field and stopping the
    // rows after it.
    for (const auto& [field, typed, messages] : cases) {
        SCOPED_TRACE(std::string(field) + " " + typed);
        WallDialog dialog(typedHeaviness, workspace, nullptr);
        dialog.show();
        type(dialog, field, typed);
        EXPECT_TRUE(control<NumberField>(dialog, field).problem().isEmpty());  // the box takes it
        User user;
        // An answer is queued just for the rows that expect a box. For the U-values the list of
        // messages must stay empty and OK must close the dialog.
        if (!messages.isEmpty()) user.acknowledges();
        EXPECT_EQ(pressOk(dialog), messages.isEmpty());
        EXPECT_EQ(user.messages, messages);
        if (messages.isEmpty()) {
            // The U-value arrives in the draft as typed, neither clamped nor replaced by a
            // default.
            EXPECT_EQ(dialog.draft().building.walls.Bv_Wall(Facade::South).uValue, QString(typed).toFloat());
        }
    }
}

TEST(WindowDialog, AsksAboutImplausibleValuesOnlyBeyondTheirLimits) {
    // One field with the last value taken without a question, the nearest one that is asked about,
    // and the caption of the button that goes back. For the solar factor and the U-value the limit
    // is an upper one; for the glass share it is a lower one, so "beyond" is 9,99 against 10.
    struct Case {
        const char *field, *atLimit, *beyond, *no;
    };
    TestWorkspace workspace;
    // The solar factor and the U-value are asked on the red-framed box, the glass share in a Yes/No box.
    for (const Case& value : {Case{"solarFactor0", "1", "1,01", "NEJ (Återgå)"},
                              {"uValue0", "5", "5,1", "NEJ (Återgå)"},
                              {"glassShare0", "10", "9,99", "Nej"}}) {
        WindowDialog dialog({}, workspace, nullptr);
        dialog.show();
        type(dialog, value.field, value.beyond);
        EXPECT_FALSE(pressOkAndAnswer(dialog, value.no));
        // The same dialog goes on after No, with the limit itself typed in. No answer is queued,
        // since the limit must pass without a question: the comparison leaves out equality.
        type(dialog, value.field, value.atLimit);
        EXPECT_TRUE(pressOk(dialog));
    }
}

// The reflection choice names the sun that each set of the climate's curves holds: glass with solar
// protection lets in less than ordinary glass, and that less than no glass reflecting at all.
TEST(WindowDialog, EachReflectionChoiceTakesTheSunOfItsKindOfGlass) {
    TestWorkspace workspace;
    ASSERT_EQ(workspace.climate().Kl_ReflectionSets, 111);
    // Makes a choice in a dialog of its own, then adds up the south sun that the climate gives for
    // the reflection kind in the draft. The sum runs over the radiation kinds at the ten
    // temperatures -20, -15 up to 25, so the choices are compared by whole curves and not at a
    // single point.
    const auto sunThrough = [&](int choice) {
        WindowDialog dialog({}, workspace, nullptr);
        dialog.show();
        // The option is found by its text. If no text matched, nothing would be clicked and the
        // default would stay; two choices missed in this way would give equal sums and fail the
        // strict comparisons below.
        for (QRadioButton* option : dialog.findChildren<QRadioButton*>())
            if (option->text() == Strings(choice)) option->click();
        EXPECT_TRUE(pressOk(dialog));
        double sun = 0;
        for (int t = -20; t <= 25; t += 5)
            for (Radiation kind : radiationKinds)
                sun += workspace.climate()
                           .Kv_SolarCurve(dialog.draft().windows.Kl_ReflectionKind, kind, Direction::South)
                           .at(t);
        return sun;
    };
    const double none = sunThrough(7530), ordinary = sunThrough(7532), solarProtection = sunThrough(7533);
    EXPECT_GT(none, ordinary);
    EXPECT_GT(ordinary, solarProtection);
}

// A glass share is a part of the window: beyond all of it the box refuses, and all of it is taken.
TEST(WindowDialog, TakesAGlassShareUpToTheWholeWindow) {
    TestWorkspace workspace;
    WindowDialog dialog({}, workspace, nullptr);
    dialog.show();
    type(dialog, "glassShare0", "100,5");
    User user;
    // Queued after the typing, so the box it acknowledges belongs to OK: the field itself takes
    // 100,5 without opening one.
    user.acknowledges();
    EXPECT_FALSE(pressOk(dialog));
    type(dialog, "glassShare0", "100");
    ASSERT_TRUE(pressOk(dialog));
    EXPECT_EQ(dialog.draft().windows.Bv_Window(Facade::South).glassShare, 100.0F);
}

// The U-value boxes stand without a unit beside them in every mode; one caption names it.
TEST(WindowDialog, ItsUValuesStandWithoutAUnitBesideThem) {
    TestWorkspace workspace;
    WindowDialog dialog({}, workspace, nullptr);
    dialog.show();
    for (int mode : {0, 1, 2}) {
        click(dialog, "uValueMode" + QString::number(mode));
        // contains() on a string list matches whole captions. The unit standing alone is what must
        // be absent; a longer caption that mentions it does not count.
        EXPECT_FALSE(captionsIn(dialog).contains("W/m²·°C")) << mode;
    }
}

// With confirmations on, a step to fewer values is asked on the red-framed box; "NEJ (Återgå)" keeps the
// values of each facade.
TEST(WindowDialog, AStepToFewerValuesIsAskedOnTheRedFramedBox) {
    TestWorkspace workspace;
    // Set before the dialog is built, so that the steps below are taken with confirmations on from
    // the start.
    workspace.settings().CheckChange = true;
    WindowDialog dialog({}, workspace, nullptr);
    dialog.show();
    click(dialog, "areaMode2");
    // Going to a value for each facade raised no question. The assertion stops the test here if
    // the mode did not change, since the steps back to fewer values would then prove nothing.
    ASSERT_EQ(dialog.draft().windows.Bl_Window.area, FacadeInputMode::PerFacade);
    {
        // The block gives this User a single question, so its messages can be compared as a whole;
        // the second User below starts again with an empty list.
        User user;
        user.answers("NEJ (Återgå)");
        click(dialog, "areaMode0");
        EXPECT_EQ(user.messages, QStringList{Strings(2036)});
    }
    EXPECT_EQ(dialog.draft().windows.Bl_Window.area, FacadeInputMode::PerFacade);
    User user;
    user.answers("JA ");
    click(dialog, "areaMode1");
    // The text depends on the mode asked for: one value for all facades has its own question,
    // opposite facades alike another.
    EXPECT_EQ(user.messages, QStringList{Strings(2037)});
    EXPECT_EQ(dialog.draft().windows.Bl_Window.area, FacadeInputMode::SameOpposite);
}

// A negative value is taken by its field and refused at OK, kind by kind: the area, the question about a
// high solar factor, then the U-value.
TEST(WindowDialog, AtOkAsksAboutAHighSolarFactorBeforeRefusingANegativeUValue) {
    TestWorkspace workspace;
    WindowDialog dialog({}, workspace, nullptr);
    dialog.show();
    // With a value for each facade, uValue3 is north's own box. The error is put there to show
    // that the check reaches beyond the first facade.
    click(dialog, "uValueMode2");
    type(dialog, "solarFactor0", "1,2");
    type(dialog, "uValue3", "-1");
    // The draft follows the typing at once, so it holds the negative value well before OK has
    // judged it.
    EXPECT_EQ(dialog.draft().windows.Bv_Window(Facade::North).uValue, -1);
    User user;
    // The question is asked on the red-framed box.
    user.answers("NEJ (Återgå)").answers("JA ").acknowledges();
    // The first press uses up the No and ends at the solar factor, so the U-value is not reached.
    // The second asks the same question again, takes the Yes and goes on to refuse the -1. Three
    // answers therefore serve two presses.
    EXPECT_FALSE(pressOk(dialog));
    EXPECT_FALSE(pressOk(dialog));
    ASSERT_EQ(user.messages.size(), 3);
    EXPECT_EQ(user.messages[0], Strings(2048));
    EXPECT_EQ(user.messages[1], Strings(2048));
    EXPECT_EQ(user.messages[2], Strings(2050) + "\n" + Strings(2051));
    // The solar factor of 1,2 and the U-value of -1 still stand. That a single message is added,
    // the one about the area, shows that the area is checked first and that its refusal ends the
    // checks.
    type(dialog, "area0", "-3");
    user.acknowledges();
    EXPECT_FALSE(pressOk(dialog));
    ASSERT_EQ(user.messages.size(), 4);
    EXPECT_EQ(user.messages[3], Strings(1978) + "\n" + Strings(1979));
}

TEST(WindowDialog, ANegativeValueThatReachesOkHereOrInTheWallsIsRefusedUnderInputErrorWithTheStopSign) {
    TestWorkspace workspace;
    // The negative areas come with the data and are not typed, so no field has had a chance to
    // refuse them. What is tested is the check at OK alone.
    Building stored;
    for (Facade facade : facades) stored.windows.Bv_Window(facade).area = -2;
    EnvelopeDraft walls;
    for (Facade facade : facades) walls.building.walls.Bv_Wall(facade).area = -2;
    for (bool ofWalls : {false, true}) {
        WindowDialog windows(stored, workspace, nullptr);
        WallDialog wallDialog(walls, workspace, nullptr);
        // Both dialogs are built in each pass and one of them is used. The cast gives the
        // conditional a common type: without it the two dialog classes, neither derived from the
        // other, would not fit into one expression.
        QDialog& dialog = ofWalls ? static_cast<QDialog&>(wallDialog) : windows;
        dialog.show();
        QString title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        User user;
        // Title and icon must be read while the box is open, as it is gone once pressOk returns.
        // They start out empty and as NoIcon, so the expectations below also fail if no box ever
        // appears.
        user.inDialog([&](QDialog& shown) {
            auto* box = qobject_cast<QMessageBox*>(&shown);
            ASSERT_TRUE(box);
            title = box->windowTitle();
            icon = box->icon();
            box->accept();
        });
        EXPECT_FALSE(pressOk(dialog)) << ofWalls;
        EXPECT_EQ(title, Strings(1980));
        EXPECT_EQ(icon, QMessageBox::Critical);
    }
}

TEST(WindowDialog, KeyFiguresOfWorkedExamplesAndWithNothingToDivideBy) {
    struct Case {
        float floorArea;
        std::array<float, 4> windows, walls;  // south, east, west, north
        QString share;
        QStringList ofFloor;
        QString ofFloorSum;
    };
    // The share divides the window area by the wall areas as given, with no windows added: 12 + 6
    // + 6 + 2 = 26 over 300 is 8.67 %, where 326 would give 7.98 %. Against the floor, 12 of 400
    // is 3,0 % and 26 of 400 is 6,5 %. A whole share is shown without decimals, as "10".
    const Case cases[] = {
        {400, {12, 6, 6, 2}, {100, 50, 100, 50}, "8,6", {"3,0", "1,5", "1,5", "0,5"}, "6,5"},  // 8.67 % cut
        {400, {12, 6, 6, 2}, {65, 65, 65, 65}, "10", {"3,0", "1,5", "1,5", "0,5"}, "6,5"},  // 26 m² of 260
        // No facade area: the share is -1. No floor area: no share of it, where 10 m² of windows over the
        // 0.00001 m² added to it would make 100 000 000 %.
        {0, {4, 2, 2, 2}, {0, 0, 0, 0}, "-1", {"-", "-", "-", "-"}, "-"},
    };
    for (const Case& c : cases) {
        Building building{.Bv_Totalyta = c.floorArea};
        for (Facade facade : facades) {
            // The facade's number serves as the index into the arrays, which must therefore stay
            // in the order south, east, west, north.
            const auto f = static_cast<std::size_t>(facade);
            building.windows.Bv_Window(facade).area = c.windows.at(f);
            building.walls.Bv_Wall(facade).area = c.walls.at(f);
        }
        WindowFiguresDialog dialog(building, nullptr);
        dialog.show();
        EXPECT_EQ(shownText(dialog, "TotWinPart"), c.share);
        EXPECT_EQ(shownRow(dialog, "ofFloor"), c.ofFloor) << c.floorArea;
        EXPECT_EQ(shownText(dialog, "ofFloorSum"), c.ofFloorSum);
    }
}

TEST(WindowDialog, TheSolarProtectionsHelpNamesBothTabsByTheirSwedishWords) {
    const InEnglish english;
    TestWorkspace workspace;
    Building building;
    building.windows.Bl_Avskuggning(Facade::South) = true;  // the parameters' button shows
    WindowDialog dialog(building, workspace, nullptr);
    dialog.show();
    const QStringList helps = helpsIn(dialog);
    // The help is found by a Swedish word although the language is English, as the tabs it
    // describes keep their Swedish names.
    const auto found =
        std::ranges::find_if(helps, [](const QString& help) { return help.contains("Avancerat"); });
    ASSERT_NE(found, helps.end());
    // A paragraph on what the parameters do, one line on each tab and the shares and limits, and the facades.
    const QStringList paragraphs = found->split("<p>", Qt::SkipEmptyParts);
    // The text is cut at its paragraph marks, and an empty piece before the first mark is dropped.
    // Exactly three must remain before the second and third are looked into, as reading past the
    // end of the list is not allowed.
    ASSERT_EQ(paragraphs.size(), 3) << found->toStdString();
    EXPECT_EQ(paragraphs[1].count("<br>"), 4);
    EXPECT_TRUE(paragraphs[1].contains("Standard lösningar") && paragraphs[1].contains("Egna"));
    EXPECT_TRUE(paragraphs[2].contains("External shading"));
}

TEST(WindowDialog, ItsTextsWithoutANumberAreSwedishInEveryLanguage) {
    const InEnglish english;
    TestWorkspace workspace;
    WindowDialog dialog({}, workspace, nullptr);
    dialog.show();
    EXPECT_TRUE(captionsIn(dialog).contains("Fördragna invändiga gardiner"));
    EXPECT_EQ(shownText(dialog, "BenAd"), "Lägg till BEN 0,71 bet.st. avskärmning")
        << "the factor as written";
    for (const QGroupBox* group : dialog.findChildren<QGroupBox*>())
        EXPECT_NE(group->title(), "Solskydd") << "no group of its own for the solar protection";
    type(dialog, "glassShare0", "5");
    User user;
    // Without an argument the question is answered so that OK goes through, which the next line
    // relies on.
    user.answers();
    EXPECT_TRUE(pressOk(dialog));
    EXPECT_EQ(user.messages, QStringList{"Du har angivet att glasandelen i fönster är mindre än 10% är detta "
                                         "riktigt? (tryck nej för att gå tillbaka och ändra)"});

    WindowFiguresDialog figures(Building{}, nullptr);
    figures.show();
    const QStringList rows = captionsIn(figures);
    // The two kinds of text side by side: the one fetched by number follows the language and must
    // differ from its Swedish wording, while the row checked next has no number and stays Swedish.
    EXPECT_TRUE(rows.contains(Strings(1828)) && Strings(1828) != "Byggnadens totala fönsterarea");
    EXPECT_TRUE(rows.contains("Söderfasads fönsteryta i förhållande till byggnadsarean ="))
        << rows.join(", ").toStdString();
}

TEST(EnvelopeTexts, ThoseOfTheFacadesWindowsAndSolarProtectionAreSpelledRight) {
    EXPECT_EQ(Strings(1946), "Tung byggnad (betongbyggnad)");
    EXPECT_EQ(Strings(3021), "Gränser i utetemperatur då solskyddsanvändningen ändras");
    EXPECT_EQ(Strings(3020), "Mer ljusgenomsläpplighet");  // in the diagram, on one line
    EXPECT_EQ(Strings(15207), "Fönsterarea (inkl.karm)");
    // The language changes from here on, so the Swedish texts have to be checked above this line.
    // Text 15205 reads in Swedish even so.
    const InEnglish english;
    EXPECT_EQ(Strings(15205), "Lägg till ett beteendestyrt yttre solskydd med en g-faktor på 0,71");
}

// One facade is ticked and a row is chosen whose U-value is a range and whose solar factor is
// empty. The range "1,1-1.3", written with both decimal signs, gives its middle, 1.2; the empty
// text leaves the solar factor as it was.
TEST(WindowTypeDialog, NeedsARowAndGivesItToTheTickedFacades) {
    WindowTypeDialog dialog({}, {{"Single", "5", "0.85"}, {"Range", "1,1-1.3", ""}}, nullptr);
    dialog.show();
    EXPECT_TRUE(captionsIn(dialog).contains(Strings(3508)));  // the explanation at the top
    EXPECT_EQ(control<QTreeWidget>(dialog, "types").topLevelItem(1)->text(1),
              "1,1-1.3");  // as the library has it
    click(dialog, "facade0");
    // A ticked facade alone is not enough: OK stays disabled until a row is chosen.
    EXPECT_FALSE(dialog.buttonBox()->button(QDialogButtonBox::Ok)->isEnabled());
    chooseRow(dialog, "types", 1);
    ASSERT_TRUE(pressOk(dialog));

    // Comparing the whole draft also shows that nothing else moved. Both input modes go to a value
    // for each facade, even though the row had no solar factor to give.
    Windows expected;
    expected.Bv_Window(Facade::South).uValue = 1.2F;
    expected.Bl_Window.uValue = expected.Bl_Window.solarFactor = FacadeInputMode::PerFacade;
    EXPECT_EQ(dialog.draft(), expected);

    // A row without a ticked facade is taken too, and changes no window.
    WindowTypeDialog none({}, {{"Single", "5", "0.85"}}, nullptr);
    none.show();
    chooseRow(none, "types", 0);
    ASSERT_TRUE(pressOk(none));
    EXPECT_EQ(none.draft(), Windows{});
}

// For a construction OK is offered before a row is chosen, and then closes the list giving no type.
TEST(WindowTypeDialog, ForAConstructionOkStandsReadyAndWithoutARowGivesNothing) {
    WindowTypeDialog list({{"Single", "5", "0.85"}}, nullptr);
    list.show();
    QPushButton* ok = list.buttonBox()->button(QDialogButtonBox::Ok);
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(ok->text(), "Lägg in värdena i byggnaden");  // the list's one OK, whoever opened it
    EXPECT_TRUE(pressOk(list));
    EXPECT_EQ(list.result(), QDialog::Accepted);
}

TEST(WindowTypeDialog, FromTheMenuItStandsBesideTheOthersWhileTheMainWindowWaits) {
    const InEnglish english;  // its change is noted in Swedish in every language
    TestWorkspace workspace;
    // The library must hold its types before the command runs, as the list is opened from them.
    workspace.libraries().WindowTypeList = {{"Single", "5", "0.85"}};
    chooseWindowType(nullptr, workspace);
    // chooseWindowType returns while its window is still open, so the window is looked up among
    // those shown and then worked like any other. On OK the value goes straight into the project,
    // which is why the project is read below and not a draft.
    WindowTypeDialog* list = shownWindow<WindowTypeDialog>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->windowModality(), Qt::WindowModal);
    click(*list, "facade0");
    chooseRow(*list, "types", 0);
    ASSERT_TRUE(pressOk(*list));
    EXPECT_FLOAT_EQ(workspace.project().building.windows.Bv_Window(Facade::South).uValue, 5);
    EXPECT_EQ(workspace.actions, QStringList{"Fönsterlista"});
}

// A new protection opens with the same parameters for all, so a typed value reaches the four
// facades and the roof. In the second pass Same is switched off and Facade3, which is west, is
// ticked; east and the roof then keep their 0.
TEST(SolarProtectionDialog, AdvancedValuesGoToAllOrToTheTickedSurfaces) {
    TestWorkspace workspace;
    for (bool same : {true, false}) {
        SolarProtectionDialog dialog({}, EnvelopeSurface::South, workspace, nullptr);
        dialog.show();
        type(dialog, "advancedDirect1", "0,4");
        if (!same)
            for (const char* box : {"Same", "Facade3"}) click(dialog, box);
        ASSERT_TRUE(pressOk(dialog));
        const SolarProtection& result = dialog.draft();
        EXPECT_EQ(result.facade(Facade::West).Bv_ShadeFaktorDir.summer, 0.4F);
        EXPECT_EQ(result.facade(Facade::East).Bv_ShadeFaktorDir.summer, same ? 0.4F : 0);
        EXPECT_EQ(result.roof.Bv_ShadeFaktorDir.summer, same ? 0.4F : 0);
    }
}

TEST(SolarProtectionDialog, ChecksLimitsAndShares) {
    TestWorkspace workspace;
    SolarProtectionDialog dialog({}, EnvelopeSurface::Roof, workspace, nullptr);
    dialog.show();
    // The background colour of a field, by which the dialog marks limits that are out of order.
    const auto ground = [&dialog](const char* field) {
        return control(dialog, field).palette().color(QPalette::Base);
    };
    type(dialog, "advancedLimit0", "17");  // above the summer limit of 15: both limits turn red
    EXPECT_EQ(ground("advancedLimit0"), QColor(255, 0, 0));
    EXPECT_EQ(ground("advancedLimit1"), QColor(255, 0, 0));
    EXPECT_FALSE(pressOkAndAnswer(dialog));
    // Equal limits are in order: with 15 in both, the red goes from the summer field too, although
    // that field was not touched.
    type(dialog, "advancedLimit0", "15");
    EXPECT_NE(ground("advancedLimit1"), QColor(255, 0, 0));
    type(dialog, "advancedDirect1", "1,2");
    type(dialog, "advancedDiffuse1", "-0,5");
    {
        User user;
        // In this question "Ja" is the answer that keeps the dialog open, unlike the glass share's
        // question, where "Nej" goes back.
        user.answers("Ja");
        EXPECT_FALSE(pressOk(dialog));
        ASSERT_EQ(user.messages.size(), 1);
        // The list names the values outside the range and no others: P1 is the direct share in
        // summer and P3 the diffuse one. The winter shares, left alone, are not in it.
        EXPECT_TRUE(user.messages[0].contains("(P1=1,2, P3=-0,5)")) << user.messages[0].toStdString();
    }

    click(dialog, "Rim");
    type(dialog, "advancedDirect1", "1,5");
    EXPECT_FALSE(pressOkAndAnswer(dialog));
}

TEST(SolarProtectionDialog, TheStandardSolutionsCoverTheValuesUntilOneIsChosen) {
    TestWorkspace workspace;
    SolarProtectionDialog dialog({}, EnvelopeSurface::Roof, workspace, nullptr);
    dialog.show();
    auto& tabs = *dialog.findChild<QTabWidget*>();
    tabs.setCurrentIndex(0);
    EXPECT_FALSE(isOffered(&control<QWidget>(dialog, "standardLimit0")));
    click(dialog, "StdSel01");  // South: film
    EXPECT_TRUE(isOffered(&control<QWidget>(dialog, "standardLimit0")));
    // Once uncovered they stay so, for the roof's values shown from the advanced tab as well.
    tabs.setCurrentIndex(1);
    click(dialog, "ShowData0");
    tabs.setCurrentIndex(0);
    EXPECT_TRUE(isOffered(&control<QWidget>(dialog, "standardLimit0")));

    // Opened for a facade, its values are covered too until a solution is chosen.
    SolarProtectionDialog south({}, EnvelopeSurface::South, workspace, nullptr);
    // A second dialog starts covered again, so the uncovering belongs to one dialog and is not
    // remembered between them.
    south.show();
    EXPECT_FALSE(isOffered(&control<QWidget>(south, "standardLimit0")));
    click(south, "StdSel14");  // East: awning
    EXPECT_TRUE(isOffered(&control<QWidget>(south, "standardLimit0")));
    // The awning's lower limit, which shows that the boxes were filled by the choice and not
    // merely uncovered.
    EXPECT_EQ(shownText(south, "standardLimit0"), "15");
}

TEST(SolarProtectionDialog, TheSameParametersForAllHideTheChoiceOfSurfaces) {
    TestWorkspace workspace;
    SolarProtection protection;
    protection.Bv_ShadeSame = true;
    SolarProtectionDialog dialog(protection, EnvelopeSurface::South, workspace, nullptr);
    dialog.show();
    auto& tabs = *dialog.findChild<QTabWidget*>();
    // A tab widget hides the pages that are not in front, and isVisibleTo would then report their
    // controls as hidden whatever Same says. With the advanced page in front, the answer depends
    // on Same alone.
    tabs.setCurrentIndex(1);
    for (const char* name : {"Facadedescript", "Facade0", "ShowData4", "Lookatall"})
        EXPECT_FALSE(control(dialog, name).isVisibleTo(&dialog)) << name;
    EXPECT_FALSE(tabs.isTabVisible(2));  // nor the overview of all surfaces
    click(dialog, "Same");
    for (const char* name : {"Facadedescript", "Facade0", "ShowData4", "Lookatall"})
        EXPECT_TRUE(control(dialog, name).isVisibleTo(&dialog)) << name;
    EXPECT_TRUE(tabs.isTabVisible(2));
}

TEST(SolarProtectionDialog, OpensWithTheSameParametersOnlyWhenTheSurfacesHaveThem) {
    TestWorkspace workspace;
    SolarProtection protection;
    protection.Bv_ShadeSame = true;
    Windows windows;
    // The call gives the four facades a shading that the roof lacks and clears the flag. Setting
    // the flag again by hand then makes it contradict the values, which is the state the dialog
    // has to cope with.
    addBehaviourShading(windows, protection);  // the four facades, not the roof
    EXPECT_FALSE(protection.Bv_ShadeSame);
    protection.Bv_ShadeSame = true;  // as an older file may hold it
    SolarProtectionDialog dialog(protection, EnvelopeSurface::South, workspace, nullptr);
    dialog.show();
    EXPECT_FALSE(control<QCheckBox>(dialog, "Same").isChecked());
    ASSERT_TRUE(pressOk(dialog));
    // If the dialog had believed the flag, OK would have spread one set of values over all
    // surfaces. Roof and facades must come back unchanged.
    EXPECT_EQ(dialog.draft().roof, protection.roof);
    EXPECT_EQ(dialog.draft().facade, protection.facade);
}

TEST(SolarProtectionDialog, AsksWhetherTheOverviewTakesTheAdvancedValues) {
    TestWorkspace workspace;
    // Both answers lead to the overview and differ in what it shows: after "Ja" south's row has
    // the typed 0,4, after "Nej" still 0. In both cases OK gives the value to the ticked south
    // facade, so "Nej" puts the value off and does not discard it.
    for (const QString answer : {"Ja", "Nej"}) {
        SolarProtectionDialog dialog({}, EnvelopeSurface::South, workspace, nullptr);
        dialog.show();
        auto& tabs = *dialog.findChild<QTabWidget*>();
        for (const char* box : {"Same", "Facade1"}) click(dialog, box);  // south alone
        type(dialog, "advancedDirect1", "0,4");
        User user;
        user.answers(answer);
        click(dialog, "Lookatall");
        EXPECT_EQ(tabs.currentIndex(), 2);
        EXPECT_EQ(user.messages.size(), 1);
        // The south row, then the roof's, which is not ticked: direct radiation in summer
        EXPECT_EQ(shownText(dialog, "row14"), answer == "Ja" ? "0,4" : "0");
        EXPECT_EQ(shownText(dialog, "row04"), "0");
        EXPECT_NE(control(dialog, "row00").palette().color(QPalette::Base),
                  control(dialog, "row10").palette().color(QPalette::Base));  // The roof's row is marked.

        click(dialog, "ReadData2");   // Copying a row leaves them as they are.
        tabs.setCurrentIndex(2 - 1);  // Back on the advanced tab the values still wait for OK.
        ASSERT_TRUE(pressOk(dialog));
        EXPECT_EQ(dialog.draft().facade(Facade::South).Bv_ShadeFaktorDir.summer, 0.4F);
    }
}

TEST(SolarProtectionDialog, ItsTextsWithoutANumberAreTheSameInEveryLanguage) {
    const InEnglish english;
    TestWorkspace workspace;
    SolarProtectionDialog dialog({}, EnvelopeSurface::South, workspace, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Solskydds Parametrar");
    auto& tabs = *dialog.findChild<QTabWidget*>();
    EXPECT_EQ(tabs.tabText(0), "Standard lösningar");
    EXPECT_EQ(tabs.tabText(1), "Avancerat");
    // Choosing a solution for one facade ends the sharing of parameters, so the controls for
    // single surfaces can be used below without a click on Same.
    click(dialog, "StdSel02");
    const QStringList captions = captionsIn(dialog);
    EXPECT_TRUE(captionsIn(*tabs.widget(0)).contains("Fasad"));
    for (const char* caption : {"Vinter gräns", "Sommar gräns", "Vinter", "Sommar", "Direkt", "Diffus"})
        EXPECT_TRUE(captions.contains(caption)) << caption;
    click(dialog, "Facade1");
    type(dialog, "advancedDirect1", "0.4");
    User user;
    user.answers();
    click(dialog, "Lookatall");
    EXPECT_EQ(user.messages, QStringList{"Do you want to use new data?"});
}

TEST(SolarProtectionDialog, AnOverviewEditWritesItsCellAloneAndTheAdvancedValuesWaitForOk) {
    TestWorkspace workspace;
    SolarProtection protection;
    protection.facade(Facade::West).Bv_ShadeStandard = 3;  // fixed sparse protection, values typed since
    SolarProtectionDialog dialog(protection, EnvelopeSurface::South, workspace, nullptr);
    dialog.show();
    for (const char* box : {"Same", "Facade1"}) click(dialog, box);
    type(dialog, "advancedDirect1", "0,4");
    {
        User user;
        user.answers("Nej");
        click(dialog, "Lookatall");
    }
    // The digits of a row's box are the surface, counted from the roof at 0, and the column: 3 is
    // west and 5 the diffuse share in summer. The edit goes to west's values directly, past the
    // advanced tab.
    type(dialog, "row35", "0,3");  // West, diffuse radiation in summer
    EXPECT_EQ(control(dialog, "row30").palette().color(QPalette::Base), QColor(255, 255, 192));
    EXPECT_EQ(shownText(dialog, "row14"), "0");  // south as it was
    // After "Nej" the 0,4 is still just in the advanced tab; neither the overview nor the draft
    // has it until OK.
    EXPECT_EQ(dialog.draft().facade(Facade::South).Bv_ShadeFaktorDir.summer, 0);
    ASSERT_TRUE(pressOk(dialog));
    const SolarProtection& result = dialog.draft();
    EXPECT_EQ(result.facade(Facade::West).Bv_ShadeFaktorDiff.summer, 0.3F);
    EXPECT_EQ(result.facade(Facade::West).Bv_ShadeStandard, 3);  // the cell leaves the solution chosen
    EXPECT_EQ(result.facade(Facade::South).Bv_ShadeFaktorDir.summer, 0.4F);  // ticked: OK gives it
    EXPECT_EQ(result.facade(Facade::East), MovableShade());
    EXPECT_FALSE(result.Bv_ShadeSame);
}

TEST(SolarProtectionDialog, AdvancedValuesReachOnlyTheSurfacesTickedAtOk) {
    TestWorkspace workspace;
    SolarProtectionDialog dialog({}, EnvelopeSurface::South, workspace, nullptr);
    dialog.show();
    click(dialog, "Same");
    EXPECT_FALSE(control<QCheckBox>(dialog, "Facade1").isChecked());  // not even the surface shown
    click(dialog, "Facade1");
    type(dialog, "advancedDirect1", "0,4");
    click(dialog, "ShowData2");  // east's values replace those typed, and the ticks go
    EXPECT_EQ(shownText(dialog, "advancedDirect1"), "0");
    EXPECT_FALSE(control<QCheckBox>(dialog, "Facade1").isChecked());
    type(dialog, "advancedDirect1", "0,6");
    // The awning's 0,88 replaces the 0,6 in the advanced tab, so by now both typed values are
    // gone, and a chosen solution ticks no facade.
    click(dialog, "StdSel14");  // east: fold-up awning, written at once; the advanced tab shows it
    EXPECT_EQ(shownText(dialog, "advancedDirect1"), "0,88");
    EXPECT_FALSE(control<QCheckBox>(dialog, "Facade2").isChecked());
    EXPECT_EQ(dialog.draft().facade(Facade::South), MovableShade());
    ASSERT_TRUE(pressOk(dialog));  // nothing ticked: no surface takes the advanced values
    const SolarProtection& result = dialog.draft();
    EXPECT_EQ(result.facade(Facade::South), MovableShade());
    EXPECT_EQ(result.facade(Facade::East).Bv_ShadeOnTemp, (ShadePoints{15, 17}));
    // East has the awning from the choice itself, not from OK: its own winter share of 1 and
    // summer share of 0.88, with the solution's number beside them.
    EXPECT_EQ(result.facade(Facade::East).Bv_ShadeFaktorDir, (ShadePoints{1, 0.88F}));
    EXPECT_EQ(result.facade(Facade::East).Bv_ShadeStandard, 4);
    EXPECT_FALSE(result.Bv_ShadeSame);
}

TEST(SolarProtectionDialog, AFacadeShowsAndKeepsTheSolutionChosenWhateverValuesCameSince) {
    TestWorkspace workspace;
    SolarProtection protection;  // the same values everywhere, none of them a solution's
    protection.facade(Facade::East).Bv_ShadeStandard = 2;
    SolarProtectionDialog dialog(protection, EnvelopeSurface::South, workspace, nullptr);
    dialog.show();
    // The number stored with the facade decides which solution is marked. A comparison of values
    // would mark none, since these are not the ones of solution 2.
    EXPECT_TRUE(control<QRadioButton>(dialog, "StdSel12").isChecked());
    type(dialog, "advancedDiffuse1", "0,5");
    ASSERT_TRUE(pressOk(dialog));  // the same parameters for all: each surface takes them
    const SolarProtection& result = dialog.draft();
    EXPECT_EQ(result.facade(Facade::East).Bv_ShadeFaktorDiff, (ShadePoints{1, 0.5F}));
    // OK replaces the shares on each surface but leaves the solution's number alone: east keeps 2
    // and north, which never had one, keeps 0.
    EXPECT_EQ(result.facade(Facade::East).Bv_ShadeStandard, 2);
    EXPECT_EQ(result.facade(Facade::North).Bv_ShadeStandard, 0);
}

TEST(SolarProtectionDialog, AfterAFilmTheAdvancedTabHoldsTheLimitsItShows) {
    TestWorkspace workspace;
    SolarProtectionDialog dialog({}, EnvelopeSurface::South, workspace, nullptr);
    dialog.show();
    click(dialog, "StdSel11");  // east: solar-control film, between the site's 20 % and 80 % temperatures
    const ShadePoints film = dialog.draft().facade(Facade::East).Bv_ShadeOnTemp;
    // If the film's summer limit happened to be 10, west's result could not tell the film's limits
    // from the 0 and 10 it must not take, so the test stops in that case.
    ASSERT_NE(film.summer, 10);
    // The choice was made for east on the standard tab. Both tabs must show the same limits,
    // because the advanced one is the source for the facades ticked there.
    for (const char* limit : {"Limit0", "Limit1"})
        EXPECT_EQ(shownText(dialog, QString("advanced") + limit),
                  shownText(dialog, QString("standard") + limit));
    click(dialog, "Facade3");  // west takes what the tab shows, not 0 and 10
    ASSERT_TRUE(pressOk(dialog));
    EXPECT_EQ(dialog.draft().facade(Facade::West).Bv_ShadeOnTemp, film);
    EXPECT_EQ(dialog.draft().facade(Facade::West).Bv_ShadeFaktorDir, (ShadePoints{0.5F, 0.5F}));
}

TEST(SolarProtectionDialog, PastesOnlyWhatHasBeenCopied) {
    TestWorkspace workspace;
    SolarProtectionDialog dialog({}, EnvelopeSurface::South, workspace, nullptr);
    dialog.show();
    // Nothing has been copied yet, so there is nothing to paste and the button is off.
    EXPECT_FALSE(control(dialog, "SetData0").isEnabled());
    click(dialog, "StdSel02");
    // Typing over a chosen solution turns it into one of the user's own: the number becomes 5
    // below, while the shares not typed stay those of the solution.
    type(dialog, "standardDirect1", "0,7");
    // ReadData1 copies south and SetData0 pastes to the roof, which gets the typed 0.7 along with
    // south's other shares.
    click(dialog, "ReadData1");
    click(dialog, "SetData0");
    ASSERT_TRUE(pressOk(dialog));

    const SolarProtection& result = dialog.draft();
    EXPECT_EQ(result.roof.Bv_ShadeFaktorDir, (ShadePoints{1, 0.7F}));
    EXPECT_EQ(result.roof.Bv_ShadeFaktorDiff, (ShadePoints{0.69F, 0.61F}));
    EXPECT_EQ(result.facade(Facade::South).Bv_ShadeStandard, 5);
    // North keeps its defaults, so neither the choice for south nor the pasting to the roof has
    // spread to other surfaces.
    EXPECT_EQ(result.facade(Facade::North), MovableShade());
}

TEST(ShadeOverview, DrawsEachSurfacesDirectCurveOverItsDiffuseOneBeforeTheNextSurface) {
    // Equal shares in winter and summer make a curve level, so one pixel column meets it at the
    // same height wherever the limits lie.
    const auto flat = [](float direct, float diffuse) {
        MovableShade shade;
        shade.Bv_ShadeOnTemp = {0, 10};
        shade.Bv_ShadeFaktorDir = {direct, direct};
        shade.Bv_ShadeFaktorDiff = {diffuse, diffuse};
        return shade;
    };
    // The first surface's direct curve and the second's diffuse one lie on each other at 0.5.
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(Qt::gray);
    {
        // The painter is confined to a block so that it has finished with the image before the
        // pixels are read.
        QPainter painter(&image);
        drawShadeOverview(Canvas(painter, QRectF(0, 0, 600, 400)), {flat(0.5F, 0.9F), flat(0.1F, 0.5F)}, -1);
    }
    QString
        column;  // the curves' colours from the top down, cyan 'c' for diffuse and light red 'r' for direct
    char before = 0;
    // Walks down one column and notes each run of a curve's colour once. Any other colour resets
    // the memory, so two cyan curves with background between them count as two, and a thick line
    // still counts as one.
    for (int y = 0; y < image.height(); ++y) {
        const QColor c = image.pixelColor(300, y);
        const bool cyan = c.red() < 120 && c.green() > 200 && c.blue() > 200;
        const bool lightRed = c.red() > 230 && c.green() > 140 && c.green() < 220 && c.blue() < 220;
        const char kind = cyan ? 'c' : lightRed ? 'r' : 0;
        if (kind && kind != before) column += kind;
        before = kind;
    }
    // From the top: the first surface's diffuse curve at 0.9, then the shared height 0.5, then the
    // second's direct curve at 0.1. Cyan in the middle means that the second surface was drawn
    // after the first one's direct curve; painting all diffuse curves first would give "crr".
    EXPECT_EQ(column, "ccr");
}

TEST(ShadeSchematic, DrawsTwoLimitsAtThirtyDegreesEachSideAndOneInTheMiddle) {
    // 10 pixels a degree from -50 to +50, 100 pixels a share from 1.2 down to -0.2.
    const auto drawn = [](ShadePoints limits, ShadePoints diffuse) {
        QImage image(1000, 140, QImage::Format_RGB32);
        image.fill(Qt::gray);
        QPainter painter(&image);
        MovableShade shade;
        shade.Bv_ShadeOnTemp = limits;
        shade.Bv_ShadeFaktorDir = {1, 0.4F};
        shade.Bv_ShadeFaktorDiff = diffuse;
        drawShadeSchematic(Canvas(painter, QRectF(0, 0, 1000, 140)), shade);
        return image;
    };
    // Turns a temperature and a share into a pixel and names its colour. For -40 and 0.51, x is 10
    // * 10 = 100 and y is 100 * 0.69 = 69. Rounding to the nearest pixel matters, as one pixel is
    // a share of 0.01 and cutting a value such as 68.999 would miss the line. A colour outside the
    // four ranges gives '?', which matches no expectation.
    const auto colourAt = [](const QImage& image, double t, double share) {
        const QColor c =
            image.pixelColor(int(std::lround(10 * (t + 50))), int(std::lround(100 * (1.2 - share))));
        if (c.red() > 200 && c.green() < 80 && c.blue() < 80) return 'r';
        if (c.blue() > 200 && c.red() < 80 && c.green() < 80) return 'b';
        if (c.red() < 80 && c.green() < 80 && c.blue() < 80) return 'k';
        if (c.red() > 240 && c.green() > 240 && c.blue() > 240) return 'w';
        return '?';
    };

    // Two limits: winter shares up to -30, straight lines to +30, summer shares after; diffuse 0.01 higher.
    const QImage two = drawn({15, 17}, {0.5F, 0.2F});
    EXPECT_EQ(colourAt(two, -30, 0.3), 'k');
    EXPECT_EQ(colourAt(two, 30, 0.3), 'k');
    EXPECT_EQ(colourAt(two, -40, 1), 'r');
    EXPECT_EQ(colourAt(two, -40, 0.51), 'b');
    EXPECT_EQ(colourAt(two, 0, 0.7), 'r');
    EXPECT_EQ(colourAt(two, 0, 0.36), 'b');
    EXPECT_EQ(colourAt(two, 40, 0.4), 'r');
    EXPECT_EQ(colourAt(two, 40, 0.21), 'b');
    EXPECT_EQ(colourAt(two, 0, 0.55), 'w');

    // One switching temperature: the step lies in the middle, whatever the temperature is.
    const QImage one = drawn({12, 12}, {0.8F, 0.6F});
    EXPECT_EQ(colourAt(one, 0, 0.3), 'k');
    EXPECT_EQ(colourAt(one, -30, 0.3), 'w');
    EXPECT_EQ(colourAt(one, -20, 1), 'r');
    EXPECT_EQ(colourAt(one, -20, 0.81), 'b');
    EXPECT_EQ(colourAt(one, 20, 0.4), 'r');
    EXPECT_EQ(colourAt(one, 20, 0.61), 'b');
}
