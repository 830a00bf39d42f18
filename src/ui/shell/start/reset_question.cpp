/*
 * Both entries delete through forgetSettings; one asks first.
 */
#include "ui/shell/start/reset_question.h"

#include "core/settings/start_up.h"
#include "ui/kit/prompts.h"

void deleteSettings(QWidget* parent) {
    Prompts prompts(parent);
    forgetSettings(prompts);
}

bool resetSettings(QWidget* parent, const QString& question, const QString& title) {
    // The question uses a copy, so dropping its icon leaves these prompts unchanged for
    // forgetSettings.
    Prompts prompts(parent, title);
    // Yes, No
    if (Prompts(prompts).withoutIcon().choose(question, {Strings(1843), Strings(1842)}, 1) != 0) return false;
    forgetSettings(prompts);
    return true;
}
