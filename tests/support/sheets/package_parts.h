#pragma once

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include "exchange/zip_package.h"

/// Expects two workbooks or documents to hold the same parts, in the same order and byte for byte. The zip
/// containers around them carry the time of each save, so they are not compared themselves.
inline void expectSameParts(const QString& path, const QString& other) {
    const ZipPackage one = readZipPackage(path), two = readZipPackage(other);
    const auto names = [](const ZipPackage& package) {
        QStringList found;
        for (const ZipPackage::Entry& entry : package.entries) found << entry.name;
        return found;
    };
    ASSERT_EQ(names(one), names(two));
    for (qsizetype i = 0; i < one.entries.size(); ++i)
        EXPECT_EQ(one.entries[i].contents.toStdString(), two.entries[i].contents.toStdString())
            << one.entries[i].name.toStdString();
}

/// The <xf> of the workbook's cell formats that a cell of its first sheet, such as "B5", uses; empty for
/// none.
inline std::string cellFormatOf(const QString& path, const QString& cell) {
    const ZipPackage package = readZipPackage(path);
    const auto part = [&](const QString& name) {
        return package.find(name) ? QString::fromUtf8(*package.find(name)) : QString();
    };
    const QString sheet = part("xl/worksheets/sheet1.xml");
    const auto style = QRegularExpression(QString(R"re(<c r="%1"[^>]*\bs="(\d+)")re").arg(cell)).match(sheet);
    if (!style.hasMatch()) return {};
    const QString formats = part("xl/styles.xml").section("<cellXfs", 1).section("</cellXfs>", 0, 0);
    QStringList xfs;
    for (const auto& xf : QRegularExpression(R"(<xf\b[^>]*/>|<xf\b.*?</xf>)").globalMatch(formats))
        xfs << xf.captured();
    const int index = style.captured(1).toInt();
    return index < xfs.size() ? xfs[index].toStdString() : std::string();
}

/// The number format that such a cell shows its number in, such as "0"; empty for the spreadsheet's own.
inline QString numberFormatOf(const QString& path, const QString& cell) {
    const auto id =
        QRegularExpression(R"re(numFmtId="(\d+)")re").match(QString::fromStdString(cellFormatOf(path, cell)));
    if (!id.hasMatch() || id.captured(1) == "0") return {};
    if (id.captured(1) == "1") return "0";  // the spreadsheets' own whole number
    const ZipPackage package = readZipPackage(path);
    const QString styles =
        package.find("xl/styles.xml") ? QString::fromUtf8(*package.find("xl/styles.xml")) : "";
    const auto code =
        QRegularExpression(QString(R"re(<numFmt numFmtId="%1" formatCode="([^"]*)")re").arg(id.captured(1)))
            .match(styles);
    return code.hasMatch() ? code.captured(1) : "?";
}
