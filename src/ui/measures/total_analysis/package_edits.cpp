/*
 * Holds the changes to a measure package and to the favourites that the window's lists and dialogs
 * make, free of any widget. A measure's place counts from 1 and is its position in the package's
 * vector, and the functions that move or create measures keep its nr equal to that place. Measures
 * cut off by a lower count wait in aboveCount under their old place, until the count rises again
 * or another measure covers it. Import and loading read everything first and change the package
 * last.
 */
#include "ui/measures/total_analysis/package_edits.h"

#include <QRegularExpression>
#include <algorithm>

#include "core/number_input.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "platform/error.h"
#include "project/measures/measure_package_file.h"
#include "project/measures/package_maintenance.h"

namespace {

// A number outside the groups' range gives an empty name instead of a lookup.
QString groupName(const TotalAnalysClass& package, MeasureGroupKind kind, int number) {
    return MeasureGroupNumbers::contains(number) ? package.groups(kind, number).Gruppnamn : QString();
}

TotalAnalysÅtgärdClass newMeasureAt(int place) {
    TotalAnalysÅtgärdClass measure;
    measure.nr = static_cast<std::int16_t>(place);
    measure.Datum = MeasureDate(QDateTime::currentDateTime());
    return measure;
}

// Brings nr back in line with the position from the given place on; earlier measures are not
// touched.
void numberFrom(TotalAnalysClass& package, int place) {
    for (int p = place; p <= package.AntalÅtgärder(); ++p)
        package.Åtgärd(p).nr = static_cast<std::int16_t>(p);
}

/// The measure type of a category word of the text import.
std::int16_t typeOfCategory(const QString& word) {
    // The keys are compared with words that have been through comparable(), so a new key must be
    // in small letters and without blanks or it is never found. An unknown or empty word gives
    // type 1.
    static const std::map<QString, std::int16_t> types{
        {"fasader", 2}, {"fönster", 3},     {"tak", 4},       {"bottenplattaochkällare", 5},
        {"grund", 5},   {"ventilation", 6}, {"belysning", 7}, {"värmeproduktion", 8},
        {"övrigt", 1},  {"manuell", 1},     {"tätning", 16},  {"solskydd", 12},
        {"vatten", 11}};
    const auto found = types.find(word);
    return found == types.end() ? 1 : found->second;
}

/// The basis of the investment that a unit word of the text import names; kronor where it names none.
std::int16_t basisOfUnit(const QString& word) {
    static const std::map<QString, std::int16_t> bases{{"kr/m2a", 8}, {"kr/m2atemp", 3}, {"kr", 0},
                                                       {"kkr", 1},    {"mkr", 2},        {"kr/lägenhet", 9}};
    const auto found = bases.find(word);
    return found == bases.end() ? 0 : found->second;
}

/// A word of the import as it is compared: without blanks, in small letters.
QString comparable(const QString& text) { return QString(text).remove(' ').toLower(); }

}  // namespace

QString measureRowText(const TotalAnalysClass& package, int place) {
    const TotalAnalysÅtgärdClass& measure = package.Åtgärd(place);
    QString row = QString::number(place) + " - " + measure.Namn;
    const auto addGroup = [&](int text, MeasureGroupKind kind, int number) {
        // Number 0 means no group and adds nothing. The group's name is filled in last, so a "%1"
        // within a name stays as the user wrote it.
        if (number != 0) row += " " + Strings(text).arg(number).arg(groupName(package, kind, number));
    };
    addGroup(28500, MeasureGroupKind::Must, measure.SkallGrupp);                // Must group %1 (%2)
    addGroup(28501, MeasureGroupKind::Combination, measure.KombinationsIndex);  // Combination group %1 (%2)
    addGroup(28502, MeasureGroupKind::Exclusion, measure.EjKombinationsIndex);  // Exclusion group %1 (%2)
    return row;
}

// The places must name each measure once: one left out disappears from the package, and one given
// twice is doubled. {3, 1, 2} puts the third measure first. The new order is collected in a
// separate vector because the places refer to the old one.
void reorderMeasures(TotalAnalysClass& package, const std::vector<int>& places) {
    std::vector<TotalAnalysÅtgärdClass> ordered;
    for (const int place : places) ordered.push_back(package.Åtgärd(place));
    package.measures = std::move(ordered);
    numberFrom(package, 1);
}

void setMeasureCount(TotalAnalysClass& package, int count) {
    // Limited here as well, so any caller may pass a count below 0 or above the maximum.
    count = std::clamp(count, 0, TotalAnalysClass::maxMeasures);
    auto& above = package.aboveCount;
    while (package.AntalÅtgärder() > count) {
        const int last = package.AntalÅtgärder();
        // Kept under the place it had, replacing anything kept there earlier. Going from 5 to 3
        // stores measure 5, then measure 4.
        above.insert_or_assign(last, std::move(package.measures.back()));
        package.measures.pop_back();
    }
    while (package.AntalÅtgärder() < count) {
        const int place = package.AntalÅtgärder() + 1;
        // Raising the count from 3 to 6 with 4 and 5 kept brings those two back and creates a new
        // measure at 6. A kept measure returns to its old place, so its nr still fits.
        const auto found = above.find(place);
        package.measures.push_back(found == above.end() ? newMeasureAt(place) : found->second);
        if (found != above.end()) above.erase(found);
    }
}

void forgetCoveredMeasures(TotalAnalysClass& package) {
    auto& above = package.aboveCount;
    // Drops what is kept for places that measures now occupy: with 5 measures and 4, 5 and 7 kept,
    // only 7 remains. Otherwise a measure removed later, followed by a higher count, could bring
    // back an old measure in place of a new one.
    above.erase(above.begin(), above.upper_bound(package.AntalÅtgärder()));
}

int typedMeasureCount(const QString& text) {
    const double number = leadingNumber(text.trimmed());
    // Limited before the rounding, so that a very large typed number cannot exceed what an int
    // holds.
    return roundToInt(std::clamp(number, 0.0, static_cast<double>(TotalAnalysClass::maxMeasures)));
}

// Replaces the package's measures with five that differ only in place, data value 4 and cost, all
// of them in exclusion group 1, which is named here.
void setHeatPumpPackage(TotalAnalysClass& package) {
    package.MedelBrukstid = 30;
    package.DrawBruksLines = 1;
    package.AnvändBrukstidsfärg = 1;
    package.groups(MeasureGroupKind::Exclusion, 1).Gruppnamn = Strings(28505);  // Heat pump
    struct Pump {
        const char* size;  ///< data value 4
        float kostnad;
    };
    const std::array<Pump, 5> pumps{{{"4", 34}, {"9", 94}, {"14", 114}, {"22", 154}, {"34", 224}}};
    package.measures.clear();
    for (const Pump& pump : pumps) {
        // The next emplace_back may move the vector's contents, so this reference is good only
        // within one turn of the loop.
        TotalAnalysÅtgärdClass& measure =
            package.measures.emplace_back(newMeasureAt(package.AntalÅtgärder() + 1));
        measure.typ = 8;
        measure.Namn = Strings(28504);  // Lower air flow to 0.3 l/s·m²
        measure.setData(1, "0,1");
        measure.Brukstid = 1;
        measure.UnderTyp = 2;
        measure.setData(3, "1");
        measure.EjKombinationsIndex = 1;
        measure.setData(4, pump.size);
        measure.kostnad = pump.kostnad;
    }
}

FavouriteEffect applyFavourite(const AnalysisFavourite& favourite, TotalAnalysClass& package,
                               const PackageBuilders& builders) {
    const QString& file = favourite.TotalAnalys_Fav_File;
    // "*" and an empty file name both stand for a favourite that does nothing.
    if (file == "*" || file.isEmpty()) return FavouriteEffect::Nothing;
    // A leading "¤" marks a package built by code; any other text is the path of a file. The file
    // is read into a package of its own first, so if loading throws, the window's package is as it
    // was.
    if (!file.startsWith(u'¤')) {
        TotalAnalysClass read = loadMeasurePackage(file);
        package = std::move(read);
        return FavouriteEffect::ReadFile;
    }
    if (file == "¤Värmepumpar") {
        setHeatPumpPackage(package);
        return FavouriteEffect::BuiltIn;
    }
    const auto builder = builders.find(file);
    // An entry without a function counts as unknown, as a missing one does, and the package stays
    // unchanged.
    if (builder == builders.end() || !builder->second) return FavouriteEffect::Unknown;
    builder->second(package);
    return FavouriteEffect::BuiltIn;
}

// Favourites beyond the table's size are left out.
FavouriteTable::FavouriteTable(const std::vector<AnalysisFavourite>& stored)
    : count_(static_cast<int>(std::min<std::size_t>(stored.size(), AnalysisFavourite::most))) {
    std::copy_n(stored.begin(), count_, places_.begin());
}

std::vector<AnalysisFavourite> FavouriteTable::stored() const {
    // Only the first count_ places are in use; the rest of the array is not handed out.
    return {places_.begin(), places_.begin() + count_};
}

void FavouriteTable::add() {
    if (isFull()) return;
    places_[count_++].TotalAnalys_Fav_Name = Strings(28503);  // New favourite
}

void FavouriteTable::remove(int index) {
    if (index < 0 || index >= count_) return;
    // Closes the gap: removing index 1 of 4 moves 2 and 3 down by one and leaves a count of 3. An
    // index outside the table is ignored.
    std::copy(places_.begin() + index + 1, places_.begin() + count_, places_.begin() + index);
    --count_;
}

// The standard favourites take the first places and the count becomes theirs, so the user's own
// are gone from the table.
void FavouriteTable::restore() {
    const std::vector<AnalysisFavourite> standard = standardFavourites();
    std::ranges::copy(standard, places_.begin());
    count_ = static_cast<int>(standard.size());
}

// Returns the index among the standard favourites, or -1 when the file is none of theirs.
int standardFavouriteOf(const QString& file) {
    const std::vector<AnalysisFavourite> standard = standardFavourites();
    for (int index = 0; index < std::ssize(standard); ++index)
        if (standard[index].TotalAnalys_Fav_File == file) return index;
    return -1;
}

LifetimeDraft lifetimesOf(const TotalAnalysClass& package) {
    // The dialog needs at least one class, so a package with a count of 0 opens with 1.
    return {.count = std::clamp<int>(package.AntalBrukstider, 1, LifetimeDraft::most),
            .classes = package.lifetimes,
            .AnvändBrukstidsfärg = package.AnvändBrukstidsfärg != 0,
            .DrawBruksLines = package.DrawBruksLines != 0};
}

void keepLifetimes(TotalAnalysClass& package, const LifetimeDraft& edited) {
    std::vector<LifetimeClass> kept;
    // Years of 10, 20 and 10 leave two classes, and the first 10 keeps its colour. The first class
    // is always kept, so the stored count is never 0.
    for (int n = 1; n <= std::clamp(edited.count, 1, LifetimeDraft::most); ++n)
        if (std::ranges::none_of(kept, [&](const LifetimeClass& earlier) {
                return earlier.BrukstidsTid == edited.classes(n).BrukstidsTid;
            }))
            kept.push_back(edited.classes(n));
    package.AntalBrukstider = static_cast<std::int16_t>(kept.size());
    // Classes above the new count keep what the package had in them.
    for (int n = 1; n <= std::ssize(kept); ++n) package.lifetimes(n) = kept[n - 1];
    package.AnvändBrukstidsfärg = edited.AnvändBrukstidsfärg ? 1 : 0;
    package.DrawBruksLines = edited.DrawBruksLines ? 1 : 0;
}

// Empty parts are kept, so an empty field does not shift the numbers of those after it.
QStringList SplitToArray(const QString& text, QChar separator) { return text.split(separator); }

void importMeasureList(TotalAnalysClass& package, const QStringList& lines) {
    constexpr int mostLines = 256;
    // The heading line counts too, so 256 lines give at most 255 measures.
    if (lines.size() > mostLines) throw Error(Strings(28507));  // More than 256 lines
    struct Imported {
        QString name, description;
        float kostnad = 0;
        std::int16_t basis = 0, typ = 1;
    };
    // The rows are collected here before the package is touched, so a line that is refused leaves
    // the package as it was.
    std::vector<Imported> rows;
    for (int k = 1; k < lines.size(); ++k) {
        const QStringList fields = SplitToArray(lines[k], u'\t');
        constexpr int mostFields = 255;
        if (fields.size() > mostFields) throw Error(Strings(27195).arg(k + 1));  // Line %1: too many fields
        // Fields count from 1, and one missing at the end of a short line reads as empty text.
        const auto field = [&](int number) { return fields.value(number - 1); };
        // The investment is the number the field begins with, "12,5 kkr" 12,5; a field that begins with no
        // number at all is refused rather than taken as nothing invested.
        const QString investment = field(2).trimmed();
        // Accepts "12,5 kkr", ",5" and "-3", and refuses "ca 12". An empty field never reaches the
        // test.
        static const QRegularExpression startsWithNumber(R"(^[+-]?[.,]?\d)");
        if (!investment.isEmpty() && !startsWithNumber.match(investment).hasMatch())
            throw Error(Strings(28506).arg(k + 1).arg(investment));  // Line %1: not a number
        const double value = TextToValue(investment);
        // The fields are name, investment, unit, category and description. With "12,5", "kkr" and
        // "Fönster" in fields 2 to 4 the row gets 12.5, basis 1 and type 3.
        rows.push_back({field(1), field(5), static_cast<float>(value), basisOfUnit(comparable(field(3))),
                        typeOfCategory(comparable(field(4)))});
    }
    package.measures.resize(rows.size());
    // The package now has as many measures as there are rows. Place p takes rows[p - 1], and only
    // the fields set below change in a measure that was already there.
    for (int place = 1; place <= std::ssize(rows); ++place) {
        TotalAnalysÅtgärdClass& measure = package.Åtgärd(place);
        const Imported& row = rows[place - 1];
        measure.nr = static_cast<std::int16_t>(place);
        measure.Namn = row.name;
        measure.kostnad = row.kostnad;
        measure.KostnadSort = row.basis;
        measure.typ = row.typ;
        measure.Beskrivning = row.description;
    }
}
