/*
 * Lays the ground for tests that drive the program through its window. The constructor forgets the
 * settings and empties the user's folder; a test may then set a language or lay an answer ready,
 * and start() builds the program. The helpers below it reach through the optional `program`, so
 * they need a start() first.
 */
#pragma once

#include <QAction>
#include <QDir>

#include "core/settings/settings_file.h"
#include "core/settings/start_up.h"
#include "support/common/recorded_messages.h"
#include "support/gui/user.h"
#include "ui/shell/main_window.h"
#include "ui/shell/program_workspace.h"
#include "ui/shell/start/program.h"

/// The whole program, for a Swedish user who has no earlier projects.
class RunningProgram : public testing::Test {
protected:
    RunningProgram() {
        RecordedMessages messages;
        forgetSettings(messages);
        QDir(userFolder()).removeRecursively();
        Initialize({}, messages, {.SLANGUAGE = "Svenska"});
    }

    // A second call destroys the running program before it builds the new one, which makes it a
    // restart.
    bool start(const QString& commandText = {}) { return program.emplace().start(commandText); }

    /// The language chosen in the options before this start, as the settings keep it.
    void chosenBefore(const QString& language) {
        RecordedMessages messages;
        std::optional<StartUp> before = Initialize({}, messages, {.SLANGUAGE = "Svenska"});
        chooseLanguage(before->settings, language);
        SaveIniFile(before->settings);
        saveToRegistry(before->settings);
    }

    void startWith(const QString& choice) {
        // The answer is laid ready first, since the start menu asks for it while start() is still
        // running.
        picks(choice);
        ASSERT_TRUE(start());
    }

    User& picks(const QString& choice) {
        // The choice is captured by value because the click comes after this call has returned.
        return user.inDialog([choice](QDialog& menu) { click(menu, choice); });
    }

    ProgramWorkspace& workspace() { return program->workspace(); }
    const Project& project() { return workspace().project(); }
    float floorArea() { return project().building.Bv_Totalyta; }

    void setFloorArea(float area) {
        Project edited = project();
        edited.building.Bv_Totalyta = area;
        workspace().commit(edited, "Area");
    }

    // Finds the action by its object name: entry(37) is "menu37".
    QAction& entry(int text) { return control<QAction>(program->window(), "menu" + QString::number(text)); }

    QString saveAs(const QString& name) {
        const QString path = freshFolder() + '/' + name;
        // The path must be waiting before the trigger, which runs the action at once.
        user.picksFile(path);
        entry(37).trigger();
        return path;
    }

    User user;
    std::optional<Program> program;
};
