/*
 * Checks how a Word template is filled: markers replaced by values, pictures put beside
 * placeholders, and text parts refused when nested too deeply or too large. A document is opened
 * from a path or built from a package in memory, changed with Replacw or ReplaceDiagram, and read
 * back through paragraphs(), placeholders() or the XML of a part. The XML is examined where runs,
 * escaping or package entries matter, since paragraphs() gives plain text. Some tests also set
 * time limits, so that reading and replacing stay fast on large bodies.
 */
#include "exchange/report_document.h"

#include <gmock/gmock.h>
#include <QDir>

#include <QElapsedTimer>

#include "core/texts.h"
#include "platform/files.h"
#include "support/common/sandbox.h"
#include "support/common/time_budget.h"

using namespace Qt::StringLiterals;
using testing::Contains;
using testing::HasSubstr;

namespace {

// Five values, but [Atemp] stands both in the body and in the page footer, so the template counts
// six replacements.
std::vector<Replacement> officeValues() {
    return {{u"[Atemp]"_s, u"1 200 m²"_s},
            {u"[Project]"_s, u"Kontoret"_s},
            {u"[Specific]"_s, u"84,5"_s},
            {u"[Heat]"_s, u"52,1 kWh/m²"_s},
            {u"[Electricity]"_s, u"32,4 kWh/m²"_s}};
}

// A missing part gives an empty string, so a substring check on it fails with a message instead of
// following a null pointer.
QString part(const ReportDocument& document, const QString& name) {
    const QByteArray* bytes = document.package().find(name);
    return bytes ? QString::fromUtf8(*bytes) : QString();
}

}  // namespace

TEST(ReportDocument, ReplacesMarkersWhereTheyStandInBodyTablesHeadersAndFooters) {
    ReportDocument document(QStringLiteral(REPORT_TEMPLATE));
    EXPECT_EQ(document.Replacw(officeValues()), 6);
    const QStringList paragraphs = document.paragraphs();
    EXPECT_THAT(paragraphs, Contains(u"Heated floor area: 1 200 m² of the building."_s));
    EXPECT_THAT(paragraphs, Contains(u"Specific energy (an expression): 84,5 kWh/m² a year."_s));
    EXPECT_THAT(paragraphs, Contains(u"52,1 kWh/m²"_s));
    EXPECT_THAT(paragraphs, Contains(u"32,4 kWh/m²"_s));
    EXPECT_THAT(paragraphs, Contains(u"Project: Kontoret"_s));
    EXPECT_THAT(paragraphs, Contains(u"Heated area 1 200 m² – page footer"_s));
    // The marker ran over three runs, plain, bold and italic: the value takes the first one's formatting.
    const QString body = part(document, u"word/document.xml"_s);
    EXPECT_THAT(body.toStdString(),
                HasSubstr("<w:t xml:space=\"preserve\">Heated floor area: 1 200 m²</w:t>"));
    // The later runs of a split marker are emptied, not removed: the bold run keeps its properties
    // around an empty text.
    EXPECT_THAT(body.toStdString(), HasSubstr("<w:b/></w:rPr><w:t xml:space=\"preserve\"></w:t>"));
}

// The pages of a report carry other headers and footers than its first page, and footnotes stand in a part
// of their own: a marker is replaced in each of them.
TEST(ReportDocument, ReplacesMarkersInEveryHeaderFooterAndFootnote) {
    const QByteArray paragraph = "<w:p><w:r><w:t>[A]</w:t></w:r></w:p>";
    // Wraps the same one-marker paragraph in the root element asked for, so the number of
    // replacements equals the number of parts searched.
    const auto xmlPart = [&](const char* root) {
        return "<w:" + QByteArray(root) +
               " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">" + paragraph +
               "</w:" + root + ">";
    };
    ZipPackage package;
    package.put(u"word/document.xml"_s, xmlPart("document"));
    for (const QString& name : {u"word/header1.xml"_s, u"word/header2.xml"_s, u"word/header3.xml"_s,
                                u"word/footer1.xml"_s, u"word/footer2.xml"_s})
        package.put(name, name.contains(u"header"_s) ? xmlPart("hdr") : xmlPart("ftr"));
    package.put(u"word/footnotes.xml"_s, xmlPart("footnotes"));
    ReportDocument document(package);
    // One body, three headers, two footers and the footnotes make 7.
    EXPECT_EQ(document.Replacw({{u"[A]"_s, u"ett"_s}}), 7);
    // The highest-numbered header and footer are looked at, as a search that stopped at the first
    // of each kind would miss them.
    for (const QString& name : {u"word/header3.xml"_s, u"word/footer2.xml"_s, u"word/footnotes.xml"_s})
        EXPECT_THAT(QString::fromUtf8(*document.package().find(name)).toStdString(), HasSubstr(">ett<"))
            << name.toStdString();
}

TEST(ReportDocument, ReplacesInOnePassAndIndexedMarkersFirst) {
    ReportDocument document(QStringLiteral(REPORT_TEMPLATE));
    // A value that holds its own marker is not searched again.
    document.Replacw({{u"[Atemp]"_s, u"<[Atemp] & more>"_s}});
    // The < and & come back as they were given, so the value was escaped on the way into the XML
    // and unescaped on the way out.
    EXPECT_THAT(document.paragraphs(), Contains(u"Heated floor area: <[Atemp] & more> of the building."_s));

    // The callback's second argument is the file number, which makes each value tell which file it
    // came from: v0 for the bare name, v2 for index 2.
    const auto replacements = reportReplacements(
        {u"x1"_s}, [](int, int file) { return u"v%1"_s.arg(file); }, 2);
    ASSERT_EQ(replacements.size(), 4U);
    EXPECT_EQ(replacements[2].marker, u"x1[2]"_s);
    EXPECT_EQ(replacements[3].marker, u"x1"_s);
    // The package is copied, edited and opened as a new document, so the edited body is read from
    // the start.
    ZipPackage package = document.package();
    QString body = part(document, u"word/document.xml"_s);
    body.replace(u"Electricity</w:t>"_s, u"x1[2] x1[3] x1 x10</w:t>"_s);
    package.put(u"word/document.xml"_s, body.toUtf8());
    ReportDocument indexed(package);
    indexed.Replacw(replacements);
    // x1[2] has a marker of its own and gives v2. x1[3] has none, as there are only two further
    // files, so the bare x1 in it becomes v0 and [3] stays. x10 also begins with x1 and becomes v0
    // followed by 0. Were the bare name tried first, x1[2] would end as v0[2].
    EXPECT_THAT(indexed.paragraphs(), Contains(u"v2 v0[3] v0 v00"_s));
    // Without further files an index is no marker: the bare name is replaced and the index stays.
    const auto alone = reportReplacements(
        {u"x1"_s}, [](int, int file) { return u"v%1"_s.arg(file); }, 0);
    ASSERT_EQ(alone.size(), 1U);
    EXPECT_EQ(alone[0].marker, u"x1"_s);
}

TEST(ReportDocument, PutsPicturesAfterTheirPlaceholdersAndLeavesTheTemplate) {
    const QString templatePath = QStringLiteral(REPORT_TEMPLATE);
    // Kept to compare with the file at the end, after the document has been changed and saved
    // elsewhere.
    const QByteArray before = readFile(templatePath);
    ReportDocument document(templatePath);
    const std::vector<Placeholder> shapes = document.placeholders();
    ASSERT_EQ(shapes.size(), 2U);
    EXPECT_EQ(readPlaceholder(shapes[0], false).identity, u"energy"_s);
    EXPECT_EQ(readPlaceholder(shapes[1], false).fontSize, 9);
    // A width of 12 cm in points: 12 / 2.54 * 72 is about 340.2.
    EXPECT_NEAR(shapes[0].size.width(), 12 / 2.54 * 72, 0.5);

    QSizeF asked;
    const QByteArray png = QByteArray::fromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==");
    // The name is matched whatever its case: "Energy" finds the placeholder whose identity reads
    // "energy". The callback is given the placeholder's size in points and returns the picture's
    // bytes; the result is the number of placeholders served.
    EXPECT_EQ(document.ReplaceDiagram(u"Energy"_s,
                                      [&](QSizeF points) {
                                          asked = points;
                                          return png;
                                      }),
              1);
    EXPECT_EQ(document.ReplaceDiagram(u"electricity"_s, [&](QSizeF) { return png; }), 1);
    EXPECT_EQ(asked, shapes[0].size);
    // Each picture gets a numbered part of its own, so the second call does not overwrite the
    // first picture.
    EXPECT_NE(document.package().find(u"word/media/report_picture2.png"_s), nullptr);
    // A picture in the package is shown only if a relationship of the body points to it and its
    // file type is declared in the content types.
    EXPECT_THAT(part(document, u"word/_rels/document.xml.rels"_s).toStdString(),
                HasSubstr("media/report_picture1.png"));
    EXPECT_THAT(part(document, u"[Content_Types].xml"_s).toStdString(), HasSubstr("Extension=\"png\""));
    // placeholders() counts the inserted pictures as well: two shapes and two pictures make 4.
    EXPECT_EQ(document.placeholders().size(), 4U);  // the placeholders stay, beside their pictures

    const QString output = freshFolder() + u"/filled.docx"_s;
    document.SaveReport(output);
    EXPECT_EQ(ReportDocument(output).placeholders().size(), 4U);
    EXPECT_EQ(readFile(templatePath), before);
}

TEST(ReportDocument, ReadsThePlaceholdersDescription) {
    // anyKey lets an unknown key pass: its value becomes the identity instead of a fault. Without
    // an identity in the text, the shape's own name is used.
    struct Case {
        QString text;
        bool anyKey;
        QString identity;
        int fontSize;
        QString fontName;
        int faults;
    };
    for (const Case& c :
         std::vector<Case>{{u"idname:Chart1\nFontSize: 12"_s, false, u"chart1"_s, 12, u"Arial"_s, 0},
                           {u"idname:chart1\n\nfontsize:9"_s, false, u"chart1"_s, 6, u"Arial"_s, 0},
                           {u"fontname:  Times"_s, false, u"Frame"_s, 6, u"  times"_s, 0},
                           {u"colour:red"_s, false, u"Frame"_s, 6, u"Arial"_s, 1},
                           {u"colour:red"_s, true, u"red"_s, 6, u"Arial"_s, 0},
                           {u"url:http://x:8080"_s, true, u"http://x:8080"_s, 6, u"Arial"_s, 0},
                           {u""_s, false, u"Frame"_s, 6, u"Arial"_s, 0}}) {
        const PlaceholderSettings s = readPlaceholder({u"Frame"_s, c.text, {}, {}}, c.anyKey);
        EXPECT_EQ(s.identity, c.identity) << c.text.toStdString();
        EXPECT_EQ(s.fontSize, c.fontSize) << c.text.toStdString();
        EXPECT_EQ(s.fontName, c.fontName) << c.text.toStdString();
        EXPECT_EQ(int(s.faults.size()), c.faults) << c.text.toStdString();
    }
}

// A line that says nothing is told with the identity as it stands at that line, and the line before an
// empty one is read twice, so its fault is told twice; the lines after it are not read.
TEST(ReportDocument, TellsEachFaultyLineWithTheIdentityOfItsTime) {
    // The last argument is the font size to start from. The fontsize:12 comes after the empty line
    // and is not read, so 9 remains.
    const PlaceholderSettings s = readPlaceholder(
        {u"Frame 3"_s, u"Colour:red\r\nidname:Chart1\r\nsize 9\r\n\r\nfontsize:12"_s, {}, {}}, false, 9);
    EXPECT_EQ(s.identity, u"chart1"_s);
    EXPECT_EQ(s.fontSize, 9);  // kept from the shape before
    EXPECT_EQ(s.fontName, u"Arial"_s);
    // The order and the number of faults are both fixed here. The faulty line is quoted in lower
    // case, while the shape's name keeps its capital.
    EXPECT_THAT(s.faults, testing::ElementsAre(u"Error in def of diagram Frame 3 Correct this =>colour:red"_s,
                                               u"Error in def of diagram chart1 Correct this =>size 9"_s,
                                               u"Error in def of diagram chart1 Correct this =>size 9"_s));
}

// A body of 20 000 paragraphs took minutes when each paragraph looked through every text of the body, and
// each value went in by moving all the text after it.
TEST(ReportDocument, ManyParagraphsAreReplacedInOnePass) {
    ZipPackage package;
    package.put(
        u"word/document.xml"_s,
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>" +
            QByteArray("<w:p><w:r><w:t>[A] och [B]</w:t></w:r></w:p>").repeated(20'000) +
            "</w:body></w:document>");
    ReportDocument document(package);
    QElapsedTimer clock;
    clock.start();
    // Two markers in each of 20 000 paragraphs.
    EXPECT_EQ(document.Replacw({{u"[A]"_s, u"ett"_s}, {u"[B]"_s, u"två & tre"_s}}), 40'000);
    EXPECT_LT(clock.elapsed(), timeBudget(1000));
    const QStringList paragraphs = document.paragraphs();
    EXPECT_EQ(paragraphs.size(), 20'000);
    EXPECT_EQ(paragraphs.front(), u"ett och två & tre"_s);
    EXPECT_EQ(paragraphs.back(), u"ett och två & tre"_s);
    // The match runs to the end of the body, so it is the last paragraph that is checked, with its
    // & escaped.
    EXPECT_THAT(part(document, u"word/document.xml"_s).toStdString(),
                HasSubstr("<w:t xml:space=\"preserve\">ett och två &amp; tre</w:t></w:r></w:p></w:body>"));
}

// Its paragraphs, its placeholders and its markers each read the whole text again: a body near the bound
// took a second. A part is now read once for all of them, until it changes.
TEST(ReportDocument, ATextPartIsReadOnceForItsParagraphsPlaceholdersAndMarkers) {
    ZipPackage package;
    package.put(
        u"word/document.xml"_s,
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>" +
            QByteArray("<w:p><w:r><w:t>[A] och [B]</w:t></w:r></w:p>").repeated(40'000) +
            "</w:body></w:document>");
    ReportDocument document(package);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(document.paragraphs().size(), 40'000);
    // restart() returns the time so far and starts again from zero: first holds the reading of the
    // paragraphs, and the clock then measures the placeholders alone.
    const qint64 first = clock.restart();
    EXPECT_TRUE(document.placeholders().empty());
    // The limit is a share of the first reading, not a fixed time, so it holds on slow and fast
    // machines alike.
    EXPECT_LT(clock.elapsed(), first / 3) << first;
    // A marker that is not found changes nothing; the next replacement changes every paragraph,
    // and a kept reading would then still show [A].
    EXPECT_EQ(document.Replacw({{u"[C]"_s, u"tre"_s}}), 0);
    EXPECT_EQ(document.paragraphs().size(), 40'000);
    EXPECT_EQ(document.Replacw({{u"[A]"_s, u"ett"_s}}), 40'000);
    EXPECT_EQ(document.paragraphs().back(), u"ett och [B]"_s);  // read again once changed
}

// 360 000 runs within one another took a second to read.
TEST(ReportDocument, ATemplateThatNestsThousandsOfElementsIsRefusedAtOnce) {
    ZipPackage package;
    package.put(
        u"word/document.xml"_s,
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body><w:p>" +
            QByteArray("<w:r>").repeated(360'000) + QByteArray("</w:r>").repeated(360'000) +
            "</w:p></w:body></w:document>");
    // Written to disk and opened by path, because the refusal has to name the file.
    const QString path = freshFolder() + u"/Djup mall.docx"_s;
    writeZipPackage(path, package);
    // Opening succeeds; the nesting is met only when paragraphs() reads the body, so the exception
    // is expected there.
    ReportDocument document(path);
    const ProcessorClock clock;
    // The refusal names the file and its part.
    EXPECT_THAT([&] { document.paragraphs(); },
                testing::ThrowsMessage<FileError>(HasSubstr(
                    (QDir::toNativeSeparators(path) + " (word/document.xml): " + Strings(20313).arg(1000))
                        .toStdString())));
    EXPECT_LT(clock.elapsed(), timeBudget(50));
}

TEST(ReportDocument, ATemplateOfMoreTextThanATemplateHoldsIsRefusedByName) {
    // The spaces alone fill the bound, and the tags around them add 25 bytes, which puts the part
    // just over it.
    ZipPackage package;
    package.put(u"word/document.xml"_s,
                "<w:document>" + QByteArray(mostTextPartBytes, ' ') + "</w:document>");
    const QString path = freshFolder() + u"/Stor mall.docx"_s;
    writeZipPackage(path, package);
    try {
        // Here the refusal comes from the constructor, before any text is asked for.
        ReportDocument document(path);
        // Without this the test would pass when nothing is thrown, as the checks stand only in the
        // handler.
        ADD_FAILURE() << "read";
    } catch (const FileError& error) {
        EXPECT_THAT(error.message().toStdString(), HasSubstr("Stor mall.docx"));
        EXPECT_THAT(error.message().toStdString(), HasSubstr("4 MB"));
    }
}
