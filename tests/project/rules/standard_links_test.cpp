#include "project/rules/standard_links.h"

#include <gtest/gtest.h>

#include "core/binary_filing.h"
#include "platform/files.h"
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
        file(std::int16_t{4}, count);
        std::int32_t site = 100;
        for (std::int16_t number : numbers) FileLink_Class{.IdNr = ++site}.StoreFile(file, number);
        file(std::int16_t{0});
        writeFile(folder + '/' + standardLinkFile, file.bytes());
        return LoadLinkFile({folder}, messages);
    };
    EXPECT_TRUE(LoadLinkFile({folder}, messages).FileLink.empty());
    EXPECT_EQ(messages.told.value(0), "Kan inte hitta klimat länk fil!");
    EXPECT_EQ(linksRead(1, {1}).FileLink.size(), 1u);
    const Swedish_Roules_Class broken = linksRead(3, {1, 3, 2});
    ASSERT_EQ(broken.FileLink.size(), 1u);
    EXPECT_TRUE(broken.find(101));
    EXPECT_FALSE(broken.find(102));
    EXPECT_EQ(messages.told.size(), 1) << "a link out of order is no damage to warn of";
    EXPECT_TRUE(linksRead(1e9f, {1}).FileLink.empty());
    EXPECT_EQ(messages.told.size(), 2);
}
