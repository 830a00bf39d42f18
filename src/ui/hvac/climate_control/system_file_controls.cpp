#include "ui/hvac/climate_control/system_file_controls.h"

#include <QListWidget>
#include <memory>

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "platform/error.h"
#include "platform/files.h"
#include "project/project.h"
#include "ui/hvac/commands.h"
#include "ui/kit/prompts.h"
#include "ui/kit/workspace.h"

namespace {

QStringList systemFiles(const ProgramSettings& settings) {
    const QString folder = settings.folders(FileKind::ClimateControl).Dir;
    // The list holds at most 257 names.
    return folderExists(folder) ? listFiles(folder, "*.qhs").mid(0, 257) : QStringList();
}

}  // namespace

// The windows keep no panel of their own for administering system files: the one they could have is never
// shown, so nothing reaches its list of systems fetched and saved in this run.
void addSystemFileControls(Form form, QWidget* window, Workspace& workspace, std::function<Project()> shown,
                           std::function<void(const Project&)> take) {
    auto* files = new QListWidget;
    files->setObjectName("SystemFromFile");
    const auto list = [files, &workspace] {
        files->clear();
        files->addItems(systemFiles(workspace.settings()));
    };
    list();
    files->setMaximumHeight(5 * files->fontMetrics().lineSpacing());
    const auto offer = [=, &workspace](QListWidgetItem* item) {
        if (!item) return;
        const QString name = item->text();
        // System from file: Do you want to change to the system in the file %1
        if (!Prompts(window, Strings(30413)).withoutIcon().askYesNo(Strings(30414).arg(name))) return;
        const QString path = resolvePath(workspace.settings().folders(FileKind::ClimateControl).Dir, name);
        try {
            Prompts messages(window);
            take(withSystemIn(path, shown(), workspace.libraries(), SystemFileLayout::Dialog, &messages));
        } catch (const Error& error) {
            Prompts(window).withoutIcon().warn(Strings(14043) + "\n" +
                                               error.message());  // Failed to load the system
        }
    };
    // A click on a file offers its system, and so does Enter on the file that is current; the activation that
    // follows a double click is the click's own.
    QObject::connect(files, &QListWidget::itemClicked, window, offer);
    auto doubled = std::make_shared<bool>(false);
    QObject::connect(files, &QListWidget::itemDoubleClicked, window, [doubled] { *doubled = true; });
    QObject::connect(files, &QListWidget::itemActivated, window, [=](QListWidgetItem* item) {
        if (!std::exchange(*doubled, false)) offer(item);
    });
    form.add(Strings(30413), files);  // System from file
    // After a file was saved or fetched, the list shows the folder as it is now.
    form.button(Strings(32076),
                [=, &workspace] {  // Save
                    if (saveSystemOf(window, workspace, shown(), SystemFileLayout::Dialog)) list();
                })
        .named("Adm0");
    form.button(Strings(32075),  // Fetch
                [=, &workspace] {
                    if (const auto loaded =
                            chooseSystemFor(window, workspace, shown(), SystemFileLayout::Dialog)) {
                        take(*loaded);
                        list();
                    }
                })
        .named("Adm1");
}
