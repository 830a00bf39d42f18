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
    form().note(Strings(18111).arg(missing.name, missing.description));  // QH5 cannot find the file %1 (%2)
    form()
        .text(Strings(7555),
              {[this] { return draft().folder; }, [this](const QString& text) { listFolder(text); }})
        .named("folder")                                                   // Folder
        .append(bindings().button(Strings(10046), [this] { browse(); }));  // Browse

    const auto rows = [this] {
        QList<QStringList> rows;
        for (const QString& name : names_) rows << QStringList{name};
        return rows;
    };
    const Bound<int> chosen{[this] { return names_.indexOf(draft().name); },
                            [this](int row) { draft().name = names_.value(row); }};
    // Files in the folder (%1)
    form()
        .add(boundList(bindings(), {{Strings(18112).arg(pattern_)}}, rows, chosen, [this] { accept(); }), 1)
        .named("files");
    form().check(Strings(7558), draft().asDefault);  // Use this as the standard place

    buttonBox()->button(QDialogButtonBox::Cancel)->setText(Strings(7557));  // Go on without the file
    bindings().enableIf(buttonBox()->button(QDialogButtonBox::Ok),
                        [this] { return !draft().name.isEmpty(); });
    if (waysOut == WaysOut::SkipOnly) return;
    addButton(Strings(18105),
              [this] {  // Reset the settings
                  // Remove all information about QH5?
                  if (resetSettings(this, Strings(18113), "TA BORT!")) done(endProgram);
              })
        ->setObjectName("reset");
    addButton(Strings(4354), [this] { done(endProgram); });  // Exit QH5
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
