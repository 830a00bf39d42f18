#include "project/library/energy_catalogue_file.h"

#include "core/language.h"
#include "core/texts.h"
#include "platform/paths.h"
#include "platform/text_files.h"
#include "project/library/catalogue_line.h"
#include "project/library/standard_units.h"

namespace {

void readEntry(const CatalogueLine& line, CatalogueName& entry) { entry.Name = line.text(1); }

void readEntry(const CatalogueLine& line, CatalogueFuel& fuel) {
    fuel = {.Name = line.text(1),
            .FuelsShortName = line.text(2),
            .FuelsMenyNr = line.whole(3),
            .FuelsSortNr = line.whole(4),
            .FuelsEnergy = line.notNegative(6),
            .FuelsPrice = line.number(7),
            .FuelsCO2 = line.number(8),
            .FuelsEnergiLog = line.text(5).isEmpty() ? 0 : line.number(5)};
}

void readEntry(const CatalogueLine& line, CatalogueHeater& heater) {
    heater = {.Name = line.text(1),
              .HeatersFuelNr = line.whole(2),
              .HeatersChoise = static_cast<UnitKind>(line.whole(3)),
              .HeatersCOP = line.whole(4),
              .HeatersSysTemp = line.whole(5),
              .HeatersOption = line.whole(6),
              .HeatersEfficiency = line.notNegative(7),
              .HeatersLimited = line.whole(8, 0, 1) == 1,
              .HeatersPower = line.notNegative(9),
              .DoRad = line.whole(10, 0, 1) == 1,
              .DoVent = line.whole(11, 0, 1) == 1,
              .DoWater = line.whole(12, 0, 1) == 1,
              .DoEl = line.whole(13, 0, 1) == 1};
}

/// A set is made of several lines, each of which fills one property of a stretch of its slots.
void readEntry(const CatalogueLine& line, ParameterSet& set) {
    enum Mode { Name = 0, Labels = 1, Values = 2, Units = 3, Keys = 4, Command = 9 };
    const int mode = line.whole(0);
    const int first = line.whole(2, 0, 50);
    const int last = line.whole(3, first, 50);
    if (mode == Name) {
        set.Name = line.text(4);
        set.VTypeNr = line.text(5).isEmpty() ? 0 : line.whole(5);
        set.Version = line.text(6);
    }
    if (mode == Command && line.text(4) != "Avaktivera")
        throw Error(Strings(11806));  // Unrecognized command! Following are approved …

    for (int slot = first; slot <= last; ++slot) {
        CatalogueParameter& parameter = set.parameters[slot];
        const int field = slot - first + 4;
        switch (mode) {
            case Name: parameter.Disabled = false; break;
            case Labels: parameter.PreText = line.text(field); break;
            case Values: parameter.Data = line.number(field); break;
            case Units: parameter.sort = line.text(field); break;
            case Keys: parameter.ShortPreText = line.text(field); break;
            case Command: parameter.Disabled = true; break;
            default: throw Error(Strings(11807).arg(mode));  // Unknown line type
        }
    }
}

/// A unit that buys its heat needs an efficiency that is a fraction, and a fuel with some energy in it.
void checkBuysSensibly(const PrimärEnergiUnits& unit) {
    if (unit.Heater_TypeNr == UnitKind::Solar || !unit.canServe(HeatConsumer::All)) return;
    if (unit.Efficiency <= 0 || unit.Efficiency > 1.5f)
        throw Error(Strings(11808));                                        // Efficiency is no fraction
    if (unit.Energy <= 0) throw Error(Strings(11809).arg(unit.Fuel.Name));  // The fuel has no energy content
}

class CatalogueReader {
public:
    CatalogueReader(QString fileName, PrimEnergyData base)
        : fileName_(std::move(fileName)), catalogue_(std::move(base)) {}

    PrimEnergyData read(const QStringList& lines) {
        for (int index = 0; index < lines.size(); ++index) {
            row_ = index + 1;
            QString text = lines[index];
            if (index == 0) text = afterFirstItem(text);
            if (!text.startsWith("**") && !text.trimmed().isEmpty())
                atRow(row_, [&] { readLine(CatalogueLine(text)); });
        }
        checkWhole();
        return std::move(catalogue_);
    }

private:
    /// Where in the file a block stands.
    struct BlockPlace {
        int first = 0;            ///< entry number
        int last = -1;            ///< entry number
        int headerRow = 0;        ///< 0 for a block that the file does not name
        std::map<int, int> rows;  ///< by entry number
    };

    /// The file begins with a title, which ends at the first comma outside quotes.
    static QString afterFirstItem(const QString& line) {
        const qsizetype from = line.trimmed().startsWith('"') ? line.indexOf('"', line.indexOf('"') + 1) : 0;
        const qsizetype comma = from < 0 ? -1 : line.indexOf(',', from);
        return comma < 0 ? QString() : line.mid(comma + 1);
    }

    template <class Action>
    void atRow(int row, Action action) const {
        try {
            action();
        } catch (const Error& error) {
            // Error when loading data about prim energy, file %1, line %2: %3
            throw FileError(
                Strings(11802).arg(fileName_, QString::number(row > 0 ? row : row_), error.message()));
        }
    }

    template <class Visit>
    void forEachBlock(Visit visit) {
        visit("TYPE", catalogue_.Types);
        visit("SORT", catalogue_.Sorts);
        visit("FUEL", catalogue_.Fuels);
        visit("HEATER", catalogue_.Heaters);
        visit("COPS", catalogue_.COPs);
        visit("SYSTEMP", catalogue_.SysTemps);
        visit("OPTIONS", catalogue_.Options);
    }

    void readLine(const CatalogueLine& line) {
        const QString& keyword = line.keyword();
        bool known = keyword == "VERSION-" || keyword == "HEATER+";
        forEachBlock([&](const QString& name, auto& block) {
            if (keyword == name + '-')
                startBlock(line, name, block);
            else if (keyword == name + '*')
                fillEntry(line, places_[name], block);
            else
                return;
            known = true;
        });
        if (!known) throw Error(Strings(11810).arg(keyword));  // Unknown keyword
    }

    template <class Entry>
    void startBlock(const CatalogueLine& line, const QString& name, CatalogueBlock<Entry>& block) {
        const int first = line.whole(0);
        places_[name] = {first, line.whole(1, first), row_, {}};
        const bool fewFlags = name == "TYPE" || name == "SORT" || name == "FUEL";
        // A header without a default takes that of the header before it.
        standardNr_ = line.flag("DEFAULT", fewFlags ? 8 : CatalogueLine::maxFields).value_or(standardNr_);
        block = {{}, standardNr_};
    }

    template <class Entry>
    void fillEntry(const CatalogueLine& line, BlockPlace& place, CatalogueBlock<Entry>& block) {
        const int number = line.whole(std::is_same_v<Entry, ParameterSet> ? 1 : 0);
        if (!block.contains(number) && (number < place.first || number > place.last))
            throw Error(Strings(11811).arg(number));  // Entry %1 lies outside its block
        // A number given again fills its entry again: the later line applies.
        readEntry(line, block.entries[number]);
        place.rows[number] = row_;
    }

    void checkWhole() {
        forEachBlock([this](const QString& name, const auto& block) {
            const BlockPlace& place = places_[name];
            atRow(place.headerRow, [&] {
                for (int number = place.first; number <= place.last; ++number) block.Unit(number);
            });
        });
        for (const auto& [number, fuel] : catalogue_.Fuels.entries) {
            const int sort = fuel.FuelsSortNr;
            atRow(places_["FUEL"].rows[number], [&] { catalogue_.Sorts.Unit(sort); });
        }
        BlockPlace& heaters = places_["HEATER"];
        atRow(heaters.headerRow, [this] { catalogue_.Heaters.Unit(catalogue_.Heaters.StandardNr); });
        for (const auto& entry : catalogue_.Heaters.entries) {
            atRow(heaters.rows[entry.first], [&] {
                catalogue_.Types.Unit(static_cast<int>(entry.second.HeatersChoise));
                checkBuysSensibly(standardUnit(catalogue_, entry.first));
            });
        }
    }

    QString fileName_;
    PrimEnergyData catalogue_;
    std::map<QString, BlockPlace> places_;
    int row_ = 1;
    int standardNr_ = 0;
};

}  // namespace

PrimEnergyData shippedEnergyCatalogue() {
    const auto path = [](const QString& language) {
        return resolvePath(programFolder(), QString("HeatPlants/Data [%1].QH5HPData").arg(language));
    };
    // A language of the user's own, with no catalogue of its own, gets the English one.
    const QString own = path(currentLanguage());
    return loadEnergyCatalogue(fileExists(own) ? own : path(englishLanguage));
}

PrimEnergyData loadEnergyCatalogue(const QString& path, PrimEnergyData base) {
    return readEnergyCatalogue(readLines(path), path, std::move(base));
}

PrimEnergyData readEnergyCatalogue(const QStringList& lines, const QString& fileName, PrimEnergyData base) {
    return CatalogueReader(fileName, std::move(base)).read(lines);
}
