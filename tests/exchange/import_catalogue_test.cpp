/*
 * Pins the list of importable names: its length, the names at three positions, and the index count
 * and limits of nine sample entries looked up by name.
 */
#include <gmock/gmock.h>

#include "exchange/import_catalogue.h"

TEST(ImportCatalogue, HoldsTheNamesInOrderWithTheirIndexesAndLimits) {
    const QList<ImportDataName>& names = importDataNames();
    ASSERT_EQ(names.size(), 231);
    EXPECT_EQ(names.first().name, "Bv_Wall");
    EXPECT_EQ(names[11].name, "SOLBELASTNING");
    EXPECT_EQ(names.last().name, "bv_Korr_officiell_nr");
    // A name missing from the list gives a default entry, so the name check in the loop fails and
    // the end iterator is not dereferenced.
    const auto entry = [&names](const QString& name) {
        const auto found = std::ranges::find(names, name, &ImportDataName::name);
        return found == names.end() ? ImportDataName{} : *found;
    };
    using Limits = std::array<std::pair<int, int>, 5>;
    struct Case {
        const char* name;
        int indexes;
        Limits limits;
    };
    // Pairs left out of a row are zero, and the whole array is compared: Lv_SamEff expects (0, 0),
    // (2, 0), (2, 0), (0, 0), (0, 0).
    for (const Case& c : std::initializer_list<Case>{
             {"Bv_Wall", 2, {{{3, 0}}}},
             {"Lv_Load", 5, {{{5, -1}, {2, 0}, {2, 0}}}},
             {"Lv_SamEff", 5, {{{0, 0}, {2, 0}, {2, 0}}}},
             {"Pv_SolLastFlyttningFac", 4, {{{0, 0}, {2, 0}}}},
             {"Bv_VerkningsgradVariUse", 2, {{{4, 0}}}},
             {"Fönsteröppningar.Öppningsgr", 2, {{{1, 0}}}},
             {"Bl_Wall", 1, {}},
             {"I5", 0, {}},
             {"Lv_PersonVärmeValue", 0, {}},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(entry(c.name).name, c.name);
        EXPECT_EQ(entry(c.name).indexCount, c.indexes);
        EXPECT_EQ(entry(c.name).limits, c.limits);
    }
}
