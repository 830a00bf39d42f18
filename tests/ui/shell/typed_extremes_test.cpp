// What the boxes of a building's windows say to a value that no building has: a negative area, load, time or
// efficiency, or a figure of a thousand million. Each refuses it and keeps its value; the envelope's own
// boxes take it as typed.

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <functional>
#include <memory>

#include "core/texts.h"
#include "project/envelope/envelope_draft.h"
#include "project/hvac/climate_control_draft.h"
#include "project/loads/load_input.h"
#include "project/project.h"
#include "support/gui/test_workspace.h"
#include "support/gui/user.h"
#include "ui/economy/economy_window.h"
#include "ui/envelope/building_dialog.h"
#include "ui/envelope/door_dialog.h"
#include "ui/envelope/roof_dialog.h"
#include "ui/facade/pressure_test_dialog.h"
#include "ui/hvac/climate_control/indoor_temperature_dialog.h"
#include "ui/hvac/climate_control/operating_periods_dialog.h"
#include "ui/hvac/climate_control/return_air_dialog.h"
#include "ui/hvac/ventilation/heat_exchanger_dialog.h"
#include "ui/hvac/ventilation/loss_dialog.h"
#include "ui/hvac/ventilation/sfp_curve_dialog.h"
#include "ui/hvac/ventilation/ventilation_dialog.h"
#include "ui/kit/number_field.h"
#include "ui/kit/widgets.h"
#include "ui/loads/internal/internal_loads_dialog.h"
#include "ui/loads/seasons/class_pattern_view.h"
#include "ui/measures/total_analysis/lifetime_dialog.h"

namespace {

using Opened = std::function<std::unique_ptr<QDialog>(TestWorkspace&)>;

// The static draft keeps the reference valid after the opener has returned. Each call overwrites
// that same draft, so only one window at a time can rely on it.
EnvelopeDraft& envelope(const TestWorkspace& workspace) {
    static EnvelopeDraft draft;
    draft = envelopeOf(workspace.project());
    return draft;
}

// Shares one static unit between calls, like the envelope's draft, and resets it each time so that
// nothing typed into an earlier window carries over to the next.
ReturnAirUnit& returnAir() {
    static ReturnAirUnit unit;
    unit = {};
    return unit;
}

// Switches cooling on in the project itself, for every day type, and returns a copy of the
// workday's control. A caller that only needs the project changed can ignore the copy.
ClimateControl cooled(TestWorkspace& workspace) {
    workspace.change([](Project& project) {
        for (ClimateControl& control : project.control) control.cooling.Bl_AC = true;
    });
    return workspace.project().control(DayType::Workday);
}

// One row for each group of boxes that share the same limits, so a window whose boxes differ, such
// as the pressure test, comes up in several rows. Both limits are in the unit that the box shows,
// and `most` is itself an accepted value.
const struct BoundedBoxes {
    const char* name;
    Opened open;
    QStringList boxes;  ///< object names of boxes, or of rows whose boxes all count
    double least;       ///< what a box takes at least
    double most;        ///< and at most
} windows[] = {
    {"return air",
     []([[maybe_unused]] TestWorkspace& w) {
         return std::make_unique<ReturnAirDialog>(returnAir(), nullptr);
     },
     {"Effency2", "Effency3"},
     0,
     100},
    {"internal loads",
     [](TestWorkspace& w) {
         return std::make_unique<InternalLoadsDialog>(loadsDraftOf(w.project()), w, nullptr);
     },
     {"load1", "load2", "load3", "SamEne1", "SamEne2", "SamEne3", "SamEff1", "SamEff2", "SamEff3"},
     0,
     1e4},
    {"operating periods",
     [](TestWorkspace& w) {
         // The empty list of names below makes boxesOf take every number box that this window
         // offers.
         return std::make_unique<OperatingPeriodsDialog>(w.project().operatingPeriods, nullptr);
     },
     {},
     0,
     100},
    {"indoor temperatures",
     [](TestWorkspace& w) {
         return std::make_unique<IndoorTemperatureDialog>(w.project().control, false, nullptr);
     },
     {"highest", "lowest"},
     -100,
     200},
    {"specific fan power",
     [](TestWorkspace& w) {
         // Works on a copy, so the fan curve chosen here reaches the dialog without changing the
         // project.
         ClimateControl control = w.project().control(DayType::Workday);
         control.fans.Bv_SFP_SI = FanCurveKind::Linear;  // with a break point
         return std::make_unique<SfpCurveDialog>(control, BuildingSize{1000, 3000},
                                                 SfpCurveDialog::Layout::Current, nullptr);
     },
     {"BreakSFP", "DimSFP"},
     0,
     100},
    {"cooling factor",
     [](TestWorkspace& w) {
         // Must come before draftOf, which reads the project: the draft is then made from one with
         // cooling on.
         cooled(w);
         return std::make_unique<VentilationDialog>(w, draftOf(w.project()), DayType::Workday, nullptr);
     },
     {"kylfaktor"},
     0.01,
     1000},
    {"pressure test",
     [](TestWorkspace& w) { return std::make_unique<PressureTestDialog>(w, nullptr); },
     {"FloorArea"},
     0,
     1e6},
    {"pressure test volume",
     [](TestWorkspace& w) { return std::make_unique<PressureTestDialog>(w, nullptr); },
     {"BuildinVolume"},
     0,
     1e7},
    {"life-cycle cost",
     [](TestWorkspace& w) { return std::make_unique<EconomyWindow>(w, nullptr); },
     {"Kalkylränta", "maintenanceChange"},
     -99,
     1000},
    {"life-cycle period",
     [](TestWorkspace& w) { return std::make_unique<EconomyWindow>(w, nullptr); },
     {"Kalkylperiod"},
     1,
     1000},
    {"return-air flows",
     []([[maybe_unused]] TestWorkspace& w) {
         return std::make_unique<ReturnAirDialog>(returnAir(), nullptr);
     },
     {"ExtFlow_Text", "ReFlow_Text", "SupFlow_Text"},
     0,
     1e6},
    {"heat-recovery efficiency",
     []([[maybe_unused]] TestWorkspace& w) {
         HeatRecoverySettings recovery;
         recovery.Bv_VerkningsgradVariUse.variesWithOutdoor = true;  // the curve's two as well
         auto dialog = std::make_unique<HeatExchangerDialog>(recovery, DuctTest{}, 600.F, nullptr);
         return dialog;
     },
     {"curveEfficiency"},
     0,
     100},
    {"specific fan power's flows",
     [](TestWorkspace& w) {
         ClimateControl control = w.project().control(DayType::Workday);
         control.fans.Bv_SFP_SI = FanCurveKind::Linear;  // with a break point
         return std::make_unique<SfpCurveDialog>(control, BuildingSize{1000, 3000},
                                                 SfpCurveDialog::Layout::Current, nullptr);
     },
     {"BreakFlow", "TestFlow"},
     0,
     1e4},
    {"hygiene flows",
     [](TestWorkspace& w) {
         // The same window as for the cooling factor, but opened on the project as it stands, with
         // no cooling switched on first.
         return std::make_unique<VentilationDialog>(w, draftOf(w.project()), DayType::Workday, nullptr);
     },
     {"HygDay", "HygNight"},
     0,
     1e4},
    {"pressure test flow",
     [](TestWorkspace& w) { return std::make_unique<PressureTestDialog>(w, nullptr); },
     {"Flow"},
     0,
     1e6},
    {"pressure test pressures",
     [](TestWorkspace& w) { return std::make_unique<PressureTestDialog>(w, nullptr); },
     {"PressureMeasurment", "AverageWindValue"},
     0,
     1e4},
    {"pressure test height",
     [](TestWorkspace& w) { return std::make_unique<PressureTestDialog>(w, nullptr); },
     {"höjd"},
     0,
     1000},
    {"pressure test temperature difference",
     [](TestWorkspace& w) { return std::make_unique<PressureTestDialog>(w, nullptr); },
     {"Temp"},
     -100,
     100},
    {"pressure test envelope",
     [](TestWorkspace& w) { return std::make_unique<PressureTestDialog>(w, nullptr); },
     {"Surroundingarea"},
     0,
     1e6},
    {"class patterns",
     [](TestWorkspace& w) { return std::make_unique<ShowPattern>(w, nullptr); },
     {"steg1", "steg2"},
     -50,
     50},
    {"lifetimes",
     [](TestWorkspace& w) { return std::make_unique<LifetimeDialog>(w.project().measurePackage, nullptr); },
     {"BrukstiderÅrText0", "BrukstiderÅrText1"},
     1,
     1000},
};

/// The number boxes open to typing that the names stand for; every such box of the window where there are no
/// names.
QList<NumberField*> boxesOf(const QDialog& dialog, const QStringList& names) {
    // Gathers the boxes in two steps: first by name, or all of them where no names are given, then
    // without those that are not offered to the user. The result can therefore be shorter than the
    // list of names.
    QList<NumberField*> boxes;
    if (names.isEmpty()) boxes = dialog.findChildren<NumberField*>();
    for (const QString& name : names) {
        QWidget* found = dialog.findChild<QWidget*>(name);
        if (!found) {
            // A name that matches nothing fails the test but not the search, so the window's
            // remaining boxes are still checked.
            ADD_FAILURE() << "no box " << name.toStdString();
            continue;
        }
        // A name can belong to a box or to a row around several; for a row, all number boxes
        // inside it count, at whatever depth.
        if (auto* box = dynamic_cast<NumberField*>(found))
            boxes << box;
        else
            boxes << found->findChildren<NumberField*>();
    }
    // Filtering comes last so that it covers boxes found in either way. forEachBox fails if
    // nothing is left.
    boxes.removeIf([](const NumberField* box) { return !isOffered(box); });
    return boxes;
}

/// What the box says to `text`, typed key by key over what it held.
QString answerTo(NumberField& box, const QString& text) {
    // With everything selected, the first key replaces the old content; without this the new text
    // would be added to it.
    box.selectAll();
    for (const QChar character : text) {
        // The character travels as the event's text, so one key code serves for digits, the minus
        // sign and the decimal sign alike.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(&box, &key);
    }
    // Sent by hand because neither Enter nor a loss of focus ends the typing here. The answer is
    // read after it, and an empty one means that the box has no objection.
    emit box.editingFinished();
    return box.problem();
}

/// Opens the window and hands each of its boxes that the names stand for to `check`.
void forEachBox(const char* window, const Opened& open, const QStringList& names,
                const std::function<void(NumberField&)>& check) {
    // The two traces name the window and the box in any failure inside `check`, which itself knows
    // neither.
    SCOPED_TRACE(window);
    // Declared before the dialog and so destroyed after it: the dialog may refer to the workspace
    // for as long as it lives.
    TestWorkspace workspace;
    const std::unique_ptr<QDialog> dialog = open(workspace);
    dialog->show();
    const QList<NumberField*> boxes = boxesOf(*dialog, names);
    // Without this, a window with no boxes left would pass with nothing checked.
    EXPECT_FALSE(boxes.isEmpty());
    for (NumberField* box : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        check(*box);
    }
}

}  // namespace

// Types a negative value and then a very large one into each named box, and expects no objection
// to either. Shares such as `glassShare` are held to this too, unlike the efficiencies in the
// table above.
TEST(TypedExtremes, TheEnvelopesBoxesTakeWhatIsTyped) {
    const struct {
        const char* name;
        Opened open;
        QStringList boxes;
    } envelopeWindows[] = {
        {"roof",
         [](TestWorkspace& w) { return std::make_unique<RoofDialog>(envelope(w), w, nullptr); },
         {"area", "windowArea", "uValue", "windowU", "glassShare", "solarFactor", "intshade"}},
        {"doors",
         [](TestWorkspace& w) { return std::make_unique<DoorDialog>(w.project().building.doors, nullptr); },
         {"area0", "area1", "area2", "area3", "uValue0"}},
        {"building",
         [](TestWorkspace& w) {
             auto dialog = std::make_unique<BuildingDialog>(envelope(w), w, nullptr);
             click(*dialog, "FLOOR");  // the panel that holds the area boxes
             return dialog;
         },
         {"totyta", "areaPerStorey", "voltext"}},
    };
    for (const auto& window : envelopeWindows)
        forEachBox(window.name, window.open, window.boxes, [](NumberField& box) {
            // Both go into the same box in turn, the second replacing the first. Comparing as
            // std::string lets a failure print the message in readable form.
            for (const char* typed : {"-5", "123456789"}) EXPECT_EQ(answerTo(box, typed).toStdString(), "");
        });
}

// Tries each box at three points: just below its least value, far above its greatest, and exactly
// at the greatest. Each refusal must name the limit that was broken, so a changed limit has to be
// changed in the table as well.
TEST(TypedExtremes, EveryBoxOfAnAreaLoadTimeShareOrEfficiencyRefusesWhatNoBuildingHas) {
    for (const BoundedBoxes& window : windows) {
        // A value slightly under the limit: -100 gives -105, 0 gives -0.005, 0.01 gives 0.005 and
        // 1 gives 0.995. The small step keeps the value positive where the least is 0.01, so the
        // test there is of the limit and not merely of the sign.
        const QString below = fieldText(window.least < 0 ? window.least - 5 : window.least - 0.005);
        forEachBox(window.name, window.open, window.boxes, [&](NumberField& box) {
            // The value must be at least …, and at most …
            EXPECT_EQ(answerTo(box, below).toStdString(),
                      Strings(13001).arg(fieldText(window.least)).toStdString());
            // A thousand million lies above every `most` in the table, the largest being 1e7, so
            // one number serves all rows.
            EXPECT_EQ(answerTo(box, "1000000000").toStdString(),
                      Strings(13002).arg(fieldText(window.most)).toStdString());
            // The limit itself is allowed, and since it follows two refusals, this also shows that
            // an accepted value clears the earlier message.
            EXPECT_EQ(answerTo(box, fieldText(window.most)).toStdString(), "");
        });
    }
}
