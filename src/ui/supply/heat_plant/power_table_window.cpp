#include "ui/supply/heat_plant/power_table_window.h"

#include <QScrollArea>
#include <QScrollBar>

#include "core/number_format.h"
#include "core/texts.h"
#include "project/project.h"
#include "results/run.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/workspace.h"

namespace {

using enum PeakDayType;

struct Column {
    PeakDayType type;
    DayPart part;
};

QList<Column> columnsOf(bool weekendsApart) {
    QList<Column> columns{{Both, DayPart::WholeDay}, {Both, DayPart::Day}, {Both, DayPart::Night}};
    if (!weekendsApart) return columns;
    columns << Column{Both, DayPart::WholeDay};
    for (PeakDayType type : {Workdays, Weekends})
        for (DayPart part : {DayPart::Day, DayPart::Night, DayPart::WholeDay}) columns << Column{type, part};
    return columns;
}

QString headingOf(const Column& column, bool first, bool weekendsApart) {
    static const std::map<PeakDayType, int> types{{Both, 29462}, {Workdays, 29463}, {Weekends, 29464}};
    static const std::map<DayPart, int> parts{
        {DayPart::WholeDay, 29462}, {DayPart::Day, 29465}, {DayPart::Night, 29466}};
    // Total, Weekdays, Weekends; then Total, Day, Night
    // The blocks' heads stand only over the wide table, each over the first column of its block, so that a
    // long one widens one column only. The first column is the whole day's, under no block.
    const bool blockHead = weekendsApart && !first && column.part == DayPart::Day;
    return (blockHead ? Strings(types.at(column.type)) : QString()) + "\n" + Strings(parts.at(column.part));
}

}  // namespace

PowerTableWindow::PowerTableWindow(const Primärenergi& system, const SupplyResults& supply,
                                   bool weekendsApart, QWidget* parent)
    : Dialog(Strings(29460), parent, Buttons::None) {  // Powers of the heaters; closed by its close box
    UnitPeakPowers peaks = unitPeakPowers(supply, weekendsApart);
    // Units that bought nothing yet, before any calculation, read 0.0.
    if (peaks.units.size() < system.units.size()) peaks.units.resize(system.units.size());
    const QList<Column> columns = columnsOf(weekendsApart);

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* host = new QWidget;
    Form table(bindings(), host);
    scroll->setWidget(host);
    form().add(scroll, 1);

    QList<LiveText> headings;
    for (qsizetype i = 0; i < columns.size(); ++i) headings << headingOf(columns[i], i == 0, weekendsApart);
    table.headings(headings, Strings(29461), "kW");  // Units
    const auto cells = [&](const UnitPeakTable& values, HeatConsumer consumer) {
        QList<LiveText> texts;
        for (const Column& column : columns)
            texts << formatFixed(values(column.type, column.part, consumer), 1);
        return texts;
    };
    // The rows' own words after each unit's name, the same in every language.
    static const std::array<std::pair<HeatConsumer, const char*>, 4> rows{
        {{HeatConsumer::Radiators, " Radiatorer"},
         {HeatConsumer::Ventilation, " Ventilation"},
         {HeatConsumer::HotWater, " Varmvatten"},
         {HeatConsumer::All, " Totalt"}}};
    for (std::size_t u = 0; u < peaks.units.size() && u < system.units.size(); ++u) {
        for (const auto& [consumer, caption] : rows)
            table.figures(system.units[u].Name + caption, cells(peaks.units[u], consumer), "kW")
                .named(QString("unit%1_%2").arg(u + 1).arg(static_cast<int>(consumer)));
        if (u + 1 < peaks.units.size()) table.note({});
    }
    table.heading({});
    table.figures(QString("Summa effekter"), cells(peaks.sum, HeatConsumer::All), "kW").named("sum");
    // Wide enough for the longest unit name and every column, whatever the height and the length of the
    // heads: measured with the texts in place.
    refresh();
    // Past the smallest screen's width the table scrolls sideways rather than cut its heads off.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setMinimumWidth(
        std::min(host->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width() + 8, 1300));
    scroll->setMinimumHeight(std::min(host->sizeHint().height() + 8, 600));
}

void showPowerTable(QWidget* parent, Workspace& workspace) {
    // One window at a time, made anew only after it was closed.
    showBeside<PowerTableWindow>(parent, [&] {
        const Run* run = workspace.run();
        auto* window = new PowerTableWindow(
            run && run->inputs ? run->inputs->HeatingSystem : workspace.project().HeatingSystem,
            run ? run->supply : SupplyResults{},
            run ? run->Pl_DayTypeSplit : workspace.project().Pl_DayTypeSplit(), parent);
        window->setModal(false);
        return window;
    });
}
