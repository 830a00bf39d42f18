/*
 * Gives checked, index-based access to a measure's data texts, help lines, shares and solar
 * details, and turns its texts into numbers. Reading past the end returns a default and never
 * grows a list; only the setters do. The solar details depend on `typ`, so the type must be set
 * before their names, units or standard values are asked for.
 */
#include "project/measures/measure.h"

#include <QStringList>

#include "core/number_input.h"
#include "project/measures/measure_types.h"

namespace {

using DataPlaces = Range<1, 32767>;
constexpr int maxHelpLine = 32766;

}  // namespace

QString TotalAnalysÅtgärdClass::Data(int index) const {
    const std::size_t place = DataPlaces::offset(index);
    return place < data.size() ? data[place] : "0";
}

// Grows the list as needed and fills the gap with "0", the same text that `Data` gives for a place
// never set. On an empty list, setting index 3 stores "0", "0" and the value, and `DataAntal`
// becomes 3.
void TotalAnalysÅtgärdClass::setData(int index, const QString& value) {
    const std::size_t place = DataPlaces::offset(index);
    if (place >= data.size()) data.resize(place + 1, "0");
    data[place] = value;
}

float TotalAnalysÅtgärdClass::DataSgn(int index) const {
    // The result is dropped: the call is there for its check of the index, which the comparison
    // below would not make for an index under 1.
    DataPlaces::offset(index);
    return index > DataAntal() ? 0 : static_cast<float>(TextToValue(Data(index)));
}

QString TotalAnalysÅtgärdClass::HelpLine(int index) const {
    if (index < 0) throwRangeError(index, 0, maxHelpLine);
    // The signed size keeps the comparison with an `int` index free of unsigned conversion.
    return index < std::ssize(Help) ? Help[index] : QString();
}

void TotalAnalysÅtgärdClass::setHelp(int index, const QString& text) {
    if (index < 0 || index > maxHelpLine) throwRangeError(index, 0, maxHelpLine);
    if (index >= std::ssize(Help)) Help.resize(index + 1);
    Help[index] = text;
}

float TotalAnalysÅtgärdClass::fasadAndel(int index) const {
    if (index <= 0) return Ground;
    if (index >= 5) return ROOF;
    return fasad(static_cast<Facade>(index - 1));
}

void TotalAnalysÅtgärdClass::setFasadAndel(int index, float share) {
    if (index <= 0)
        Ground = share;
    else if (index >= 5)
        ROOF = share;
    else
        fasad(static_cast<Facade>(index - 1)) = share;
}

int TotalAnalysÅtgärdClass::AntalDetaljer() const {
    return typ == solarCollectorTyp ? 9 : typ == solarCellTyp ? 6 : 0;
}

QString TotalAnalysÅtgärdClass::DetaljNamn(int index) const {
    const bool collector = typ == solarCollectorTyp;
    if (collector || typ == solarCellTyp) {
        static const QStringList names{"Väderstreck (söder=0,Väster=180 öster=-180)",
                                       "Höjdvinkel (mot horisonten=90,rakt upp=0)",
                                       "Lägsta utetemperatur för drift",
                                       "Optisk verkningsgrad för diffus solstrålning",
                                       "Optisk verkningsgrad för direkt solstrålning",
                                       "Horisontavskärmning",
                                       "Mediatemperatur",
                                       "Effektivt u-Värde",
                                       "Termik massa i utedel"};
        // Solar cells share the first six names with collectors. Index 7 of a solar cell therefore
        // falls through to "Solcellsdetalj 7".
        if (index >= 1 && index <= (collector ? 9 : 6)) return names[index - 1];
        return (collector ? "Solfångardetalj " : "Solcellsdetalj ") + QString::number(index);
    }
    return QString("Detalj %1 för typ %2").arg(index).arg(typ);
}

QString TotalAnalysÅtgärdClass::DetaljSort(int index) const {
    const bool collector = typ == solarCollectorTyp;
    if (collector || typ == solarCellTyp) {
        static const QStringList units{"grader", "grader", "°C",      "(0 till 1)", "(0 till 1)",
                                       "",       "°C",     "W/°C.m²", "Wh/°C"};
        if (index >= 1 && index <= (collector ? 9 : 6)) return units[index - 1];
        // Only solar cells get here with 7 to 9, since collectors have returned their unit above.
        if (index >= 7 && index <= 9) return "";
        return "sort " + QString::number(index);
    }
    return QString("sort %1 för typ %2").arg(index).arg(typ);
}

void TotalAnalysÅtgärdClass::SetStandardDetalj() {
    // Cleared before the type is looked at, so a measure of another type ends with empty details.
    details = {};
    struct Preset {
        int index;
        float value;
    };
    std::vector<Preset> presets;
    if (typ == solarCollectorTyp)
        presets = {{1, 0}, {2, 45}, {3, -20}, {4, 0.8F}, {5, 0.8F}, {7, 50}, {8, 3}, {9, 0}};
    else if (typ == solarCellTyp)
        presets = {{1, 0}, {2, 45}, {3, -99}, {4, 0.14F}, {5, 0.14F}};
    else
        return;
    for (const Preset& preset : presets) details(preset.index).Detalj = preset.value;
    // Detail 6, the horizon shading, is kept as a text, which is why the presets skip it.
    details(6).DetaljText = "ingen";
}

double appliedValue(const QString& text) { return leadingNumber(QString(text).replace(',', '.')); }

// In the editor only E marks an exponent in a stored value: "1D2" is 1.
double NumValueH(const QString& text) {
    // The # ends the number where a D stood: "1,5D2" becomes "1.5#2" and reads as 1.5, while
    // `appliedValue` gives 150.
    return leadingNumber(
        QString(text).replace(',', '.').replace(QChar('d'), QChar('#'), Qt::CaseInsensitive));
}
