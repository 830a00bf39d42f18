#include "results/figures/figure_rows.h"

#include <gmock/gmock.h>

#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "results/figures/figure_table.h"
#include "results/figures/run_store.h"
#include "results/term_names.h"
#include "support/common/sandbox.h"
#include "support/common/scoped_language.h"

using Q = StoredQuantity;

TEST(FigureRows, EachRowExplainsItselfOrSaysThatItHasNoHelp) {
    const QString heatNote = '\n' + Strings(3230);
    const std::pair<Q, QString> cases[]{
        {Q::HeatRad, Strings(2907) + heatNote},
        {Q::HotWater, Strings(2912)},  // hot water is not in the heating power
        {Q::CoolBatt, Strings(2902) + heatNote},
        {Q::SolarPart, Strings(7598)},
        {Q::PrimEnergy_Radiator, Strings(302)},
        {Q::PrimEnergy_Total, Strings(302)},
        {Q::PrimEnergy_SolarCollector, Strings(302)},
        {Q::CoolDistrict, Strings(302)},
        {Q::SolCellPart, Strings(302)},
        {Q::BuildingHeat, Strings(2906) + heatNote},
        {Q::BuildingCool, Strings(2905) + heatNote},
    };
    for (const auto& [quantity, help] : cases)
        EXPECT_EQ(figureRow(quantity).help(), help) << static_cast<int>(quantity);
}

TEST(FigureRows, TheRowsOfHeatByUseReadTheSameInEveryLanguage) {
    const InEnglish english;
    QStringList labels;
    for (Q quantity :
         {Q::PrimEnergy_Radiator, Q::PrimEnergy_Ventilation, Q::PrimEnergy_Hotwater, Q::PrimEnergy_Total})
        labels << figureRow(quantity).label();
    EXPECT_EQ(labels, QStringList({"Radiatorvärme", "Ventilationsvärme", "Varmvatten", "Summa värme"}));
    EXPECT_EQ(figureRow(Q::CoolDistrict).label(), Strings(2537));
}

// The results name the appliances' electricity and the persons' heat in the chosen language.
TEST(TermNames, TheShortNamesOfEquipmentAndPersonsFollowTheLanguage) {
    const InEnglish english;
    EXPECT_EQ(sNamn(Term::AuxPart), "Equipment");
    EXPECT_EQ(Strings(880), "Persons");
}

TEST(FigureRows, TheRowsOfHeatingElectricityAndCoolingReadTheirTermsShortNames) {
    for (const FigureRow& row : blockRows(FigureExports::Block::Figures))
        EXPECT_EQ(row.label(), sNamn(row.term));
    // The three totals are told apart by their names, not only by their headings.
    EXPECT_EQ(figureRow(Q::TotalHeat).label(), "Total värme");
    EXPECT_EQ(figureRow(Q::ElTotal).label(), "Total el");
    EXPECT_EQ(figureRow(Q::CoolTotal).label(), "Total kyla");
    EXPECT_EQ(figureRow(Q::HeatRad).label(), "Radiatorvärme");
    EXPECT_EQ(figureRow(Q::CoolHX).label(), "Kylåtervinning");
}

// Figures given to so many digits count them from their first digit that is not 0, as small figures per m² in
// MWh or kr need; given to decimals, they keep their decimals.
TEST(FigureTable, AFigureToSignificantDigitsCountsThemFromItsFirstDigitThatIsNotNought) {
    struct Case {
        int decimals;
        float figure;
        QString text;
    };
    const Case cases[]{
        {-3, 0.000123f, "0.000123"}, {-3, 0.0456f, "0.0456"}, {-2, 0.5f, "0.50"},
        {-3, 12.34f, "12.3"},        {2, 0.000123f, "0.00"},
    };
    for (const auto& [decimals, figure, text] : cases) {
        ProgramSettings settings;
        settings.results.ResDecimals = static_cast<std::int16_t>(decimals);
        EXPECT_EQ(figureText(figure, settings), QString(text).replace('.', decimalSign()))
            << decimals << " " << figure;
    }
}

TEST(FigureRows, AStoredRunIsShownForTheWholeBuildingItWasCalculatedFor) {
    // 50 W/m² stored at 1 000 m² is 50 kW, whatever the building's area is now; a run that kept no area of
    // its own is taken at today's 2 000 m².
    StoredRuns runs;
    runs.StaplesPropNrOfCol = 2;
    for (int slot : {1, 2}) {
        runs.slot(slot).complete = true;
        runs.slot(slot).StoredDataMem(Q::HeatRad).MaxEff(DayPart::WholeDay) = 50;
    }
    runs.slot(1).floorArea = 1000;
    const QList<StoredRun> shown = shownRuns(runs, 2000);
    const FigureScale kW{.kind = FigureKind::Power, .powerUnit = PowerUnit::kW};
    EXPECT_FLOAT_EQ(*figureOf(shown[0], Q::HeatRad, DayPart::WholeDay, kW), 50);
    EXPECT_FLOAT_EQ(*figureOf(shown[1], Q::HeatRad, DayPart::WholeDay, kW), 100);
}
