#include "project/library/energy_catalogue.h"

#include "core/texts.h"

float ParameterSet::ReadParam(const QString& key) const {
    // A key without a value would give a heat pump or a collector figures that nobody chose.
    for (const auto& [slot, parameter] : parameters)
        if (parameter.ShortPreText == key && parameter.Data) return *parameter.Data;
    // The keys that the set holds, five slots to a line.
    QString keys;
    int listed = 0;
    for (const auto& [slot, parameter] : parameters) {
        if (listed++ % 5 == 0) keys += '\n';
        keys += parameter.ShortPreText + ", ";
    }
    throw Error(Strings(11800).arg(key, Name) + keys);  // Can't find Parameter %1 in …:%2 You can select by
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

void ParameterSet::SetNew() {
    Name = "UNSET COP NAME";
    VTypeNr = 0;
    parameters = {{1, {.PreText = "Variable name", .ShortPreText = "name", .Data = 0.f, .sort = "-"}}};
}
