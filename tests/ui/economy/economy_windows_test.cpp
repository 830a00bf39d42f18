/*
 * Drives the two economy windows, for one building against a reference and for several
 * alternatives side by side, through simulated typing, clicks and key events. The usual path is to
 * fill the workspace's project and settings, build a window from them, act on its controls by
 * object name, and compare the window's draft, shown texts or printed page with figures worked out
 * by hand. Project and settings are prepared before a window is built, so that its opening figures
 * rest on them. Edits live in the window's own copy until OK hands them back, which is why several
 * tests look at both. The currency symbol is shared by the whole process, so a test that changes
 * it puts "kr" back.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolButton>

#include "core/language.h"
#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "printing/economy/alternatives_sheet.h"
#include "printing/economy/economy_sheet.h"
#include "project/project.h"
#include "results/economy/economy_comparison.h"
#include "results/economy/life_cycle_cost.h"
#include "results/run.h"
#include "support/common/sandbox.h"
#include "support/gui/gallery.h"
#include "support/gui/steps.h"
#include "support/gui/user.h"
#include "ui/economy/alternatives_window.h"
#include "ui/economy/economy_window.h"
#include "ui/kit/widgets.h"

namespace {

/// Is the heat pump worth it over 20 years? District heating, a heat pump and a pellet boiler.
MultiCalkyl heatPumpQuestion() {
    // Yearly running costs at these inputs, with energies in MWh and prices per kWh: A 100 × 800 +
    // 20 × 1500 = 110 000, B 50 × 1500 + 5000 = 80 000, C 66 000 + 33 000 + 8000 = 107 000.
    // Expected values further down are derived from these, so a changed input here changes them
    // too.
    MultiCalkyl model;
    model.NrCol = 3;
    model.EqualEnergyprice = 0;
    model.alternatives(0) = {.Descript = "Fjärrvärme",
                             .InvestCost = 0,
                             .Kalkylperiod = 20,
                             .energivh = 100,
                             .EnergyCostH = 0.8f,
                             .energivE = 20,
                             .EnergyCostE = 1.5f};
    // Against A, B costs 300 000 more to build and saves 30 000 a year, which gives the payback of
    // 10.0 years that a test expects.
    model.alternatives(1) = {.Descript = "Värmepump",
                             .InvestCost = 300'000,
                             .energivh = 0,
                             .energivE = 50,
                             .EnergyCostE = 1.5f,
                             .kostnadt = 5000};
    // C saves just 3000 a year on A and needs 150 000 more, so its simple payback is 50 years, far
    // beyond A's period of 20.
    model.alternatives(2) = {.Descript = "Pellets",
                             .InvestCost = 150'000,
                             .energivh = 110,
                             .EnergyCostH = 0.6f,
                             .energivE = 22,
                             .EnergyCostE = 1.5f,
                             .kostnadt = 8000};
    return model;
}

// Switches the comparison on and gives the project a reference before the window is built. The
// window has no parent, so the caller owns the returned pointer; the tests put it in a unique_ptr.
EconomyWindow* comparingWindow(TestWorkspace& workspace) {
    workspace.settings().EkonomiMode = 1;
    workspace.change([](Project& p) {
        // Assigning a whole braced value also resets the reference fields that are not named here,
        // so nothing from an earlier reference remains.
        p.economy.RefKalkyl = {.värmemängd = 150, .elmängd = 40, .Pv_EkoRefInvestment = 0};
        // The gallery's printout looks for this sum as "250 000", grouped by a space.
        p.economy.KalkylInst.InvestCost = 250'000;
    });
    return new EconomyWindow(workspace, nullptr);
}

GALLERY_WINDOW(EconomyBuilding, new EconomyWindow(workspace, nullptr))
GALLERY_WINDOW(EconomyComparison, comparingWindow(workspace))
GALLERY_WINDOW(EconomyReference, [&] {
    EconomyWindow* window = comparingWindow(workspace);
    // The draft is changed directly, past the controls, so refresh() has to follow for the window
    // to show it.
    window->draft().showReference = true;
    window->refresh();
    return window;
}())
GALLERY_PRINTOUT(EconomySheet, (Strings(740), "250 000"), [&] {
    // The window is destroyed when the lambda returns, while the printout lives on; a sheet
    // therefore must not depend on the window after it has been made.
    const std::unique_ptr<EconomyWindow> window(comparingWindow(workspace));
    window->draft().pcolor = true;
    return economySheet(window->page());
}())
GALLERY_WINDOW(Alternatives, [&] {
    workspace.change([](Project& p) { p.economy.MultiCalc = heatPumpQuestion(); });
    return new AlternativesWindow(workspace, nullptr);
}())
GALLERY_WINDOW(AlternativesOptions, new AlternativesOptions(heatPumpQuestion(), false, nullptr))
GALLERY_PRINTOUT(AlternativesSheet, (Strings(740), "Fjärrvärme", "Värmepump", "300 000"), [&] {
    // The model is a named variable because Calc and the sheet both take it: the results must
    // belong to the alternatives that are printed with them.
    MultiCalkyl model = heatPumpQuestion();
    const AlternativeResults results = Calc(model);
    return alternativesSheet(model, results);
}())

struct EconomyWindows : testing::Test {
    // The test framework builds a new fixture for every test, so changes to the project or
    // settings in one test do not reach the next.
    TestWorkspace workspace;
};

/// The ground just left of the shown caption.
QColor groundBeside(QWidget& window, int caption) {
    // The whole window is drawn into a picture once, and the colour is then read from what was
    // painted, not from a palette or style.
    const QImage picture = window.grab().toImage();
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->text() == Strings(caption) && label->isVisible()) {
            // One pixel left of the label and halfway down it: outside the label itself, so the
            // colour is that of whatever lies behind the row.
            const QPoint at = label->mapTo(&window, QPoint(-1, label->height() / 2));
            // The picture is in device pixels and the point in logical ones. At a ratio of 2, the
            // point (10, 20) is read at (20, 40).
            return picture.pixelColor(at * picture.devicePixelRatio());
        }
    // Without a visible label of that caption the colour is invalid, which equals none of the
    // colours expected here.
    return QColor();
}

// Both life-cycle cost sheets set their title on the upper line of its box, over an empty second one.
TEST_F(EconomyWindows, TheSheetsTitlesStandOnTheUpperLineOfTheirBox) {
    const std::unique_ptr<EconomyWindow> window(comparingWindow(workspace));
    MultiCalkyl model = heatPumpQuestion();
    const AlternativeResults results = Calc(model);
    // Just the first word of the title is searched for, the part before the first space.
    const QString title = Strings(740).section(' ', 0, 0);
    // The tolerance lets the title's distance lie between -0.055 and 0.105 for either sheet.
    for (const Printout& sheet : {economySheet(window->page()), alternativesSheet(model, results)})
        EXPECT_NEAR(titleBelowSystemCell(workspace, sheet, title), 0.025, 0.08);
}

TEST_F(EconomyWindows, BandsLieBehindTheCarriersRows) {
    EconomyWindow window(workspace, nullptr);
    window.show();
    EXPECT_EQ(groundBeside(window, 722), QColor(255, 192, 128));  // Heating
    EXPECT_EQ(groundBeside(window, 715), QColor(128, 255, 128));  // Electricity
    EXPECT_NE(groundBeside(window, 712), QColor(128, 255, 128)) << "other maintenance has none";
}

TEST_F(EconomyWindows, TheWindowShowsWhatTheNextRunWorksOutAndOkStoresIt) {
    // A temporary window gives the heat cost before the building grows; its figures are there
    // without the window being shown.
    const float before = EconomyWindow(workspace, nullptr).figures().costs(CostRow::Heat);
    // Twice the floor area has to change the heat cost. A window that reused the figures of an
    // earlier run would show the same cost as before.
    workspace.change([](Project& p) { p.building.Bv_Totalyta *= 2; });
    EconomyWindow window(workspace, nullptr);
    EXPECT_NE(window.figures().costs(CostRow::Heat), before) << "the building has changed";
    window.show();
    // The price is typed with a decimal comma. 1.25 has an exact binary form, so the float
    // comparison below can be exact.
    type(window, "row01", "1,25");  // heat price
    type(window, "Kalkylperiod", "20");
    type(window, "InvestCost", "10000");
    const ::Run& run = *workspace.run();
    EconomyInputs expected = workspace.project().economy.KalkylInst;
    expected.EnergyCost(CostRow::Heat) = 1.25f, expected.Kalkylperiod = 20, expected.InvestCost = 10'000;
    // The typed price is already in the draft before OK is pressed.
    EXPECT_EQ(window.draft().building.EnergyCost(CostRow::Heat), 1.25f);
    // OK has to be accepted first; store() then writes the draft into the project. The checks
    // after it read the project, so the order matters.
    ASSERT_TRUE(pressOk(window));
    window.store();
    EXPECT_EQ(workspace.project().economy.KalkylInst.Kalkylperiod, 20);

    // Works out the same figures apart from the window, from the stored inputs, the run's results
    // and the floor area. Window and calculation must agree exactly, line by line and in the
    // total.
    const EconomyRecords records =
        refreshEconomy(workspace.project().economy, run.RunResult, workspace.project().building.Bv_Totalyta);
    EXPECT_EQ(window.figures().costs(CostRow::Heat), records.EconomyCurrent.lines(CostRow::Heat).Cost);
    EXPECT_EQ(window.figures().total, records.EconomyCurrent.TotalNuvalue());
    // Guards against an agreement of zeros, which the comparisons above would accept.
    EXPECT_GT(window.figures().costs(CostRow::Heat), 0);

    // A round trip through the project file: the reopened window must reach the same total from
    // what was saved.
    workspace.saveAndOpen();
    EconomyWindow reopened(workspace, nullptr);
    EXPECT_EQ(reopened.figures().total, window.figures().total) << "the inputs are in the file";
}

// A price that rises by a thousandfold a year over a thousand years has no present value: the window says so
// once, as the alternatives window does, and OK keeps it out of the project until the inputs give one.
TEST_F(EconomyWindows, InputsWithoutAPresentValueAreToldAndNotStored) {
    EconomyWindow window(workspace, nullptr);
    window.show();
    User user;
    // Two acknowledgements are queued, since the message is expected twice by the time OK has been
    // refused.
    user.acknowledges().acknowledges();
    type(window, "Kalkylperiod", "1000");
    // At 1000 % a year the price grows elevenfold yearly, and 11 to the power 1000 is about 10 to
    // the power 1041, far above the largest double of about 1.8 × 10 to the power 308.
    type(window, "row03", "1000");  // the heat price's change, %/year
    EXPECT_EQ(window.problem(), Strings(17102));
    EXPECT_FALSE(pressOk(window));
    EXPECT_EQ(user.messages, QStringList(2, Strings(17102)));
    // With a rise of 2 % the sums are finite again: the problem clears by itself and the same
    // window accepts OK.
    type(window, "row03", "2");
    EXPECT_EQ(window.problem(), QString());
    EXPECT_TRUE(pressOk(window));
}

TEST_F(EconomyWindows, AnAdoptedReferenceComparesUntilAnotherProjectIsOpened) {
    workspace.settings().EkonomiMode = 1;
    EconomyWindow window(workspace, nullptr);
    window.show();
    // Maintenance is set to 0 before the adoption, so the reference takes over 0 and the later
    // difference comes from the building alone.
    type(window, "kostnadt", "0");
    click(window, Strings(704));  // Use as reference object
    EXPECT_EQ(shownText(window, "Refkostnad7"), "0") << "the same building";
    // Nothing is saved against an identical building, so there is no payback to divide out and a
    // dash stands in its place.
    EXPECT_EQ(shownText(window, "PayOff"), "-");
    type(window, "InvestCost", "30000");
    // Differences are reference less building: 0 - (-10 000) = 10 000 a year and 0 - 30 000 = -30
    // 000 to invest. The payback is 30 000 / 10 000 = 3 years.
    type(window, "kostnadt", "-10000");  // ten thousand less a year to run
    EXPECT_EQ(shownText(window, "Refkostnad10"), "10000");
    EXPECT_EQ(shownText(window, "Refkostnad9"), "-30000");
    EXPECT_EQ(shownText(window, "PayOff"), "3");
    ASSERT_TRUE(pressOk(window));
    window.store();
    EXPECT_EQ(workspace.project().economy.RefKalkyl.Pv_EkoRefInvestment, 0);
    EXPECT_EQ(workspace.settings().EkonomiMode, 1);

    workspace.saveAndOpen();
    EXPECT_EQ(workspace.project().economy.RefKalkyl.Pv_EkoRefInvestment, 0);
    EXPECT_EQ(workspace.project().economy.RefKalkyl.Pv_EkoRefMaintenance, 0)
        << "what the file does not hold starts afresh with the project";
}

TEST_F(EconomyWindows, OkKeepsTheLockBoxesAsTheyStoodInTheProjectFile) {
    workspace.settings().EkonomiMode = 1;
    EconomyWindow window(workspace, nullptr);
    // The reference is shown before the lock boxes are clicked, and refresh() brings the controls
    // in line with the draft.
    window.draft().showReference = true;
    window.refresh();
    window.show();
    click(window, Strings(3412));  // Lock energy prices
    click(window, Strings(3410));  // Lock period
    ASSERT_TRUE(pressOk(window));
    window.store();
    workspace.saveAndOpen();
    // One click on each box has to set the lock in both records, the building's and the
    // reference's, and both must survive saving and opening.
    const EconomyLocks expected{.prisfix = true, .periodfix = true};
    EXPECT_EQ(workspace.project().economy.KalkylInst.locks, expected);
    EXPECT_EQ(workspace.project().economy.RefKalkyl.locks, expected);
}

TEST_F(EconomyWindows, ThePrintedPageCarriesTheThreeBlocks) {
    const std::unique_ptr<EconomyWindow> window(comparingWindow(workspace));
    // The text is turned into a std::string because the substring matcher works on standard
    // strings.
    const std::string text = printedText(workspace, economySheet(window->page())).toStdString();
    EXPECT_THAT(text, testing::HasSubstr(Strings(728).toStdString()));
    EXPECT_THAT(text, testing::HasSubstr(Strings(705).toStdString()));
    EXPECT_THAT(text, testing::HasSubstr(Strings(741).toStdString()));
}

TEST_F(EconomyWindows, ThePrintedResultTakesTheReferenceAsAdopted) {
    // The reference was adopted at 0.80 kr/kWh: 100 MWh cost it 80 000 kr a year. The building's price has
    // risen to 1 kr/kWh since, which the reference follows in the window while its price is not locked.
    EconomyPage page;
    // The page is put together by hand instead of taken from a window, so that the adopted figures
    // and the present price can differ in a known way.
    page.compare = true;
    page.building.EnergyCost = {1, 1, 1};
    page.reference.värmemängd = 100;
    page.reference.pris(CostRow::Heat) = 0.8f;
    // 100 MWh × 1000 × 0.80 = 80 000, the cost as it stood at the adoption.
    page.reference.Kost(CostRow::Heat) = 80'000;
    BuildingEnergies energies;
    // Bought energies are in Wh while the reference's amount is in MWh: 100e6 Wh is the same 100
    // MWh, so the amounts are equal and price alone makes the difference.
    energies.bought(CostRow::Heat) = 100e6;  // Wh
    page.figures = compareEconomy(page.building, page.reference, energies);
    // The worked-out figures follow the building's price of 1, giving 100 000 on both sides. Taken
    // from these, the printed difference would be 0 and not -20 000.
    ASSERT_EQ(page.figures.refCosts(CostRow::Heat), 100'000);
    ASSERT_EQ(page.figures.costs(CostRow::Heat), 100'000);
    const QString sign(decimalSign());
    const QString printed = printedText(workspace, economySheet(page));
    EXPECT_TRUE(printed.contains("-20000" + sign + "00")) << "80 000 adopted less 100 000 shown";
    EXPECT_TRUE(printed.contains("-0" + sign + "20")) << "the price: 0.80 adopted less 1 shown";
}

// A reference adopted with cooling when the window was open before prints its cooling row, as the window
// shows it: the cooling's cost is in the reference's sums.
TEST_F(EconomyWindows, ThePrintedReferenceShowsTheCoolingThatItsSumsHold) {
    // Prints the page for a reference with or without the cooling flag and counts how often the
    // cooling caption occurs in it.
    const auto coolingRows = [this](bool cooled) {
        workspace.settings().EkonomiMode = 1;
        workspace.change([cooled](Project& p) {
            // The 20 MWh of cooling are present in both cases. The flag alone decides on the rows,
            // so the second case prints none although the amount is there.
            p.economy.RefKalkyl = {.värmemängd = 150, .kylmängd = 20, .Cool = cooled};
        });
        const EconomyWindow window(workspace, nullptr);
        return printedText(workspace, economySheet(window.page())).count(Strings(713));  // Cooling
    };
    EXPECT_EQ(coolingRows(true), 2)
        << "the reference's and the result's; the building has no district cooling";
    EXPECT_EQ(coolingRows(false), 0);
}

TEST_F(EconomyWindows, TheReferenceShowsItsAdoptedEnergyAsTheBuildingDid) {
    workspace.settings().EkonomiMode = 1;
    workspace.change([](Project& p) { p.economy.RefKalkyl.värmemängd = 123.456789f; });
    EconomyWindow window(workspace, nullptr);
    window.draft().showReference = true;
    window.show();
    window.refresh();
    // The third decimal is cut off, not rounded: 123.456789 would round to 123.46.
    EXPECT_EQ(shownText(window, "ref00"), "123" + QString(decimalSign()) + "45");
}

// An adopted reference shows the cooling need that it takes over and that its cooling cost is worked out
// from, not the district cooling that the building buys.
TEST_F(EconomyWindows, AnAdoptedReferenceShowsTheCoolingItsCostIsWorkedOutFrom) {
    workspace.settings().EkonomiMode = 1;
    // Gives the workdays cooling, so that the run has a cooling need for the reference to take
    // over.
    workspace.change([](Project& p) { p.control(DayType::Workday).cooling.Bv_CoolFactor = 1; });
    const ::Run& run = *workspace.run();
    const BuildingEnergies energies = buildingEnergies(run.RunResult, run.inputs->building.Bv_Totalyta);
    // 10 000 Wh is 0.01 MWh, the smallest amount that two decimals can show; above it the expected
    // text cannot be a bare zero.
    ASSERT_GT(energies.coolingNeed, 10'000);
    // If need and bought cooling were equal, the test could not tell which of them the reference
    // took.
    ASSERT_NE(energies.coolingNeed, energies.bought(CostRow::Cooling));
    EconomyWindow window(workspace, nullptr);
    window.show();
    click(window, Strings(704));  // Use as reference object
    window.draft().showReference = true;
    window.refresh();
    const float need = static_cast<float>(energies.coolingNeed / 1e6);
    // The box cuts to two decimals, so a need of 1.239 MWh shows as 1.23, while the draft compared
    // below holds the uncut value.
    EXPECT_EQ(shownText(window, "ref20"), numberText(std::floor(need * 100) / 100));
    EXPECT_EQ(window.draft().reference.kylmängd, need);
}

TEST_F(EconomyWindows, TheReferenceShowsItsMaintenanceInWholeUnitsAndSumsItAsItIs) {
    workspace.settings().EkonomiMode = 1;
    // With no energies in the reference, its sum is the maintenance alone. The half unit that the
    // box drops must therefore still be in the sum: 1234 in the box, 1234.5 below.
    workspace.change([](Project& p) { p.economy.RefKalkyl.Pv_EkoRefMaintenance = 1234.5f; });
    EconomyWindow window(workspace, nullptr);
    window.draft().showReference = true;
    window.show();
    window.refresh();
    EXPECT_EQ(shownText(window, "ref33"), "1234");
    EXPECT_EQ(shownText(window, "Refkostnad4"), "1234" + QString(decimalSign()) + "5") << "no energies";
}

TEST(EconomySheet, DifferencesKeepTheDecimalsOfTheirValues) {
    const QString sign(decimalSign());
    // A decimal in the first value brings out the number of decimals asked for, here 2; two whole
    // texts below give a whole difference.
    EXPECT_EQ(SubString("12" + sign + "5", "10", 2), "2" + sign + "50");
    EXPECT_EQ(SubString("12", "10", 2), "2");
    // A text that is no number counts as 0, so the result is 0 - 1.
    EXPECT_EQ(SubString("x", "1", 2), "-1");
    // Seven decimals are out of range and give an empty text, while -2 below works as 2 does.
    EXPECT_EQ(SubString("1" + sign + "5", "1", 7), "");
    EXPECT_EQ(SubString("1" + sign + "5", "1", -2), "0" + sign + "50");
    EXPECT_EQ(SubString(12.0f, "10", 2), "2" + sign + "00") << "a stored number carries its decimals";
    EXPECT_EQ(SubString(12.5f, "10", 7), "");
    EXPECT_EQ(SubString(std::int16_t{5}, "3", 2), "2") << "whole numbers have no decimals";
}

// The page frame's right edge is the rightmost column marked over most of the page's height; the rules under
// the objects' titles, 840 to 9975 twips into blocks at 2 cm, end before it, and nothing else crosses it.
TEST(EconomySheet, NothingRunsPastThePageFramesRightEdge) {
    TestWorkspace workspace;
    const std::unique_ptr<EconomyWindow> window(comparingWindow(workspace));
    const QList<QImage> pages = printToImages(Letterhead(), economySheet(window->page()));
    ASSERT_EQ(pages.size(), 1);
    // A fixed 32-bit format makes the pixels read alike whatever format the printing produced.
    const QImage page = pages[0].convertToFormat(QImage::Format_RGB32);
    const auto dark = [&](int x, int y) { return qGray(page.pixel(x, y)) < 230; };  // the frame is grey
    int frame = -1;
    // Searches from the right for the first column with more than half its height marked. In a
    // page 1000 pixels high that takes 501 pixels, which a horizontal rule or a line of text
    // crossing the column does not reach.
    for (int x = page.width() - 1; x >= 0 && frame < 0; --x) {
        int down = 0;
        for (int y = 0; y < page.height(); ++y) down += dark(x, y);
        if (down > page.height() / 2) frame = x;
    }
    // Makes sure that the frame's right edge was found, and not some upright line further in; it
    // also fails when no column qualified and frame is still -1.
    ASSERT_GT(frame, page.width() * 3 / 4);
    // Counting starts two columns past the frame, so marks in the column next to it are not
    // counted.
    int beyond = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = frame + 2; x < page.width(); ++x) beyond += dark(x, y);
    EXPECT_EQ(beyond, 0) << "marked pixels right of the frame at column " << frame;
}

/// Lets a key go in a box of the alternatives window.
void release(QWidget& window, const QString& name, Qt::Key key) {
    // The event can live on the stack because sendEvent delivers it before returning and does not
    // take it over.
    QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(&control<QLineEdit>(window, name), &event);
}

/// Types into a box of the alternatives window and confirms it with Enter.
void enter(QWidget& window, const QString& name, const QString& text) {
    type(window, name, text);
    // Typing alone leaves the text unconfirmed; this key press is what makes the window take the
    // value.
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&control<QLineEdit>(window, name), &event);
}

// Starts every test from the three alternatives, put into the project before the test builds its
// window. Tests that need other inputs change the project again first.
struct AlternativesWindows : testing::Test {
    TestWorkspace workspace;
    void SetUp() override {
        workspace.change([](Project& p) { p.economy.MultiCalc = heatPumpQuestion(); });
    }
};

TEST_F(AlternativesWindows, ThePrintedPageKeepsItsOwnUnitsAndLeavesTheChartOnTheClipboard) {
    // The window and the printout run under EUR, yet the page is expected to say kr: the sheet
    // must not follow the settings' currency.
    setCurrencySymbol("EUR");
    AlternativesWindow window(workspace, nullptr);
    window.show();
    // Cleared first, so an image found afterwards can only have come from the printing.
    QApplication::clipboard()->clear();
    const QString path = freshFolder() + "/alternativ.pdf";
    {
        User user;  // without a printer the printout becomes a PDF file
        user.picksFile(path).cancelsTheRest();
        // The user's answers are set up before the trigger, since the file dialog opens while the
        // action is running.
        window.findChild<QAction*>("MNUFilePrint")->trigger();
    }
    // Put back before the checks, so that a failing assertion cannot leave EUR behind for later
    // tests.
    setCurrencySymbol("kr");
    const QString printed = textOfPdf(path);
    EXPECT_TRUE(printed.contains("kr/år")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("kr/kWh"));
    // The pattern wants white space or a text end on both sides, so the "år" in "kr/år" does not
    // count. Upper and lower case are told apart.
    EXPECT_EQ(printed.count(QRegularExpression("(^|\\s)År(\\s|$)")), 1) << "the period is in years";
    EXPECT_EQ(printed.count(QRegularExpression("(^|\\s)år(\\s|$)")), 1) << "the payback in år";
    const QImage chart = QApplication::clipboard()->image();
    ASSERT_FALSE(chart.isNull());
    // Multiplying crosswise compares the proportions 665 to 265 in whole numbers, with no division
    // to round.
    EXPECT_EQ(chart.width() * 265, chart.height() * 665) << "the shape of the printed chart";
}

// The differences against the reference are sums in the settings' currency, as the sums above them are.
TEST_F(AlternativesWindows, TheDifferencesAreInTheSettingsCurrency) {
    setCurrencySymbol("EUR");
    AlternativesWindow window(workspace, nullptr);
    window.show();
    const auto unitOf = [&](const char* name) { return window.findChild<QLabel*>(name)->text(); };
    // Both texts are read while EUR still applies; the symbol is put back before they are
    // compared.
    const QString yearly = unitOf("refkl10"), investment = unitOf("refkl8");
    setCurrencySymbol("kr");
    EXPECT_EQ(yearly, "EUR/" + Strings(711));
    EXPECT_EQ(investment, "EUR");
}

TEST_F(AlternativesWindows, NoPaybackIsShownWhereNothingIsSavedToRun) {
    // B costs as much to run as A: its payback is no time at all, not 0.0 years.
    workspace.change(
        [](Project& p) { p.economy.MultiCalc.alternatives(1) = p.economy.MultiCalc.alternatives(0); });
    // The whole alternative is copied, so investment and yearly cost both differ by 0 and no
    // saving is left to divide by.
    AlternativesWindow window(workspace, nullptr);
    window.show();
    EXPECT_EQ(shownText(window, "PayOff1"), "-");
}

TEST_F(AlternativesWindows, AValueCountsOnEnterAndOkHandsTheComparisonBack) {
    AlternativesWindow window(workspace, nullptr);
    window.show();
    EXPECT_FALSE(control(window, "SetReference3").isVisibleTo(&window)) << "three are compared";
    EXPECT_EQ(shownText(window, "PayOff1"), "10" + QString(decimalSign()) + "0");
    EXPECT_FALSE(control(window, "Minihelp").isVisibleTo(&window)) << "no hint before a key";
    // A box's name joins the carrier's caption number and the column: 715 is electricity and 1 is
    // B.
    type(window, "energy715_1", "12");
    // Sends the release of the last digit separately, since the hint and the box's colour react to
    // a key being let go.
    release(window, "energy715_1", Qt::Key_2);
    EXPECT_EQ(window.Calk().alternatives(1).energivE, 50) << "not before Enter";
    EXPECT_TRUE(control(window, "Minihelp").isVisibleTo(&window));
    // 40 MWh × 1000 × 1.5 = 60 000. Enter also takes the hint away and turns the box white again.
    enter(window, "energy715_1", "40");  // the heat pump uses less
    EXPECT_EQ(window.Calk().alternatives(1).kostnadE, 60'000);
    const auto ground = [&window] { return control(window, "energy715_1").palette().color(QPalette::Base); };
    EXPECT_EQ(ground(), QColor(255, 255, 255));
    EXPECT_FALSE(control(window, "Minihelp").isVisibleTo(&window));
    // Any other key, one that changes no text too, shows the hint and turns the box light green.
    release(window, "energy715_1", Qt::Key_Left);
    EXPECT_EQ(ground(), QColor(192, 255, 192));
    EXPECT_TRUE(control(window, "Minihelp").isVisibleTo(&window));
    EXPECT_EQ(window.Calk().alternatives(1).energivE, 40);
    // 300 000 more to build, 110 000 - 65 000 = 45 000 less a year to run
    EXPECT_EQ(shownText(window, "PayOff1"), "6" + QString(decimalSign()) + "7");
    EXPECT_FALSE(control(window, "Kalkylperiod1").isVisibleTo(&window)) << "the period of A serves all";
    click(window, "SetReference1");
    // With B as the reference, the first column holds A's difference against it, so its heading
    // turns from a comparison with A into "A - B".
    EXPECT_EQ(shownText(window, "Destcsk0"), "A - B");
    click(window,
          "SetReference1");  // the reference's own button stays, and choosing it again changes nothing
    EXPECT_EQ(shownText(window, "Destcsk0"), "A - B");
    window.accept();
    EXPECT_EQ(workspace.project().economy.MultiCalc.alternatives(1).energivE, 40);
    EXPECT_EQ(workspace.project().economy.MultiCalc.Reference, 1);
}

// An energy or a price takes the number its text begins with, and 0 where there is none, once the box has
// told what it could not read; a cost keeps its value.
TEST_F(AlternativesWindows, AnEnergyOrPriceTakesTheNumberItsTextBeginsWith) {
    AlternativesWindow window(workspace, nullptr);
    window.show();
    enter(window, "energy715_1", "45 MWh");
    EXPECT_EQ(window.Calk().alternatives(1).energivE, 45);
    enter(window, "energy722_2", "mycket");
    EXPECT_EQ(window.Calk().alternatives(2).energivh, 0);
    // A cost reacts differently from an amount: unreadable text leaves B's maintenance at 5000
    // instead of setting it to 0.
    enter(window, "kostnadt1", "mycket");
    EXPECT_EQ(window.Calk().alternatives(1).kostnadt, 5000);
}

// The "?" under the chart says again what the last "?" of the table said; before any, the window's help.
TEST_F(AlternativesWindows, TheHelpUnderTheChartSaysAgainWhatTheLastHelpSaid) {
    AlternativesWindow window(workspace, nullptr);
    window.show();
    QToolButton* strip = nullptr;
    QList<QToolButton*> table;
    for (QToolButton* button : window.findChildren<QToolButton*>()) {
        if (!button->property("helpButton").toBool()) continue;
        // The button under the chart is a direct child of the window, while those of the table sit
        // in a container; the parent tells them apart.
        if (button->parentWidget() == &window)
            strip = button;
        else
            table << button;
    }
    ASSERT_TRUE(strip);
    // The third table button is used below because its text differs from the window's own help.
    ASSERT_GE(table.size(), 3);
    const auto says = [](QToolButton* button) {
        button->click();
        return button->whatsThis();
    };
    // This click must come before any table button is pressed, as the strip repeats the last help
    // given. The order of the clicks below matters for the same reason.
    const QString first = says(strip);
    const QString other = says(table[2]);
    ASSERT_NE(other, first);
    EXPECT_EQ(says(strip), other);
    EXPECT_EQ(first, says(table[0])) << "the window's own help";
}

// A description typed counts at once: an OK straight after keeps it.
TEST_F(AlternativesWindows, ADescriptionTypedJustBeforeOkIsKept) {
    AlternativesWindow window(workspace, nullptr);
    window.show();
    // No Enter follows: unlike the numbers, a description reaches the model from typing alone.
    type(window, "Descript1", "Bergvärme");
    window.accept();
    EXPECT_EQ(workspace.project().economy.MultiCalc.alternatives(1).Descript, "Bergvärme");
}

// Fewer alternatives that leave the reference out take A as the reference: the differences shown are against
// one that is shown.
TEST_F(AlternativesWindows, FewerAlternativesThatLeaveTheReferenceOutCompareWithA) {
    // Reference 2 is C. With two alternatives left, only columns 0 and 1 exist, so the reference
    // falls back to 0.
    workspace.change([](Project& p) { p.economy.MultiCalc.Reference = 2; });
    AlternativesWindow window(workspace, nullptr);
    window.show();
    User user;
    // What to do in the dialog is registered before the action opens it.
    user.inDialog(confirmed([](QDialog& options) { choose(options, "NrOfSim", 2); }));
    window.findChild<QAction*>("MnuEgenskaper")->trigger();
    EXPECT_EQ(window.Calk().NrCol, 2);
    EXPECT_EQ(window.Calk().Reference, 0);
    EXPECT_EQ(shownText(window, "Destcsk1"), "B - A");
}

// What is typed counts on Enter alone, as the hint says: leaving the box by Tab, or OK, keeps the value that
// was there.
TEST_F(AlternativesWindows, ATypedValueCountsOnlyOnEnter) {
    AlternativesWindow window(workspace, nullptr);
    window.show();
    // The window is made the active one so that its boxes can hold keyboard focus.
    QApplication::setActiveWindow(&window);
    const float energy = window.Calk().alternatives(1).energivE;
    // The value typed below must differ from the one held, or the test could not see whether it
    // had been taken.
    ASSERT_NE(energy, 40);
    type(window, "energy715_1", "40");
    QFocusEvent tab(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&control<QLineEdit>(window, "energy715_1"), &tab);
    EXPECT_EQ(window.Calk().alternatives(1).energivE, energy);
    enter(window, "energy715_1", "40");
    EXPECT_EQ(window.Calk().alternatives(1).kostnadE, 60'000) << "40 MWh at 1.5 kr/kWh";
    EXPECT_EQ(shownText(window, "cost715_1"), "60000");
    // C's heat is typed but not confirmed, and its box still has the focus at OK. The project must
    // keep 110, while B's confirmed 40 goes through.
    type(window, "energy722_2", "100");
    control<QLineEdit>(window, "energy722_2").setFocus();
    window.accept();
    EXPECT_EQ(workspace.project().economy.MultiCalc.alternatives(2).energivh, 110);
    EXPECT_EQ(workspace.project().economy.MultiCalc.alternatives(1).energivE, 40);
}

// With the central prices in force, the costs that the window opens with are those of the prices it shows.
TEST_F(AlternativesWindows, CentralPricesCountFromTheOpening) {
    // A reference into the settings, so the lines below change the settings themselves before the
    // window reads them.
    CostSettings& central = workspace.settings().costs;
    central.CostSame = true;
    central.EnergyCostHeat = 1.1f;
    workspace.change([](Project& p) {
        Alternative& first = p.economy.MultiCalc.alternatives(0);
        // One MWh at A's own price of 1 would cost 1000; 1100 shows that the central price of 1.1
        // was used.
        first.energivh = 1;  // MWh
        first.EnergyCostH = 1;
    });
    AlternativesWindow window(workspace, nullptr);
    window.show();
    EXPECT_EQ(shownText(window, "price722_0"), "1" + QString(decimalSign()) + "1");
    EXPECT_EQ(window.Calk().alternatives(0).kostnadh, 1100);  // 1 000 kWh at 1.1
    // B's 50 MWh at the central electricity price of 1.6 cost 80 000, against 75 000 at the
    // model's own 1.5.
    EXPECT_EQ(window.Calk().alternatives(1).kostnadE, 50 * 1600);
}

TEST_F(AlternativesWindows, ATypedCostStandsUntilBack) {
    AlternativesWindow window(workspace, nullptr);
    window.show();
    enter(window, "cost715_1", "70000");
    // The energy gives way to a marker value, which tells that the cost was typed and is no longer
    // amount times price.
    EXPECT_EQ(window.Calk().alternatives(1).energivE, typedCost);
    EXPECT_EQ(window.Calk().alternatives(1).kostnadE, 70'000);
    EXPECT_FALSE(control(window, "energy715_1").isVisibleTo(&window));
    EXPECT_FALSE(control(window, "price715_1").isVisibleTo(&window)) << "no price without an energy";
    EXPECT_TRUE(control(window, "back715_1").isVisibleTo(&window));
    // A second typed cost must not replace the remembered energy with the marker; going back still
    // gives 50 MWh and 50 × 1500 = 75 000.
    enter(window, "cost715_1", "71000");
    click(window, "back715_1");
    EXPECT_EQ(window.Calk().alternatives(1).energivE, 50) << "the energy before the first typed cost";
    EXPECT_EQ(window.Calk().alternatives(1).kostnadE, 75'000);
    // Cancelling drops the window's copy, so the project still holds the alternatives it was set
    // up with.
    window.reject();
    EXPECT_EQ(workspace.project().economy.MultiCalc.alternatives, heatPumpQuestion().alternatives);
}

TEST_F(AlternativesWindows, AYearlyHeatCostOfSeveralUnitsHasNeitherEnergyNorPrice) {
    workspace.change([](Project& p) {
        Alternative& first = p.economy.MultiCalc.alternatives(0);
        // With the yearly mark below, this is a sum of money and is taken as it is. Read as MWh at
        // a price of 1 it would cost 170 945 000.
        first.energivh = 170'945;
        first.EnergyCostH = 1;
        first.EnergyCostHPrim = -1;
        p.economy.MultiCalc.alternatives(2).EnergyCostHPrim = -0.5f;
    });
    AlternativesWindow window(workspace, nullptr);
    window.show();
    EXPECT_FALSE(control(window, "energy722_0").isVisibleTo(&window));
    EXPECT_FALSE(control(window, "price722_0").isVisibleTo(&window));
    EXPECT_TRUE(control(window, "price722_1").isVisibleTo(&window)) << "B is priced per kWh";
    // Only -1 marks a yearly cost; any other price below zero leaves C its energy and price.
    EXPECT_TRUE(control(window, "energy722_2").isVisibleTo(&window));
    EXPECT_TRUE(control(window, "price722_2").isVisibleTo(&window));
    EXPECT_EQ(window.Calk().alternatives(0).kostnadh, 170'945);
}

TEST_F(AlternativesWindows, EnterDataTakesTheEnergiesOfTheLastRun) {
    AlternativesWindow window(workspace, nullptr);
    // Option 0 takes the energies from the last run, and SetData(2) puts them into the third
    // alternative, C.
    window.Calk().FetchOption = 0;
    window.SetData(2);
    const ::Run& run = *workspace.run();
    const double area = workspace.project().building.Bv_Totalyta;
    const auto& heat = run.RunResult[Term::TotalHeat];
    // Results are in Wh per square metre. Times the area this is cut to whole kWh and then turned
    // into MWh: 12 345 678 Wh gives 12 345 kWh and 12.345 MWh. Doubles keep the cut from being
    // upset by float rounding.
    const double mwh =
        std::floor(area * (double(heat.Ene(DayPart::Day)) + heat.Ene(DayPart::Night)) / 1000) / 1000;
    EXPECT_FLOAT_EQ(window.Calk().alternatives(2).energivh, float(mwh));
    EXPECT_GT(mwh, 1);
}

TEST_F(AlternativesWindows, HeatFromTheOneSupplyUnitIsItsBoughtMegawattHours) {
    // Counted in MWh, the unit buys 1 000 kWh an amount; with the energy content left at 1, an amount is a
    // kWh.
    for (const float kwhPerAmount : {1000.0f, 1.0f}) {
        workspace.change([&](Project& p) {
            p.HeatingSystem.units.resize(1);
            p.HeatingSystem.units[0].sort = "MWh";
            p.HeatingSystem.units[0].Energy = kwhPerAmount;
        });
        AlternativesWindow window(workspace, nullptr);
        window.Calk().FetchOption = 1;
        window.SetData(2);
        const UnitResults& unit = workspace.run()->supply.units.at(0);
        const float produced = unit.yearly(EnergyStep::Produced);
        const float efficiency = workspace.project().HeatingSystem.units[0].Efficiency;
        EXPECT_GT(produced, 10'000);
        // Bought heat is produced heat over efficiency, turned from kWh into MWh: 20 000 kWh at
        // 0.8 gives 25 MWh. The expected value does not contain the energy per amount, so both
        // passes of the loop must agree with it.
        EXPECT_NEAR(window.Calk().alternatives(2).energivh, produced / efficiency / 1000, produced * 1e-8)
            << kwhPerAmount;
        EXPECT_EQ(window.Calk().alternatives(2).EnergyCostHPrim, 0) << "priced per kWh as the other heat";
    }
}

}  // namespace

TEST(AlternativesOptions, EachWayToFetchAndEachChartHasItsOwnHelp) {
    AlternativesOptions options(MultiCalkyl{}, false, nullptr);
    options.show();
    // Help texts are paired with buttons by position, so the buttons' order within a group counts,
    // and the size check must hold before the loop indexes them.
    const std::pair<const char*, QList<int>> groups[] = {{"FetchShoice", {3649, 3650}},
                                                         {"DiagraphOption", {3651, 3652, 3653, 3654}}};
    for (const auto& [name, texts] : groups) {
        const QList<QToolButton*> buttons = options.findChild<QWidget*>(name)->findChildren<QToolButton*>();
        ASSERT_EQ(buttons.size(), texts.size()) << name;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            buttons[i]->click();
            EXPECT_EQ(buttons[i]->whatsThis(), popUpText(Strings(texts[i]))) << name << i;
        }
    }
}

TEST(AlternativesOptions, ComparingSeveralStartsFromTwoAndOneIsOnTheList) {
    MultiCalkyl model;
    model.NrCol = 4;
    AlternativesOptions options(model, false, nullptr);
    options.show();
    click(options, "AnalyseType0");
    EXPECT_EQ(options.draft().NrCol, 1);
    // Going back to several does not bring back the 4 that the model came with; it starts over at
    // 2.
    click(options, "AnalyseType1");
    EXPECT_EQ(options.draft().NrCol, 2);
    choose(options, "NrOfSim", 1);
    EXPECT_EQ(options.draft().NrCol, 1);
}

TEST(AlternativesOptions, CentralPricesTickTheSamePriceOptionAndHoldIt) {
    MultiCalkyl model;
    model.EqualEnergyprice = 0;
    // The second argument says that central prices apply. It overrides the model's 0: the box is
    // ticked and locked, and OK hands back 1.
    AlternativesOptions options(model, true, nullptr);
    options.show();
    auto& same = control<QCheckBox>(options, "EqualEnergyprice");
    EXPECT_TRUE(same.isChecked());
    EXPECT_FALSE(same.isEnabled());
    ASSERT_TRUE(pressOk(options));
    EXPECT_EQ(options.draft().EqualEnergyprice, 1);
}

// Coloured bands lie behind the rows of each carrier, of the other maintenance and, while alternatives are
// compared, of the comparison with the reference.
TEST_F(AlternativesWindows, BandsLieBehindTheGroupsOfRows) {
    AlternativesWindow window(workspace, nullptr);
    window.show();
    const std::pair<int, QColor> bands[]{{722, {255, 128, 128}},   // Heat
                                         {715, {128, 255, 128}},   // Electricity
                                         {713, {0, 255, 255}},     // Cooling
                                         {712, {192, 192, 192}},   // Other maintenance
                                         {731, {255, 255, 192}}};  // Difference in ....
    for (const auto& [caption, colour] : bands) EXPECT_EQ(groundBeside(window, caption), colour) << caption;

    // The first window is already built, so the single alternative is looked at in a second one
    // made after the change.
    workspace.change([](Project& p) { p.economy.MultiCalc.NrCol = 1; });
    AlternativesWindow alone(workspace, nullptr);
    alone.show();
    EXPECT_EQ(groundBeside(alone, 722), QColor(255, 128, 128));
    EXPECT_FALSE(control(alone, "Destcsk0").isVisible()) << "nothing to compare";
}

TEST_F(EconomyWindows, TheCostTablesHeadTheirColumnsAndPutEachUnitAfterItsCell) {
    std::unique_ptr<EconomyWindow> window(comparingWindow(workspace));
    window->show();
    QStringList texts;
    for (const QLabel* label : window->findChildren<QLabel*>()) texts << label->text();
    for (int head : {717, 716, 786, 729}) EXPECT_TRUE(texts.contains(Strings(head))) << head;
    // A unit has its own label after the cell, so no caption may still carry one in square
    // brackets.
    EXPECT_TRUE(texts.filter("[").isEmpty()) << texts.filter("[").join(" | ").toStdString();
    const auto unitAfter = [&](const char* cell) {
        // A cell and its unit share a small box of their own: the cell is item 0 of its layout and
        // the unit label item 1. Another item placed between them would break this lookup.
        const QWidget* box = window->findChild<QWidget*>(cell)->parentWidget();
        return qobject_cast<QLabel*>(box->layout()->itemAt(1)->widget())->text();
    };
    const QString perYear = Strings(-7) + Strings(711);
    // The two tables number their columns differently: the yearly cost is column 2 for the
    // building and column 3 for the reference, and the percentage the other way round.
    const std::pair<const char*, QString> units[] = {
        {"row00", "MWh"}, {"row01", Strings(-6)}, {"row02", perYear}, {"row03", "%"},
        {"ref00", "MWh"}, {"ref02", "%"},         {"ref03", perYear}, {"kostnadt", perYear}};
    for (const auto& [cell, unit] : units) EXPECT_EQ(unitAfter(cell), unit) << cell;
}
