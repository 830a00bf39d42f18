#include "ui/shell/program_workspace.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <utility>

#include "climate/own_climates.h"
#include "core/language.h"
#include "core/settings/settings_file.h"
#include "engine/calculate.h"
#include "engine/envelope_check.h"
#include "engine/supply/solar_cell_summary.h"
#include "platform/paths.h"
#include "project/file/auto_backup.h"
#include "project/site_rule_data.h"
#include "results/figures/run_store.h"
#include "ui/climate/zone_question.h"
#include "ui/envelope/horizon/horizon_calculation_notice.h"
#include "ui/kit/appearance.h"
#include "ui/kit/three_way_merge.h"
#include "ui/kit/widgets.h"
#include "ui/shell/climate_search.h"
#include "ui/shell/start/missing_file_dialog.h"

namespace {

/// Runs a step, and tells the user if it fails.
bool attempt(Messages& messages, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const Error& error) {
        messages.warn(error.message());
        return false;
    }
}

/// Each calculation with solar cells leaves their summary in the user's documents. No figure depends on it,
/// so a file that cannot be written is passed over.
void leaveSolarCellSummary(const Run& run) {
    if (!run.solarCells) return;
    try {
        writeSolarCellSummary(solarCellSummaryPath(), *run.solarCells, *run.inputs);
    } catch (const FileError&) {
    }
}

}  // namespace

ProgramWorkspace::ProgramWorkspace(StartUp start, Libraries libraries)
    : settings_(std::move(start.settings)),
      terminology_(std::move(start.terminology)),
      libraries_(std::move(libraries)),
      document_(prompts_, libraries_.EnergyCatalogue, {pathChooser(215, "qh5"), pathChooser(18003, "rtf")}) {
}  // QH5 projects, Notes

/// The notes' dialog offers ".rtf" alone, since notes are found only under that ending beside their project
/// (another ending would leave them behind at the next opening), and it proposes the name that could not be
/// written, where a mask would make the user type the whole name.
SavePathChooser ProgramWorkspace::pathChooser(int filterText, const QString& suffix) {
    return [=, this](const QString& heading, const QString& path) {
        const QString proposal = settings_.folders.DirName(FileKind::Project) + '/' + title() + '.' + suffix;
        return Prompts(window_, heading)
            .fileToSave(path.isEmpty() ? proposal : path, Strings(filterText), suffix);
    };
}

void ProgramWorkspace::setWindow(QWidget* window) {
    window_ = window;
    prompts_ = Prompts(window);
}

// A new building is called by what it began as ("Nytt kontor"), as the results call it until its first
// change, and a new project with no such name is untitled. A program started with a file opens it, so the
// start argument gives no title of its own: a project with a file is called by its file wherever it was
// opened.
QString ProgramWorkspace::title() const {
    return projectPath().isEmpty() && !newTitle_.isEmpty() ? newTitle_ : document_.title();
}

void ProgramWorkspace::announce(Change change) const {
    if (onChange) onChange(change);
}

void ProgramWorkspace::commit(const Project& edited, const QString& action) {
    Project next = edited;
    if (next.site.climate != project().site.climate) {
        // A climate loaded from another site's file has the sun on. A climate made from the site's own, and
        // the site's again after one, keeps the site: the editors that make it load no file, and the building
        // keeps its solar load as it was.
        const auto siteOf = [](const ClimateClass& climate, const ClimateIdentity& identity) {
            const std::optional<OwnClimateRecord> own = ownClimateRecord(climate);
            return own ? own->base : identity;
        };
        const ClimateIdentity siteBefore = siteOf(climate_, project().site.climate);
        if (!loadAndUseClimate(next.site.climate)) return;
        const bool sameSite = siteOf(climate_, next.site.climate) == siteBefore;
        if (!sameSite) next.freeHeat.SOLBELASTNING = true;
        followClimate(next, climate_);
    }
    const BusyCursor busy;
    // Every change is backed up, however soon it follows the one before: without its backup it would be lost
    // to a crash, and an undo would take back two changes at once. An OK that changes nothing leaves no
    // backup: the last one holds the project as it is, and an undo of it would take nothing back. Nor does it
    // mark the project changed: the project is compared as a whole, so closing it asks to save only what
    // really changed.
    std::optional<QString> backup;
    // The OK names itself for this backup and for later ones that name nothing of their own.
    backupNote_ = plainText(action);
    if (next != project()) {
        logChange(action, project(), next);
        document_.change(std::move(next));
        backup = plainText(action);
    } else {
        // What the program keeps beside the project file, such as the surface that the solar protection
        // showed last, still goes with the OK.
        document_.adopt(std::move(next));
    }
    calculateAndShow(Change::Edited, backup);
}

void ProgramWorkspace::amend(const Project& edited) {
    // No file holds the alternatives compared by life-cycle cost: a change of them alone is nothing to save.
    if (edited != project()) logChange({}, project(), edited);
    Project filed = edited;
    filed.economy.MultiCalc = project().economy.MultiCalc;
    // The choices that the help with standard input keeps go with the project into its file, but closing that
    // window without putting anything in leaves the project as unchanged as it found it.
    filed.standardInput = project().standardInput;
    // Nor does any file hold the facades described in detail: a change of them alone is nothing to save.
    filed.facadeTree = project().facadeTree;
    if (filed == project())
        document_.adopt(edited);
    else {
        document_.change(edited);
        backUp(backupNote_);
    }
    announce(Change::Edited);
}

void ProgramWorkspace::markChanged(const QString& note) {
    document_.markChanged();
    backupNote_ = note;
    announce(Change::Edited);
}

void ProgramWorkspace::logChange(const QString& action, const Project& before, const Project& after) {
    ++changeCount_;
    // A window beside may stand open through any number of changes, and each of them may be the one that
    // changed what its OK would write over: every change since the oldest opening still held is kept, and
    // no more.
    std::erase_if(keptSince_, [](const std::weak_ptr<const int>& since) { return since.expired(); });
    int oldest = changeCount_;
    for (const std::weak_ptr<const int>& since : keptSince_)
        if (const std::shared_ptr<const int> count = since.lock()) oldest = std::min(oldest, *count);
    std::erase_if(changes_, [oldest](const LoggedChange& change) { return change.count <= oldest; });
    if (oldest < changeCount_)
        changes_.push_back(
            {changeCount_, changingWindow().isEmpty() ? plainText(action) : changingWindow(), before, after});
}

std::shared_ptr<const void> ProgramWorkspace::keepChangesSince(int count) const {
    auto since = std::make_shared<const int>(count);
    keptSince_.push_back(since);
    return since;
}

QString ProgramWorkspace::changedMeanwhile(int count, const Project& opened, const Project& edited) const {
    for (const LoggedChange& change : changes_)
        if (change.count > count && clashesBetween(change.before, change.after, opened, edited) > 0)
            return change.by.isEmpty() ? Strings(13038) : change.by;  // another window
    return {};
}

void ProgramWorkspace::backUp(const QString& note) {
    try {
        document_.backUp(note);
        ++ownBackups_;
        backupsFail_ = false;
    } catch (const Error& error) {
        // The backups there are hold the project as it was before this change and maybe others: an undo
        // back to one of them would take back more than the latest change.
        ownBackups_ = 0;
        // Told once, and again only after a backup has been made since.
        if (!std::exchange(backupsFail_, true))  // Backups cannot be saved in %1: why
            prompts_.warn(Strings(18096).arg(QDir::toNativeSeparators(userFolder()), error.message()));
    }
}

bool ProgramWorkspace::canUndo() const { return ownBackups_ >= 2 && fileExists(backupPath(userFolder(), 2)); }

void ProgramWorkspace::restoreBackup(int generation) {
    // Each change makes a backup of what it leads to, so the one before the newest holds the project as it
    // was before the latest change. Restoring makes none: the newest still holds what was open before it.
    const QString path = backupPath(userFolder(), generation);
    // A missing one is told in the same words in every language, and the project is calculated as it stands.
    // The backups stay this project's own.
    const int own = ownBackups_;
    restoreFrom(path, Strings(18004), "Hittar ej filen " + QDir::toNativeSeparators(path));  // Restoring
    ownBackups_ = own;
}

void ProgramWorkspace::restoreFrom(const QString& path, const QString& action, const QString& missing) {
    if (onLeaving && !onLeaving()) return;
    const BusyCursor busy;
    if (!fileExists(path))  // Can't find the file %1
        Prompts(prompts_).withoutIcon().warn(
            missing.isEmpty() ? Strings(18008).arg(QDir::toNativeSeparators(path)) : missing);
    else if (UnfiledInputs kept = unfiledInputsOf(project()); document_.restoreFrom(path)) {
        Project restored = project();
        restored.terminology = terminology_;
        restoreUnfiledInputs(restored, std::move(kept));  // the backup does not carry them
        document_.adopt(std::move(restored));
        FacadeWalls = facadeWallsOf(project().building);  // read with the project, as at an opening
    }
    // A restore writes no backup, so that the backups it is taken from stay as they are; the backups after it
    // are named after it until a change names one of its own. What it restored may have been another
    // project, which the backups before it are not of.
    backupNote_ = action;
    ownBackups_ = 0;
    takeStapleChoice();  // a question of the bar asked before it is of a project no longer open
    climateLoaded_ = loadAndUseClimate(project().site.climate);
    // One calculation: a run changes nothing of the project it is made of, so a second gives the same year.
    calculateAndShow(Change::Restored);
}

void ProgramWorkspace::setLatentCoolingFactor(float factor) {
    climate_.Fuktkompensering = factor;
    calculateAndShow(Change::Edited);
}

void ProgramWorkspace::recalculate() {
    // Calculating again leaves the project as it is (what a run derives, the run before adopted), so it
    // writes no backup: the last one holds the project as it stands, and an undo of a second copy would take
    // nothing back.
    const BusyCursor busy;
    climateLoaded_ = loadAndUseClimate(project().site.climate);
    calculateAndShow(Change::Edited);
}

bool ProgramWorkspace::loadAndUseClimate(const ClimateIdentity& identity) {
    std::optional<ClimateClass> loaded = findClimate(window_, identity, settings_);
    if (!loaded) return false;
    // The climate in use read again keeps the zones it was given; any other climate whose file gives no zone
    // asks for them when the user wants to be asked, whichever way it comes: a site chosen, a project opened
    // or the program started.
    if (climateLoaded_ && climate_.identity == identity) {
        if (loaded->Kl_BBRZone2008 == 0) {
            loaded->Kl_BBRZone2006 = climate_.Kl_BBRZone2006;
            loaded->Kl_BBRZone2008 = climate_.Kl_BBRZone2008;
        }
    } else {
        askForZones(window_, *loaded, settings_.GetBBRZone);
    }
    climate_ = std::move(*loaded);
    climateLoaded_ = true;
    return true;
}

float ProgramWorkspace::keptKeyFigure(const Run& former) const {
    // Without the option the key figures of the project's first run stay the ones compared with.
    if (settings_.results.Pl_KeepPreviousRun) return former.CoolFactorUsed;
    return former.formerCoolFactor.value_or(former.CoolFactorUsed);
}

void ProgramWorkspace::calculateYear(bool newProject) {
    countRun();
    // A building that is refused shows no run: the one before is of another project, or of this one as it
    // was before the change, and would stand as this building's.
    std::optional<Run> former = std::exchange(run_, std::nullopt);
    runHeading_.clear();
    failure_ = climateLoaded_ ? envelopeProblem(project()) : Strings(18005);  // The climate is missing
    refused_ = !failure_.isEmpty();
    if (!refused_) {
        try {
            Project calculated = project();
            calculated.site.climate = climate_.identity;
            calculated.site.climateName = climate_.Name;
            workOutHorizons(calculated, climate_.Latitude, window_);
            Run run =
                calculate(calculated, climate_, {.Pl_ShowStoredHeat = settings_.results.Pl_ShowStoredHeat});
            // The first run of a project is its own run before, as the comparisons take it; a new project
            // starts afresh, as the run before was another project's.
            run.formerCoolFactor = former && !newProject ? keptKeyFigure(*former) : run.CoolFactorUsed;
            adoptDerivedInputs(calculated, run);
            fileRun(calculated.storedRuns, run, settings_);
            leaveSolarCellSummary(run);
            document_.adopt(std::move(calculated));
            run_ = std::move(run);
        } catch (const std::exception& error) {
            failure_ = QString::fromUtf8(error.what());
        }
    }
    // An OK that changed no figure must not cost the user the curves to compare with.
    if (former && !(run_ && run_->RunResult == former->RunResult)) {
        remember(*former);
        previousRun_ = std::move(former);
    }
}

void ProgramWorkspace::remember(const Run& former) {
    const DiagramSettings& asked = settings_.diagrams;
    std::shared_ptr<const Run> kept;
    for (const auto& [curve, on] : {std::pair{RememberedCurve::Balance, asked.Pl_BalMem},
                                    std::pair{RememberedCurve::Room, asked.Pl_RetMem},
                                    std::pair{RememberedCurve::FreeHeat, asked.Pl_OutMem}}) {
        if (!on) continue;
        if (!kept) kept = std::make_shared<const Run>(former);
        remembered_.at(static_cast<std::size_t>(curve)) = kept;
    }
}

const Run* ProgramWorkspace::rememberedRun(RememberedCurve curve) const {
    // A curve that has kept no run since the project was opened compares with the run before, not with a
    // copy that was never taken.
    const std::shared_ptr<const Run>& kept = remembered_.at(static_cast<std::size_t>(curve));
    return kept ? kept.get() : previousRun();
}

void ProgramWorkspace::showBoxedWarnings(const Run& run) const {
    for (const BoxedWarning& box : run.boxed) {
        Prompts prompts(window_, box.title);
        switch (box.icon) {
            case BoxedWarning::Icon::None: prompts.withoutIcon().inform(box.text); break;
            case BoxedWarning::Icon::Information: prompts.inform(box.text); break;
            case BoxedWarning::Icon::Question: prompts.choose(box.text, {Strings(16)}); break;  // OK
            case BoxedWarning::Icon::Warning: prompts.warn(box.text); break;
        }
    }
}

void ProgramWorkspace::calculateAndShow(Change change, const std::optional<QString>& backup) {
    calculateYear(change == Change::Replaced);
    if (change == Change::Replaced) {
        previousRun_.reset();
        remembered_ = {};
    }
    // The first run of a project has none before it: it is its own, so the comparisons show no change.
    if (!previousRun_ && run_) previousRun_ = run_;
    // Windows go on painting behind a message, so they must have let go of the former run by then.
    announce(change);
    // The user sees the results before the backup is written, and it is written before anything is asked.
    if (backup) {
        // What the refresh marked is painted now, and only that; the rest of the window is as it was.
        if (window_) QCoreApplication::sendPostedEvents(window_, QEvent::UpdateRequest);
        backUp(*backup);
        if (onBackedUp) onBackedUp();
    }
    if (run_) showBoxedWarnings(*run_);
    // A building that cannot be calculated is told as a fact about its input, a failed run as a fault.
    if (climateLoaded_ && !run_) {
        if (refused_)
            prompts_.inform(failure_);
        else
            Prompts(window_, "Module:GLOBAL-D____M_A_I_N").warn(failure_);
    }
}

namespace {

const QString questionTitle = "- * QH5 * -";

}  // namespace

SaveQuestion SaveQuestion::beforeOpening() {
    return {.text = Strings(1742), .title = questionTitle, .preselected = Answer::No};  // Save the changes?
}

SaveQuestion SaveQuestion::beforeNewProject() {
    return {.text = Strings(221)};  // Save before a new project is made?
}

SaveQuestion SaveQuestion::beforeExit() {
    // Changed since it was saved; save before exiting?; what the answers do
    return {.text = QStringList{Strings(211), Strings(212), Strings(213)}.join("\n\n"),
            .title = questionTitle,
            .preselected = Answer::No,
            .askAgainWithoutName = true,
            .filter = 214};  // QH5 projects
}

bool ProgramWorkspace::AskSaveChanges(const SaveQuestion& question) {
    // Edits in the windows beside come first: taking them changes the project that the question is about.
    if (onLeaving && !onLeaving()) return false;
    while (isChanged()) {
        const Answer answer =
            Prompts(window_, question.title).askYesNoCancel(question.text, question.preselected);
        if (answer != Answer::Yes) return answer == Answer::No;
        // A save that fails keeps the project open, as the user meant to keep it.
        if (!projectPath().isEmpty()) return save() && !isChanged();
        if (const QString path = chooseProjectPath(question.filter); !path.isEmpty())
            return saveTo(path) && !isChanged();
        if (!question.askAgainWithoutName) return false;
    }
    return true;
}

void ProgramWorkspace::startNew(Project project, const QString& title, const QString& startText,
                                const QString& action) {
    project.terminology = terminology_;
    UnfiledInputs kept = unfiledInputsOf(this->project());
    document_.startNew(std::move(project));
    windowChoices_
        .Kv_ClimateDataSettings = {};  // the climate statistics window starts again from its defaults
    newTitle_ = title;
    // Each new project tells how it began until its first change: a new office started after a new dwelling
    // is "Nytt kontor", not the dwelling's "Ny bostad" that the program began with.
    start_ = {.description = startText};
    begun_ = false;
    // The same words in every language, as the other notes that name where a run began.
    activateNewProject(action.isEmpty() ? "AktivateProjGrunden 1" : action, std::move(kept));
}

void ProgramWorkspace::markUnsaved() {
    Project unsaved = project();
    const double stamp = unsaved.Pv_ChangeTime;
    document_.startNew({});
    document_.change(std::move(unsaved));
    Project stamped = project();
    stamped.Pv_ChangeTime = stamp;
    document_.adopt(std::move(stamped));
    announce(Change::Edited);
}

bool ProgramWorkspace::open(const QString& path, const ReadOptions& options, const QString& action) {
    UnfiledInputs kept = unfiledInputsOf(project());
    // The comfort-cooling power is the climate-control dialogs' and no part of the file: an opened project
    // keeps what they last left, where a new one starts from its defaults.
    kept.comfortCooling = {project().control(DayType::Workday).cooling.Bv_KomCool,
                           project().control(DayType::Weekend).cooling.Bv_KomCool};
    // A file that is there goes on the recent list before it is read, so that one which fails to read can be
    // tried again from there, and the project dialogs start in its folder.
    if (const QString found = resolvePath(path); fileExists(found)) {
        settings_.recent.SetMemory(QFileInfo(found).absoluteFilePath());
        settings_.folders.remember(FileKind::Project, QFileInfo(found).absoluteFilePath());
    }
    if (!document_.OpenProject(path, options)) return false;
    const QString description = describeProjectFile(projectPath(), project().Pl_FileVersion);
    settings_.recent.SetMemory(projectPath());
    settings_.folders.remember(FileKind::Project, projectPath());
    start_ = {};  // a project read from its file is told by its own stamp
    // The same words in every language, as the other notes that name where a run began.
    activateNewProject(action.isEmpty() ? "AktivateProjGrunden 1" : action, std::move(kept), true);
    if (onFileOpened) onFileOpened(description);
    return true;
}

bool ProgramWorkspace::showCombination(const QString& lastZoneFile, Run combined, const QString& heading) {
    // The zone file's own year is calculated as it opens, and then gives way to the building.
    if (!open(lastZoneFile, {}, "Res 4")) return false;
    Project shown = project();
    if (run_) {
        combined.formerCoolFactor = keptKeyFigure(*run_);
        remember(*run_);
    }
    fileRun(shown.storedRuns, combined, settings_);
    document_.adopt(std::move(shown));
    previousRun_ = std::move(run_);
    run_ = std::move(combined);
    failure_.clear();
    runHeading_ = heading;
    announce(Change::Edited);
    return true;
}

void ProgramWorkspace::backUpZone(const Project& zone, const QString& path, const QString& note) {
    // A failed backup must not disturb the run; the zone is no project of the user's to undo to.
    try {
        MakeAutoBackup(zone, userFolder(), {path, note});
    } catch (const FileError&) {
    }
}

bool ProgramWorkspace::restoreLatestBackup() {
    const QStringList backups = backupsNewestFirst(userFolder());
    for (const QString& path : backups) {
        // Read apart from the open project, so that the backup never comes to stand for that project's file.
        ProjectDocument backup(prompts_, libraries_.EnergyCatalogue, {});
        if (!backup.OpenProject(path)) continue;
        UnfiledInputs kept = unfiledInputsOf(project());
        document_.startNew({});
        document_.change(backup.project());
        newTitle_ = Strings(18007);                         // Restored project
        activateNewProject(std::nullopt, std::move(kept));  // a restore makes no backup
        return true;
    }
    // Told in the same words in every language.
    if (backups.isEmpty())
        Prompts(prompts_).withoutIcon().warn("Hittar ej filen " +
                                             QDir::toNativeSeparators(backupPath(userFolder())));
    return false;
}

void ProgramWorkspace::activateNewProject(const std::optional<QString>& backup, UnfiledInputs kept,
                                          bool climateStays) {
    // Nothing here fails of its own: a backup, a climate and a run that fail each tell the user where they
    // do. The year is calculated once: a run changes nothing of the project it is made of, so a second gives
    // the same year, and the backup is named after the first. Every window then shows the run, whichever
    // way the project came: a window left as it was would show the figures of the project before.
    const BusyCursor busy;
    Project opened = project();
    // What is no part of a project's file stays as it was through the change.
    restoreUnfiledInputs(opened, std::move(kept));
    terminology_.adopt(opened.terminology);
    useTerminology(terminology_);
    opened.terminology = terminology_;
    document_.adopt(std::move(opened));
    // The list of walls is the building's as it was read or made; what its windows typed goes with the
    // project before.
    FacadeWalls = facadeWallsOf(project().building);
    // The backups before this one are of the project that was open before, and no undo may bring it back.
    ownBackups_ = 0;
    // Nor is the bar that a window of that project asked for a question of this one.
    takeStapleChoice();
    if (backup) backUp(backupNote_ = *backup);
    if (!std::exchange(begun_, true)) start_.stamp = project().Pv_ChangeTime;
    // An opened project of the site in use calculates with the climate as it is loaded.
    if (!climateStays || !climateLoaded_ || climate_.identity != project().site.climate)
        climateLoaded_ = loadAndUseClimate(project().site.climate);
    calculateAndShow(Change::Replaced);
}

bool ProgramWorkspace::save() {
    if (!document_.SaveProject()) return false;
    finishSaving();
    return true;
}

bool ProgramWorkspace::saveAs() {
    const QString path = chooseProjectPath();
    return !path.isEmpty() && saveTo(path);
}

QString ProgramWorkspace::chooseProjectPath(int filter) {
    return pathChooser(filter, "qh5")(Strings(216), projectPath());  // QH5 projects, Save project
}

bool ProgramWorkspace::saveTo(const QString& path) {
    if (!document_.saveTo(path)) return false;
    finishSaving();
    return true;
}

// A save changes nothing of the project, so the year calculated before stands and is not calculated again,
// and a building refused then was told so then; the captions take the new name as the windows refresh.
void ProgramWorkspace::finishSaving() {
    settings_.recent.SetMemory(projectPath());
    settings_.folders.remember(FileKind::Project, projectPath());
    announce(Change::Edited);
}

void ProgramWorkspace::setTerminology(const BenämningarClass& terminology) {
    terminology_ = terminology;
    useTerminology(terminology_);
    attempt(prompts_, [this] { saveTerminology(terminology_); });
    Project edited = project();
    edited.terminology = terminology_;
    commit(edited, Strings(18009));  // Terminology
}

bool ProgramWorkspace::changeLanguage(const QString& name) {
    if (!attempt(prompts_, [&] { chooseLanguage(settings_, name); })) return false;
    translateStandardDialogs();
    attempt(prompts_, [this] { terminology_ = loadTerminology(); });
    useTerminology(terminology_);
    Project renamed = project();
    renamed.terminology = terminology_;
    // The climate's name and description are worded in the language that it was read in: "Kiruna (modelled
    // year)" must not stay "(modellerat år)" in English until the project is opened again.
    if (climateLoaded_ && loadAndUseClimate(renamed.site.climate)) renamed.site.climateName = climate_.Name;
    document_.adopt(std::move(renamed));
    reloadLibraries();
    // The windows speak the language at once, the main window's menus too, whatever window chose it.
    announce(Change::Edited);
    return true;
}

void ProgramWorkspace::reloadLibraries() {
    libraries_ =
        loadLibraries(settings_.folders, prompts_, {.locate = [this](const MissingFile& file) {
                          return locateMissingFile(window_, file, WaysOut::WithProjectOpen, settings_);
                      }});
    settings_.DefinedLanguage = currentLanguage();  // as a library found in a folder may have named it
}

bool ProgramWorkspace::storeSettings() {
    const bool materials = attempt(prompts_, [this] { storeMaterials(libraries_, settings_.folders); });
    return attempt(prompts_, [this] { SaveIniFile(settings_); }) && materials;
}
