/*
 * Feeds the gallery with print sheets and printing dialogs built from a sample workspace. A
 * printout entry pairs the texts that belong on the sheet with the callback that draws it, and a
 * window entry hands over a newly built dialog. The helpers work out the expected rows from the
 * same project and run that the sheets are drawn from, so the texts follow the sample data instead
 * of being fixed numbers. The name workspace in the entries is not declared here; it comes from
 * the macros.
 */
#include "support/gui/gallery.h"

#include <QApplication>
#include <QMouseEvent>

#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "printing/envelope/construction_sheet.h"
#include "printing/hvac/climate_control_sheet.h"
#include "printing/loads/internal_use_sheet.h"
#include "printing/loads/month_operation_sheet.h"
#include "printing/loads/schedule_sheet.h"
#include "printing/results/result_table_sheet.h"
#include "printing/supply/supply_unit_sheet.h"
#include "project/loads/operating_periods_draft.h"
#include "project/project.h"
#include "results/run.h"
#include "results/term_names.h"
#include "ui/printing/header_layout_dialog.h"
#include "ui/printing/numbered_sheets_dialog.h"
#include "ui/printing/print_selection_dialog.h"
#include "ui/printing/project_identity_dialog.h"
#include "whole_project.h"

namespace {

// The sources sit in a static so that they outlive this call, since the printout is drawn after it
// returns. Another call replaces them, so just the latest printout has its sources still alive.
Printout everything(TestWorkspace& workspace) {
    static std::unique_ptr<SheetSources> sources;
    sources = std::make_unique<SheetSources>(sourcesOf(workspace));
    return selectionPrintout(*sources, everySheet(workspace.project()));
}

// Hands back the workspace it was given, so that the change can be made inside the dialog's
// constructor call, before the dialog reads the project.
TestWorkspace& withHoliday(TestWorkspace& workspace) {
    workspace.change([](Project& project) {
        project.HVACDAY = true;
        project.loads.USERDAY = true;
    });
    return workspace;
}

/// The sum of the lighting of the working day, as its row begins with the summer's day: the building's one
/// room type at a coincidence of 1.
QString lightingRow(const Project& project) {
    const RoomLoad& lighting = project.loads.roomTypes.at(0).load(DayType::Workday, LoadKind::Lighting);
    // Guards the expected row: only at a coincidence of 1 does the sum equal the plain load that
    // is printed below.
    EXPECT_EQ(lighting.Lv_SamEne(DayPart::Day, Season::Summer), 1);
    return Strings(2670) + numberText(lighting.Lv_Load(DayPart::Day, Season::Summer));
}

/// The heat of the whole year in kWh per m², as the summary gives it by default.
QString summaryHeat(TestWorkspace& workspace) {
    return FormatByDecimals(workspace.run()->RunResult[Term::TotalHeat].Ene(DayPart::WholeDay) / 1000, 3);
}

/// The row of the hot water's peak power, in whole kW, by day.
QString hotWaterPeak(TestWorkspace& workspace) {
    const float perArea = workspace.run()->RunResult[Term::HotWater].Eff(DayPart::Day);
    // The run gives the power per area, so it is multiplied by the total area before the division
    // by 1000: 5 per m² on 2000 m² gives 10 kW.
    return Namn(Term::HotWater) +
           QString::number(qRound(perArea * workspace.project().building.Bv_Totalyta / 1000));
}

}  // namespace

/// Schedules of lighting and persons on the weekend, for two room types, and a fan with many switches.
Project withSchedules(Project project) {
    // The project came in by value, so neither this nor the schedules below touch the caller's.
    // Two room types are needed because the schedules are assigned to rooms 1 and 2, counted from
    // 1.
    project.loads.roomTypes.resize(2);
    Shema office;
    office.Namn = "Kontorsdag";
    // Pairs of minute of the day and value: 390 is 6:30, 720 to 780 is the dip from 12:00 to
    // 13:00, and 1440 closes the day.
    office.Mat = {{0, 1}, {390, 4}, {480, 9}, {720, 5.5F}, {780, 9}, {1020, 3}, {1200, 1}, {1440, 1}};
    office.CalcAver();
    for (int room : {1, 2})
        for (ScheduleKind kind : {ScheduleKind::Lighting, ScheduleKind::Persons})
            project.schedules.Tilldela_PShema({DayType::Weekend, kind, Season::Summer, room}, office);
    Shema fan;
    fan.Namn = "LA01";
    fan.MaxEVärde = 1;
    // Each switch goes in before the last point, so a new Shema must already hold one, and that
    // one stays last. The values run 0.5, 1, 0 and over again, at 60, 120, 180 and on to 1200
    // minutes, which keeps them within the maximum of 1 set above.
    for (int point = 1; point <= 20; ++point)
        fan.Mat.insert(fan.Mat.end() - 1, {60.0F * point, point % 3 * 0.5F});
    project.schedules.Tilldela_PShema({DayType::Weekend, ScheduleKind::Fan, Season::Summer, 1}, fan);
    return project;
}

GALLERY_WINDOW(PrintSelection, new PrintSelectionDialog(workspace, nullptr))
GALLERY_WINDOW(PrintSelectionWithHoliday, new PrintSelectionDialog(withHoliday(workspace), nullptr))

GALLERY_PRINTOUT(ConstructionSheet, (Strings(821), numberText(workspace.project().building.Bv_VOLYM)),
                 [&](PrintJob& job) { PrintConstructionSheet(job, workspace.project().building); })
GALLERY_PRINTOUT(InternalUseSheet, (Strings(2561), lightingRow(workspace.project())), [&](PrintJob& job) {
    PrintInternalUseSheet(job, workspace.project().loads, DayType::Workday);
})
GALLERY_PRINTOUT(WholeOffice,
                 (Strings(821), Strings(3611), numberText(workspace.project().building.Bv_VOLYM)),
                 everything(workspace))
GALLERY_PRINTOUT(
    ClimateSystemSheet,
    (Strings(3336),
     Strings(2591) +
         numberText(workspace.project().control(DayType::Workday).supplyAir.Bv_SupplyAirTemp_low)),
    [&](PrintJob& job) { PrintClimateSystemSheet(job, workspace.project(), DayType::Workday); })
GALLERY_PRINTOUT(ScheduleSheet, (Strings(886), "Kontorsdag", "LA01"),
                 [project = withSchedules(workspace.project())](PrintJob& job) {
                     // Draws the lambda's own copy of the project, which carries the added
                     // schedules; the workspace keeps its project as it was.
                     PrintScheduleSheet(job, project, DayType::Weekend);
                 })
GALLERY_PRINTOUT(SupplyUnitSheet,
                 (Strings(3611), workspace.project().HeatingSystem.units.at(0).Name,
                  workspace.project().HeatingSystem.units.at(0).Fuel.Name),
                 [&](PrintJob& job) {
                     PrintSupplyUnitSheet(job, workspace.project().HeatingSystem.units.at(0), 1);
                 })
GALLERY_PRINTOUT(ResultSummarySheet, (Strings(2566), summaryHeat(workspace)), [&](PrintJob& job) {
    // Set before the print call, which is given the settings. It goes with summaryHeat, where the
    // heat is not multiplied by the area.
    workspace.settings().results.ResPer_m2 = false;  // per m²
    PrintResultSummarySheet(job, *workspace.run(), workspace.project(), workspace.settings());
})
GALLERY_PRINTOUT(ResultTableSheet, ("Resultat", hotWaterPeak(workspace)), [&](PrintJob& job) {
    // The units must match hotWaterPeak, which states the power in whole kW.
    PrintResultTableSheet(job, *workspace.run(), PowerUnit::kW, EnergyUnit::MWh, workspace.project(),
                          workspace.settings());
})
GALLERY_PRINTOUT(MonthlyOperatingTimesSheet, ("Månadsdrifttider", "50"), [&](PrintJob& job) {
    OperatingPeriodsDraft times = draftOf(workspace.project().operatingPeriods);
    enterPeriod(times, OperatingRow::Total, PeriodKind::Break, {.month = 7, .day = 1},
                {.month = 7, .day = 31});
    // This is the "50" that the entry expects on the sheet.
    times.values(OperatingRow::Lighting, 6) = 50;
    PrintMonthCutOffsSheet(job, times);
})
GALLERY_WINDOW(ProjectIdentity, new ProjectIdentityDialog(workspace, nullptr))
GALLERY_WINDOW(ProjectIdentityEditMode, [&] {
    auto* dialog = new ProjectIdentityDialog(workspace, nullptr);
    // A click, and not a call on the dialog, so that edit mode is entered the way a user enters
    // it. The lambda is called on the spot and returns the dialog already switched over.
    dialog->findChild<QCheckBox*>("SetAdvaced")->click();
    return dialog;
}())
GALLERY_WINDOW(HeaderLayout, new HeaderLayoutDialog(workspace.settings().header, nullptr, &workspace))
GALLERY_WINDOW(HeaderLayoutHeadingEditor, [&] {
    auto* dialog = new HeaderLayoutDialog(workspace.settings().header, nullptr, &workspace);
    dialog->show();
    QWidget* frame = dialog->findChild<QWidget*>("FrameBox5");
    const QPointF inside(frame->rect().center());
    QMouseEvent right(QEvent::MouseButtonPress, inside, frame->mapToGlobal(inside), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    // Delivered before the call returns, so the event can live on the stack and the press is
    // handled by the time the dialog is handed over.
    QApplication::sendEvent(frame, &right);
    return dialog;
}())
GALLERY_WINDOW(NumberedSheets, new NumberedSheetsDialog(workspace, nullptr))
GALLERY_PRINTOUT(ClimateSystemSheetWithDetails, (Strings(3336), Strings(2588)), [&] {
    // Static because the lambda returned below captures nothing and draws this object after the
    // block has ended. The copy is a separate assignment because an initializer would run once
    // only, and later runs would print the first project.
    static Project project;
    project = workspace.project();
    ClimateControl& control = project.control(DayType::Workday);
    control.Bv_Systemval = SystemType::ConstantAirVolume;
    control.flows.Bl_TwoFlow = true;
    control.cooling.Bl_ForcedNightCool = true;
    control.supplyAir.intake.inUse = true;
    control.recovery.Bv_VerkningsgradVariUse.advanced = true;
    Shema fan;
    // Switches at 150, 300, 450, 600 and 750 minutes with the values 0.5, 0, 0.5, 0 and 0.5, put
    // in before the closing point.
    for (int point = 1; point <= 5; ++point)
        fan.Mat.insert(fan.Mat.end() - 1, {150.0F * point, point % 2 * 0.5F});
    project.schedules.Tilldela_PShema({DayType::Workday, ScheduleKind::Fan, Season::Summer, 1}, fan);
    return [](PrintJob& job) { PrintClimateSystemSheet(job, project, DayType::Workday); };
}())
