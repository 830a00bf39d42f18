#pragma once

#include <QDialog>

class Workspace;

/// What a change between numeric and graphic input of the building means, with a button to change and one
/// to stay. A drawn building becomes one cube in figures, with no way back to the drawing; figures become one
/// drawn body.
class InputModeNotice : public QDialog {
public:
    InputModeNotice(Workspace& workspace, QWidget* parent);
};
