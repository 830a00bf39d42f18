#include "ui/loads/schedule/switch_point_table.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <memory>

#include "core/number_format.h"
#include "core/texts.h"
#include "project/hvac/schedule_editing.h"
#include "ui/kit/list_view.h"
#include "ui/kit/widgets.h"

namespace {

using PointNumber = std::function<int()>;

/// A hidden row may ask for a point that is gone, and gets the end of the day.
SchedulePoint& pointOf(Shema& schedule, int number) {
    return schedule.Mat[std::min(number, schedule.Ntal() + 1)];
}

QLineEdit* timeBox(Bindings& bindings, Shema& schedule, const PointNumber& number) {
    // Any time is taken as typed, before the day or after it too: the sort marks it, and OK puts it right.
    QLineEdit* box = clockField(
        bindings, [&schedule, number]() -> float& { return pointOf(schedule, number()).time; }, true);
    const Condition isSwitch = [&schedule, number] { return number() >= 1 && number() <= schedule.Ntal(); };
    bindings.enableIf(box, isSwitch);
    // The start and the end of the day are fixed, and shown so.
    bindings.watch(box,
                   [box, isSwitch] { setFieldGround(box, isSwitch() ? QColor() : QColor(255, 255, 0)); });
    return box;
}

Bound<double> levelOf(Shema& schedule, const PointNumber& number) {
    return {[&schedule, number] { return pointOf(schedule, number()).level; },
            [&schedule, number](double level) { setLevel(schedule, number(), static_cast<float>(level)); }};
}

/// A fan's state after a point, one box for each state. Ticking one clears the others; the ticked one cannot
/// be cleared, so a point always has one state.
QList<QWidget*> fanStateBoxes(Bindings& bindings, Shema& schedule, int row, const PointNumber& number) {
    QList<QWidget*> boxes;
    constexpr std::array<std::pair<float, const char*>, 3> states{
        {{fanHygieneFlow, "hygien"}, {fanHalfSpeed, "halvfart"}, {fanFullSpeed, "helfart"}}};
    for (auto [speed, name] : states) {
        if (speed == fanHalfSpeed && !hasHalfSpeed(schedule)) continue;
        QCheckBox* box = bindings.check(
            QString(), {[&schedule, number, speed] { return pointOf(schedule, number()).level == speed; },
                        [&schedule, number, speed](bool) { pointOf(schedule, number()).level = speed; }});
        box->setObjectName(QString("%1%2").arg(name).arg(row));
        boxes << box;
    }
    return boxes;
}

/// A fan-state box stands under the middle of its heading.
QWidget* centred(QWidget* box) {
    auto* cell = new QWidget;
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins({});
    layout->addWidget(box, 0, Qt::AlignCenter);
    return cell;
}

constexpr int levelRows = 7;  ///< rows with a level; the row below them shows a time only

/// A schedule with more switches than the rows hold is scrolled.
bool isScrolled(const Shema& schedule) { return schedule.Ntal() > levelRows - 1; }

/// Gives the row's last control, which `previous` is of the row above. Row `row` shows point `first` + `row`.
QWidget* addPointRow(Form& form, Shema& schedule, int row, const PointNumber& first, QWidget* previous) {
    Bindings& bindings = form.bindings();
    const PointNumber number = [row, first] { return first() + row; };
    QWidget* time = timeBox(bindings, schedule, number);
    time->setObjectName(QString("time_l%1").arg(row));
    QList<QWidget*> levels;
    if (row < levelRows && schedule.Vag) {
        levels = fanStateBoxes(bindings, schedule, row, number);
    } else if (row < levelRows) {
        // The table takes any level; one below 0 is left to the order check and to OK, which makes it 0. It
        // shows a level as the editor's lists do: whole where it is within a hundredth of it, and with two
        // whole digits while the table is scrolled.
        const auto shown = [&schedule](double level) {
            return FormatLevel(static_cast<float>(level), isScrolled(schedule) ? 2 : 1);
        };
        levels << bindings.number(levelOf(schedule, number), {.format = shown});
        levels.front()->setObjectName(QString("eff_l%1").arg(row));
    }
    QList<QWidget*> cells{time};
    // The row of the end alone holds a time, which stands in the column of the times.
    if (row >= levelRows) cells.resize(1 + (!schedule.Vag ? 1 : hasHalfSpeed(schedule) ? 3 : 2), nullptr);
    for (QWidget* level : levels) {
        bindings.showIf(level, [&schedule, number] { return number() <= schedule.Ntal(); });
        cells << (schedule.Vag ? centred(level) : level);
    }
    form.cells({}, cells).visibleIf([&schedule, row] { return row <= schedule.Ntal() + 1; });
    if (previous) QWidget::setTabOrder(previous, time);
    QWidget* last = time;
    for (QWidget* level : levels) {
        QWidget::setTabOrder(last, level);
        last = level;
    }
    return last;
}

}  // namespace

QWidget* switchPointTable(Bindings& bindings, Shema& schedule, const LevelQuantity& quantity) {
    Form rows(bindings, new QWidget);
    QList<LiveText> headings{Strings(16011)};  // Time of day
    if (!schedule.Vag)
        headings << levelTitle(schedule, quantity);
    else if (hasHalfSpeed(schedule))
        headings << Strings(2234) << Strings(2229) << Strings(2228);  // Hyg., Half speed, Full speed
    else
        headings << Strings(2299) << Strings(2302);  // Hygiene flow, Running
    rows.headings(headings);

    // Seven points with their levels and the time of the next, from the point that the scroll bar is at.
    const auto scrolledTo = std::make_shared<int>(0);
    const auto lastFirst = [&schedule] { return std::max(0, schedule.Ntal() - (levelRows - 1)); };
    const PointNumber first = [scrolledTo, lastFirst] { return std::min(*scrolledTo, lastFirst()); };
    QWidget* last = nullptr;
    for (int row = 0; row <= levelRows; ++row) last = addPointRow(rows, schedule, row, first, last);

    auto* bar = new QScrollBar(Qt::Vertical);
    bar->setObjectName("VScrol_l");
    bar->setPageStep(levelRows);
    QObject::connect(bar, &QScrollBar::valueChanged, bar, [&bindings, scrolledTo](int value) {
        *scrolledTo = value;
        bindings.refresh();
    });
    bindings.watch(bar, [bar, scrolledTo, first, lastFirst] {
        const QSignalBlocker quiet(bar);
        *scrolledTo = first();
        bar->setRange(0, lastFirst());
        bar->setValue(*scrolledTo);
    });
    bindings.showIf(bar, [&schedule] { return isScrolled(schedule); });

    auto* table = new QWidget;
    auto* layout = new QHBoxLayout(table);
    layout->setContentsMargins({});
    layout->addWidget(rows.widget(), 1, Qt::AlignTop);
    layout->addWidget(bar);
    return table;
}

namespace {

constexpr int listedLines = 15;    ///< intervals that the list shows at once
constexpr int twipsPerPixel = 15;  ///< at the screen's usual 96 dots an inch

/// What the list view shows and which point its read-outs are about.
struct ListState {
    int ListaSett = 0;    ///< the first point listed
    int shown = 0;        ///< the read-out panel shown: 0 for an interval, 1 for a switch
    bool filled = false;  ///< the read-outs have been about a point that was pointed at or clicked
    int levelPoint = 0, switchPoint = 1;
};

/// The list scrolls as far as the last interval and the end of the day at 24:00.
int firstListed(const Shema& schedule, const ListState& state) {
    return schedule.Ntal() > listedLines ? std::clamp(state.ListaSett, 0, schedule.Ntal() - (listedLines - 1))
                                         : 0;
}

/// The points listed, and the end of the last interval.
std::pair<int, int> listedPoints(const Shema& schedule, const ListState& state) {
    const int first = firstListed(schedule, state);
    return {first, schedule.Ntal() > listedLines ? first + listedLines : schedule.Ntal() + 1};
}

/// Calls `moved` with the pointer's place whenever it moves over the lines of `list`.
void onPointerMove(QTreeWidget* list, std::function<void(QPoint)> moved) {
    struct Watcher : QObject {
        std::function<void(QPoint)> moved;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::MouseMove)
                moved(static_cast<QMouseEvent*>(event)->position().toPoint());
            return false;
        }
    };
    auto* watcher = new Watcher;
    watcher->setParent(list);
    watcher->moved = std::move(moved);
    list->viewport()->setMouseTracking(true);
    list->viewport()->installEventFilter(watcher);
}

/// The line under `at`, or -1. The list shows its rows at the height the platform gives them, so the row
/// under the pointer is the one drawn there (a list that holds 18 rows over its height has the same).
int lineAt(const QTreeWidget* list, QPoint at) {
    const QModelIndex index = list->indexAt(at);
    return index.isValid() ? index.row() : -1;
}

/// Until the pointer first tells it what to show, a read-out holds "00:00".
QLineEdit* readOut(Bindings& bindings, LiveText text, const QString& name,
                   const std::shared_ptr<ListState>& state) {
    QLineEdit* box = bindings.text(
        {[text, state] { return state->filled ? text() : QString("00:00"); }, [](const QString&) {}});
    box->setReadOnly(true);
    box->setObjectName(name);
    return box;
}

}  // namespace

Action skriv_lista(Form form, Shema& schedule, const LevelQuantity& /*quantity*/, ScheduleOptions& options) {
    Bindings& bindings = form.bindings();
    const auto state = std::make_shared<ListState>();
    const auto times = [&schedule, state] {
        const auto [first, end] = listedPoints(schedule, *state);
        QList<QStringList> lines;
        for (int point = first; point <= end; ++point)
            lines << QStringList{Klockslag(schedule.Mat[point].time)};
        return lines;
    };
    const auto levels = [&schedule, state] {
        const auto [first, end] = listedPoints(schedule, *state);
        QList<QStringList> lines;
        for (int point = first; point < end; ++point)
            lines << QStringList{numberText(schedule.Mat[point].level)};
        return lines;
    };
    const auto pickLevel = [&schedule, state](int line) {
        state->levelPoint = firstListed(schedule, *state) + line;
        state->shown = 0;
        state->filled = true;
    };
    // A click on a time only selects it: the times are read out by pointing at them. Both lists select
    // several rows as the platform lets one select them.
    QTreeWidget* timeList = selectableList(bindings, {{}}, times);
    QTreeWidget* levelList = selectableList(bindings, {{}}, levels, pickLevel);
    timeList->setObjectName("Lista0");
    levelList->setObjectName("Lista1");
    // Pointing at a level tells it and shows the interval's read-out as it stands.
    onPointerMove(levelList, [&bindings, levelList, state](QPoint at) {
        const int line = lineAt(levelList, at);
        const QTreeWidgetItem* item = line >= 0 ? levelList->topLevelItem(line) : nullptr;
        levelList->setToolTip(item ? "1->" + item->text(0) + " " + QString::number(at.x() * twipsPerPixel)
                                   : QString());
        bindings.edit(levelList, [&] {
            state->shown = 0;
            state->filled = true;
        });
    });
    // Pointing at a time, or right of it between two, reads out the change there.
    onPointerMove(timeList, [&bindings, &schedule, timeList, state](QPoint at) {
        const int lines = timeList->topLevelItemCount();
        const auto time = [timeList](int line) { return timeList->topLevelItem(line)->text(0); };
        const bool between = at.x() * twipsPerPixel > 400;
        const int line = lineAt(
            timeList,
            between ? at - QPoint(0, timeList->visualItemRect(timeList->topLevelItem(0)).height() / 2) : at);
        int first = -1;
        if (between && line >= 0 && line < lines - 1) {
            timeList->setToolTip(Strings(2333) + time(line) + Strings(2334) + time(line + 1));  // From … to …
            first = line;
        } else if (!between && line >= 0 && line < lines) {
            timeList->setToolTip(Strings(2335) + time(line) + Strings(2336));  // At … the level changes to
            first = line < lines - 1 ? line : line > 1 ? line - 1 : -1;
        } else {
            timeList->setToolTip({});
        }
        bindings.edit(timeList, [&] {
            if (first >= 0) {
                state->levelPoint = firstListed(schedule, *state) + first;
                state->switchPoint = state->levelPoint + 1;
            }
            state->shown = 1;
            state->filled = true;
        });
    });
    auto* scroll = new QScrollBar(Qt::Vertical);
    scroll->setObjectName("ListaSett");
    QObject::connect(scroll, &QScrollBar::valueChanged, scroll, [&bindings, scroll, state](int value) {
        bindings.edit(scroll, [&] { state->ListaSett = value; });
    });
    bindings.watch(scroll, [&schedule, scroll, state] {
        const QSignalBlocker blocker(scroll);
        scroll->setRange(0, std::max(0, schedule.Ntal() - (listedLines - 1)));
        scroll->setValue(firstListed(schedule, *state));
    });
    bindings.showIf(scroll, [&schedule] { return schedule.Ntal() > listedLines; });
    form.line({timeList, levelList, scroll});

    const auto pointText = [&schedule](const std::function<int()>& point, auto show) {
        return [&schedule, point, show] {
            const int at = std::clamp(point(), 0, schedule.Ntal() + 1);
            return show(schedule.Mat[at]);
        };
    };
    const auto levelPoint = [&schedule, state] { return std::min(state->levelPoint, schedule.Ntal()); };
    const auto switchPoint = [&schedule, state] {
        return std::clamp(state->switchPoint, 1, schedule.Ntal() + 1);
    };
    const auto clock = [](const SchedulePoint& point) { return Klockslag(point.time); };
    const auto level = [](const SchedulePoint& point) { return numberText(point.level); };

    Form interval = form.group();
    interval.cells(Strings(2245), {readOut(bindings, pointText(levelPoint, clock), "twv0", state)});  // from
    interval.cells(Strings(2244),
                   {readOut(bindings, pointText([levelPoint] { return levelPoint() + 1; }, clock), "twv1",
                            state)});  // to
    const auto typeLevel = [&schedule, &options, levelPoint](double typed) {
        const auto typedLevel = static_cast<float>(typed);
        if (levelPoint() > 0) return setLevel(schedule, levelPoint(), typedLevel);
        // The level of the start of the day is the off level.
        setOffLevel(schedule, typedLevel);
        options.OffLevel = typedLevel;
        options.offeff = numberText(typedLevel);
    };
    // "00" until the pointer first tells it which interval to show.
    const auto levelShown = [state](double level) {
        return state->filled ? numberText(level) : QString("00");
    };
    QWidget* typedLevel =
        bindings.number({[&schedule, levelPoint] { return schedule.Mat[levelPoint()].level; }, typeLevel},
                        {.format = levelShown});
    typedLevel->setObjectName("twv2");
    interval.cells(Strings(2243), {typedLevel}, "W/m2");  // is the power
    interval.visibleIf([state] { return state->shown == 0; });

    Form change = form.group();
    QLineEdit* typedTime = clockField(
        bindings,
        {[&schedule, switchPoint, state] { return state->filled ? schedule.Mat[switchPoint()].time : 0; },
         [&schedule, switchPoint](double minutes) {
             schedule.Mat[switchPoint()].time = static_cast<float>(minutes);
         }},
        true);
    typedTime->setObjectName("twv3");
    // The power goes from … to … at
    change.cells(
        Strings(2246),
        {readOut(bindings, pointText([switchPoint] { return switchPoint() - 1; }, level), "twv4", state)});
    change.cells(Strings(2247), {readOut(bindings, pointText(switchPoint, level), "twv5", state)});
    change.cells(Strings(2248), {typedTime});
    change.visibleIf([state] { return state->shown == 1; });
    // The interval's read-out shows from the start, with the boxes' first texts. The editor's running count
    // of points, which stays 0, is shown once the read-outs are filled.
    form.note([state] { return state->filled ? QString("0") : QString(); }).named("Tm");
    return [state] { state->shown = 1; };
}
