/*
 * Turns a flow number into a Swedish name, a colour and a value by way of one fixed table, which
 * says where in a run the flow is found. A value comes either from the run's result terms or from
 * its class balance, and is then scaled by the class's hours, the area or both. A number outside
 * the table gives a neutral answer, while a bad day part or class throws where it is needed. The
 * rest grows a diagram's selection on demand and files it, with one field list for reading and
 * writing.
 */
#include "results/energy_flows.h"

#include <array>

#include "core/coded_text.h"
#include "core/messages.h"
#include "core/texts.h"
#include "results/run.h"

namespace {

// Term and row are independent: a flow may have both, one or neither. One with neither, such as
// "Kyla", is 0 from both sources.
struct Flow {
    const char* name;
    std::int32_t colour;
    std::optional<Term> term;       ///< in the result set
    DayPart part;                   ///< of that term
    std::optional<BalanceRow> row;  ///< in the class balance
};

constexpr std::int32_t red = 255, green = 65280, yellow = 65535;
using enum Term;
using enum BalanceRow;
constexpr DayPart whole = DayPart::WholeDay;

// Flow 1 takes the item's own day part. Person heat, solar heat and cooling in the ventilation have no term
// of their own in the result set and take the extra electricity's, as the energies beside them do.
// The storage flow and the last have no row of their own: the class balance keeps its storage in the row
// that closes it, which the imbalance reads (the balance window works the storage out from the other rows);
// no diagram reads a selection's values yet.
const std::array<Flow, 32> flows{{
    {"Värme", red, HeatRad, whole, std::nullopt},
    {"Radiatorvärme", red, HeatRad, whole, Radiators},
    {"Ventilationvärme", red, HeatBatt, whole, HeatingBattery},
    {"Varmvattenvärme", red, HotWater, whole, DrainedWater},
    {"Återvinning ventvärme", red, HeatHX, whole, std::nullopt},
    {"Fläktel", green, FanPart, whole, Fans},
    {"Belysning", green, LightPart, whole, Lighting},
    {"Belysning fastighet", green, LightPart, whole, Lighting},
    {"Belysning brukare", green, LightPart, whole, Lighting},
    {"Maskinel", green, AuxPart, whole, Equipment},
    {"Maskinel fastighet", green, AuxPart, whole, Equipment},
    {"Maskinel brukare", green, AuxPart, whole, Equipment},
    {"Extrael", green, ExtraEl, whole, std::nullopt},
    {"Extrael fastighet", green, ExtraEl, whole, std::nullopt},
    {"Extrael brukare", green, ExtraEl, whole, std::nullopt},
    {"Personvärme", yellow, ExtraEl, whole, Persons},
    {"Solvärme genom fönster", yellow, ExtraEl, whole, Sun},
    {"Kyla i ventilation", yellow, ExtraEl, whole, CoolingBattery},
    {"Kyla i rum", yellow, std::nullopt, whole, WaterCooling},
    {"Frikyla", yellow, std::nullopt, whole, FreeCooling},
    {"Kyla", yellow, std::nullopt, whole, std::nullopt},
    {"Transmission Fasad", yellow, std::nullopt, whole, Walls},
    {"Transmission Fönster", yellow, std::nullopt, whole, Windows},
    {"Transmission Portar", yellow, std::nullopt, whole, Doors},
    {"Transmission Tak", yellow, std::nullopt, whole, Roof},
    {"Transmission Bottenplatta", yellow, std::nullopt, whole, Base},
    {"Ventilations förluster", yellow, std::nullopt, whole, Ventilation},
    {"Luftläckage", yellow, std::nullopt, whole, Leakage},
    {"Avloppsförluster", yellow, std::nullopt, whole, DrainLosses},
    {"Lagring", yellow, std::nullopt, whole, std::nullopt},
    {"Obalans", yellow, std::nullopt, whole, Storage},
    {SelectedEnergy_Class::unset, 16777215, std::nullopt, whole, std::nullopt},
}};

// Numbers start at 1 and the table at 0, so flow 32 is flows[31]. Null for a number outside the
// table, which callers must test for.
const Flow* flowOf(int flow) {
    return flow >= 1 && flow <= static_cast<int>(flows.size()) ? &flows[static_cast<std::size_t>(flow - 1)]
                                                               : nullptr;
}

// Only a negative number means the item's own flow; 0 stays 0 and finds no row.
int flowNumber(const SelectedEnergy_Class& item, int flow) { return flow < 0 ? item.Index : flow; }

DayPart dayPartOf(const SelectedEnergy_Class& item) {
    if (item.DayP < 0 || item.DayP > 2) throw Error(Strings(29451).arg(item.DayP));  // No day part %1
    return static_cast<DayPart>(item.DayP);
}

// The class balance holds the classes only, not the year's sum after the warmest, so a class beyond +100
// is refused for every value.
int classOf(const SelectedEnergy_Class& item) {
    if (item.FTempI < -100 || item.FTempI > 100) throw Error(Strings(29452).arg(item.FTempI));  // No class %1
    return item.FTempI;
}

}  // namespace

QString SelectedEnergy_Class::Name() const { return storedName == unset ? Item_Name_SV(Index) : storedName; }

QString Item_Name_SV(int flow) {
    const Flow* known = flowOf(flow);
    return known ? known->name : SelectedEnergy_Class::unset;
}

std::int32_t Item_StdColor(int flow) {
    const Flow* known = flowOf(flow);
    return known ? known->colour : 16777215;
}

float Item_EnergyValue_Raw(const SelectedEnergy_Class& item, const Run& run, int flow) {
    const int number = flowNumber(item, flow);
    const Flow* known = flowOf(number);
    if (!known || !known->term) return 0;
    // A flow without a term has returned before the day part is looked at, and the others take the
    // table's, so a bad DayP throws for flow 1 only.
    const DayPart part = number == 1 ? dayPartOf(item) : known->part;
    return run.RunResult[*known->term].Ene(part);
}

float Item_TransValue_Raw(const SelectedEnergy_Class& item, const Run& run, int flow) {
    const int number = flowNumber(item, flow);
    // Flow 1 has no row either, so this test must come before the next one to give -999 and not 0.
    if (number == 1) return -999;
    const Flow* known = flowOf(number);
    if (!known || !known->row) return 0;
    return run.Lv_ClassBalanceTerms(dayPartOf(item), *known->row, classOf(item));
}

float Item_Value(const SelectedEnergy_Class& item, const Run& run, float area, int flow) {
    float value = 0;
    if (item.Energy == 1)
        value = item.PrimEnergyKorr == 0 ? Item_EnergyValue_Raw(item, run, flow) : 0;
    else
        value = Item_TransValue_Raw(item, run, flow);
    // Worked out only when called, so an energy of the run that needs no hours is not stopped here
    // by a bad day part or class.
    const auto hours = [&] { return run.statistics.Kv_ClassHours(dayPartOf(item), classOf(item)); };
    // Example: 20 W/m² for 50 hours on 200 m² gives 20, 1000, 4 and 200 for types 0 to 3.
    switch (item.SortType) {
        case 0: return value;
        case 1: return value * hours();
        case 2: return value * area / 1000;
        case 3: return value * hours() * area / 1000;
        default: return 0;
    }
}

namespace {

// Only the upper limit is kept here: a negative count passes through, and each caller deals with
// it in its own way.
int limited(int count, Messages& messages) {
    if (count <= SankeyClass::maxItems) return count;
    messages.informPlainly(Strings(29453));  // Too many items (max 100)
    return SankeyClass::maxItems;
}

}  // namespace

void SankeyClass::setItemCount(int count, Messages& messages) {
    // One more than the count, for place 0: a count of 250 leaves 101 items and -5 leaves one. A
    // lower count than before drops the items past it.
    items.resize(static_cast<std::size_t>(std::max(limited(count, messages), 0)) + 1);
}

// The reference points into the vector, so it holds only until the selection is next resized,
// which a call for a higher place may do.
SelectedEnergy_Class& SankeyClass::Item_Selected(int place, Messages& messages) {
    if (place < 0) throw Error(Strings(29454).arg(place));  // No place %1
    place = limited(place, messages);
    // With a count of 3, place 6 makes 4, 5 and 6 with default values; place 150 has become 100
    // above.
    if (place > Item_NrOf()) items.resize(static_cast<std::size_t>(place) + 1);
    return items[static_cast<std::size_t>(place)];
}

namespace {

// The order and types here are the layout of the file in both directions; a field moved or added
// shifts all that follow it.
template <class Filer>
void itemFields(Filer& file, Filed<Filer, SelectedEnergy_Class> item) {
    std::int32_t version = file.version();
    file(version, item.Index);
    codedText(file, item.storedName);
    // Index is filed twice, before the name and here; when reading, the second one stands.
    file(item.Index, item.PrimEyKorr, item.PrimEnergyKorr, item.Color_Fore, item.Color_Back,
         item.ColorPattern, item.SelectionNr, item.SankeyRiktning, item.FTempI, item.DayP, item.Energy,
         item.SortType, item.Measure_Horisont_Common, item.Measure_Horisont_Sep, item.Measure_InnerRadie,
         item.Measure_ArrowProp, item.Measure_Text_X, item.Measure_Text_Y);
}

}  // namespace

void write(BinaryWriter& file, const SelectedEnergy_Class& item) { itemFields(file, item); }
void read(BinaryReader& file, SelectedEnergy_Class& item) { itemFields(file, item); }

void write(BinaryWriter& file, const SankeyClass& selection) {
    // The count is the last place, so one more item follows than it says: four after a count of 3.
    file(std::int32_t(file.version()), std::int16_t(selection.Item_NrOf()));
    for (const SelectedEnergy_Class& item : selection.items) write(file, item);
    file(selection.PrimEnergyKorr);
}

void read(BinaryReader& file, SankeyClass& selection) {
    std::int32_t version = 0;
    std::int16_t count = 0;
    file(version);
    file.bounded(count, 0, SankeyClass::maxItems, "number of data values");
    // Read into a fresh selection and moved over at the end, so an exception on the way leaves the
    // caller's as it was. Position_Relativ is not in the file and so becomes false.
    SankeyClass fresh;
    fresh.items.resize(static_cast<std::size_t>(count) + 1);
    for (SelectedEnergy_Class& item : fresh.items) read(file, item);
    file(fresh.PrimEnergyKorr);
    selection = std::move(fresh);
}
