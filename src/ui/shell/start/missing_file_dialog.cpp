#include "ui/shell/start/missing_file_dialog.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTreeWidget>

#include "core/settings/program_settings.h"
#include "core/start_up_texts.h"
#include "core/texts.h"
#include "platform/paths.h"
#include "platform/text_files.h"
#include "ui/kit/file_choice.h"
#include "ui/kit/language_flag.h"
#include "ui/kit/list_view.h"
#include "ui/kit/widgets.h"
#include "ui/shell/start/reset_question.h"

int nameScore(const QString& sought, const QString& name) {
    const qsizetype n = std::min(sought.size(), name.size());
    // Each name runs on in letters of its own, so a name that ends where the other goes on differs there.
    const QString a = (sought + "aaaa").toUpper(), b = (name + "bbbb").toUpper();
    if (a[0] != b[0]) return 0;
    qsizetype p = 1;  // counted from 1: the score is the place of the first letter that differs
    while (p < n + 2 && a[p - 1] == b[p - 1]) ++p;
    return static_cast<int>(p);
}

QString closestName(const QStringList& names, const QString& sought) {
    if (names.isEmpty() || names.contains(sought)) return names.isEmpty() ? QString() : sought;
    // The first of the best, where several score alike.
    return *std::ranges::max_element(names, [&sought](const QString& one, const QString& other) {
        return nameScore(sought, one) < nameScore(sought, other);
    });
}

namespace {

/// The language's text, or the built-in start-up text where the language has none: the file that is missing
/// may be the one with the texts.
QString translated(int number, int startUp) {
    const QString text = Strings(number);
    return text.isEmpty() ? LStrings(startUp) : text;
}

/// The window has flags for Swedish, English and German only.
bool hasFlag(const QString& language) {
    const QString name = language.toUpper();
    return name == "SVENSKA" || name == "SWEDISH" || name == "ENGLISH" || name == "DEUTSCH";
}

/// Keeps a trace of a language that the window has no flag for.
void logLanguageWithoutFlag(const QString& language) {
    const QString name = language.toUpper();
    if (hasFlag(name)) return;
    QFile log(resolvePath(ProgramTempFolder(), "Language_Error.Err"));
    if (!log.open(QIODevice::Append)) return;
    log.write(linesToAnsi({"Date" + QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat) +
                           " No knowledge of you language:" + name}));
}

}  // namespace

MissingFileDialog::MissingFileDialog(QWidget* parent, const MissingFile& missing, WaysOut waysOut)
    // No caption of its own: the heading within names the file that is missing.
    : DraftDialog(QString(), {}, parent),
      missing_(missing),
      pattern_("*." + QFileInfo(missing.name).suffix()) {
    logLanguageWithoutFlag(currentLanguage());
    // A folder sought that does not exist gives way to the current folder.
    listFolder(EnsureFolder(missing.folder));
    // The flag of the language in use; another language shows none.
    auto* flag = new LanguageFlag(nullptr, false);
    flag->setObjectName("flag");
    flag->setLanguage(currentLanguage().compare("Swedish", Qt::CaseInsensitive) == 0 ? "Svenska"
                                                                                     : currentLanguage());
    flag->setVisible(hasFlag(currentLanguage()));
    QWidget* greeting = form().heading(translated(7554, 10)).append(flag).control();  // Welcome to QH5
    QLabel* fileName = plainLabel(missing.name);
    fileName->setObjectName("FileNameT");
    form().note(LStrings(17)).append(fileName);  // Missing file for, and the missing file's name
    QWidget* description = form().note(LStrings(21) + "\n" + missing.description).control();  // Description
    paintInItsOwnColours(qobject_cast<QLabel*>(greeting), qobject_cast<QLabel*>(description));
    form()
        .text(translated(7555, 16),
              {[this] { return draft().folder; }, [this](const QString& text) { typeFolder(text); }})
        .named("folder")                                                        // Default place for files
        .append(bindings().button(translated(7559, 8), [this] { browse(); }));  // Change
    auto* folderBox = findChild<QLineEdit*>("folder");
    connect(folderBox, &QLineEdit::editingFinished, this, [this] { leaveFolder(), refresh(); });

    const auto rows = [this] {
        QList<QStringList> rows;
        for (const QString& name : names_) rows << QStringList{name};
        return rows;
    };
    const Bound<int> chosen{[this] { return names_.indexOf(draft().name); },
                            [this](int row) { draft().name = names_.value(row); }};
    // Listed files (pattern)
    form()
        .add(boundList(bindings(), {{LStrings(19) + "(" + pattern_ + ")"}}, rows, chosen,
                       [this] { accept(); }),
             1)
        .named("files");
    form().check(translated(7558, 14), draft().asDefault);  // Use this as the default directory

    buttonBox()->button(QDialogButtonBox::Ok)->setText(plainText(translated(286, 5)));  // OK
    // The close box leaves the window with the file it proposes; this button, and Escape, go on without one.
    QPushButton* skip = buttonBox()->button(QDialogButtonBox::Cancel);
    skip->setText(translated(7557, 20));  // Skip this search
    skip->setObjectName("skip");
    disconnect(buttonBox(), &QDialogButtonBox::rejected, this, nullptr);
    connect(skip, &QPushButton::clicked, this, [this] { done(skipped); });
    bindings().enableIf(buttonBox()->button(QDialogButtonBox::Ok),
                        [this] { return !draft().name.isEmpty(); });
    // The resets say what they were given to say, whatever language file there is or is not.
    const QString question = QStringLiteral("Vill du ta bort all information om qh5 ?");
    // Resetting and ending the program end it at once: while a project is open they are not offered, as its
    // unsaved changes would go with it.
    if (waysOut == WaysOut::AtStart)
        addButton(QStringLiteral("Reset"), [this, question] {
            if (resetSettings(this, question, "TA BORT!")) done(endProgram);
        })->setObjectName("reset");
    // The same question, and only this program's settings, whatever its version: the maker's other programs
    // keep theirs. The window stays.
    addButton(QStringLiteral("Reset all"), [this, question] {
        resetSettings(this, question, "TA BORT!");
    })->setObjectName("Reset_All");
    if (waysOut == WaysOut::AtStart)
        addButton(translated(7556, 15), [this] {
            done(endProgram);
        })->setObjectName("end_program");  // End program
}

void MissingFileDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        done(skipped);
    else
        DraftDialog::keyPressEvent(event);
}

void MissingFileDialog::listFolder(const QString& folder) {
    draft().folder = listed_ = folder;
    names_ = listFiles(folder, pattern_);
    draft().name = closestName(names_, missing_.name);
}

void MissingFileDialog::typeFolder(const QString& text) {
    // A whole path of the file sought lists its folder.
    if (text.contains(missing_.name))
        listFolder(folderPart(text.left(text.lastIndexOf(missing_.name) + missing_.name.size())));
    else if (folderExists(text))
        listFolder(text);
    draft().folder = text;
}

void MissingFileDialog::leaveFolder() {
    // A folder that does not exist gives way to the one listed.
    if (!folderExists(draft().folder) && !draft().folder.contains(missing_.name)) draft().folder = listed_;
}

void MissingFileDialog::browse() {
    const QString filter = orAllFiles(missing_.description + " (" + pattern_ + ')');
    // Select the folder where the files are. The dialog starts at the file sought.
    const QString path = Prompts(this, LStrings(13) + missing_.description)
                             .fileToOpen(resolvePath(draft().folder, missing_.name), filter);
    // The folder is listed anew, and the file closest to the one sought is proposed in it.
    if (!path.isEmpty()) listFolder(folderPart(path));
}

bool MissingFileDialog::confirm() {
    // The file is opened from the folder listed, also where a whole path was typed.
    if (!folderExists(draft().folder)) draft().folder = listed_;
    return !draft().name.isEmpty();
}

void MissingFileDialog::paintInItsOwnColours(QLabel* greeting, QLabel* description) {
    // White texts on a black window; the greeting large, the description bold and centred.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::black);
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);
    setAutoFillBackground(true);
    if (greeting) {
        QFont large = greeting->font();
        large.setPointSizeF(QFontInfo(large).pointSizeF() * 1.5);
        greeting->setFont(large);
    }
    if (description) {
        QFont bold = description->font();
        bold.setBold(true);
        description->setFont(bold);
        description->setAlignment(Qt::AlignCenter);
    }
}

std::optional<LocatedFile> locateMissingFile(QWidget* parent, const MissingFile& missing, WaysOut waysOut,
                                             ProgramSettings& settings) {
    QString& confirmed = settings.carried["AnserLogical"];  // "1" when OK last left the box ticked
    MissingFileDialog dialog(parent, missing, waysOut);
    // Modal: the search waits for the answer, and nothing else may start a command or a second search
    // meanwhile.
    const int result = dialog.exec();
    if (result == MissingFileDialog::endProgram) throw StartAbandoned{};
    if (result == MissingFileDialog::skipped) return std::nullopt;
    if (result == QDialog::Accepted) {
        confirmed = dialog.draft().asDefault ? "1" : "0";
        return dialog.draft();
    }
    // Closed: the file proposed is tried where it was sought, the box counting as OK last left it.
    return LocatedFile{missing.folder, dialog.draft().name, confirmed == "1"};
}
