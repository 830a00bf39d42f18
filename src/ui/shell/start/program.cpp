#include "ui/shell/start/program.h"

#include <QCoreApplication>
#include <QDir>
#include <QInputDialog>
#include <QPainter>
#include <QSplashScreen>
#include <memory>

#include "core/language.h"
#include "core/settings/settings_file.h"
#include "project/file/auto_backup.h"
#include "results/figures/result_view.h"
#include "ui/kit/appearance.h"
#include "ui/shell/dialogs/program_options.h"
#include "ui/shell/main_window.h"
#include "ui/shell/program_workspace.h"
#include "ui/shell/project_commands.h"
#include "ui/shell/start/first_window.h"
#include "ui/shell/start/missing_file_dialog.h"
#include "ui/shell/start/number_format_check.h"
#include "ui/shell/start/program_location_dialog.h"
#include "ui/shell/start/reset_question.h"
#include "ui/shell/start/start_menu.h"

namespace {

/// A user who skips the start menu has chosen which view to begin with.
void applyWorkingMode(ProgramSettings& settings) {
    constexpr Array<ResultView, Range<1, 3>> views{ResultView::Duration, ResultView::EnergyBars,
                                                   ResultView::Supply};
    if (Range<1, 3>::contains(settings.WorkingMode)) setView(settings.results, views(settings.WorkingMode));
}

/// The question of the command line "reset", asked before any language is read: in Swedish on a Swedish
/// system, otherwise in English.
QString resetQuestion(const RegionalSettings& system) {
    return system.SLANGUAGE.toLower() == "svenska"
               ? "Vill du ta bort inställningarna för programmet och sätta dom till standard?"
               : "Do you want to delete the settings for the program and set to default?";
}

/// The program file, asked for when the program runs from a network folder. Nothing means: end the program.
std::optional<QString> askProgramLocation() {
    const std::unique_ptr<QInputDialog> dialog(newProgramLocationDialog(nullptr));
    if (dialog->exec() != QDialog::Accepted) return std::nullopt;
    return dialog->textValue();
}

}  // namespace

QPixmap startStatusFace() {
    QPixmap face(460, 110);
    face.fill(Qt::white);
    // The lamp turns green once the number format has passed: from here on the start only loads.
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(0, 255, 0));
    painter.drawEllipse(startLampCentre, 6, 6);
    return face;
}

Program::Program() : firstCopy_(backups_.BackupFileArea() + "/QH5.lock") { firstCopy_.setStaleLockTime(0); }

Program::~Program() {
    if (firstCopy_.isLocked()) backups_.QuitSafe();
}

bool Program::start(const QString& commandText, const StartOptions& options) try {
    options_ = options;
    StartStep = 0;
    endsUnread_ = false;
    const bool reset = commandText.compare("reset", Qt::CaseInsensitive) == 0;
    const bool namesFile = !reset && commandText != developerWord;
    const QString path = namesFile ? QString(commandText).remove('"').trimmed() : QString();
    if (!setUp(reset) || !chooseProject(path)) return false;
    applyWorkingMode(workspace_->settings());
    workspace_->aboutWindow = options.about;
    StartStep = 80;
    try {
        window_ = std::make_unique<MainWindow>(*workspace_);
    } catch (const MainWindowLoadError& error) {
        // The step of the window's making, and after the point the count within it: nothing there counts.
        Prompts().withoutIcon().warn(QString("Error in starting the Ground:Load(%1.0):").arg(error.step) +
                                     QString::fromUtf8(error.what()));
        return false;
    }
    window_->show();
    // The project is shown: 109 one read from its file, 108 one made new.
    StartStep = workspace_->projectPath().isEmpty() ? 108 : 109;
    if (endsUnread_) {
        Prompts(window_.get()).withoutIcon().warn(Strings(18099));  // Can't load the file
        return false;
    }
    // A project file that is not there is told of once more when the main window stands with the project that
    // was chosen in its place: The file given at start cannot be found
    if (!path.isEmpty() && !fileExists(path))
        Prompts(window_.get(), Strings(3601))
            .withoutIcon()
            .warn(Strings(3600) + '[' + QDir::toNativeSeparators(path) + ']');
    return true;
} catch (const StartAbandoned&) {
    return false;
} catch (const std::exception& error) {
    // A start that fails while making the program ready ends here, with the step it had reached: going on
    // without the libraries or the default project would leave a main window whose first command fails.
    // In the same words in every language, as the start's other messages before the texts are read. The step
    // is this start's own stage; a project named at start is told of in messages of its own.
    Prompts().withoutIcon().warn("Error in starting the program :" + QString::fromUtf8(error.what()) + ' ' +
                                 QString::number(StartStep));
    return false;
}

bool Program::setUp(bool reset) {
    Prompts prompts;
    const std::optional<ProgramLocation> location = locateProgram(askProgramLocation);
    if (!location) return false;
    StartStep = 1;
    // No limits of the storage value are set up here: no run reads any, the heaviness follows the building's
    // own storage value alone, so a second start in the same process counts as the first. Nor are there a
    // generation of the climate-control views, a tag line, a mode for the room types' block of the project
    // file or captions of a special-values button: no window shows them and nothing else reads them (the
    // facade, roof and window dialogs carry their special values unseen).
    std::optional<StartUp> start =
        Initialize({}, prompts, GetSystemValues(), location->SROOTDIR, startWindows());
    // Without its settings and texts the program has nothing to run on, so a start that cannot make them
    // ends here, having said why.
    if (!start) return false;
    translateStandardDialogs();
    StartStep = 7;
    // Asked once the texts are read, so that its Yes and No have words; the question itself is in the
    // system's language. Only a settings file that cannot be read, or the language, is asked of before it.
    if (reset && resetSettings(nullptr, resetQuestion(GetSystemValues()), "ERROR")) return false;
    // The start window's status line: what is being done while the program is made ready.
    QPixmap unlit(startStatusFace().size());
    unlit.fill(Qt::white);
    QSplashScreen status(unlit);
    status.setObjectName("VadSker");
    const auto progress = [&status](const QString& text) {
        status.showMessage("QH5\n\n" + text, Qt::AlignCenter);
        QCoreApplication::processEvents();
    };
    status.showMessage("QH5\n\n" + Strings(2383), Qt::AlignCenter);  // START AV QH5, until the first step
    status.show();
    progress(Strings(2384));                       // QH5 is starting
    progress(Strings(1415));                       // Checking the number format
    Prompts aboutNumbers(&status, Strings(1419));  // Number format: its question stands over the status
    if (!checkNumberFormat(QLocale::system(), aboutNumbers)) return false;
    StartStep = 10;
    status.setPixmap(startStatusFace());
    // Whatever is opened pushes the backups down, so an interrupted project is looked for first.
    StartStep = 30;
    interrupted_ = wasInterrupted(&status);
    progress(Strings(1422));  // Preparing the calculation
    progress(Strings(1423));  // Reading the reference data
    const auto locate = [&status, &start](const MissingFile& file) {
        status.hide();  // it would stand over the question
        const auto located = locateMissingFile(nullptr, file, WaysOut::AtStart, start->settings);
        status.show();
        return located;
    };
    StartStep = 40;
    // The settings go to the registry with the folders that the search for the reference libraries settled
    // on; a folder chosen for a climate library is stored with the settings file at the end.
    const auto storeInRegistry = [&start] {
        start->settings.DefinedLanguage = currentLanguage();  // as a library found in a folder named it
        if (!start->settings.DontUseReg) saveToRegistry(start->settings);
    };
    Libraries libraries =
        loadLibraries(start->settings.folders, prompts,
                      {.progress = progress, .locate = locate, .beforeClimate = storeInRegistry});
    start->settings.DefinedLanguage = currentLanguage();
    progress(Strings(1440));          // Making the default project
    start->settings.NewStart = true;  // every start begins as a new one, whatever the settings file held
    // The general building, with the catalogue's standard heater, is the project the program is made ready
    // with. A catalogue that cannot give one ends the start here, told in the same words in every language.
    try {
        NewProject(DefaultBuilding::General, libraries.EnergyCatalogue);
    } catch (const std::exception& error) {
        status.hide();  // it would stand over the message
        Prompts().withoutIcon().warn("Error " + QString::fromUtf8(error.what()));
        return false;
    }
    workspace_ = std::make_unique<ProgramWorkspace>(std::move(*start), std::move(libraries));
    // The status window closes once the program is ready; it has no cover picture to draw back.
    status.close();
    return true;
}

bool Program::wasInterrupted(QWidget* status) {
    // The marker of a copy that is still running tells of no crash.
    if (!firstCopy_.tryLock()) return false;
    try {
        backups_.StartProgram();
    } catch (const Error& error) {
        Prompts(status).warn(Strings(10114).arg(error.message()));  // Something went wrong at the start: %1
    }
    return backups_.CrashDetect() && !backupsNewestFirst(backups_.BackupFileArea()).isEmpty();
}

bool Program::chooseProject(const QString& path) {
    StartStep = 50;
    const bool interrupted = interrupted_;
    if (!path.isEmpty()) StartStep = 101;
    if (!path.isEmpty() && !fileExists(path)) {
        StartStep = 102;
        // Every character with its code, so that a stray blank or quote in the command shows. Taking the
        // command apart cannot fail, so it has no error message of its own.
        QString listing;
        for (const QChar character : path) listing += character + QString("(%1)").arg(character.unicode());
        Prompts().withoutIcon().warn("Cant find the file\n" + listing);
        return runStartMenu(interrupted);
    }
    if (!path.isEmpty()) {
        // QH5 was interrupted. Resume that project in place of opening %1?
        if (interrupted && Prompts().askYesNo(Strings(18016).arg(namePart(path))) &&
            workspace_->restoreLatestBackup())
            return true;
        StartStep = 104;
        if (workspace_->open(path, {}, "Start 2")) {
            StartStep = 105;
            return true;
        }
        if (options_.endOnUnreadableProject) {
            // The main window comes first, with the project the start made; then the program ends.
            endsUnread_ = true;
            return true;
        }
        // In place of the project that could not be read, the general building, untitled.
        StartStep = 106;
        workspace_->startNew(NewProject(DefaultBuilding::General, workspace_->libraries().EnergyCatalogue),
                             Strings(222), {}, startingNote);
        return true;
    }
    if (interrupted || workspace_->settings().WorkingMode == 0) return runStartMenu(interrupted);
    return newProject(nullptr, *workspace_, DefaultBuilding::Office, startingNote);
}

bool Program::runStartMenu(bool interrupted) {
    StartStep = 60;
    const int year = options_.captionYear != 0 ? options_.captionYear : runningVersion.year;
    StartMenu menu(*workspace_, interrupted,
                   CheckAndUpdate(workspace_->settings().CheckVersionStatus, hasNetworkConnection(), year),
                   options_.menuColour);
    if (options_.captionYear != 0)
        menu.setWindowTitle(Strings(18100).arg(options_.captionYear));  // QH5 … Start
    menu.exec();
    StartStep = 70;
    // An end from the menu, one for an update too, ends the program at once: nothing is stored.
    return menu.outcome() == StartMenu::Outcome::ProjectReady;
}

void startAgain(const StartOptions& options) {
    static std::vector<std::unique_ptr<Program>> started;
    started.push_back(std::make_unique<Program>());
    if (!started.back()->start(QCoreApplication::arguments().mid(1).join(' '), options)) started.pop_back();
}
