#include "results/figures/figure_rows.h"

#include <gmock/gmock.h>

#include "core/texts.h"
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

TEST(FigureRows, TheThreeTotalsShareOneLabelUnderTheirHeadings) {
    for (Q total : {Q::TotalHeat, Q::ElTotal, Q::CoolTotal}) EXPECT_EQ(figureRow(total).label(), "Totalt");
    const std::pair<Q, QString> labels[]{{Q::HeatRad, "Radiator"},
                                         {Q::CoolMachWaterEl, "Kylmaskin vattenkrets"},
                                         {Q::CoolMachEl, "Kylmaskin luftkyla"},
                                         {Q::CoolMachWater, "Vattenkrets"},
                                         {Q::CoolBatt, "Kylbatt"},
                                         {Q::HeatHX, "Återvinning"},
                                         {Q::CoolHX, "Återvinning"}};
    for (const auto& [quantity, label] : labels) EXPECT_EQ(figureRow(quantity).label(), label);
}
