#include "project/measures/measure_description.h"

#include <array>

#include "core/number_format.h"
#include "core/number_input.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "project/measures/measure_types.h"

namespace {

const QString lf = "\n";

/// How much of the building an envelope measure covers.
QString scopePhrase(const TotalAnalysÅtgärdClass& measure) {
    float share = 0;
    const PerFacade<float>& f = measure.fasad;
    const float facades = f(Facade::South) + f(Facade::East) + f(Facade::West) + f(Facade::North);
    if (measure.typ == 2)
        share = facades / 4;
    else if (measure.typ == 3)
        share = (facades + measure.ROOF) / 5;
    else if (measure.typ == 4)
        share = measure.ROOF;
    else
        return {};
    if (share == 0) return Strings(30662);                  // for the building
    if (share == 1.0F) return Strings(30663);               // on the whole building
    return Strings(30664).arg(formatNumber(share, u"0%"));  // on %1 of the building
}

/// The unit that a type-1 value stands in: a choice stored as a number. The measure's texts are Swedish in
/// every language.
QString unitOf(const QString& choice) {
    const QStringList units{"%", "MWh/år", "kWh/m².år"};
    const int place = roundToInt(TextToValue(choice));
    return place >= 0 && place < units.size() ? units[place] : QString();
}

QString undefinedSubtype(const TotalAnalysÅtgärdClass& measure) {
    return QString("Odefinierad index i TotalanalysÅtgärdClass:SetStrings %1:%2")
        .arg(measure.typ)
        .arg(measure.UnderTyp);
}

/// The day-and-season factors of lighting, appliances and person heat.
QString scheduleFactors(const TotalAnalysÅtgärdClass& measure) {
    const int subtype = measure.UnderTyp;
    if (subtype < 1 || subtype > 4) return undefinedSubtype(measure);
    std::vector<QString> data = measure.data;
    if (data.size() < 10) data.resize(10, "");
    const auto value = [&](int k) { return data[k - 1]; };
    const double a = leadingNumber(value(10));
    const double b = leadingNumber(value(9));
    const QString unit = QStringList{"", "w/m²", "w/m²", "%"}[subtype - 1];
    // Factor, value or reduction for a part of the day, week or year = its value
    const int line = std::array{31365, 31366, 31367, 31365}[subtype - 1];
    const auto valueLine = [&](const QString& period, int k) {
        return Strings(line).arg(period, value(k) + unit);
    };
    // Different factors, uses or reductions for summer/winter and weekdays/weekends
    const int seasonsHeading = 31356 + subtype - 1;
    // The same for weekdays/weekends alone
    const int weekHeading = 31361 + subtype - 1;
    const std::array<QString, 4> weekParts{Strings(31372), Strings(31373), Strings(31374),
                                           Strings(31375)};  // weekday and weekend, day and night
    QString text;
    if (a == 1) {
        text = Strings(seasonsHeading) + lf;
        for (int k = 1; k <= 4; ++k) {
            const QString& part = weekParts[k - 1];
            // Summer and winter of the same part of the week. The winter half begins with a blank, except
            // for factors without a unit and on the weekend night's line of reductions and per cent factors.
            const bool together = subtype == 1 || (k == 4 && subtype >= 3);
            text += valueLine(Strings(31376).arg(part), k) + (together ? "" : " ") +
                    valueLine(Strings(31377).arg(part), k + 4) + lf;
        }
        return text;
    }
    if (a != 0 || (b != 0 && b != 1)) return {};
    const bool seasons = b == 0;
    // The percent factors over summer and winter have a heading of their own
    text = Strings(seasons ? (subtype == 4 ? 31360 : seasonsHeading) : weekHeading) + lf;
    const std::array<QString, 4> parts = seasons ? std::array{Strings(31368), Strings(31369), Strings(31370),
                                                              Strings(31371)}  // summer, winter
                                                 : weekParts;
    for (int k = 1; k <= 4; ++k) text += valueLine(parts[k - 1], k) + lf;
    return text;
}

/// An envelope measure of the part whose four wordings begin at `first`: by a factor, with an added layer, to
/// a U-value, by a percentage.
QString envelopeRow(int first, const QString& w, const TotalAnalysÅtgärdClass& m) {
    if (m.UnderTyp < 1 || m.UnderTyp > 4) return undefinedSubtype(m);
    const QString text = Strings(first + m.UnderTyp - 1).arg(w, m.Data(1));
    return m.UnderTyp == 2 || m.UnderTyp == 3 ? text + " " : text;
}

/// Extra losses: the radiator heat that the measure adds, absolute and relative, by day and by night where
/// the two differ, as the measure editor shows them.
QString lossesText(const TotalAnalysÅtgärdClass& m) {
    const bool dayAndNight = roundToInt(TextToValue(m.Data(17))) == 1;
    const auto line = [&](int caption, int k, const QString& unit) {
        const QString values = dayAndNight ? Strings(25319) + " " + m.Data(k) + ", " + Strings(25320) + " " +
                                                 m.Data(k + 1)  // Day, Night
                                           : m.Data(k);
        return Strings(caption) + ": " + values + " " + unit;
    };
    return line(25317, 1, Strings(25326)) + lf + line(25318, 3, "[%]");  // absolute, relative radiator heat
}

QString rowText(const TotalAnalysÅtgärdClass& m, const QString& w) {
    const QString d1 = m.Data(1);
    const int s = m.UnderTyp;
    switch (m.typ) {
        case 1: {
            // The heating, electric and cooling energy changes by
            QString text = Strings(30681).arg(w, d1, unitOf(m.Data(5))) + lf +
                           Strings(30682).arg(w, m.Data(2), unitOf(m.Data(6)));
            if (parseNumber(m.Data(3)).value_or(0) != 0)
                text += lf + Strings(30683).arg(w, m.Data(3), unitOf(m.Data(7)));
            return text;
        }
        case 2: return envelopeRow(30667, w, m);  // the facades
        case 3:
            if (s != 1) return undefinedSubtype(m);
            // The windows are replaced by these: solar factor, U-value, glass share
            return Strings(30684).arg(w) + lf + Strings(30685).arg(d1) + lf + Strings(30686).arg(m.Data(2)) +
                   " " + lf + Strings(30687).arg(m.Data(3));
        case 4: return envelopeRow(30671, w, m);  // the roof
        case 5: return envelopeRow(30675, w, m);  // the ground slab
        case 6:
            if (s == 1) return Strings(30688).arg(d1);        // New ventilation system, from the file
            if (s == 2) return Strings(30689).arg(d1) + " ";  // Heat recovery changes to
            if (s == 3) return Strings(30690).arg(d1) + " ";  // Air flow changes to
            return undefinedSubtype(m);
        case 8:
            if (s == 1) return Strings(30691).arg(d1);  // New heat production, from the file
            return undefinedSubtype(m);
        case 10:
            if (s == 1) return Strings(30692).arg(w, d1);  // The indoor temperature changes by
            if (s == 2) return Strings(30693).arg(w, d1);  // The indoor temperature after the measure
            return undefinedSubtype(m);
        case 11:
            if (s == 1) return Strings(30694).arg(d1);  // Hot water use changes by a factor
            if (s == 2) return Strings(30695).arg(d1);  // Hot water use
            if (s == 3) return Strings(30696).arg(d1);  // Hot water use changes to, kWh/m²
            if (s == 4) return Strings(30697).arg(d1);  // Hot water use is reduced by, %
            return undefinedSubtype(m);
        case 12:
        case 13:
            if (s == 1)
                return Strings(30698).arg(w, d1);  // The sun shading of the facades changes by a factor
            return undefinedSubtype(m);
        case 14: return lossesText(m);
        case solarCollectorTyp:
            if (s == 1) return Strings(30699).arg(d1);  // Add m² of solar collectors
            if (s == 2)
                return Strings(30700).arg(d1);  // Replace % of the hot water production with solar heat
            return undefinedSubtype(m);
        case 16:
            if (s == 1) return Strings(30701).arg(d1);  // Sealing of the building by a factor
            if (s == 2) return Strings(30702).arg(d1);  // Sealing of the building
            if (s == 3) return Strings(30703).arg(d1);  // New air leakage, air changes per hour
            if (s == 4) return Strings(30704).arg(d1);  // Sealing of the building's leakage by %
            return undefinedSubtype(m);
        default: return undefinedSubtype(m);
    }
}

}  // namespace

QString ParameterString(const TotalAnalysÅtgärdClass& measure) {
    const QString w = scopePhrase(measure);
    if (measure.typ == solarCollectorTyp) return rowText(measure, w);
    if (measure.typ < 1 || measure.typ > 16)
        return "Odefinierad första index i TotalanalysÅtgärdClass:SetStrings " +
               QString::number(measure.typ) + lf;
    if (measure.typ == 7 || measure.typ == 9 || measure.typ == 15) return scheduleFactors(measure);
    QString text = rowText(measure, w);
    if (measure.typ == 2)
        text +=
            lf +
            (TextToValue(measure.Data(2)) == 0 ? Strings(30679).arg(w)  // The facades keep their airtightness
                                               : Strings(30680).arg(w, measure.Data(2))) +  // are sealed by
            " ";
    return text;
}

QString fixedPlaceText(int place, int count) {
    QStringList places{Strings(30705), Strings(30706), Strings(30707)};    // No fixed place, First, Last
    for (int p = 2; p <= count - 1; ++p) places << Strings(30708).arg(p);  // in place %1 from the start
    for (int p = 2; p <= count - 1; ++p) places << Strings(30709).arg(p);  // in place %1 from the end
    return place >= 0 && place < places.size() ? places[place] : QString();
}

namespace {

QString exclusionLine(const TotalAnalysÅtgärdClass& measure, const TotalAnalysClass& package) {
    QStringList members;
    for (int p = 1; p <= package.AntalÅtgärder(); ++p)
        if (p == measure.nr || package.Åtgärd(p).EjKombinationsIndex == measure.EjKombinationsIndex)
            members << QString::number(p);
    QString list = Strings(30715);  // (Only this measure is in the group)
    if (members.size() >= 2) {
        const QString last = members.takeLast();
        list = Strings(30716).arg(members.join(","), last);  // (%1 and %2)
    }
    // Part of a group of measures that cannot be combined
    return Strings(30717).arg(QString::number(measure.EjKombinationsIndex), list);
}

QString roomList(const TotalAnalysÅtgärdClass& measure, const InternalLoads& loads) {
    QString list;
    for (int i = 1; i <= loads.Ll_Max_rumstyper() && i <= 255; ++i) {
        const float share = measure.RumVal(i);
        if (share <= 0) continue;
        const QString name = loads.roomType(i).Ps_Typename;
        list += share == 1 ? name + ", " : name + "(" + formatNumber(share, u"0%") + "), ";
    }
    return list;
}

}  // namespace

QString NicePrint(const TotalAnalysÅtgärdClass& measure, const DescriptionScene& scene) {
    const TotalAnalysClass& package = scene.package;
    const MeasureScene& costs = scene.costs;
    QString text = Strings(30710).arg(QString::number(measure.nr), measure.Namn) + lf;  // Measure no. : name
    const auto line = [&](const QString& content) { text += content + lf; };

    line(Strings(30711).arg(GetÅtgärdsTypNamn(measure.typ, 0)));  // Type of measure :
    if (ÅtgärdsSubTypAntal(measure.typ) != 0)
        line("              : " + GetÅtgärdsTypNamn(measure.typ, measure.UnderTyp));
    const QString help = measure.HelpLine(3);
    if (const QString trimmed = help.trimmed(); !trimmed.isEmpty() && trimmed != "*") line(help);
    line(ParameterString(measure));
    const float years = measure.Brukstid >= 0 && measure.Brukstid <= 25
                            ? package.lifetimes(measure.Brukstid).BrukstidsTid
                            : 0;
    line(Strings(30712).arg(numberText(years)));  // The economic lifetime of the measure
    if (measure.KombinationsIndex > 0)
        line(Strings(30713).arg(measure.KombinationsIndex));  // Part of a combination of measures
    if (measure.SkallGrupp > 0) line(Strings(30714).arg(measure.SkallGrupp));  // Part of a must group
    if (measure.EjKombinationsIndex > 0) line(exclusionLine(measure, package));
    if (measure.EfterAnnanÅtgärd > 0) {
        const int other = measure.EfterAnnanÅtgärd;
        const QString name = other <= package.AntalÅtgärder() ? package.Åtgärd(other).Namn : QString();
        line(Strings(30718).arg(QString::number(other), name));  // Not until the other measure is carried out
    }

    line(Strings(30719).arg(numberText(measure.kostnad), KostnadsLabelI(measure.KostnadSort)));  // The cost
    if (measure.KostnadSort >= 3)
        line(
            Strings(30720).arg(formatNumber(NormKostnadI(measure, costs, measure.KostnadSort) / 1000, u"0.0"),
                               formatNumber(NormAreaI(measure, costs, measure.KostnadSort), u"0")));  // Total
    const QString unit = DriftKostnadsLabelI(measure.DriftKostnadSort);
    if (measure.DriftKostnad > 0)
        line(Strings(30722).arg(numberText(measure.DriftKostnad), unit));  // Raises the running cost by
    else if (measure.DriftKostnad < 0) {
        line("");
        line(Strings(30723).arg(numberText(-measure.DriftKostnad), unit));  // Running cost saved
    } else
        line(Strings(30724).arg(numberText(measure.DriftKostnad), unit));  // No change of the running cost
    if (measure.DriftKostnad != 0 && measure.DriftKostnadSort >= 5) {
        float total = NormDriftKostnadI(measure, costs, measure.DriftKostnadSort) / 1000;
        if (measure.DriftKostnad < 0) total = -total;
        line("");
        line(
            Strings(30721).arg(formatNumber(total, u"0.0"),  // Total a year
                               formatNumber(NormDriftAreaI(measure, costs, measure.DriftKostnadSort), u"0")));
    }
    line("");
    for (const QString& own : scene.packageLines) line(own);

    if (measure.prioritet != 0)
        // The measure is placed
        line(Strings(30725).arg(fixedPlaceText(roundToInt(measure.prioritet), package.AntalÅtgärder())));
    else
        line(Strings(30726));  // The measure has no fixed place
    if (measure.WorkDayAction == 1)
        line(Strings(30727));  // Working days only
    else if (measure.WeekEndAction == 1)
        line(Strings(30728));  // Weekends only
    if (measure.PartOfRoom == 1 && scene.loads.Ll_Max_rumstyper() > 1) {
        if (const QString rooms = roomList(measure, scene.loads); !rooms.isEmpty()) {
            line(Strings(30729));  // In these rooms only
            line(rooms);
        }
    }
    if (measure.typ == solarCollectorTyp || measure.typ == solarCellTyp) {
        if (measure.UseHorisont == MeasureHorizon::None)
            line(Strings(30730));  // No horizon shading
        else if (measure.UseHorisont == MeasureHorizon::OfBuilding)
            line(Strings(30731));  // Same horizon shading as the building
        else if (measure.UseHorisont == MeasureHorizon::OwnFile)
            line(Strings(30732).arg(measure.UseHorisontFile));  // Own horizon shading, its file
    }
    return text;
}
