#include "ui/shell/dialogs/about_dialog.h"

#include "core/settings/program_settings.h"
#include "ui/shell/emblem.h"
#include "ui/shell/update/update_server.h"

Bound<bool> startMenuShown(ProgramSettings& settings) {
    return {[&settings] { return settings.WorkingMode == 0; },
            [&settings](bool shown) { settings.WorkingMode = !shown; }};
}

AboutDialog::AboutDialog(ProgramSettings& settings, QWidget* parent)
    : Dialog(Strings(18370), parent, Buttons::Close) {  // About QH5
    QList<Form> side = form().columns({0, 1});
    side[0].add(emblemPanel(), 1);
    Form text = side[1];
    text.heading("QH5 " + runningVersion.text());
    text.note(Strings(18371).arg(releaseDate));  // Date: %1
    text.note(Strings(18372));                   // What QH5 does
    text.note(Strings(12233));                   // The shipped climates are not the official files

    const WebAddresses addresses = webAddresses();
    Form start = text.group(Strings(18373));                // At the start
    start.check(Strings(18320), startMenuShown(settings));  // Choose a project
    start
        .check(Strings(18374), settings.CheckVersionStatus)  // Check for new versions
        .enabledIf([addresses] { return !addresses.updateServer.isEmpty(); });
    if (!addresses.homePage.isEmpty())  // QH5's home page
        addButton(Strings(18375), [this, addresses] {
            openWithDesktop(this, QUrl::fromUserInput(addresses.homePage).toString());
        });
}
