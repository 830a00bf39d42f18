#include <cmath>
#include <optional>

#include <QRegularExpression>

#include "core/language.h"
#include "core/settings/program_settings.h"
#include "printing/results/design_power_sheet.h"
#include "printing/results/power_duration_graph.h"
#include "project/project.h"
#include "results/run.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "ui/results/design_power/design_power_dialog.h"
#include "ui/results/design_power/power_duration_window.h"

namespace {

using Buildings = Range<DefaultBuilding::Office, DefaultBuilding::School>;

QString nameFor(const char* view, DefaultBuilding building) {
    return QString("%1%2").arg(view).arg(static_cast<int>(building));
}

PowerDurationSettings specified() {
    PowerDurationSettings settings;
    settings.type_of_power = DurationPowerKind::HeatingSpecified;
    settings.show_largest_to_left = false;
    return settings;
}

}  // namespace

TEST(Gallery, DesignPowerOfTheDefaultBuildings) {
    std::optional<TestWorkspace> own;  // Made in each language, as the user would make it.
    for (DefaultBuilding building : Buildings{}) {
        showInGallery(nameFor("DesignPower", building), [&](TestWorkspace&) {
            own.emplace(building);
            return new DesignPowerDialog(*own, DayType::Workday, nullptr);
        });
        printInGallery(
            nameFor("HeatDimensioningSheet", building),
            [&](TestWorkspace&) -> Printout {
                own.emplace(building);
                return [&](PrintJob& job) {
                    PrintHeatDimensioningSheet(job, own->project(), *own->run(), DayType::Workday);
                };
            },
            [](TestWorkspace&) { return QStringList{Strings(2412)}; });
    }
}

TEST(Gallery, PowerDurationOfTheDefaultBuildings) {
    std::optional<TestWorkspace> own;
    for (DefaultBuilding building : Buildings{}) {
        showInGallery(nameFor("PowerDuration", building), [&](TestWorkspace&) {
            own.emplace(building);
            return new PowerDurationWindow(*own, nullptr);
        });
        showInGallery(nameFor("PowerDurationSpecified", building), [&](TestWorkspace&) {
            own.emplace(building);
            own->windowChoices().powerDuration = specified();
            return new PowerDurationWindow(*own, nullptr);
        });
        printInGallery(
            nameFor("PowerDurationGraph", building),
            [&](TestWorkspace&) -> Printout {
                own.emplace(building);
                return [&](PrintJob& job) {
                    printPowerDurationGraph(job, *own->run(), own->project().building.Bv_Totalyta,
                                            specified());
                };
            },
            [](TestWorkspace&) { return QStringList{Strings(32677)}; });
        printInGallery(
            nameFor("PowerDurationTable", building),
            [&](TestWorkspace&) -> Printout {
                own.emplace(building);
                return [&](PrintJob& job) {
                    printPowerDurationTable(job, *own->run(), own->project().building.Bv_Totalyta, {});
                };
            },
            [](TestWorkspace&) {
                return QStringList{Strings(32677), Strings(32658)};
            });
    }
}

GALLERY_WINDOW(PowerDurationCooling, [&] {
    workspace.windowChoices().powerDuration.type_of_power = DurationPowerKind::CoolingTotal;
    return new PowerDurationWindow(workspace, nullptr);
}())

// The block of flats needs no cooling: the curve gives way to a note.
TEST(Gallery, PowerDurationNoValues) {
    std::optional<TestWorkspace> flats;
    showInGallery("PowerDurationNoValues", [&](TestWorkspace&) {
        flats.emplace(DefaultBuilding::Apartments);
        flats->windowChoices().powerDuration.type_of_power = DurationPowerKind::CoolingSpecified;
        return new PowerDurationWindow(*flats, nullptr);
    });
}

TEST(HeatDimensioningSheet, PowersAndTheAirFlowTakeTheUnitOfThePresentation) {
    TestWorkspace workspace;
    for (const bool wholeBuilding : {false, true}) {
        workspace.change([&](Project& project) { project.EffDim.Sort = wholeBuilding; });
        const QString text = printedText(workspace, [&](PrintJob& job) {
            PrintHeatDimensioningSheet(job, workspace.project(), *workspace.run(), DayType::Workday);
        });
        EXPECT_EQ(text.contains("[kW]"), wholeBuilding);
        EXPECT_EQ(text.contains("[W/m²]"), !wholeBuilding);
        EXPECT_EQ(text.contains("[l/s.m²]"), !wholeBuilding);
        EXPECT_EQ(text.contains("[l/s]"), wholeBuilding);
        EXPECT_TRUE(text.contains("[kW/°C]")) << "the UA value either way";
    }
}

// An own design temperature of the ventilation air out of range leaves the battery's power unworked: the
// sheet says so in words, and prints no marker as a power nor a total of nothing.
TEST(HeatDimensioningSheet, SaysWhyTheBatterysPowerIsNotWorkedOut) {
    TestWorkspace workspace;
    workspace.change([](Project& project) {
        project.EffDim.EUT_Choise = VentilationDesignTemp::Own;
        project.EffDim.EUT_Eg(DayPart::Day) = project.EffDim.EUT_Eg(DayPart::Night) = {-60, -60};
    });
    const QString text = printedText(workspace, [&](PrintJob& job) {
        PrintHeatDimensioningSheet(job, workspace.project(), *workspace.run(), DayType::Workday);
    });
    EXPECT_TRUE(showsText(text, Strings(32700)));
    EXPECT_FALSE(text.contains("999")) << text.toStdString();
    EXPECT_FALSE(showsText(text, Strings(32694))) << "no total";
}

// A check box's text is fitted into the box's 12 cm and keeps its 10 points while it fits them, even where it
// then reaches over the day column; the texts that the program ships end before that column, in each
// language.
TEST(HeatDimensioningSheet, ACheckBoxsTextIsFittedIntoTwelveCentimetresAndOursEndBeforeTheDayColumn) {
    TestWorkspace workspace;
    workspace.change([](Project& project) { project.EffDim.DUT_Choise = BuildingDesignTemp::LowestHour; });
    const auto print = [&] {
        return printedWords(workspace, [&](PrintJob& job) {
            PrintHeatDimensioningSheet(job, workspace.project(), *workspace.run(), DayType::Workday);
        });
    };
    const auto onTheLineOf = [](const PrintedWord& a, const PrintedWord& b) {
        return a.page == b.page && std::abs(a.top - b.top) < 0.2;
    };
    for (const char* language : shippedLanguages) {
        SCOPED_TRACE(language);
        const InLanguage chosen(language, ',');
        const QList<PrintedWord> words = print();
        // The day column's heading stands at its left edge.
        double day = 0;
        for (const PrintedWord& word : words)
            if (word.text == Strings(1022) && day == 0) day = word.left;
        ASSERT_GT(day, 10);
        int lines = 0;
        for (const PrintedWord& figure : words) {
            static const QRegularExpression number(R"(^-?[0-9]+([,.][0-9]+)?$)");
            if (figure.top < 8.9 || figure.left < day || figure.right > day + 3.5 ||
                !number.match(figure.text).hasMatch())
                continue;
            ++lines;
            for (const PrintedWord& word : words) {
                if (onTheLineOf(word, figure) && word.left < day) {
                    EXPECT_LT(word.right, day - 0.2) << word.text.toStdString() << " at " << word.top;
                }
            }
        }
        EXPECT_GT(lines, 10);
    }

    // A user's own word makes the base slab's box some 10 cm long at 10 points, more than the 9.3 cm left of
    // the day column and less than the box. Its first word is as wide as in the label of the gains' sum, a
    // row's label at 10 points.
    const InLanguage swedish(swedishLanguage, ',');  // takes the terminology away again at the end
    BenämningarClass terminology;
    terminology.UseThis = true;
    terminology.entries(27) = {.OrtginalNamn = "bottenplattan",
                               .MittNamn = "källargolvet och källarens ytterväggar"};
    useTerminology(terminology);
    ASSERT_EQ(Strings(3571).toStdString(),
              "Värmeeffekttillskott från källargolvet och källarens ytterväggar");
    const QList<PrintedWord> words = print();
    QList<PrintedWord> gain;  // the first word of the box's text, then of the sum's label
    for (const PrintedWord& word : words)
        if (word.text == "Värmeeffekttillskott") gain << word;
    const auto slab = std::ranges::find(words, "ytterväggar", &PrintedWord::text);
    const auto sum = std::ranges::find(words, "medräknas", &PrintedWord::text);
    ASSERT_NE(slab, words.end());
    ASSERT_NE(sum, words.end());
    const auto on = [&](const PrintedWord& line) {
        return std::ranges::find_if(gain, [&](const PrintedWord& word) { return onTheLineOf(word, line); });
    };
    ASSERT_NE(on(*slab), gain.end());
    ASSERT_NE(on(*sum), gain.end());
    const double width = on(*slab)->right - on(*slab)->left;
    EXPECT_NEAR(width, on(*sum)->right - on(*sum)->left, 0.01);
    EXPECT_GT(slab->right - on(*slab)->left, 9.3);
}

TEST(HeatDimensioningSheet, HeadsItsColumnsFromTheLeftAndLabelsTheTotalAsBuildingAndVentilation) {
    TestWorkspace workspace;
    const Printout sheet = [&](PrintJob& job) {
        PrintHeatDimensioningSheet(job, workspace.project(), *workspace.run(), DayType::Workday);
    };
    const QList<PrintedWord> words = printedWords(workspace, sheet);
    const auto first = [&](const QString& text) {
        for (const PrintedWord& word : words)
            if (word.text == text) return word;
        ADD_FAILURE() << text.toStdString();
        return PrintedWord{};
    };
    // The title cell begins at 2 cm, the day's at 11 and the night's at 14.2, each text from its left.
    const PrintedWord day = first("DAG");
    PrintedWord title{};
    for (const PrintedWord& word : words)
        if (word.text == "Uppvärmning" && std::abs(word.top - day.top) < 0.05) title = word;
    EXPECT_NEAR(day.left - title.left, 9.0, 0.05);
    EXPECT_NEAR(first("NATT").left - title.left, 12.2, 0.05);

    const QString text = printedText(workspace, sheet);
    EXPECT_TRUE(showsText(text, Strings(32694))) << "the total is the building's and the ventilation's";
    EXPECT_EQ(QString(text).remove(' ').remove('\n').count("uppvärmning(transmission+läckage)"), 1)
        << "the building's sum alone";
}
