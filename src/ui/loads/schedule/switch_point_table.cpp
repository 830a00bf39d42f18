#include "ui/loads/schedule/switch_point_table.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTreeWidget>
#include <memory>

#include "core/number_format.h"
#include "core/texts.h"
#include "project/hvac/schedule_editing.h"
#include "ui/kit/list_view.h"

namespace {

using PointNumber = std::function<int()>;

/// A hidden row may ask for a point that is gone, and gets the end of the day.
SchedulePoint& pointOf(Shema& schedule, int number) {
    return schedule.Mat[std::min(number, schedule.Ntal() + 1)];
}

QLineEdit* timeBox(Bindings& bindings, Shema& schedule, const PointNumber& number) {
    QLineEdit* box =
        clockField(bindings, [&schedule, number]() -> float& { return pointOf(schedule, number()).time; });
    bindings.enableIf(box, [&schedule, number] { return number() >= 1 && number() <= schedule.Ntal(); });
    return box;
}

Bound<double> levelOf(Shema& schedule, const PointNumber& number) {
    return {[&schedule, number] { return pointOf(schedule, number()).level; },
            [&schedule, number](double level) { setLevel(schedule, number(), static_cast<float>(level)); }};
}

/// Gives the row's last control, which `previous` is of the row above.
QWidget* addPointRow(Form& form, Shema& schedule, int point, QWidget* previous) {
    Bindings& bindings = form.bindings();
    const PointNumber number = [point] { return point; };
    QWidget* time = timeBox(bindings, schedule, number);
    QWidget* level = levelField(bindings, schedule, levelOf(schedule, number));
    bindings.showIf(level, [&schedule, point] { return point <= schedule.Ntal(); });
    form.cells({}, {time, level}).visibleIf([&schedule, point] { return point <= schedule.Ntal() + 1; });
    time->setObjectName(QString("time_l%1").arg(point));
    level->setObjectName(QString("eff_l%1").arg(point));
    if (previous) QWidget::setTabOrder(previous, time);
    QWidget::setTabOrder(time, level);
    return level;
}

/// The level as the number it is, not rounded for show.
QString listedLevel(const Shema& schedule, const LevelQuantity& quantity, float level) {
    return schedule.Vag ? levelText(schedule, quantity, level) : numberText(level) + " " + quantity.unit;
}

}  // namespace

QWidget* switchPointTable(Bindings& bindings, Shema& schedule, const LevelQuantity& quantity) {
    Form rows(bindings, new QWidget);
    rows.headings({Strings(16007), levelTitle(schedule, quantity)});  // From
    auto* area = new QScrollArea;
    area->setWidget(rows.widget());
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFocusPolicy(Qt::NoFocus);
    auto addMissingRows = [rows, &schedule, made = 0, last = static_cast<QWidget*>(nullptr)]() mutable {
        while (made < std::ssize(schedule.Mat)) last = addPointRow(rows, schedule, made++, last);
    };
    addMissingRows();
    bindings.watch(area, addMissingRows);
    return area;
}

void addStretchList(Form form, Shema& schedule, const LevelQuantity& quantity) {
    Bindings& bindings = form.bindings();
    const auto picked = std::make_shared<int>(0);
    const PointNumber chosen = [&schedule, picked] { return std::min(*picked, schedule.Ntal()); };
    const auto rows = [&schedule, quantity] {
        QList<QStringList> stretches;
        for (int point = 0; point <= schedule.Ntal(); ++point)
            stretches.append({Klockslag(schedule.Mat[point].time), Klockslag(schedule.Mat[point + 1].time),
                              listedLevel(schedule, quantity, schedule.Mat[point].level)});
        return stretches;
    };
    const QList<ListColumn> columns{
        {Strings(16007), true}, {Strings(16008), true}, {quantity.name, true}};  // From, To
    form.add(boundList(bindings, columns, rows, {chosen, [picked](int row) { *picked = row; }}), 1)
        .named("Lista");

    form.cells(Strings(16007), {timeBox(bindings, schedule, chosen)}).named("from");  // From
    form.cells(Strings(16008), {timeBox(bindings, schedule, [chosen] { return chosen() + 1; })})
        .named("to");  // To
    addLevelRow(form, quantity.name, schedule, quantity, levelOf(schedule, chosen)).named("level");
    form.button(Strings(16009),
                [&schedule, chosen] { splitStretch(schedule, chosen()); });  // Split the stretch
}
