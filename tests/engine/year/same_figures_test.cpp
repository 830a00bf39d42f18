// A guard for work on the speed of the calculation: every figure of the default buildings and of the
// benchmark's buildings must stay the same to the last bit. Each year is summed up in one checksum of all
// that a run keeps for its windows, sheets and exports.
//
// The checksums were taken from the calculation as it stood before that work. A change that is meant to move
// figures takes them anew, and says so.

#include <gtest/gtest.h>

#include <QFile>

#include <bit>
#include <cstddef>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <type_traits>

#include "engine/calculate.h"
#include "engine/supply/solar_cells.h"
#include "project/defaults/new_project.h"
#include "project/library/energy_catalogue_file.h"
#include "support/buildings/buildings.h"
#include "support/climates/climates.h"

namespace {

/// FNV-1a over the bytes of the values, which are tables of numbers without gaps between them.
class Checksum {
public:
    // Takes the value's bytes as they lie in memory, so 0.0f and -0.0f give different sums. The
    // assertion keeps out types that own storage elsewhere, but it does not notice gaps between
    // members: a type with gaps needs an overload of its own, as the two below have, or its sum
    // would depend on bytes that nobody set.
    template <class T>
    void add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        bytes(&value, sizeof value);
    }
    // Sums the UTF-16 units of the text rather than the QString object, which holds a pointer that
    // differs from run to run. An empty text adds nothing.
    void add(const QString& text) {
        bytes(text.constData(), sizeof(QChar) * static_cast<std::size_t>(text.size()));
    }
    // Goes element by element instead of over the whole storage, so that elements which are arrays
    // themselves, or have an overload of their own, are summed by the right method.
    template <class T, class... Ranges>
    void add(const Array<T, Ranges...>& values) {
        for (const T& value : values) add(value);
    }
    // The count goes in ahead of the elements, so {1, 2} followed by {} differs from {1} followed
    // by {2}, and an empty vector still moves the sum.
    template <class T>
    void add(const std::vector<T>& values) {
        add(values.size());
        for (const T& value : values) add(value);
    }
    /// The gap after the storage class is not part of the value: it is summed as zeros.
    void add(const ClassStatistics& statistics) {
        // The value is copied so that its gap can be overwritten; the argument itself stays as it
        // was.
        std::array<unsigned char, sizeof statistics> copy;
        std::memcpy(copy.data(), &statistics, sizeof statistics);
        const std::size_t gap =
            offsetof(ClassStatistics, Kl_StorageClass) + sizeof statistics.Kl_StorageClass;
        // Blanks what lies between the end of Kl_StorageClass and the start of Kv_ClassMonthHours.
        // The two must remain neighbours: a member placed between them would be blanked too, and a
        // change in it would go unnoticed.
        std::fill(copy.begin() + gap, copy.begin() + offsetof(ClassStatistics, Kv_ClassMonthHours), 0);
        bytes(copy.data(), copy.size());
    }
    /// The gaps after the code and the three verdicts are not part of the value either.
    void add(const StoredRuleFigures& figures) {
        using F = StoredRuleFigures;
        std::array<unsigned char, sizeof figures> copy;
        std::memcpy(copy.data(), &figures, sizeof figures);
        // Blanks the bytes from end up to but not including next. Where the two are equal there is
        // no gap and nothing happens.
        const auto zero = [&](std::size_t end, std::size_t next) {
            std::fill(copy.begin() + static_cast<std::ptrdiff_t>(end),
                      copy.begin() + static_cast<std::ptrdiff_t>(next), 0);
        };
        // Each call names the last member before a gap and the first one after it, so the pairs
        // follow the order in which the members are declared. Reordering the struct means going
        // through these four calls again.
        zero(offsetof(F, Byggnads_Kod) + sizeof figures.Byggnads_Kod, offsetof(F, Värme_ÄrVärde));
        zero(offsetof(F, Energi_Ok) + sizeof figures.Energi_Ok, offsetof(F, Effekt_ÄrVärde));
        zero(offsetof(F, Effekt_MaxInstallerad_Godkänd) + sizeof figures.Effekt_MaxInstallerad_Godkänd,
             offsetof(F, UM_Ärvärde));
        zero(offsetof(F, UM_Godkänd) + sizeof figures.UM_Godkänd, offsetof(F, Luftläckage_Max));
        bytes(copy.data(), copy.size());
    }
    void add(const SolarHourTable& table) {
        for (int month : months)
            for (int day : DaysOfMonth{})
                for (int hour : hoursOfDay) {
                    // The span points at the hour's floats, and their bytes are summed directly.
                    // The order of month, day and hour is part of the checksum.
                    const std::span<const float> values = table.hour(month, day, hour);
                    bytes(values.data(), values.size_bytes());
                }
    }
    void add(const SolarRow& row) {
        add(row.hours);
        add(row.DaySum);
        add(row.MonthSum);
        add(row.YearSum);
    }
    void add(const ResultatClass& set) {
        add(set.terms);
        add(set.user);
        add(set.Exch);
        add(set.Transmission);
        add(set.Vent);
        add(set.OfriVent);
    }
    void add(const BalanceTables& tables) {
        add(tables.Lv_ClassAirTemps);
        add(tables.LowExhaustReduced);
        add(tables.Lv_ClassPowerRecord);
        add(tables.Lv_ClassCoolTable);
        add(tables.losses);
        add(tables.Lv_ClassBalanceTerms);
        // Pointers keep the tables from being copied into the list. A table that is new in
        // BalanceTables is watched only once it is added here, and both that and a change of order
        // move the checksum.
        for (const ClassTable* table :
             {&tables.Lv_ClassFanPower, &tables.Lv_ClassHXHeatPower, &tables.Lv_ClassHXCoolPower,
              &tables.Lv_ClassCoolBattPower, &tables.Lv_ClassCoolMachPower, &tables.Lv_ClassRadNeed,
              &tables.Lv_ClassVentNeed, &tables.Lv_ClassHotWaterNeed, &tables.Lv_MotorHeatToRoom,
              &tables.Lv_ClassElLoad, &tables.coolingElectricity})
            add(*table);
        add(tables.Lv_SupplyHeatPower);
        add(tables.Lv_SupplyCoolPower);
        add(tables.Lv_AverageFlow);
        add(tables.Lv_RunRatios);
        add(tables.Lv_MonthMeans);
        add(tables.uncooledNeed);
    }
    void add(const SystemTables& system) {
        add(system.Rv_UAvalue);
        add(system.design);
        for (const ClassTable* table :
             {&system.Lv_LossCoeff, &system.Lv_InvLossCoeff, &system.Lv_GainTempRise,
              &system.Lv_ClassIndoorTemp, &system.Lv_TimeToLimit, &system.heatedShare, &system.Lv_BalansTemp,
              &system.Lv_BalansTempRoom, &system.Lv_BalansPower, &system.InAirTemp_Room,
              &system.uncappedSupplyTemp, &system.Lv_FinalSupplyTemp, &system.Lv_ClassSupplyTemp,
              &system.Lv_ClassAirFlow, &system.Lv_ClassFlowRatio, &system.Lv_HXEffective,
              &system.Lv_IndoorTempFreq, &system.Lv_SortedIndoorTemp})
            add(*table);
        add(system.Lv_LeakUA);
        add(system.highestIndoorTemp);
        add(system.lowestIndoorTemp);
        add(system.operatingMode);
        add(system.Lv_ClassPattern);
        add(system.Lv_FlowStepHours);
        add(system.LowestStartTemp);
        add(system.Lv_FlowControlMode);
        add(system.Pv_ExportVar);
    }
    void add(const SupplyResults& supply) {
        // The number of units is summed first, so a unit that comes or goes shows even if its
        // figures are all zero.
        add(supply.units.size());
        for (const UnitResults& unit : supply.units) {
            add(unit.classes);
            add(unit.Energy);
            add(unit.EnergyMonth);
            add(unit.MaxPower_Tot);
            add(unit.SolarCellEnergy);
            add(unit.SolarCellEnergysVärme);
            add(unit.cost());
        }
        add(supply.Combined.all);
        add(supply.Combined.electricity);
        add(supply.Combined.solarCollectors);
        // The heater goes in ahead of its table, so two heaters that exchange their tables give
        // another sum.
        for (const auto& [heater, table] : supply.Combined.byHeater) {
            add(heater);
            add(table);
        }
        add(supply.uncovered);
        add(supply.uncoveredEnergy);
        add(supply.OkCalc);
        add(supply.MaxPower_Electric);
        add(supply.MaxPower_Tot);
    }
    void add(const RuleCheck& check) {
        // The cast picks the overload for the stored figures, which blanks their gaps. Without it
        // the call would choose this same method again and never end.
        add(static_cast<const StoredRuleFigures&>(check));
        for (Requirement requirement : requirements) {
            // The verdicts are worked out from the check here, so a change in verdictOn moves the
            // checksum even where the stored figures stay the same.
            const Verdict verdict = verdictOn(check, requirement);
            add(verdict.actual);
            add(verdict.limit);
            add(verdict.met);
        }
        for (float figure :
             {check.TotalArea, check.Värme_ÄrVärde_PE, check.Värme_ÄrVärde_Korr, check.Kylenergi_ÄrVärde_Korr,
              check.Fastighetsel_ÄrVärde_Korr, check.Fastighetsel_Solceller_ÄrVärde_Tot,
              check.Kyla_Solceller_ÄrVärde_Komp, check.Brukarel_Solceller_ÄrVärde_Tot,
              check.Värme_FrånSolceller_ÄrVärde, check.Solceller_Export_ÄrVärde, check.TillLägg_Flöde_Energi,
              check.TillLägg_Flöde_Effekt})
            add(figure);
    }
    /// The sums of the solar cells' year, which a run keeps without its hours.
    void addSums(const SolarCellYear& year) {
        // Leaves out the hours, so that a year with its hours and one that holds only the sums can
        // be compared. The test below does this with the run's own year and a newly calculated
        // one.
        for (int row = 0; row < year.rowCount(); ++row) {
            add(year.row(row).DaySum);
            add(year.row(row).MonthSum);
            add(year.row(row).YearSum);
        }
        for (const SolarCellUnitYear& field : year.units) {
            add(field.made);
            add(field.used);
        }
    }
    /// With the solar cells' hours as the detail window works them out. Each table is also summed on its own,
    /// so that a checksum that moved can tell which of them did.
    void add(const Run& run, const ClimateClass& climate) {
        // Everything added from here on also counts towards this part, until the next call of
        // part. The name must therefore be given before the table is added, which the comma in the
        // lines below keeps in order.
        part("warnings");
        for (const QString& warning : run.warnings) add(warning);
        part("statistics"), add(run.statistics);
        part("operation"), add(run.operation);
        part("base"), add(run.base);
        part("solar.Bv_FacadeDirShare"), add(run.solar.Bv_FacadeDirShare);
        part("solar.Lv_ClassSolar"), add(run.solar.Lv_ClassSolar);
        part("hotWater"), add(run.hotWater);
        part("Lv_ShiftShare"), add(run.Lv_ShiftShare);
        part("dayTypeShare"), add(run.dayTypeShare);
        for (std::size_t number = 0; number < run.dayTypeTables.size(); ++number) {
            const DayTypeTables& day = run.dayTypeTables[number];
            // The position is part of the name, as in "dayTypeTables[0].intake", so that the same
            // table of two day types is stored and reported separately.
            const std::string of = "dayTypeTables[" + std::to_string(number) + "].";
            part(of + "setPoints");
            add(day.setPoints.Lv_InDoorTemp_Min);
            add(day.setPoints.Lv_InDoorTemp_Max);
            add(day.setPoints.Lv_InDoorTemp_Set);
            add(day.setPoints.Lv_ClassRefIndoorTemp);
            part(of + "intake"), add(day.intake);
            part(of + "Lv_ClassGains"), add(day.Lv_ClassGains);
            part(of + "system"), add(day.system);
            part(of + "balance"), add(day.balance);
            part(of + "RunResult"), add(day.RunResult);
            part(of + "MonthResults"), add(day.MonthResults);
            part(of + "means"), add(day.means);
        }
        part("RunResult"), add(run.RunResult);
        part("MonthResults"), add(run.MonthResults);
        part("means"), add(run.means);
        part("Lv_BBRFlows"), add(run.Lv_BBRFlows);
        part("Lv_ClassBalanceTerms"), add(run.Lv_ClassBalanceTerms);
        part("closingCorrection"), add(run.closingCorrection);
        part("CoolFactorUsed"), add(run.CoolFactorUsed);
        part("supply"), add(run.supply);
        // A run without solar cells gets no such part at all, which makes its list one entry
        // shorter than that of a run with them.
        if (run.solarCells) {
            part("solarCells");
            const auto hours = solarCellYear(*run.inputs, climate, run);
            add(hours->Temp);
            add(hours->demand);
            for (const SolarCellUnitYear& field : hours->units) {
                add(field.position);
                add(field.COLLECTED_Pos);
                add(field.delivered);
            }
        }
        // The part is opened even when the run has no rule check. Its sum is then the untouched
        // start value, cbf29ce484222325, and a check that appears or disappears shows under this
        // name.
        part("ruleCheck");
        if (run.ruleCheck) add(*run.ruleCheck);
        part("olderRuleFigures"), add(run.olderRuleFigures);
    }

    std::uint64_t value() const { return hash_; }
    /// Each table's own checksum, in the order added.
    const std::vector<std::pair<std::string, std::uint64_t>>& parts() const { return parts_; }

private:
    // Both the whole sum and each part begin here, so a part's sum does not depend on the tables
    // added before it.
    static constexpr std::uint64_t start = 0xcbf29ce484222325;
    // The exclusive or comes before the multiplication, as FNV-1a requires. The product wraps
    // around at 64 bits, which is well defined for an unsigned type.
    static void mix(std::uint64_t& hash, unsigned char byte) {
        hash ^= byte;
        hash *= 0x100000001b3;
    }
    void part(std::string name) { parts_.emplace_back(std::move(name), start); }
    // All the overloads end up here. The bytes are taken in memory order, so the stored checksums
    // hold for one byte order and one set of type sizes.
    void bytes(const void* data, std::size_t size) {
        for (const auto byte : std::span(static_cast<const unsigned char*>(data), size)) {
            mix(hash_, byte);
            // With no part opened, as when only results or sums are added, the whole sum alone is
            // kept.
            if (!parts_.empty()) mix(parts_.back().second, byte);
        }
    }
    std::uint64_t hash_ = start;
    std::vector<std::pair<std::string, std::uint64_t>> parts_;
};

/// The checksum of a year, and beside it that of its results alone: the yearly and monthly result sets.
struct Sums {
    std::uint64_t all = 0;
    std::uint64_t results = 0;
    // Compares both sums. The parts in the derived struct take no part in it and serve only to
    // explain a difference.
    bool operator==(const Sums&) const = default;
};

struct SumsOfParts : Sums {
    std::vector<std::pair<std::string, std::uint64_t>> parts;
};

SumsOfParts sumsOf(const Run& run, const ClimateClass& climate) {
    Checksum all;
    all.add(run, climate);
    // A second sum over the result sets alone. If all differs while results agrees, what moved is
    // something the run keeps beside its yearly and monthly results.
    Checksum results;
    results.add(run.RunResult);
    results.add(run.MonthResults);
    // The inner braces fill the base Sums, in the order all, results.
    return {{all.value(), results.value()}, all.parts()};
}

/// Each table's checksum as it stood when the building's checksums were taken: "building, table, checksum".
std::map<std::pair<std::string, std::string>, std::uint64_t> storedParts() {
    std::map<std::pair<std::string, std::string>, std::uint64_t> parts;
    QFile file(SAME_FIGURES_PARTS);
    // A failure here does not end the test. The loop below then finds nothing to read and the map
    // stays empty, so the buildings are still checked, but every table counts as moved in the
    // messages.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << SAME_FIGURES_PARTS;
    while (!file.atEnd()) {
        const QStringList fields = QString::fromUtf8(file.readLine()).trimmed().split('\t');
        // Lines without exactly three tab-separated fields are passed over. The checksum is read
        // as hexadecimal, without a leading 0x in the file as it is written below.
        if (fields.size() == 3)
            parts[{fields[0].toStdString(), fields[1].toStdString()}] = fields[2].toULongLong(nullptr, 16);
    }
    return parts;
}

/// The tables whose checksums differ, by name.
std::string movedParts(const std::vector<std::pair<std::string, std::uint64_t>>& now,
                       const std::function<std::optional<std::uint64_t>(const std::string&)>& before) {
    std::string moved;
    // A table without an earlier checksum gives an empty optional, which is unequal to any sum, so
    // a new table is listed as moved.
    for (const auto& [name, sum] : now)
        if (before(name) != sum) moved += " " + name;
    // Only the tables of now are gone through. One that has been dropped, or a mere change of
    // order, alters the whole sum without altering any part, and this text is what is left to
    // report.
    return moved.empty() ? " (none of the tables: their number or order)" : moved;
}

struct Building {
    const char* name;
    // A function and not a finished project, so that each call builds the building anew and the
    // second calculation does not start from an object the first has used. The lambdas below
    // capture nothing and so convert to this pointer.
    Project (*project)();
    Sums expected;
};

Project defaultBuilding(DefaultBuilding building) { return NewProject(building, shippedEnergyCatalogue()); }

// The expected values stand in the order all, results. The name is also the key into the stored
// parts, so renaming a building here calls for the same change in that file.
const Building buildings[] = {
    {"office",
     [] { return defaultBuilding(DefaultBuilding::Office); },
     {0x8bc6bcf395b57a59, 0x5c711d4d9d76756e}},
    {"apartments",
     [] { return defaultBuilding(DefaultBuilding::Apartments); },
     {0x31ebaf83989737ff, 0x8a974f346aafa1e0}},
    {"school",
     [] { return defaultBuilding(DefaultBuilding::School); },
     {0x236cb4f8649b24c1, 0xdb76e018935bfa8a}},
    {"office with boiler", [] { return officeWithBoiler(); }, {0xb8b5b66c8f7533f9, 0x877912ae1a4985cb}},
    {"office with boiler and solar cells",
     [] { return officeWithBoiler(60); },
     {0x3df47a190377df2f, 0xf15624aa0d4457d5}},
    {"office with every unit", officeWithEveryUnit, {0x6bf61b25cc8662ee, 0x51822ade97002ad9}},
    // Every kind of system, with weekends of their own in every other. They have no heat production, so the
    // heating covers nothing and none of them meets the energy requirement.
    {"no system",
     [] { return ventilatedOffice(SystemType::None, false); },
     {0x172c45f01a679000, 0x15e6fc2c73eddcce}},
    {"constant flow",
     [] { return ventilatedOffice(SystemType::ConstantAirVolume, true); },
     {0x52454637ff9320f0, 0xa2bcb19b500c07c5}},
    {"variable flow",
     [] { return ventilatedOffice(SystemType::VariableAirVolume, false); },
     {0x9305791bf31cd9a6, 0x1fdf0017b5f39ac7}},
    {"water-borne cooling",
     [] { return ventilatedOffice(SystemType::WaterBorneCooling, true); },
     {0xe23480ac35dc403d, 0x5dcf4163bac8289f}},
    {"exhaust air",
     [] { return ventilatedOffice(SystemType::ExhaustAir, false); },
     {0x137245cde6da3e63, 0x14003d766146beb8}},
    {"natural draught",
     [] { return ventilatedOffice(SystemType::NaturalDraught, true); },
     {0x98b99530f95f6a13, 0x91d5c4b88abfbe11}},
    {"leaky box with a stack effect",
     [] {
         Project box = plainBox({.airChanges = 0.5f, .equipment = 5});
         box.building.leakage.Bv_Leakfakt = 20;
         return box;
     },
     {0x423ac71b62d994e7, 0x3dac2717787ce350}},
};

// A change meant to move figures takes the tables' checksums anew with QH5_TAKE_FIGURES set to the table's
// path, beside new checksums of the buildings above.
TEST(SameFigures, EveryFigureOfTheDefaultAndBenchmarkBuildingsStaysToTheLastBit) {
    const ClimateClass& climate = shippedClimate("Göteborg");
    const auto stored = storedParts();
    QString taken;
    for (const Building& building : buildings) {
        SCOPED_TRACE(building.name);
        const auto run = calculate(building.project(), climate);
        const SumsOfParts sums = sumsOf(run, climate);
        // Looks up the table under the current building's name and gives an empty optional if the
        // file has no such line.
        const auto storedPart = [&](const std::string& name) -> std::optional<std::uint64_t> {
            const auto found = stored.find({building.name, name});
            if (found == stored.end()) return std::nullopt;
            return found->second;
        };
        // The sums are printed in hexadecimal with 0x in front, the form in which they stand in
        // the table above. As these are expectations and not assertions, one building that differs
        // does not keep the others from being checked.
        EXPECT_EQ(sums.results, building.expected.results) << std::hex << "0x" << sums.results;
        EXPECT_EQ(sums.all, building.expected.all)
            << std::hex << "0x" << sums.all << "; moved:" << movedParts(sums.parts, storedPart);
        // Calculates the same building again from a new project. A figure that depends on
        // something the first calculation left behind, or on memory that was never set, would
        // differ here even where the stored checksums are not in question.
        const SumsOfParts again = sumsOf(calculate(building.project(), climate), climate);
        EXPECT_EQ(static_cast<const Sums&>(again), static_cast<const Sums&>(sums))
            << "a second year differs in:" << movedParts(again.parts, [&](const std::string& name) {
                   for (const auto& [part, sum] : sums.parts)
                       if (part == name) return std::optional(sum);
                   // Reached for a part that only the second year has. The type is written out
                   // because both returns of the lambda must have the same one.
                   return std::optional<std::uint64_t>();
               });
        // One line for each table, with the sum padded to 16 digits: 0xab becomes
        // 00000000000000ab. This is the form that storedParts reads.
        for (const auto& [name, sum] : sums.parts)
            taken += QString("%1\t%2\t%3\n")
                         .arg(building.name, QString::fromStdString(name))
                         .arg(sum, 16, 16, QChar('0'));
        if (run.solarCells) {  // the sums that the run keeps are those of the hours
            // Neither sum opens a part, and both cover exactly the figures of addSums, so they are
            // equal only if the kept sums match those worked out with the hours.
            Checksum kept, worked;
            kept.addSums(*run.solarCells);
            worked.addSums(*solarCellYear(*run.inputs, climate, run));
            EXPECT_EQ(kept.value(), worked.value());
        }
    }
    // Without the variable, or with an empty one, nothing is written. The stored parts were read
    // at the start, so a run that takes new figures still compares with the old ones, even when it
    // then replaces that same file.
    if (const QString path = qEnvironmentVariable("QH5_TAKE_FIGURES"); !path.isEmpty()) {
        QFile file(path);
        // Opening for writing empties an existing file, so the table is replaced as a whole and
        // holds all the buildings of this run.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text)) << path.toStdString();
        file.write(taken.toUtf8());
    }
}

}  // namespace
