#pragma once

#include "ui/kit/dialog.h"

struct ProgramSettings;
struct Version;

/// The about window of each start form: the usual one, the second start form's (the same, marked "2017"), and
/// the old one, which only names its version and the home page.
enum class AboutWindow { Usual, Later, Old };

/// The version, and two choices about the start, which take effect as they are made.
class AboutDialog : public Dialog {
public:
    AboutDialog(ProgramSettings& settings, QWidget* parent, AboutWindow kind = AboutWindow::Usual);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QObject* emblem_ = nullptr;
};

Bound<bool> startMenuShown(ProgramSettings& settings);

/// How the about window shows a version and its date: an edition 0 is a beta and 999 an alpha, each named for
/// its revision, and the date of a release says that it is one.
QString versionLine(const Version& version);
QString dateLine(const Version& version, const QString& date);
