#include "printing/notes/rich_text.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>
#include <ctime>

#include "support/common/time_budget.h"

namespace {

/// A document's paragraphs and runs of text, with what the editor shows of their format.
QStringList described(const QTextDocument& document) {
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        lines << QString("paragraph %1 left %2 right %3 first %4%5")
                     .arg(int(format.alignment() & Qt::AlignHorizontal_Mask))
                     .arg(format.leftMargin())
                     .arg(format.rightMargin())
                     .arg(format.textIndent())
                     .arg(block.textList() ? " bullet" : "");
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat run = it.fragment().charFormat();
            if (run.isImageFormat()) {
                const QTextImageFormat image = run.toImageFormat();
                const QImage picture =
                    document.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
                lines << QString("  picture %1 × %2 of %3 × %4 pixels, %5")
                             .arg(image.width())
                             .arg(image.height())
                             .arg(picture.width())
                             .arg(picture.height())
                             .arg(picture.pixelColor(0, 0).name());
                continue;
            }
            QStringList parts{'"' + it.fragment().text() + '"'};
            if (const QString family = run.fontFamilies().toStringList().value(0); !family.isEmpty())
                parts << family;
            parts << QString("%1pt").arg(run.fontPointSize());
            if (run.fontWeight() >= QFont::Bold) parts << "bold";
            if (run.fontItalic()) parts << "italic";
            if (run.fontUnderline()) parts << "underlined";
            if (run.fontStrikeOut()) parts << "struck";
            if (run.hasProperty(QTextFormat::ForegroundBrush)) parts << run.foreground().color().name();
            if (run.baselineOffset() != 0) parts << QString("raised %1%").arg(run.baselineOffset());
            lines << "  " + parts.join(' ');
        }
    }
    return lines;
}

QStringList read(const QByteArray& rtf) {
    QTextDocument document;
    readRichText(rtf, document);
    return described(document);
}

// Written by hand after the format's rules: tables of fonts and colours, paragraphs ended by \par, character
// properties that groups keep to themselves, 8-bit and Unicode characters.
const QByteArray letters =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman Times New "
    "Roman;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
    "\\pard\\qc\\f1\\fs32\\b Rubrik\\b0\\par\r\n"
    "\\pard\\li720\\ri360\\fi-360\\f0\\fs20 Vanlig {\\i kursiv} {\\ul under}{\\strike struken} {\\cf1 "
    "r\\'f6d}\\par\r\n"
    "\\qr\\cf2 h\\u246?ger{\\up6 upp}\\par\r\n"
    "}";

QByteArray pngOf(QColor colour) {
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

}  // namespace

TEST(RichText, ShowsParagraphsFontsAndColours) {
    EXPECT_THAT(read(letters),
                testing::ElementsAre("paragraph 4 left 0 right 0 first 0",  // centred
                                     "  \"Rubrik\" Times New Roman 16pt bold",
                                     "paragraph 1 left 48 right 24 first -24",  // 720, 360, -360 twips
                                     "  \"Vanlig \" Arial 10pt", "  \"kursiv\" Arial 10pt italic",
                                     "  \" \" Arial 10pt", "  \"under\" Arial 10pt underlined",
                                     "  \"struken\" Arial 10pt struck", "  \" \" Arial 10pt",
                                     "  \"röd\" Arial 10pt #ff0000",
                                     "paragraph 2 left 48 right 24 first -24",  // right; the indents go on
                                     "  \"höger\" Arial 10pt #0000ff",
                                     "  \"upp\" Arial 10pt #0000ff raised 30%"));  // 3 points on 10
}

TEST(RichText, LeavesOutWhatItCannotShowAndKeepsTheTextAround) {
    const QByteArray rtf =
        "{\\rtf1{\\*\\generator Writer 1.0;}{\\info{\\title Hemligt}}{\\stylesheet{\\s0 Normal;}}"
        "A{\\*\\unknown data}B{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}\\tab C\\{\\}\\\\"
        "{\\object\\objemb{\\*\\objdata 0102}{\\result D}}}";
    EXPECT_THAT(read(rtf),
                testing::ElementsAre("paragraph 1 left 0 right 0 first 0", "  \"ABlink\tC{}\\D\" 12pt"));
}

TEST(RichText, BulletsMakeOneListUntilTheParagraphsAreReset) {
    const QByteArray rtf =
        "{\\rtf1\\pard{\\pntext\\f0\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}"
        "\\fi-360\\li360 ett\\par{\\pntext\\f0\\'B7\\tab}\\li1080 ett till\\par\\pard tv\\'e5\\par}";
    QTextDocument document;
    readRichText(rtf, document);
    // The list's own indent, 360 twips, holds the bullet.
    EXPECT_THAT(described(document),
                testing::ElementsAre("paragraph 1 left 0 right 0 first 0 bullet", "  \"ett\" 12pt",
                                     "paragraph 1 left 48 right 0 first 0 bullet", "  \"ett till\" 12pt",
                                     "paragraph 1 left 0 right 0 first 0", "  \"två\" 12pt"));
    EXPECT_EQ(document.begin().textList(), document.begin().next().textList());
}

TEST(RichText, ShowsPicturesAtTheirGivenSize) {
    const QByteArray rtf =
        "{\\rtf1 f{\\*\\shppict{\\pict\\pngblip\\picw4\\pich2\\picwgoal600\\pichgoal300\r\n" +
        pngOf(Qt::red).toHex() + "}}{\\nonshppict{\\pict\\wmetafile8 0102}}e\\par}";
    EXPECT_THAT(read(rtf), testing::ElementsAre("paragraph 1 left 0 right 0 first 0", "  \"f\" 12pt",
                                                "  picture 40 × 20 of 4 × 2 pixels, #ff0000",  // twips / 15
                                                "  \"e\" 12pt"));
}

TEST(RichText, WhatItShowsComesBackFromWhatItWrites) {
    QByteArray rtf = letters;
    rtf.chop(1);
    rtf += "{\\pntext\\'B7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'B7}}\\li720 punkt \\u937?\\par\\pard\\par";
    rtf += "{\\pict\\pngblip\\picwgoal150\\pichgoal75 " + pngOf(Qt::blue).toHex() + "}}";
    QTextDocument first;
    readRichText(rtf, first);
    QTextDocument second;
    readRichText(writeRichText(first), second);
    EXPECT_THAT(described(second), testing::ElementsAreArray(described(first)));
    EXPECT_THAT(described(first), testing::Contains("  \"punkt Ω\" Arial 10pt #0000ff"));
    EXPECT_THAT(described(first), testing::Contains("  picture 10 × 5 of 4 × 2 pixels, #0000ff"));
}

TEST(RichText, TakesOtherFilesAsText) {
    EXPECT_THAT(read("rad ett\r\nrad tv\xe5"),
                testing::ElementsAre("paragraph 1 left 0 right 0 first 0", "  \"rad ett\" 0pt",
                                     "paragraph 1 left 0 right 0 first 0", "  \"rad två\" 0pt"));
}

// 200 000 empty paragraphs took a second and a half and 200 MB. Past 20 000 the paragraphs go on as lines
// of the last one, in two bytes each, and plain text the same. Every character that the document takes as
// the end of a paragraph counts: 2 MB of CR, or of \'0a, took 6 s and 240 MB.
TEST(RichText, ManyParagraphsAreReadInLittleTimeAndRoom) {
    const auto rtfOf = [](const QByteArray& end) { return "{\\rtf1 " + end.repeated(200'000) + "Slut}"; };
    const QByteArray paragraphs = "{\\rtf1\\ansi " + QByteArray("\\par").repeated(200'000) + " Slut}";
    const QByteArray plain = QByteArray(200'000, '\n') + "Slut";
    for (const QByteArray& bytes : {paragraphs, plain, QByteArray(200'000, '\r') + "Slut",
                                    QByteArray("\r\n").repeated(200'000) + "Slut", rtfOf("\\'0a"),
                                    rtfOf("\\'0d"), rtfOf("\\u8233?"), rtfOf("\\u10?")}) {
        QTextDocument document;
        document.setUndoRedoEnabled(true);
        QElapsedTimer clock;
        clock.start();
        readRichText(bytes, document);
        EXPECT_LT(clock.elapsed(), timeBudget(1000)) << bytes.left(12).constData();
        EXPECT_EQ(document.blockCount(), 20'001) << bytes.left(12).constData();
        EXPECT_EQ(document.lastBlock().text(), QString(180'000, QChar::LineSeparator) + "Slut");
        EXPECT_FALSE(document.isUndoAvailable());
        EXPECT_TRUE(document.isUndoRedoEnabled());
    }
}

// Notes of 60 MB of line ends took 2.7 s and 1.75 GB to import and save, as each line break was written into
// a text of its own and the whole was copied twice more; a line break takes five bytes now, written once.
// 56 MB of text then still took a second and 387 MB: a paragraph's text was copied whole, and the code page
// was found a character at a time. Beside the file and the document, little more than what is written is
// held now.
TEST(RichText, NotesOfTensOfMegabytesAreReadAndWrittenInLittleTimeAndRoom) {
    const QByteArray text = "V\\'e4ggen mot norr har f\\'e5tt 200 mm mineralull och nya f\\'f6nster.\\par\n";
    const QByteArray cases[] = {QByteArray(30'000'000, '\n') + "Slut",
                                "{\\rtf1 " + text.repeated(50'000'000 / text.size()) + "Slut}"};
    for (const QByteArray& notes : cases) {
        const pid_t child = fork();
        if (child == 0) {
            rusage before{};
            getrusage(RUSAGE_SELF, &before);
            const ProcessorClock clock;
            QTextDocument document;
            readRichText(notes, document);
            const QByteArray written = writeRichText(document);
            const bool quick = clock.elapsed() < timeBudget(1000);
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
            const bool small = true;  // The sanitizers keep what is freed for a while.
#else
            rusage after{};
            getrusage(RUSAGE_SELF, &after);
            const qint64 held = 2 * document.characterCount() + written.size() + 40'000'000;  // bytes
            const bool small = (after.ru_maxrss - before.ru_maxrss) * 1000 < held;
#endif
            const bool fits = written.size() < 5 * notes.count('\n') + notes.size() + 1'000'000;
            _exit((quick ? 0 : 1) + (small ? 0 : 2) + (fits ? 0 : 4) +
                  (written.endsWith("Slut}\n}\n") ? 0 : 8));
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: slow, 2: large, 4: long, 8: wrong end";
    }
}

// A control word ends in a blank where what follows could be read as part of it.
TEST(RichText, LineBreaksAndTabsComeBackWhateverFollowsThem) {
    const QString text = QString("a\tb\t\t1\t-2\t c\t") + QChar::LineSeparator + "x" + QChar::LineSeparator +
                         QChar::LineSeparator + "-5" + QChar::LineSeparator + "7" + QChar::LineSeparator +
                         " d" + QChar::LineSeparator + "{" + QChar::LineSeparator + "\\";
    QTextDocument document;
    document.setPlainText(text);
    QTextDocument back;
    readRichText(writeRichText(document), back);
    EXPECT_EQ(back.toPlainText().replace(QChar::LineSeparator, '\n'),
              QString(text).replace(QChar::LineSeparator, '\n'));
}

// Text before a group of fonts, colours or a bullet's look stays where it stood.
TEST(RichText, TextBeforeATableOrABulletsLookIsKept) {
    for (const char* rtf : {"{\\rtf1 F\\'f6re{\\fonttbl{\\f0 Arial;}}efter}",
                            "{\\rtf1 F\\'f6re{\\colortbl;\\red255\\green0\\blue0;}efter}",
                            "{\\rtf1 F\\'f6re{\\*\\pn\\pnlvlblt{\\pntxtb x}}efter}"}) {
        QTextDocument document;
        readRichText(rtf, document);
        EXPECT_EQ(document.toPlainText(), QString::fromUtf8("Föreefter")) << rtf;
    }
}

// 400 000 runs of their own formats took some seconds. Past 100 000 the text keeps the format of the last
// of them, so that the document holds no more runs than that; the text is all there.
TEST(RichText, ManyRunsOfTheirOwnFormatsKeepTheirTextInFewRuns) {
    const QByteArray rtf = "{\\rtf1 " + QByteArray("{\\b x}{\\i y}").repeated(200'000) + "}";
    QTextDocument document;
    readRichText(rtf, document);
    EXPECT_EQ(document.toPlainText(), QString("xy").repeated(200'000));
    int runs = 0;
    for (auto it = document.begin().begin(); !it.atEnd(); ++it) ++runs;
    EXPECT_LE(runs, 100'001);
    const QTextCharFormat first = document.begin().begin().fragment().charFormat();
    EXPECT_EQ(first.fontWeight(), QFont::Bold);
    EXPECT_FALSE(first.fontItalic());
}

// Word processors wrap text in groups that change nothing of its look. Such groups made runs of their own,
// so that past 100 000 of them the text after lost its own look.
TEST(RichText, GroupsThatChangeNothingOfTheLookMakeNoRunsOfTheirOwn) {
    const QByteArray rtf = "{\\rtf1 " + QByteArray("{\\insrsid1 x}").repeated(150'000) + "{\\b z}}";
    QTextDocument document;
    readRichText(rtf, document);
    EXPECT_EQ(document.toPlainText(), QString(150'000, u'x') + "z");
    QList<QTextCharFormat> runs;
    for (auto it = document.begin().begin(); !it.atEnd(); ++it) runs << it.fragment().charFormat();
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[0].fontWeight(), QFont::Normal);
    EXPECT_EQ(runs[1].fontWeight(), QFont::Bold);
}

// Notes of nothing but the smallest groups and paragraph ends: 33 MB took 2 s, 60 MB of \par 1.3 s. Each
// byte is now looked at once, and the document gets the text in few insertions.
TEST(RichText, DenseMarkupIsReadInLittleTime) {
    const std::pair<QByteArray, int> cases[] = {
        {"\\par", 30'000'000}, {"{\\b x}\\par ", 12'000'000}, {"{\\b x}", 12'000'000}};
    for (const auto& [unit, bytes] : cases) {
        const QByteArray rtf = "{\\rtf1 " + unit.repeated(bytes / unit.size()) + "}";
        QTextDocument document;
        // Processor time, so that what others run on a busy machine does not count.
        const ProcessorClock clock;
        readRichText(rtf, document);
        EXPECT_LT(clock.elapsed(), timeBudget(400)) << unit.constData();
        EXPECT_LE(document.blockCount(), 20'001);
    }
}

// 340 000 small pictures took 13 s and 340 MB; past 1000 they are left out, and the text around them stays.
TEST(RichText, PicturesPastAThousandAreLeftOut) {
    const QByteArray picture = "{\\pict\\pngblip " + pngOf(Qt::blue).toHex() + "}";
    QTextDocument document;
    readRichText("{\\rtf1 a" + picture.repeated(1001) + "b}", document);
    int pictures = 0;
    for (auto it = document.begin().begin(); !it.atEnd(); ++it)
        pictures += it.fragment().charFormat().isImageFormat();
    EXPECT_EQ(pictures, 1000);
    EXPECT_EQ(document.toPlainText().remove(QChar::ObjectReplacementCharacter), "ab");
}

// 20 000 bullets took 14 s when each new item renewed all the items of one list before it.
TEST(RichText, ALongListOfBulletsIsReadInLittleTime) {
    const QByteArray rtf = "{\\rtf1 " + QByteArray("\\ls1 x\\par ").repeated(10'000) + "}";
    QTextDocument document;
    QElapsedTimer clock;
    clock.start();
    readRichText(rtf, document);
    EXPECT_LT(clock.elapsed(), timeBudget(1000));
    EXPECT_EQ(document.blockCount(), 10'000);
    int bullets = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        bullets += block.textList() != nullptr;
    EXPECT_EQ(bullets, 10'000);
}
