/*
 * Checks how the powers of supply units are reduced to peaks, and how energy flow items get their
 * names, colours and values. The peak tests share one set of units and differ in whether weekends
 * count. An item only describes what to show: its value is looked up in a run and then scaled. A
 * selection holds the items by place, reports a breach of its limit through the messages it is
 * handed, and must survive being written and read back.
 */
#include <gmock/gmock.h>

#include "core/messages.h"
#include "results/energy_flows.h"
#include "results/run.h"
#include "results/unit_peak_powers.h"

namespace {

using enum HeatConsumer;
using enum PeakDayType;

/// One unit whose bought powers peak in different classes for different consumers.
SupplyResults twoUnits() {
    SupplyResults supply;
    // The units must exist before the references below are taken, since a later resize could leave
    // them dangling.
    supply.units.resize(2);
    ConsumerPowers& cold = supply.units[0].classes(DayType::Workday)(-20).bought;
    cold(DayPart::Day, Radiators) = 10, cold(DayPart::Day, HotWater) = 1;
    // This class sums to 4 + 3 + 5 = 12 against 10 + 1 = 11 in the cold one, so the highest total
    // falls in another class than the highest radiator power.
    ConsumerPowers& mild = supply.units[0].classes(DayType::Workday)(10).bought;
    mild(DayPart::Night, Radiators) = 4, mild(DayPart::Night, HotWater) = 3,
                         mild(DayPart::Night, Ventilation) = 5;
    // What a weekend would hold, were it calculated.
    supply.units[0].classes(DayType::Weekend)(0).bought(DayPart::Day, Radiators) = 50;
    supply.units[1].classes(DayType::Workday)(0).bought(DayPart::Day, Radiators) = 2;
    return supply;
}

TEST(UnitPeakPowers, EachConsumerPeaksOnItsOwnAndTheTotalIsTheHighestSumOfOneClass) {
    const UnitPeakPowers peaks = unitPeakPowers(twoUnits(), false);
    const UnitPeakTable& first = peaks.units[0];
    EXPECT_FLOAT_EQ(first(Workdays, DayPart::Day, Radiators), 10);
    EXPECT_FLOAT_EQ(first(Both, DayPart::Night, Ventilation), 5);
    EXPECT_FLOAT_EQ(first(Both, DayPart::Day, All), 11);
    EXPECT_FLOAT_EQ(first(Both, DayPart::Night, All), 12);  // 4 + 3 + 5, below 10 + 5 + 3
    // The whole day is the higher of day and night, max(11, 12), not their sum.
    EXPECT_FLOAT_EQ(first(Both, DayPart::WholeDay, All), 12);
    EXPECT_FLOAT_EQ(first(Both, DayPart::WholeDay, HotWater), 3);
    EXPECT_FLOAT_EQ(first(Weekends, DayPart::Day, Radiators), 0);   // weekends are not set apart
    EXPECT_FLOAT_EQ(peaks.sum(Both, DayPart::Day, Radiators), 12);  // 10 + 2: the units' peaks added
}

TEST(UnitPeakPowers, WeekendsCountWhereTheyWereCalculatedApart) {
    const UnitPeakPowers peaks = unitPeakPowers(twoUnits(), true);
    EXPECT_FLOAT_EQ(peaks.units[0](Weekends, DayPart::Day, Radiators), 50);
    // Both takes the higher of the two day types, max(10, 50), while Workdays still ignores the
    // weekend.
    EXPECT_FLOAT_EQ(peaks.units[0](Both, DayPart::Day, Radiators), 50);
    EXPECT_FLOAT_EQ(peaks.units[0](Workdays, DayPart::WholeDay, Radiators), 10);
}

// Stands in for the user: it keeps information and warnings in one list, in the order told, and
// answers every question at once, with yes or the first choice, so that no test waits for input.
class Told : public Messages {
public:
    void inform(const QString& text) override { said << text; }
    void warn(const QString& text) override { said << text; }
    bool askYesNo(const QString&) override { return true; }
    Answer askYesNoCancel(const QString&) override { return Answer::Yes; }
    std::optional<int> choose(const QString&, const QStringList&, int) override { return 0; }
    QStringList said;
};

TEST(EnergyFlows, FlowsHaveTheirNamesColoursAndTheUsersNameWins) {
    SelectedEnergy_Class item;
    EXPECT_EQ(item.Name(), "Värme");
    item.Index = 22;
    EXPECT_EQ(item.Name(), "Transmission Fasad");
    item.storedName = "Väggar";
    EXPECT_EQ(item.Name(), "Väggar");
    EXPECT_EQ(Item_Name_SV(40), "UnSet");
    // The flows are picked on either side of each change of colour, between 0 and 1, 5 and 6, 15
    // and 16, and 31 and 32, to catch a limit that is off by one.
    for (const auto& [flow, colour] : std::vector<std::pair<int, int>>{{1, 255},
                                                                       {5, 255},
                                                                       {6, 65280},
                                                                       {15, 65280},
                                                                       {16, 65535},
                                                                       {31, 65535},
                                                                       {32, 16777215},
                                                                       {0, 16777215}})
        EXPECT_EQ(Item_StdColor(flow), colour) << flow;
}

TEST(EnergyFlows, AnItemKeepsNoSortingCorrectionOrPlaceAndNamesAlikeInEveryLanguage) {
    SelectedEnergy_Class item;
    item.Index = 22;
    item.setItem_IDX(7);
    EXPECT_EQ(item.Item_IDX(), 0);
    EXPECT_EQ(item.Item_Sort(), 0);
    EXPECT_EQ(item.Item_SortQvout(), 0);
    EXPECT_EQ(item.Item_Value_RawKorr(), 0);
    // Equality with an item that was never given a place shows that the setter left no trace in
    // what is compared.
    EXPECT_EQ(item, [] {
        SelectedEnergy_Class fresh;
        fresh.Index = 22;
        return fresh;
    }());
    EXPECT_EQ(Item_Name(22), "Transmission Fasad");
    SankeyClass selection;
    const SankeyClass before = selection;
    selection.SetHeatBalance_Temp(-5);
    EXPECT_EQ(selection, before);
}

TEST(EnergyFlows, ValuesComeFromTheRunAndAreScaledByHoursAndArea) {
    ::Run run;
    run.RunResult[Term::HotWater].Ene(DayPart::WholeDay) = 30;
    run.Lv_ClassBalanceTerms(DayPart::Day, BalanceRow::Walls, -10) = -4;
    run.statistics.Kv_ClassHours(DayPart::Day, -10) = 50;
    SelectedEnergy_Class item{.Index = 4};
    EXPECT_FLOAT_EQ(Item_Value(item, run, 2000), 30);
    item.SortType = 2;
    EXPECT_FLOAT_EQ(Item_Value(item, run, 2000), 60);  // 30 × 2000 / 1000
    item.PrimEnergyKorr = 1;
    EXPECT_FLOAT_EQ(Item_Value(item, run, 2000), 0);
    // Assigning a whole new item also puts the fields not named here back to their defaults, so
    // the PrimEnergyKorr set above does not carry over. FTempI picks the outdoor class and DayP 1
    // the day, whose hours turn the power into energy.
    item = {.Index = 22, .FTempI = -10, .DayP = 1, .Energy = 0, .SortType = 3};
    EXPECT_FLOAT_EQ(Item_Value(item, run, 2000), -400);  // -4 W/m² × 50 h × 2000 m² / 1000
    EXPECT_FLOAT_EQ(Item_TransValue_Raw(item, run, 1), -999);
    // A day part that does not exist is refused with an Error instead of giving 0.
    item.DayP = 5;
    EXPECT_THROW(Item_Value(item, run, 2000), Error);
}

TEST(EnergyFlows, ASelectionHoldsAtMostAHundredAndFilesItsItemsInOrder) {
    Told told;
    SankeyClass selection;
    selection.setItemCount(150, told);
    EXPECT_EQ(selection.Item_NrOf(), 100);
    EXPECT_EQ(told.said.size(), 1);
    selection.setItemCount(-1, told);
    EXPECT_EQ(selection.Item_NrOf(), 0);

    selection.setItemCount(2, told);
    selection.Item_Selected(2, told).storedName = "Ab";
    selection.PrimEnergyKorr = 1;
    BinaryWriter file(201900);
    write(file, selection);
    // Version and count; three items of version, index, name with its end, three whole numbers, two colours,
    // seven whole numbers and six measures; the flag.
    const int unnamed = 4 + 2 + 6 + 3 * 2 + 2 * 4 + 7 * 2 + 6 * 4;
    // An unnamed item takes 64 bytes and the one named Ab 61, as its name needs 3 bytes instead of
    // 6: 4 + 2 + 2 × 64 + 61 + 2 = 197. Places start at 0, so a count of 2 files three items.
    EXPECT_EQ(file.bytes().size(), 4 + 2 + 2 * unnamed + (unnamed - 6 + 3) + 2);
    BinaryReader back(file.bytes());
    SankeyClass again;
    read(back, again);
    EXPECT_EQ(again, selection);
}

// An item given at a place beyond the count is counted, so that the file holds it too.
TEST(EnergyFlows, AnItemPlacedBeyondTheCountIsCountedAndFiled) {
    Told told;
    SankeyClass selection;
    selection.Item_Selected(3, told).storedName = "Tak";
    EXPECT_EQ(selection.Item_NrOf(), 3);
    BinaryWriter file(201900);
    write(file, selection);
    BinaryReader back(file.bytes());
    SankeyClass again;
    read(back, again);
    EXPECT_EQ(again.items.at(3).Name(), "Tak");

    // Place 101 raises the count only to 100. The list then holds a single message, so placing
    // item 3 in an empty selection was accepted silently.
    selection.Item_Selected(101, told);
    EXPECT_EQ(selection.Item_NrOf(), 100);
    EXPECT_EQ(told.said, QStringList{"Too many items (max 100)"});
}

}  // namespace
