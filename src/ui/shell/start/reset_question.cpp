#include "ui/shell/start/reset_question.h"

#include "core/settings/start_up.h"
#include "ui/kit/prompts.h"

bool resetSettings(QWidget* parent) {
    // Delete the settings? Cancel comes first, since Enter takes the first answer.
    if (Prompts(parent).choose(Strings(18017), {Strings(287), Strings(18018)}) != 1) return false;
    forgetSettings();
    return true;
}
