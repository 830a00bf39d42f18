#include "exchange/reports/report_variables.h"

#include "core/number_format.h"
#include "core/number_input.h"
#include "core/texts.h"
#include "platform/text_files.h"
#include "project/defaults/new_project.h"
#include "project/project.h"

using namespace Qt::StringLiterals;

namespace {

struct FixedEntry {
    int number, unit, type, group, subgroup;
    QString name, help;
};

/// The entries that are not stored runs, as the catalogue holds them.
const std::vector<FixedEntry>& fixedEntries() {
    static const std::vector<FixedEntry> table{
        {1, 0, 0, 1, 1, u"Commission number"_s,
         u"This is a text variable that tell the commission number, it is set in the menu project id."_s},
        {2, 0, 0, 1, 1, u"Project"_s,
         u"This is a text variable that describe the project, it is set in the menu project id."_s},
        {3, 0, 0, 1, 1, u"Costumer"_s,
         u"This is a text variable that describe the name of the costumer, it is set in the menu project id."_s},
        {4, 0, 0, 1, 1, u"Costumer reference"_s,
         u"This is a text variable that give the name of the costumer reference, it is set in the menu project id."_s},
        {5, 0, 0, 1, 1, u"Our reference"_s,
         u"This is a text variable that give the name of our reference, it is set in the menu project id."_s},
        {6, 0, 0, 1, 1, u"Description"_s,
         u"This is a text variable that is used for a description of this simulation, it is set in the menu project id."_s},
        {7, 0, 0, 1, 1, u"Date"_s,
         u"This is a text variable that tell the simulation project date, it is set in the menu project id."_s},
        {8, 0, 0, 1, 1, u"ID1"_s,
         u"This is a text variable that tell the simulation project date, it is set in the menu project id."_s},
        {9, 0, 0, 1, 1, u"ID2"_s,
         u"This is a text variable that tell the simulation project date, it is set in the menu project id."_s},
        {10, 0, 0, 1, 1, u"ID3"_s,
         u"This is a text variable that tell the simulation project date, it is set in the menu project id."_s},
        {11, 0, 0, 1, 1, u"ID4"_s,
         u"This is a text variable that tell the simulation project date, it is set in the menu project id."_s},
        {12, 4, 4, 1, 2, u"Wall Facade Area"_s,
         u"This is a numerical variable that tell the area of chosen facade inkl. window area, it is set in the menu indata, konstruction, facades. The figures are set in m²"_s},
        {13, 105, 4, 1, 2, u"Wall Facade Heavyness"_s,
         u"This is a numerical variable that tell the heavyness of the chosen facade construction, it is set in the menu indata, konstruction, facades. The figures are set in a choise from light,medium,heavy"_s},
        {14, 7, 4, 1, 2, u"Wall Facade U-Value"_s,
         u"This is a numerical variable that tell the u-value of the chosen facade construction, it is set in the menu indata, konstruction, facades. The figures are set in W/°C,m²"_s},
        {15, 4, 4, 1, 2, u"Window Window Area"_s,
         u"This is a numerical variable that tell the window area of the chosen facade, it is set in the menu indata, konstruction, window. The figures are set in m²"_s},
        {16, 0, 4, 1, 2, u"Window Solar factor"_s,
         u"This is a numerical variable that tell the average solar factor for windows of the chosen facade, it is set in the menu indata, konstruction, window. The figures are sortless"_s},
        {17, 7, 4, 1, 2, u"Window U-Value"_s,
         u"This is a numerical variable that tell the u-value of the window for chosen facade, it is set in the menu indata, konstruction, window. The figures are set in W/°C,m²"_s},
        {18, 2, 4, 1, 2, u"Window Glassarea"_s,
         u"This is a numerical variable that tell the glass area of the chosen window on facade construction, it is set in the menu indata, konstruction, window. The figures are set in %"_s},
        {19, 4, 4, 1, 2, u"Port area"_s,
         u"This is a numerical variable that tell the port area of the chosen facade construction, it is set in the menu indata, konstruction, port. The figures are set in m²"_s},
        {20, 7, 4, 1, 2, u"Port U-value"_s,
         u"This is a numerical variable that tell the U-value of the chosen port on facade, it is set in the menu indata, konstruction, port. The figures are set in W/°C,m²"_s},
        {22, 9, 2, 1, 3, u"Max flow"_s, u""_s},
        {23, 9, 2, 1, 3, u"Hygien flow day time"_s, u""_s},
        {24, 9, 2, 1, 3, u"Hygien flow night time"_s, u""_s},
        {25, 9, 2, 1, 3, u"Min flow"_s, u""_s},
        {26, 101, 1, 1, 3, u"Night only low flow"_s, u"Bv_NightOnlyLowFlow(userday_i)"_s},
        {27, 6, 1, 1, 3, u"Supply air temp low"_s, u"Bv_SupplyAirTemp_low(userday_i)"_s},
        {28, 6, 1, 1, 3, u"Supply air temp high"_s, u"Bv_SupplyAirTemp_high(USERDAY_I)"_s},
        {29, 6, 1, 1, 3, u"Min outdoor temp set point for flow temp control"_s,
         u"Bv_UteTempMin_inblås(userday_i)"_s},
        {30, 6, 1, 1, 3, u"Max outdoor temp set point for flow temp control"_s,
         u"Bv_UteTempMax_inblås(userday_i)"_s},
        {31, 2, 1, 1, 3, u"Heat recovery efficiency"_s, u"Bv_Verkningsgrad(userday_i)"_s},
        {32, 101, 1, 1, 3, u"User flow seleted"_s, u"Bl_UserFlowSel(userday_i)"_s},
        {33, 101, 1, 1, 3, u"Flow break point Day"_s, u"Bv_DFlowBreak (1)"_s},
        {34, 101, 1, 1, 3, u"Cool recovery function"_s, u"Bv_CoolRegen(userday_i)"_s},
        {35, 101, 1, 1, 3, u"Fan function"_s, u"Bv_Fantal(userday_i) = NumValue(fantal.Text)"_s},
        {36, 101, 1, 1, 3, u"Frequency controled fan"_s, u"Bv_FreqContr(userday_i) = FreqContr"_s},
        {37, 101, 1, 1, 3, u"Fan operation nighttime"_s, u"Bv_NightFan(userday_i) = nightfan.value"_s},
        {38, 0, 1, 1, 3, u"Yearly average cooling factor"_s,
         u"Bv_CoolFactor(USERDAY_I) = NumValue(kylfaktor.Text)"_s},
        {39, 101, 1, 1, 3, u"Cooling machine present"_s, u"Bl_AC(USERDAY_I) = AC.value"_s},
        {40, 101, 1, 1, 3, u"Forced night cool"_s, u"Bl_ForcedNightCool(userday_i) = ANK.value"_s},
        {41, 6, 1, 1, 3, u"Forced night cool stop value"_s,
         u"Bv_ForcedNightCool_OFF(userday_i) = 17 'NumValue(ANKoff.text)"_s},
        {42, 6, 1, 1, 3, u"Free Cooling Temp"_s, u"Bv_FreeCoolTemp(USERDAY_I) = NumValue(CTTD.Text)"_s},
        {43, 6, 1, 1, 3, u"Break point"_s, u"Pv_BrytPunkt(USERDAY_I) = Pvts_BrytPunkt"_s},
        {44, 101, 1, 1, 3, u"Free Cooling present"_s, u"Bl_FreeCool(USERDAY_I) = FreeCooling"_s},
        {45, 101, 1, 1, 3, u"Detalj Fan set"_s, u"  Bl_DetaljFan(USERDAY_I).IsSet = Dtid"_s},
        {46, 0, 1, 1, 3, u"Detalj Fan nr"_s, u"   Bl_DetaljFan(USERDAY_I).nr = Bl_DetaljFan(USERDAY_I).nr"_s},
        {47, 0, 1, 1, 3, u"Detalj Fan text"_s,
         u"   Bl_DetaljFan(USERDAY_I).Text = Bl_DetaljFan(USERDAY_I).Text"_s},
        {50, 4, 1, 1, 2, u"Area per floor"_s, u"   Bv_Floor(0)"_s},
        {51, 0, 1, 1, 2, u"Nr of Floors over ground"_s, u"    Bv_Floor(3)"_s},
        {52, 4, 1, 1, 2, u"Building total area"_s, u"    Bv_Floor(3)"_s},
        {55, 5, 1, 1, 2, u"Building volume"_s, u"    Bv_Floor(3)"_s},
        {56, 0, 1, 1, 2, u"Building leakage 1"_s, u"    Bv_Floor(3)"_s},
        {57, 0, 1, 1, 2, u"Building leakage 2"_s, u"    Bv_Floor(3)"_s},
        {58, 0, 1, 1, 2, u"Building indoor heavyness"_s, u"    Bv_Floor(3)"_s},
        {60, 4, 1, 1, 2, u"Roof area"_s, u"Bv_Roof(0)"_s},
        {61, 105, 1, 1, 2, u"Heavyness of roof construction"_s, u"Bv_Roof(1)"_s},
        {62, 7, 1, 1, 2, u"U-value of roof construction"_s, u"Bv_Roof(2)"_s},
        {63, 4, 1, 1, 2, u"Roof window area"_s,
         u"This is a numerical variable that tell the window area of the chosen facade, it is set in the menu indata, konstruction, roof. The figures are set in m²"_s},
        {64, 2, 1, 1, 2, u"Roof window glaspart"_s,
         u"This is a numerical variable that tell the glass area of the chosen window on facade construction, it is set in the menu indata, konstruction, roof. The figures are set in %"_s},
        {65, 0, 1, 1, 2, u"Roof window solarfactor"_s,
         u"This is a numerical variable that tell the average solar factor for windows of the chosen facade, it is set in the menu indata, konstruction, roof. The figures are sortless"_s},
        {66, 7, 1, 1, 2, u"Roof window u-value"_s,
         u"This is a numerical variable that tell the u-value of the window for chosen facade, it is set in the menu indata, konstruction, roof. The figures are set in W/°C,m²"_s},
        {67, 0, 1, 1, 2, u"Roof window shade"_s, u"Bv_Roof(7)"_s},
        {70, 4, 1, 1, 2, u"Base area"_s, u"Base area"_s},
        {71, 0, 1, 1, 2, u"Base construction"_s, u"Base construction"_s},
        {72, 7, 1, 1, 2, u"U-value of base construction"_s, u""_s},
        {73, 6, 1, 1, 2, u"Temp below base construction"_s, u""_s},
        {74, 11, 3, 1, 4, u"Light summer "_s, u""_s},
        {75, 11, 3, 1, 4, u"Light winter "_s, u""_s},
        {76, 11, 3, 1, 4, u"Light "_s, u""_s},
        {81, 11, 3, 1, 4, u"Person summer "_s, u""_s},
        {82, 11, 3, 1, 4, u"Person winter "_s, u""_s},
        {83, 11, 3, 1, 4, u"Person "_s, u""_s},
        {88, 11, 3, 1, 4, u"Aux.elec. summer "_s, u""_s},
        {89, 11, 3, 1, 4, u"Aux.elec. winter "_s, u""_s},
        {90, 11, 3, 1, 4, u"Aux.elec. "_s, u""_s},
        {95, 6, 1, 1, 3, u"Min indoor temp"_s, u""_s},
        {96, 6, 1, 1, 3, u"Setpoint indoor temp(cooling)"_s, u""_s},
        {97, 6, 1, 1, 3, u"Max indoor temp"_s, u""_s},
        {98, 0, 1, 1, 3, u"Type of system"_s, u""_s},
        {100, 14, 1, 3, 1, u"Energy price heat"_s,
         u"This is a numerical variable that tell the energy cost per kWh of the heating"_s},
        {101, 2, 1, 3, 1, u"Real alteration Heat"_s,
         u"This is a numerical variable that tell the energy cost increasing of the heating for actual building"_s},
        {102, 8, 1, 3, 1, u"Cost Heat"_s,
         u"This is a numerical variable that tell the energy cost of the heating for actual building"_s},
        {103, 14, 1, 3, 1, u"Energy price Electrical"_s,
         u"This is a numerical variable that tell the energy cost per kWh of the electicity"_s},
        {104, 2, 1, 3, 1, u"Real alteration Electrical"_s,
         u"This is a numerical variable that tell the energy cost of the electicity for actual building"_s},
        {105, 8, 1, 3, 1, u"Cost Electrical"_s,
         u"This is a numerical variable that tell the energy cost increasing of the electicity for actual building"_s},
        {106, 14, 1, 3, 1, u"Energy price Cooling"_s,
         u"This is a numerical variable that tell the energy cost per kWh of the heating"_s},
        {107, 2, 1, 3, 1, u"Real alteration Cooling"_s,
         u"This is a numerical variable that tell the energy cost of the heating for actual building"_s},
        {108, 8, 1, 3, 1, u"Cost Cooling"_s,
         u"This is a numerical variable that tell the energy cost increasing of the heating for actual building"_s},
        {109, 8, 1, 3, 1, u"Other mantinence"_s,
         u"This is a numerical variable that tell the energy cost per kWh of the cooling"_s},
        {110, 2, 1, 3, 1, u"Real alteration Other mantinence"_s,
         u"This is a numerical variable that tell the energy cost of the cooling for actual building"_s},
        {111, 8, 1, 3, 1, u"Cost Other mantinence"_s,
         u"This is a numerical variable that tell the energy cost increasing of the cooling for actual building"_s},
        {112, 2, 1, 3, 1, u"Interest rate"_s, u""_s},
        {113, 13, 1, 3, 1, u"Calculated economical lifetime"_s, u""_s},
        {114, 8, 1, 3, 1, u"Total operation cost"_s, u""_s},
        {115, 8, 1, 3, 1, u"Precent value of operation cost"_s, u""_s},
        {116, 8, 1, 3, 1, u"Investment"_s, u""_s},
        {117, 8, 1, 3, 1, u"Total precent value"_s, u""_s},
        {118, 8, 1, 3, 1, u"Differance in operation cost"_s, u""_s},
        {119, 8, 1, 3, 1, u"Precent value of Differance in operation cost"_s, u""_s},
        {120, 8, 1, 3, 1, u"Differance in Investment"_s, u""_s},
        {121, 8, 1, 3, 1, u"Results"_s, u""_s},
        {122, 13, 1, 3, 1, u"Payback time"_s, u""_s},
        {123, 14, 1, 3, 1, u"Ref. Energy price heat"_s, u""_s},
        {124, 8, 1, 3, 1, u"Ref. Cost Heat"_s, u""_s},
        {125, 2, 1, 3, 1, u"Ref. Real alteration Heat"_s, u""_s},
        {126, 14, 1, 3, 1, u"Ref. Energy price Electrical"_s, u""_s},
        {127, 2, 1, 3, 1, u"Ref. Real alteration Electrical"_s, u""_s},
        {128, 8, 1, 3, 1, u"Ref. Cost Electrical"_s, u""_s},
        {129, 14, 1, 3, 1, u"Ref. Energy price Cooling"_s, u""_s},
        {130, 2, 1, 3, 1, u"Ref. Real alteration Cooling"_s, u""_s},
        {131, 8, 1, 3, 1, u"Ref. Cost Cooling"_s, u""_s},
        {132, 14, 1, 3, 1, u"Ref. Other mantinence"_s, u""_s},
        {133, 2, 1, 3, 1, u"Ref. Real alteration Other mantinence"_s, u""_s},
        {134, 8, 1, 3, 1, u"Ref. Cost Other mantinence"_s, u""_s},
        {135, 2, 1, 3, 1, u"Ref. nterest rate"_s, u""_s},
        {136, 13, 1, 3, 1, u"Ref. Calculated economical lifetime"_s, u""_s},
        {137, 8, 1, 3, 1, u"Ref. Total operation cost"_s, u""_s},
        {138, 8, 1, 3, 1, u"Ref. Precent value of operation cost"_s, u""_s},
        {139, 8, 1, 3, 1, u"Ref. Investment"_s, u""_s},
        {140, 8, 1, 3, 1, u"Ref. Total Precent value"_s, u""_s},
        {141, 11, 1, 3, 1, u"Differance in Heat Energy"_s, u""_s},
        {142, 14, 1, 3, 1, u"Differance in Heat Price"_s, u""_s},
        {143, 2, 1, 3, 1, u"Differance in Heat Alteration"_s, u""_s},
        {144, 8, 1, 3, 1, u"Differance in Heat Cost"_s, u""_s},
        {145, 8, 1, 3, 1, u"Differance in Heat NuValue"_s, u""_s},
        {146, 11, 1, 3, 1, u"Differance in Electrical Energy"_s, u""_s},
        {147, 14, 1, 3, 1, u"Differance in Electrical Price"_s, u""_s},
        {148, 2, 1, 3, 1, u"Differance in Electrical Alteration"_s, u""_s},
        {149, 8, 1, 3, 1, u"Differance in Electrical Cost"_s, u""_s},
        {150, 8, 1, 3, 1, u"Differance in Electrical NuValue"_s, u""_s},
        {151, 11, 1, 3, 1, u"Differance in Cooling Energy"_s, u""_s},
        {152, 14, 1, 3, 1, u"Differance in Cooling Price"_s, u""_s},
        {153, 2, 1, 3, 1, u"Differance in Cooling Alteration"_s, u""_s},
        {154, 8, 1, 3, 1, u"Differance in Cooling Cost"_s, u""_s},
        {155, 8, 1, 3, 1, u"Differance in Cooling NuValue"_s, u""_s},
        {156, 11, 1, 3, 1, u"Differance in Mantinence"_s, u""_s},
        {157, 14, 1, 3, 1, u"Differance in Mantinence Price"_s, u""_s},
        {158, 2, 1, 3, 1, u"Differance in Mantinence Alteration"_s, u""_s},
        {159, 8, 1, 3, 1, u"Differance in Mantinence Cost"_s, u""_s},
        {160, 8, 1, 3, 1, u"Differance in Mantinence NuValue"_s, u""_s},
        {161, 2, 1, 3, 1, u"Differance in Interest Rate"_s, u""_s},
        {162, 13, 1, 3, 1, u"Differance in LifeTime"_s, u""_s},
        {163, 8, 1, 3, 1, u"Differance in Investment"_s, u""_s},
        {164, 8, 1, 3, 1, u"Differance in OpCost"_s, u""_s},
        {1001, 11, 3, 2, 1, u"Radiator Heat"_s, u""_s},
        {1002, 11, 3, 2, 1, u"Supply air heat"_s, u""_s},
        {1003, 11, 3, 2, 1, u"Domestic and service hot water"_s, u""_s},
        {1004, 11, 3, 2, 1, u"Total Heat"_s, u""_s},
        {1005, 11, 3, 2, 1, u"Heat recovery"_s, u""_s},
        {1006, 11, 3, 2, 1, u"chiller.Hydronic Cooling"_s, u""_s},
        {1007, 11, 3, 2, 1, u"Air -chiller"_s, u""_s},
        {1008, 11, 3, 2, 1, u"Light"_s, u""_s},
        {1009, 11, 3, 2, 1, u"Equipments"_s, u""_s},
        {1010, 11, 3, 2, 1, u"Fans"_s, u""_s},
        {1011, 11, 3, 2, 1, u"Additional"_s, u""_s},
        {1012, 11, 3, 2, 1, u"Total electricity"_s, u""_s},
        {1013, 11, 3, 2, 1, u"Cooling , Hydronic"_s, u""_s},
        {1014, 11, 3, 2, 1, u"Cooling battery"_s, u""_s},
        {1015, 11, 3, 2, 1, u"Total cooling requirement"_s, u""_s},
        {1016, 11, 3, 2, 1, u"Cooling recovery"_s, u""_s},
        {1017, 11, 3, 2, 1, u"Net Heat requirement of the building"_s, u""_s},
        {1018, 11, 3, 2, 1, u"Net Cooling requirement of the building"_s, u""_s},
        {1500, 0, 1, 4, 1, u"Tobeset"_s, u"free text"_s},
    };
    return table;
}

/// The names of the eleven quantities that each stored run gives, with their unit codes and types.
struct StoredRunQuantity {
    QString name;
    int unit, type;
};
const std::array<StoredRunQuantity, 11> storedRunQuantities{{
    {u"Name"_s, 0, 1},
    {u"Heat"_s, 11, 3},
    {u"Destr.Cool"_s, 11, 3},
    {u"Ciller"_s, 11, 3},
    {u"Fan electrical"_s, 11, 3},
    {u"Light electrical"_s, 11, 3},
    {u"Aux electrical"_s, 11, 3},
    {u"External electrical"_s, 11, 3},
    {u"Other electrical (aux + External)"_s, 11, 3},
    {u"Total electrical"_s, 11, 3},
    {u"Cool"_s, 11, 3},
}};

/// A digit of a status string; 0 when it is missing or no digit.
int digitAt(const QString& status, int index) {
    if (index >= status.size() || !status[index].isDigit()) return 0;
    return status[index].digitValue();
}

/// Whether a value text stands for true: a number other than 0, or the word.
bool readsAsTrue(const QString& text) {
    const QString word = text.trimmed().toLower();
    if (word == u"true"_s || word == u"sant"_s) return true;
    return TextToValue(text) != 0;
}

}  // namespace

DisplayParameters parametersOf(const QString& status) {
    if (status.isEmpty()) return {};
    return {digitAt(status, 0), digitAt(status, 1), digitAt(status, 2),
            digitAt(status, 3), digitAt(status, 4), digitAt(status, 5)};
}

std::optional<double> MaxOf(std::optional<double> a, std::optional<double> b) {
    return a.value_or(0) > b.value_or(0) ? a : b;
}

DataContainer::DataContainer(VariableSources sources) : sources_(std::move(sources)) {
    groupCount_ = 5;
    groupNames_(1) = u"Indata"_s;
    groupNames_(2) = u"Results"_s;
    groupNames_(3) = u"Economy"_s;
    groupNames_(4) = u"Functions"_s;
    subgroupCounts_(1) = 5;
    groupNames_(5) = u"Multi Staplesdata"_s;
    subgroupCounts_(5) = 12;
    const std::array<QString, 5> indataSubgroups{u"Information"_s, u"Design"_s, u"Climate control"_s,
                                                 u"Internal heat"_s, u"Extra data"_s};
    for (int s = 1; s <= 5; ++s) subgroupNames_(1, s) = indataSubgroups[s - 1];
    for (int s = 1; s <= 12; ++s) subgroupNames_(5, s) = u"Staple nr %1"_s.arg(s);

    for (const FixedEntry& e : fixedEntries())
        AddVariable(e.number, e.unit, e.type, e.group, e.subgroup, e.name, e.help);
    for (int run = 1; run <= 12; ++run)
        for (int q = 0; q <= 10; ++q) {
            const StoredRunQuantity& quantity = storedRunQuantities[q];
            AddVariable(200 + 12 * q + run, quantity.unit, quantity.type, 5, run, quantity.name, {});
        }
}

void DataContainer::AddVariable(int number, int unit, int type, int group, int subgroup, const QString& name,
                                const QString& help) {
    ReportVariable& e = entries_(number);
    e.unit = unit;
    e.type = type;
    e.help = help;
    e.name = name;
    e.DefType[0] = group;
    e.DefType[1] = subgroup;
}

int DataContainer::DefType2Nr() const { return subgroupCounts_(ActType1Nr); }
int DataContainer::DefType3Nr() const { return thirdCounts_(ActType1Nr, ActType2Nr); }

QString DataContainer::DefType1Name(int group) {
    const QString name = groupNames_(group);
    ActType1Nr = group;
    return name;
}

QString DataContainer::DefType2Name(int subgroup) {
    const QString name = subgroupNames_(ActType1Nr, subgroup);
    ActType2Nr = subgroup;
    return name;
}

QString DataContainer::DefType3Name(int item) {
    const QString name = thirdNames_(ActType1Nr, ActType2Nr, item);
    ActType3Nr = item;
    return name;
}

void DataContainer::SetAct(int number) {
    ActType1Nr = entry(number).DefType[0];
    ActType2Nr = entry(number).DefType[1];
    ActType3Nr = entry(number).DefType[2];
}

int DataContainer::DefType(int number, int order) const {
    if (order < 1 || order > 4) throw std::out_of_range("classification order");
    return entry(number).DefType[order - 1];
}

void DataContainer::setDefType(int number, int order, int value) {
    if (order < 1 || order > 4) throw std::out_of_range("classification order");
    entries_(number).DefType[order - 1] = value;
}

void DataContainer::setName(int number, const QString& name) { entries_(number).name = name; }

int DataContainer::RelType1(int number) const {
    return static_cast<int>(TextToValue(entry(number).relType1));
}
int DataContainer::RelType2(int number) const {
    return static_cast<int>(TextToValue(entry(number).relType2));
}
int DataContainer::RelSort1(int number) const {
    return static_cast<int>(TextToValue(entry(number).relSort1));
}
int DataContainer::RelSort2(int number) const {
    return static_cast<int>(TextToValue(entry(number).relSort2));
}
// No entry has sort codes, so there is never a sort text to give.
QString DataContainer::MySort(int) const { return {}; }

QString DataContainer::FormatedValue(int number, const DisplayParameters& p) const {
    QString value;
    if (number >= 1 && number <= 11) {
        if (sources_.project)
            value = printedIdText(sources_.project->identification, static_cast<IdText>(number - 1),
                                  sources_.date);
    } else if (number >= 201 && number <= 212) {
        if (sources_.project) value = sources_.project->storedRuns.slot(number - 200).name;
    } else if (number > 1500) {
        if (sources_.freeText) value = sources_.freeText(number - 1500);
    } else {
        value = Values(number, p);
    }
    if (p.withUnit != 1) return value;
    switch (entry(number).unit) {
        case 101: return readsAsTrue(value) ? u"True"_s : u"False"_s;
        case 102: return readsAsTrue(value) ? u"Exist"_s : u"Dont exist"_s;
        case 103: return readsAsTrue(value) ? u"Used"_s : u"dont used"_s;
        case 105: {
            // The smoothing factor as text against those of the borders between the classes.
            if (value < numberText(0.0275 / 2)) return Strings(371);  // Heavy
            if (value > numberText(0.07 / 2)) return Strings(369);    // Light
            return Strings(370);                                      // Medium
        }
        default: return value + u' ' + FSort(number, p);
    }
}

QString DataContainer::FormatedValueStatus(int number, const QString& status) const {
    return FormatedValue(number, parametersOf(status));
}

QString DataContainer::FormatedSortStatus(int number, const QString& status) const {
    if (status.isEmpty()) return FormatedValue(number, parametersOf(status));
    DisplayParameters p = parametersOf(status);
    p.withUnit = 1;
    return FormatedSort(number, p);
}

QString DataContainer::FSort(int number, const DisplayParameters& p) const {
    const bool perM2 = p.areaBasis == 0;
    switch (entry(number).unit) {
        case 2: return u"%"_s;
        case 3: return u"m"_s;
        case 4: return u"m²"_s;
        case 5: return u"m³"_s;
        case 6: return u"°C"_s;
        case 7: return u"W/°C,m²"_s;
        case 8: return perM2 ? u"kr/m²"_s : u"kr"_s;
        case 9: return perM2 ? u"l/s,m²"_s : u"l/s"_s;
        case 10: return perM2 ? u"m³/h,m²"_s : u"m³/h"_s;
        case 11: {
            if (p.magnitude < 0 || p.magnitude > 3) return {};
            static const std::array<QString, 4> prefixes{u""_s, u"k"_s, u"M"_s, u"G"_s};
            const QString& prefix = prefixes[p.magnitude];
            if (p.quantityKind == 0) return prefix + (perM2 ? u"W/m²"_s : u"W"_s);
            return prefix + (perM2 ? u"Wh/m²,"_s : u"Wh/"_s) + Strings(735);  // the year word
        }
        case 13: return u"Year"_s;
        case 14: return u"kr/kWh"_s;
        case 15: return u"oms/hr"_s;
        case 16: return u"kr"_s;
        default: return {};
    }
}

QString DataContainer::Statusdescription(int number, const QString& status) const {
    auto word = [&](int index, const QStringList& words) {
        if (index >= status.size() || !status[index].isDigit()) return QString();
        const int digit = status[index].digitValue();
        return digit < words.size() ? words[digit] : QString();
    };
    const QStringList area{u" /m2"_s, u" building"_s};
    switch (entry(number).type) {
        case 2: return word(1, area);
        case 3:
            return word(0, {u" Daytime"_s, u" Nighttime"_s, u" Max"_s, u" Sum"_s}) + word(1, area) +
                   word(2, {u" Power"_s, u" Energy"_s, u" Flow"_s, u" Price"_s});
        case 4: return word(0, {u" South"_s, u" East"_s, u" West"_s, u" North"_s, u" Sum"_s, u" Average"_s});
        default: return {};
    }
}

std::optional<float> DataContainer::RefOf(int number) const {
    if (number < 100 || number > 165) return std::nullopt;
    if (number >= 118) {
        const QString value = Values(number, {.magnitude = 0, .decimals = 9});
        if (value.isEmpty()) return std::nullopt;
        return static_cast<float>(TextToValue(value));
    }
    // The building's own figures: the reference's value of the same quantity.
    static const std::array<int, 18> sameInReference{123, 125, 124, 126, 127, 128, 129, 130, 131,
                                                     132, 133, 134, 135, 136, 137, 138, 139, 140};
    const QString value = Values(sameInReference[number - 100], {.magnitude = 0, .decimals = 9});
    if (value.isEmpty()) return std::nullopt;
    return static_cast<float>(TextToValue(value));
}

QString DataContainer::TimepartString(int index, int type) {
    if (type == 3 && index >= 0 && index <= 3)
        return QStringList{u"Day"_s, u"Night"_s, u"Max"_s, u"Total"_s}[index];
    if (type == 4 && index >= 0 && index <= 5)
        return QStringList{u"South Facade"_s, u"East Facade"_s, u"West Facade"_s,
                           u"North Facade"_s, u"Sum Facade"_s,  u"Average Facade"_s}[index];
    if (type == 3 || type == 4) return u"Error in DC.TimepartString Tp=%1TypeOfVar=%2"_s.arg(index).arg(type);
    return u"usign"_s;
}

QString DataContainer::VariableName(int number, const DisplayParameters& p) {
    return u"QH5¤¤"_s + QString::number(number).rightJustified(4, u'0') + QString::number(p.timePart) +
           QString::number(p.areaBasis) + QString::number(p.quantityKind) + QString::number(p.magnitude) +
           QString::number(p.decimals) + QString::number(p.withUnit);
}

QString DataContainer::VariableValue(const QString& codeName) const {
    auto part = [&](int from, int length) {
        return static_cast<int>(TextToValue(codeName.mid(from, length)));
    };
    return FormatedValue(part(5, 4),
                         {part(9, 1), part(10, 1), part(11, 1), part(12, 1), part(13, 1), part(14, 1)});
}

QStringList DataContainer::allVariableLines() {
    QStringList lines;
    int t = 0, a = 0, k = 0;
    for (int g = 1; g <= DefType1Nr(); ++g) {
        const QString groupName = DefType1Name(g);
        lines << groupName;
        if (g == 4) continue;
        const int subgroups = DefType2Nr();
        for (int s = subgroups > 0 ? 1 : 0; s <= subgroups; ++s) {
            const QString subgroupText = s == 0 ? QString() : u'\t' + subgroupNames_(g, s);
            const int wanted = s == 0 ? 1 : s;
            for (int n = 1; n <= 1999; ++n) {
                if (entry(n).DefType[0] != g || entry(n).DefType[1] != wanted) continue;
                const QString head = groupName + subgroupText + u'\t' + entry(n).name + u'\t';
                auto line = [&](const QString& valuePart) {
                    return VariableName(n, {t, a, k, 0, 2, 1}) + u'\t' + head + valuePart;
                };
                auto value = [&] { return FormatedValue(n, {t, a, k, 0, 2, 1}); };
                switch (entry(n).type) {
                    case 0: lines << line(u"text = "_s + value()); break;
                    case 1: lines << line(u"värde = "_s + value()); break;
                    case 2: {
                        a = 0;
                        QString text = line(u"värde(/m2) = "_s + value());
                        a = 1;
                        lines << text + u"\tvärde(tot) = "_s + value();
                        break;
                    }
                    case 3: {
                        const std::array<std::tuple<int, int, const char*>, 4> runs{
                            {{1, 0, " energy value(/m2) = "},
                             {1, 1, " energy value(tot) = "},
                             {0, 0, " power value(/m2) = "},
                             {0, 1, " power value(tot) = "}}};
                        for (const auto& [kind, area, words] : runs) {
                            k = kind;
                            a = area;
                            for (t = 0; t <= 3; ++t)
                                lines << line(TimepartString(t, 3) + QString::fromUtf8(words) + value());
                        }
                        break;
                    }
                    case 4:
                        a = 1;
                        for (t = 0; t <= 5; ++t)
                            lines << line(TimepartString(t, 4) + u" value = "_s + value());
                        break;
                    case 10000: break;
                    default: lines << u"XXX\t"_s + head + u"variabletype="_s + QString::number(entry(n).type);
                }
            }
        }
    }
    return lines;
}

void DataContainer::PrinttofileAllVariables(const QString& path) { writeLines(path, allVariableLines()); }
