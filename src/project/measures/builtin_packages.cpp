#include "project/measures/builtin_packages.h"

#include <optional>

#include "core/number_format.h"
#include "core/texts.h"

namespace {

/// A number written with two decimals in the user's decimal sign.
QString two(double value) { return formatFixed(value, 2); }
/// A number in its shortest form in the user's decimal sign.
QString shortest(double value) { return numberText(value); }

struct Content {
    QString name;
    std::int16_t typ = 0;
    std::int16_t UnderTyp = 0;
    std::vector<QString> data;
    float kostnad = 10;
    std::int16_t KostnadSort = 1;
    std::int16_t Brukstid = 1;
    std::int16_t KombinationsIndex = 0;
    std::int16_t EjKombinationsIndex = 0;
    QString source;       ///< text line 2
    QString information;  ///< text line 3
};

// Solar collectors and solar cells have no type in the catalogue. The packages' own numbers for them, and a
// few subtypes that the packages number otherwise than the catalogue, are mapped here, and only here:
//
//   solar heat, own type 14/2 "replace D1 % of the hot water"  ->  11/4 hot water less by D1 %
//   solar cells, own type 15/2 "replace D1 % of electricity"  ->  1/1 stated saving of D1 % of electricity
//     The investment per m² of solar area becomes thousands of kronor for the roof area at the fill.
//   lower specific fan power, own 6/3 with D1 = -1            ->  6/4 lower SFP by 1
//   district cooling, own 6/4                                 ->  6/6
//   tighter envelope, own 2/1                                 ->  16/2 leakage lower by D1
//   added facade insulation of older schools, own 3/2         ->  2/2 added layer with U-value D1

Content solarHeat(QString percent, float krPerM2, float solarArea) {
    return {.typ = 11, .UnderTyp = 4, .data = {std::move(percent)}, .kostnad = krPerM2 * solarArea / 1000};
}

Content solarCells(QString percent, float krPerM2, float solarArea) {
    return {.typ = 1,
            .UnderTyp = 1,
            .data = {"0", std::move(percent), "0", "0", "0", "0", "0"},
            .kostnad = krPerM2 * solarArea / 1000};
}

/// Fills in what the mapped measure does not decide.
Content with(Content content, const Content& rest) {
    content.name = rest.name;
    content.Brukstid = rest.Brukstid;
    content.KombinationsIndex = rest.KombinationsIndex;
    content.EjKombinationsIndex = rest.EjKombinationsIndex;
    content.source = rest.source;
    content.information = rest.information;
    return content;
}

void fill(TotalAnalysClass& package, const std::vector<Content>& contents, bool withLifetimes) {
    package.measures.clear();
    for (const Content& content : contents) {
        TotalAnalysÅtgärdClass& measure = package.measures.emplace_back();
        measure.nr = static_cast<std::int16_t>(package.measures.size());
        measure.Namn = content.name;
        measure.typ = content.typ;
        measure.UnderTyp = content.UnderTyp;
        for (std::size_t i = 0; i < content.data.size(); ++i)
            measure.setData(static_cast<int>(i) + 1, content.data[i]);
        measure.kostnad = content.kostnad;
        measure.KostnadSort = content.KostnadSort;
        measure.Brukstid = content.Brukstid;
        measure.KombinationsIndex = content.KombinationsIndex;
        measure.EjKombinationsIndex = content.EjKombinationsIndex;
        if (!content.information.isNull() || !content.source.isNull()) {
            measure.setHelp(1, content.name);
            measure.setHelp(2, content.source);
            measure.setHelp(3, content.information);
        }
        measure.SetStandardDetalj();
    }
    if (withLifetimes) {
        package.AntalBrukstider = 3;
        package.lifetimes(1) = {15, 16711680};
        package.lifetimes(2) = {20, 65280};
        package.lifetimes(3) = {40, 255};
    }
}

void setGroup(TotalAnalysClass& package, MeasureGroupKind kind, int number, const QString& name, float cost,
              std::int16_t basis) {
    MeasureGroup& group = package.groups(kind, number);
    group.Gruppnamn = name;
    group.GruppKostnad = cost;
    group.GruppKostnadsSort = basis;
}

/// The standard analyses take the roof for their solar measures.
float offerRoof(TotalAnalysClass& package, const Building& building) {
    package.SolarAreaRoof = 1;
    package.SolarArea = building.Bv_Roof.area;
    return package.SolarArea;
}

// The texts that several measures share, in the language chosen when the package is filled.
QString newerWindows() { return Strings(31724); }   // From double glazing 1.5 to triple glazing 1.0
QString ftx90() { return Strings(31725); }          // To heat recovery of 90 %
QString solarCellText() { return Strings(31726); }  // Solar cells cover the need of electricity
QString suppliersSse() { return Strings(31722); }   // Suppliers, SSE

/// Measures 7 to 10 of the offices, which the older schools share; measure 10 on the roof area `roof`.
std::vector<Content> officeTail(float roof) {
    return {
        // Demand-controlled ventilation
        {Strings(31701), 6, 3, {"1", "2"}, 216, 3, 1, 0, 0, Strings(31721), Strings(31727)},
        // Building electricity measures, lighting energy
        {Strings(31702), 7, 4, {"1", "50"}, 17, 3, 1, 0, 0, Strings(31723), Strings(31728)},
        // Building electricity measures, ventilation
        {Strings(31703), 6, 5, {shortest(1.5)}, 4.5F, 3, 1, 0, 0, Strings(31723), Strings(31729)},
        // Solar cells
        with(solarCells("100", 4500, roof), {.name = Strings(31704),
                                             .Brukstid = 2,
                                             .source = suppliersSse(),
                                             .information = solarCellText()}),
    };
}

void offices(TotalAnalysClass& package, const Building& building) {
    std::vector<Content> contents{
        // Better facade insulation
        {Strings(31705), 2, 3, {two(0.13), "10"}, 260, 4, 3, 0, 0, "", Strings(31730)},
        // Better roof insulation
        {Strings(31706), 4, 3, {two(0.09), "10"}, 366, 5, 3, 0, 0, "", Strings(31731)},
        // Better foundation insulation
        {Strings(31707), 5, 3, {two(0.10), "0"}, 330, 6, 3, 0, 0, "", Strings(31732)},
        // Heat recovery 70%
        {Strings(31708), 6, 2, {"70", two(-20)}, 111, 3, 2, 0, 1, "", ftx90()},
        // Heat recovery 90%
        {Strings(31709), 6, 2, {"90", two(-20)}, 48, 3, 2, 0, 1, Strings(31721), ftx90()},
        // Better windows
        {Strings(31710), 3, 1, {"1", two(0.30), "100"}, 500, 7, 3, 0, 0, "", newerWindows()},
    };
    // Heat recovery group
    setGroup(package, MeasureGroupKind::Exclusion, 1, Strings(31719), 0, 3);
    const float roof = offerRoof(package, building);
    for (Content& content : officeTail(roof)) contents.push_back(std::move(content));
    contents.push_back(with(
        {.typ = 16, .UnderTyp = 2, .data = {shortest(0.1)}, .kostnad = 0, .KostnadSort = 1},
        // Tighter building envelope
        {.name = Strings(31711), .Brukstid = 3, .source = suppliersSse(), .information = Strings(31733)}));
    fill(package, contents, true);
}

void housing(TotalAnalysClass& package, const Building& building) {
    std::vector<Content> contents{
        // Better facade insulation
        {Strings(31705), 2, 3, {two(0.13), "10"}, 260, 5, 3, 0, 0, "", Strings(31730)},
        // Better roof insulation
        {Strings(31706), 4, 3, {two(0.10), "10"}, 366, 6, 3, 0, 0, "", Strings(31734)},
        // Better foundation insulation
        {Strings(31707), 5, 3, {two(0.13), "0"}, 330, 7, 3, 0, 0, "", Strings(31735)},
        // Heat recovery 70%
        {Strings(31708), 6, 2, {"70", two(-20)}, 6, 4, 2, 0, 1, "", Strings(31736)},
        // Heat recovery 90%
        {Strings(31709), 6, 2, {"90", two(-20)}, 15, 4, 2, 0, 1, Strings(31721), ftx90()},
        // Better windows
        {Strings(31710), 3, 1, {two(0.60), two(1.00), "100"}, 500, 8, 3, 0, 0, "", Strings(31737)},
        // Demand-controlled ventilation
        {Strings(31701), 6, 3, {two(0.25), "0"}, 3150, 9, 1, 0, 0, Strings(31721), Strings(31738)},
        // Better heating control
        {Strings(31712),
         10,
         1,
         {"0", "0", "0", "0", "-2", "-2"},
         3,
         4,
         1,
         0,
         0,
         "Energibesiktning av byggnader, SIS Förlag",
         Strings(31739)},
        // Building electricity measures, ventilation
        {Strings(31703), 6, 4, {"1"}, 4.5F, 4, 1, 1, 0, Strings(31723), Strings(31740)},
        // Building electricity measures, lighting energy
        {Strings(31702), 7, 4, {"50"}, 0, 4, 1, 1, 0, Strings(31723), Strings(31728)},
        // Individual metering of hot water
        {Strings(31713), 11, 4, {"20"}, 2400, 9, 1, 0, 0, "", Strings(31741)},
    };
    // Heat recovery group
    setGroup(package, MeasureGroupKind::Exclusion, 1, Strings(31719), 0, 3);
    // Building electricity measures group
    setGroup(package, MeasureGroupKind::Combination, 1, Strings(31720), 4.5F, 3);
    const float roof = offerRoof(package, building);
    contents.push_back(with(
        solarHeat("70", 4000, roof),
        // Solar heating
        {.name = Strings(31714), .Brukstid = 2, .source = suppliersSse(), .information = Strings(31742)}));
    contents.push_back(with(
        solarCells("100", 4500, roof),
        // Solar cells
        {.name = Strings(31704), .Brukstid = 2, .source = suppliersSse(), .information = solarCellText()}));
    contents.push_back(
        // Tighter building envelope
        {Strings(31711), 16, 3, {two(0.08), two(0.08)}, 0, 1, 3, 0, 0, suppliersSse(), Strings(31733)});
    // Change to district cooling
    contents.push_back({Strings(31715), 6, 6, {}, 0, 1, 3, 0, 0, "", ""});
    fill(package, contents, true);
}

}  // namespace

void Set_Kontor_Nybyggnation(TotalAnalysClass& package, const Building& building) {
    offices(package, building);
}
void Set_Kontor_Ombyggnad(TotalAnalysClass& package, const Building& building) { offices(package, building); }
void Set_Skola_Nybyggnation(TotalAnalysClass& package, const Building& building) {
    offices(package, building);
}

void Set_Skola_Ombyggnad(TotalAnalysClass& package, const Building& building) {
    std::vector<Content> contents{
        // Added facade insulation of 200 mm
        {Strings(31716),
         2,
         2,
         {two(0.19), "10"},
         2000,
         4,
         3,
         0,
         0,  // 0.185 to two decimals
         "Energi i bebyggelsen - resultat från projektet BETSI",
         Strings(31743)},
        // Added roof insulation
        {Strings(31717),
         4,
         2,
         {two(0.12), "10"},
         114,
         5,
         3,
         0,
         0,
         "",  // 0.123 to two decimals
         Strings(31744)},
        // Window replacement
        {Strings(31718), 3, 1, {"1", two(0.30), "100"}, 7000, 7, 3, 1, 0, "", newerWindows()},
        // Tighter building envelope
        {Strings(31711),
         16,
         2,
         {two(0.06), "3", two(0.06), "3"},
         0,
         1,
         3,
         1,
         0,
         suppliersSse(),
         Strings(31745)},
        // Heat recovery 90%
        {Strings(31709), 6, 2, {"90", two(-20)}, 48, 3, 2, 0, 1, Strings(31721), ftx90()},
        // Better windows
        {Strings(31710), 3, 1, {"1", two(0.30), "100"}, 500, 7, 3, 0, 0, "", newerWindows()},
    };
    // Heat recovery group
    setGroup(package, MeasureGroupKind::Exclusion, 1, Strings(31719), 0, 3);
    const float roof = offerRoof(package, building);
    for (Content& content : officeTail(roof)) contents.push_back(std::move(content));
    fill(package, contents, true);
}

void Set_Flerbostadshus_Nybyggnation(TotalAnalysClass& package, const Building& building) {
    housing(package, building);
}
void Set_Flerbostadshus_Ombyggnad(TotalAnalysClass& package, const Building& building) {
    housing(package, building);
}

void SetTest1(TotalAnalysClass& package) {
    package.typ = AnalysisBasis::EnteredValues;
    fill(package,
         {{.name = "Tilläggsisolering fasader", .typ = 2, .UnderTyp = 2, .data = {two(0.20)}},
          {.name = "Lägre luftflöde 0,3 l/sm2", .typ = 8, .UnderTyp = 2, .data = {"0,3", "0", "1", "4"}}},
         false);
}

void SET_NNE(TotalAnalysClass& package, int category) {
    struct Row {
        QString name;
        std::int16_t Brukstid;
    };
    const std::vector<Row> rows{{"Fasadisolering", 3},
                                {"Takisolering", 3},
                                {"Grundisolering", 3},
                                {"FTX", 2},
                                {"Energieffektiva fönster", 3},
                                {"Behovsstyrd ventilation", 1},
                                {"Individuell tappvarmvattenmätning", 1},
                                {"Solvärme", 2},
                                {"Solceller", 2},
                                {"Tätare klimatskal", 3},
                                {"Frånluftsvärmepump", 1},
                                {"Bättre styrning värme", 1},
                                {"Byte av tappvarmvattenarmatur", 1},
                                {"Energieffektiv belysning", 1},
                                {"Fastighetselåtgärder (belysning och SFP)", 1}};
    std::vector<Content> contents;
    for (const Row& row : rows) contents.push_back({.name = row.name, .Brukstid = row.Brukstid});
    if (category == 1) {
        const auto set = [&](int place, std::int16_t typ, std::vector<QString> data,
                             std::int16_t subtype = 0) {
            Content& content = contents[place - 1];
            content.typ = typ;
            content.data = std::move(data);
            content.UnderTyp = subtype;
        };
        set(1, 2, {shortest(0.18), "10"}, 1);
        set(2, 4, {shortest(0.13), "0"}, 1);
        set(3, 5, {shortest(0.13), "0"}, 1);  // the base, as the name says
        set(4, 8, {});
        set(5, 10, {"20"});
        set(6, 12, {"20"});
        set(7, 11, {"20"});
        set(8, 11, {"70"}, 4);  // solar heat, mapped as in the standard analyses
    }
    fill(package, contents, true);
}

bool fillBuiltInPackage(TotalAnalysClass& package, const QString& code, const Building& building) {
    using Fill = void (*)(TotalAnalysClass&, const Building&);
    static const std::vector<std::pair<QString, Fill>> fills{
        {"¤SBN", Set_Flerbostadshus_Nybyggnation}, {"¤SBA", Set_Flerbostadshus_Ombyggnad},
        {"¤SKN", Set_Kontor_Nybyggnation},         {"¤SKA", Set_Kontor_Ombyggnad},
        {"¤SSN", Set_Skola_Nybyggnation},          {"¤SSA", Set_Skola_Ombyggnad}};
    for (const auto& [name, fillWith] : fills)
        if (name == code) {
            fillWith(package, building);
            return true;
        }
    return false;
}
