#include "printing/loads/schedule_sheet.h"

#include <cmath>

#include "core/number_format.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "printing/pages/print_job.h"
#include "project/hvac/schedule_set.h"
#include "project/loads/load_names.h"
#include "project/project.h"

namespace {

constexpr double sheetTop = 6;       ///< cm
constexpr double lineStep = 0.3;     ///< cm
constexpr double lastLine = 25;      ///< cm
constexpr double graphHeight = 3.5;  ///< cm
/// A schedule's headline and graph go to the next page unless the graph ends above the footer.
constexpr double lowestHeadline = 27.6 - graphHeight - 0.5;
constexpr int longFanSchedule = 18;  ///< switch points from which the fan's schedule is printed here

const CellStyle small{.size = 8, .frame = Frame::None};

/// ".50", "12.00": two decimals and no zero before the decimal sign.
QString averageText(float value) { return formatNumber(value, u"#.00"); }

ScheduleKey fanKey(DayType dayType) { return {dayType, ScheduleKind::Fan, Season::Summer, 1}; }

/// The switch lines of a schedule: start, end and what holds between them.
struct SwitchLine {
    QString from;
    QString to;
    float level = 0;
};

QList<SwitchLine> switchLines(const Shema& schedule) {
    QList<SwitchLine> lines;
    QString from = "00:00";
    for (std::size_t point = 1; point < schedule.Mat.size(); ++point) {
        const QString to = clockText(schedule.Mat[point].time);
        lines << SwitchLine{from, to, schedule.Mat[point - 1].level};
        from = to;
    }
    return lines;
}

class ScheduleSheet {
public:
    ScheduleSheet(PrintJob& job, const Project& project, DayType dayType)
        : job_(job), project_(project), dayType_(dayType) {}

    void print() {
        startPage();
        if (const Shema* fan = project_.schedules.LShema(fanKey(dayType_));
            fan && fan->Ntal() >= longFanSchedule)
            printFan(*fan);
        y_ += 0.2;
        const int roomTypes = project_.loads.Ll_Max_rumstyper();
        for (int room = 1; room <= roomTypes; ++room)
            for (LoadKind kind : loadKinds)
                for (Season season : {Season::Summer, Season::Winter}) {
                    const ScheduleKey key{dayType_, scheduleKindOf(kind), season, room};
                    if (const Shema* schedule = project_.schedules.LShema(key))
                        printLoad(*schedule, key,
                                  roomTypes > 1 ? Strings(2632) + QString::number(room) : QString());
                }
    }

private:
    void startPage() {
        page_ = job_.newPage({Strings(886)});  // Schedules
        y_ = sheetTop;
    }

    void cell(const QString& text, double x, double width) const {
        page_->PrintCell(text, {}, {x, y_, width, 0.6}, small, small);
    }

    /// The next line, on a new page where this one is full: however many schedules and switch points there
    /// are, every one of them is printed.
    void nextLine() {
        y_ += lineStep;
        if (y_ > lastLine) startPage();
    }

    void printFan(const Shema& fan) {
        // Schedule for the fan : name, mean by day, mean at night
        cell(Strings(2297) + " : " + fan.Namn + Strings(2630) + averageText(fan.Avg(DayPart::Day)) +
                 Strings(2631) + averageText(fan.Avg(DayPart::Night)),
             1.5, 17);
        PrintScheduleGraph(*page_, fan, ScheduleKind::Fan, {1.6, 6.5, 5, graphHeight});
        QString level;
        for (const SwitchLine& line : switchLines(fan)) {
            nextLine();
            if (const QString name = fanLevelName(line.level); !name.isEmpty()) level = name;
            cell(Strings(2364) + line.from + Strings(305) + line.to + Strings(2621) + level, 7, 12);
        }
        y_ = std::max(y_, 9.5);
    }

    void printLoad(const Shema& schedule, const ScheduleKey& key, const QString& roomText) {
        nextLine();
        if (y_ > lowestHeadline) startPage();
        const bool seasonal = project_.loads.roomType(key.roomType)
                                  .load(key.dayType, static_cast<LoadKind>(key.kind))
                                  .LI_Different_in_Year;
        const QString season =
            seasonal ? ' ' + Strings(key.season == Season::Summer ? 2636 : 2637) : QString();
        const QString perArea = " [W/m²]";
        constexpr Array<int, LoadKinds> loadNames{2633, 2634, 2635};  // Lighting, Persons, Machines
        // A blank keeps the room type, the load and the season apart, where they would run together.
        cell(Strings(886) + ' ' + (roomText.isEmpty() ? QString() : roomText + ' ') +
                 Strings(loadNames(static_cast<LoadKind>(key.kind))) + season + " : " + schedule.Namn +
                 Strings(2630) + averageText(schedule.Avg(DayPart::Day)) + perArea + Strings(2631) +
                 averageText(schedule.Avg(DayPart::Night)) + perArea,
             1.5, 17);
        const double graphBottom = y_ + 0.5 + graphHeight;
        PrintScheduleGraph(*page_, schedule, key.kind, {1.6, y_ + 0.5, 5, graphHeight});
        for (const SwitchLine& line : switchLines(schedule)) {
            nextLine();
            cell(Strings(2254) + ' ' + line.from + Strings(305) + line.to + Strings(2640) +
                     averageText(line.level) + perArea,
                 7, 12);
        }
        // The next schedule starts below this one's graph, as positions on a page go, even when its lines
        // went on to another page.
        y_ = std::max(y_, graphBottom);
    }

    PrintJob& job_;
    const Project& project_;
    DayType dayType_;
    std::optional<Page> page_;
    double y_ = sheetTop;
};

}  // namespace

QString fanLevelName(float level) {
    if (level == 0) return Strings(909);      // Hygiene flow
    if (level == 0.5F) return Strings(2229);  // Half flow
    if (level == 1) return Strings(2228);     // Full flow
    return {};
}

void PrintScheduleGraph(const Page& page, const Shema& schedule, ScheduleKind kind, const QRectF& box) {
    const Canvas& canvas = page.canvas();
    const Stroke thin{.width = hairline};
    const Stroke thick{.width = 3 * hairline};
    canvas.box(box, {}, thin);
    // A schedule that never rises above zero is drawn on a scale up to 1, and the sheet goes on.
    const double top = schedule.MaxEVärde != 0 ? schedule.MaxEVärde : 1;
    // The plot takes 1/1.15 of the box and leaves room for the ticks at the left and the bottom.
    const auto at = [&](double minute, double level) {
        return QPointF(box.left() + box.width() / 11.5 + box.width() * minute / minutesPerDay / 1.15,
                       box.bottom() - box.height() / 11.5 - box.height() * level / top / 1.15);
    };
    for (double minute : {480.0, 1080.0, 1440.0}) canvas.line(at(minute, 0), at(minute, top), thin);
    canvas.line(at(0, 0), at(0, top), thick);
    canvas.line(at(0, 0), at(minutesPerDay, 0), thick);
    for (int hour = 0; hour <= 24; ++hour)
        canvas.line(at(60 * hour, 0), at(60 * hour, -top / (hour % 3 == 0 ? 33 : 100)), thick);
    QList<double> ticks;
    if (kind == ScheduleKind::Fan)
        ticks = schedule.UppEVärde == 50 ? QList{0.0, top / 2, top} : QList{0.0, top};
    else
        for (int step = 0; step <= 5; ++step) ticks << top * step / 5;
    for (double level : ticks) canvas.line(at(0, level), at(-20, level), thick);
    for (std::size_t point = 0; point + 1 < schedule.Mat.size(); ++point) {
        const SchedulePoint& here = schedule.Mat[point];
        const SchedulePoint& next = schedule.Mat[point + 1];
        canvas.line(at(here.time, here.level), at(next.time, here.level), thick);
        if (point + 2 < schedule.Mat.size())
            canvas.line(at(next.time, here.level), at(next.time, next.level), thick);
    }
}

bool hasSchedules(const Project& project, DayType dayType) {
    const int roomTypes = project.loads.Ll_Max_rumstyper();
    return std::ranges::any_of(project.schedules.all(), [&](const auto& entry) {
        const auto& [key, schedule] = entry;
        if (key.dayType != dayType) return false;
        if (key.kind == ScheduleKind::Fan) return key == fanKey(dayType);
        return key.kind != ScheduleKind::ExtraLoad && key.roomType >= 1 && key.roomType <= roomTypes;
    });
}

// The sheet raises nothing of its own: it reads counts that were checked when the project was read, and only
// a failing printer, which ends the job, stops it.
void PrintScheduleSheet(PrintJob& job, const Project& project, DayType dayType) {
    ScheduleSheet(job, project, dayType).print();
}
