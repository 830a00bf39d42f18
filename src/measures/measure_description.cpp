/*
 * Puts a measure into Swedish text lines for the user. SetStrings works out which share of the
 * building is treated, takes the wording for the measure's type and subtype from ownLines, and
 * adds the detailed inputs and the facade shares. An empty list from ownLines is the signal that
 * no wording exists, and SetStrings then writes a fallback line with the package type and subtype.
 * The data slots are shown as typed, so the text describes the input and not the calculated
 * effect.
 */
#include "measures/measure_description.h"

#include "core/number_format.h"
#include "core/number_input.h"
#include "core/rounding.h"
#include "measures/measure_application.h"
#include "project/measures/measure_types.h"

namespace {

// The unit is stored as a numeric code in text form: "1" gives MWh/år. An unknown code gives an
// empty text, and the line then ends without a unit.
QString unitText(const QString& code) {
    switch (roundToInt(NumValueH(code))) {
        case 0: return "%";
        case 1: return "MWh/år";
        case 2: return "kWh/m².år";
        default: return {};
    }
}

QString plain(float value) { return numberText(value); }

/// The lines of the measure's own kind, or nothing where it has no wording.
QStringList ownLines(const TotalAnalysÅtgärdClass& measure, const QString& P) {
    const QString D1 = measure.Data(1);
    const QString D2 = measure.Data(2);
    const QString D3 = measure.Data(3);
    const int sub = measure.UnderTyp;
    const QString uUnit = " W/m²·°C ";
    // The same four wordings serve the roof, the base and the lighting, by their subject.
    auto four = [&](const QString& owner, const QString& subject) -> QStringList {
        // The owner wording is for relative changes and the subject wording for a new layer or
        // value. A subtype outside 1 to 4 returns an empty list, which leads to the fallback line
        // in SetStrings.
        switch (sub) {
            case 1: return {owner + P + " ändras med en faktor " + D1};
            case 2: return {subject + P + " komletteras med ett skikt som har uvärde " + D1 + uUnit};
            case 3: return {subject + P + " ändras så de får ett uvärde på " + D1 + uUnit};
            case 4: return {owner + P + " ändras med en procentsiffra på " + D1 + "%"};
            default: return {};
        }
    };
    switch (measure.typ) {
        case 1: {
            QStringList lines = {"VärmeEnergin " + P + " ändras med " + D1 + " " + unitText(measure.Data(5)),
                                 "ElEnergin " + P + " ändras med " + D2 + " " + unitText(measure.Data(6))};
            // Only a value that is a number as a whole brings the cooling line.
            if (parseNumber(D3).value_or(0) != 0)
                lines << "FjärrkyleEnergin " + P + " ändras med " + D3 + " " + unitText(measure.Data(7));
            return lines;
        }
        case 2: return four("Fasadernas u-värdet ", "Fasaderna ");
        case 3:
            if (sub != 1) return {};
            // The slots are not shown in their own order: the U-value is slot 2, the solar factor
            // slot 1 and the glass share slot 3.
            return {"Fönster " + P + " byts till fönster med följande egenskaper", "Uvärde = " + D2 + uUnit,
                    "Solfaktor = " + D1 + " -", "Glasandel = " + D3 + " %"};
        case 4: return four("Takets u-värdet ", "Taket ");
        case 5: return four("Bottenplattans u-värdet ", "Bottenplattan ");
        case 6:
            switch (sub) {
                case 1: return {"Byte av ventilationssystem. Systemet hämtas från fil:" + D1};
                case 2: return {"Värmeåtervinning ändras till " + D1 + " % "};
                case 3: return {"Luftflöde ändras till " + D1 + " l/s.m² "};
                // Subtypes 4 to 6 and 777 can be applied but have no wording, so they too end in
                // the fallback line.
                default: return {};
            }
        case 7:
        case 9:
            switch (sub) {
                case 1: return {"Belysningen " + P + " ändras med en faktor " + D1};
                case 2: return {"Belysningen " + P + " blir efter åtgärden " + D1 + " W/m²"};
                case 3: return {"Belysningen " + P + " ändras med " + D1 + " W/m²"};
                case 4: return {"Belysningen " + P + " ändras med en procentsiffra på " + D1 + "%"};
                default: return {};
            }
        case 8:
            if (sub == 1) return {"Byte av värmeproduktion. Systemet hämtas från fil:" + D1};
            return {};
        case 10:
            if (sub == 1) return {"Innetemperaturen " + P + " ändras med " + D1 + "°C"};
            if (sub == 2) return {"Innetemperaturen " + P + " blir efter åtgärden " + D1 + "°C"};
            return {};
        case solarCollectorTyp:
            if (sub == 1) return {"Lägg till " + D1 + " m² solfångare"};
            if (sub == 2) return {"Ersätt " + D1 + "% av varmvattenproduktionen med solfångarvärme."};
            return {};
        case solarCellTyp:
            if (sub == 1) return {"Lägg till " + D1 + " m² solceller"};
            if (sub == 2) return {"Ersätt " + D1 + "% av elbehovet med solcellsel."};
            return {};
        default: return {};
    }
}

}  // namespace

QStringList SetStrings(const TotalAnalysÅtgärdClass& measure, int packageTyp) {
    const PerFacade<float>& f = measure.fasad;
    // Facade measures take the mean of the four facades, and window measures the mean of five with
    // the roof: facades of 1, 1, 0 and 0 give 0.5. Other types use the measure's own share.
    const float share =
        measure.typ == 2 ? (f(Facade::South) + f(Facade::East) + f(Facade::West) + f(Facade::North)) / 4
        : measure.typ == 3
            ? (f(Facade::South) + f(Facade::East) + f(Facade::West) + f(Facade::North) + measure.ROOF) / 5
            : measure.Andel;
    // The exact comparison works for full treatment, because a mean of ones comes out as exactly
    // 1.
    const QString P = share == 1 ? QStringLiteral("på hela byggnaden")
                                 : "på " + formatNumber(share, u"0%") + " av byggnaden";
    const QString which = QString::number(packageTyp) + ":" + QString::number(measure.UnderTyp);
    QStringList lines;
    // For these four types ownLines is not asked at all; they get a line saying that no print
    // routine exists yet.
    const bool worded = measure.typ != 11 && measure.typ != 12 && measure.typ != 13 && measure.typ != 16;
    if (!worded) {
        lines << "Class TotalAnalysClass:SetStrings. För närvarande finns ej printrutinför åtgärd " + which;
    } else {
        lines = ownLines(measure, P);
        // Has to come before the facade step below, which takes lines.first() and needs at least
        // one line.
        if (lines.isEmpty()) lines << "Odefinierad index i Totalanalysclass:SetStrins " + which;
        // A facade measure can also tighten the facade. The first line is kept, and a second one
        // is built from slot 2, where 0 means that the tightness is unchanged.
        if (measure.typ == 2)
            lines = QStringList{lines.first(), NumValueH(measure.Data(2)) == 0
                                                   ? "Fasaderna " + P + " har samma täthet som tidigare "
                                                   : "Fasaderna " + P + " tätas så läckaget blir " +
                                                         measure.Data(2) + " % mindre "};
    }
    if (measure.Detajed_indata == 1) {
        lines << "Detaljerade indata för åtgärden";
        // Details are numbered from 1, so the loop includes AntalDetaljer itself. Each line joins
        // name, value, unit and free text.
        for (int i = 1; i <= measure.AntalDetaljer(); ++i) {
            const MeasureDetail& detail = measure.details(i);
            lines << measure.DetaljNamn(i) + " " + plain(detail.Detalj) + " " + measure.DetaljSort(i) + " " +
                         detail.DetaljText;
        }
    }
    if (share != 4)
        lines << "Andel av fasad som ska åtgärdas. Söder:" + plain(f(Facade::South)) +
                     " Öster:" + plain(f(Facade::East)) + " Väster:" + plain(f(Facade::West)) +
                     " Norr:" + plain(f(Facade::North));
    return lines;
}

QStringList packageLinesAbout(const TotalAnalysClass& package, int place) {
    // The package type is passed on just for the index shown in the fallback lines, such as 3:2
    // for package type 3 and subtype 2.
    return SetStrings(package.Åtgärd(place), static_cast<int>(package.typ));
}
