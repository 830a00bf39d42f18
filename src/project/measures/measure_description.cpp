#include "project/measures/measure_description.h"

#include "core/number_format.h"
#include "core/number_input.h"
#include "core/rounding.h"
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
    if (share == 0) return "för byggnaden";
    if (share == 1.0F) return "på hela byggnaden";
    return "på " + formatNumber(share, u"0%") + " av byggnaden";
}

/// The unit that a type-1 value stands in: a choice stored as a number.
QString unitOf(const QString& choice) {
    static const QStringList units{"%", "MWh/år", "kWh/m².år"};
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

    static const QStringList eightHeadings{
        "Olika faktorer sommar/vinter och olika vardag/helg (1 = lika .5 = halva värdet)",
        "Olika förbukningar sommar/vinter och olika vardag/helg [w/m²]",
        "Olika minskningar av förbukningar sommar/vinter och olika vardag/helg [w/m²]",
        "Olika faktorer sommar/vinter och olika vardag/helg [%]"};
    static const QStringList weekHeadings{
        "Olika faktorer vardag/helg (1 = lika .5 = halva värdet)", "Olika förbukningar vardag/helg [w/m²]",
        "Olika minskningar av förbukningar vardag/helg [w/m²]", "Olika faktorer vardag/helg [%]"};
    const QString word = QStringList{"Faktor", "Värde", "Minskning", "Faktor"}[subtype - 1];
    QString text;
    if (a == 1) {
        text = eightHeadings[subtype - 1] + lf;
        static const QStringList parts{"vardag dag", "vardag natt", "helg dag", "helg natt"};
        for (int k = 1; k <= 4; ++k) {
            // Only the winter halves of the values and reductions begin with a blank, all but the last.
            const bool blank = subtype != 1 && !(k == 4 && subtype >= 3);
            QString winter = (blank ? " " : "") + word + " för vinter " + parts[k - 1] + " = ";
            if (subtype == 4 && k == 4) winter = "F aktor för vinter helg natt = ";
            text += word + " för sommar " + parts[k - 1] + " = " + value(k) + unit + winter + value(k + 4) +
                    unit + lf;
        }
        return text;
    }
    if (a != 0 || (b != 0 && b != 1)) return {};
    const bool seasons = b == 0;
    text = seasons ? (subtype == 4 ? "Olika faktorer sommar/vinter och olika vardag/helg %"
                                   : eightHeadings[subtype - 1])
                   : weekHeadings[subtype - 1];
    text += lf;
    const QStringList parts = seasons ? QStringList{"sommar dag", "sommar natt", "vinter dag", "vinter natt"}
                                      : QStringList{"vardag dag", "vardag natt", "helg dag", "helg natt"};
    for (int k = 1; k <= 4; ++k) text += word + " för " + parts[k - 1] + " = " + value(k) + unit + lf;
    return text;
}

QString envelopeRow(const QString& part, const QString& parts, const QString& w,
                    const TotalAnalysÅtgärdClass& m, const QString& layerWord) {
    const QString d1 = m.Data(1);
    switch (m.UnderTyp) {
        case 1: return parts + " u-värdet " + w + " ändras med en faktor " + d1;
        case 2: return part + " " + w + " " + layerWord + " med ett skikt som har uvärde " + d1 + " W/m²·°C ";
        case 3: return part + " " + w + " ändras så de får ett uvärde på " + d1 + " W/m²·°C ";
        case 4: return parts + " u-värdet " + w + " ändras med en procentsiffra på " + d1 + "%";
        default: return undefinedSubtype(m);
    }
}

QString rowText(const TotalAnalysÅtgärdClass& m, const QString& w) {
    const QString d1 = m.Data(1);
    const int s = m.UnderTyp;
    switch (m.typ) {
        case 1: {
            QString text = "Värme-Energin " + w + " ändras med " + d1 + " " + unitOf(m.Data(5)) + lf +
                           "El-Energin " + w + " ändras med " + m.Data(2) + " " + unitOf(m.Data(6));
            if (parseNumber(m.Data(3)).value_or(0) != 0)
                text += lf + "Kyl-Energin " + w + " ändras med " + m.Data(3) + " " + unitOf(m.Data(7));
            return text;
        }
        case 2: return envelopeRow("Fasaderna", "Fasadernas", w, m, "kompletteras");
        case 3:
            if (s != 1) return undefinedSubtype(m);
            return "Fönster " + w + " byts till fönster med följande egenskaper" + lf + "Solfaktor = " + d1 +
                   " -" + lf + "Uvärde = " + m.Data(2) + " W/m²·°C " + lf + "Glasandel = " + m.Data(3) + " %";
        case 4: return envelopeRow("Taket", "Takets", w, m, "komletteras");
        case 5: return envelopeRow("Bottenplattan", "Bottenplattans", w, m, "komletteras");
        case 6:
            if (s == 1) return "Byte av ventilationssystem. Systemet hämtas från fil:" + d1;
            if (s == 2) return "Värmeåtervinning ändras till " + d1 + " % ";
            if (s == 3) return "Luftflöde ändras till " + d1 + " l/s.m² ";
            return undefinedSubtype(m);
        case 8:
            if (s == 1) return "Byte av värmeproduktion. Systemet hämtas från fil:" + d1;
            return undefinedSubtype(m);
        case 10:
            if (s == 1) return "Innetemperaturen " + w + " ändras med " + d1 + "°C";
            if (s == 2) return "Innetemperaturen " + w + " blir efter åtgärden " + d1 + "°C";
            return undefinedSubtype(m);
        case 11:
            if (s == 1) return "Förändring av varmvattenförbrukning ändras med en faktor på " + d1;
            if (s == 2) return "Varmvattenförbrukning " + d1;
            if (s == 3) return "Varmvattenförbrukning ändras till " + d1 + "kWh/m²";
            if (s == 4) return "Varmvattenförbrukning minskas med " + d1 + "%";
            return undefinedSubtype(m);
        case 12:
        case 13:
            if (s == 1) return "Fasadernas solskydd " + w + " ändras med en faktor " + d1;
            return undefinedSubtype(m);
        case solarCollectorTyp:
            if (s == 1) return "Lägg till " + d1 + " m² solfångare";
            if (s == 2) return "Ersätt " + d1 + "% av varmvattenproduktionen med solfångarvärme.";
            return undefinedSubtype(m);
        case 16:
            if (s == 1) return "Tätning av byggnad med faktor på " + d1;
            if (s == 2) return "Tätning av byggnad " + d1;
            if (s == 3) return "Nya värden på luftläckage i byggnad " + d1 + "oms/h";
            if (s == 4) return "Tätning av byggnadens läckage med " + d1 + "%";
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
            lf + "Fasaderna " + w +
            (TextToValue(measure.Data(2)) == 0 ? " har samma täthet som tidigare "
                                               : " tätas så läckaget blir " + measure.Data(2) + " % mindre ");
    return text;
}

QString fixedPlaceText(int place, int count) {
    QStringList places{"Ingen fix placering", "Först", "Sist"};
    for (int p = 2; p <= count - 1; ++p) places << QString("på plats %1 från början").arg(p);
    for (int p = 2; p <= count - 1; ++p) places << QString("på plats %1 från slutet").arg(p);
    return place >= 0 && place < places.size() ? places[place] : QString();
}

namespace {

QString exclusionLine(const TotalAnalysÅtgärdClass& measure, const TotalAnalysClass& package) {
    QStringList members;
    for (int p = 1; p <= package.AntalÅtgärder(); ++p)
        if (p == measure.nr || package.Åtgärd(p).EjKombinationsIndex == measure.EjKombinationsIndex)
            members << QString::number(p);
    QString list = "(Endast denna åtgärd ingår i gruppen)";
    if (members.size() >= 2) {
        const QString last = members.takeLast();
        list = "(" + members.join(",") + " och " + last + ")";
    }
    return "Åtgärden ingår i en grupp av åtgärder som ej går att kombinera (se ejkombinationsgrupp " +
           QString::number(measure.EjKombinationsIndex) + " " + list + ")";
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
    QString text = "Åtgärd nr " + QString::number(measure.nr) + " : " + measure.Namn + lf;
    const auto line = [&](const QString& content) { text += content + lf; };

    line("Typ av åtgärd : " + GetÅtgärdsTypNamn(measure.typ, 0));
    if (ÅtgärdsSubTypAntal(measure.typ) != 0)
        line("              : " + GetÅtgärdsTypNamn(measure.typ, measure.UnderTyp));
    const QString help = measure.HelpLine(3);
    if (const QString trimmed = help.trimmed(); !trimmed.isEmpty() && trimmed != "*") line(help);
    line(ParameterString(measure));
    const float years = measure.Brukstid >= 0 && measure.Brukstid <= 25
                            ? package.lifetimes(measure.Brukstid).BrukstidsTid
                            : 0;
    line("Den ekonomiska livslängden på åtgärden är " + numberText(years) + " År");
    if (measure.KombinationsIndex > 0)
        line("Åtgärden ingår i en kombination av åtgärder (se kombinationsgrupp " +
             QString::number(measure.KombinationsIndex) + ")");
    if (measure.SkallGrupp > 0)
        line("Åtgärden ingår i en grupp av åtgärder där en av dessa måste åtgärdas (se skallgrupp " +
             QString::number(measure.SkallGrupp) + ")");
    if (measure.EjKombinationsIndex > 0) line(exclusionLine(measure, package));
    if (measure.EfterAnnanÅtgärd > 0) {
        const int other = measure.EfterAnnanÅtgärd;
        const QString name = other <= package.AntalÅtgärder() ? package.Åtgärd(other).Namn : QString();
        line("Åtgärden kan ej utföras om inte åtgärd " + QString::number(other) + "(" + name + ") är utförd");
    }

    line("Kostnaden för åtgärden = " + numberText(measure.kostnad) + " " +
         KostnadsLabelI(measure.KostnadSort));
    if (measure.KostnadSort >= 3)
        line("Totalt " + formatNumber(NormKostnadI(measure, costs, measure.KostnadSort) / 1000, u"0.0") +
             " Kkr" + " (" + formatNumber(NormAreaI(measure, costs, measure.KostnadSort), u"0") + "m²)");
    const QString unit = DriftKostnadsLabelI(measure.DriftKostnadSort);
    if (measure.DriftKostnad > 0)
        line("Åtgärden medför en ökad driftkostnad utanför energikostnaden på = " +
             numberText(measure.DriftKostnad) + " " + unit);
    else if (measure.DriftKostnad < 0) {
        line("");
        line("Minskning av driftkostnad utanför energikostnaden pga åtgärden = " +
             numberText(-measure.DriftKostnad) + " " + unit);
    } else
        line("Åtgärden medför en ingen förändrad driftkostnad mer än energikostnaden " +
             numberText(measure.DriftKostnad) + " " + unit);
    if (measure.DriftKostnad != 0 && measure.DriftKostnadSort >= 5) {
        float total = NormDriftKostnadI(measure, costs, measure.DriftKostnadSort) / 1000;
        if (measure.DriftKostnad < 0) total = -total;
        line("");
        line("Totalt " + formatNumber(total, u"0.0") + " Kkr/år" + " (" +
             formatNumber(NormDriftAreaI(measure, costs, measure.DriftKostnadSort), u"0") + "m²)");
    }
    line("");
    for (const QString& own : scene.packageLines) line(own);

    if (measure.prioritet != 0)
        line("Åtgärden ska placeras " +
             fixedPlaceText(roundToInt(measure.prioritet), package.AntalÅtgärder()));
    else
        line("Åtgärden har ingen styrd plats");
    if (measure.WorkDayAction == 1)
        line("Åtgärden ska ska bara gälla på vardagar.");
    else if (measure.WeekEndAction == 1)
        line("Åtgärden ska ska bara gälla på helger.");
    if (measure.PartOfRoom == 1 && scene.loads.Ll_Max_rumstyper() > 1) {
        if (const QString rooms = roomList(measure, scene.loads); !rooms.isEmpty()) {
            line("Åtgärden ska ska bara i följande rum.");
            line(rooms);
        }
    }
    if (measure.typ == solarCollectorTyp || measure.typ == solarCellTyp) {
        if (measure.UseHorisont == MeasureHorizon::None)
            line("Ingen horisontavskärmning.");
        else if (measure.UseHorisont == MeasureHorizon::OfBuilding)
            line("Samma horisontavskärmning som för byggnad");
        else if (measure.UseHorisont == MeasureHorizon::OwnFile)
            line("Egen angiven horisontavskärmning (" + measure.UseHorisontFile + ")");
    }
    return text;
}
