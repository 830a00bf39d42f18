#pragma once

// What a user does in dialogs that open from each other.

#include "support/gui/user.h"

using Step = std::function<void(QDialog&)>;

inline Step confirmed(const Step& edit) {
    return [edit](QDialog& dialog) {
        edit(dialog);
        EXPECT_TRUE(pressOk(dialog));
    };
}

inline Step cancelled(const Step& edit) {
    return [edit](QDialog& dialog) {
        edit(dialog);
        pressCancel(dialog);
    };
}

inline const Step nothing = [](QDialog&) {};

/// Presses a button, and does `step` in the dialog that it opens.
inline void open(QDialog& parent, const QString& button, const Step& step) {
    User user;
    user.inDialog(step);
    click(parent, button);
}

inline void clickAndAnswer(QDialog& dialog, const QString& button, const QString& answer) {
    User user;
    user.answers(answer);
    click(dialog, button);
}

/// Presses OK and answers the one message that comes. Tells whether the dialog closed.
inline bool pressOkAndAnswer(QDialog& dialog, const QString& answer = {}) {
    User user;
    user.answers(answer);
    return pressOk(dialog);
}
