#include "core/settings/presentation_settings.h"

QString automaticRunName(const BarChartSettings& bars) {
    // The settings are made before a language is chosen, and a settings file keeps the name it was given, so
    // a built-in wording in any language stands for the one of the language in use.
    const QString& name = bars.StaplesPropAutoStoreName;
    for (const char* language : shippedLanguages)
        if (name == LStrings(52, language)) return LStrings(52);
    return name.isEmpty() ? LStrings(52) : name;
}
