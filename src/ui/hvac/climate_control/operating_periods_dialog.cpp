#include "ui/hvac/climate_control/operating_periods_dialog.h"

#include "printing/loads/month_operation_sheet.h"
#include "ui/kit/print_command.h"

#include <QLineEdit>
#include <QRadioButton>
#include <optional>

#include "core/calendar.h"
#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"

namespace {

using FollowedRows = Range<OperatingRow::Total, OperatingRow::ExtraElectricity>;

QString nameOf(OperatingRow row) {
    switch (row) {
        case OperatingRow::Total: return Strings(14126);             // Total operation
        case OperatingRow::Lighting: return Strings(32764);          // Lighting
        case OperatingRow::Persons: return Strings(32015);           // People
        case OperatingRow::Machines: return Strings(32016);          // Equipment
        case OperatingRow::Sun: return Strings(32765);               // Solar gain
        case OperatingRow::HotWater: return Strings(14127);          // Hot water
        case OperatingRow::ExtraElectricity: return Strings(14128);  // External electricity users
        case OperatingRow::IndoorTemp: return Strings(32001);        // Indoor temperature
        case OperatingRow::AirFlow: break;
    }
    return Strings(32049);  // Air flow
}

QString followingCaption(OperatingRow row) {
    switch (row) {
        case OperatingRow::Total: return Strings(14970);     // As total operation
        case OperatingRow::Lighting: return Strings(14971);  // As lighting
        case OperatingRow::Persons: return Strings(14972);   // As persons
        case OperatingRow::Machines: return Strings(14973);  // As equipment
        case OperatingRow::Sun: return Strings(14974);       // As solar gain
        case OperatingRow::HotWater: return Strings(14975);  // As hot water
        default: return Strings(14976);                      // As external users
    }
}

/// Every row is offered every row that others can follow; a choice that would have it follow itself gives it
/// values of its own.
Options followingOptions() {
    Options options{{0, Strings(14129)}};  // Own values
    for (OperatingRow other : FollowedRows{})
        options << Option(static_cast<int>(other) + 1, followingCaption(other));
    return options;
}

void drawMonthBars(const Canvas& area, const OperatingPeriodsDraft& draft,
                   const PerMonth<float>& operatingDays, OperatingRow row) {
    const Canvas canvas = area.scaled({0, 12, 1, 0}).clipped();
    for (const QRectF& bar : monthBars(draft, operatingDays, row))
        canvas.box({bar.x(), bar.y(), bar.width(), bar.height()}, {colours::cooling});
}

/// Percent is typed on white, days on light orange.
QColor inputColour(OperatingInput input) {
    return input == OperatingInput::Days ? QColor(255, 224, 192) : QColor(Qt::white);
}

QString titleOf(PeriodKind kind) {
    // Enter a break; Enter a period of operation
    return kind == PeriodKind::Break ? Strings(14142) : Strings(14143);
}

}  // namespace

PeriodDialog::PeriodDialog(EnteredPeriod period, PeriodKind kind, QWidget* parent)
    : DraftDialog(titleOf(kind), period, parent) {
    // The dates keep what is typed; OK takes them into the calendar.
    form().headings({Strings(32763), Strings(32766)});  // Day; Month
    // Start date, up to the stop date
    form()
        .numbers(Strings(14144), {draft().start.day, draft().start.month}, {.unit = QStringLiteral("-")})
        .named("start");
    // Stop date
    form().numbers(Strings(14145), {draft().stop.day, draft().stop.month}).named("stop");
    Form rows = form().group();
    for (OperatingRow row : FollowedRows{})
        rows.check(nameOf(row), draft().rows(row)).named("SelectIt" + QString::number(static_cast<int>(row)));
    setCaptions(Strings(23226), Strings(23227));  // Ok, Avbryt
}

bool PeriodDialog::confirm() {
    const CalendarDay start = inCalendar(draft().start), stop = inCalendar(draft().stop);
    if (std::pair(stop.month, stop.day) >= std::pair(start.month, start.day)) return true;
    prompts().inform(Strings(32315));  // The stop date lies before the start date.
    return false;
}

OperatingPeriodsDialog::OperatingPeriodsDialog(const OperatingPeriods& periods, QWidget* parent,
                                               Workspace* workspace)
    : DraftDialog(Strings(14131), draftOf(periods), parent) {  // Monthly operating times
    for (int month : months) operatingDays_(month) = periods.DaysOnMonth(OperatingRow::Total, month);
    bindings().afterEdit([this] { copyFollowedRows(draft()); });
    const Bound<int> input{[this] { return draft().input; },
                           [this](int code) { changeInput(draft(), static_cast<OperatingInput>(code)); }};
    // in percent [%]; days
    const Options inputs{{OperatingInput::Percent, Strings(14132)}, {OperatingInput::Days, Strings(32002)}};
    // Unit of the input
    form().radios(Strings(14134), bindings().selector(input), inputs, Qt::Horizontal).named("Inputdata");
    // Each kind of input on the colour that its boxes take.
    for (int index = 0; index < inputs.size(); ++index)
        if (auto* option = findChild<QRadioButton*>("Inputdata" + QString::number(index))) {
            QPalette palette = option->palette();
            palette.setColor(QPalette::Window, inputColour(static_cast<OperatingInput>(inputs[index].code)));
            option->setPalette(palette);
            option->setAutoFillBackground(true);
        }

    Form table = form().group();
    QList<LiveText> headings;
    for (int month : months) headings << swedishShortMonthName(month);
    headings << Strings(32762);     // Total
    table.heading(Strings(14136));  // Operation of the whole building in each calendar month
    for (OperatingRow row : OperatingRows{}) {
        // Operation of each load in each calendar month
        if (row == OperatingRow::Lighting) table.heading(Strings(14137));
        // Each row has the months named over it.
        table.headings(headings);
        addRow(table, row);
    }

    if (workspace)
        addButton(Strings(38), [this, workspace] { printSheet(*workspace); });  // Print
    else
        addButton(Strings(32761), [] {})->setEnabled(false);  // Print
    // Switch on for a period…
    addButton(Strings(14138), [this] { askForPeriod(PeriodKind::Operation); })->setObjectName("iland");
    // Switch off for a period…
    addButton(Strings(14139), [this] { askForPeriod(PeriodKind::Break); })->setObjectName("Hole");
    setCaptions(Strings(14140), Strings(23227));                   // Use these operating times; Avbryt
    QPushButton* off = bindings().button(Strings(14141), [this] {  // Do NOT use monthly operating times
        use_ = false;
        QDialog::accept();
    });
    off->setObjectName("off");
    buttonBox()->addButton(off, QDialogButtonBox::DestructiveRole);
}

void OperatingPeriodsDialog::addRow(Form form, OperatingRow row) {
    const QString number = QString::number(static_cast<int>(row));
    const auto hasOwnValues = [=, this] { return draft().follows(row) == 0; };
    QList<QWidget*> cells;
    for (int month : months) {
        NumberField* field = bindings().number(draft().values(row, month), within(spans::share));
        field->setFixedWidth(field->fontMetrics().horizontalAdvance("000,0") + 12);
        bindings().enableIf(field, hasOwnValues);
        // A box that can be typed in takes the colour of the kind of input; one that follows another row is
        // white.
        bindings().watch(field, [=, this] {
            QPalette palette = field->palette();
            palette.setColor(QPalette::Base,
                             field->isEnabled() ? inputColour(draft().input) : QColor(Qt::white));
            field->setPalette(palette);
        });
        cells << field;
    }
    // The total is a box of its own, which always shows the total of the months whatever is typed in it.
    NumberField* total =
        bindings().number({[=, this] { return std::round(draft().total(row)); }, [](double) {}},
                          within(spans::share, {.decimals = 0}));
    total->setFixedWidth(total->fontMetrics().horizontalAdvance("0000") + 12);
    cells << total;

    CanvasView* bars = boundDrawing(
        bindings(), [=, this](const Canvas& canvas) { drawMonthBars(canvas, draft(), operatingDays_, row); });
    bars->setFixedSize(96, 22);
    bars->setFocusPolicy(Qt::NoFocus);
    QComboBox* following = bindings().choice({[=, this] { return draft().follows(row); },
                                              [=, this](int choice) { setFollowed(draft(), row, choice); }},
                                             followingOptions());
    following->setObjectName("Kopia" + number);
    // Back to every day of each month
    QPushButton* reset = bindings().button(Strings(14977), [=, this] { resetRow(draft(), row); });
    form.cells(nameOf(row), cells).named("TPart" + number + "_").append(bars).append(following).append(reset);
}

void OperatingPeriodsDialog::askForPeriod(PeriodKind kind) {
    if (!bindings().confirmFields()) return;
    // A period is entered in days, so the boxes turn to days first, whatever the period dialog ends with.
    changeInput(draft(), OperatingInput::Days);
    bindings().refresh();
    if (!PeriodDialog(period_, kind, this).editInto(period_)) return;
    for (OperatingRow row : FollowedRows{})
        if (period_.rows(row)) enterPeriod(draft(), row, kind, period_.start, period_.stop);
}

void OperatingPeriodsDialog::storeIn(OperatingPeriods& periods) const {
    if (use_)
        usePeriods(periods, draft());
    else
        stopUsingPeriods(periods, draft());
}

void OperatingPeriodsDialog::printSheet(Workspace& workspace) {
    if (!bindings().confirmFields()) return;
    // Printing in progress, over the window while the sheet goes to paper; a preview shows its own pages.
    std::optional<OverlayPanel> busy;
    if (!workspace.settings().prints.preview) busy.emplace(this, "gholder", Strings(2757));
    print(this, workspace, [this](PrintJob& job) { PrintMonthCutOffsSheet(job, draft()); });
}
