#include "ui/runs/result_figures_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

#include "core/number_input.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "exchange/workbook.h"
#include "printing/results/result_table_sheet.h"
#include "project/project.h"
#include "results/run.h"
#include "ui/kit/print_command.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"

namespace {

/// A term as this window shows it: its power row and its energy row, with their numbers as the text and the
/// spreadsheet copies refer to them.
struct FigureRow {
    Term term;
    int name;      ///< text number of the description
    int powerRow;  ///< the row numbers of the two sections
    int energyRow;
    int powerHelp;  ///< text numbers
    int energyHelp;
    bool systemRow;      ///< shown only with a climate-control system
    bool waterRow;       ///< shown only with water-borne cooling
    int energyName = 0;  ///< the energy row's description, where it reads otherwise than the power row's

    int nameOf(bool energy) const { return energy && energyName ? energyName : name; }
};

struct FigureGroup {
    int name;     ///< "V Ä R M E", "E L", "K Y L A"
    QColor dark;  ///< the ground of its figures, white on it
    std::vector<FigureRow> rows;
};

// clang-format off
const std::vector<FigureGroup> groups{
    {2888, {64, 0, 0}, {{Term::HeatRad, 2892, 12, 11, 2907, 2907, false, false},
            {Term::HeatBatt, 2889, 6, 26, 2901, 2901, true, false},
            {Term::HotWater, 1542, 31, 35, 2912, 2912, false, false, 32091},  // "Tappvarmv." and "Tappvarmv"
            {Term::TotalHeat, 2872, 0, 20, 2895, 2895, false, false},
            {Term::HeatHX, 2891, 8, 28, 2903, 2903, true, false}}},
    {2887, {0, 64, 0}, {{Term::CoolMachWaterEl, 2885, 16, 15, 2908, 302, false, true},
            {Term::CoolMachEl, 2885, 5, 25, 2899, 2899, true, false},
            {Term::LightPart, 879, 9, 29, 2904, 2904, false, false},
            {Term::AuxPart, 881, 4, 24, 2898, 2898, false, false},
            {Term::FanPart, 1476, 10, 30, 2900, 2900, true, false},
            {Term::ExtraEl, 1545, 32, 34, 2911, 2911, false, false},
            {Term::ElTotal, 2872, 2, 22, 2896, 2896, false, false}}},
    {2886, {0, 0, 64}, {{Term::CoolMachWater, 2883, 17, 18, 2909, 302, false, true},
            {Term::CoolBatt, 2890, 7, 27, 2902, 2902, true, false},
            {Term::CoolTotal, 2872, 19, 33, 2910, 2910, false, false},
            {Term::CoolHX, 2891, 3, 23, 2897, 2897, true, false}}},
};
// The building's net needs, in their own panel
const std::vector<FigureRow> netRows{
    {Term::BuildingHeat, 1500, 14, 13, 2906, 2906, false, false},
    {Term::BuildingCool, 1497, 1, 21, 2905, 2905, false, false},
};
// clang-format on

const FigureRow& rowOf(Term term) {
    for (const FigureGroup& group : groups)
        for (const FigureRow& row : group.rows)
            if (row.term == term) return row;
    return netRows[term == Term::BuildingHeat ? 0 : 1];
}

/// Whether a climate-control system of `systemType` shows the row. Types without a rule of their own leave
/// the rows as the window opens them: all but the water circuit's chiller electricity.
bool shownBySystem(const FigureRow& row, int systemType) {
    switch (systemType) {
        case 0: return !row.systemRow && !row.waterRow;
        case 1:
        case 2: return !row.waterRow;
        case 3: return true;
        default: return row.term != Term::CoolMachWaterEl;
    }
}

/// The text and ground of a row's figures: white on the group's dark colour, the totals the other way round,
/// the recovered heat and cold on a brighter red and blue.
std::pair<QColor, QColor> figureColours(Term term, const QColor& dark) {
    switch (term) {
        case Term::TotalHeat:
        case Term::ElTotal:
        case Term::CoolTotal: return {dark, Qt::white};
        case Term::HeatHX: return {Qt::white, QColor(192, 0, 0)};
        case Term::CoolHX: return {Qt::white, QColor(0, 0, 192)};
        case Term::BuildingHeat: return {QColor(128, 0, 0), QColor(192, 192, 192)};
        case Term::BuildingCool: return {QColor(0, 0, 128), QColor(192, 192, 192)};
        default: return {Qt::white, dark};
    }
}

const ResultatClass& resultsOf(const Workspace& workspace) {
    static const ResultatClass none;
    return workspace.run() ? workspace.run()->RunResult : none;
}

}  // namespace

// Always the caption and ground of a project's own run: a co-run's combination never becomes the open
// project's run (it stays in its own results window), so this window never shows one.
ResultFiguresWindow::ResultFiguresWindow(Workspace& workspace, QWidget* parent)
    : Dialog(Strings(2868), parent, Buttons::Close), workspace_(workspace) {  // Results in figures
    buttonBox()->button(QDialogButtonBox::Close)->setText(Strings(287));      // Cancel, with its Alt key
    // A light grey ground, which the option buttons and the panels share
    QPalette ground = palette();
    ground.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(ground);
    setAutoFillBackground(true);
    const ClimateControl& control = workspace.project().control(DayType::Workday);
    systemType_ = static_cast<int>(control.Bv_Systemval);
    // District cooling: no chillers.
    const bool noChillers = control.cooling.Bv_CoolFactor == 1.0f;
    const auto shown = [this, noChillers](const FigureRow& row) {
        const bool chiller = row.term == Term::CoolMachEl || row.term == Term::CoolMachWaterEl;
        return shownBySystem(row, systemType_) && !(noChillers && chiller);
    };

    // Peak powers beside energies (one above the other would be too high for the screen), the options and the
    // net needs beside them
    auto sides = form().columns({1, 1, 0});
    // Each row with its help; the heating, electricity and cooling groups headed
    // The section's name over the descriptions, the day, night and whole-day columns and its unit after them
    const auto heading = [this](Form side, bool energy) {
        side.figures(Strings(energy ? 2871 : 2875),  // Energy, peak power
                     {Strings(481), Strings(480), Strings(energy ? 2872 : 32014)}, LiveText([this, energy] {
                         return energy ? energyUnit(format()) : powerUnit(format());
                     }));
    };
    const auto figureRows = [this, shown](Form side, bool energy, const std::vector<FigureRow>& rows,
                                          const QColor& dark) {
        for (const FigureRow& row : rows) {
            QList<LiveText> cells;
            for (int i = 0; i < 3; ++i)
                cells << LiveText([this, term = row.term, energy, i] {
                    return (energy ? energyCells : powerCells)(resultsOf(workspace_)[term], format())[i];
                });
            Row line = side.figures(Strings(row.nameOf(energy)), cells)
                           .help(Strings(energy ? row.energyHelp : row.powerHelp))
                           .visibleIf([shown, row] { return shown(row); });
            const auto [ink, ground] = figureColours(row.term, dark);
            for (QLabel* figure : line.control()->findChildren<QLabel*>()) setColours(figure, ink, ground);
        }
    };
    for (const bool energy : {false, true}) {
        Form side = sides[energy ? 1 : 0];
        heading(side, energy);
        // Each group's spaced name ("V Ä R M E") heads its rows: the form lays its rows out one under the
        // other, a caption, the figures and the help, so a label standing upright beside several rows, with
        // its bracket, has no place in it.
        for (const FigureGroup& group : groups) {
            side.heading(Strings(group.name));
            figureRows(side, energy, group.rows, group.dark);
        }
    }

    Form options = sides[2];
    // The project file and its change stamp, each on a white label of its own
    for (const LiveText& text :
         {LiveText([this] { return projectText(); }), LiveText([this] { return stampText(); })})
        setColours(options.note(text).control(), Qt::black, Qt::white);
    options.button([this] { return Strings(netNeedShown_ ? 2919 : 2877); },  // Show or hide the net needs
                   [this] { netNeedShown_ = !netNeedShown_; });
    ResultSettings& settings = workspace.settings().results;
    const Bound<int> whole{[&settings] { return settings.ResPer_m2 ? 1 : 0; },
                           [&settings](int code) { settings.ResPer_m2 = code == 1; }};
    options.radios({}, whole, {{0, Strings(2881)}, {1, Strings(2884)}});
    options
        .button(Strings(1053),
                [this, &workspace] {  // Print
                    if (workspace.run()) print(this, workspace, resultSummaryPrintout(workspace));
                })
        .visibleIf([this] { return !netNeedShown_; });
    options
        .button(Strings(48), [this] { QApplication::clipboard()->setText(clipboardText()); })  // Copy
        .visibleIf([this] { return !netNeedShown_; });
    // The same table for a spreadsheet, under the same caption. Neither copy has an Alt key: the two would
    // share one, and in English share Cancel's.
    options.button(Strings(48), [this] { QApplication::clipboard()->setText(spreadsheetText()); });

    Form need = options.group(Strings(2870));  // The building's net need
    need.visibleIf([this] { return netNeedShown_; });
    for (const bool energy : {false, true}) {
        heading(need, energy);
        figureRows(need, energy, netRows, {});
    }

    refresh();
}

Printout resultSummaryPrintout(Workspace& workspace) {
    // Drawing the sheet cannot fail part-way: its one error is a term the sheet does not know, which no row
    // names. A printer that fails is told by the print command, once for the printout, as for every sheet.
    return [&workspace](PrintJob& job) {
        if (const Run* run = workspace.run())
            PrintResultSummarySheet(job, *run, workspace.project(), workspace.settings());
    };
}

CoRunTableFormat ResultFiguresWindow::format() const {
    const ResultSettings& settings = workspace_.settings().results;
    return {.wholeBuilding = settings.ResPer_m2,
            .decimals = settings.ResDecimals,
            // The captions name the units the figures are in: kW and MWh, or W/m² and kWh/m².
            .autoPrefix = false,
            .area = workspace_.project().building.Bv_Totalyta};
}

QString ResultFiguresWindow::projectText() const {
    return workspace_.projectPath().isEmpty() ? Strings(2893) : workspace_.projectPath();  // (not saved)
}

QString ResultFiguresWindow::stampText() const {
    return QString::number(workspace_.project().Pv_ChangeTime, 'f', 0);
}

QString ResultFiguresWindow::clipboardText() const {
    const ResultatClass& set = resultsOf(workspace_);
    const CoRunTableFormat shape = format();
    const bool water = systemType_ == 3;
    // Without water-borne cooling, its rows are left out, or stand as a bare line feed where the
    // presentation keeps the systems' tables alike.
    const bool symmetric = workspace_.settings().diagrams.DiagOption_m2(10);
    QString text;
    const auto line = [&text](const QString& content) { text += content + "\r\n"; };
    const QString columns = '\t' + Strings(481) + '\t' + Strings(480) + '\t' + Strings(32014);
    const auto rows = [&](const std::vector<Term>& terms, bool energy) {
        for (const Term term : terms) {
            const FigureRow& row = rowOf(term);
            if (row.waterRow && !water) {
                if (symmetric) text += '\n';
                continue;
            }
            const FysikalClass& figures = set[term];
            line(Strings(row.nameOf(energy)) + '\t' +
                 (energy ? energyCells(figures, shape) : powerCells(figures, shape)).join('\t'));
        }
    };
    const std::vector<Term> order{
        Term::HeatRad,       Term::HeatBatt,  Term::TotalHeat, Term::HeatHX,  Term::CoolMachWaterEl,
        Term::CoolMachEl,    Term::LightPart, Term::AuxPart,   Term::FanPart, Term::ElTotal,
        Term::CoolMachWater, Term::CoolBatt,  Term::CoolHX};
    line(Strings(2913) + projectText() + '\t' + Strings(2914) + stampText());  // Project file:, Changed:
    line('\t' + Strings(2875) + ' ' + powerUnit(shape));                       // Peak power
    line(columns);
    rows(order, false);
    line('\t' + Strings(2871) + ' ' + energyUnit(shape));  // Energy
    line(columns);
    rows(order, true);
    line('\t' + Strings(2917) + powerUnit(shape));  // Net need, peak power
    line(columns);
    rows({Term::BuildingHeat, Term::BuildingCool}, false);
    line('\t' + Strings(2918) + energyUnit(shape));  // Net need, energy
    line(columns);
    rows({Term::BuildingHeat, Term::BuildingCool}, true);
    return text;
}

QString ResultFiguresWindow::spreadsheetText() const {
    const ResultatClass& set = resultsOf(workspace_);
    const CoRunTableFormat shape = format();
    Sheet sheet;
    sheet.setText(1, 1, Strings(2913) + projectText());
    sheet.setText(2, 1, Strings(2914) + stampText());
    sheet.setText(1, 2, Strings(2875) + ' ' + powerUnit(shape));  // Peak power
    sheet.setText(1, 5, Strings(2871) + energyUnit(shape));       // Energy
    for (int side = 0; side < 2; ++side) {
        sheet.setText(2, 2 + 3 * side, Strings(481));
        sheet.setText(2, 3 + 3 * side, Strings(480));
        sheet.setText(2, 4 + 3 * side, Strings(32014));  // Dim
    }
    const Term order[] = {Term::TotalHeat,   Term::ElTotal, Term::LightPart, Term::AuxPart,
                          Term::CoolMachEl,  Term::FanPart, Term::HeatBatt,  Term::CoolBatt,
                          Term::HeatHX,      Term::CoolHX,  Term::HeatRad,   Term::BuildingCool,
                          Term::BuildingHeat};
    int r = 3;
    for (const Term term : order) {
        sheet.setText(r, 1, Strings(rowOf(term).name));
        const QStringList powers = powerCells(set[term], shape);
        const QStringList energies = energyCells(set[term], shape);
        for (int i = 0; i < 3; ++i) {
            sheet.setNumber(r, 2 + i, ParseSIPrefixedValue(powers[i]));
            sheet.setNumber(r, 5 + i, ParseSIPrefixedValue(energies[i]));
        }
        ++r;
    }
    return sheet.tabSeparated(15, 7);
}
