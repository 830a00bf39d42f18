#include "exchange/zip_package.h"

#include <gmock/gmock.h>

#include "exchange/workbook.h"
#include "platform/error.h"
#include "platform/files.h"
#include "support/common/sandbox.h"

using testing::HasSubstr;

// The writer and the reader live in one program: each must call its own zip functions.
TEST(ZipPackage, AWrittenWorkbookReadsBackAndKeepsWhatIsNotChanged) {
    Sheet sheet{.name = "Indata"};
    sheet.setText(1, 1, "Atemp");
    sheet.setNumber(1, 2, 1234.5);
    const QString path = freshFolder() + "/Bok.xlsx";
    writeWorkbook(path, {sheet});

    ZipPackage package = readZipPackage(path);
    ASSERT_NE(package.find("xl/workbook.xml"), nullptr);
    EXPECT_THAT(package.find("xl/workbook.xml")->toStdString(), HasSubstr("Indata"));
    EXPECT_EQ(package.find("no/such.xml"), nullptr);

    const ZipPackage before = package;
    QByteArray cells = *package.find("xl/worksheets/sheet1.xml");
    package.put("xl/worksheets/sheet1.xml", cells.replace("1234.5", "99"));
    package.put("extra.txt", "new");
    writeZipPackage(path, package);

    const ZipPackage after = readZipPackage(path);
    ASSERT_EQ(after.entries.size(), before.entries.size() + 1);
    for (qsizetype i = 0; i < before.entries.size(); ++i) {
        EXPECT_EQ(after.entries[i].name, before.entries[i].name);
        if (after.entries[i].name == "xl/worksheets/sheet1.xml") continue;
        EXPECT_EQ(after.entries[i].contents, before.entries[i].contents)
            << after.entries[i].name.toStdString();
    }
    EXPECT_THAT(after.find("xl/worksheets/sheet1.xml")->toStdString(), HasSubstr("<v>99</v>"));
    EXPECT_EQ(*after.find("extra.txt"), "new");
}

TEST(ZipPackage, WhatIsNoWholePackageIsRefusedWithItsName) {
    const QString folder = freshFolder();
    writeWorkbook(folder + "/whole.xlsx", {Sheet()});
    const QByteArray whole = readFile(folder + "/whole.xlsx");
    QByteArray flipped = whole;
    // A byte changed inside the first file's packed contents, behind its header and name, fails its check
    // sum.
    const auto twoBytes = [&](int at) { return uchar(whole[at]) | uchar(whole[at + 1]) << 8; };
    flipped[30 + twoBytes(26) + twoBytes(28) + 5] ^= 0x55;
    const QByteArray damaged[]{"plain text", whole.left(whole.size() / 2), flipped};
    for (const QByteArray& bytes : damaged) {
        try {
            readZipPackage(bytes, "Skadad.xlsx");
            ADD_FAILURE() << "read " << bytes.size() << " bytes";
        } catch (const FileError& error) {
            EXPECT_THAT(error.message().toStdString(), HasSubstr("Skadad.xlsx"));
        }
    }
    EXPECT_THROW(writeZipPackage(folder + "/no/such/folder.xlsx", ZipPackage()), FileError);
}

// A part that packs small may unpack to far more than the file: it gets room for what it says it holds, and a
// package no more than a file that is read whole.
TEST(ZipPackage, APackageThatUnpacksToMoreThanItMayIsRefusedWithItsName) {
    const QString folder = freshFolder();
    const auto packed = [&](const QList<qsizetype>& sizes) {
        ZipPackage package;
        for (const qsizetype size : sizes)
            package.put(QString("xl/worksheets/sheet%1.xml").arg(package.entries.size() + 1),
                        QByteArray(size, '0'));
        writeZipPackage(folder + "/bomb.xlsx", package);
        return readFile(folder + "/bomb.xlsx");
    };
    const qsizetype most = mostUnpackedBytes;
    const QByteArray oneLargePart = packed({most + 1});
    ASSERT_LT(oneLargePart.size(), 1'000'000);
    const QByteArray manyParts = packed({most / 4, most / 4, most / 4, most / 4, 1});
    for (const QByteArray& bytes : {oneLargePart, manyParts}) {
        try {
            readZipPackage(bytes, "Bomb.xlsx");
            ADD_FAILURE() << "read " << bytes.size() << " bytes";
        } catch (const FileError& error) {
            EXPECT_THAT(error.message().toStdString(), HasSubstr("Bomb.xlsx"));
            EXPECT_THAT(error.message().toStdString(), HasSubstr("64 MB"));
        }
    }
    EXPECT_EQ(readZipPackage(packed({most / 2, most / 2}), "Full.xlsx").entries.size(), 2);

    // One that says it holds a little and unpacks to more is damaged, and is read no further than it says.
    QByteArray lying = packed({10'000'000});
    const auto declare = [&](qsizetype at) { lying.replace(at, 4, QByteArray("\x64\0\0\0", 4)); };
    declare(22);                                    // in the part's own header
    declare(lying.lastIndexOf("PK\x01\x02") + 24);  // and in the list of parts at the end
    EXPECT_THROW(readZipPackage(lying, "Liten.xlsx"), FileError);
}
