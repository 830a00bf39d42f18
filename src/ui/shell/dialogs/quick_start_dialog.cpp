/*
 * Lets the user pick a building type, a construction of it, a site and a size, and starts a
 * project from them when confirmed. The choices cascade: listTypes reads the library and calls
 * chooseType, which reads the type's constructions and calls chooseConstruction, which reads the
 * description. The form's lists are bound to the same members and show them anew on refresh. In
 * editing mode, buttons also change the library; adding, renaming and removing go through one
 * shared panel, where openChange stores the work as a function and carryOutChange runs it on OK.
 */
#include "ui/shell/dialogs/quick_start_dialog.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "climate/built_in_sites.h"
#include "core/number_format.h"
#include "core/texts.h"
#include "platform/paths.h"
#include "project/envelope/storage_class.h"
#include "results/run.h"
#include "ui/kit/list_view.h"
#include "ui/shell/program_workspace.h"
#include "ui/shell/project_commands.h"

namespace {

/// The climate folder's numbered files, then the built-in sites' files, each as its folder lists it. Every
/// file is listed: a bound on the list would leave the later sites out and choose none.
QList<SiteEntry> climateFilesToChooseFrom(const Adress& folders) {
    QList<SiteEntry> sites;
    const std::pair<FileKind, const char*> kinds[] = {{FileKind::Climate, "*.clm"},
                                                      {FileKind::ClimateKLM, "*.klm"}};
    // The .clm files come before the .klm files, and site_ is an index into this joined list.
    for (const auto& [kind, pattern] : kinds)
        for (const QString& name : listFiles(folders.DirName(kind), pattern)) {
            // The number is worked out from the file name. It is what confirm later hands on to
            // choose the climate.
            const int siteNr = CheckSiteNr(name);
            sites << SiteEntry{.SiteNr = siteNr, .FileId = name, .ListName = CheckFilenameId(siteNr, name)};
        }
    return sites;
}

QList<QStringList> rowsOf(const QStringList& names) {
    QList<QStringList> rows;
    for (const QString& name : names) rows << QStringList{name};
    return rows;
}

// For a name Villa and an `after` of " to" this gives the numbered text followed by 'Villa' to.
// `after` brings its own leading space or punctuation.
QString quoted(int text, const QString& name, const QString& after = {}) {
    return Strings(text) + " '" + name + "'" + after;
}

/// Light, medium or heavy, for the three classes that count from 0 or from 1.
QString heavinessText(int fromZero) {
    // 0, 1 and 2 pick the texts 369, 370 and 371; any other value gives an empty text. A class
    // that counts from 1 must be lowered by one by the caller.
    return fromZero >= 0 && fromZero <= 2 ? Strings(369 + fromZero) : QString();
}

}  // namespace

QuickStartDialog::QuickStartDialog(ProgramWorkspace& workspace, QWidget* parent)
    : Dialog(Strings(31400), parent),  // Start a project from a standard building
      workspace_(workspace),
      library_(workspace.settings().folders.DirName(FileKind::TypeBuild)),
      sites_(climateFilesToChooseFrom(workspace.settings().folders)) {
    setCaptions(Strings(23226), Strings(23227));  // Ok, Avbryt
    // The library is read and a first site chosen before the form is built, so its lists start
    // with a choice. The library's folder and the sites are already set by the initialisers above.
    listTypes(0);
    if (!sites_.isEmpty()) site_ = 0;
    QList<Form> side = form().columns({1, 1});
    addLibrary(side[0]);
    addSiteAndSize(side[1]);
    // The panel is a child of the window itself, outside the form's layout, so showing it moves
    // nothing in the form.
    addChangeMenu();
}

void QuickStartDialog::addChangeMenu() {
    // The panel lies over the window's top left corner, where it hides the lists it changes.
    ChangeMenu = new QFrame(this);
    ChangeMenu->setObjectName("ChangeMenu");
    ChangeMenu->setFrameShape(QFrame::Panel);
    ChangeMenu->setFrameShadow(QFrame::Raised);
    ChangeMenu->setAutoFillBackground(true);
    auto* grid = new QGridLayout(ChangeMenu);
    ChangeNameLabel1 = new QLabel(ChangeMenu);
    ChangeNameLabel1->setObjectName("ChangeNameLabel1");
    ChangeNameLabel1->setWordWrap(true);
    ChangeName = new QLineEdit(ChangeMenu);
    ChangeName->setObjectName("ChangeName");
    ChangeNameLabel2 = new QLabel(ChangeMenu);
    ChangeNameLabel2->setObjectName("ChangeNameLabel2");
    ChangeNameLabel2->setWordWrap(true);
    ChangeOk = new QPushButton(ChangeMenu);
    ChangeOk->setObjectName("ChangeOk");
    ChangeCancel = new QPushButton(ChangeMenu);
    ChangeCancel->setObjectName("ChangeCancel");
    grid->addWidget(ChangeNameLabel1, 0, 0, 1, 2);
    grid->addWidget(ChangeName, 1, 0, 1, 2);
    grid->addWidget(ChangeNameLabel2, 2, 0, 1, 2);
    grid->addWidget(ChangeOk, 3, 0);
    grid->addWidget(ChangeCancel, 3, 1);
    ChangeMenu->setMinimumWidth(360);
    ChangeMenu->hide();
    // The buttons are connected once, for all kinds of change; what OK does depends on the
    // function openChange stored last. Cancel only hides the panel and leaves that function
    // unused.
    connect(ChangeOk, &QPushButton::clicked, this, [this] { carryOutChange(); });
    connect(ChangeCancel, &QPushButton::clicked, this, [this] { ChangeMenu->hide(); });
}

void QuickStartDialog::openChange(const ChangePanel& panel, std::function<bool(const QString&)> change) {
    ChangeMode = panel.mode;
    // This replaces the function of an earlier change, so opening the panel for another change
    // drops the one that was waiting.
    change_ = std::move(change);
    ChangeName->setText(panel.name);
    ChangeName->setVisible(panel.nameShown);
    ChangeNameLabel1->setText(panel.question);
    ChangeNameLabel1->setVisible(!panel.question.isEmpty());
    ChangeNameLabel2->setText(panel.explanation);
    ChangeNameLabel2->setVisible(!panel.explanation.isEmpty());
    ChangeOk->setText(Strings(panel.ok));
    ChangeCancel->setText(Strings(panel.cancel));
    // The size is fitted only after the texts and the visibility are set, since both decide how
    // much room the panel needs.
    ChangeMenu->adjustSize();
    ChangeMenu->move(0, 0);
    ChangeMenu->raise();
    ChangeMenu->show();
    if (panel.nameShown) ChangeName->setFocus();
}

void QuickStartDialog::carryOutChange() {
    // The panel closes only if the change returns true. After a thrown Error `done` is still
    // false, so the name can be corrected and OK pressed again.
    bool done = false;
    try {
        done = change_(ChangeName->text());
    } catch (const Error& error) {
        prompts().warn(error.message());  // the panel stays, for another name
    }
    if (done) ChangeMenu->hide();
    // The refresh runs after a failure too, because a change may have read the lists again before
    // it threw.
    refresh();
}

void QuickStartDialog::addLibrary(Form form) {
    // The conditions are functions evaluated on refresh, so the notes and the button go away as
    // soon as a first type exists.
    const auto noTypes = [this] { return types_.isEmpty(); };
    form.note(Strings(31410)).visibleIf(noTypes).named("noTypes");  // No buildings have been entered yet
    form.note(Strings(5044)).visibleIf(noTypes);                    // The library holds no types
    form.button("Lägg in", [this] { newType(); }).visibleIf(noTypes).named("AddB");

    Form types = form.group(Strings(31401), 1);  // Type of building
    // The list reads its rows and its chosen row from types_ and type_, and passes a click to
    // chooseType, which also replaces the constructions and the description.
    QTreeWidget* typeList = boundList(bindings(), {{Strings(31401)}}, [this] { return rowsOf(types_); },
                                      {[this] { return type_; }, [this](int row) { chooseType(row); }});
    typeList->setHeaderHidden(true);
    types.add(typeList, 1).named("I_Type");

    Form constructions = form.group(Strings(31402), 1);  // Type of construction
    QTreeWidget* constructionList =
        boundList(bindings(), {{Strings(31402)}}, [this] { return rowsOf(constructions_); },
                  {[this] { return construction_; }, [this](int row) { chooseConstruction(row); }});
    constructionList->setHeaderHidden(true);
    constructions.add(constructionList, 1).named("I_Constr");
    bindings().enableIf(constructionList, [this] { return !constructions_.isEmpty(); });
    // The note needs a chosen type: without one there is no folder to name, and the notes on an
    // empty library stand instead.
    constructions  // Nothing found in the type's folder
        .note([this] { return Strings(5058) + ' ' + QDir::toNativeSeparators(typeFolder()); })
        .visibleIf([this] { return type_ >= 0 && constructions_.isEmpty(); })
        .named("I_ConstrZer");

    Form description = form.group(
        [this] {  // Description of the standard building; Description of …
            return construction_ < 0 ? Strings(31403)
                                     : Strings(5032) + ' ' + constructions_.value(construction_);
        },
        1);
    auto* text = new QPlainTextEdit;
    text->setMinimumHeight(90);
    // The box follows description_, but its text is set only when it differs. Setting it each time
    // would move the cursor to the start while the user types.
    bindings().watch(text, [this, text] {
        text->setReadOnly(!editing_);
        if (text->toPlainText() != description_) text->setPlainText(description_);
    });
    connect(text, &QPlainTextEdit::textChanged, this, [this, text] {
        // Typed text goes to description_ at once but not to the library; that takes a press on
        // StoreInfo. Outside editing mode the box is read-only and only follows the member.
        if (editing_) description_ = text->toPlainText();
    });
    description.add(text, 1).named("I_Info");
    addEditing(types, constructions, description);
}

void QuickStartDialog::addEditing(Form types, Form constructions, Form description) {
    // The conditions look at the members each time they are asked, so the buttons follow the
    // current choice.
    const auto editing = [this] { return editing_; };
    const auto hasType = [this] { return type_ >= 0; };
    const auto hasConstruction = [this] { return construction_ >= 0; };
    // The helper captures by reference and may be used only within this method. The actions and
    // conditions it passes on outlive the method, and so capture only the dialog.
    const auto button = [&](const QString& caption, const QString& name, Action action, Condition enabled) {
        QPushButton* pressed = bindings().button(caption, std::move(action));
        pressed->setObjectName(name);
        bindings().enableIf(pressed, std::move(enabled));
        return pressed;
    };
    // A new type needs nothing chosen, while renaming and removing need a type. The changes behind
    // them rely on this and do not check type_ themselves.
    types
        .line({button(
                   "Ny typ", "NewType", [this] { newType(); }, [] { return true; }),
               button(
                   "Byt namn", "EditTyp", [this] { renameChosenType(); }, hasType),
               button(
                   "Ta bort typ", "SubType", [this] { removeChosenType(); }, hasType)})
        .visibleIf(editing);
    // A new construction needs a type to lie in; renaming and removing need a construction, as
    // their path is empty without one.
    constructions
        .line({button(
                   "Ny konstr.", "NewCon", [this] { newConstruction(); }, hasType),
               button(
                   "Byt namn", "EditCon", [this] { renameChosenConstruction(); }, hasConstruction),
               button(
                   "Ta bort konstr.", "SubCon", [this] { removeChosenConstruction(); }, hasConstruction)})
        .visibleIf(editing);
    // The library's own buttons and notes have the same words in every language. The two that store stay
    // open with no construction chosen, and then store nothing: there is nothing to store over.
    description.note("Add to typical building simulating specified data");
    const auto always = [] { return true; };
    // StoreData writes the open project over the construction after a question, StoreInfo writes
    // the text of the box without one, and AddInfo only adds to that text.
    description
        .line({button(
                   "Lagra senaste simuleringen som en standardbyggnad", "StoreData",
                   [this] { storeOverChosenConstruction(); }, always),
               button(
                   "Lagra informationen", "StoreInfo",
                   [this] {
                       if (construction_ >= 0) writeDescription(constructionBase(), description_);
                   },
                   always),
               button(
                   "Lägg till simuleringsdata", "AddInfo", [this] { addSimulationSummary(); }, always)})
        .visibleIf(editing);
}

void QuickStartDialog::addSiteAndSize(Form form) {
    Form site = form.group(Strings(31404), 1);  // Site
    QList<QStringList> rows;
    for (const SiteEntry& entry : sites_) rows << QStringList{entry.ListName};
    // This row is a notice, not a site. If it is chosen, site_ still lies outside the empty
    // sites_, and confirm then passes no site.
    if (rows.isEmpty()) rows << QStringList{Strings(5058)};  // Nothing found
    QTreeWidget* siteList = boundList(bindings(), {{Strings(31404)}}, rows, site_);
    siteList->setHeaderHidden(true);
    site.add(siteList, 1).named("I_Site");

    Form size = form.group(Strings(31411));  // Size
    // The smallest value of 0.1 keeps lengths and widths above zero; the storeys below have the
    // same limit and may be fractions, such as 1.5.
    const NumberOptions metres{.unit = "m", .decimals = 1, .min = 0.1};
    size.number(Strings(31405), size_.length, metres).named("I_BuildingLength");  // Length
    size.number(Strings(31406), size_.width, metres).named("I_BuildingWidth");    // Width
    size.number(Strings(31407), size_.storeys, {.unit = Strings(31408), .decimals = 1, .min = 0.1})
        .named("I_BuildingHeight");  // Height, storeys
    // The check box is bound to editing_, which decides whether the library's buttons show and the
    // description can be typed in.
    form.check("Ändringsläge", editing_).named("I_Advanced");
}

void QuickStartDialog::listTypes(int preferred) {
    types_ = libraryTypes(library_);
    // A preferred row below 0 or past the end becomes row 0, and an empty library gives -1. With
    // three types, 1 stays 1, while -1 and 3 both give 0.
    chooseType(types_.isEmpty() ? -1 : preferred < types_.size() ? std::max(preferred, 0) : 0);
}

void QuickStartDialog::chooseType(int index) {
    // type_ must be set first, since typeFolder reads it. An index of -1 empties the
    // constructions, and with them the description.
    type_ = index;
    constructions_ = index >= 0 ? constructionsOf(typeFolder()) : QStringList();
    chooseConstruction(constructions_.isEmpty() ? -1 : 0);
}

void QuickStartDialog::chooseConstruction(int index) {
    // construction_ must be set before constructionBase is asked. The description is read from the
    // library again, so text typed but not stored is replaced.
    construction_ = index;
    description_ = index >= 0 ? constructionDescription(constructionBase()) : QString();
}

QString QuickStartDialog::typeFolder() const {
    // Empty when no type is chosen; confirm uses this to name the library's folder instead.
    return type_ >= 0 ? resolvePath(library_, types_.value(type_)) : QString();
}

QString QuickStartDialog::constructionBase() const {
    // The type's folder and the construction's name together; confirm passes it through
    // constructionFile to get the file to start from. It changes with the choice, so it must be
    // asked for before construction_ moves.
    return construction_ >= 0 ? typeFolder() + '/' + constructions_.value(construction_) : QString();
}

void QuickStartDialog::newType() {
    // Name of the new type
    openChange({1, true, Strings(5041), Strings(5042), {}, 16, 5020}, [this](const QString& name) {
        // The name is taken from what makeType returns, not from what the user typed, and is then
        // looked up in the list read anew.
        const QString folder = namePart(makeType(library_, name));
        listTypes(0);
        const int made = static_cast<int>(types_.indexOf(folder));
        // Thrown inside the change, this is shown by carryOutChange, and the panel stays open.
        if (made < 0) throw Error(Strings(5029) + ' ' + name);  // The new type cannot be found
        chooseType(made);
        return true;
    });
}

void QuickStartDialog::renameChosenType() {
    const QString type = types_.value(type_);
    // Rename the type … to
    openChange({2, true, type, quoted(5045, type, ' ' + Strings(2247)), {}, 16, 5020},
               [this](const QString& name) {
                   // The folder is worked out when OK is pressed, from the type chosen at that
                   // moment, while the panel's texts keep the name from when it was opened.
                   renameType(typeFolder(), name);
                   // The window starts again, as when it opens.
                   listTypes(0);
                   // The size goes back to its defaults and the site to the first one, or to -1
                   // when there are none.
                   size_ = {};
                   site_ = sites_.isEmpty() ? -1 : 0;
                   return true;
               });
}

void QuickStartDialog::removeChosenType() {
    const QString type = types_.value(type_);
    // Do you want to remove the type … from the library? Yes, No
    openChange(
        {3, false, type, {}, quoted(5040, type, ' ' + Strings(5039) + '?'), 1843, 1842},
        [this](const QString&) {
            Prompts ask(this, Strings(5026));  // Remove
            // Returning true on a refusal closes the panel and leaves the type in the library.
            const QStringList files = filesOfType(typeFolder());
            // The type holds files; remove them?
            if (!files.isEmpty() && !ask.withoutIcon().askYesNo(Strings(5027))) return true;
            // Each file is confirmed by itself, and 0 is the answer OK. A Cancel stops the work
            // there: files already removed stay removed, and the type itself remains.
            for (const QString& file : files) {
                // Remove the file, OK or Cancel
                if (ask.withoutIcon().choose(Strings(5028) + ":\n" + file, {Strings(16), Strings(5020)}) != 0)
                    return true;
                removeFile(typeFolder() + '/' + file);
            }
            // The type goes last, when its listed files have been removed.
            removeType(typeFolder());
            // types_ still holds the removed type here, so the one before it is chosen: of three
            // types, removing row 2 chooses row 1. Removing row 0 gives -1, which listTypes turns
            // into 0.
            listTypes(types_.size() > 1 ? type_ - 1 : 0);
            return true;
        });
}

void QuickStartDialog::newConstruction() {
    // New construction of the type …
    openChange(
        {4, true, constructions_.value(construction_), quoted(5043, types_.value(type_), "!"), {}, 16, 5020},
        [this](const QString& name) {
            // The new construction is made from the open project and the text now in the box.
            const QString base = makeConstruction(typeFolder(), name, workspace_.project(), description_);
            // Choosing the type and the construction below loads descriptions from the library, so
            // the text in the box is put aside and restored at the end.
            const QString kept = description_;
            // Choosing the same type again reads its folder anew, so the new construction gets
            // into the list.
            chooseType(type_);
            const int made = static_cast<int>(constructions_.indexOf(namePart(base)));
            if (made < 0) throw Error("Error in saving");
            chooseConstruction(made);
            description_ = kept;
            return true;
        });
}

void QuickStartDialog::renameChosenConstruction() {
    const QString construction = constructions_.value(construction_);
    // Rename the construction … to
    openChange({5, true, construction, quoted(5036, construction, ' ' + Strings(2247)), {}, 16, 5020},
               [this](const QString& name) {
                   const int kept = construction_;
                   // The path must be taken before the constructions are read again, as it is
                   // built from the old name.
                   renameConstruction(constructionBase(), name);
                   constructions_ = constructionsOf(typeFolder());
                   // The same row is chosen again, at most the last one; an empty list gives -1
                   // and clears the description.
                   chooseConstruction(std::min<int>(kept, constructions_.size() - 1));
                   return true;
               });
}

void QuickStartDialog::removeChosenConstruction() {
    const QString construction = constructions_.value(construction_);
    // Do you want to remove the construction … from the library? Yes, No
    openChange({6, false, {}, {}, quoted(5038, construction, ' ' + Strings(5039) + '?'), 1843, 1842},
               [this](const QString&) {
                   removeConstruction(constructionBase());
                   // The row and the count are taken from the list as it was before the removal,
                   // then the folder is read again.
                   const int before = construction_ - 1;
                   const bool alone = constructions_.size() == 1;
                   constructions_ = constructionsOf(typeFolder());
                   if (alone || constructions_.isEmpty())
                       chooseConstruction(-1);
                   else
                       // The one before is chosen. Removing the first leaves none chosen, and the text of the
                       // removed one in the box.
                       construction_ = std::min<int>(before, constructions_.size() - 1);
                   // A remaining choice is chosen properly so that its description is loaded: of
                   // three, removing row 2 chooses row 1 and shows that text.
                   if (construction_ >= 0) chooseConstruction(construction_);
                   return true;
               });
}

void QuickStartDialog::storeOverChosenConstruction() {
    // The button is enabled even with no construction chosen, so the check has to be here.
    if (construction_ < 0) return;
    // The stored construction is written over only when the user says so.
    const QString construction = constructions_.value(construction_);
    if (!prompts().askYesNo(Strings(31422).arg(construction))) return;  // Write the open project over …?
    storeOverConstruction(constructionBase(), workspace_.project());
}

void QuickStartDialog::addSimulationSummary() {
    const Building& building = workspace_.project().building;
    double walls = 0, loss = 0, windows = 0;
    for (Facade facade : facades) {
        // The U-values are weighted by area: 100 m² at 0.2 and 50 m² at 0.4 add up to a loss of 40
        // over 150 m², a mean of 0.27 that shows as 0.3.
        walls += building.walls.Bv_Wall(facade).area;
        loss += building.walls.Bv_Wall(facade).uValue * building.walls.Bv_Wall(facade).area;
        windows += building.windows.Bv_Window(facade).area;
    }
    const auto F1 = [](double value) { return formatFixed(value, 1); };
    // Without wall area the mean U-value and the window share show as 0 instead of dividing by
    // zero. The storage class counts from 1 and is lowered by one for heavinessText; the facades'
    // value already counts from 0.
    QStringList lines{
        Strings(5021) + " = " + F1(walls > 0 ? loss / walls : 0) + " W/m²·°C",  // Mean U-value of the facades
        Strings(5022) + " = " + heavinessText(building.walls.Pv_SimpVal),       // The facades' heaviness
        // The building's heat storage
        Strings(2517) + " = " +
            heavinessText(static_cast<int>(StorageClassOfBuilding(building.Lv_MaxStoreEffekt)) - 1),
        // Window share of the facades
        Strings(5024) + " = " + formatFixed(walls > 0 ? 100 * windows / walls : 0, 0) + " % " + Strings(5025),
        Strings(5054),  // Internal loads
    };
    // There may be no run yet. The loads are then written as 0.0, and the lines on the building
    // still come from the project.
    const Run* run = workspace_.run();
    const struct {
        int name;
        LoadKind kind;
    } loads[] = {{879, LoadKind::Lighting}, {5053, LoadKind::Persons}, {2295, LoadKind::Machines}};
    for (const auto& [name, kind] : loads) {
        // The pointer refers into the results of the run, so it is used only within this pass of
        // the loop.
        const FysikalClass* power = run ? &run->RunResult.user(kind, Season::Both) : nullptr;
        const double day = power ? power->Eff(DayPart::Day) : 0,
                     night = power ? power->Eff(DayPart::Night) : 0;
        // Lighting day = … W/m² night = … W/m²
        lines << Strings(name) + ' ' + Strings(481) + " = " + F1(day) + " W/m² " + Strings(5050) + " = " +
                     F1(night) + " W/m² ";
    }
    // The lines are added below the text already there, so pressing twice adds them twice. They
    // reach the library only when the description is stored.
    description_ += '\n' + lines.join('\n');
    refresh();
}

bool QuickStartDialog::confirm() {
    if (construction_ < 0) {
        // The warning names the folder that was searched: the type's if one is chosen, else the
        // whole library.
        prompts().warn(Strings(5058) + ' ' +
                       QDir::toNativeSeparators(typeFolder().isEmpty() ? library_ : typeFolder()));
        return false;
    }
    // Left empty, the number means that the construction keeps its own climate. The bounds check
    // also covers the notice row of an empty site list.
    std::optional<int> siteNr;
    if (site_ >= 0 && site_ < sites_.size()) siteNr = sites_[site_].SiteNr;
    // Whether the dialog is confirmed is decided by what startFromConstruction returns.
    return startFromConstruction(this, workspace_, constructionFile(constructionBase()), siteNr, size_,
                                 constructions_.value(construction_));
}
