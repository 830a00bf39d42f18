#pragma once

#include <QDialog>
#include <QStringList>

class MainWindow;
class ProgramWorkspace;

/// The design captions of the developer panel's buttons, by index. Each is the button's key, whatever the
/// button shows: a caption that is a number shows that text.
const QStringList& testMenuKeys();

/// Whether the window or action behind `key` is there to be used; a button whose key is not stays disabled.
bool testKeyOffered(const QString& key);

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
