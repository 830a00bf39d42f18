#include "project/measures/builtin_packages.h"

#include <optional>

#include "core/number_format.h"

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

const QString newerWindows =
    "Ändring av fönster från U-värde från tvåglas U-värde 1,5 (g-värde 0,6) till treglas "
    "U-värde 1.0 W/m2 °C (g-värde 0,3).";
const QString ftx90 =
    "Ändring av ventilationssystem typ FT till FTX med 90 % verkningsgrad, SFP höjs från 2,0 till 2,5.";
const QString solarCellText =
    "Elbehovet försvinner genom att täcka tillräcklig takyta med solceller, panelerna "
    "producerar 100 kWh/m2år";
const QString suppliersSse = "Leverantörer, SSE";

/// Measures 7 to 10 of the offices, which the older schools share; measure 10 on the roof area `roof`.
std::vector<Content> officeTail(float roof) {
    return {
        {"Behovsstyrd ventilation",
         6,
         3,
         {"1", "2"},
         216,
         3,
         1,
         0,
         0,
         "Leverantörer",
         "Behovsstyrd ventilationEnergi i bebyggelsen - resultat från projektet BETSI    15  Sänkning av "
         "minflöde i "
         "VAV-system från dag: 1,5 till 1,0 l/s m2 och natt och helg: 0,5 till 0,1 l/s m2."},
        {"Fastighetselåtgärder belysningsenergi",
         7,
         4,
         {"1", "50"},
         17,
         3,
         1,
         0,
         0,
         "Byggherrar",
         "Fastighetsrelaterad belysning förbättras: belysningsenergi halveras (fastighetsbelysning)."},
        {"Fastighetselåtgärder Ventilation",
         6,
         5,
         {shortest(1.5)},
         4.5F,
         3,
         1,
         0,
         0,
         "Byggherrar",
         "Eleffektivitet i ventilationssystem förbättras SFP-värde från 2,3 till 1,5 kW/m3/s."},
        with(solarCells("100", 4500, roof),
             {.name = "Solceller", .Brukstid = 2, .source = suppliersSse, .information = solarCellText}),
    };
}

void offices(TotalAnalysClass& package, const Building& building) {
    std::vector<Content> contents{
        {"Bättre fasadisolering",
         2,
         3,
         {two(0.13), "10"},
         260,
         4,
         3,
         0,
         0,
         "",
         "Förstärkning av isolering i fasad med 220 mm isolering. U-värde i fasad ändras från 0,32 till 0,13 "
         "W/m2K."},
        {"Bättre takisolering",
         4,
         3,
         {two(0.09), "10"},
         366,
         5,
         3,
         0,
         0,
         "",
         "Förstärkning av isolering i tak med 220 mm isolering. U-värdet ändras från 0,2 till U=0,09 W/m2 "
         "°C."},
        {"Bättre grundisolering",
         5,
         3,
         {two(0.10), "0"},
         330,
         6,
         3,
         0,
         0,
         "",
         "Förstärkning av isolering i grund med 150 mm isolering. U-värdet ändras från 0,25 till U=0,1 W/m2 "
         "°C."},
        {"FTX 70%", 6, 2, {"70", two(-20)}, 111, 3, 2, 0, 1, "", ftx90},
        {"FTX 90%", 6, 2, {"90", two(-20)}, 48, 3, 2, 0, 1, "Leverantörer", ftx90},
        {"Bättre fönster", 3, 1, {"1", two(0.30), "100"}, 500, 7, 3, 0, 0, "", newerWindows},
    };
    setGroup(package, MeasureGroupKind::Exclusion, 1, "Värmeåtervinning", 0, 3);
    const float roof = offerRoof(package, building);
    for (Content& content : officeTail(roof)) contents.push_back(std::move(content));
    contents.push_back(
        with({.typ = 16, .UnderTyp = 2, .data = {shortest(0.1)}, .kostnad = 0, .KostnadSort = 1},
             {.name = "Tätare klimatskal",
              .Brukstid = 3,
              .source = suppliersSse,
              .information = "Noggrannare konstruktion och utförande ger ökad täthet motsvarande från "
                             "0,13 till 0,08 oms/h (vid drift)."}));
    fill(package, contents, true);
}

void housing(TotalAnalysClass& package, const Building& building) {
    std::vector<Content> contents{
        {"Bättre fasadisolering",
         2,
         3,
         {two(0.13), "10"},
         260,
         5,
         3,
         0,
         0,
         "",
         "Förstärkning av isolering i fasad med 220 mm isolering. U-värde i fasad ändras från 0,32 till 0,13 "
         "W/m2K."},
        {"Bättre takisolering",
         4,
         3,
         {two(0.10), "10"},
         366,
         6,
         3,
         0,
         0,
         "",
         "Förstärkning av isolering i tak med 220 mm isolering. U-värdet ändras från 0,23 till U=0,10 W/m2 "
         "°C."},
        {"Bättre grundisolering",
         5,
         3,
         {two(0.13), "0"},
         330,
         7,
         3,
         0,
         0,
         "",
         "Förstärkning av isolering i grund med 150 mm isolering. U-värdet ändras från 0,26 till U=0,13 W/m2 "
         "°C."},
        {"FTX 70%",
         6,
         2,
         {"70", two(-20)},
         6,
         4,
         2,
         0,
         1,
         "",
         "Ändring av ventilationssystem typ FT till FTX med 70 % verkningsgrad, SFP höjs från 2,0 till 2,5."},
        {"FTX 90%", 6, 2, {"90", two(-20)}, 15, 4, 2, 0, 1, "Leverantörer", ftx90},
        {"Bättre fönster",
         3,
         1,
         {two(0.60), two(1.00), "100"},
         500,
         8,
         3,
         0,
         0,
         "",
         "Ändring av fönster från U-värde från tvåglas U-värde 1,3 (g-värde 0,6) till treglas U-värde 1.0 "
         "W/m2 °C."},
        {"Behovsstyrd ventilation",
         6,
         3,
         {two(0.25), "0"},
         3150,
         9,
         1,
         0,
         0,
         "Leverantörer",
         "Ventilationsluftflödet minskas från 0,35 till 0,25 l/s,m2."},
        {"Bättre styrning värme",
         10,
         1,
         {"0", "0", "0", "0", "-2", "-2"},
         3,
         4,
         1,
         0,
         0,
         "Energibesiktning av byggnader, SIS Förlag",
         "Bättre styrning efter behov och prognos."},
        {"Fastighetselåtgärder Ventilation",
         6,
         4,
         {"1"},
         4.5F,
         4,
         1,
         1,
         0,
         "Byggherrar",
         "Eleffektivitet i ventilationssystem förbättras SFP sänks med 1 kW/(m3/s). "},
        {"Fastighetselåtgärder belysningsenergi",
         7,
         4,
         {"50"},
         0,
         4,
         1,
         1,
         0,
         "Byggherrar",
         "Fastighetsrelaterad belysning förbättras: belysningsenergi halveras (fastighetsbelysning)."},
        {"Individuell mätning tvv",
         11,
         4,
         {"20"},
         2400,
         9,
         1,
         0,
         0,
         "",
         "Tappvattenvärmebehovet minskas med 20 %."},
    };
    setGroup(package, MeasureGroupKind::Exclusion, 1, "Värmeåtervinning", 0, 3);
    setGroup(package, MeasureGroupKind::Combination, 1, "Fastighetselåtgärder", 4.5F, 3);
    const float roof = offerRoof(package, building);
    contents.push_back(
        with(solarHeat("70", 4000, roof),
             {.name = "Solvärme",
              .Brukstid = 2,
              .source = suppliersSse,
              .information = "Tappvattenvärmebehovet minskas med 70 %. Solfångarna producerar 400 "
                             "kWh/m2år."}));
    contents.push_back(
        with(solarCells("100", 4500, roof),
             {.name = "Solceller", .Brukstid = 2, .source = suppliersSse, .information = solarCellText}));
    contents.push_back(
        {"Tätare klimatskal",
         16,
         3,
         {two(0.08), two(0.08)},
         0,
         1,
         3,
         0,
         0,
         suppliersSse,
         "Noggrannare konstruktion och utförande ger ökad täthet motsvarande från 0,13 till 0,08 "
         "oms/h (vid drift)."});
    contents.push_back({"Byte till fjärrkyla", 6, 6, {}, 0, 1, 3, 0, 0, "", ""});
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
        {"Tilläggsisolering av fasad med 200 mm isolering",
         2,
         2,
         {two(0.19), "10"},
         2000,
         4,
         3,
         0,
         0,  // 0.185 to two decimals
         "Energi i bebyggelsen - resultat från projektet BETSI",
         "Tilläggsisolering av fasad med 200 mm isolering. U-värdet minskas med U=0,185 W/m2 °C."},
        {"Tilläggsisolering tak",
         4,
         2,
         {two(0.12), "10"},
         114,
         5,
         3,
         0,
         0,
         "",  // 0.123 to two decimals
         "Förstärkning av isolering i tak med 300 mm isolering. U-värdet minskas med U=0,123 W/m2 °C."},
        {"Fönsterbyte", 3, 1, {"1", two(0.30), "100"}, 7000, 7, 3, 1, 0, "", newerWindows},
        {"Tätare klimatskal",
         16,
         2,
         {two(0.06), "3", two(0.06), "3"},
         0,
         1,
         3,
         1,
         0,
         suppliersSse,
         "Åtgärden förväntas också ge ökad täthet motsvarande en sänkning med 0,06 oms/h."},
        {"FTX 90%", 6, 2, {"90", two(-20)}, 48, 3, 2, 0, 1, "Leverantörer", ftx90},
        {"Bättre fönster", 3, 1, {"1", two(0.30), "100"}, 500, 7, 3, 0, 0, "", newerWindows},
    };
    setGroup(package, MeasureGroupKind::Exclusion, 1, "Värmeåtervinning", 0, 3);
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
