/*
 * Builds a window or printout in four languages, checks it and saves its pictures.
 * `inEachLanguage` gives each run a workspace of its own, and `showInGallery` and `printInGallery`
 * hang their checks on it. A window is shown and led through its tabs, and at each one it is
 * pictured and searched for placeholders, cut captions, shared keys and backward tab steps. A
 * printout is written to PDF, read back as text by pdftotext, and then printed again as images.
 * The checks use EXPECT, so a failure does not end the run.
 */
#include "support/gui/gallery.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>

#include "support/common/sandbox.h"
#include "support/common/scoped_language.h"
#include "ui/kit/print_command.h"

namespace {

constexpr QSize smallestScreen(1366, 768);
constexpr int titleBarHeight = 30;

QStringList textsOf(const QAbstractItemModel& model) {
    QStringList texts;
    // Only top-level rows are read. The headers are taken along with row 0, so a model without
    // rows gives no texts at all.
    for (int row = 0; row < model.rowCount(); ++row)
        for (int column = 0; model.hasIndex(row, column); ++column) {
            texts << model.index(row, column).data().toString();
            if (row == 0) texts << model.headerData(column, Qt::Horizontal).toString();
        }
    return texts;
}

QStringList textsOf(const QWidget& widget) {
    QStringList texts;
    // A property that the widget lacks gives an empty string, in which no placeholder is found, so
    // every kind of widget can be asked for all five.
    for (const char* property : {"text", "title", "windowTitle", "toolTip", "plainText"})
        texts << widget.property(property).toString();
    for (const QAction* action : widget.actions()) texts << action->text();
    if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget)) texts << textsOf(*view->model());
    if (const auto* box = qobject_cast<const QComboBox*>(&widget)) texts << textsOf(*box->model());
    if (const auto* tabs = qobject_cast<const QTabWidget*>(&widget))
        for (int index = 0; index < tabs->count(); ++index) texts << tabs->tabText(index);
    return texts;
}

void expectWholeCaption(const QWidget& widget) {
    const auto* label = qobject_cast<const QLabel*>(&widget);
    const QString caption = widget.property("text").toString();
    if (!widget.isVisible() || caption.isEmpty() || !(label || widget.inherits("QAbstractButton"))) return;
    // A wrapped label has a height that depends on its width, so its height is tested; other
    // captions stand on one line and need their smallest width. One pixel too little still passes.
    const bool fits = label && label->wordWrap()
                          ? widget.height() + 1 >= widget.heightForWidth(widget.width())
                          : widget.width() + 1 >= widget.minimumSizeHint().width();
    EXPECT_TRUE(fits) << "cut off: " << caption.toStdString();
}

/// No two controls that show at once answer to the same Alt key, but the building dialog's doors and its
/// orientation, whose texts give both the "R", and the climate-control buttons that the weekend's row repeats
/// from the working day's, keys and all.
void expectDistinctMnemonics(const QWidget& window) {
    static const QSet<QString> sharing{"PO&RTAR", "O&rientering", "&Fönstervädring ",
                                       "Ändra &Parametrar i systemet"};
    QStringList captions;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        const auto* label = qobject_cast<const QLabel*>(widget);
        if (!widget->isVisible()) continue;
        // A label's Alt key works only through its buddy, so a label without one claims no key.
        if (label ? label->buddy() != nullptr : widget->inherits("QAbstractButton"))
            captions << widget->property("text").toString();
        if (widget->inherits("QMenuBar"))
            for (const QAction* menu : widget->actions()) captions << menu->text();
    }
    QMap<QKeySequence, QString> owners;
    for (const QString& caption : captions) {
        const QKeySequence key = QKeySequence::mnemonic(caption);
        if (key.isEmpty()) continue;
        // Both captions must be among the sharing ones: a third control on Alt+R still fails
        // against either of the two.
        EXPECT_FALSE(owners.contains(key) && !(sharing.contains(caption) && sharing.contains(owners[key])))
            << (caption + " shares its key with " + owners[key]).toStdString();
        owners[key] = caption;
    }
}

/// The Tab key never leads to a control that lies both above and to the left of the one it leaves, but for
/// the step from the last back to the first.
void expectTabsInReadingOrder(QWidget& window) {
    QList<QRect> places;
    // The focus chain is a ring through the window, so the walk ends when it is back there.
    // Controls that are hidden, that Tab skips or that pass their focus on to another are left
    // out.
    for (QWidget* at = window.nextInFocusChain(); at != &window; at = at->nextInFocusChain())
        if (at->isVisible() && (at->focusPolicy() & Qt::TabFocus) && !at->focusProxy())
            places << QRect(at->mapTo(&window, QPoint()), at->size());
    int stepsBack = 0;
    for (int index = 0; index < places.size(); ++index) {
        const QRect from = places[index], to = places[(index + 1) % places.size()];
        // A step to the left within a row counts too, since the target's top is above the bottom
        // of the control left behind. A step to the start of the next row does not: from a control
        // 10 to 30 down to one whose top is at 40, the first condition is false.
        stepsBack += to.top() < from.bottom() && to.right() < from.left();
    }
    EXPECT_LE(stepsBack, 1) << "the Tab key jumps about";
}

QString picturePath(const QString& name, int number, const QString& language) {
    // Counted from the program's own folder, so the working directory does not matter.
    const QString folder = QCoreApplication::applicationDirPath() + "/../gallery";
    QDir().mkpath(folder);
    return QString("%1/%2-%3.%4.png").arg(folder, name).arg(number).arg(language);
}

/// Calls `visit` with each tab of the window in front, or once when it has none.
void forEachTab(QWidget& window, const std::function<void()>& visit) {
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        if (!tabs->isVisible()) continue;
        for (int index = 0; index < tabs->count(); ++index) {
            if (!tabs->isTabVisible(index)) continue;
            // The page must be in front before the recursion, which passes over tab widgets that
            // are not visible.
            tabs->setCurrentIndex(index);
            forEachTab(*tabs->currentWidget(), visit);
        }
        // One visible tab widget is walked at each level, and those inside its pages are left to
        // the recursion. Two tabs, the first with three tabs inside it, give 3 + 1 = 4 visits.
        return;
    }
    visit();
}

void inEachLanguage(const std::function<void(TestWorkspace&, const QString& code)>& test) {
    const auto run = [&](const QString& code) {
        SCOPED_TRACE(code.toStdString());
        TestWorkspace workspace;
        test(workspace, code);
    };
    // Swedish needs no `InLanguage`, as it is what each test starts with and what `InLanguage`
    // goes back to when it ends.
    run("sv");
    for (const auto& [language, code, decimalSign] : {std::tuple(englishLanguage, "en", '.'),
                                                      {estonianLanguage, "et", ','},
                                                      {germanLanguage, "de", ','}}) {
        // It outlives the workspace that `run` makes, so the workspace is both made and destroyed
        // in this language.
        const InLanguage other(language, decimalSign);
        run(code);
    }
}

}  // namespace

void expectNoPlaceholder(const QString& text) {
    // With the Unicode option letters such as "ö" belong to words; without it "inför" would end a
    // word after "inf" and be taken for a number.
    static const QRegularExpression placeholder(R"(<\d+>|%[1-9]\b|\b-?(nan|inf)\b)",
                                                QRegularExpression::UseUnicodePropertiesOption);
    EXPECT_FALSE(text.contains(placeholder)) << text.toStdString();
}

void expectFinishedLook(QWidget& window) {
    // `findChildren` leaves out the window itself, so it is added. Hidden widgets have their texts
    // searched as well, while their captions are not measured.
    for (const QWidget* widget : window.findChildren<QWidget*>() + QList{&window}) {
        for (const QString& text : textsOf(*widget)) expectNoPlaceholder(text);
        expectWholeCaption(*widget);
    }
    if (window.isMaximized()) return;  // as large as the screen it is on, whichever that is
    EXPECT_LE(window.width(), smallestScreen.width());
    // Leaves 768 - 30 = 738 pixels of height, as the window's own height does not include its
    // title bar.
    EXPECT_LE(window.height(), smallestScreen.height() - titleBarHeight);
}

void showInGallery(const QString& name, const std::function<QWidget*(TestWorkspace&)>& open) {
    inEachLanguage([&](TestWorkspace& workspace, const QString& language) {
        // `open` hands over ownership. The window is destroyed before the workspace that it may
        // refer to.
        const std::unique_ptr<QWidget> window(open(workspace));
        window->show();
        // Starts again in each language, so the same tab has the same number in all of them.
        int number = 0;
        forEachTab(*window, [&] {
            for (int pass = 0; pass < 3; ++pass)
                QApplication::processEvents();  // Nested layouts settle in turn.
            EXPECT_TRUE(window->grab().save(picturePath(name, ++number, language)));
            expectFinishedLook(*window);
            expectDistinctMnemonics(*window);
            expectTabsInReadingOrder(*window);
        });
    });
}

QString textOfPdf(const QString& path) {
    QProcess reader;
    reader.start("pdftotext", {"-layout", path, "-"});
    // A missing program, a timeout or an exit code other than 0 fails the test, but whatever was
    // read is still returned.
    EXPECT_TRUE(reader.waitForFinished() && reader.exitCode() == 0) << path.toStdString();
    return QString::fromUtf8(reader.readAllStandardOutput());
}

QString printedText(TestWorkspace& workspace, const Printout& printout) {
    const QString path = freshFolder() + "/sheet.pdf";
    printToPdf(path, letterheadOf(workspace), printout);
    return textOfPdf(path);
}

QList<PrintedWord> printedWords(TestWorkspace& workspace, const Printout& printout) {
    const QString path = freshFolder() + "/sheet.pdf";
    printToPdf(path, letterheadOf(workspace), printout);
    QProcess reader;
    reader.start("pdftotext", {"-bbox", path, "-"});
    EXPECT_TRUE(reader.waitForFinished() && reader.exitCode() == 0) << path.toStdString();
    const QString xml = QString::fromUtf8(reader.readAllStandardOutput());
    // Page tags and words are matched by one pattern, so they come in the order of the document
    // and a word's page is the number of page tags before it. The captures are empty for a page
    // tag.
    static const QRegularExpression tag(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    // pdftotext gives points, 72 to the inch: 595 points make 20.99 cm.
    constexpr double cmPerPoint = 2.54 / 72;
    QList<PrintedWord> words;
    int page = 0;
    for (const QRegularExpressionMatch& match : tag.globalMatch(xml)) {
        if (match.captured(0).startsWith("<page")) {
            ++page;
            continue;
        }
        QString text = match.captured(5);
        text.replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"");
        // `PrintedWord` has its page between the top and the right edge, hence the order of the
        // captures.
        words << PrintedWord{
            text, match.captured(1).toDouble() * cmPerPoint, match.captured(2).toDouble() * cmPerPoint,
            page, match.captured(3).toDouble() * cmPerPoint, match.captured(4).toDouble() * cmPerPoint};
    }
    return words;
}

double titleBelowSystemCell(TestWorkspace& workspace, const Printout& printout, const QString& titleWord) {
    // Starting values far off the paper mean "not found"; the checks against -90 and 90 below rely
    // on that.
    double title = -99, system = 99;
    for (const PrintedWord& word : printedWords(workspace, printout)) {
        if (word.page != 1) continue;
        const double middle = (word.top + word.bottom) / 2;
        // Only the first match in the left part counts; once `title` is set, later ones are passed
        // over.
        if (word.text == titleWord && word.left < 11 && title < -90) title = middle;
        if (word.left > 11) system = std::min(system, middle);  // the top line at the right
    }
    EXPECT_GT(title, -90) << titleWord.toStdString();
    EXPECT_LT(system, 90);
    return title - system;
}

bool showsText(const QString& text, const QString& shown) {
    // The Unicode option makes `\s` take no-break spaces too, so "1 200" is found whichever blank
    // divides its thousands.
    static const QRegularExpression blanks(R"(\s+)", QRegularExpression::UseUnicodePropertiesOption);
    return QString(text).remove(blanks).contains(QString(shown).remove(blanks));
}

void printInGallery(const QString& name, const std::function<Printout(TestWorkspace&)>& sheet,
                    const std::function<QStringList(TestWorkspace&)>& shows) {
    inEachLanguage([&](TestWorkspace& workspace, const QString& language) {
        const Printout printout = sheet(workspace);
        const QString text = printedText(workspace, printout);
        expectNoPlaceholder(text);
        // Asked for after the printing, so that it can name figures which the run has worked out.
        const QStringList expected = shows(workspace);
        EXPECT_FALSE(expected.isEmpty()) << "a printout names what it shows";
        for (const QString& shown : expected)
            EXPECT_TRUE(showsText(text, shown)) << "does not show \"" << shown.toStdString() << "\"";
        int number = 0;
        // The same printout runs a second time here, so it must give its pages again when
        // repeated.
        for (const QImage& page : printToImages(letterheadOf(workspace), printout))
            EXPECT_TRUE(page.save(picturePath(name, ++number, language)));
        EXPECT_GT(number, 0) << "no page";
    });
}
