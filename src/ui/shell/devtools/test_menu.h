#pragma once

#include <QDialog>
#include <QStringList>

class MainWindow;
class ProgramWorkspace;

/// The design captions of the developer panel's buttons, by index. Each is the button's key, whatever the
/// button shows: a caption that is a number shows that text.
const QStringList& testMenuKeys();

/// Keys of the windows that nothing but the panel opens, on buttons of their own after the others.
const QStringList& extraTestKeys();

/// A panel of buttons to windows and actions that the ordinary menus do not reach, or reach in another way:
/// newer and older versions of dialogs, developer tools and one-off actions. Almost every action closes it.
class TestMenu : public QDialog {
public:
    TestMenu(MainWindow& window, ProgramWorkspace& workspace);

    /// Runs the action of `key`, as its button does.
    void press(const QString& key);

private:
    void makeLocalityList();

    MainWindow& window_;
    ProgramWorkspace& workspace_;
};
