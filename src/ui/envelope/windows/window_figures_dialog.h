#pragma once

#include "ui/kit/dialog.h"

struct Building;

/// How large the windows are compared with the facades and the floor area.
class WindowFiguresDialog : public Dialog {
public:
    WindowFiguresDialog(const Building& building, QWidget* parent);
};
