#include "ui/printing/numbered_sheets_dialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <cmath>

#include "core/number_input.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "printing/supply/heat_pump_sheet.h"
#include "project/project.h"
#include "ui/kit/print_command.h"
#include "ui/kit/prompts.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"
#include "ui/printing/header_layout_dialog.h"
#include "ui/printing/result_table_controls.h"

namespace {

/// The sheets beside the diagrams, as the two columns list them.
constexpr std::array leftColumn{14, 15, 17, 18, 19, 20, 21, 22, 23, 24, 27};
constexpr std::array rightColumn{28, 29, 31, 16};
/// Sheets whose "Auto" box the dialog shows.
constexpr std::array withAuto{15, 19, 23, 24, 27};

bool hasAutoBox(int number) { return std::ranges::find(withAuto, number) != withAuto.end(); }

/// Sheets that an "Auto" tick leaves out when they have nothing to show. The design heating power prints
/// whatever its tick says, as do the sheets whose tick is only ever set by the standard print set.
bool readsItsAutoBox(int number) {
    return number == 15 || number == 19 || number == 23 || number == 25 || number == 27;
}

/// The captions of the internal loads and of the extra electrical users tell how many pages they fill.
QString pagedCaption(int number, const Project& project) {
    if (number == 17) {
        const int pages = sheetPages(project.loads.Ll_Max_rumstyper(), 4);
        return pages == 1 ? Strings(823) : Strings(2758) + QString::number(pages) + Strings(2759);
    }
    const int pages = sheetPages(static_cast<int>(project.Bv_ExtraEl.size()), 60);
    return pages == 1 ? Strings(817) : Strings(2760) + QString::number(pages) + Strings(2759);
}

}  // namespace

int sheetPages(int items, int perPage) {
    return static_cast<int>(std::nearbyint((items - 1) / static_cast<double>(perPage) + 1));
}

NumberedChoices freshNumberedChoices() {
    NumberedChoices choices;
    for (int number : {15, 19, 23, 24, 25, 26, 27}) choices.AutoPrint(number) = true;
    return choices;
}

void loadStandardSet(NumberedChoices& choices, const StandardPrint& set, int storedRuns) {
    for (int number = 0; number < 32; ++number) {
        choices.Selections(number) = set.StdPr2(number);
        choices.AutoPrint(number) = set.StdPr2a(number);
    }
    StandardPrint lists = set;  // the lists only: the first print selection keeps its boxes elsewhere
    std::ranges::fill(lists.StdPr1, false);
    std::ranges::fill(lists.StdPr2, false);
    const PrintChoices kept = choices.lists;
    loadStandardSet(choices.lists, lists, storedRuns);
    choices.lists.Qption = kept.Qption;
    choices.lists.AutoPrint = kept.AutoPrint;
    choices.lists.DurationCheck = kept.DurationCheck;
}

void storeStandardSet(const NumberedChoices& choices, StandardPrint& set) {
    for (int number = 0; number < 32; ++number) {
        set.StdPr2(number) = choices.Selections(number);
        set.StdPr2a(number) = choices.AutoPrint(number);
    }
    StandardPrint lists;
    storeStandardSet(choices.lists, lists);
    set.StdPr3 = lists.StdPr3;
}

QList<SheetChoice> chosenSheets(const NumberedChoices& choices) {
    QList<SheetChoice> chosen;
    for (int number = 0; number < 32; ++number)
        if (choices.Selections(number))
            if (auto sheet = dispatcherSheet(number)) {
                sheet->autoOnly = choices.AutoPrint(number) && readsItsAutoBox(number);
                chosen << *sheet;
            }
    return chosen;
}

NumberedSheetsDialog::NumberedSheetsDialog(Workspace& workspace, QWidget* parent)
    : DraftDialog(Strings(2736), freshNumberedChoices(), parent),
      workspace_(workspace),
      run_(workspace, this) {
    recallResultTableChoices(draft().lists, workspace);
    bindings().afterEdit([this] { rememberResultTableChoices(draft().lists, workspace_); });
    form().add(diagramFrame());

    auto* sheets = new QWidget;
    auto* grid = new QGridLayout(sheets);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(headingLabel(Strings(2750)), 0, 0);  // TABLES
    addResultTableHeadings(grid, 0, 3, workspace);
    int row = 1;
    for (int number : leftColumn) {
        addSheetRow(grid, row, number);
        if (number >= 20 && number <= 22)
            addResultTableChoices(grid, row, 3, number - 20, bindings(), draft().lists, workspace,
                                  RunListTexts::Fixed);
        ++row;
    }
    row = 1;
    for (int number : rightColumn) addSheetRow(grid, row++, number, 6);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(6, 1);
    form().add(sheets);

    QPushButton* standard = addPageCount(
        *this, workspace_, [this] { return Totalpage(); },
        [this](const StandardPrint& set, int storedRuns) { loadStandardSet(draft(), set, storedRuns); });
    form().line(
        {standard, bindings().button(Strings(3616), [this] {  // Make this the standard printout
             if (Prompts(this, "SET").withoutIcon().askYesNo("Vill du sätta dessa val som standardutskrift?"))
                 storeStandardSet(draft(), workspace_.settings().standardPrint);
         })});
    // A box of its own that no sheet reads: ticking it only counts the pages again.
    QCheckBox* apart = bindings().check(Strings(821), draft().Selections(32));  // Construction
    apart->setObjectName("Selections32");
    form().add(apart);
    // Three number fields that nothing shows; a number of a heat pump typed into the second prints its sheet.
    for (const char* name : {"unitsp", "unitsk", "unitsko"}) {
        auto* field = new QLineEdit("0");
        field->setObjectName(name);
        field->setVisible(false);
        form().add(field);
        if (QString(name) == "unitsk")
            QObject::connect(field, &QLineEdit::textChanged, this,
                             [this](const QString& text) { printHeatPumpOf(text); });
    }
    addHiddenControls();
    bindings().enableIf(buttonBox()->button(QDialogButtonBox::Ok), [this] { return Totalpage() > 0; });
    setWindowTitle(printerCaption(workspace));
}

void NumberedSheetsDialog::addHiddenControls() {
    auto* hidden = new QWidget;
    hidden->setVisible(false);
    auto* line = new QHBoxLayout(hidden);
    line->setContentsMargins(0, 0, 0, 0);
    // The per-m² choice only shows how the results are reckoned; choosing here changes nothing.
    for (int option = 0; option < 2; ++option) {
        QRadioButton* choice = new QRadioButton(Strings(option == 0 ? 2744 : 2745));  // per m2, total
        choice->setObjectName(QString("Hela_huset%1").arg(option));
        choice->setVisible(false);
        line->addWidget(choice);
        wholeBuilding_.at(static_cast<std::size_t>(option)) = choice;
    }
    showWholeBuilding();
    // Starts clear whatever the settings hold; a click takes its state into the printouts.
    auto* scale = new QCheckBox(Strings(3453));  // Diagrams in true millimetres
    scale->setObjectName("mm_scale");
    scale->setVisible(false);
    QObject::connect(scale, &QCheckBox::clicked, this,
                     [this](bool ticked) { workspace_.settings().prints.mm_scale = ticked; });
    line->addWidget(scale);
    // The print settings: the header of every sheet.
    auto* settings = new QPushButton(Strings(2746));  // Print settings
    settings->setObjectName("sbkr");
    settings->setVisible(false);
    QObject::connect(settings, &QPushButton::clicked, this, [this] {
        HeaderLayoutDialog layout(workspace_.settings().header, this, &workspace_);
        layout.exec();
    });
    line->addWidget(settings);
    form().add(hidden);
}

void NumberedSheetsDialog::showWholeBuilding() {
    wholeBuilding_.at(workspace_.settings().results.ResPer_m2 ? 1 : 0)->setChecked(true);
}

void NumberedSheetsDialog::ToggleSheetMark(int number) {
    QLabel* mark = marks_.at(static_cast<std::size_t>(number));
    if (mark->isVisibleTo(this)) {
        mark->setVisible(false);
    } else {
        mark->setStyleSheet("color: black");
        mark->setVisible(true);
    }
    RefreshPageTotal();
}

void NumberedSheetsDialog::RefreshPageTotal() { bindings().refresh(); }

QWidget* NumberedSheetsDialog::withMark(QCheckBox* box, int number) {
    auto* cell = new QWidget;
    auto* line = new QHBoxLayout(cell);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(2);
    line->addWidget(box);
    auto* mark = new QLabel(QString(QChar(0x2713)));
    mark->setObjectName(QString("bock%1").arg(number));
    mark->setVisible(false);
    line->addWidget(mark);
    marks_.at(static_cast<std::size_t>(number)) = mark;
    return cell;
}

void NumberedSheetsDialog::changeEvent(QEvent* event) {
    // Each time the window comes up again: what may have changed meanwhile is shown afresh, and the
    // printouts go to the printer.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        workspace_.settings().prints.preview = false;
        showWholeBuilding();
        recallResultTableChoices(draft().lists, workspace_);
        setWindowTitle(printerCaption(workspace_));
        bindings().refresh();
    }
    DraftDialog::changeEvent(event);
}

void NumberedSheetsDialog::addSheetRow(QGridLayout* grid, int row, int number, int column) {
    const SheetChoice sheet = *dispatcherSheet(number);
    const QString title = number >= 20 && number <= 22 ? Strings(3608) : sheetTitle(sheet, false);  // Results
    QCheckBox* box = bindings().check(
        [this, number, title] {
            return number == 17 || number == 19 ? pagedCaption(number, workspace_.project()) : title;
        },
        draft().Selections(number));
    box->setObjectName(QString("Selections%1").arg(number));
    const auto available = [this, sheet] { return isAvailable(run_.sources(), sheet); };
    // Every sheet of this selection is of the working day, so the climate-control system's box asks for a
    // system on that day. The dialog is modal: the project cannot change while it is open.
    if (number == 18)
        bindings().enableIf(box, [this, available] {
            return available() &&
                   workspace_.project().control(DayType::Workday).Bv_Systemval != SystemType::None;
        });
    else
        bindings().enableIf(box, available);
    grid->addWidget(withMark(box, number), row, column);
    if (hasAutoBox(number)) {
        QCheckBox* automatic = bindings().check(Strings(3605), draft().AutoPrint(number));  // Auto
        automatic->setObjectName(QString("AutoPrint%1").arg(number));
        bindings().enableIf(automatic, available);
        grid->addWidget(automatic, row, column + 1);
    }
    grid->addWidget(lookButton(number), row, column + 2);
}

QPushButton* NumberedSheetsDialog::lookButton(int number) {
    const SheetChoice sheet = *dispatcherSheet(number);
    // A small picture beside the box shows the sheet as it would print, whether or not it fills a page.
    QPushButton* look = bindings().button(
        QString(),
        [this, sheet, number] {
            SheetChoice shown = sheet;
            shown.autoOnly = draft().AutoPrint(number) && readsItsAutoBox(number);
            shown.previewed = true;
            run_.preview({shown}, tableChoices(draft().lists));
        },
        [this, sheet] { return isAvailable(run_.sources(), sheet); });
    look->setObjectName(QString("Look%1").arg(number));
    look->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    look->setFlat(true);
    look->setAccessibleName(sheetTitle(sheet, false));
    if (number == 12) look->setToolTip("Förhandsgranska");
    return look;
}

void NumberedSheetsDialog::printHeatPumpOf(const QString& text) {
    const double n = TextToValue(text);
    const auto& units = workspace_.project().HeatingSystem.units;
    if (n < 1 || n > static_cast<double>(units.size())) return;
    const int place = static_cast<int>(std::nearbyint(n));
    const PrimärEnergiUnits unit = units.at(static_cast<std::size_t>(place - 1));
    if (unit.Heater_TypeNr != UnitKind::HeatPump) return;
    print(this, workspace_, [unit, place](PrintJob& job) { printHeatPump(job, "Värmepump", unit, place); });
}

QWidget* NumberedSheetsDialog::diagramFrame() {
    auto* frame = new QGroupBox("Varaktighetsdiagram");
    auto* grid = new QGridLayout(frame);
    const QList<QString> columns{Strings(989), "Balanstemperatur", Strings(2755) + '\n' + Strings(544),
                                 Strings(2754) + '\n' + Strings(2752)};
    grid->addWidget(headingLabel(Strings(2756)), 0, 1, 1, 2, Qt::AlignHCenter);  // The building's needs
    for (int kind = 0; kind < 4; ++kind)
        grid->addWidget(headingLabel(columns.at(kind)), 1, kind + 1, Qt::AlignHCenter);
    grid->addWidget(headingLabel("Stapeldiagram"), 1, 5, 1, 2, Qt::AlignHCenter);
    for (int part = 0; part < 3; ++part) {
        grid->addWidget(plainLabel(Strings(std::array{2749, 2748, 2747}.at(part))), part + 2, 0);
        for (int kind = 0; kind < 4; ++kind) {
            const int number = diagramVariant(kind, part);
            QCheckBox* box = bindings().check({}, draft().Selections(number));
            box->setObjectName(QString("Selections%1").arg(number));
            box->setAccessibleName(sheetTitle(*dispatcherSheet(number), false));
            const SheetChoice sheet = *dispatcherSheet(number);
            bindings().enableIf(box, [this, sheet] { return isAvailable(run_.sources(), sheet); });
            grid->addWidget(withMark(box, number), part + 2, kind + 1, Qt::AlignHCenter);
        }
    }
    for (int number : {12, 13}) {
        QCheckBox* box =
            bindings().check(number == 12 ? QString("Energi") : Strings(989), draft().Selections(number));
        box->setObjectName(QString("Selections%1").arg(number));
        grid->addWidget(withMark(box, number), 2, number - 7);
    }
    // The first diagram and the energy bars can be looked at before they print.
    grid->addWidget(lookButton(0), 5, 1);
    grid->addWidget(lookButton(12), 3, 5);
    return frame;
}
