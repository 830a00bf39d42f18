#include "ui/shell/start/reset_question.h"

#include "core/settings/start_up.h"
#include "ui/kit/prompts.h"

bool resetSettings(QWidget* parent) {
    // Delete the settings? Cancel comes first, since Enter takes the first answer.
    Prompts prompts(parent);
    if (Prompts(prompts).withoutIcon().choose(Strings(18017), {Strings(287), Strings(18018)}) != 1)
        return false;
    forgetSettings(prompts);
    return true;
}

bool resetSettings(QWidget* parent, const QString& question, const QString& title) {
    Prompts prompts(parent, title);
    // Yes, No
    if (Prompts(prompts).withoutIcon().choose(question, {Strings(1843), Strings(1842)}, 1) != 0) return false;
    forgetSettings(prompts);
    return true;
}
