#include "ui/printing/print_selection_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "project/project.h"
#include "results/figures/run_store.h"
#include "ui/kit/print_command.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"
#include "ui/printing/preview.h"
#include "ui/printing/result_table_controls.h"

namespace {

/// The input sheets as the tab lists them, and the result sheets.
constexpr std::array inputBoxes{0, 14, 1, 19, 2, 18, 3, 7, 8, 12, 10, 17, 20, 21, 22};
constexpr std::array resultBoxes{4, 6, 13, 9, 16};
/// The sheets whose "Auto" box stands beside them.
constexpr std::array withAuto{3, 7, 8, 12, 14, 21, 22};
/// The boxes that "Tick all" and "Clear all" reach.
constexpr std::array allInputBoxes{0, 14, 1, 19, 2, 18, 3, 7, 8, 5, 11, 12, 10, 15, 17, 20, 21, 22};

/// The text of each sheet box.
int captionOf(int box) {
    switch (box) {
        case 0: return 821;   // Construction
        case 1: return 3452;  // Internal loads
        case 2: return 3336;  // Climate-control system
        case 3: return 817;   // Extra electrical users
        case 4:
        case 6:
        case 13: return 3608;  // Results
        case 7: return 3448;   // Schedules
        case 8: return 3618;   // Design heating power
        case 9: return 3610;   // Heat production, results
        case 10: return 3611;  // Heat production, input
        case 12: return 3620;  // Graphic input
        case 14: return 3604;  // Thermal bridges
        case 16: return 3613;  // Energy distribution
        case 17: return 3614;  // Summary of U-values
        case 18: return 3336;
        case 19: return 3452;
        case 20: return 7335;  // Losses in the ventilation system
        default: return 0;
    }
}

}  // namespace

PrintSelectionDialog::PrintSelectionDialog(Workspace& workspace, QWidget* parent)
    : DraftDialog(Strings(2736), freshChoices(), parent), workspace_(workspace), run_(workspace, this) {
    recallResultTableChoices(draft(), workspace);
    bindings().afterEdit([this] { rememberResultTableChoices(draft(), workspace_); });

    QTabWidget* tabs = form().tabs();
    // The tabs read as they were drawn, in every language.
    tabs->addTab(inputTab(), "Indata");
    tabs->addTab(resultTab(), "Resultat");
    tabs->addTab(diagramTab(), "Diagram");
    tabs->addTab(settingsTab(), "Inställningar");

    QPushButton* standard = addPageCount(
        *this, workspace_, [this] { return Totalpage(); },
        [this](const StandardPrint& set, int storedRuns) { loadStandardSet(draft(), set, storedRuns); });
    form().line({standard, bindings().button("Sätt alla", [this] { setAllInputs(true); }),
                 bindings().button("Avmarkera alla", [this] { setAllInputs(false); })});
    bindings().enableIf(buttonBox()->button(QDialogButtonBox::Ok), [this] { return Totalpage() > 0; });
    setWindowTitle(printerCaption(workspace));
}

void PrintSelectionDialog::changeEvent(QEvent* event) {
    // The run lists follow the runs stored meanwhile each time the window comes up again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        recallResultTableChoices(draft(), workspace_);
        bindings().refresh();
    }
    DraftDialog::changeEvent(event);
}

QList<SheetChoice> PrintSelectionDialog::chosen() const {
    return chosenSheets(draft(), workspace_.project());
}

int PrintSelectionDialog::Totalpage() { return run_.total(chosen(), tableChoices(draft())); }

Printout PrintSelectionDialog::printout() { return run_.printout(chosen(), tableChoices(draft())); }

bool PrintSelectionDialog::confirm() {
    return run_.print(chosen(), tableChoices(draft()), workspace_.windowChoices().Pl_Allsides);
}

void PrintSelectionDialog::Standardutskrift() {
    loadStandardSet(draft(), workspace_.settings().standardPrint,
                    workspace_.project().storedRuns.StaplesPropNrOfCol);
    // A standard set with nothing to print ends quietly.
    if (Totalpage() > 0) run_.print(chosen(), tableChoices(draft()), workspace_.windowChoices().Pl_Allsides);
}

void PrintSelectionDialog::setAllInputs(bool ticked) {
    for (int box : allInputBoxes)
        if (!ticked || isOfferedSheet(box, workspace_.project())) draft().Qption(box) = ticked;
}

bool PrintSelectionDialog::isEnabledBox(int box) const {
    const Project& project = workspace_.project();
    if (box == 2 && project.control(DayType::Workday).Bv_Systemval == SystemType::None) return false;
    // The design heating power is there to print once its window has been confirmed.
    if (box == 8 && !project.Bl_DimEffektDone) return false;
    const auto sheet = sheetOfBox(box, draft());
    return sheet && isAvailable(run_.sources(), *sheet);
}

QString PrintSelectionDialog::boxCaption(int box) {
    const Project& project = workspace_.project();
    // The horizon rows have no text of their own and read the same in every language.
    if (box == 21) return "Horisontavskärmning för byggnad";
    if (box == 22) return "Horisontavskärmning för solfångare";
    QString caption = Strings(captionOf(box));
    if (box == 1 || box == 19) {
        const int pages =
            run_.pagesOf({PrintedSheet::InternalUse, box == 1 ? DayType::Workday : DayType::Weekend});
        caption = pages > 1 ? Strings(2758) + QString::number(pages) + Strings(2759) : Strings(823);
        if (project.loads.USERDAY) caption += ' ' + Strings(box == 1 ? 7563 : 7564).toLower();
    } else if (box == 2 || box == 18) {
        if (project.HVACDAY) caption = Strings(box == 2 ? 7565 : 7566);
    } else if (box == 3) {
        const int pages = run_.pagesOf({PrintedSheet::ExtraElectricity});
        if (pages > 1) caption = Strings(2760) + QString::number(pages) + Strings(2759);
    }
    return caption;
}

void PrintSelectionDialog::addSheetRow(QGridLayout* grid, int row, int box) {
    QCheckBox* sheet = bindings().check([this, box] { return boxCaption(box); }, draft().Qption(box));
    sheet->setObjectName(QString("Qption%1").arg(box));
    bindings().enableIf(sheet, [this, box] { return isEnabledBox(box); });
    grid->addWidget(sheet, row, 0);
    if (std::ranges::find(withAuto, box) != withAuto.end()) {
        QCheckBox* automatic = bindings().check(Strings(3605), draft().AutoPrint(box));  // Auto
        automatic->setObjectName(QString("AutoPrint%1").arg(box));
        bindings().enableIf(automatic, [this, box] { return isEnabledBox(box); });
        grid->addWidget(automatic, row, 1);
    }
}

QWidget* PrintSelectionDialog::inputTab() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    int row = 0;
    // The working day's ventilation losses as a print of their own, whatever else is ticked
    const SheetChoice workdayLosses{.sheet = PrintedSheet::VentilationLosses, .variant = workdayLossesAlone};
    for (int box : inputBoxes) {
        if (!isOfferedSheet(box, workspace_.project())) continue;
        addSheetRow(grid, row, box);
        if (box == 20) {
            // A button kept hidden, as no user is to reach it. A hidden box that would print one heat pump by
            // its number is left out altogether: nothing could type into it.
            QPushButton* alone =
                named("Command1", bindings().button("Command1", [=, this] { run_.print({workdayLosses}); }));
            alone->setVisible(false);
            grid->addWidget(alone, row, 1);
        }
        ++row;
    }
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(row, 1);
    return page;
}

QWidget* PrintSelectionDialog::resultTab() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->addWidget(headingLabel(Strings(2750)), 0, 0);  // TABLES
    addResultTableHeadings(grid, 0, 2, workspace_);
    int row = 1;
    for (int box : resultBoxes) {
        addSheetRow(grid, row, box);
        const int table = box == 4 ? 0 : box == 6 ? 1 : box == 13 ? 2 : -1;
        if (table >= 0) addResultTableChoices(grid, row, 2, table, bindings(), draft(), workspace_);
        ++row;
    }
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(row, 1);
    return page;
}

QWidget* PrintSelectionDialog::diagramTab() {
    auto* page = new QWidget;
    auto* outer = new QVBoxLayout(page);
    auto* frame = new QGroupBox(Strings(5209));  // Duration curves
    auto* grid = new QGridLayout(frame);
    outer->addWidget(frame);
    // The building's needs: power demand, balance temperature; indoor temperature; the climate-control system
    grid->addWidget(headingLabel(Strings(2756)), 0, 1, 1, 2, Qt::AlignHCenter);
    const QList<QString> columns{Strings(989), Strings(544), Strings(2755) + '\n' + Strings(544),
                                 Strings(2754) + '\n' + Strings(2752)};
    for (int kind = 0; kind < 4; ++kind)
        grid->addWidget(headingLabel(columns.at(kind)), 1, kind + 1, Qt::AlignHCenter);
    const bool holiday = holidayShown(workspace_.project());
    const auto addRows = [&](int top, DayType dayType) {
        // The weekdays' heading always stands there, the holidays' only with their rows.
        grid->addWidget(headingLabel(dayType == DayType::Workday ? "Veckodagar" : "Helgdagar"), top++, 0);
        for (int part = 0; part < 3; ++part) {
            // With holidays each row says its day type too: "Arbetsdag dag", "Helg natt".
            const QString row = holiday ? Strings(dayType == DayType::Workday ? 7578 : 7579) + ' ' +
                                              Strings(std::array{1154, 1153, 7583}.at(part))
                                        : Strings(std::array{2749, 2748, 2747}.at(part));
            grid->addWidget(plainLabel(row), top + part, 0);
            for (int kind = 0; kind < 4; ++kind) {
                const int box =
                    dayType == DayType::Workday ? diagramVariant(kind, part) : 14 + 4 * part + kind;
                QCheckBox* check = bindings().check({}, draft().DurationCheck(box));
                check->setObjectName(QString("DurationCheck%1").arg(box));
                check->setAccessibleName(sheetTitle(sheetOfDiagram(box), holiday));
                bindings().enableIf(check,
                                    [this, box] { return isAvailable(run_.sources(), sheetOfDiagram(box)); });
                grid->addWidget(check, top + part, kind + 1, Qt::AlignHCenter);
            }
        }
        return top + 3;
    };
    const int next = addRows(2, DayType::Workday);
    if (holiday) addRows(next, DayType::Weekend);

    auto* bars = new QGroupBox(Strings(5210));  // Bar charts
    auto* barGrid = new QGridLayout(bars);
    for (int box : {12, 13}) {
        QCheckBox* check = bindings().check(Strings(box == 12 ? 28045 : 989), draft().DurationCheck(box));
        check->setObjectName(QString("DurationCheck%1").arg(box));
        barGrid->addWidget(check, 0, box - 12);
    }
    outer->addWidget(bars);
    outer->addStretch(1);
    return page;
}

QWidget* PrintSelectionDialog::settingsTab() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    PrinterProp& printer = workspace_.settings().prints;
    // Keep all pages in one PDF document
    // Kept for the next print while the program runs, whether or not this one is printed.
    layout->addWidget(named("Allsides", bindings().check("Behåll alla sidorna i samma pdf dokument",
                                                         workspace_.windowChoices().Pl_Allsides)));
    layout->addWidget(bindings().check(Strings(3453), printer.mm_scale));  // Diagrams in true millimetres
    layout->addWidget(bindings().button(Strings(3616), [this] {            // Make this the standard printout
        if (Prompts(this, "SET").withoutIcon().askYesNo(Strings(7336)))
            storeStandardSet(draft(), workspace_.settings().standardPrint);
    }));
    layout->addStretch(1);
    return page;
}
