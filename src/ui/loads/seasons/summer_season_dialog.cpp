/*
 * Divides each month's days between summer, winter and spring/autumn in a window that stays open
 * beside its opener. The project's season is copied into a draft; fields, buttons and options
 * change the draft, and the month bars, totals and temperature chart are drawn from it. Without
 * spring/autumn, the draft's `entered` decides which row of day fields is shown and which part
 * lies lowest in the stacked chart. OK, Avbryt, Escape and the close box all end in `accept`,
 * after which the season alone goes back to the project.
 */
#include "ui/loads/seasons/summer_season_dialog.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include <algorithm>

#include "core/calendar.h"
#include "core/number_format.h"
#include "core/texts.h"
#include "printing/charts/chart.h"
#include "project/project.h"
#include "results/run.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/workspace.h"

namespace {

using enum YearPart;
using Entered = SummerSeasonDraft::Entered;

QColor colourOf(YearPart part) {
    switch (part) {
        case Summer: return QColor(255, 0, 0);
        case Winter: return QColor(0, 0, 255);
        case SpringAutumn: break;
    }
    return QColor(255, 255, 0);
}

QString nameOf(YearPart part) {
    switch (part) {
        case Summer: return Strings(32301);  // Summer
        case Winter: return Strings(32302);  // Winter
        case SpringAutumn: break;
    }
    return Strings(32303);  // Spring/autumn
}

/// Each month's share of the year part, standing on the foot of the box.
void DrawMonthBars(const Canvas& area, const SommarDeffClass& season, YearPart part) {
    area.box(area.area(), {QColor(0xA0, 0xA0, 0xA0)});
    // The box becomes twelve units wide and one high: June fills 5 to 6 across, and 15 of its 30
    // days reach half the height.
    const Canvas canvas = area.scaled({0, 12, 1, 0}).clipped();
    for (int month : months)
        canvas.box({month - 1.0, 0, 1, season.Day(part, month) / DaysInMonth(month)}, {colourOf(part)},
                   {Qt::black, 0.5});
}

/// The hours of each class, by year part; stacked in the order they are drawn, or as step lines.
Chart DrawFrequency(const SummerSeasonDraft& draft, const ClassStatistics* statistics) {
    Chart chart;
    chart.x.title = Strings(32312);  // Outdoor temperature [°C]
    chart.y.title = Strings(32313);  // Hours a year [h]
    chart.y.fromZero = true;
    // Without a run there are no hours to divide, so the chart shows just its titled axes.
    if (!statistics) return chart;
    const SeasonHours hours = CreateFrequence(draft.season, *statistics);
    const ClassRange classes = statistics->classes();
    float highest = 1000;  // hours × 100, so that a site with few hours still gets a readable axis
    for (int c : classes)
        highest = std::max(highest, hours(SpringAutumn, c) + hours(Summer, c) + hours(Winter, c));
    // A tenth is left free above the highest stack. The division by 100 turns the figures into
    // hours, so the least height scaled for is 1.1 × 1000 / 100 = 11 hours.
    chart.y.scale = automaticScale(0, 1.1 * highest / 100);
    // A light grey band marks the classes around 0 °C.
    chart.xBands = {{-0.5, 0.5}};
    chart.bandColour = QColor(0xC0, 0xC0, 0xC0);

    // The first part in the order lies at the bottom of the stack. Without spring/autumn that is
    // the entered part, or summer while none is chosen, and spring/autumn, last in the list, is
    // dropped.
    const bool none = draft.season.NoSprinAutum();
    std::vector<YearPart> order{Summer, Winter, SpringAutumn};
    if (none && draft.entered == Entered::Winter) order = {Winter, Summer, SpringAutumn};
    if (none) order.pop_back();
    QList<QPointF> base;
    // A class is half a degree wide and starts at c / 2. Classes -2 to 1 give points at -1, -0.5,
    // 0 and 0.5, and one more at 1 closes the last step.
    for (int c : classes) base << QPointF(c / 2.0, 0);
    if (!base.isEmpty()) base << QPointF((classes.high + 1) / 2.0, 0);
    for (YearPart part : order) {
        LineSeries series{
            .name = nameOf(part), .stroke = {colourOf(part), draft.lineGraph ? 4.0 : 0.5}, .steps = true};
        for (qsizetype i = 0; i < base.size(); ++i) {
            // The closing point lies one past the last class, so the index is held at `high` and
            // the last value is repeated. Without this the lookup would run outside the range.
            const int c = std::min(classes.low + static_cast<int>(i), classes.high);
            // Stacked bars add the height reached so far, while lines start from zero. With 200
            // summer hours below 300 winter hours, the winter points lie at 500 as bars but at 300
            // as a line.
            const double value = hours(part, c) / 100 + (draft.lineGraph ? 0 : base[i].y());
            series.points << QPointF(base[i].x(), value);
        }
        // Each part is filled down to the top of the one before, and its own top then becomes the
        // base for the next. The base must be handed to the series before it is replaced.
        if (!draft.lineGraph) {
            series.area = colourOf(part);
            series.base = base;
            base = series.points;
        }
        chart.lines << series;
    }
    return chart;
}

}  // namespace

SummerSeasonDraft summerSeasonDraftOf(const SommarDeffClass& season) {
    // Without spring/autumn, the division opens with winter entered and summer the rest of each month.
    SummerSeasonDraft draft{season};
    // `chosen` stays false here, so the winter fields are shown while neither option is marked.
    if (season.NoSprinAutum()) {
        draft.entered = Entered::Winter;
        draft.season.Set_NoSprinAutum(true);
    }
    return draft;
}

// Meant for summer or winter: only the opposite one of these two is cleared.
void setWholeYear(SommarDeffClass& season, YearPart part) {
    const YearPart other = part == Summer ? Winter : Summer;
    for (int month : months) {
        season.setDay(part, month, static_cast<float>(DaysInMonth(month)));
        season.setDay(other, month, 0);
    }
}

// Any earlier choice is dropped. With spring/autumn off, both rows of day fields therefore stay
// hidden until `chooseEntered` picks one; with it on, both are shown whatever `entered` says.
void setNoSpringAutumn(SummerSeasonDraft& draft, bool none) {
    draft.season.setNoSprinAutum(none);
    draft.entered = Entered::Neither;
    draft.chosen = false;
}

// Choosing neither leaves the season's days alone. Otherwise the season is told whether winter is
// the entered part.
void chooseEntered(SummerSeasonDraft& draft, Entered entered) {
    draft.entered = entered;
    draft.chosen = entered != Entered::Neither;
    if (entered != Entered::Neither) draft.season.Set_NoSprinAutum(entered == Entered::Winter);
}

QString seasonTotal(const SommarDeffClass& season, YearPart part) {
    // One per cent of a 365-day year is 3.65 days, so 73 days give 20.0 %.
    const float days = season.totalDays(part);
    // Total %1 days or %2 %
    return Strings(32308).arg(formatFixed(days, 1), formatFixed(days / 3.65F, 1));
}

SommarDeff::SommarDeff(const SommarDeffClass& season, const ClassStatistics* statistics, QWidget* parent)
    : DraftDialog(Strings(32300), summerSeasonDraftOf(season), parent), statistics_(statistics) {
    Form parts = form().group();
    QList<LiveText> headings;
    for (int month : months) headings << swedishShortMonthName(month);
    parts.headings(headings);
    addPart(parts, Summer);
    addPart(parts, Winter);
    addPart(parts, SpringAutumn);
    addGraph(form().group(Strings(32309)));  // Distribution of the temperatures
    setCaptions({}, Strings(23227));         // Avbryt
    // OK and Avbryt both close the division and keep what was entered. Only a window that closes it for
    // another project drops it.
    disconnect(buttonBox(), &QDialogButtonBox::rejected, this, nullptr);
    connect(buttonBox(), &QDialogButtonBox::rejected, this, &SommarDeff::accept);
}

// `accept` normally hides the window. If it is still visible afterwards, the close event is
// refused so that the window stays open.
void SommarDeff::closeEvent(QCloseEvent* event) {
    accept();
    event->setAccepted(!isVisible());
}

// The dialog's own handling of a plain Escape would reject, so it is caught here; other keys, and
// Escape with a modifier, go on to the base class.
void SommarDeff::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) return accept();
    DraftDialog::keyPressEvent(event);
}

// Summer and winter get day fields and a button for the whole year. Spring/autumn has no fields,
// just the controls for doing without it. All three end with a bar drawing and a total.
void SommarDeff::addPart(Form form, YearPart part) {
    const QString name = part == Summer ? "TPart_S" : part == Winter ? "TPart_W" : "TPart_H";
    form.heading(nameOf(part));
    if (part == SpringAutumn) {
        form.check(Strings(32305), {[this] { return draft().season.NoSprinAutum(); },  // No spring or autumn
                                    [this](bool none) { setNoSpringAutumn(draft(), none); }})
            .named("NoSpring");
        // Summer is entered; Winter is entered
        const Options choices{{Entered::Summer, Strings(32306)}, {Entered::Winter, Strings(32307)}};
        // Reads `entered` only once it was chosen here. `Neither` matches no option, so a division
        // that opened with winter entered shows both unmarked.
        form.radios({},
                    {[this] { return draft().chosen ? draft().entered : Entered::Neither; },
                     [this](int entered) { chooseEntered(draft(), static_cast<Entered>(entered)); }},
                    choices, Qt::Horizontal)
            .named("SelectPeriod")
            .visibleIf([this] { return draft().season.NoSprinAutum(); });
    } else {
        const Entered entered = part == Summer ? Entered::Summer : Entered::Winter;
        QList<Bound<double>> days;
        for (int month : months)
            days << Bound<double>{
                [=, this] { return draft().season.Day(part, month); },
                [=, this](double value) { draft().season.setDay(part, month, static_cast<float>(value)); }};
        // With spring/autumn both rows can be edited; without it just the entered part's row is
        // shown, as the other part is the rest of each month.
        form.numbers({}, days, {.decimals = 1, .applyOnLeave = true}).named(name).visibleIf([=, this] {
            return !draft().season.NoSprinAutum() || draft().entered == entered;
        });
        form.button(Strings(32304), [=, this] { setWholeYear(draft().season, part); })  // All year
            .named(part == Summer ? "SettAll0" : "SettAll1");
    }
    CanvasView* bars = boundDrawing(
        bindings(), [=, this](const Canvas& canvas) { DrawMonthBars(canvas, draft().season, part); },
        {480, 28});
    bars->setObjectName("ShowSelection" + QString::number(static_cast<int>(part)));
    form.add({}, bars);
    form.figure({}, [=, this] { return seasonTotal(draft().season, part); })
        .named(part == Summer   ? "Tot_S"
               : part == Winter ? "Tot_V"
                                : "Tot_H");
}

// The kind of graph is kept in the draft, so switching it redraws the chart, but it is not stored
// in the project.
void SommarDeff::addGraph(Form form) {
    ChartView* chart =
        boundChart(bindings(), [this] { return DrawFrequency(draft(), statistics_); }, {520, 300});
    chart->setObjectName("Duration");
    form.add(chart);
    const Options kinds{{0, Strings(32310)}, {1, Strings(32311)}};  // Bar graph; Line graph
    form.radios({}, draft().lineGraph, kinds, Qt::Horizontal).named("Graph_Option");
}

void editSummerSeason(QWidget* parent, Workspace& workspace) {
    // Beside the window that opened it, which stays in use; its OK keeps a season that another window set
    // meanwhile unless the season was changed here.
    editProjectBeside<SommarDeff>(
        parent, workspace,
        [&] {
            // Before there is a run, the window still opens and the days can be divided; the null
            // pointer leaves the chart without curves.
            const Run* run = workspace.run();
            return new SommarDeff(workspace.project().summerSeason, run ? &run->statistics : nullptr, parent);
        },
        [](Project& project, const SommarDeff& dialog) { project.summerSeason = dialog.draft().season; }, {},
        Taking::Amend);
}
