#pragma once

// What the configured export of results to a workbook writes, in which order and layout, and where in the
// result workbook of a series of runs the next run goes.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "core/array.h"

class Messages;

/// The six result blocks, in the order of the template's block table.
enum class ExportBlock : int {
    EnergyNeed,
    PowerNeed,
    BoughtEnergy,
    HeatBalance,
    SpecificEnergy,
    BuildingParam
};
inline constexpr int exportBlockCount = 6;

/// The items of one block: entry -2 is its Auto switch, -1 the number N of items, 0 to N-1 the order of each
/// item (0 or below: not exported).
using ExportItems = Array<std::int16_t, Range<-2, 25>>;

/// The number of items of each block in a new template.
inline constexpr std::array<std::int16_t, exportBlockCount> exportItemCounts{20, 20, 19, 14, 18, 2};

struct ExcelResults_Class {
    std::int16_t Break_Local = 0;     ///< -1 once the user has cancelled a message; the export then stops
    QString Orientation;              ///< "Portrait": a run goes down a column; "Landscape": along a row
    std::int16_t Test = 0;            ///< 1 while the export fills the preview instead of a sheet
    std::int16_t FastRun = 0;         ///< 1: the export menu entry copies the results table instead
    std::int16_t MakeExcelSheet = 0;  ///< 1: each new run may be added to the result workbook
    QString TemplateName;
    std::int16_t AddProjectId = 0;      ///< 1: two lines that name the project above the results
    std::int16_t AddSort = 0;           ///< 1: a unit column behind the first run's values
    std::int16_t AddHeader = 0;         ///< 1: a title row in front of each block
    std::int16_t AddDescription = 0;    ///< 1: a description column in front of the first run's values
    std::int16_t KeepExcelOpen = 0;     ///< the quick export: 1 into a new workbook, 0 onto the clipboard
    std::int16_t DayAndNightValue = 0;  ///< 1: day, night and whole day; else the whole day alone
    std::int16_t Energyneed = 0;        ///< order of the blocks; above 0 exported, 100 and more never
    std::int16_t Powerneed = 0;
    std::int16_t BoughtEnergy = 0;
    std::int16_t HeatBalance = 0;
    std::int16_t SpecificEnergy = 0;
    std::int16_t TotalOrPerM2 = 0;  ///< 0: for the whole building, kWh/år and kW; else per m²
    std::int16_t BuildingParam = 0;
    std::int16_t HeatBalance_Option = 0;  ///< 1: the losses as shares in percent
    std::int16_t AddMultiInfo = 0;        ///< 1: include the run's name, comment and project file
    QString QH5Fil;                       ///< the project file from which the run files are named
    QString Exceldok;                     ///< the result workbook
    QString KörningsID;                   ///< name of the series of runs
    QString Kommentar;                    ///< comment of the run
    std::int16_t Act_NrOfRun = 0;         ///< runs in the result workbook
    std::int16_t NextFreeColumn = 0;      ///< first free column of the result sheet

    /// The item tables of the blocks, EnergyNeed_Sub to BuildingParam_Sub.
    std::array<ExportItems, exportBlockCount> items;

    // Set by the export for the block being written.
    QString UnitText;
    float UnitDivisor = 1000;

    ExcelResults_Class() { reset(); }

    /// The defaults of a new template. Item entries from N on keep what they held.
    void reset();

    /// The order of block `index` (Subindex 0) or of item `index` of block Subindex - 1 (1 to 6). A wrong
    /// index is reported in `messages`, where Cancel sets Break_Local, and gives -9999.
    std::int16_t Order(int subindex, int index, Messages* messages = nullptr);
    /// 1 where that order is above 0, else 0.
    std::int16_t Group(int subindex, int index, Messages* messages = nullptr);
    /// Stores an order; a wrong index is reported and stores nothing.
    void setOrder(int subindex, int index, std::int16_t value, Messages* messages = nullptr);
    void setGroup(int subindex, int index, std::int16_t value, Messages* messages = nullptr) {
        setOrderChecked(subindex, index, value, messages,
                        "Can't set Group(0) in Class ExcelResults_Class with index ",
                        "Can't set Group(1-6) in Class ExcelResults_Class with subindex ");
    }
    /// The order of a block by its number 0 to 5.
    std::int16_t& blockOrder(int block);
    std::int16_t blockOrder(int block) const;

    /// Copies the settings and the workbook state of `source`. The break flag, the preview switch, the share
    /// option of the losses and the Auto switches stay as they were.
    void CopyOf(const ExcelResults_Class& source);
    /// The name of the first field in which the two differ, or "EQUAL". Orientation and the share option are
    /// not compared.
    QString Different(const ExcelResults_Class& other) const;

    /// The template as the lines of its file.
    QStringList Save() const;
    /// Takes what it finds in the lines of a template file; what is missing keeps its value.
    void load(const QStringList& lines);

    // The result workbook
    /// A project file and a run name are given.
    bool CheckRunPossibility() const { return !QH5Fil.isEmpty() && !KörningsID.isEmpty(); }
    /// Moves the other of the two files into the folder of the one set, so that both share one folder.
    void SetProjektFiles(const QString& fieldName, const QString& path);
    /// The project file of run `n`: the project's name with "_n", beside the workbook.
    QString runFileName(int n) const;
    /// What the confirm dialog calls the next run: the name of the file that it will be saved in.
    QString nextRunCaption() const;

private:
    void setOrderChecked(int subindex, int index, std::int16_t value, Messages* messages,
                         const char* blockText, const char* itemText);
};

/// The name of the item table of block `block` as the template file and Different call it.
QString itemTableName(int block);

/// Shows "text" + number in a box with OK and Cancel; Cancel sets the break flag.
void reportIncomplete(ExcelResults_Class& layout, Messages* messages, const QString& text);
