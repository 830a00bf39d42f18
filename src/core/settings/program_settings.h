#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/indices.h"
#include "core/settings/balance_view.h"
#include "core/settings/folder_table.h"
#include "core/settings/form_header.h"
#include "core/settings/presentation_settings.h"
#include "core/settings/printer_properties.h"
#include "core/settings/recent_files.h"
#include "core/settings/slab_settings.h"

/// Where the main window was. Lengths are twips.
struct WindowPlacement {
    static constexpr int twipsPerPixel = 15;
    enum class State : std::int32_t { Normal, Minimised, Maximised };

    int Grunden_Top = 100;                         ///< from the top of the screen
    int Grunden_Left = 100;                        ///< from the left of the screen
    int Grunden_Height = 7000;                     ///< outer height
    int Grunden_Width = 10000;                     ///< outer width
    State Grunden_WindowState = State::Normal;     ///< when the program ended
    State Grunden_WindowStateOld = State::Normal;  ///< before the latest change
    bool operator==(const WindowPlacement&) const = default;
};

/// The two files of the two-part co-run.
struct CoRunMemory {
    bool Batch_minne = true;  ///< remember them
    float Batch_andel_0 = 5;  ///< share of the first file
    float Batch_andel_1 = 2;  ///< share of the second file
    QString Batch_file_0;     ///< path of the first file
    QString Batch_file_1;     ///< path of the second file
    bool operator==(const CoRunMemory&) const = default;
};

/// A measure package on the total analysis' menu.
struct AnalysisFavourite {
    static constexpr int most = 256;

    QString TotalAnalys_Fav_Name;  ///< menu caption
    QString TotalAnalys_Fav_File;  ///< the package's file, or "¤" and the code of a built-in package
    bool operator==(const AnalysisFavourite&) const = default;
};
std::vector<AnalysisFavourite> standardFavourites();

/// The schedule record of a settings file that has no templates yet. Its "Exist", which no reader takes, is
/// false: so it differs from the record of an archive that the user emptied, which keeps no templates, while
/// this one gives the standard ones.
QStringList emptyScheduleRecord();

/// All that QH5 remembers about its user, as against a project. A fresh value holds the defaults, worded in
/// the chosen language. The shell owns the one in use; start_up.h gets it and settings_file.h stores it.
struct ProgramSettings {
    QString DefinedLanguage = currentLanguage();  ///< "Svenska", "English"
    QString FirstDate;                            ///< of the user's first start, yyyy/mm/dd
    QString LatestDate;                           ///< when the registry was last written, yyyy/mm/dd
    /// Saving does not copy the settings to the registry. The start sets this before it reads the settings
    /// file, which may clear it; a settings value made anywhere else (a tool, a test) starts with it set
    /// too, so that only the program's own start can write the user's registry.
    bool DontUseReg = true;

    Adress folders;                      ///< where each kind of file is
    RecentFiles recent;                  ///< the projects used last
    WindowPlacement window;              ///< the main window's place
    ResultSettings results;              ///< tables and the results window
    BarChartSettings bars;               ///< bar charts, and the units of results
    CostSettings costs;                  ///< prices of the cost views
    DiagramSettings diagrams;            ///< energy and temperature diagrams
    DurationDiagramSettings duration;    ///< duration diagrams
    PrinterProp prints;                  ///< font and page
    FormHeader header = ResetBlanket();  ///< top of every sheet
    StandardPrint standardPrint;         ///< the usual choice of sheets
    CoRunMemory coRun;                   ///< the two-part co-run
    BalanceView balanceView;             ///< the balance views by temperature and by day; not filed
    std::vector<AnalysisFavourite> favourites = standardFavourites();  ///< of the total analysis

    /// The schedule templates, as the lines of their record. Schedules belong to a higher layer, which reads
    /// these with a FieldReader and replaces them with the lines of a FieldWriter.
    QStringList GS = emptyScheduleRecord();

    /// The items that each printed form put on its last page when it was last printed, by its form index, for
    /// the step bar of its next print. The settings file keeps forms 0 to 20, which start at 100; the others
    /// start at 0 in every run of the program.
    Array<std::int16_t, Range<0, 255>> Count_Form_Max = [] {
        Array<std::int16_t, Range<0, 255>> counts;
        for (int form = 0; form <= 20; ++form) counts(form) = 100;
        return counts;
    }();

    bool NewStart = true;          ///< start with a new project
    std::int16_t WorkingMode = 0;  ///< 0 shows the start menu; 1 to 3 skip it, and name the first view
    bool Precentation_Mode_Select = false;  ///< use the welcome panel's choices at the next start too
    int Indata_Mode = 0;                    ///< input mode chosen on the welcome panel
    bool toolbar = false;                   ///< shortcut keys are on
    bool AutoCalc = true;                   ///< calculate after every change
    bool AutoView = true;                   ///< show the outdoor temperature
    bool CheckChange = true;                ///< ask before a change is taken over
    bool SelectedPrinter = false;           ///< ask for the printer at every printout
    bool GetBBRZone = false;                ///< ask for the climate zone when a climate file lacks it
    std::int16_t ClimatInputMode = 0;       ///< a site is chosen 0 on the map, 1 from a list
    std::int16_t OptionTap = 0;             ///< the options dialog's latest page
    std::int16_t EkonomiMode = 0;           ///< what the economy window shows
    std::int16_t EkonomiFärg = 0;           ///< its colour choice
    std::int16_t CheckVersionStatus = 1;    ///< state of the check for a newer version
    std::int16_t ExcelExportVersion = 0;    ///< 2: the second layout of the workbook export
    bool ExcelExportToClipboard = false;    ///< the export also goes to the clipboard
    /// Values of the settings file that nothing in QH5 reads any more, by label, kept so that saving gives
    /// them back as they were read. Only those that differ from their first value are here.
    QMap<QString, QString> carried;

    // Not kept between starts.
    QString printerName;  ///< the printer chosen in the options; empty for the default one
    /// The currency that the price texts of the energy supply and of the parameter study of heating units
    /// name. Empty at every start, and nothing sets it: see priceCurrency().
    QString CurrencyName;
    bool Pl_AdvancedInput = false;         ///< the menus offer the advanced input too
    bool Pl_HideCalcScreen = true;         ///< the option not to show a calculation window
    bool ShowNoClimateSystem = false;      ///< offer "no climate-control system"
    std::int16_t Pl_VentEdition = 0;       ///< 2017: the climate-control menu opens the unit list
    std::int16_t ClimateSystemForm = 0;    ///< the climate-control layout in use: 0 the first, 2018 in rows
    std::int16_t CustomCimate_Source = 0;  ///< where a user-added climate comes from, 0 or 1
    QString CustomCimate_Dir = documentsFolder();  ///< folder offered for a user-added climate
    QString CustomCimate_fileName;                 ///< its file
    UvalBaseType UvalBase;                         ///< the latest input of the slab calculator

    // Developer switches, set from the developer's windows.
    std::int16_t DebugFlag = 0;         ///< not 0: the editors offer their developer buttons
    std::int16_t ShowPrimHeatTemp = 0;  ///< the primary-heat curve while calculating: 0 none, 1 by duration,
                                        ///< 2 by outdoor temperature
    Array<std::int16_t, Range<0, 30>> DebugFlags;  ///< drawing aids, 0 off and 1 on; 0 colours the classes
                                                   ///< of the building-temperature diagram

    bool operator==(const ProgramSettings&) const = default;
};

/// The currency of the price texts: the settings' own name, or while that is empty the currency of the
/// language in force, so that a price never stands without its currency.
QString priceCurrency(const ProgramSettings& settings);
