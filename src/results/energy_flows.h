#pragma once

// A selection of the run's energy flows for a flow diagram: up to 100 of 32 numbered flows, each with its
// source, its scaling, its colours and its drawing measures.

#include <QString>
#include <cstdint>
#include <vector>

#include "core/binary_filing.h"

class Messages;
struct Run;

/// One selected flow.
struct SelectedEnergy_Class {
    static constexpr float notSet = -999;
    static constexpr const char* unset = "UnSet";

    std::int16_t SelectionNr = 31;    ///< only stored
    std::int16_t Index = 1;           ///< the flow, 1 to 32
    std::int16_t PrimEyKorr = 0;      ///< only stored
    std::int16_t PrimEnergyKorr = 0;  ///< with Energy 1: 1 makes the value 0
    std::int16_t SankeyRiktning = 1;  ///< direction of the flow; only stored
    std::int16_t FTempI = 0;          ///< the class of a value from the class balance
    std::int16_t DayP = 0;            ///< day part, 0 the whole day
    std::int16_t Energy = 1;          ///< 1: the year's energy of the run; else the class balance
    std::int16_t SortType = 0;    ///< 0 as it is, 1 times the class's hours, 2 times the area / 1000, 3 both
    std::int32_t Color_Fore = 0;  ///< red + 256 × green + 65536 × blue
    std::int32_t Color_Back = 0;
    std::int16_t ColorPattern = 0;
    float Measure_Horisont_Common = notSet;
    float Measure_Horisont_Sep = notSet;
    float Measure_InnerRadie = notSet;
    float Measure_ArrowProp = notSet;
    float Measure_Text_X = notSet;
    float Measure_Text_Y = notSet;
    QString storedName = unset;  ///< the user's; "UnSet" for the flow's own

    /// The user's name, or the flow's own.
    QString Name() const;
    // An item keeps no sorting, corrected value or place in the list of its own: these give 0, and a place
    // given to it is not kept.
    int Item_Sort() const { return 0; }
    int Item_SortQvout() const { return 0; }
    float Item_Value_RawKorr() const { return 0; }
    int Item_IDX() const { return 0; }
    void setItem_IDX(int /*place*/) {}
    // A copy is a plain copy and keeps "UnSet" for the flow's own name, which Name() gives alike.
    bool operator==(const SelectedEnergy_Class&) const = default;
};

/// The Swedish name of a flow, whatever the language; "UnSet" for a number outside 1 to 32.
QString Item_Name_SV(int flow);
/// The same in every language.
inline QString Item_Name(int flow) { return Item_Name_SV(flow); }
/// Its standard colour, as red + 256 × green + 65536 × blue.
std::int32_t Item_StdColor(int flow);

/// The flow's energy in the run's result set, Wh/m²; 0 for a flow without one.
float Item_EnergyValue_Raw(const SelectedEnergy_Class& item, const Run& run, int flow);
/// The flow in the class balance at the item's day part and class, W/m²; -999 for flow 1, 0 for one
/// without a row.
float Item_TransValue_Raw(const SelectedEnergy_Class& item, const Run& run, int flow);
/// The value by the item's source and scaling; `flow` below 0 takes the item's own. `area` is the heated
/// floor area, m².
float Item_Value(const SelectedEnergy_Class& item, const Run& run, float area, int flow = -1);

/// The flows of one diagram. Place 0 always holds one; the count is the last place in use.
struct SankeyClass {
    static constexpr int maxItems = 100;

    bool Position_Relativ = false;  ///< not stored
    std::int16_t PrimEnergyKorr = 0;
    std::vector<SelectedEnergy_Class> items = std::vector<SelectedEnergy_Class>(1);

    /// The class balance of a temperature is not kept by a selection, which reads the run's own.
    void SetHeatBalance_Temp(float /*temperature*/) {}
    int Item_NrOf() const { return static_cast<int>(items.size()) - 1; }
    /// More than 100 are refused with a message, and 100 are kept. Below 0 leaves place 0 alone.
    void setItemCount(int count, Messages& messages);
    /// The item at a place, which is made with those before it where the count does not reach it. The count
    /// then reaches the place, so that the item is filed with the others.
    SelectedEnergy_Class& Item_Selected(int place, Messages& messages);

    bool operator==(const SankeyClass&) const = default;
};

/// The blocks with the file's version before each.
void write(BinaryWriter& file, const SelectedEnergy_Class& item);
void read(BinaryReader& file, SelectedEnergy_Class& item);
void write(BinaryWriter& file, const SankeyClass& selection);
void read(BinaryReader& file, SankeyClass& selection);
