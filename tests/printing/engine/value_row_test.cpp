/*
 * Checks the text valueCellText gives for a value under each listed kind, since one number reads
 * differently by kind: -99 prints under AnyNumber but leaves a Temperature cell empty, and 0 is
 * "0" or "Nej".
 */
#include "printing/pages/value_row.h"

#include <gtest/gtest.h>

TEST(ValueRow, CellTextsByKind) {
    using enum ValueKind;
    const std::tuple<ValueKind, float, const char*> cases[] = {
        {Number, -1.5f, "-1,5"},
        {AnyNumber, -99, "-99"},
        {Temperature, -99, ""},
        {Temperature, -5, "-5"},
        {NonNegative, 0, "0"},
        {NonNegative, -0.01f, ""},
        {YesNo, 0.0001f, "Ja"},
        {Flag, 5, "-"},
        {Flag, 0, "Nej"},
        {HeavinessByLoss, 0.05f, "Lätt"},
        {HeavinessByLoss, 0.035f, "Medel"},
        {HeavinessByClass, 6, "Medel"},
        {HeavinessByStorage, 2'000'000, "Tung"},
    };
    for (const auto& [kind, value, text] : cases)
        EXPECT_EQ(valueCellText(value, kind, 2).toStdString(), text) << value;
}
