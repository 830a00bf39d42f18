/*
 * Checks how load entries become mean powers for the whole day (part 0), the day from 08 to 18
 * (part 1) and the night (part 2). partMean works on one entry and weights each value by its
 * hours. kindMean adds up the entries stored at one place in a set, and follows an entry that
 * takes its values from another one.
 */
#include "project/loads/internal_loads_2017_year.h"

#include <gmock/gmock.h>

namespace {

/// An entry with its own clock times: `night` before 08 and after 18, `day` between.
InternalLoad_OneClass ownTimes(float day, float night) {
    InternalLoad_OneClass entry;
    entry.Option_Type = 1;
    // Value i belongs to the interval that ends at clock time i, so index 0 is not used. The
    // default times 0, 8, 18 and 24 bound the three values.
    entry.MatrisValue[1] = night;
    entry.MatrisValue[2] = day;
    entry.MatrisValue[3] = night;
    return entry;
}

TEST(InternalLoadsOverTheYear, AnEntrysMeanFollowsItsTimes) {
    InternalLoad_OneClass standard;  // mean powers 1 by day and 2 by night
    EXPECT_FLOAT_EQ(partMean(standard, 1), 1);
    EXPECT_FLOAT_EQ(partMean(standard, 2), 2);
    // Ten hours at 1 and fourteen at 2 make 38 over 24 hours.
    EXPECT_FLOAT_EQ(partMean(standard, 0), 38.0F / 24);
    const InternalLoad_OneClass own = ownTimes(2, 1);  // 8 h of 1, 10 h of 2, 6 h of 1
    EXPECT_FLOAT_EQ(partMean(own, 0), 34.0F / 24);
    EXPECT_FLOAT_EQ(partMean(own, 1), 2);
    EXPECT_FLOAT_EQ(partMean(own, 2), 1);
    InternalLoad_OneClass evening = ownTimes(2, 1);  // 3 from 16:00 to 20:00
    evening.NrOfTimes = 6;
    const float times[] = {0, 8, 16, 20, 22, 24}, values[] = {0, 1, 2, 3, 1, 1};
    for (int i = 0; i < 6; ++i) {
        evening.Klockslag[i] = times[i];
        evening.MatrisValue[i] = values[i];
    }
    // The interval from 16 to 20 is split at 18: two of its hours at 3 count to the day and two to
    // the night.
    EXPECT_FLOAT_EQ(partMean(evening, 1), (8 * 2 + 2 * 3) / 10.0F);
    EXPECT_FLOAT_EQ(partMean(evening, 2), (8 * 1 + 2 * 3 + 2 * 1 + 2 * 1) / 14.0F);
}

TEST(InternalLoadsOverTheYear, EntriesAddUpAndTakeTheirValuesFromWhereTheySay) {
    InternalLoad_All_Class set;
    set.setData(1, 1, 1, 1, 0, ownTimes(10, 4));  // tenant lighting: a mean of (10·10 + 14·4) / 24 = 6.5
    set.setDataNr(3, 1, 1, 1, 2);                 // persons: two entries
    set.setData(3, 1, 1, 1, 0, ownTimes(3, 0));
    set.setData(3, 1, 1, 1, 1, ownTimes(1, 1));
    EXPECT_FLOAT_EQ(kindMean(set, 1, 1, 1, 1), 6.5F);
    EXPECT_FLOAT_EQ(kindMean(set, 3, 1, 1, 1, 1), 4);
    EXPECT_FLOAT_EQ(kindMean(set, 3, 1, 1, 1, 2), 1);

    InternalLoad_OneClass share;
    share.Option_Simple = LoadValueSource::ShareOfTenantLighting;
    share.AndelBrukarEl = 40;
    set.setData(4, 1, 1, 1, 0, share);
    EXPECT_FLOAT_EQ(kindMean(set, 4, 1, 1, 1, 1), 4);  // 40 % of 10

    InternalLoad_OneClass asSummer;
    asSummer.Option_Simple = LoadValueSource::SameAsSummer;
    set.setData(1, 2, 1, 1, 0, asSummer);
    // The entry under season 2 has no profile set here, and gets 6.5 from the one under season 1.
    EXPECT_FLOAT_EQ(kindMean(set, 1, 2, 1, 1), 6.5F);

    InternalLoad_OneClass coincident = ownTimes(10, 4);
    coincident.Options[0] = 1;
    // The factors are indexed by part: the day's 10 is halved to 5 and the night's 4 is kept.
    coincident.Sammanlagring_Energy = {0, 0.5F, 1};
    set.setData(2, 1, 1, 1, 0, coincident);
    EXPECT_FLOAT_EQ(kindMean(set, 2, 1, 1, 1), (10 * 5 + 14 * 4) / 24.0F);

    // Two entries that point at each other end somewhere, with values of their own.
    InternalLoad_OneClass first, second;
    first.Option_Simple = second.Option_Simple = LoadValueSource::SameAsSource;
    first.NrSourcesComboSource = 1;
    second.NrSourcesComboSource = 0;
    set.setDataNr(5, 1, 1, 1, 2);
    set.setData(5, 1, 1, 1, 0, first);
    set.setData(5, 1, 1, 1, 1, second);
    // Each default entry has a day mean of 1, hence 2 for the pair. The lookup has to stop
    // following the loop, or it would not return.
    EXPECT_FLOAT_EQ(kindMean(set, 5, 1, 1, 1, 1), 2);
}

}  // namespace
