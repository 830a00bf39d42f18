#include "core/binary_filing.h"

#include <gmock/gmock.h>

#include "core/filing_steps.h"
#include "core/stored_string.h"
#include "support/common/sandbox.h"
#include "support/common/time_budget.h"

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

/// A carriage return and line feed make one break first, then a line feed and carriage return, then each
/// alone.
TEST(BinaryFiling, LineBreaksArePairedCarriageReturnFirst) {
    const QList<std::pair<QString, QString>> cases{{"x\r\n\r\ny", "x\n\ny"},
                                                   {"a\n\rb", "a\nb"},
                                                   {"a\rb\nc", "a\nb\nc"},
                                                   {"\n\r\n\r", "\n\n\n"},
                                                   {"\n\r\n", "\n\n"}};
    for (const auto& [text, back] : cases) {
        BinaryWriter writer;
        WriteCodedLines(writer, text);
        EXPECT_EQ(writer.bytes().size(), codedLinesBytes(text)) << text.toStdString();
        BinaryReader reader(writer.bytes());
        EXPECT_EQ(ReadCodedLines(reader), back) << text.toStdString();
    }
}

// Plain notes of three million lines, as much as a project file holds of them, took 0.8 s to file and 2.8 s
// to read back: each line break was put in by a search of the whole text, and each character read was a
// text of its own.
TEST(BinaryFiling, TextsOfMillionsOfLinesAreFiledAndReadInOnePass) {
    const QString lines = QString("rad\r\n\n\r\rslut\n").repeated(580'000);
    const QString back = QString("rad\n\n\nslut\n").repeated(580'000);
    EXPECT_EQ(codedLinesBytes(lines), 2 * (QString("rad</br></br></br>slut</br>").size() * 580'000 + 1));
    const ProcessorClock clock;
    BinaryWriter writer;
    WriteCodedLines(writer, lines);
    EXPECT_EQ(writer.bytes().size(), codedLinesBytes(lines));
    BinaryReader reader(writer.bytes());
    EXPECT_EQ(ReadCodedLines(reader), back);
    EXPECT_LT(clock.elapsed(), timeBudget(1000));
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
