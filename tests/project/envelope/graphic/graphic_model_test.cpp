#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "core/coded_text.h"
#include "platform/files.h"
#include "project/envelope/graphic/envelope_review.h"
#include "project/envelope/graphic/graphic_model_file.h"
#include "support/common/sandbox.h"
#include "support/common/scoped_language.h"
#include "support/common/time_budget.h"
#include "support/records/block_bytes.h"
#include "support/records/varied_graphic_model.h"

namespace {

/// Texts and numbers as a section holds them.
template <class... Values>
QByteArray coded(const Values&... values) {
    BinaryWriter file;
    const auto put = [&]<class T>(const T& value) {
        if constexpr (std::is_arithmetic_v<T>)
            file(value);
        else
            WriteCodedText(file, value);
    };
    (put(values), ...);
    return file.bytes();
}

using Short = std::int16_t;

QByteArray head() {
    return coded("A1", "", std::int32_t{0}, Short{250}, Short{0}, "") + QByteArray(22, 0) + coded("", "", "");
}

/// A section of `items`, with its head and end.
QByteArray sectionOf(const QByteArray& items) { return head() + items + coded("EndQH5ArchFile"); }

QH5ArchFile readItems(const QByteArray& items) { return readBlock<QH5ArchFile>(sectionOf(items)); }

}  // namespace

TEST(GraphicSection, ComesBackUnchanged) {
    QH5ArchFile large;
    large.Cube.resize(400);
    const QString path = freshFolder() + "/hus.qh5_graph";
    for (const QH5ArchFile& model : {QH5ArchFile{}, variedGraphicModel(), large}) {
        saveGraphicModel(model, path);
        EXPECT_EQ(loadGraphicModel(path), model);
    }
}

// A review flag is ticked at 1 only; a 2 that a file holds reads as unticked and is written back as 2.
TEST(GraphicSection, AReviewFlagIsTickedAtOneOnlyAndWrittenBackAsRead) {
    QH5ArchFile model;
    model.Rev.RevideratData(8).setStored(2);  // the south wall's U-value
    model.Rev.RevideratData(9).setStored(1);
    const QH5ArchFile read = readBlock<QH5ArchFile>(blockBytes(model));
    EXPECT_EQ(read.Rev.RevideratData(8).stored(), 2);
    EXPECT_EQ(blockBytes(read), blockBytes(model));
    const EnvelopeReview review = startReview(GraphResultClass{}, read.Rev);
    EXPECT_FALSE(review.ticked.at(8));
    EXPECT_TRUE(review.ticked.at(9));
}

TEST(GraphicSection, AReadModelIsLockedWhateverTheFileHeld) {
    for (const std::int32_t held : {0, 1, 7}) {
        QH5ArchFile model;
        model.terms.LockMall = held;
        EXPECT_EQ(readBlock<QH5ArchFile>(blockBytes(model)).terms.LockMall, 1) << held;
    }
    EXPECT_EQ(readItems(coded("LockMall", std::int32_t{0})).terms.LockMall, 1);
}

TEST(GraphicSection, ThePasswordIsScrambledIntoTwentyTwoBytesAndLosesTwoOfItsTwentyFourCharacters) {
    // An empty password is 24 fillers, which scramble to bytes of 0; read back, two of them are another
    // character.
    QH5ArchFile empty;
    empty.terms.Password = "";
    EXPECT_EQ(blockBytes(empty).left(head().size()), head());
    EXPECT_EQ(blockBytes(QH5ArchFile{}).left(head().size()), head());
    const QString none = readBlock<QH5ArchFile>(blockBytes(empty)).terms.Password;
    EXPECT_EQ(none.size(), 24);
    EXPECT_EQ(none.count(none[1]), 22);
    EXPECT_EQ(none, QH5ArchFile{}.terms.Password);
    const QString full = "abcdefghijklmnopqrstuvwx";
    QH5ArchFile model;
    model.terms.Password = full;
    const QString back = readBlock<QH5ArchFile>(blockBytes(model)).terms.Password;
    ASSERT_EQ(back.size(), 24);
    int lost = 0;
    for (int i = 0; i < 24; ++i) lost += back[i] != full[i];
    EXPECT_EQ(lost, 2);

    QString password = "short";
    const QString scrambled = Chiff("Save", password);
    EXPECT_EQ(password.size(), 24) << "padded in place";
    EXPECT_EQ(scrambled.size(), 24);
    QString unscrambled = scrambled;
    EXPECT_EQ(Chiff("Read", unscrambled), password);
    EXPECT_EQ(unscrambled, password);
    QString untouched = "short";
    EXPECT_EQ(Chiff("save", untouched), "");
    EXPECT_EQ(untouched, "short");
}

TEST(GraphicSection, IsWrittenAsTaggedRecords) {
    QH5ArchFile model;
    model.Leakage = {{.MyNr = 1, .Name = "Tät"}};
    const QByteArray bytes = blockBytes(model);
    EXPECT_TRUE(bytes.startsWith(head() + coded("Multi-Steps,Description", Short{0}, Short{11})));
    EXPECT_TRUE(
        bytes.contains(coded("LeakageList", Short{1}, "1", "ConstructData", Short{40}, "Name", "Tät", "Data1",
                             0.1f, "Data2", 0.2f, "LDEnd", "Verification", "MyNr", Short{0}, "Name",
                             "New GraphResultClass", "New GraphResultClass:Fasad:0", "Name")));
    EXPECT_TRUE(bytes.endsWith(coded("Multi-Steps,CombiData", Short{1}, Short{0}, "EndQH5ArchFile")));
}

TEST(GraphicSection, TagsMayBeMissingUnknownOrInAnotherOrder) {
    const QH5ArchFile model = readItems(coded("Lot_Width", 30.0f, "Unknown", "CubeList", Short{1}, "7", "",
                                              Short{500}, "YL", 4.0f, "Height", 3.0f, "BPEnd7"));
    EXPECT_EQ(model.lot.Lot_Width, 30);
    EXPECT_EQ(model.Cube, (std::vector<CubeClass>{{.MyNr = 7, .YL = 4, .Height = 3}}));
    EXPECT_EQ(model.Construct.size(), 1u);
    EXPECT_TRUE(model.Leakage.empty());
}

TEST(GraphicSection, ReadingOverAModelKeepsNothingOfIt) {
    QH5ArchFile model = variedGraphicModel();
    model.lot.Lot_Width = 30;
    model.lot.Lot_Grid = 0.5f;
    model.Description(3) = "Kontor";
    model.terms.FileId = "Mall 12";
    model.terms.SubName = "Anna";
    model.Rev.RevideratData(8).setStored(1);
    model.CombiData = {4, 2};
    BinaryReader file(sectionOf(coded("Lot_Length", 40.0f)));
    read(file, model);
    QH5ArchFile fresh = readItems({});
    fresh.lot.Lot_Length = 40;
    EXPECT_EQ(model, fresh);
    EXPECT_EQ(model.lot.Lot_Width, 100);
    EXPECT_EQ(model.lot.Lot_Grid, 0.1f);
    EXPECT_TRUE(model.Description(3).isEmpty());
    EXPECT_TRUE(model.terms.FileId.isEmpty());
    EXPECT_TRUE(model.CombiData.empty());
}

TEST(GraphicSection, DamageIsAnError) {
    for (const QByteArray& items : {
             coded("CubeList", Short{1000}),
             coded("LeakageList", Short{-1}),
             coded("Multi-Steps,Description", Short{0}, Short{12}),
             coded("CubeList", Short{1}, "x", "", Short{500}, "BPEndx"),
             coded("CubeList", Short{1}, "1", "", Short{500}, "BPEnd2"),
             coded("Unknown").repeated(400),
         })
        EXPECT_THROW(readItems(items), FileError);

    const QByteArray bytes = blockBytes(variedGraphicModel());
    try {  // the reader's own message, in Swedish whatever the language
        const InEnglish english;
        readBlock<QH5ArchFile>(coded("A2") + bytes.mid(3));
        ADD_FAILURE() << "read";
    } catch (const FileError& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()), "Detta är ej en giltig QH5Arch fil. A2");
    }
    const QString longId = "A2" + QString(60, 'x');  // the whole id read, however long
    try {
        readBlock<QH5ArchFile>(coded(longId) + bytes.mid(3));
        ADD_FAILURE() << "read";
    } catch (const FileError& error) {
        EXPECT_EQ(QString::fromUtf8(error.what()), "Detta är ej en giltig QH5Arch fil. " + longId);
    }
    for (qsizetype size = 0; size < bytes.size() - 1; size += 97)
        EXPECT_THROW(readBlock<QH5ArchFile>(bytes.left(size)), FileError) << size;
}

TEST(GraphicSection, ALongNameAmongManyUnknownTagsIsReadQuickly) {
    // 50 000 unknown tags in a verification record named by 20 000 letters are passed over up to its end tag,
    // however many there are.
    const QString name(20'000, 'n');
    QElapsedTimer clock;
    clock.start();
    const QH5ArchFile model = readItems(coded("Verification", "MyNr", Short{0}, "Name", name) +
                                        coded("?").repeated(50'000) + coded("GPCverEnd"));
    EXPECT_LT(clock.elapsed(), timeBudget(1000));
    EXPECT_EQ(model.Rev.Name, name);
}

// The sides' tags are made of the record's name once, not again for every tag met: a name of 60 000 letters
// among 900 unknown tags would otherwise be copied more than five thousand times in each reading.
TEST(GraphicSection, ALongNameAmongManyUnknownTagsIsReadInLinearTime) {
    const QString name(60'000, 'n');
    const QByteArray items =
        coded("Verification", "Name", name) + coded("?").repeated(900) + coded("GPCverEnd");
    const ProcessorClock clock;
    for (int reading = 0; reading < 20; ++reading) ASSERT_EQ(readItems(items).Rev.Name, name);
    EXPECT_LT(clock.elapsed(), timeBudget(100)) << "twenty readings";
}

TEST(GraphicSection, DamageIsToldByThePartOfTheModel) {
    const auto told = [](const QByteArray& items) {
        try {
            readItems(items);
        } catch (const FileError& error) {
            return error.message().section(" (", 0, 0);
        }
        return QString();
    };
    EXPECT_EQ(told(coded("CubeList", Short{1}, "1", "", Short{500}, "Name", "A")),
              "Den grafiska modellen är skadad: en byggnadskropp tar inte slut där den ska.");
    EXPECT_EQ(told(coded("Verification", "MyNr", Short{0})),
              "Den grafiska modellen är skadad: kontrollen av modellen tar inte slut där den ska.");
}

// A list read from its first index to its last: the list is as long as the last index, elements below 1 are
// passed over and those below the first index stay new. A surface record whose budget is negative ends after
// its first tag.
TEST(GraphicSection, ListsRunFromTheirFirstIndexAndANegativeBudgetEndsASurfaceAfterOneTag) {
    EXPECT_EQ(readItems(coded("Multi-Steps,CombiData", Short{1}, Short{2}, Short{4}, Short{5})).CombiData,
              (std::vector<Short>{4, 5}));
    EXPECT_EQ(
        readItems(coded("Multi-Steps,CombiData", Short{0}, Short{2}, Short{9}, Short{4}, Short{5})).CombiData,
        (std::vector<Short>{4, 5}));
    EXPECT_EQ(readItems(coded("Multi-Steps,CombiData", Short{2}, Short{3}, Short{7}, Short{8})).CombiData,
              (std::vector<Short>{0, 7, 8}));

    const QH5ArchFile model = readItems(
        coded("FasadeDataList", Short{1}, "1", "FasadeData", Short{-1}, "Name", "Söder", "Lot_Width", 30.0f));
    ASSERT_EQ(model.surfaces.size(), 1u);
    EXPECT_EQ(model.surfaces[0].Name, "Söder");
    EXPECT_EQ(model.lot.Lot_Width, 30) << "the section goes on after the surface's first tag";
    const QH5ArchFile parts =
        readItems(coded("FasadeDataList", Short{1}, "1", "FasadeData", Short{778}, "Multi-Steps,Construct",
                        Short{0}, Short{1}, Short{9}, Short{9}, 9.0f, Short{3}, Short{1}, 0.5f, "FDEnd"));
    ASSERT_EQ(parts.surfaces.at(0).parts.size(), 1u);
    EXPECT_EQ(parts.surfaces[0].parts[0].ConstructRef, 3);
    EXPECT_EQ(parts.surfaces[0].parts[0].ConstructPart, 0.5f);
}

// A member's tag that the reader does not know is told, and reading goes on with the next text (a body record
// included, so that a file with an extra tag still opens); a side of the
// verification ends there. A construction or leakage record ends after its budget of tags and one more.
TEST(GraphicSection, AnUnknownTagOfAMemberIsToldAndPassedOver) {
    BinaryReader file(
        head() +
        coded("CubeList", Short{1}, "1", "", Short{500}, "Name", "Hus", "Colour", "Height", 6.0f, "BPEnd1") +
        coded("ConstructList", Short{2}, "1", "ConstructData", Short{40}, "Name", "Vägg", "Colour", "UVal",
              0.3f, "CDEnd", "2", "ConstructData", Short{1}, "Name", "Tak", "UVal", 0.2f) +
        coded("LeakageList", Short{1}, "1", "ConstructData", Short{40}, "Tight", "Data1", 0.4f, "LDEnd") +
        coded("Verification", "Name", "R", "R:Fasad:1", "Name", "R:Fasad:1", "Oops", "GPCverEnd") +
        coded("Lot_Width", 30.0f, "EndQH5ArchFile"));
    QH5ArchFile model;
    read(file, model);
    ASSERT_EQ(model.Construct.size(), 2u);
    EXPECT_EQ(model.Construct[0].Name, "Vägg");
    EXPECT_EQ(model.Construct[0].Uval, 0.3f);
    EXPECT_EQ(model.Construct[1].Uval, 0.2f);
    EXPECT_EQ(model.Leakage.at(0).Data1, 0.4f);
    EXPECT_EQ(model.lot.Lot_Width, 30);
    ASSERT_EQ(model.Cube.size(), 1u);
    EXPECT_EQ(model.Cube[0].Name, "Hus");
    EXPECT_EQ(model.Cube[0].Height, 6.0f);
    EXPECT_EQ(file.notices(),
              (QStringList{"CubeFileLoad unknown indata type Colour", "unknown indata type Colour",
                           "LeakageFileLoad unknown indata type Tight",
                           "XX_WallSimple_Class FileLoad unknown indata type Oops"}));
}
