#pragma once

#include <gmock/gmock.h>

#include <QWidget>
#include <functional>

#include "ui/kit/children_of_kind.h"

/// Opens a window twice with `open`, which shows it beside `main`, and checks that it stands there shown, not
/// modal, and once only. Gives that window, or null when none was opened.
template <class Window>
Window* openedOnceBeside(QWidget& main, const std::function<void()>& open) {
    open();
    Window* window = childrenOfKind<Window>(&main).value(0);
    if (!window) {
        ADD_FAILURE() << "nothing was opened beside the main window";
        return nullptr;
    }
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    open();
    EXPECT_EQ(childrenOfKind<Window>(&main).size(), 1) << "a second command brings the open one forward";
    return window;
}
