#include "ui/measures/total_analysis/package_window.h"

#include <QCloseEvent>
#include <QMenu>
#include <QVBoxLayout>
#include <algorithm>

#include "core/rounding.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "platform/error.h"
#include "platform/text_files.h"
#include "project/corun/co_run_layout.h"
#include "project/measures/measure_package_file.h"
#include "project/project.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/file_choice.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"
#include "ui/measures/editor/measure_editor.h"
#include "ui/measures/editor/measure_editor_rules.h"
#include "ui/measures/total_analysis/favourites_dialog.h"
#include "ui/measures/total_analysis/lifetime_dialog.h"

namespace {

FileType packageFile() { return fileType(Strings(28544), "tot"); }  // QH5 measure package

}  // namespace

MeasurePackageWindow::MeasurePackageWindow(Workspace& workspace, Services services, QWidget* parent)
    : Dialog(Strings(28581), parent),  // Measure package
      workspace_(workspace),
      services_(std::move(services)),
      package_(workspace.project().measurePackage),
      favourites_(workspace.settings().favourites) {
    setObjectName("TotalAnalys");
    setCaptions(Strings(23226), Strings(23227));  // "Ok", "Avbryt" in every language
    addFileMenu();
    favouritesMenu_ = addMenu(Strings(28530));  // Favourites
    fillFavouritesMenu();

    MeasureList::Actions actions = services_.listActions;
    if (!actions.edit) actions.edit = [this](int place, bool isNew) { editMeasure(place, isNew); };
    actions.sortMode = [this, chained = actions.sortMode](bool sorting) {
        // The file and favourites menus would replace or read the package in its old order.
        for (QMenu* menu : {fileMenu_, favouritesMenu_}) menu->menuAction()->setEnabled(!sorting);
        buttonBox()->setEnabled(!sorting);
        if (chained) chained(sorting);
    };
    list_ = new MeasureList(package_, bindings(), std::move(actions));
    // The measures and their prices are one part, which the total analysis covers while it shows a run.
    auto* body = new QWidget;
    column_ = new QVBoxLayout(body);
    column_->setContentsMargins({});
    packagePart_ = new QWidget;
    Form part(bindings(), packagePart_);
    packagePart_->layout()->setContentsMargins({});
    part.add(list_, 1);
    auto* prices = bindings().button(Strings(28560), [this] { editPrices(); });  // Prices
    auto* lifetimes = bindings().button(Strings(28550), [this] { editLifetimes(); });
    prices->setObjectName("Priser_Command");
    lifetimes->setObjectName("LifeTime_Command");
    auto* toVaruz = named(
        "ToVaruz", bindings().button(Strings(28579), [this] { exportToVaruz(); }));  // Input file for VARUZ
    // The export for the outside cost tool is kept but not offered in the window.
    bindings().showIf(toVaruz, [] { return false; });
    part.line({prices, lifetimes, toVaruz});
    column_->addWidget(packagePart_, 1);
    form().add(body, 1);
}

void MeasurePackageWindow::addFileMenu() {
    QMenu* file = fileMenu_ = addMenu(Strings(28570));                                  // File
    named("MNULoad", addEntry(file, Strings(28571), [this] { loadPackage(); }));        // Open package
    named("MNUSaveAs", addEntry(file, Strings(28572), [this] { savePackage(true); }));  // Save as
    named("MNUSave", addEntry(file, Strings(28573), [this] { savePackage(false); }));   // Save
    file->addSeparator();
    named("MNUImportText", addEntry(file, Strings(28574), [this] { importText(); }));  // Import text file
    file->addSeparator();
    named("MNUPriser", addEntry(file, Strings(28560), [this] { editPrices(); }));  // Prices
    named("MNUBrukstioder", addEntry(file, Strings(28550), [this] { editLifetimes(); }));
    file->addSeparator();
    named("MNUExit",
          addEntry(file, Strings(23190), [this] { close(); }));  // Exit: asks as the close box does
}

void MeasurePackageWindow::editPrices() {
    hideSettingFrames();
    PackagePriceDialog::editIn(package_, tariffs_, workspace_.settings().folders, this);
}

void MeasurePackageWindow::editLifetimes() {
    hideSettingFrames();
    LifetimeDialog::editIn(package_, this);
}

void MeasurePackageWindow::fillFavouritesMenu() {
    favouritesMenu_->clear();
    for (int index = 0; index < favourites_.count(); ++index)
        named(QString("mnuSubItem%1").arg(index),
              addEntry(favouritesMenu_, literalCaption(favourites_[index].TotalAnalys_Fav_Name),
                       [this, index] { chooseFavourite(index); }));
    favouritesMenu_->addSeparator();
    named("MNUAdminFavorits", addEntry(favouritesMenu_, Strings(28531), [this] {  // Manage
              FavouritesDialog(favourites_, workspace_.settings().folders, this).exec();
              fillFavouritesMenu();
          }));
}

MeasureEditorOpening MeasurePackageWindow::openingOf(int place, bool isNew) {
    // The program's co-run table gives the zones that a measure may act on; a measure just added is offered
    // the zones that the editor was last told of.
    if (!isNew) {
        const CoRunLayout layout = services_.coRunLayout ? services_.coRunLayout() : newProjectCoRunLayout();
        lastZones_ = {layout.timeZones(), roundToInt(layout.Bv_ZonAntalArea), {}};
        for (int a = 1; a <= layout.areaZones(); ++a) lastZones_.files << layout.entry(1, a).Filname;
    }
    return {.ÅtgärdsNr = place,
            .NewItem = isNew,
            .BatchLoaded = package_.typ == AnalysisBasis::CoRun,
            .MyBv_ZonAntalTime = lastZones_.time,
            .MyBv_ZonAntalArea = lastZones_.area,
            .zoneFiles = lastZones_.files};
}

void MeasurePackageWindow::editMeasure(int place, bool isNew) {
    // Beside this window, which stays in use: its OK brings the measure into the package as it stands then.
    const int at = std::clamp(place, 1, TotalAnalysClass::maxMeasures);
    openBesideStoringItself<MeasureEditor>(this, [this, place, at, isNew] {
        auto* editor = new MeasureEditor(
            workspace_, package_, openingOf(place, isNew), programMeasureServices(),
            [this, at, opened = package_](const TotalAnalysClass& edited) {
                takeEditedMeasure(package_, opened, edited, at);
                bindings().refresh();
            },
            this);
        // Its lifetime classes go into the package as they are made; the measure itself only by OK.
        editor->keepOnCancel([this, opened = package_](const TotalAnalysClass& edited) {
            takeEditedLifetimes(package_, opened, edited);
            bindings().refresh();
        });
        return editor;
    });
}

// Opening and saving under a new name hide the settings when they end, whatever came of them; saving under
// the name the package has, like importing, hides them first.
void MeasurePackageWindow::loadPackage() {
    resetOnOk_ = true;
    FileChoice(this, workspace_.settings().folders, packageFile(), Strings(28543))  // Open measure package
        .load(
            [this](const QString& path) {
                lastFile_ = path;
                package_ = loadMeasurePackage(path);
            },
            Strings(28582));  // Cannot read the measure package.
    hideSettingFrames();
}

void MeasurePackageWindow::savePackage(bool askForName) {
    if (!askForName) hideSettingFrames();
    // The file holds the name it is saved under.
    const auto saveTo = [this](const QString& path) {
        package_.SparaMall_filnamn = path;
        saveMeasurePackage(package_, path);
    };
    if (!askForName && !package_.SparaMall_filnamn.isEmpty()) {
        try {
            saveTo(package_.SparaMall_filnamn);
        } catch (const Error& error) {
            prompts().warn(Strings(28583) + "\n" + error.message());  // Cannot save the measure package.
        }
        return;
    }
    FileChoice(this, workspace_.settings().folders, packageFile(), Strings(28575))  // Save measure package as
        .startingAt(lastFile_)
        .save(
            [&](const QString& path) {
                lastFile_ = path;
                saveTo(path);
                setWindowTitle(Strings(28577).arg(path));  // Total analysis : %1
            },
            Strings(28583));
    hideSettingFrames();
}

void MeasurePackageWindow::importText() {
    hideSettingFrames();
    FileChoice(this, workspace_.settings().folders, fileType(Strings(28576), "txt"),
               Strings(28574))  // Text file
        .load(
            [this](const QString& path) {
                lastFile_ = path;
                importMeasureList(package_, readLines(path));
            },
            Strings(28584));  // Cannot read the text file.
}

void MeasurePackageWindow::exportToVaruz() {
    // The outside tool reads its input from one place in the user's folder; the file there is written anew.
    try {
        writeVaruzFile(varuzFilePath(), package_,
                       services_.analysedSteps ? services_.analysedSteps() : std::vector<VaruzStep>{});
    } catch (const Error& error) {
        prompts().warn(Strings(28585) + "\n" + error.message());  // Cannot write the VARUZ file.
    }
}

void MeasurePackageWindow::chooseFavourite(int index) {
    hideSettingFrames();
    const AnalysisFavourite favourite = favourites_[index];
    try {
        switch (applyFavourite(favourite, package_, services_.builders)) {
            case FavouriteEffect::ReadFile:
                setWindowTitle(Strings(28578).arg(favourite.TotalAnalys_Fav_Name));  // Total analysis - %1
                break;
            case FavouriteEffect::Unknown:
                // This one (%1) has not been added yet. Coming soon!
                prompts().withoutIcon().inform(Strings(28508).arg(favourite.TotalAnalys_Fav_File));
                break;
            default: break;
        }
    } catch (const Error& error) {
        prompts().warn(Strings(28582) + "\n" + error.message());  // Cannot read the measure package.
    }
}

void MeasurePackageWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    // Do you want to keep the values?
    switch (Prompts(this, Strings(28931)).withoutIcon().askYesNoCancel(Strings(28930))) {
        case Answer::Yes: accept(); break;
        case Answer::No: reject(); break;
        case Answer::Cancel: break;
    }
}

bool MeasurePackageWindow::confirm() {
    Project project = workspace_.project();
    project.measurePackage = package_;
    workspace_.amend(project);
    workspace_.settings().favourites = favourites_.stored();
    return true;
}
