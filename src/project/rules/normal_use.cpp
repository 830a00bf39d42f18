/*
 * Answers what normal use prescribes for a building, from two constant tables: one row per
 * building type, and one list of user parts per type. The methods of BEN_Class pick rows by
 * ByggnadsIndex and weight the parts by AndelArea or count persons by AntalLägenheter. Nothing is
 * cached, so a change to those fields shows in the next call. The type and part names at the end
 * follow the same numbering.
 */
#include "project/rules/normal_use.h"

#include <vector>

#include "core/texts.h"

namespace {

using enum NormalUseType;
using Types = Range<None, University>;

// SetBen casts a plain number to this type, so a value outside the enum can arrive here. It is
// treated as None, which keeps the table lookups within their bounds.
NormalUseType known(NormalUseType type) { return Types::contains(type) ? type : None; }

// The columns of both tables are the fields in their order.
// clang-format off
constexpr Array<NormalUseOfBuilding, Types> buildings{
    NormalUseOfBuilding{},
    {1, 0, 0, 24, false, 0,  24, 0.5f, 0.5f,  false, 0.71f, 0.71f, 20, 0,  0,  0.7f, true,  14, false, 14, 4},
    {1, 0, 0, 24, false, 0,  24, 0.5f, 0.5f,  false, 0.71f, 0.71f, 25, 0,  0,  0.7f, true,  14, false, 14, 4},
    {1, 1, 4, 24, true,  23, 9,  0,    0.5f,  false, 0.71f, 0.71f, 2,  0,  0,  1,    false, 9,  true,  0,  0},
    {3, 1, 4, 24, false, 0,  12, 6,    0.65f, true,  0,     0,     2,  10, 10, 1,    false, 6,  true,  0,  4},
    {4, 1, 7, 24, false, 0,  10, 5,    0.65f, true,  0,     0,     2,  10, 10, 1,    false, 6,  true,  0,  4},
    {3, 0, 0, 15, false, 0,  15, 0,    0.65f, true,  0,     0,     2,  9,  9,  1,    false, 9,  false, 0,  4},
};

// The lists stand in the order of the enum, and the length of each must equal AntalRumsTyper in
// the buildings table, since callers loop up to that count. The returned reference stays valid
// because the table is static.
const std::vector<NormalUseOfPart>& partsOf(NormalUseType type) {
    static const Array<std::vector<NormalUseOfPart>, Types> parts{
        std::vector<NormalUseOfPart>{
         {21, 21, 0,     0,        0,  0,     0,     0,      0,   false}},
        {{20, 20, 0.35f, 0.02083f, 30, 0,     0,     0,      80,  true}},
        {{22, 22, 0.35f, 0.02083f, 30, 0,     0,     0,      80,  true}},
        {{21, 21, 1.3f,  1.3f,     50, 0,     0,     0.05f,  108, false}},
        {{22, 22, 2,     4,        24, 5,     5,     0.067f, 70,  true},
         {22, 22, 2.5f,  2.5f,     14, 4,     4,     0.067f, 80,  false},
         {18, 18, 0.35f, 0.35f,    0,  0,     0,     0,      80,  false}},
        {{22, 22, 2,     4,        22, 5,     4,     0.067f, 80,  true},
         {22, 22, 2,     4,        22, 5,     4,     0.067f, 80,  true},
         {22, 22, 3,     3,        22, 5,     3,     0.067f, 80,  false},
         {18, 18, 0.35f, 0.35f,    0,  0,     0.35f, 0,      80,  false}},
        {{22, 20, 2,     2,        47, 15,    5,     0.067f, 108, false},
         {21, 20, 1.3f,  1.3f,     50, 11.4f, 10,    0.067f, 108, false},
         {18, 18, 0.35f, 0.35f,    0,  0,     0,     0,      108, false}},
    };
    return parts(known(type));
}
// clang-format on

/// The part as the tables give it, before the values that answer for the whole building.
NormalUseOfPart tabledPart(NormalUseType type, int Brukardel) {
    const auto& parts = partsOf(type);
    // A type with a single part gives it for whatever number is asked, 0 included. With several
    // parts, a number outside the list gives a part of zeros.
    if (parts.size() == 1) return parts.front();
    return Brukardel >= 1 && Brukardel <= std::ssize(parts) ? parts[Brukardel - 1] : NormalUseOfPart{};
}

// AndelArea has four places, so partCount must not exceed 4.
float areaOf(const BEN_Class& use, int partCount) {
    float area = 0;
    for (int part = 1; part <= partCount; ++part) area += use.AndelArea(part);
    return area;
}

// Dividing by the sum of the shares makes their scale irrelevant. A preschool with shares 20, 70
// and 10 has an indoor temperature of (20·22 + 70·22 + 10·18) / 100 = 21.6 °C, and shares of 2, 7
// and 1 give the same. Without areas the result is 0, not a division by zero.
float weightedMean(const BEN_Class& use, float NormalUseOfPart::*value, int partCount) {
    float sum = 0;
    for (int part = 1; part <= partCount; ++part)
        sum += use.AndelArea(part) * tabledPart(use.ByggnadsIndex, part).*value;
    const float area = areaOf(use, partCount);
    return area > 0 ? sum / area : 0;
}

}  // namespace

NormalUseOfBuilding BEN_Class::building() const { return buildings(known(ByggnadsIndex)); }

// Starts from the table row and then replaces the values that do not belong to the single part.
// Types with one part return before that, so their row comes back unchanged.
NormalUseOfPart BEN_Class::part(int Brukardel) const {
    NormalUseOfPart use = tabledPart(ByggnadsIndex, Brukardel);
    const int count = building().AntalRumsTyper;
    if (count <= 1) return use;
    // The activity energy of a school or preschool is that of the whole building in every part.
    constexpr std::array<float, 4> withoutAreas{4, 4, 3, 0.35f};
    // Shares of 20, 70 and 10 in a preschool give (20·24 + 70·14 + 10·0) / 100 = 14.6 for every
    // part number, even one that the building lacks.
    if (areaOf(*this, count) > 0)
        use.Verksamhetssenergi = weightedMean(*this, &NormalUseOfPart::Verksamhetssenergi, count);
    else
        use.Verksamhetssenergi = Brukardel >= 1 && Brukardel <= 4 ? withoutAreas[Brukardel - 1] : 0;
    // A university's forced flows, asked part by part, are those of a school's first parts.
    constexpr std::array<float, 4> universityForcing{2, 2, 3, 0.35f};
    if (ByggnadsIndex == University)
        use.Luftflöde_Forcering = Brukardel >= 1 && Brukardel <= 4 ? universityForcing[Brukardel - 1] : 0;
    return use;
}

// Averages the rows of the table, not the results of part(), so the replaced forced flows of a
// university do not enter here. Starting from part 1 leaves Luftflöde_Forcering_Finns as that part
// has it, since a flag has no mean. With several parts and no areas, all the averaged numbers
// become 0, the temperatures too.
NormalUseOfPart BEN_Class::mean() const {
    using P = NormalUseOfPart;
    const int count = building().AntalRumsTyper;
    P mean = tabledPart(ByggnadsIndex, 1);
    if (count <= 1) return mean;
    for (const auto value :
         {&P::Innetemperatur, &P::Innetemperatur_EjDrift, &P::Luftflöde, &P::Luftflöde_Forcering,
          &P::Verksamhetssenergi, &P::Verksamhetssenergi_Belysning, &P::Verksamhetssenergi_Utrustning,
          &P::AntalPersoner})
        mean.*value = weightedMean(*this, value, count);
    // Nobody stays in a preschool's third part, so it has no say in the heat of a person.
    mean.PersonVärmePerPerson =
        weightedMean(*this, &P::PersonVärmePerPerson, ByggnadsIndex == Preschool ? 2 : count);
    return mean;
}

// The argument means rooms in a dwelling but a user part elsewhere, and the unit changes with it:
// persons in the first case, persons per m² in the second.
float BEN_Class::AntalPersoner(int RumPerLägenhet) const {
    if (!building().AntalPersonerTotalt)
        return RumPerLägenhet == 0 ? mean().AntalPersoner : part(RumPerLägenhet).AntalPersoner;
    constexpr Array<float, Range<1, 5>> personsPerFlat{1.42f, 1.63f, 2.18f, 2.79f, 3.51f};
    if (Range<1, 5>::contains(RumPerLägenhet)) return personsPerFlat(RumPerLägenhet);
    // Only 0 asks for the whole building; other numbers outside 1 to 5 name no flat size. Ten
    // flats of one room and five of three give 10·1.42 + 5·2.18 = 25.1 persons.
    if (RumPerLägenhet != 0) return 0;
    float persons = 0;
    for (int rooms : Range<1, 5>{}) persons += AntalLägenheter(rooms) * personsPerFlat(rooms);
    return persons;
}

// Dwellings are already counted in persons, so the area has no effect there. An office of 1000 m²
// has 0.05·1000 = 50.
float BEN_Class::AntalPersoner_Totalt(float area) const {
    return building().AntalPersonerTotalt ? AntalPersoner(0) : AntalPersoner(0) * area;
}

// The names are the normal-use rules' own Swedish words in every language.
QString ByggnadstypsNamn(NormalUseType type) {
    static const QStringList names{"Odefinierad",
                                   "Småhus",
                                   "Flerbostadshus",
                                   "Kontorslokaler",
                                   "Förskolor",
                                   "Grund o Gymnasieskolor",
                                   "Högskolor o Universitet"};
    // The names must stay in the order of the enum, whose value is the index.
    return names[static_cast<int>(known(type))];
}

QString BrukarAreadelsNamn(NormalUseType type, int Areadel) {
    const int count = buildings(known(type)).AntalRumsTyper;
    // Types with a single part end here too: part 1 of an office gives "OdefDel:3:1".
    if (count <= 1 || Areadel < 1 || Areadel > count)
        return QString("OdefDel:%1:%2").arg(static_cast<int>(type)).arg(Areadel);
    // The last part has the same name in all types with several parts, so each list below is one
    // shorter than the type's number of parts.
    if (Areadel == count) return "Övriga utr., teknikrum, förråd m.m.";
    static const QStringList preschool{"Kök", "Avdelningar och annat"};
    static const QStringList school{"Kök och matsal", "Idrott, dusch m.m.", "Klassrum, grupprum m.m."};
    static const QStringList university{"Undervisning och tillhörande utrymmen", "Kontor och dylikt"};
    return (type == Preschool ? preschool : type == School ? school : university)[Areadel - 1];
}
