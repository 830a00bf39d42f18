#include "ui/climate/climate_sheet.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <algorithm>

#include "core/number_format.h"
#include "core/texts.h"
#include "printing/canvas/style.h"
#include "ui/kit/canvas_view.h"

namespace {

QString general(double value) { return numberText(static_cast<float>(value)); }
QString oneDecimal(double value) { return formatNumber(value, u"0.0"); }
QString shown(const std::optional<double>& value) { return value ? oneDecimal(*value) : QString("–"); }

/// A period of two two-digit years, as first × 100 + last.
QString period(double years) {
    const int first = static_cast<int>(years / 100);
    const int last = static_cast<int>(years - 100.0 * first);
    return formatNumber(first, u"00") + " - " + formatNumber(last, u"00");
}

/// The rows of the hourly values that point into the sketch of the duration curve: the highest, the mean and
/// the lowest temperature. Without them the sketch stands alone.
struct LeaderRows {
    QPointer<QWidget> highest, mean, lowest;
};

/// How high a row's middle stands in `view`, as a share of its height; `otherwise` where it cannot be told.
double heightIn(const QWidget* view, const QWidget* row, double otherwise) {
    if (!view || !row || view->height() <= 0 || row->window() != view->window()) return otherwise;
    const QWidget* window = view->window();
    const double y = view->mapFrom(window, row->mapTo(window, QPoint(0, row->height() / 2))).y();
    return std::clamp(y / view->height(), 0.02, 0.98);
}

/// A sketch of the year's outdoor temperatures sorted from the warmest hour to the coldest, with the mean
/// marked. Its leader lines come in from the rows of the highest, the mean and the lowest temperature, at
/// their heights; the curve starts, crosses the mean and ends at those heights.
Drawing durationSketch(QPointer<QWidget> view, LeaderRows rows) {
    return [view, rows](const Canvas& canvas) {
        const QRectF area = canvas.area();
        const bool leaders = rows.highest && rows.mean && rows.lowest;
        const double top = heightIn(view, rows.highest, 0.15);
        const double bottom = heightIn(view, rows.lowest, 0.85);
        const double middle = heightIn(view, rows.mean, 0.5);
        const auto at = [&](double x, double y) {
            return QPointF(area.left() + x * area.width(), area.top() + y * area.height());
        };
        // Where the sketch's frame stands, as shares of the width: the leader lines come in from the left.
        const double left = leaders ? 0.3 : 0.08, right = 0.92;
        const QRectF frame(at(left, top - 0.06), at(right, bottom + 0.06));
        canvas.box(frame, Fill{}, {Qt::darkGray});
        // From the warmest hour the temperatures fall fast, then slowly through the mean, and fast again at
        // the coldest hours.
        const auto curveAt = [&](double share, double fall) {
            return at(left + 0.04 + share * (right - left - 0.08), top + fall * (bottom - top));
        };
        const double toMean = (middle - top) / (bottom - top);
        QPolygonF curve;
        for (const auto& [share, fall] :
             std::initializer_list<std::pair<double, double>>{{0, 0},
                                                              {0.04, 0.35 * toMean},
                                                              {0.15, 0.7 * toMean},
                                                              {0.5, toMean},
                                                              {0.85, toMean + 0.4 * (1 - toMean)},
                                                              {0.96, toMean + 0.7 * (1 - toMean)},
                                                              {1, 1}})
            curve << curveAt(share, fall);
        canvas.polyline(curve, {colours::heat, 2});
        canvas.line(at(left, middle), at(right, middle), {Qt::darkGray, 1, Qt::DashLine});
        canvas.text(at(right, middle), Strings(497), {.align = Qt::AlignRight | Qt::AlignBottom},
                    {-3, -2});  // mean
        if (!leaders) return;
        const Stroke leader{Qt::black, 1, Qt::DotLine};
        canvas.line(at(0, top), curve.front(), leader);
        canvas.line(at(0, middle), curve[3], leader);
        canvas.line(at(0, bottom), curve.back(), leader);
    };
}

/// The sketch beside the hourly values.
void addSketch(Form form, const LeaderRows& rows) {
    auto* view = new CanvasView({}, {220, 200});
    view->setDrawing(durationSketch(view, rows));
    view->setMinimumSize(180, 180);
    view->setMaximumWidth(260);
    view->setObjectName("durationSketch");
    form.add(view, 1);
}

}  // namespace

ClimateSheet::ClimateSheet(const ClimateClass& climate, const ClimateLibClass& libraries)
    : climate_(climate),
      libraries_(libraries),
      statistics_(hourStatistics(climate.Kl_ClassHoursHeavy)),
      exceeded_(exceededTemperatures(statistics_)) {}

QString ClimateSheet::SättVärde(double value) {
    return value == ClimateRefEnergyClass::missing ? Strings(512) : oneDecimal(value);  // Missing
}

void ClimateSheet::addClimateFile(Form form) {
    const ClimateClass& c = climate_;
    QList<Form> side = form.columns({1, 1}, 0);
    Form place = side[0].group(Strings(489));  // Data för klimatfil
    place.heading(c.Name).named("climateName");
    // Longitude and latitude in degrees as the file gives them, east longitudes negative
    place.figure(Strings(511), general(c.Longitude));
    place.figure(Strings(510), general(c.Latitude));
    if (c.Altitude != -1) place.figure(Strings(499), general(c.Altitude));  // Height above the sea
    // The file's years have no row here: that row is the design stations' alone, and a file's years written
    // into a row that its view keeps hidden would never be seen.
    const auto wmo = static_cast<int>(c.Station);
    QWidget* wmoNumber =
        place.figure(Strings(500), wmo > 0 ? QString::number(wmo) : Strings(538)).control();  // WMO number
    // The number by which the design data's stations are listed too
    if (!libraries_.Ashrae.empty()) wmoNumber->setToolTip(Strings(514));
    auto* description = static_cast<QLabel*>(place.note(c.Description).control());
    description->setWordWrap(true);
    description->setMaximumWidth(340);
    // Wrapped at that width whatever the page's layout would first offer it.
    description->setText(c.Description);
    description->setMinimumHeight(description->heightForWidth(340));

    const TempLimits year = partLimits(c.Kv_HeavyTempLimits, DayPart::WholeDay);
    Form hours = side[1].group(Strings(501));  // Hourly values
    QList<Form> valuesAndSketch = hours.columns({0, 1}, 0);
    Form values = valuesAndSketch[0];
    LeaderRows rows;
    rows.highest = values.figure(Strings(508), general(year.highest), "[°C]").control();  // Highest
    values.figure(Strings(504), shown(exceeded_.during04), "[°C]");
    values.figure(Strings(503), shown(exceeded_.during1), "[°C]");
    values.figure(Strings(502), shown(exceeded_.during2), "[°C]");
    rows.mean = values
                    .figure(Strings(509),
                            statistics_.MeanTemp ? oneDecimal(*statistics_.MeanTemp) : QString("–"), "[°C]")
                    .named("mean")
                    .control();
    values.figure(Strings(505), shown(exceeded_.during99), "[°C]");
    values.figure(Strings(506), shown(exceeded_.during996), "[°C]").named("during996");
    rows.lowest = values.figure(Strings(507), general(year.lowest), "[°C]").control();  // Lowest
    addSketch(valuesAndSketch[1], rows);
}

void ClimateSheet::addDesignStations(Form page) {
    // The duration curve's sketch stands beside the values, without the rows that point into it.
    QList<Form> valuesAndSketch = page.columns({0, 1}, 0);
    Form form = valuesAndSketch[0];
    addSketch(valuesAndSketch[1], {});
    form.note(Strings(490));  // Reference data from ASHRAE Fundamentals Handbook 2001
    const auto station = [this]() -> const ClimateRefAshraeClass* {
        return ashrae_ >= 0 && ashrae_ < std::ssize(libraries_.Ashrae) ? &libraries_.Ashrae[ashrae_]
                                                                       : nullptr;
    };
    Options names;
    for (int k = 0; k < std::ssize(libraries_.Ashrae); ++k) names << Option(k, libraries_.Ashrae[k].Name);
    form.choice({}, ashrae_, names).named("ashrae");
    const auto value = [station](int index) {
        return [station, index] { return station() ? general(station()->Data(index)) : QString(); };
    };
    form.figure(Strings(511), [station] { return station() ? general(station()->Longitud()) : QString(); });
    form.figure(Strings(510), [station] { return station() ? general(station()->Latitud()) : QString(); });
    form.figure(Strings(499), [station] { return station() ? general(station()->Elevation()) : QString(); })
        .visibleIf([station] { return station() && station()->Elevation() != -1; });
    form.figure(Strings(498), [station] { return period(station() ? station()->Dates() : 0); })
        .named("Dates");  // Years
    // The station's WMO number follows its position and years.
    QWidget* wmoNumber = form.figure(Strings(500),
                                     [station] {
                                         return station() && station()->WMO > 0
                                                    ? QString::number(station()->WMO)
                                                    : Strings(538);
                                     })
                             .control();
    if (!libraries_.Ashrae.empty()) wmoNumber->setToolTip(Strings(514));
    form.figure(Strings(504), value(25), "[°C]");
    form.figure(Strings(503), value(27), "[°C]");
    form.figure(Strings(502), value(29), "[°C]");
    form.figure(Strings(505), value(9), "[°C]");
    form.figure(Strings(506), value(8), "[°C]");
}

bool ClimateSheet::hasDesignStations() const { return !libraries_.Ashrae.empty(); }

void ClimateSheet::addEnergyStations(Form form) {
    Options names;
    for (int k = 0; k < std::ssize(libraries_.Energy); ++k) names << Option(k, libraries_.Energy[k].Name);
    form.choice(Strings(486), energy_, names).named("energy");  // Site
    const auto value = [this](float (ClimateRefEnergyClass::*figure)() const) {
        return [this, figure] {
            return energy_ >= 0 && energy_ < std::ssize(libraries_.Energy)
                       ? SättVärde((libraries_.Energy[energy_].*figure)())
                       : QString("-");
        };
    };
    Form mean = form.group(Strings(469));  // Annual mean temperature
    mean.figure(Strings(468), value(&ClimateRefEnergyClass::normalMean), "[°C]").named("normal");
    mean.figure(Strings(467), value(&ClimateRefEnergyClass::highestMean), "[°C]");
    mean.figure(Strings(466), value(&ClimateRefEnergyClass::lowestMean), "[°C]");
    Form extremes = form.group(Strings(465));  // Extreme temperatures
    extremes.figure(Strings(464), value(&ClimateRefEnergyClass::highestTemperature), "[°C]");
    extremes.figure(Strings(463), value(&ClimateRefEnergyClass::lowestTemperature), "[°C]");
    form.note(Strings(462));  // Source
    form.alignGroups();
}

void ClimateSheet::addDegreeHours(Form form, DegreeHourChoice& choice, bool fixedKind) {
    const HeavinessClassHours& hours = climate_.Kl_ClassHoursHeavy;
    const bool heatingOnly = fixedKind && choice.heating == 1;
    if (!fixedKind)
        form.radios({}, choice.heating, {{1, Strings(471)}, {0, Strings(470)}},
                    Qt::Horizontal)  // Heating, Cooling
            .named("kind");
    // Heating to, Cooling to
    // The climate data window gives its units in brackets, and its figures without units.
    const QString degrees = fixedKind ? "°C" : "[°C]";
    form.number([&choice] { return Strings(choice.heating ? 478 : 541); }, choice.indoor, {.unit = degrees})
        .named(heatingOnly || !fixedKind ? "indoor" : "coolIndoor");
    // When it is colder outdoors than, warmer
    form.number([&choice] { return Strings(choice.heating ? 477 : 542); }, choice.limit, {.unit = degrees})
        .named(heatingOnly || !fixedKind ? "limit" : "coolLimit");
    const auto figures = [&hours, &choice, fixedKind](double divisor) {
        const auto part = [&hours, &choice, divisor, fixedKind](int which) {
            return [&hours, &choice, divisor, which, fixedKind] {
                const auto d = degreeHours(hours, static_cast<float>(choice.indoor),
                                           static_cast<float>(choice.limit), choice.heating == 1);
                // Without day or night hours the climate data window's figures keep their first texts.
                if (!d) return fixedKind ? QString("–") : Strings(474 - which);  // GrTd, GrTn, GrTs
                const double value = which == 0 ? d->day : which == 1 ? d->night : d->total();
                return formatNumber(value / divisor, u"0");
            };
        };
        return QList<LiveText>{part(0), part(1), part(2)};
    };
    // Day, Night, Total. The third head is the numbered text that the result windows head their totals with
    // too, "Totalt"; a numbered text has one wording, so the design word "Summa" gives way to it here.
    Row headings = form.headings({Strings(481), Strings(480), Strings(479)});
    form.figures(Strings(476), figures(1), fixedKind ? "°C h" : "")
        .named(fixedKind && !heatingOnly ? "coolHours" : "degreeHours");
    form.figures(Strings(475), figures(24), fixedKind ? "°C d" : "")
        .named(fixedKind && !heatingOnly ? "coolDays" : "degreeDays");
    // Room for three figures of six digits whatever they are, so that groups of them above each other
    // keep their fields and columns in line.
    QWidget* table = headings.control();
    table->setMinimumWidth(3 * table->fontMetrics().horizontalAdvance("0000000"));
}
