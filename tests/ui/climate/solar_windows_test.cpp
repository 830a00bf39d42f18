#include <gmock/gmock.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>

#include "climate/climate.h"
#include "climate/hourly_year.h"
#include "climate/sites.h"
#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "printing/climate/solar_graph.h"
#include "project/envelope/storage_class.h"
#include "project/project.h"
#include "results/run.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "support/gui/steps.h"
#include "support/gui/test_workspace.h"
#include "ui/climate/commands.h"
#include "ui/climate/hourly_radiation_window.h"
#include "ui/climate/radiation_curve_editor.h"
#include "ui/climate/solar_graph_window.h"
#include "ui/climate/solar_load_window.h"
#include "ui/climate/sun_data_table.h"
#include "ui/climate/user_climate_window.h"

TEST(SolarLoadWindow, OlderValuesRoundedCellsAndCommit) {
    TestWorkspace workspace;
    const SolarLoadTable before = workspace.project().solarLoad;
    open(workspace, editSolarLoad, cancelled([](QDialog& dialog) {
             auto& window = static_cast<SolarLoadWindow&>(dialog);
             window.choose(SolarSurface::East, StorageClass::Heavy);
             window.loadOld();
             window.refresh();
             EXPECT_EQ(shownText(window, "latitude30"), "60");
             EXPECT_TRUE(captionsIn(window).contains("Original, solens del på dagtid = 60 %"))
                 << captionsIn(window).join('|').toStdString();
             EXPECT_TRUE(captionsIn(window).contains("Lätt byggnad"));
         }));
    EXPECT_EQ(workspace.project().solarLoad, before);

    open(workspace, editSolarLoad, confirmed([](QDialog& dialog) {
             auto& window = static_cast<SolarLoadWindow&>(dialog);
             window.choose(SolarSurface::South, StorageClass::Normal);
             window.refresh();
             type(window, "latitude50", "72,5");  // halves go to the even number
             type(window, "latitude51", "73.5");
             type(window, "storageFactor", "0.3");
             window.sameInAllDirections();
         }));
    const SolarLoadTable& after = workspace.project().solarLoad;
    EXPECT_EQ(after.Pv_SolLastFlyttningFacLat(Radiation::Direct, SolarSurface::South, Season::Summer,
                                              StorageClass::Normal, 5),
              72);
    EXPECT_EQ(after.Pv_SolLastFlyttningFacLat(Radiation::Diffuse, SolarSurface::South, Season::Summer,
                                              StorageClass::Normal, 5),
              74);
    for (SolarSurface surface : SolarSurfaces{})
        EXPECT_FLOAT_EQ(after.Kv_SolarStorageFactor(StorageClass::Normal, surface), 0.3f);
    EXPECT_NE(after.Kv_SolarStorageFactor(StorageClass::Heavy, SolarSurface::East), 0.3f);
}

// The factor blends each day's sun with the mean day's: beyond 1 the sunny days would give negative sun,
// below 0 more than their own.
TEST(SolarLoadWindow, TheStorageFactorLiesBetweenNoStorageAndTheMeanDay) {
    TestWorkspace workspace;
    SolarLoadWindow window(workspace, nullptr);
    window.choose(SolarSurface::South, StorageClass::Normal);
    window.refresh();
    const auto factor = [&window] {
        return window.draft().Kv_SolarStorageFactor(StorageClass::Normal, SolarSurface::South);
    };
    const float before = factor();
    for (const char* typed : {"1,5", "-0,5"}) {
        type(window, "storageFactor", typed);
        EXPECT_FLOAT_EQ(factor(), before) << typed;
    }
    type(window, "storageFactor", "1");
    EXPECT_FLOAT_EQ(factor(), 1);
}

TEST(SolarLoadWindow, StandsBesideTheMainWindowOnceInItsOwnWords) {
    TestWorkspace workspace;
    const InEnglish english;
    QWidget main;
    editSolarLoad(&main, workspace);
    editSolarLoad(&main, workspace);
    const auto open = main.findChildren<SolarLoadWindow*>();
    ASSERT_EQ(open.size(), 1);
    EXPECT_FALSE(open[0]->isModal());
    EXPECT_EQ(open[0]->windowTitle(), "Sollastfördelning");
    const QStringList captions = captionsIn(*open[0]);
    for (const char* caption :
         {"Återställ standard värden", "Direkt strålning", "Lattitude", "Sol", "Sommar"})
        EXPECT_TRUE(captions.contains(caption)) << caption;
    EXPECT_FALSE(captions.filter(QRegularExpression("^Andel av sol = [0-9]+%$")).isEmpty())
        << captions.join('|').toStdString();
    open[0]->close();
}

TEST(SolarLoadWindow, RecommendsByStorageAndCurtains) {
    struct Case {
        float store;
        float curtains;
        StorageClass recommended;
    };
    for (const Case& c : {Case{299'999, 0, StorageClass::Light}, Case{300'000, 0.5f, StorageClass::Normal},
                          Case{1'250'000, 0, StorageClass::Normal}, Case{1'250'001, 0, StorageClass::Heavy},
                          Case{500'000, 0.51f, StorageClass::None}}) {
        TestWorkspace workspace;
        workspace.change([&](Project& p) {
            p.building.Lv_MaxStoreEffekt = c.store;
            p.building.windows.Lv_InternalShade = c.curtains;
        });
        SolarLoadWindow window(workspace, nullptr);
        window.show();
        EXPECT_EQ(window.recommended(), c.recommended) << c.store;
        // The recommended kind stands out in light red, and the building's own is the one chosen.
        const int kind = static_cast<int>(c.recommended);
        EXPECT_THAT(control(window, "storage" + QString::number(kind)).styleSheet().toStdString(),
                    testing::HasSubstr("#ffc0c0"))
            << c.store;
        EXPECT_THAT(
            control(window, "storage" + QString::number(kind == 0 ? 1 : 0)).styleSheet().toStdString(),
            testing::Not(testing::HasSubstr("#ffc0c0")));
    }
    EXPECT_EQ(SolarLoadWindow::olderDayShare(StorageClass::Heavy, SolarSurface::East), 60);
    EXPECT_EQ(SolarLoadWindow::olderDayShare(StorageClass::None, SolarSurface::South), 83);
}

TEST(SunDataTable, TemperatureClassAndFacadeWeights) {
    TestWorkspace workspace;
    SunDataTable table(workspace, nullptr);
    struct Case {
        double typed, table;
    };
    for (const Case& c : {Case{20.3, 20}, Case{-0.3, -0.5}, Case{75, 0}, Case{-60, 0}, Case{50, 50}}) {
        table.draft().temperature = c.typed;
        EXPECT_DOUBLE_EQ(table.tableTemperature(), c.table) << c.typed;
    }
    table.draft().temperature = 10;
    // At angle 0 each facade takes its own direction only; turned a quarter, the south facade takes the sun
    // of a side.
    EXPECT_GT(table.gain(Facade::South, Direction::South, Radiation::Direct), 0);
    EXPECT_EQ(table.gain(Facade::South, Direction::West, Radiation::Direct), 0);
    table.draft().angle = 90;
    EXPECT_NEAR(table.gain(Facade::South, Direction::South, Radiation::Direct), 0, 1e-6);
    EXPECT_GT(table.gain(Facade::South, Direction::West, Radiation::Direct) +
                  table.gain(Facade::South, Direction::East, Radiation::Direct),
              0);
    // Without ground reflection the diffuse value is the curve's own.
    table.draft().reflectance = 0;
    const double diffuse = table.radiation(Direction::South, Radiation::Diffuse);
    table.draft().reflectance = 0.2;
    EXPECT_NEAR(table.radiation(Direction::South, Radiation::Diffuse),
                diffuse + 0.2 * (diffuse + table.radiation(Direction::South, Radiation::Direct)), 1e-4);
}

TEST(SunDataTable, TheMatrixNamesItsDirectionsAndTheLabelTellsTheTableTemperature) {
    TestWorkspace workspace;
    const InLanguage estonian(estonianLanguage, ',');
    SunDataTable table(workspace, nullptr);
    table.show();
    EXPECT_EQ(table.windowTitle(), "") << "the window has no title";
    QSet<QString> heads;
    QStringList labels;
    for (const QLabel* label : table.findChildren<QLabel*>()) {
        if (label->text().endsWith("\nOtsene")) heads << label->text();
        labels << label->text();
    }
    EXPECT_EQ(heads, (QSet<QString>{"lõuna\nOtsene", "ida\nOtsene", "lääs\nOtsene", "põhi\nOtsene"}));
    EXPECT_TRUE(labels.contains("Temp = 50 °C"));
    table.draft().temperature = -0.3;
    table.refresh();
    EXPECT_TRUE(captionsIn(table).contains("Temp = -0,5 °C"));
}

// The temperature's label is a numbered text, in the language chosen as the angle's and the reflectance's
// are.
TEST(SunDataTable, TheTemperatureLabelReadsInTheLanguageChosen) {
    TestWorkspace workspace;
    for (const auto& [language, sign, label] : {std::tuple{englishLanguage, '.', "Temperature = 50 °C"},
                                                {germanLanguage, ',', "Temperatur = 50 °C"}}) {
        const InLanguage chosen(language, sign);
        SunDataTable table(workspace, nullptr);
        table.show();
        EXPECT_TRUE(captionsIn(table).contains(label)) << captionsIn(table).join('|').toStdString();
    }
}

// The radiation rows take their unit after the two radiation columns, before the factor columns.
TEST(SunDataTable, TheUnitStandsWithTheRadiationNotTheFactors) {
    TestWorkspace workspace;
    SunDataTable table(workspace, nullptr);
    table.show();
    const auto leftOf = [&](const QLabel* label) { return label->mapTo(&table, QPoint(0, 0)).x(); };
    const QLabel* diffuse = nullptr;
    const QLabel* shading = nullptr;
    QList<const QLabel*> units;
    for (const QLabel* label : table.findChildren<QLabel*>()) {
        if (label->text() == Strings(614)) diffuse = label;
        if (label->text() == Strings(3001)) shading = label;
        if (label->text() == "W/m²") units << label;
    }
    ASSERT_TRUE(diffuse && shading);
    ASSERT_EQ(units.size(), 4);
    for (const QLabel* unit : units) {
        EXPECT_GE(leftOf(unit), leftOf(diffuse) + diffuse->width());
        EXPECT_LT(leftOf(unit) + unit->width(), leftOf(shading) + shading->width());
    }
}

// The angle and the reflectance are the building's once typed: the close box keeps them as OK does. The only
// button is OK.
TEST(SunDataTable, OkStoresTheAngleTurnedIntoAFullCircle) {
    TestWorkspace workspace;
    open(workspace, showSunData, confirmed([](QDialog& dialog) {
             EXPECT_EQ(static_cast<SunDataTable&>(dialog).buttonBox()->buttons().size(), 1);
             type(dialog, "angle", "-10");
         }));
    EXPECT_FLOAT_EQ(workspace.project().building.Omgivning.ByggnadsVinkel, 350);
    // A change of the project, to be saved and calculated as any other.
    EXPECT_EQ(workspace.actions.size(), 1);
    open(workspace, showSunData, [](QDialog& dialog) {
        type(dialog, "reflectance", "1,5");
        dialog.reject();  // the close box
    });
    EXPECT_FLOAT_EQ(workspace.project().building.Kv_MarkReflektion, 1.5f);
    EXPECT_EQ(workspace.actions.size(), 2);
}

TEST(SunHeight, TakesAnyDateAndHourAndClosesOnOk) {
    // Nothing is computed from the boxes, so no month, day or hour is refused. They open with their own
    // texts, and no unit stands beside them.
    SunHeight dialog(nullptr);
    dialog.show();
    const QStringList shown{shownText(dialog, "Lattitud"), shownText(dialog, "Longiitud"),
                            shownText(dialog, "Månad"), shownText(dialog, "Dag"), shownText(dialog, "timma")};
    EXPECT_EQ(shown, (QStringList{"100", "100", "1", "1", "12"}));
    EXPECT_FALSE(captionsIn(dialog).join("").contains("°"));
    type(dialog, "Månad", "13");
    type(dialog, "Dag", "32");
    type(dialog, "timma", "25");
    EXPECT_TRUE(pressOk(dialog));
}

TEST(SolarGraph, AxisTopsAndSteps) {
    struct Case {
        double largest, top, step;
    };
    for (const Case& c : {Case{0, 0.1, 0.01}, Case{2, 2, 1}, Case{2.01, 5, 1}, Case{5, 5, 1}, Case{10, 10, 1},
                          Case{0.7, 1, 0.1}, Case{3684, 5000, 1000}}) {
        const auto [top, step] = solarAxis(c.largest);
        EXPECT_DOUBLE_EQ(top, c.top) << c.largest;
        EXPECT_NEAR(step, c.step, 1e-12) << c.largest;
    }
}

TEST(SolarGraph, SeriesNeverFallsAboveFiveDegrees) {
    TestWorkspace workspace;
    const ::Run& run = *workspace.run();
    const QList<double> series = solarSeries(run, 600, {.kind = SolarGraphChoice::Direct, .surface = 1});
    const int low = run.statistics.Kl_LowClass(DayPart::WholeDay);
    for (int i = 1; i < series.size(); ++i)
        if (low + i > 10) {
            EXPECT_GE(series[i], series[i - 1]) << low + i;
        }
}

TEST(UserClimatePattern, FixedValueAndLowerLimit) {
    TestWorkspace workspace;
    const TempLimits stretch = workspace.climate().Kv_HeavyTempLimits(DayPart::Day, 40);
    UserClimateWindow window(workspace, nullptr);
    window.choose(1, 1);  // the day part's fictive temperature
    type(window, "level", "10,25");
    window.apply(0);
    const UserClimateTables& t = window.tables();
    for (int series = 2; series <= 5; ++series) EXPECT_EQ(t.counts(DayPart::Day, series, 20), 3650);
    EXPECT_EQ(t.Kl_LowClass(DayPart::Day), 20);
    EXPECT_EQ(t.Kv_FikPartOfYear(DayPart::Day, 19), 0);
    EXPECT_EQ(t.Kv_FikPartOfYear(DayPart::Day, 20), 100);
    EXPECT_EQ(t.Kv_SeriesTempRange(DayPart::Day, 2, 40), 10.25f);
    const HeavinessClassHours& original = workspace.climate().Kl_ClassHoursHeavy;
    EXPECT_EQ(t.counts(DayPart::Day, 1, 0), original(DayPart::Day, 1, 0));  // the outdoor series stays

    // A lower limit moves every colder hour of the night's outdoor temperature into its class, once.
    window.choose(2, 2);
    click(window, Strings(3102));  // A value whenever it is colder
    type(window, "coldLevel", "0");
    window.apply(1);
    long colder = 0;
    for (int c = -100; c <= 0; ++c) colder += original(DayPart::Night, 1, c);
    EXPECT_EQ(window.tables().counts(DayPart::Night, 1, 0), colder);
    EXPECT_EQ(window.tables().counts(DayPart::Night, 1, -1), 0);
    const UserClimateTables once = window.tables();
    window.apply(1);
    EXPECT_EQ(window.tables().counts, once.counts);
    UserClimateTables copy = once;
    EXPECT_THROW(DoOneTemp(copy, DayPart::Day, PatternKind::Outdoor, 60), Error);
    // The pattern is the window's own: the climate that every later year is calculated with keeps its
    // temperatures of the heaviness series.
    EXPECT_EQ(workspace.climate().Kv_HeavyTempLimits(DayPart::Day, 40).highest, stretch.highest);
    EXPECT_EQ(workspace.climate().Kv_HeavyTempLimits(DayPart::Day, 40).lowest, stretch.lowest);
}

TEST(UserClimatePattern, LevelCountFillsTheLevelList) {
    TestWorkspace workspace;
    UserClimateWindow window(workspace, nullptr);
    struct Case {
        const char* typed;
        int entries;  ///< -1 where the hint shows
    };
    // 2.5 rounds to the even 2; 1 shows the hint and keeps the list as it was.
    for (const Case& c : {Case{"3", 3}, Case{"1", -1}, Case{"2.5", 2}, Case{"abc", -1}, Case{"40000", -1}}) {
        window.setLevelCount(c.typed);
        EXPECT_EQ(window.levelEntries(), c.entries) << c.typed;
    }
    window.setLevelCount("1");
    window.setLevelCount("3");
    EXPECT_EQ(window.levelEntries(), 3);
}

TEST(UserClimatePattern, CurveButtonsShowTheirPanelAndCloseTheChoicesForGood) {
    TestWorkspace workspace;
    for (const char* button : {"ImpK", "ExpK"}) {
        UserClimateWindow window(workspace, nullptr);
        window.show();
        const QWidget& box = control<QCheckBox>(window, "ImpExportChois3");
        EXPECT_FALSE(box.isVisible());
        click(window, button);
        EXPECT_TRUE(box.isVisible()) << button;
        // Neither of the panel's buttons takes it away again.
        click(window, "ImpExportOk");
        click(window, "ImpExportCancel");
        EXPECT_TRUE(box.isVisible()) << button;
        for (const char* choice : {"period0", "kinds2", "mode3"})
            EXPECT_FALSE(control<QRadioButton>(window, choice).isEnabled()) << button << choice;
        EXPECT_TRUE(control<QRadioButton>(window, "scale0").isEnabled()) << button;
        EXPECT_TRUE(control(window, "applyLevel").isEnabled()) << button << ": the mode's panel stays open";
    }
}

/// The lower-limit, level and upper-limit panels give their temperatures in "grC".
TEST(UserClimatePattern, ThePanelsBesideTheFixedValueGiveTheirTemperaturesInGrC) {
    TestWorkspace workspace;
    UserClimateWindow window(workspace, nullptr);
    window.show();
    EXPECT_EQ(captionsIn(window).filter(QRegularExpression("^grC$")).size(), 3);
}

/// The choices of both kinds and both parts and the frame of the lock read as the window gives them.
TEST(UserClimatePattern, ItsChoicesAndTheLockReadAsTheWindowGivesThem) {
    TestWorkspace workspace;
    UserClimateWindow window(workspace, nullptr);
    window.show();
    EXPECT_EQ(shownText(window, "period0"), "Dag och Nattperiod");
    EXPECT_EQ(shownText(window, "kinds0"), "Fiktivtemperatur och Utetemperatur");
    QStringList frames;
    for (const QGroupBox* frame : window.findChildren<QGroupBox*>()) frames << frame->title();
    EXPECT_TRUE(frames.contains("Lås utetemperaturen till....")) << frames.join('|').toStdString();
}

/// The scale's ends are open whichever scale is chosen: typed under the automatic scale, they stand when
/// the scale is made manual.
TEST(UserClimatePattern, TheScaleEndsStayOpenUnderTheAutomaticScale) {
    TestWorkspace workspace;
    UserClimateWindow window(workspace, nullptr);
    window.show();
    for (const char* scale : {"scale0", "scale1"}) {
        click(window, scale);
        EXPECT_TRUE(control(window, "maxv").isEnabled()) << scale;
        EXPECT_TRUE(control(window, "minv").isEnabled()) << scale;
    }
    click(window, "scale0");  // automatic
    type(window, "maxv", "15");
    click(window, "scale1");
    EXPECT_EQ(shownText(window, "maxv"), "15");
}

/// Apply and Leave close the window, and OK leaves it as it is.
TEST(UserClimatePattern, ApplyAndLeaveCloseTheWindowAndOkDoesNothing) {
    TestWorkspace workspace;
    for (const char* button : {"Aktivate", "Cancel", "ok"}) {
        UserClimateWindow window(workspace, nullptr);
        window.show();
        EXPECT_EQ(control<QPushButton>(window, "Aktivate").text(), "Verkställ");
        EXPECT_EQ(control<QPushButton>(window, "Cancel").text(), "Lämna menyn");
        EXPECT_EQ(control<QPushButton>(window, "ok").text(), "Ok");
        EXPECT_EQ(window.findChildren<QPushButton*>("ok").size(), 1) << "one row of three";
        click(window, button);
        EXPECT_EQ(window.isVisible(), QString(button) == "ok") << button;
    }
}

// OK stores the curves among the loaded climate's, in the slice of the building's glass alone. The project
// file does not hold them: the project stays as it was, and the results stay those of the curves before until
// the next calculation.
TEST(RadiationCurveEditor, DefaultsLeaveTheHorizontalAndOkStoresTheCurvesWithoutARun) {
    TestWorkspace workspace;
    const GlassReflection glass = workspace.project().building.windows.Kl_ReflectionKind;
    const SolarCurves before = workspace.climate().Kv_SolarCurve;
    const ClimateIdentity site = workspace.project().site.climate;
    const float heat = workspace.run()->RunResult[Term::TotalHeat].Ene(DayPart::WholeDay);
    RadiationCurveEditor editor(workspace, nullptr);
    editor.restoreDefaults();
    EXPECT_EQ(editor.draft()(Radiation::Direct, Direction::Horizontal),
              before(glass, Radiation::Direct, Direction::Horizontal));
    EXPECT_EQ(editor.draft()(Radiation::Direct, Direction::South).lowLevel, 2308);
    EXPECT_FLOAT_EQ(editor.draft()(Radiation::Diffuse, Direction::North).coefficients(4), 0.0024f);
    EXPECT_EQ(workspace.climate().Kv_SolarCurve(glass, Radiation::Direct, Direction::South).lowLevel, 2308);
    editor.zeroAll();
    editor.accept();
    for (GlassReflection set : reflections)
        for (Radiation kind : radiationKinds)
            for (Direction d : directions)
                EXPECT_EQ(workspace.climate().Kv_SolarCurve(set, kind, d),
                          set == glass ? SolarCurve{} : before(set, kind, d));
    EXPECT_EQ(workspace.project().site.climate, site);
    EXPECT_EQ(workspace.edits, 0u);
    EXPECT_EQ(workspace.run()->RunResult[Term::TotalHeat].Ene(DayPart::WholeDay), heat);
}

// The diagram spans -50..+55 °C and 0..10500 with nothing beside it: blue from its left edge and its top, the
// last 5 K left unpainted, and no scale or caption.
TEST(RadiationCurveEditor, TheDiagramFillsItsBoxFromTheLeftEdgeAndHasNoText) {
    TestWorkspace workspace;
    RadiationCurveEditor editor(workspace, nullptr);
    const QImage image = renderImage([&](const Canvas& canvas) { editor.draw(canvas); }, {210, 105}, 1);
    EXPECT_EQ(image.pixelColor(1, 1), QColor(0, 0, 255)) << "-49.5 °C at the top";
    EXPECT_EQ(image.pixelColor(1, 100), QColor(0, 0, 255)) << "-49.5 °C near 0";
    EXPECT_EQ(image.pixelColor(207, 50), QColor(Qt::white)) << "+53.5 °C is not painted";
    const auto wordsOf = [&](bool withDiagram) {
        QStringList words;
        for (const PrintedWord& word : printedWords(workspace, [&](PrintJob& job) {
                 const Page page = job.newPage({QString("Solkurvor")});
                 if (withDiagram) editor.draw(page.canvas().part(QRectF(2, 5, 15, 10)));
             }))
            words << word.text;
        return words;
    };
    EXPECT_EQ(wordsOf(true), wordsOf(false));
}

// The curve editor has no Cancel: its close box leaves it; the solar-load table keeps its Swedish row.
TEST(RadiationCurveEditor, HasOnlyOkAndTheSolarLoadsOkAndAvbryt) {
    const InEnglish english;
    TestWorkspace workspace;
    RadiationCurveEditor editor(workspace, nullptr);
    SolarLoadWindow loads(workspace, nullptr);
    editor.show(), loads.show();
    EXPECT_EQ(editor.buttonBox()->buttons().size(), 1);
    EXPECT_EQ(editor.buttonBox()->button(QDialogButtonBox::Ok)->text(), "OK");
    const QStringList captions = captionsIn(loads);
    EXPECT_TRUE(captions.contains("Ok") && captions.contains("Avbryt")) << captions.join(", ").toStdString();
    editor.adopt();
    EXPECT_EQ(workspace.actions.last(), "Editsun");  // the backup note, in every language
}

TEST(RadiationCurveEditor, OkKeepsTheEditedCurves) {
    TestWorkspace workspace;
    const float heat = workspace.run()->RunResult[Term::TotalHeat].Ene(DayPart::WholeDay);
    const ClimateIdentity site = workspace.project().site.climate;
    open(workspace, editRadiationCurves,
         confirmed([](QDialog& dialog) { click(dialog, Strings(646)); }));  // Zero
    EXPECT_EQ(workspace.project().site.climate, site);
    EXPECT_EQ(workspace.climate().Kv_SolarCurve(workspace.project().building.windows.Kl_ReflectionKind,
                                                Radiation::Direct, Direction::South),
              SolarCurve{});
    EXPECT_EQ(workspace.run()->RunResult[Term::TotalHeat].Ene(DayPart::WholeDay), heat);
}

// "Återställ" writes the built-in curves at once, so a window closed without OK keeps them; what was typed
// and not kept is dropped, and the boxes show the kept horizontal curves again.
TEST(RadiationCurveEditor, RestoredCurvesStayWhenClosedWithoutOk) {
    enum Close { CloseBox, Escape };
    const struct {
        const char* name;
        QList<int> buttons;  // Återställ 643, Nollställ 646, in the order pressed
        Close close;
        bool restored;
    } cases[] = {
        {"restore, close box", {643}, CloseBox, true},
        {"zero, close box", {646}, CloseBox, false},
        {"restore, zero, Escape", {643, 646}, Escape, true},
        {"zero, restore, Escape", {646, 643}, Escape, true},
    };
    for (const auto& c : cases) {
        TestWorkspace workspace;
        const GlassReflection glass = workspace.project().building.windows.Kl_ReflectionKind;
        const auto curve = [&](Radiation kind, Direction d) {
            return workspace.climate().Kv_SolarCurve(glass, kind, d);
        };
        const SolarCurve horizontal = curve(Radiation::Direct, Direction::Horizontal);
        const SolarCurve south = curve(Radiation::Direct, Direction::South);
        const ClimateIdentity site = workspace.project().site.climate;
        RadiationCurveEditor editor(workspace, nullptr);
        editor.show();
        for (int button : c.buttons) click(editor, Strings(button));
        if (c.close == CloseBox) {
            QCloseEvent box;
            QCoreApplication::sendEvent(&editor, &box);
        } else {
            pressCancel(editor);
        }
        EXPECT_FALSE(editor.isVisible()) << c.name;
        EXPECT_EQ(workspace.project().site.climate, site) << c.name;
        if (!c.restored) {
            EXPECT_EQ(curve(Radiation::Direct, Direction::South), south) << c.name;
            continue;
        }
        // The south's direct curve and the north's diffuse one of the built-in table.
        const SolarCurve kept = curve(Radiation::Direct, Direction::South);
        EXPECT_EQ(kept.lowBreak, -13) << c.name;
        EXPECT_EQ(kept.lowLevel, 2308) << c.name;
        EXPECT_EQ(kept.highBreak, 24) << c.name;
        EXPECT_EQ(kept.highLevel, 3684) << c.name;
        EXPECT_FLOAT_EQ(kept.coefficients(1), -22.6F) << c.name;
        EXPECT_EQ(curve(Radiation::Diffuse, Direction::North).lowLevel, 220) << c.name;
        EXPECT_FLOAT_EQ(curve(Radiation::Diffuse, Direction::North).coefficients(4), 0.0024F) << c.name;
        // Not the zeros typed over it before the restoring.
        EXPECT_EQ(curve(Radiation::Direct, Direction::Horizontal), horizontal) << c.name;
    }
}

TEST(RadiationCurveEditor, SavingMovesTheProjectFolderToTheFile) {
    TestWorkspace workspace;
    const QTemporaryDir folder;
    RadiationCurveEditor editor(workspace, nullptr);
    editor.saveTo(folder.filePath("curves.dat"));
    EXPECT_TRUE(QFile::exists(folder.filePath("curves.dat")));
    EXPECT_EQ(QDir(workspace.settings().folders(FileKind::Project).Dir), QDir(folder.path()));
    EXPECT_GE(workspace.project().site.climate.Kl_SiteNr, 990001);
}

TEST(HourlyRadiationWindow, MonthRangesOfTheSvebyYear) {
    TestWorkspace workspace;
    HourlyRadiationWindow none(workspace, nullptr);
    EXPECT_FALSE(none.monthRange(0));
    workspace.change([](Project& p) { p.site.climate = svebyIdentity(findSvebySite("Kiruna")); });
    HourlyRadiationWindow window(workspace, nullptr);
    const auto year = window.monthRange(0);
    const auto january = window.monthRange(1);
    const auto july = window.monthRange(7);
    ASSERT_TRUE(year && january && july);
    EXPECT_LE(year->first, january->first);
    EXPECT_GE(year->second, july->second);
    EXPECT_LT(january->second, july->second);
    window.chooseMonth(7);
    EXPECT_EQ(window.chosenClass(), roundToInt((july->first + july->second) / 2.0));
}

/// A developer's window: its own name for a title, Swedish words in any language, no button row.
TEST(HourlyRadiationWindow, KeepsItsNameAndSwedishWordsInEnglish) {
    const InEnglish english;
    TestWorkspace workspace;
    HourlyRadiationWindow window(workspace, nullptr);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Hour_Radiation_Form");
    const QStringList captions = captionsIn(window);
    EXPECT_TRUE(captions.contains("Ortens klimat har inget timår: välj en Sveby-ort."));
    EXPECT_TRUE(captions.contains("Visa medelvärden"));
    EXPECT_TRUE(window.findChildren<QPushButton*>().empty());
}

// The window draws the hourly year that the site data hold: after a Sveby site's load the reference
// station's, whose sun the site's curves are made from. Hemavan's own year has colder days than Östersund's,
// its station.
TEST(HourlyRadiationWindow, DrawsTheHourlyYearOfTheSitesReferenceStation) {
    TestWorkspace workspace;
    workspace.change([](Project& p) { p.site.climate = svebyIdentity(findSvebySite("Hemavan")); });
    const ClimateClass& climate = workspace.climate();
    ASSERT_TRUE(climate.SVEBYFIL && climate.siteYear);
    const auto coldestClass = [](const SVEBY16_ClimateClass& year) {
        int c = -100;
        while (c < 100 && year.radiation.DayList(c).empty()) ++c;
        return c;
    };
    const int station = coldestClass(*climate.SVEBYFIL);
    ASSERT_LT(coldestClass(*climate.siteYear), station);
    HourlyRadiationWindow window(workspace, nullptr);
    window.show();
    ASSERT_TRUE(window.monthRange(0));
    EXPECT_EQ(window.monthRange(0)->first, station);
}

TEST(HourlyRadiationWindow, TheSidePanelWaitsForDayCurvesAndTheMeansHideTheDateMarkersForGood) {
    TestWorkspace workspace;
    workspace.change([](Project& p) { p.site.climate = svebyIdentity(findSvebySite("Kiruna")); });
    HourlyRadiationWindow window(workspace, nullptr);
    window.show();
    const RadiationTables& tables = workspace.climate().SVEBYFIL->radiation;
    const auto range = window.monthRange(0);
    ASSERT_TRUE(range);
    std::optional<int> single, several;
    for (int c = range->first; c <= range->second; ++c) {
        const std::size_t days = tables.DayList(c).size();
        if (days == 1 && !single) single = c;
        if (days >= 2 && !several) several = c;
    }
    ASSERT_TRUE(single && several);
    auto& scroll = control<QScrollBar>(window, "Temp_HScroll");
    if (tables.DayList(window.chosenClass()).size() < 2) {
        scroll.setValue(*single);  // one day draws no curve
        EXPECT_FALSE(window.sidePanelDrawn());
    }
    scroll.setValue(*several);
    EXPECT_TRUE(window.sidePanelDrawn());
    EXPECT_EQ(shownText(window, "Actual_Temp_Label"),
              formatNumber(*several / 2.0, u"0.0") + "°C");  // no blank before the unit

    EXPECT_TRUE(window.markersShown());
    click(window, "DrawSpecurves_Check");
    click(window, "DrawSpecurves_Check");
    EXPECT_FALSE(window.markersShown());
    EXPECT_FALSE(control(window, "DateOfCurve0").isVisible());
}

namespace {

TEST(UserClimatePattern, TheMenuBringsTheOpenWindowForwardAsItStands) {
    TestWorkspace workspace;
    QWidget main;
    showUserClimate(&main, workspace);
    auto* first = main.findChild<UserClimateWindow*>();
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->isModal());
    first->choose(1, 2);
    first->apply(0);
    const UserClimateTables applied = first->tables();
    showUserClimate(&main, workspace);
    const auto open = main.findChildren<UserClimateWindow*>();
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open[0]->tables().counts, applied.counts);
}

}  // namespace

namespace {

TEST(SolarGraph, PrintOpensThePanelOfPagesInItsOwnWords) {
    TestWorkspace workspace;
    const InEnglish english;
    SolarGraphWindow window(workspace, nullptr);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Solinstrålning vid olika utetemperaturer");
    EXPECT_EQ(shownText(window, "Vstr"), "Summa alla väderstreck");
    EXPECT_FALSE(control(window, "PrintDo").isVisible());
    click(window, "Print");
    EXPECT_TRUE(control(window, "PrintDo").isVisible());
    EXPECT_EQ(shownText(window, "PrintDo"), "Skriv ut");
    EXPECT_FALSE(control(window, "PrintDo").isEnabled()) << "no page ticked";
    click(window, "PrintVal2");
    EXPECT_TRUE(control(window, "PrintDo").isEnabled());
    EXPECT_EQ(window.pages(), QList<int>{2});
    click(window, "PrintCancel");
    EXPECT_FALSE(control(window, "PrintVal2").isVisible());

    window.choice() = {.kind = SolarGraphChoice::Direct, .surface = 2};
    window.resize(window.width() + 40, window.height());
    QApplication::processEvents();
    EXPECT_EQ(shownText(window, "Vstr"), "Summa alla väderstreck") << "a new size starts the lists again";
    EXPECT_EQ(shownText(window, "TypSolar"), "Värme i huset");
}

// The overview's graphs are 4500 × 2500 twips at 2.5 and 11 cm from the left and 4.5, 9, … 22.5 cm from the
// top; a surface's page has two of 5000 twips' height at 2.5 cm, 4.5 and 14.5 cm from the top. The legend of
// each stands as on screen, from two thirds of the span of temperatures with its top at 1.06 of the axis's
// top, in a graph that reaches 7 classes to the left and 4 to the right, 0.1 of the top above and below; the
// horizontal surface's legends in the overview stand further right, after its longer title. The paper's
// margins shift every word alike, so the legends are measured from the south surface's, a row lower.
TEST(SolarGraph, EachGraphLiesWhereItsPictureWouldOnThePaper) {
    TestWorkspace workspace;
    const ::Run& run = *workspace.run();
    const int x5 = static_cast<int>(std::floor(run.statistics.Kl_LowClass(DayPart::WholeDay) / 10.0)) * 10;
    const int x9 = static_cast<int>(std::ceil(run.statistics.Kl_HighClass(DayPart::WholeDay) / 10.0)) * 10;
    const double across = (7 + 2.0 / 3 * (x9 - x5)) / (x9 - x5 + 11.0);
    const double down = (1.1 - 1.06) / 1.2;
    const double cm = 2.54 / 1440;
    QMap<QString, QList<QPointF>> legends;  // by page and word, top to bottom
    for (const PrintedWord& word : printedWords(workspace, solarGraphPrintout(run, 600, {0, 2})))
        if (word.text == "Direkt" || word.text == "Diffus")
            legends[QString::number(word.page) + word.text] << QPointF(word.left, word.top);
    for (QList<QPointF>& places : legends) std::ranges::sort(places, {}, &QPointF::y);
    ASSERT_EQ(legends["1Direkt"].size(), 5);
    ASSERT_EQ(legends["1Diffus"].size(), 5);
    ASSERT_EQ(legends["2Direkt"].size(), 1);
    ASSERT_EQ(legends["2Diffus"].size(), 1);
    const QPointF first = legends["1Direkt"][1] - QPointF(0, 4.5);
    const auto expectAt = [&](QPointF place, double right, double lower) {
        if (lower == 0)
            EXPECT_GT(place.x() - first.x(), right);
        else
            EXPECT_NEAR(place.x() - first.x(), right, 0.02);
        EXPECT_NEAR(place.y() - first.y(), lower, 0.02);
    };
    for (int row = 0; row < 5; ++row) {
        expectAt(legends["1Direkt"][row], 0, 4.5 * row);
        expectAt(legends["1Diffus"][row], 8.5, 4.5 * row);
    }
    // A surface's graphs end at the page frame where they would run past it: no wider than 10000 twips.
    const QPointF upper = legends["2Direkt"][0], lower = legends["2Diffus"][0];
    EXPECT_NEAR(upper.y() - first.y(), down * (5000 - 2500) * cm, 0.02);
    EXPECT_NEAR(lower.y() - upper.y(), 10, 0.02);
    EXPECT_NEAR(lower.x(), upper.x(), 0.02);
    EXPECT_GT(upper.x() - first.x(), across * (8500 - 4500) * cm);
    EXPECT_LT(upper.x() - first.x(), across * (10000 - 4500) * cm + 0.02);
}

// On paper each graph's upright title ends in its surface's name and " fasad", the horizontal surface's too:
// the overview's ten graphs, then the two of the horizontal surface's own page.
TEST(SolarGraph, EachPrintedTitleEndsInItsSurfaceAndFasad) {
    TestWorkspace workspace;
    const QList<PrintedWord> words =
        printedWords(workspace, solarGraphPrintout(*workspace.run(), 600, {0, 1}));
    QMap<int, int> titles, horizontal;  // by page
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (words[i].text != "fasad") continue;
        ++titles[words[i].page];
        horizontal[words[i].page] += i > 0 && words[i - 1].text == "Horisontellt";
    }
    EXPECT_EQ(titles[1], 10);
    EXPECT_EQ(horizontal[1], 2);
    EXPECT_EQ(titles[2], 2);
    EXPECT_EQ(horizontal[2], 2);
}

// The legend of each printed graph begins after the end of its title on the same line, in the overview's
// small graphs of the horizontal surface as well, whose title is the longest.
TEST(SolarGraph, EachPrintedLegendStandsClearOfItsTitle) {
    TestWorkspace workspace;
    const QList<PrintedWord> words =
        printedWords(workspace, solarGraphPrintout(*workspace.run(), 600, {0, 1}));
    int titles = 0;
    for (const PrintedWord& end : words) {
        if (end.text != "fasad") continue;
        const PrintedWord* legend = nullptr;
        for (const PrintedWord& word : words)
            if ((word.text == "Direkt" || word.text == "Diffus") && word.page == end.page &&
                std::abs(word.top - end.top) < 0.1 && word.left > end.left - 0.5 &&
                (!legend || word.left < legend->left))
                legend = &word;
        ASSERT_NE(legend, nullptr);
        ++titles;
        EXPECT_GT(legend->left, end.right) << "page " << end.page << " at " << end.top << " cm";
    }
    EXPECT_EQ(titles, 12);
}

TEST(SolarGraph, EachPrintedPageIsAnnouncedAsItBegins) {
    TestWorkspace workspace;
    int begun = 0;
    const InEnglish english;
    const QString text =
        printedText(workspace, solarGraphPrintout(*workspace.run(), 600, {0, 2, 5}, [&] { ++begun; }));
    EXPECT_EQ(begun, 3);
    EXPECT_FALSE(text.contains("Solar gain")) << "each sheet's title is Solinstrålning in every language";
}

}  // namespace
