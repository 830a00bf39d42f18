#pragma once

#include <gtest/gtest.h>

#include "results/measures/comparison.h"

/// What a comparison file keeps of a comparison: its name, its count and, of each entry from place 0 up to
/// the count, the name, place, files, description, investment, maintenance and service life. Another member
/// (the rate shown, the figures) does not come back from a file.
inline void expectStoredAlike(const TotalAnalyse_Simple_Class& read,
                              const TotalAnalyse_Simple_Class& written) {
    EXPECT_EQ(read.Name, written.Name);
    ASSERT_EQ(read.Measures_NrOf(), written.Measures_NrOf());
    auto& a = const_cast<TotalAnalyse_Simple_Class&>(read);
    auto& b = const_cast<TotalAnalyse_Simple_Class&>(written);
    for (int i = 0; i <= written.Measures_NrOf(); ++i) {
        SCOPED_TRACE(i);
        const TotalAnalyse_Simple_Measure_Class &x = *a.Measures(i), &y = *b.Measures(i);
        EXPECT_EQ(x.Name, y.Name);
        EXPECT_EQ(x.Index, y.Index);
        EXPECT_EQ(x.FileName, y.FileName);
        EXPECT_EQ(x.FilenameDir, y.FilenameDir);
        EXPECT_EQ(x.Description, y.Description);
        EXPECT_EQ(x.Cost, y.Cost);
        EXPECT_EQ(x.Maintenance, y.Maintenance);
        EXPECT_EQ(x.LifeTime, y.LifeTime);
    }
}
