#include "ui/climate/climate_sheet.h"

#include <QComboBox>
#include <QLabel>

#include "core/number_format.h"
#include "core/texts.h"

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
    Form hours = side[1].group(Strings(501));                 // Hourly values
    hours.figure(Strings(508), general(year.highest), "°C");  // Highest
    hours.figure(Strings(504), shown(exceeded_.during04), "°C");
    hours.figure(Strings(503), shown(exceeded_.during1), "°C");
    hours.figure(Strings(502), shown(exceeded_.during2), "°C");
    hours.figure(Strings(509), statistics_.MeanTemp ? oneDecimal(*statistics_.MeanTemp) : QString("–"), "°C")
        .named("mean");
    hours.figure(Strings(505), shown(exceeded_.during99), "°C");
    hours.figure(Strings(506), shown(exceeded_.during996), "°C").named("during996");
    hours.figure(Strings(507), general(year.lowest), "°C");  // Lowest
}

void ClimateSheet::addDesignStations(Form form) {
    form.note(Strings(490));  // Reference data from ASHRAE Fundamentals Handbook 2001
    const auto station = [this]() -> const ClimateRefAshraeClass* {
        return ashrae_ >= 0 && ashrae_ < std::ssize(libraries_.Ashrae) ? &libraries_.Ashrae[ashrae_]
                                                                       : nullptr;
    };
    Options names;
    for (int k = 0; k < std::ssize(libraries_.Ashrae); ++k) names << Option(k, libraries_.Ashrae[k].Name);
    form.choice(Strings(486), ashrae_, names).named("ashrae");  // Site
    const auto value = [station](int index) {
        return [station, index] { return station() ? general(station()->Data(index)) : QString(); };
    };
    QWidget* wmoNumber = form.figure(Strings(500),
                                     [station] {
                                         return station() && station()->WMO > 0
                                                    ? QString::number(station()->WMO)
                                                    : Strings(538);
                                     })
                             .control();
    if (!libraries_.Ashrae.empty()) wmoNumber->setToolTip(Strings(514));
    form.figure(Strings(511), [station] { return station() ? general(station()->Longitud()) : QString(); });
    form.figure(Strings(510), [station] { return station() ? general(station()->Latitud()) : QString(); });
    form.figure(Strings(499), [station] { return station() ? general(station()->Elevation()) : QString(); })
        .visibleIf([station] { return station() && station()->Elevation() != -1; });
    // A station without its years, or no station at all, shows 00 - 00.
    form.figure(Strings(498), [station] { return period(station() ? station()->Dates() : 0); })
        .named("Dates");  // Years
    form.figure(Strings(504), value(25), "°C");
    form.figure(Strings(503), value(27), "°C");
    form.figure(Strings(502), value(29), "°C");
    form.figure(Strings(505), value(9), "°C");
    form.figure(Strings(506), value(8), "°C");
}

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
    mean.figure(Strings(468), value(&ClimateRefEnergyClass::normalMean), "°C").named("normal");
    mean.figure(Strings(467), value(&ClimateRefEnergyClass::highestMean), "°C");
    mean.figure(Strings(466), value(&ClimateRefEnergyClass::lowestMean), "°C");
    Form extremes = form.group(Strings(465));  // Extreme temperatures
    extremes.figure(Strings(464), value(&ClimateRefEnergyClass::highestTemperature), "°C");
    extremes.figure(Strings(463), value(&ClimateRefEnergyClass::lowestTemperature), "°C");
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
    form.number([&choice] { return Strings(choice.heating ? 478 : 541); }, choice.indoor, {.unit = "°C"})
        .named(heatingOnly || !fixedKind ? "indoor" : "coolIndoor");
    // When it is colder outdoors than, warmer
    form.number([&choice] { return Strings(choice.heating ? 477 : 542); }, choice.limit, {.unit = "°C"})
        .named(heatingOnly || !fixedKind ? "limit" : "coolLimit");
    const auto figures = [&hours, &choice](double divisor) {
        const auto part = [&hours, &choice, divisor](int which) {
            return [&hours, &choice, divisor, which] {
                const auto d = degreeHours(hours, static_cast<float>(choice.indoor),
                                           static_cast<float>(choice.limit), choice.heating == 1);
                if (!d) return QString("–");
                const double value = which == 0 ? d->day : which == 1 ? d->night : d->total();
                return formatNumber(value / divisor, u"0");
            };
        };
        return QList<LiveText>{part(0), part(1), part(2)};
    };
    Row headings = form.headings({Strings(481), Strings(480), Strings(479)});  // Day, Night, Total
    form.figures(Strings(476), figures(1), "°C h")
        .named(fixedKind && !heatingOnly ? "coolHours" : "degreeHours");
    form.figures(Strings(475), figures(24), "°C d")
        .named(fixedKind && !heatingOnly ? "coolDays" : "degreeDays");
    // Room for three figures of six digits whatever they are, so that groups of them above each other
    // keep their fields and columns in line.
    QWidget* table = headings.control();
    table->setMinimumWidth(3 * table->fontMetrics().horizontalAdvance("0000000"));
}
