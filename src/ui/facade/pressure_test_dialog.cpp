#include "ui/facade/pressure_test_dialog.h"

#include "ui/facade/commands.h"

#include <QApplication>
#include <QLabel>

#include "core/language.h"
#include "core/language_file.h"
#include "core/number_format.h"
#include "core/number_input.h"
#include "core/texts.h"
#include "project/envelope/leakage/pressure_test_leakage.h"
#include "project/project.h"
#include "ui/kit/beside_windows.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/workspace.h"

namespace {

/// Indoors less outdoors, K: the most that a climate and a heated or cooled building can set apart.
constexpr Span temperatureDifference{-100, 100};

/// The text with a capital first letter, the rest as it is, so that German nouns keep theirs.
QString startCapital(const QString& text) { return text.left(1).toUpper() + text.mid(1); }

/// The envelope parts that the test may count: four facades, roof and base.
enum class EnvelopePart { South, East, West, North, Roof, Base };

StoredFlag& counts(PressureTest& test, EnvelopePart part) {
    switch (part) {
        case EnvelopePart::South: return test.facadeCounts(Facade::South);
        case EnvelopePart::East: return test.facadeCounts(Facade::East);
        case EnvelopePart::West: return test.facadeCounts(Facade::West);
        case EnvelopePart::North: return test.facadeCounts(Facade::North);
        case EnvelopePart::Roof: return test.roofCounts;
        case EnvelopePart::Base: return test.baseCounts;
    }
    return test.baseCounts;
}

constexpr EnvelopePart envelopeParts[] = {EnvelopePart::South, EnvelopePart::East, EnvelopePart::West,
                                          EnvelopePart::North, EnvelopePart::Roof, EnvelopePart::Base};

float areaOf(const Building& building, EnvelopePart part) {
    switch (part) {
        case EnvelopePart::South: return building.walls.Bv_Wall(Facade::South).area;
        case EnvelopePart::East: return building.walls.Bv_Wall(Facade::East).area;
        case EnvelopePart::West: return building.walls.Bv_Wall(Facade::West).area;
        case EnvelopePart::North: return building.walls.Bv_Wall(Facade::North).area;
        case EnvelopePart::Roof: return building.Bv_Roof.area;
        case EnvelopePart::Base: return building.Bv_Base.area;
    }
    return 0;
}

QString partName(EnvelopePart part) {
    switch (part) {
        case EnvelopePart::South: return Strings(336);               // South facade
        case EnvelopePart::East: return Strings(337);                // East facade
        case EnvelopePart::West: return Strings(21302);              // West facade, in every language
        case EnvelopePart::North: return Strings(339);               // North facade
        case EnvelopePart::Roof: return startCapital(Strings(442));  // Roof
        case EnvelopePart::Base: return startCapital(Strings(441));  // Slab on ground
    }
    return {};
}

float summedArea(const PressureTest& test, const Building& building) {
    float sum = 0;
    PressureTest copy = test;
    for (EnvelopePart part : envelopeParts)
        if (counts(copy, part)) sum += areaOf(building, part);
    return static_cast<float>(TextToValue(formatFixed(sum, 1)));
}

bool inCubicMetres(PressureTestFlowUnit unit) {
    return unit == PressureTestFlowUnit::CubicMetresPerHourAndEnvelopeArea ||
           unit == PressureTestFlowUnit::CubicMetresPerHour;
}

/// The caption of a flow row: per m² of enclosing area, per m² of heated area, or for the whole building.
QString flowCaption(const PressureTest& test, int row) {
    const QString unit = inCubicMetres(test.flowUnit) ? "m³/h" : "l/s";
    const QString per = row == 1   ? Strings(32500).arg(unit, Strings(7511))  // per m² enclosing area
                        : row == 2 ? Strings(32500).arg(unit, Strings(7513))  // per m² heated floor area
                                   : unit + " " + Strings(4349);              // whole building
    return " " + Strings(7526) + " [" + per + "]";                            // Air flow
}

QString lowered(int text) { return withinSentence(Strings(text)); }

}  // namespace

PressureTestDraft openingPressureTest(const Project& project, bool swedish) {
    const Building& building = project.building;
    PressureTestDraft draft{.start = swedish ? 1 : 0};
    PressureTest& test = draft.test;
    if (project.pressureTest.Bl_WindCalc) {
        test = project.pressureTest;
    } else if (building.Bv_Totalyta != 0) {  // without a floor area the height keeps its first guess
        test.height = static_cast<float>(TextToValue(
            formatFixed(building.Bv_VOLYM * building.Bv_Floor.aboveGround / building.Bv_Totalyta, 1)));
    }
    test.volume = building.Bv_VOLYM;
    test.floorArea = building.Bv_Totalyta;
    test.envelopeArea = summedArea(test, building);
    return draft;
}

Project afterPressureTest(const Project& project, const PressureTestDraft& draft, bool store) {
    Project after = project;
    after.pressureTest = draft.test;
    after.pressureTest.Bl_WindCalc = true;
    if (draft.floorInEnvelope) after.building.Bl_FloorInEnvelope = *draft.floorInEnvelope;
    if (store)
        if (const std::optional<Leakage> leakage = leakageFromPressureTest(draft.test))
            after.building.leakage = *leakage;
    return after;
}

PressureTestDialog::PressureTestDialog(Workspace& workspace, QWidget* parent)
    : DraftDialog(Strings(7512),
                  openingPressureTest(workspace.project(), currentLanguage().toUpper() == "SVENSKA"),
                  parent),  // Wind
      workspace_(workspace) {
    QList<Form> sides = form().columns({0, 0});
    addBuilding(sides[0]);
    addTest(sides[1]);
    addResults(sides[1]);
    form().alignGroups();

    QPushButton* store = buttonBox()->button(QDialogButtonBox::Ok);
    store->setText(Strings(32501));  // Put these data into the building
    bindings().enableIf(store, [this] { return pressureTestLeakage(draft().test).has_value(); });
    // Cancel remembers the inputs before the window closes; Escape and the close box do not.
    QPushButton* close = buttonBox()->button(QDialogButtonBox::Cancel);
    close->setObjectName("Ok");
    buttonBox()->removeButton(close);
    buttonBox()->addButton(close, QDialogButtonBox::ActionRole);
    connect(close, &QPushButton::clicked, this, [this] {
        remembers_ = true;
        reject();
    });
}

void PressureTestDialog::addBuilding(Form form) {
    PressureTest& test = draft().test;
    const bool swedish = draft().start == 1;
    if (swedish) {
        const Bound<int> start{[this] { return draft().start; }, [this](int chosen) { applyStart(chosen); }};
        form.choice(Strings(7506), start,
                    {{0, Strings(32502)}, {1, Strings(7510) + " 9:476"}})  // Start values
            .named("Startvalue")
            .help(Strings(7527));  // in Swedish only, so never in Estonian, which has no help here
    } else {
        form.heading(Strings(7512));  // Wind
    }
    form.number(Strings(7513), test.floorArea, within(spans::area, {.unit = "m²"})).named("FloorArea");
    form.number(Strings(7514), test.volume, within(spans::volume, {.unit = "m³"}))
        .named("BuildinVolume");  // Building volume

    Form parts = form.group();  // the six parts of the envelope, with no heading of their own
    for (EnvelopePart part : envelopeParts) {
        const Bound<bool> ticked{[this, part] { return counts(draft().test, part); },
                                 [this, part](bool value) {
                                     counts(draft().test, part) = value;
                                     sumParts();
                                 }};
        QLabel* area = bindings().figure([this, part] {
            return counts(draft().test, part) ? formatFixed(areaOf(building(), part), 1) : QString("0");
        });
        Row row = parts.check(partName(part), ticked)
                      .append(area)
                      .enabledIf([this] { return draft().start != 1; })
                      .named(QString("Part%1").arg(static_cast<int>(part)));
        // The base row asks whether the building takes its state. It asks whether the box is changed with
        // the mouse or with the keyboard, so that the building's floor can be set without a mouse.
        if (part == EnvelopePart::Base)
            if (auto* box = qobject_cast<QCheckBox*>(row.control()))
                connect(box, &QCheckBox::clicked, this, [this](bool checked) {
                    if (Prompts(this, Strings(32503)).withoutIcon().askYesNo(Strings(32504)))
                        draft().floorInEnvelope = checked;
                });
    }
    parts.number(Strings(7511), test.envelopeArea, within(spans::area, {.unit = "m²", .decimals = 1}))
        .named("Surroundingarea");
}

void PressureTestDialog::addTest(Form form) {
    PressureTest& test = draft().test;
    Form measured = form.group(Strings(7507) + " " + lowered(7509));  // Flow at the pressure test
    const Options units{
        {PressureTestFlowUnit::LitresPerSecondAndEnvelopeArea, Strings(32500).arg("l/s", Strings(7511))},
        {PressureTestFlowUnit::CubicMetresPerHourAndEnvelopeArea, Strings(32500).arg("m³/h", Strings(7511))},
        {PressureTestFlowUnit::LitresPerSecond, "l/s " + Strings(4349)},
        {PressureTestFlowUnit::CubicMetresPerHour, "m³/h " + Strings(4349)}};
    measured
        .number({}, test.flow, within(spans::unitFlow))  // the air flow, under the group's heading
        .append(bindings().choice(test.flowUnit, units))
        .named("Flow");
    measured
        .number(Strings(7508) + " " + lowered(7509), test.testPressure,
                within(spans::pressure, {.unit = "Pa"}))
        .named("PressureMeasurment");  // Pressure at the test
    measured.number(Strings(32505), test.height, within(spans::height, {.unit = "m"}))
        .named("höjd");  // Height of the building
    measured.number(Strings(32506), test.temperatureDifference, within(temperatureDifference, {.unit = "°C"}))
        .named("Temp");  // Temperature difference outside/inside

    Form location = form.group(Strings(7516) + " " + lowered(7517));  // Location of the building
    const QString pressure = " " + lowered(7516) + " " + lowered(7520);
    location
        .radios({}, test.exposure,
                {{WindExposure::Windy, Strings(7518) + pressure + " 10 Pa"},
                 {WindExposure::Normal, Strings(7519) + pressure + " 5 Pa"},
                 {WindExposure::OwnValue, Strings(7521)},
                 {WindExposure::AsAtTest, Strings(7529)}})
        .named("AverageWind");
    location.number({}, test.ownWindPressure, within(spans::pressure, {.unit = "Pa"}))
        .named("AverageWindValue");
    location.note(Strings(7522));  // The wind presses on a quarter of the facades and draws on another
    location.note(Strings(7524));  // Flow = 1/2 · (wind pressure / C)^(2/3)
    location.note(Strings(7523));  // C = test pressure / test flow^(3/2)
}

void PressureTestDialog::addResults(Form form) {
    Form results = form.group();
    const auto shown = [this](auto value) {
        return [this, value] {
            const std::optional<PressureTestLeakage> leakage = pressureTestLeakage(draft().test);
            return formatFixed(leakage ? value(*leakage) : 0.0, 2);
        };
    };
    const auto caption = [this](int row) {
        return
            [this, row] { return pressureTestLeakage(draft().test) ? flowCaption(draft().test, row) : "?"; };
    };
    const Row headings = results.headings({Strings(7525), Strings(32507)});
    for (QLabel* heading : headings.control()->findChildren<QLabel*>()) heading->setWordWrap(true);
    if (auto* heading = qobject_cast<QLabel*>(headings.control())) heading->setWordWrap(true);
    results
        .figures({}, {shown([](const PressureTestLeakage& l) { return l.wind.airChanges; }),
                      shown([](const PressureTestLeakage& l) { return l.windAndStack.airChanges; })})
        .named("AirChanges");
    // A row of the flows in the test's unit: the wind alone, and with the stack effect.
    const auto flows = [&](int number, double LeakageFlows::*flow, const char* name) {
        return results
            .figures(caption(number),
                     {shown([flow](const PressureTestLeakage& l) { return l.wind.*flow; }),
                      shown([flow](const PressureTestLeakage& l) { return l.windAndStack.*flow; })})
            .named(name);
    };
    const Row perEnvelope = flows(1, &LeakageFlows::perEnvelopeArea, "PerEnvelopeArea");
    const Row perFloor = flows(2, &LeakageFlows::perFloorArea, "PerFloorArea");
    const Row total = flows(3, &LeakageFlows::total, "Total");
    // The captions are as wide in either unit, so that choosing the other squeezes no heading above the
    // figures into more lines than the window was given room for.
    for (const auto& [row, number] : {std::pair(perEnvelope, 1), {perFloor, 2}, {total, 3}}) {
        auto* label = qobject_cast<QLabel*>(row.caption());
        if (!label) continue;
        label->ensurePolished();
        const QString current = label->text();
        int widest = 0;
        for (const PressureTestFlowUnit unit :
             {PressureTestFlowUnit::LitresPerSecond, PressureTestFlowUnit::CubicMetresPerHour}) {
            PressureTest test = draft().test;
            test.flowUnit = unit;
            label->setText(flowCaption(test, number));
            widest = std::max(widest, label->minimumSizeHint().width());
        }
        label->setText(current);
        label->setMinimumWidth(widest);
    }
}

void PressureTestDialog::applyStart(int start) {
    PressureTest& test = draft().test;
    draft().start = start;
    test.flow = 0.6F;
    test.flowUnit = PressureTestFlowUnit::LitresPerSecondAndEnvelopeArea;
    test.testPressure = 50;
    if (start == 1) {  // the rules count the whole envelope
        for (EnvelopePart part : envelopeParts) counts(test, part) = true;
        sumParts();
    }
}

const Building& PressureTestDialog::building() const { return workspace_.project().building; }

void PressureTestDialog::sumParts() { draft().test.envelopeArea = summedArea(draft().test, building()); }

void showPressureTest(QWidget* parent, Workspace& workspace) {
    // One window only: asked for again, the open one comes to the front. Its OK stores the test and the
    // leakage that it gives; Cancel keeps the test's inputs without the leakage. Either takes only what was
    // changed in the window, so that what another window changed meanwhile stays.
    const auto opening = std::make_shared<Opening>(openingOf(workspace));
    bool made = false;
    PressureTestDialog* dialog = editProjectBeside<PressureTestDialog>(
        parent, workspace,
        [&] {
            made = true;
            return new PressureTestDialog(workspace, parent);
        },
        [](Project& project, const PressureTestDialog& dialog) {
            project = afterPressureTest(project, dialog.draft(), true);
        },
        Strings(30227), Taking::Commit);  // Pressure test values
    if (!made) return;
    QObject::connect(dialog, &QDialog::rejected, dialog, [dialog, opening, &workspace] {
        if (!dialog->remembers()) return;
        takeEdits(workspace, *opening, afterPressureTest(opening->project, dialog->draft(), false),
                  Strings(30227), dialog, Taking::Amend);
    });
}
