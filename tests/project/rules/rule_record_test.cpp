/*
 * Checks the records of the building rules and of the passive house criteria: their binary blocks,
 * their copying and resetting, the names of versions, zones and building types, and the text file
 * of standard rules. Most tests start from a record filled with varied values, so that a field
 * that is lost or swapped makes the comparison fail. Blocks are tested both by a round trip and by
 * reading values at fixed offsets. The text file is tested by saving and loading, and then with
 * lines that are partly malformed.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "platform/files.h"
#include "project/rules/rule_versions.h"
#include "project/rules/standard_rules_file.h"
#include "support/common/sandbox.h"
#include "support/common/scoped_language.h"
#include "support/records/block_bytes.h"
#include "support/records/varied_rules.h"

TEST(RuleBlock, HasItsLayoutAndComesBackUnchanged) {
    const BBR_Class rules = variedRules();
    const StoredRuleFigures& check = rules.lastCheck;
    const QByteArray bytes = blockBytes(rules);
    ASSERT_EQ(bytes.size(), 306);
    EXPECT_EQ(readBlock<BBR_Class>(bytes), rules);

    // Offsets are bytes from the start of the block. A round trip alone would still pass if
    // writing and reading moved a field together, but files already stored could then no longer be
    // read.
    for (const auto& [offset, value] : std::map<int, int>{{0, 25},
                                                          {14, 2},
                                                          {26, 0},
                                                          {42, 1},
                                                          {54, -1},
                                                          {124, 1},
                                                          {176, 1},
                                                          {210, -1},
                                                          {236, 25},
                                                          {242, 2}})
        EXPECT_EQ(valueAt<std::int16_t>(bytes, offset), value) << offset;
    // These are four-byte floats; the last one starts at 302 and so ends the block at 306.
    for (const auto& [offset, value] :
         std::map<int, float>{{28, rules.Effekt_MaxInstallerad_Eget},
                              {32, -1},
                              {56, rules.Fastighetsel_Maskiner},
                              {72, rules.Fastighetsel_Belysning_Andel},
                              {130, rules.Frikyla_ÄrVärde},
                              {160, rules.Luftflöde_DVUT_Eget},
                              {168, rules.Luftflöde_Eget},
                              {228, check.Värme_Varmvatten_ÄrVärde},
                              {250, rules.Primärenergifaktor_Ort},
                              {266, check.Primärenergifaktor_Värme_TOT(Värmetyp::Radiators)},
                              {302, check.Byggnadens_primärenergital}})
        EXPECT_EQ(valueAt<float>(bytes, offset), value) << offset;
}

TEST(RuleBlock, OlderLayoutsLackTheHeadAndAsARuleThePrimaryEnergy) {
    const QByteArray bytes = blockBytes(variedRules());
    // Without its first two bytes the block still gives the whole record, provided the caller
    // tells that the primary energy is there.
    EXPECT_EQ(readBlock<BBR_Class>(bytes.mid(2), 201605, OldRuleBlock{.hasPrimaryEnergy = true}),
              variedRules());

    // Bytes 2 to 245 end before the site factor at 250, so that factor comes from the caller and
    // the other primary energy factors are read as 1.
    const auto old = readBlock<BBR_Class>(bytes.mid(2, 244), 201611, OldRuleBlock{.siteFactor = 1.3f});
    EXPECT_EQ(old.Version, 25);
    EXPECT_EQ(old.Primärenergifaktor_Ort, 1.3f);
    EXPECT_EQ(old.lastCheck.Primärenergifaktor_Kyla, 1);
    EXPECT_EQ(old.lastCheck.Primärenergifaktor_Värme_PE(Värmetyp::HotWater), 1);
}

TEST(RuleBlock, ACutBlockIsAnErrorAndABenVersionBelowOneIsNone) {
    // One byte short of 306 is enough to be refused.
    EXPECT_THROW(readBlock<BBR_Class>(blockBytes(BBR_Class{}).left(305)), FileError);
    BBR_Class rules;
    rules.BenVersion = 0.5f;
    EXPECT_EQ(readBlock<BBR_Class>(blockBytes(rules)).BenVersion, 0);
}

TEST(RuleRecord, ResetKeepsTheFactorsAndTheFreeCooling) {
    BBR_Class rules = variedRules();
    rules.Atemp_LägenhetMax = 42;
    rules.BEN.AntalLägenheter(2) = 3;
    // A reset is partial: the version goes to 24 and the limits of the last check to 0, but the
    // flats, the largest flat area and the figures below must survive.
    rules.reset();
    EXPECT_EQ(rules.Atemp_LägenhetMax, 42);
    EXPECT_EQ(rules.BEN.AntalLägenheter(2), 3);
    EXPECT_EQ(rules.Version, 24);
    EXPECT_EQ(rules.lastCheck.SpecifikEnergi_Max, 0);
    EXPECT_EQ(rules.Frikyla_ÄrVärde, variedRules().Frikyla_ÄrVärde);
    EXPECT_EQ(rules.lastCheck.Primärenergifaktor_Värme_PE,
              variedRules().lastCheck.Primärenergifaktor_Värme_PE);
}

TEST(RuleRecord, BuildingCodesHaveNames) {
    EXPECT_EQ(buildingCode(2, true, false), 310);
    EXPECT_EQ(ByggnadsNamn(310), "Lokal");
    EXPECT_EQ(ByggnadsNamn(201), "Flerbostadshus med små lägenheter, Eluppvärmt");
    EXPECT_EQ(ByggnadsNamn(-5), "Byggnadstyp:-5");
}

// The rule settings' OK takes the window's record, but the tenants' electricity of the last check stays.
TEST(RuleRecord, ACopyKeepsItsOwnTenantsElectricity) {
    BBR_Class global;
    // Both records hold parts that add up to their totals, 10 + 15 + 5 = 30 here and 1 + 2 + 3 = 6
    // in the other, so a copy that took only some of the four would leave a sum that does not fit.
    global.lastCheck.Brukarel_Belysning_ÄrVärde = 10;
    global.lastCheck.Brukarel_Maskiner_ÄrVärde = 15;
    global.lastCheck.Brukarel_Extra_ÄrVärde = 5;
    global.lastCheck.Brukarel_ÄrVärde = 30;
    BBR_Class working;
    working.Version = 22;
    working.Zon = 3;
    working.Fastighetsel_Belysning = 4;
    working.lastCheck.Fastighetsel_ÄrVärde = 7;
    working.lastCheck.Brukarel_Belysning_ÄrVärde = 1;
    working.lastCheck.Brukarel_Maskiner_ÄrVärde = 2;
    working.lastCheck.Brukarel_Extra_ÄrVärde = 3;
    working.lastCheck.Brukarel_ÄrVärde = 6;
    global.CopyOf(working);
    EXPECT_EQ(global.Version, 22);
    EXPECT_EQ(global.Zon, 3);
    EXPECT_EQ(global.Fastighetsel_Belysning, 4);
    // Only the tenants' figures are held back; the property's electricity of the same check is
    // copied.
    EXPECT_EQ(global.lastCheck.Fastighetsel_ÄrVärde, 7);
    EXPECT_EQ(global.lastCheck.Brukarel_Belysning_ÄrVärde, 10);
    EXPECT_EQ(global.lastCheck.Brukarel_Maskiner_ÄrVärde, 15);
    EXPECT_EQ(global.lastCheck.Brukarel_Extra_ÄrVärde, 5);
    EXPECT_EQ(global.lastCheck.Brukarel_ÄrVärde, 30);
}

// The names are the same in every language.
TEST(RuleRecord, VersionsHaveNames) {
    InEnglish english;
    EXPECT_EQ(VersionsNamn(16), "SVERIGE BBR 16(2010)");
    EXPECT_EQ(VersionsNamn(19), "SVERIGE BBR 19(2011)");
    EXPECT_EQ(VersionsNamn(22), "SVERIGE BBR 22(2015)");
    EXPECT_EQ(VersionsNamn(25), "SVERIGE BBR 25(2017)");
    EXPECT_EQ(VersionsNamn(26), "SVERIGE BBR 26(2018)");
    // 15 gives an empty name but 23 a text saying that the version is unknown, so callers cannot
    // test for emptiness alone.
    EXPECT_EQ(VersionsNamn(15), "");
    EXPECT_EQ(VersionsNamn(23), "Okänd version");
    // The settings list them with a blank before the year, so that the number stands alone in the entry.
    EXPECT_EQ(ruleVersionEntry(19), "SVERIGE BBR 19 (2011)");
    EXPECT_EQ(Get_BBR_VersionfromText("SVERIGE BBR 19 (2011)"), 19);
    // Without the blank, 19 is joined to the year and is not found as a number of its own; the
    // answer is then 24.
    EXPECT_EQ(Get_BBR_VersionfromText("SVERIGE BBR 19(2011)"), 24);
    // Both numbers stand alone here and 16 is the answer, so the first one in the text does not
    // decide.
    EXPECT_EQ(Get_BBR_VersionfromText(" 22 and 16 "), 16);
    for (int version : ruleVersions) EXPECT_EQ(Get_BBR_VersionfromText(ruleVersionEntry(version)), version);
}

// Each edition holds its own name beside the names of the versions that share its limits.
TEST(RuleRecord, EditionsHaveTheirOwnNamesAndNumbers) {
    InEnglish english;
    const std::array<std::tuple<RuleEdition, int, QString>, 4> editions{{
        {RuleEdition::BBR16, 16, "SVERIGE BBR 16(2015)"},
        {RuleEdition::BBR19, 19, "SVERIGE BBR 19(2015)"},
        {RuleEdition::BBR22, 22, "SVERIGE BBR 22(2015)"},
        {RuleEdition::BBR25, 25, "SVERIGE BBR 25(2017)"},
    }};
    for (const auto& [edition, number, name] : editions) {
        EXPECT_EQ(identityOf(edition).Namn, name);
        EXPECT_EQ(identityOf(edition).Version, number);
        EXPECT_EQ(editionOf(number), edition);
    }
    EXPECT_EQ(VersionsNamn(16), "SVERIGE BBR 16(2010)") << "the record's version keeps its own year";
}

TEST(RuleRecord, ZonesAndBuildingTypesOutsideTheEditionAreNamedByTheirNumber) {
    EXPECT_EQ(ZonNamn(RuleEdition::BBR22, 4), "IV");
    // This edition has no fourth zone, so the number is shown as it was given.
    EXPECT_EQ(ZonNamn(RuleEdition::BBR19, 4), "klimatzon:4");
    EXPECT_EQ(ZonNamn(RuleEdition::BBR25, 0), "klimatzon:0");
    // Building types are counted from 0 but shown from 1, so index 2 reads as 3 and index -1 as 0.
    EXPECT_EQ(BuildNamn(RuleEdition::BBR16, 2), "Byggnadstyp:3");
    EXPECT_EQ(BuildNamn(RuleEdition::BBR22, -1), "Byggnadstyp:0");
}

TEST(StandardRules, TheFileCarriesAllButAFewFigures) {
    // A file left by an earlier run would make the first load succeed.
    QFile::remove(standardRulesPath());
    BBR_Class loaded;
    EXPECT_FALSE(loadStandardRules(loaded));

    BBR_Class saved = variedRules();
    saved.Primärenergifaktor_Ort = geographicFactorOfSite;
    // A value unlike the saved one, so that the load has to replace it.
    loaded.Primärenergifaktor_Ort = 1.5f;
    saveStandardRules(saved);
    const QByteArray bytes = readFile(standardRulesPath());
    EXPECT_EQ(bytes.count("</>\r\n"), 80);
    // The letter ä is the single byte E4, as in Latin-1; in UTF-8 it would take two bytes and the
    // tag would not match.
    EXPECT_TRUE(bytes.contains("\r\n<UM_Godk\xE4nd>True</>\r\n"));

    ASSERT_TRUE(loadStandardRules(loaded));
    StoredRuleFigures& check = saved.lastCheck;
    // The file leaves these figures out and the loaded record has them at 0, so they are cleared
    // in the saved one as well, after saving and before comparing.
    saved.Frikyla_ÄrVärde = check.Effekt_MaxInstallerad_UtanTillägg = check.Brukarel_ÄrVärde = 0;
    check.Brukarel_Maskiner_ÄrVärde = check.Brukarel_Belysning_ÄrVärde = check.Brukarel_Extra_ÄrVärde = 0;
    EXPECT_EQ(loaded, saved);
}

TEST(StandardRules, OnlyLinesWithAnExactTagAndAValueCount) {
    BBR_Class rules;
    rules.A_Temp = 100;
    // The later ZON line wins and its 2,5 becomes 2. The tag in other case, the one never closed
    // and the one without a value leave no trace. Comma and point both work as decimal sign, and
    // what follows a second > is dropped, so 1.25>7 gives 1.25.
    LoadTextFile(
        "<ZON>4</>\n<ZON>2,5</>\r\n<Zon>3</>\n<Version\n<A_Temp></>\n<Luftflöde_DVUT_Övergräns>9</>\n"
        "<Luftflöde_Eget>1,25</>\n<Luftflöde_DVUT_Eget>1.25>7</>",
        rules);
    BBR_Class expected;
    expected.Zon = 2;
    expected.Luftflöde_Eget = expected.Luftflöde_DVUT_Eget = 1.25f;
    // The area of 100 set beforehand is gone as well: loading does not build on what the record
    // held.
    EXPECT_EQ(rules, expected);

    // 70000 is more than a 16-bit number holds. The valid area before it must not reach the record
    // either, so a failed load changes nothing.
    EXPECT_THROW(LoadTextFile("<A_Temp>5</>\n<ZON>70000</>", rules), FileError);
    EXPECT_EQ(rules, expected);
}

TEST(PassiveHouseBlock, HasItsLayoutAndComesBackUnchanged) {
    const FEBY12_class criteria = variedPassiveHouse();
    const QByteArray bytes = blockBytes(criteria);
    ASSERT_EQ(bytes.size(), 258);
    EXPECT_EQ(readBlock<FEBY12_class>(bytes), criteria);
    EXPECT_EQ(valueAt<std::int16_t>(bytes, 0), -1);
    // Offsets are written as the start of a part plus the place within it. The parts start at 34,
    // 66 and 162, and the last one has 258 - 162 = 96 bytes, as many as lie between 66 and 162.
    EXPECT_EQ(valueAt<float>(bytes, 34 + 6), criteria.Nollenergihus.E_fjv_.Från);
    EXPECT_EQ(valueAt<std::int16_t>(bytes, 66 + 22), 1);
    EXPECT_EQ(valueAt<float>(bytes, 66 + 56), criteria.Passivhus.OBalans_LäckageFlöde);
    EXPECT_EQ(valueAt<float>(bytes, 162 + 84), criteria.Minienergihus.E_kyla_);
}
