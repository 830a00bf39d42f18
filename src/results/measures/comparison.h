#pragma once

// The simple measure comparison: a named list of alternatives for one building, each with its investment,
// maintenance, service life and the figures of a calculation of the building with that measure.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

#include "results/measures/comparison_status.h"

struct ResultatClass;
struct SupplyResults;

/// One alternative. It holds no pointer to the comparison that made it, as nothing asks an entry for its
/// comparison, and an entry is copied and moved as a value (see comparison_status.h).
struct TotalAnalyse_Simple_Measure_Class {
    QString Name = "Ny åtgärd";
    std::int16_t Index = 0;  ///< place in the list
    std::int16_t Stage = 0;  ///< level given by SetNewIndex
    QString FileName = "odef";
    QString FilenameDir = "odef";
    QString Description;
    float Cost = 100;       ///< investment (shown in thousands)
    float Maintenance = 0;  ///< added maintenance a year
    float LifeTime = 50;    ///< service life, years
    float MaintenanceDecrease = 0;
    float CalcylTime = 50;  ///< calculation period, years
    float EnergyCost_Sum_Bought = 0, EnergyCost_El_Bought = 0, EnergyCost_Heat_Bought = 0,
          EnergyCost_Cool_Bought = 0, EnergyDecrease_Sum_Bought = 0, EnergyDecrease_El_Bought = 0,
          EnergyDecrease_Heat_Bought = 0, EnergyDecrease_Cool_Bought = 0, Energy_Sum_Bought = 0,
          Energy_El_Bought = 0, Energy_Heat_Bought = 0, Energy_Cool_Bought = 0;
    float Rent = 5;     ///< interest rate shown, %
    float Nuvalue = 0;  ///< present value shown
    float Saving = 10;
    float SavingHeat = 2, SavingEl = 2, SavingEnergy = 2;
    float ReinvestRent = 5;  ///< fixed rate for reinvestments, %
    int UseReinvestRent = 0, UseReinvest = 0, UseRestvalue = 0;
    Total_Status_0_Class CalcData;  ///< the alternative's figures

    /// A fresh entry at place `number` of a list, on `level`.
    void SetNewIndex(int level, int number);
    /// The inputs that a user gives an alternative, from `other`.
    void CopyOf(const TotalAnalyse_Simple_Measure_Class& other);
    MeasureEconomy economy() const;
    /// Its section of the tagged text form.
    QString SaveTextFile() const;
    /// Reads its section from `lines` at `*line`, up to the next entry's section.
    void LoadTextFile(const QStringList& lines, qsizetype* line);
};

/// Where the comparison file's embedded building files lie: "File_*.qh5" directly in this folder.
struct ComparisonFolder {
    QString path;
};

/// One comparison. Entry 0 is the starting building, entries 1..Measures_NrOf() the measures; -1 is a spare
/// that the list keeps beside them.
class TotalAnalyse_Simple_Class {
public:
    static constexpr int firstPlace = -1, lastPlace = 255;
    static constexpr std::int32_t formatVersion = 201621;
    static constexpr std::int32_t windowVersion = 201701;

    QString Name;
    std::int16_t Stage = 0;
    std::int16_t MeasureLevel = 0;  ///< place in the base-case table that SetGround fills
    bool Change = false;            ///< the working list has unsaved edits
    int Flag_GroundDefined = 0;     ///< a base case exists
    Total_Status_0_Class CalcData;  ///< the comparison's own figures: the property electricity

    TotalAnalyse_Simple_Class();

    /// The entry at `index`, made with an entry's first values where the place is empty; null outside the
    /// table.
    TotalAnalyse_Simple_Measure_Class* Measures(int index);
    /// Puts `entry` at place 0..255; nothing happens for another place.
    void setMeasure(int index, const TotalAnalyse_Simple_Measure_Class& entry);
    int Measures_NrOf() const { return MeasureCount; }
    /// Makes places 0..n exist; counts outside 0..255 change nothing.
    void setMeasures_NrOf(int n);
    /// A fresh entry at `number` where the place is empty; nothing happens for a place outside -1..255.
    void CheckMeasure(int number);
    void CopyOf(const TotalAnalyse_Simple_Class& other);
    /// Drops entry `number` (1..count); those after it move down one place.
    void RemoveItem(int number);
    /// The entries at places `first` and `second` change places; nothing happens for a place outside -1..255.
    void SwitchItem(int first, int second);
    bool hasEntry(int index) const;

    /// Takes the last calculation into `After` and compares it with `Before` (either may be absent). The
    /// supply results are whole-building kWh and kr; they are divided by the heated floor area `Bv_Totalyta`.
    void GetResult(const ResultatClass& year, const SupplyResults& supply, float Bv_Totalyta,
                   TotalAnalyse_Simple_Measure_Class* Before, TotalAnalyse_Simple_Measure_Class* After);
    /// A fresh base-case entry, compared with nothing.
    void SetGround(const ResultatClass& year, const SupplyResults& supply, float Bv_Totalyta);

    /// The comparison file, carrying the building files "File_*.qh5" of `folder`.
    QByteArray Save(std::int32_t version, const ComparisonFolder& folder) const;
    /// Reads a comparison file into a fresh comparison and returns it with the version stored by the entry
    /// records. Writes nothing; throws a FileError for a damaged file. See restoreEmbeddedFiles.
    struct Loaded;
    static Loaded load(const QByteArray& bytes);

    QString SaveTextFile() const;
    void LoadTextFile(const QString& text);

private:
    int MeasureCount = 0;
    /// By place, -1..255; a place without an entry is empty.
    std::map<int, TotalAnalyse_Simple_Measure_Class> MeasureTable;
    std::map<int, TotalAnalyse_Simple_Measure_Class> GroundTable;  ///< base cases; nothing reads them
    const TotalAnalyse_Simple_Measure_Class* place(int index) const {
        const auto found = MeasureTable.find(index);
        return found == MeasureTable.end() ? nullptr : &found->second;
    }
};

/// A building file that a comparison file carries.
struct EmbeddedFile {
    QString name;  ///< a plain file name
    QByteArray contents;
};

struct TotalAnalyse_Simple_Class::Loaded {
    TotalAnalyse_Simple_Class comparison;
    std::int32_t version = 0;  ///< of the last entry record
    std::vector<EmbeddedFile> files;
};

/// Replaces the "File_*.qh5" files of `folder` by `files`. A name that is not a plain file name is refused
/// before anything is removed.
void restoreEmbeddedFiles(const ComparisonFolder& folder, const std::vector<EmbeddedFile>& files);

/// A name that stays inside the folder it is put in: no separator, no drive, not "." or "..".
bool isPlainFileName(const QString& name);
