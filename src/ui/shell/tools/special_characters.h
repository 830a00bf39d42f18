#pragma once

#include <QDialog>

/// Five characters that a keyboard seldom has, one button each: a click puts it on the clipboard, to be
/// pasted into any field. The window stays open beside the others until it is closed.
class SpecialCharacters : public QDialog {
public:
    explicit SpecialCharacters(QWidget* parent);

    static constexpr QStringView characters = u"°²³±½";
};

/// Opens the window beside the main window, or brings the open one forward.
void showSpecialCharacters(QWidget* parent);
