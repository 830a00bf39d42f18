/*
 * Covers the file that links climate sites to their station and zone, and the rule sets kept in
 * the same Swedish_Roules_Class. Link lists are written to a fresh folder or taken from the
 * shipped one, read back with LoadLinkFile and searched by site number, while RecordedMessages
 * collects what the user would be told. The rule-set tests set building type, heating and area on
 * one object and compare the energy limits it returns, where -999 stands for a combination without
 * a limit. Their order matters, since later expectations build on values set earlier in the same
 * test.
 */
#include "project/rules/standard_links.h"

#include <gtest/gtest.h>

#include "core/binary_filing.h"
#include "platform/files.h"
#include "project/rules/legacy_rules.h"
#include "support/common/recorded_messages.h"
#include "support/common/sandbox.h"

TEST(StandardLinks, ShippedClimatesHaveTheirStationAndZone) {
    RecordedMessages messages;
    const Swedish_Roules_Class links = LoadLinkFile({shippedClimateFolder()}, messages);
    EXPECT_TRUE(messages.told.isEmpty());
    constexpr int expected[][3] = {{37405, 19, 3}, {37416, 12, 3}, {5, 6, 1}, {57402, 15, 2}};
    for (const auto& [site, station, zone] : expected) {
        ASSERT_TRUE(links.find(site)) << site;
        EXPECT_EQ(links.find(site)->FEBY_Index, station);
        EXPECT_EQ(links.find(site)->BBR19Zon, zone);
    }
    EXPECT_FALSE(links.find(337418));
}

// Reading stops at the first link that is not the next one, and keeps those before it.
TEST(StandardLinks, TheCountMayBeOfAnyNumberTypeAndALinkOutOfOrderEndsTheList) {
    const QString folder = freshFolder();
    RecordedMessages messages;
    const auto linksRead = [&](float count, std::initializer_list<std::int16_t> numbers) {
        BinaryWriter file;
        // The count goes in as a float although it is a whole number, so the reader has to accept
        // it in a type other than an integer one.
        file(std::int16_t{4}, count);
        std::int32_t site = 100;
        // Sites are numbered 101, 102 and so on in the order written, independently of the link
        // number stored with them.
        for (std::int16_t number : numbers) FileLink_Class{.IdNr = ++site}.StoreFile(file, number);
        file(std::int16_t{0});
        writeFile(folder + '/' + standardLinkFile, file.bytes());
        return LoadLinkFile({folder}, messages);
    };
    EXPECT_TRUE(LoadLinkFile({folder}, messages).FileLink.empty());
    EXPECT_EQ(messages.told.value(0), "Kan inte hitta klimat länk fil!");
    EXPECT_EQ(linksRead(1, {1}).FileLink.size(), 1u);
    // Site 102 carries link number 3 where 2 is due, so reading ends there. Site 103 is not
    // reached either, although its own number is the missing 2.
    const Swedish_Roules_Class broken = linksRead(3, {1, 3, 2});
    ASSERT_EQ(broken.FileLink.size(), 1u);
    EXPECT_TRUE(broken.find(101));
    EXPECT_FALSE(broken.find(102));
    EXPECT_EQ(messages.told.size(), 1) << "a link out of order is no damage to warn of";
    // A count far beyond what the file holds is treated as damage, unlike a link out of order:
    // even the one good link is dropped and the user gets a second message.
    EXPECT_TRUE(linksRead(1e9f, {1}).FileLink.empty());
    EXPECT_EQ(messages.told.size(), 2);
}

TEST(StandardLinks, AreWrittenWhereTheUserIsToldAndFoundByTheirPlace) {
    Swedish_Roules_Class links;
    // GetIndex counts from 1 and returns the first match, so 7 is found at 1 and not at 3. The
    // number 999'999 is answered with -1 although it stands fourth in the list.
    links.FileLink = {{.IdNr = 7}, {.IdNr = 9}, {.IdNr = 7}, {.IdNr = 999'999}};
    links.BBR_Ask = 3;
    EXPECT_EQ(links.GetIndex(7), 1);
    EXPECT_EQ(links.GetIndex(9), 2);
    EXPECT_EQ(links.GetIndex(999'999), -1);
    EXPECT_EQ(links.GetIndex(8), -1);

    const QString folder = freshFolder();
    RecordedMessages messages;
    QString path = folder + '/' + standardLinkFile;
    writeFile(path, QByteArray(1000, 'x'));
    StoredLinkFile(links, path, messages);
    EXPECT_LT(readFile(path).size(), 1000) << "no tail of the longer file before";
    EXPECT_EQ(messages.told.value(0), "Filen lagras i mapp " + path);
    const Swedish_Roules_Class read = LoadLinkFile({folder}, messages);
    EXPECT_EQ(read.FileLink, links.FileLink);
    EXPECT_EQ(read.BBR_Ask, 3);
    // Still the single message from storing: reading an intact file tells the user nothing.
    EXPECT_EQ(messages.told.size(), 1);
}

TEST(RuleSets, HaveTheirNamesAndTheLimitsOfTheOlderRules) {
    Swedish_Roules_Class rules;
    EXPECT_EQ(rules.RouleName(4), "SVERIGE BBR 21 (2014)");
    rules.PreliminärText = " prel.";
    EXPECT_EQ(rules.RouleName(4), "SVERIGE BBR 21 (2014 prel.)");
    EXPECT_EQ(rules.RouleName(1), "SVERIGE BBR 16 (2010)");
    EXPECT_EQ(rules.RouleName(6), "PassivhusFEBY12");
    EXPECT_EQ(rules.RouleName(9), "nr9 är icke implementerat!");
    EXPECT_EQ(rules.RouleNameShort(2), "BBR 19\r(2012)");
    EXPECT_EQ(rules.RouleNameShort(7), "Nollenergi\rFEBY12");
    EXPECT_EQ(rules.RouleNameShort(-1), "nr-1 är icke implementerat!");

    using R = Swedish_Roules_Class;
    // The additions start above 130 in the fourth argument and 0.35 in the fifth: 200 leaves 70
    // and 0.5 leaves 0.15, so the limit is 95 + 2.45 + 0.9 = 98.35. The next call sits exactly on
    // both thresholds and gets the bare 95.
    EXPECT_DOUBLE_EQ(R::MaxEnergy_BBR16(2, 0, true, 200, 0.5), 95 + 0.035 * 70 + 0.03 * 0.15 * 200);
    EXPECT_DOUBLE_EQ(R::MaxEnergy_BBR16(2, 0, true, 130, 0.35), 95);
    EXPECT_DOUBLE_EQ(R::MaxEnergy_BBR16(0, 1, true, 200, 0.5), 55 + 0.025 * 70);
    EXPECT_DOUBLE_EQ(R::MaxEnergy_BBR16(1, 0, false, 500, 2), 120);
    EXPECT_DOUBLE_EQ(R::MaxEnergy_BBR19(0, 1, false, 5000, 1), 90);
    EXPECT_DOUBLE_EQ(R::MaxEnergy_BBR19(2, 0, false, 50, 1), 120);
    // An index outside its table gives -999 instead of reading past the end: 3 as first argument
    // here, 2 as second argument in the next call.
    EXPECT_DOUBLE_EQ(R::MaxEnergy_BBR19(3, 0, true, 50, 1), -999);
    EXPECT_DOUBLE_EQ(R::MaxEnergy_BBR19(0, 2, false, 50, 1), -999);
    EXPECT_DOUBLE_EQ(rules.MaxEnergy_BBR15(1, 0), 130);
    EXPECT_DOUBLE_EQ(rules.MaxEnergy_BBR15(2, 0), -999);

    rules.setElectricHeat(true);
    EXPECT_EQ(rules.CountUppOfCoolMashine, 1);
    // The building type has no effect on the count while electric heating is on. Only when that is
    // switched off, with type 1 still set, does the count become 3.
    rules.setBuildingType(1);
    EXPECT_EQ(rules.CountUppOfCoolMashine, 1);
    rules.setElectricHeat(false);
    EXPECT_EQ(rules.CountUppOfCoolMashine, 3);

    rules.AreaATemp = 200, rules.OutdoorAirFlow_ = 0.5, rules.SiteIndex_ = 0, rules.RouleIndex_ = 3;
    // The pair is copied and not const because MaxAloud_Energy can write to its argument, as the
    // call with -1 below shows. The limits hold for the state built up so far: building type 1
    // without electric heating.
    for (auto [set, limit] :
         {std::pair{0, 110.0}, {1, 110.0}, {2, 90.0}, {4, 90.0}, {5, -999.0}, {8, -999.0}}) {
        EXPECT_EQ(rules.MaxAloud_Energy(set), limit) << set;
    }
    // A -1 asks for the set held in RouleIndex_, and the variable comes back with that number,
    // here 3.
    int chosen = -1;
    EXPECT_EQ(rules.MaxAloud_Energy(chosen), 90);
    EXPECT_EQ(chosen, 3);

    EXPECT_EQ(R::MaxVFT_FEB12(2), 0);
    EXPECT_EQ(R::MaxEnergyAdj_Passivhus_FEB12(3), -999);
    EXPECT_FALSE(rules.FEBY12_Passivhus(0));
    EXPECT_FALSE(rules.FEBY12_Nollenergihus(0));
    EXPECT_EQ(rules.ViewedDiagram(3, 1), 7);
    EXPECT_EQ(rules.ViewedDiagram(0, 2), 0);
}

TEST(RuleSets, TakeTheChoicesOfTheOlderRuleReport) {
    LegacyRules legacy;
    legacy.BBRMinne = {.lightingShare = 40,
                       .machineShare = 25,
                       .installedElectricPower = 6,
                       .version = 2,
                       .electricHeating = true,
                       .ownMeanAirFlow = 0.45f};
    legacy.BBR_Text = {.buildingCode = 1, .zone = 2};
    Swedish_Roules_Class rules;
    // Set beforehand to show that Set_from_old clears it: it is 0 afterwards.
    rules.OperationTime = 5;
    rules.Set_from_old(legacy, 320);
    EXPECT_TRUE(rules.ElectricHeat());
    EXPECT_EQ(rules.CountUppOfCoolMashine, 1);
    EXPECT_EQ(rules.BuildingType(), 1);
    EXPECT_EQ(rules.SiteIndex_, 2);
    // Shares change from per cent to fractions on the way, 40 to 0.4 and 25 to 0.25.
    EXPECT_DOUBLE_EQ(rules.LightPart, 0.4);
    EXPECT_DOUBLE_EQ(rules.AuxPart_, 0.25);
    EXPECT_EQ(rules.AreaATemp, 320);
    EXPECT_FLOAT_EQ(rules.OutdoorAirFlow_, 0.45f);
    EXPECT_EQ(rules.RouleIndex_, 2);
    EXPECT_EQ(rules.OperationTime, 0);
    EXPECT_EQ(rules.InstalledElecticalHeat_, 6);
}
