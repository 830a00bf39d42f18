#include "results/figures/supply_format.h"

#include <gmock/gmock.h>

#include "core/number_format.h"
#include "support/common/sandbox.h"

TEST(SupplyFormat, WordsFiguresByTheirSize) {
    const SupplyFormat whole, perArea{true};
    const std::pair<QString, QString> cases[]{
        {Fstr(0.0004), "0"},
        {Fstr(0.0004, 2), "0.00"},
        {Fstr(0.05), "0.050"},
        {Fstr(-7.24), "-7.2"},
        {Fstr(1'000'000), "1000000"},
        {Fstr(1'000'001), "1.0E+06"},
        {FstrKr(0.004, 2), "0"},
        {FstrKr(999.6), "1000"},
        {FstrKr(1234567.8), "1 234 568"},
        {FstrKr(-2500), "-2 500"},
        {FstrKr(999'999.6), "1000 000"},  // a figure that rounds into a new digit keeps its band's grouping
        {FstrKr(-999'999'999.6), "-1000 000 000"},
        {FstrKr(1'234'567'890.4), "1 234 567 890"},
        {FstrKr(1.5e12, 1), "1.50E+12"},
        {whole.heat(0, 800), "- - -"},
        {whole.heat(1200, 1500), "1200 (1500) kWh"},
        {whole.heat(1200, 1200.001f), "1200 kWh"},
        {perArea.heat(12, 15), "12.0 (15.0) kWh/m²"},
        {whole.shortfall(0, 800), "- - - (-800) kWh"},
        {Fstr(12, 4), ""},
        {FstrKr(12, 4), ""},
        {FstrKr(12345, 4), "12 345"},
        {whole.shortfall(800, 800), "800 kWh"},
        {perArea.shortfall(8, 9.5f), "8.0 (-9.50) kWh/m²"},
        {perArea.shortfall(8, 8), "8.0 kWh/m²"},
        {whole.shortfall(0, 0), "- - -"},
        {whole.fuel(2.5f, "m3 "), "2.5 m3 "},
        {perArea.fuel(2.5f, "m3 Olja"), "2.50 m3 Olja/m²"},
        {whole.co2(1000), "1000 kg co²"},
        {whole.co2(1500), "1.50 ton co²"},
        {perArea.co2(1500), "1.50 ton co²/m²"},
        {perArea.cost(12.34f), "12.3 kr/m²"},
        {Format1(9.94), "9.9"},
        {Format1(-250), "-250.0"},
        {Format1(12.4), "12"},
        {CO2FstrM2(1500), "1.50 ton co²/m²"},
        {CO2FstrM2(12.34), "12.3 kg co²/m²"},
        {CO2FstrM2(0), "- - -"},
    };
    for (auto [text, expected] : cases) EXPECT_EQ(text, expected.replace('.', decimalSign()));
}
