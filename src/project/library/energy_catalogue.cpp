#include "project/library/energy_catalogue.h"

#include <QStringList>

#include "core/texts.h"

float ParameterSet::ReadParam(const QString& key) const {
    QStringList keys;
    for (const auto& [slot, parameter] : parameters) {
        if (!parameter.Data || parameter.ShortPreText.isEmpty()) continue;
        if (parameter.ShortPreText == key) return *parameter.Data;
        keys << parameter.ShortPreText;
    }
    throw Error(Strings(11800).arg(key, Name, keys.join(", ")));  // Can't find parameter %1 in %2
}

void throwNoCatalogueEntry(int number) {
    throw Error(Strings(11801).arg(number));  // The energy catalogue has no entry %1
}

std::vector<int> PrimEnergyData::Lista_Fuel(bool complete) const {
    std::vector<int> numbers;
    for (const auto& [number, fuel] : Fuels.entries)
        if (fuel.FuelsMenyNr <= (complete ? 2 : 1)) numbers.push_back(number);
    return numbers;
}
