/*
 * Edits the names, texts and locks of the project's identification fields in a draft, which
 * storeIn() later splits again: the names go to the program settings, the texts and locks to the
 * project. Renaming and header files work on that same draft, through two small windows of their
 * own. The header's layout has no place in the draft, so loading a header file or changing the
 * form writes the settings at once, and the draft's names are then read back from there. Whatever
 * replaces the draft from code is followed by refresh(), so that the rows show it.
 */
#include "ui/printing/project_identity_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLineEdit>

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "platform/error.h"
#include "platform/paths.h"
#include "project/project.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"
#include "ui/printing/header_layout_dialog.h"

namespace {

// Text numbers in field order, one for each identification field. "Restore original" looks them up
// by field, so moving an entry gives its name to another field.
constexpr Array<int, IdentificationFields> standardNames{832,  833,  2476, 835,  836, 983,
                                                         2475, 7085, 7086, 7087, 7088};

// Copies the texts and locks into the form that header files use. The result is independent of the
// draft, so a load can fill it without touching what the window shows.
IdentificationValues valuesOf(const Identification& fields) {
    IdentificationValues values;
    for (int field : IdentificationFields{})
        values(field) = {fields.Bs_beskriv(static_cast<IdText>(field)),
                         fields.Bl_beskriv(static_cast<IdText>(field))};
    return values;
}

/// The eleven names, edited apart from the window until OK.
class RenameDialog : public DraftDialog<Array<QString, IdentificationFields>> {
public:
    // `names` is the starting draft and `selected` the field to open on. The window keeps its own
    // copy of the selection, which the caller fetches with selected().
    RenameDialog(const Array<QString, IdentificationFields>& names, int selected, QWidget* parent)
        : DraftDialog(Strings(7131), names, parent), selected_(selected) {  // Rename
        Options fields;
        for (int field : IdentificationFields{}) fields << Option(field, {});
        // The list entries come from a function that reads the draft, so a name shows in the list
        // as it is edited, not as it was when the window opened.
        form()
            .choice(Strings(7099), selected_,
                    [this] {  // Select field
                        Options options;
                        for (int field : IdentificationFields{}) options << Option(field, draft()(field));
                        return options;
                    })
            .named("SelectFieldList");
        // The box is bound to a function and not to one string: it looks up the selected field
        // each time, so choosing another field in the list moves the box to that field's name.
        form().text({}, [this]() -> QString& { return draft()(selected_); }).named("SelectFieldText");
        // Puts back the names of all fields, not only the selected one, but in this window's draft
        // alone.
        form().button("Restore original", [this] {
            for (int field : IdentificationFields{}) draft()(field) = Strings(standardNames(field));
        });
    }

    // Valid after the window has closed, whichever way that happened, since it does not depend on
    // the draft being taken over.
    int selected() const { return selected_; }

private:
    int selected_;
};

/// Stores or loads a header file.
class HeaderFileDialog : public Dialog {
public:
    // The path starts as a wildcard pattern, so neither loading nor storing does anything until a
    // plain name is typed or picked. The owner is held by reference and must outlive this window.
    HeaderFileDialog(ProjectIdentityDialog& owner, const QString& folder)
        : Dialog(Strings(7132), &owner, Buttons::Close), owner_(owner), folder_(folder), path_("*.QH5HEAD") {
        buttonBox()->button(QDialogButtonBox::Close)->setText(plainText(Strings(287)));  // Cancel
        form().note(Strings(7098));
        form().text(Strings(7097), path_).named("MyFilename").append(bindings().button("...", [this] {
            const QString chosen =
                Prompts(this, Strings(7092))  // Form-header file
                    .fileToOpen(folder_,
                                "QH5Head (*.qh5head);;... (*.*)");  // always from the program's folder
            // An empty answer means that no file was picked; the name already in the box then
            // stays.
            if (!chosen.isEmpty()) path_ = chosen;
        }));
        // Decides whether texts and locks go along with the names and the layout, for loading and
        // storing alike.
        form().check(Strings(7096), complete_).named("Complete");
        form().line(
            {named("StorLoad_load", bindings().button(
                                        Strings(7094), [this] { load(); }, [this] { return matches(); })),
             named("StorLoad_Store", bindings().button(Strings(7095), [this] { store(); }))});
    }

private:
    // Load and store both refuse such a name, because it can stand for several files.
    bool hasWildcards() const { return path_.contains('*') || path_.contains('?'); }
    /// The file that the box names: a name without a folder lies in the program's folder.
    QString file() const {
        // An absolute path is taken as it is. A bare "a.QH5HEAD" is looked up in folder_, whatever
        // the working directory of the process is.
        return QDir::isAbsolutePath(path_) ? resolvePath(path_) : resolvePath(folder_, path_);
    }
    /// A name with wildcards matches when any file does; only a plain name can be loaded.
    bool matches() const {
        // A plain name must be an existing file, so a folder of that name does not match.
        if (!hasWildcards()) return QFileInfo(file()).isFile();
        return !listFiles(folderPart(file()), namePart(file())).isEmpty();
    }

    void load() {
        // The button's condition also lets through a pattern that some file fits, so the wildcard
        // test is needed here. Existence is asked again because the file may have gone since the
        // button was last updated.
        if (hasWildcards() || !matches()) return;
        if (Prompts(this, "Läs in data från fil ...")
                .withoutIcon()
                .askYesNo("Vill du ändra blanketthuvudet till de data som finns i filen " +
                          QDir::toNativeSeparators(path_)))
            owner_.loadHeaderFile(file(), complete_);
        // Reached after Yes and No alike; only the early return above keeps the window open.
        accept();
    }

    void store() {
        // A pattern cannot name a file to write: nothing happens and the window stays open for a
        // proper name.
        if (hasWildcards()) return;
        // Only Yes writes over a file; the panel closes after either answer.
        if (!QFileInfo::exists(file()) || Prompts(this, "EXISTERANDE FIL")
                                              .withoutIcon()
                                              .askYesNo("Filen " + QDir::toNativeSeparators(path_) +
                                                        " existerar redan skall den överskrivas?"))
            owner_.storeHeaderFile(file(), complete_);
        accept();
    }

    ProjectIdentityDialog& owner_;
    QString folder_;
    QString path_;
    bool complete_ = false;
};

}  // namespace

// The draft starts from two places: the names from the settings, which all projects share, and the
// texts and locks from this project.
ProjectIdentityDialog::ProjectIdentityDialog(Workspace& workspace, QWidget* parent)
    : DraftDialog("Projekt id",
                  {workspace.settings().header.BlanketOriginal, workspace.project().identification}, parent),
      workspace_(workspace) {
    form().check(Strings(7331), editMode_).named("SetAdvaced");  // Edit mode
    auto* rows = new QWidget;
    auto* grid = new QGridLayout(rows);
    grid->setContentsMargins(0, 0, 0, 0);
    // One row for each field, with the field number as the grid row. The object names carry the
    // same number, so they stay unique.
    for (int field : IdentificationFields{}) {
        const auto id = static_cast<IdText>(field);
        // Read through a function, so the label follows a renaming or a loaded header file.
        QLabel* name = bindings().label([this, field] { return draft().names(field); });
        name->setObjectName(QString("Beskr%1").arg(field));
        // A right-button press on a field's name renames that field.
        name->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(name, &QLabel::customContextMenuRequested, this, [this, field] {
            // Set before rename(), which opens on this field.
            selectedField_ = field;
            rename();
        });
        // The box and the lock below are tied to the draft's own members. Later code must assign
        // into the draft, as the loading and layout steps do, and not put another object in its
        // place.
        QLineEdit* text = bindings().text(draft().fields.Bs_beskriv(id));
        text->setObjectName(QString("Texter%1").arg(field));
        text->setAccessibleName(draft().names(field));
        QCheckBox* lock = bindings().check(Strings(126), draft().fields.Bl_beskriv(id));  // Lock
        lock->setObjectName(QString("DontChange%1").arg(field));
        // The locks are seen only in edit mode, as are the tools at the bottom.
        bindings().showIf(lock, [this] { return editMode_; });
        grid->addWidget(name, field, 0);
        grid->addWidget(text, field, 1);
        grid->addWidget(lock, field, 2);
    }
    grid->setColumnStretch(1, 1);
    form().add(rows);
    Form tools = form().group();
    tools.line({named("ChangeFieldname", bindings().button(Strings(7131), [this] { rename(); })),
                named("BlanketHeader",
                      bindings().button(Strings(7130),
                                        [this] {  // Change the form
                                            // The layout window works on the stored header, not on
                                            // the draft here.
                                            HeaderLayoutDialog layout(workspace_.settings().header, this,
                                                                      &workspace_);
                                            layout.editInto(workspace_.settings().header);
                                            // The rows show again what is stored.
                                            draft().names = workspace_.settings().header.BlanketOriginal;
                                            // Texts typed here but not yet stored are replaced by
                                            // the project's, just as the names are by those of the
                                            // settings.
                                            draft().fields = workspace_.project().identification;
                                            refresh();
                                        })),
                named("Filer", bindings().button(Strings(7132), [this] { storeOrLoad(); })),
                helpButton(Strings(7089)), helpButton(Strings(7090)), helpButton(Strings(7091))});
    tools.visibleIf([this] { return editMode_; });
    setMinimumWidth(560);
}

// The inner window edits a copy of the names, and editInto() brings them back to this draft, not
// to the settings. The field chosen there is kept even if the names are not, so the next call
// opens on it.
void ProjectIdentityDialog::rename() {
    RenameDialog dialog(draft().names, selectedField_, this);
    dialog.editInto(draft().names);
    selectedField_ = dialog.selected();
}

// The program's folder is where a name without a folder is looked for.
void ProjectIdentityDialog::storeOrLoad() {
    HeaderFileDialog(*this, workspace_.settings().folders.DirName(FileKind::Program)).exec();
}

// Loads names and layout into the settings, then renews the draft from them. A file that cannot be
// read gives a warning and changes neither, because LoadHeader throws before its result is
// assigned.
void ProjectIdentityDialog::loadHeaderFile(const QString& path, bool complete) {
    try {
        // Starts from the draft, so a value that the load leaves alone keeps what the window has.
        // Without `complete` it is not handed over at all, and texts and locks stay.
        IdentificationValues values = valuesOf(draft().fields);
        // The layout changes at once, for every project; the texts only with OK.
        workspace_.settings().header = LoadHeader(path, complete ? &values : nullptr);
        draft().names = workspace_.settings().header.BlanketOriginal;
        if (complete)
            for (int field : IdentificationFields{}) {
                draft().fields.Bs_beskriv(static_cast<IdText>(field)) = values(field).text;
                draft().fields.Bl_beskriv(static_cast<IdText>(field)) = values(field).locked;
            }
    } catch (const Error& error) {
        prompts().warn(error.message());
    }
    // Runs after success and failure alike, so the rows agree with the draft in both cases.
    refresh();
}

void ProjectIdentityDialog::storeHeaderFile(const QString& path, bool complete) const {
    // Works on a copy: the names in the draft may not be accepted yet, and storing a file must not
    // bring them into the settings.
    FormHeader header = const_cast<Workspace&>(workspace_).settings().header;
    header.BlanketOriginal = draft().names;
    const IdentificationValues values = valuesOf(draft().fields);
    try {
        StoreHeader(path, header, complete ? &values : nullptr);
    } catch (const Error& error) {
        Prompts(const_cast<ProjectIdentityDialog*>(this)).warn(error.message());
    }
}

// Compares before it writes, so an OK without edits changes nothing and gives false. If only a
// name differs, the header is updated and the project marked as changed; if a text or lock
// differs, the project is amended, whether or not a name changed too.
bool ProjectIdentityDialog::storeIn(Workspace& workspace) const {
    bool changed = false;
    FormHeader& header = workspace.settings().header;
    if (header.BlanketOriginal != draft().names) {
        header.BlanketOriginal = draft().names;
        changed = true;
    }
    if (workspace.project().identification != draft().fields) {
        // The project is changed in a copy and handed over whole through amend(), not written in
        // place.
        Project project = workspace.project();
        project.identification = draft().fields;
        workspace.amend(project);
        return true;
    }
    // A new name for a field counts as a change of the project, as its texts do, though the project holds
    // only the texts: leaving asks to save it.
    if (changed) workspace.markChanged("Projekt id");
    return changed;
}
