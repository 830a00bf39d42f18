#include "ui/hvac/climate_control/temperature_check.h"

#include "core/index_names.h"
#include "core/texts.h"
#include "project/hvac/set_point_rules.h"

namespace {

/// The question, and then the answers in the order of Correction.
QStringList textsOf(Disorder::Kind kind) {
    if (kind == Disorder::Kind::LowestAboveHighest)
        return {
            Strings(3357),  // The lowest allowed temperature is above the highest …
            Strings(3358),  // Lower the lowest
            Strings(3359),  // Raise the highest
            Strings(3360),  // Swap them
        };
    if (kind == Disorder::Kind::SetPointAboveHighest)
        return {
            Strings(3362),  // The cooling set-point is above the highest allowed …
            Strings(3363),  // Lower the set-point
            Strings(3364),  // Raise the highest
            Strings(3365),  // Swap them
        };
    return {
        Strings(3366),  // The lowest allowed temperature is above the cooling …
        Strings(3367),  // Lower the lowest
        Strings(3368),  // Raise the set-point
        Strings(3369),  // Swap them
    };
}

}  // namespace

bool CheckTemperatureInputs(SetPoints& setPoints, const std::optional<QString>& dayName, Prompts prompts) {
    while (const std::optional<Disorder> disorder = findDisorder(setPoints)) {
        QStringList answers = textsOf(disorder->kind);
        QString question = answers.takeFirst();
        if (dayName) {
            const QString when = dayName->isEmpty()
                                     ? nameOf(disorder->part)
                                     : *dayName + ", " + withinSentence(nameOf(disorder->part));
            question = when + ": " + question;
        }
        answers << Strings(3361);  // Cancel
        const std::optional<int> answer = prompts.choose(question, answers);
        if (!answer || *answer == answers.size() - 1) return false;
        correct(setPoints, *disorder, static_cast<Correction>(*answer));
    }
    return true;
}
