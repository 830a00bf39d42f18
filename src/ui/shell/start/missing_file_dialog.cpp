#include "ui/shell/start/missing_file_dialog.h"

#include <QFileInfo>
#include <QTreeWidget>

#include "core/start_up_texts.h"
#include "core/texts.h"
#include "ui/kit/file_choice.h"
#include "ui/kit/list_view.h"
#include "ui/shell/start/reset_question.h"

QString closestName(const QStringList& names, const QString& sought) {
    if (names.isEmpty() || names.contains(sought)) return names.isEmpty() ? QString() : sought;
    return *std::ranges::max_element(names, {}, [wanted = sought.toUpper()](const QString& name) {
        return std::ranges::mismatch(wanted, name.toUpper()).in1 - wanted.begin();
    });
}

MissingFileDialog::MissingFileDialog(QWidget* parent, const MissingFile& missing, WaysOut waysOut)
    : DraftDialog(Strings(18110), {}, parent),  // A file is missing
      missing_(missing),
      pattern_("*." + QFileInfo(missing.name).suffix()) {
    listFolder(missing.folder);
    // The built-in start-up texts, since the file that is missing may be the one with the texts.
    form().heading(LStrings(10));                            // Welcome to QH5
    form().note(LStrings(17) + " " + missing.name);          // Missing file for
    form().note(LStrings(21) + "\n" + missing.description);  // Description
    form()
        .text(LStrings(16),
              {[this] { return draft().folder; }, [this](const QString& text) { listFolder(text); }})
        .named("folder")                                                // Default place for files
        .append(bindings().button(LStrings(8), [this] { browse(); }));  // Change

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
    form().check(LStrings(14), draft().asDefault);  // Use this as the default directory

    buttonBox()->button(QDialogButtonBox::Ok)->setText(LStrings(5));  // OK
    // Skip this search. Run QH5 without the file.
    buttonBox()->button(QDialogButtonBox::Cancel)->setText(LStrings(20));
    bindings().enableIf(buttonBox()->button(QDialogButtonBox::Ok),
                        [this] { return !draft().name.isEmpty(); });
    if (waysOut == WaysOut::SkipOnly) return;
    // The resets say what they were given to say, whatever language file there is or is not.
    const QString question = QStringLiteral("Vill du ta bort all information om qh5 ?");
    addButton(QStringLiteral("Reset"), [this, question] {
        if (resetSettings(this, question, "TA BORT!")) done(endProgram);
    })->setObjectName("reset");
    // The same question, and only this program's settings, whatever its version: the maker's other programs
    // keep theirs. The window stays.
    addButton(QStringLiteral("Reset all"), [this, question] {
        resetSettings(this, question, "TA BORT!");
    })->setObjectName("Reset_All");
    addButton(LStrings(15), [this] { done(endProgram); });  // End program
}

void MissingFileDialog::listFolder(const QString& folder) {
    draft().folder = folder;
    names_ = listFiles(folderExists(folder) ? folder : folderPart(folder), pattern_);
    draft().name = closestName(names_, folderExists(folder) ? missing_.name : namePart(folder));
}

void MissingFileDialog::browse() {
    const QString filter = orAllFiles(missing_.description + " (" + pattern_ + ')');
    // Select the folder where the files are
    const QString path =
        Prompts(this, LStrings(13) + missing_.description).fileToOpen(draft().folder, filter);
    if (path.isEmpty()) return;
    listFolder(folderPart(path));
    draft().name = namePart(path);
    if (!names_.contains(draft().name)) names_ << draft().name;
}

bool MissingFileDialog::confirm() {
    if (!folderExists(draft().folder)) draft().folder = folderPart(draft().folder);
    return !draft().name.isEmpty();
}

std::optional<LocatedFile> locateMissingFile(QWidget* parent, const MissingFile& missing, WaysOut waysOut) {
    MissingFileDialog dialog(parent, missing, waysOut);
    const int result = dialog.exec();
    if (result == MissingFileDialog::endProgram) throw StartAbandoned{};
    return result == QDialog::Accepted ? std::optional(dialog.draft()) : std::nullopt;
}
