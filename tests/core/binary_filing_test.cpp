#include "core/binary_filing.h"

#include <gmock/gmock.h>

#include "core/filing_steps.h"
#include "core/stored_string.h"
#include "support/common/sandbox.h"

TEST(BinaryFiling, ValuesHaveFixedWidthsAndTextsTheirOwnCode) {
    BinaryWriter writer;
    writer(201621.f, true, std::int32_t{1}, QString("Aå€\t"));
    EXPECT_EQ(writer.bytes().toHex(),
              "40e54448"
              "ffff"
              "01000000"
              "41001a0087007e000000");
}

TEST(BinaryFiling, TextsComeBack) {
    BinaryWriter writer;
    writer(QString("Räksmörgås ÅÄÖ é m² €"));
    WriteCodedLines(writer, "one\r\ntwo\nthree");
    writer(std::int16_t{'a' + 128 * 27}, std::int16_t{0});
    BinaryReader reader(writer.bytes());
    EXPECT_EQ(reader.next<QString>(), "Räksmörgås ÅÄÖ é m² €");
    EXPECT_EQ(ReadCodedLines(reader), "one\ntwo\nthree");
    EXPECT_EQ(reader.next<QString>(), "aä");
    EXPECT_TRUE(reader.atEnd());
}

TEST(BinaryFiling, DamageIsAnError) {
    const auto reader = [](const char* hex) { return BinaryReader(QByteArray::fromHex(hex)); };
    std::int16_t count = 0;
    EXPECT_THROW(reader("4100").next<QString>(), FileError);
    EXPECT_THROW(reader("0000c07f").next<float>(), FileError);
    EXPECT_THROW(reader("e603").checkWord(std::int16_t{999}), FileError);
    EXPECT_THROW(reader("1a00").bounded(count, 0, 25, "count"), FileError);
}

TEST(BinaryFiling, ARealSwitchIsOnOnlyAtOne) {
    BinaryWriter writer;
    writer(1.f, 0.999f, -1.f);
    BinaryReader reader(writer.bytes());
    for (const bool expected : {true, false, false}) {
        bool on = !expected;
        fileSwitchAtOne(reader, on);
        EXPECT_EQ(on, expected);
    }
    BinaryWriter written;
    for (const bool on : {true, false}) fileSwitchAtOne(written, on);
    EXPECT_EQ(written.bytes().toHex(), "0000803f00000000");
}
