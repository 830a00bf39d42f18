/*
 * Links terms to their text keys and display names, and finds a term in a result set by key.
 * Single terms go through one table indexed by `Term`; the grids are matched by their own keys,
 * with two indexes choosing the element. Reading and storing share the same lookup, so both accept
 * the same keys.
 */
#include "results/term_names.h"

#include "core/texts.h"

namespace {

struct TermNames {
    const char* key;
    int name = 0;  ///< text number; 0 for none
    int shortName = 0;
};

// Rows are picked by position, so their order must follow `Term`. A row out of place would give
// one term another's name and make termOfKey return the wrong term. Rows with only a key have no
// name to show.
constexpr Array<TermNames, Terms> names{
    {"FanPart", 1474, 1476},
    {"SolCell", 12500, 12500},
    {"AuxPart", 1478, 881},
    {"LightPart", 1481, 879},
    {"PersonPart", 1484, 1485},
    {"SolarPart", 1014, 1014},
    {"TotalHeat", 1487, 1487},
    {"SecHeat", 1489, 1491},
    {"CoolTotal", 1493, 1493},
    {"CoolDistrict"},
    {"BuildingCool", 1497, 1497},
    {"CoolCh", 1502, 1504},
    {"CoolNeed", 1497, 713},
    {"CoolMach", 1507, 1509},
    {"CoolMachEl", 1511, 1513},
    {"CoolMachDi"},
    {"CoolMachWater", 1515, 1517},
    {"CoolMachWaterEl", 1519, 1521},
    {"CoolMachWaterDi"},
    {"CoolMachWaterFree", 1523, 1523},
    {"CoolBatt", 1525, 1527},
    {"CoolHX", 1529, 1529},
    {"HeatRad", 1531, 1531},
    {"BuildingHeat", 1500, 1500},
    {"HeatBatt", 2889, 2889},
    {"HeatHX", 2891, 2891},
    {"HotWater", 818, 818},
    {"ExtraEl", 7424, 7424},
    {"ElTotal", 1543, 1543},
    {"HeatWaterWaist", 22610, 22610},  // the same in every language, as the solar cells' name
    {"PrimEnergy_Radiator"},
    {"PrimEnergy_Ventilation"},
    {"PrimEnergy_Hotwater"},
    {"PrimEnergy_Total"},
    {"SolarCollector"},
    {"BBR"},
};

QString textOrNone(int number) { return number == 0 ? QString() : Strings(number); }

}  // namespace

QString Namn(Term term) { return textOrNone(names(term).name); }

QString sNamn(Term term) { return textOrNone(names(term).shortName); }

// Searches the table row by row and gives the first match. The grid keys, such as "Vent", aren't
// in it and give nothing here.
std::optional<Term> termOfKey(const QString& key) {
    for (Term term : Terms{})
        if (key == QLatin1String(names(term).key)) return term;
    return std::nullopt;
}

namespace {

// Single terms are tried first, before the indexes are used. For the grids the same `first` is
// read as a heat flow or a load kind, depending on the key. The casts check no range themselves.
FysikalClass* termByKey(ResultatClass& set, const QString& key, int first, int second) {
    if (const std::optional<Term> term = termOfKey(key)) return &set[*term];
    const auto flow = static_cast<HeatFlow>(first);
    if (key == QLatin1String("Transmission")) return &set.Transmission(flow, static_cast<Element>(second));
    if (key == QLatin1String("User"))
        return &set.user(static_cast<LoadKind>(first), static_cast<Season>(second));
    if (key == QLatin1String("Exch"))
        return &set.Exch(static_cast<LoadKind>(first), static_cast<Season>(second));
    if (key == QLatin1String("Vent")) return &set.Vent(flow);
    if (key == QLatin1String("OfriVent")) return &set.OfriVent(flow);
    return nullptr;
}

}  // namespace

// The pointer leads into `set`, so writing through it changes the set, and it must not outlive it.
// Callers have to handle null for an unknown key.
FysikalClass* Unit(ResultatClass& set, const QString& key, int first, int second, Messages& messages) {
    FysikalClass* term = termByKey(set, key, first, second);
    if (!term) messages.informPlainly("Cant understand Resultclass get unit call " + key);
    return term;
}

// Replaces the whole stored term, costs and peaks included, rather than adding to it.
void setUnit(ResultatClass& set, const QString& key, int first, int second, const FysikalClass& term,
             Messages& messages) {
    if (FysikalClass* stored = termByKey(set, key, first, second))
        *stored = term;
    else
        messages.informPlainly("Cant understand Resultclass set unit call " + key);
}
