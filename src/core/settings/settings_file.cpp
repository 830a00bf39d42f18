// The file is read by position, so no line may ever be moved or left out; new ones go at the end. Lines that
// nothing uses any more are spare.

#include "core/settings/settings_file.h"

#include <QFile>

#include "core/field_filing.h"
#include "core/program_version.h"
#include "core/settings/program_settings.h"
#include "platform/files.h"

namespace {

constexpr int minusOne = -1;  ///< how the options that are on from the start are filed

/// A line that nothing reads: written back as it was read, or as `first` when it never was.
void carry(FieldWriter& file, const QMap<QString, QString>& carried, const QString& label,
           const QString& first = {}) {
    file(label, carried.value(label, first));
}
void carry(FieldReader& file, QMap<QString, QString>& carried, const QString& label,
           const QString& first = {}) {
    QString value = carried.value(label, first);
    file(label, value);
    if (value == first)
        carried.remove(label);
    else
        carried[label] = value;
}

void record(FieldWriter& file, const auto& value) { write(file, value); }
void record(FieldReader& file, auto& value) { read(file, value); }

/// Files the size of `list`, less `uncounted`, and when reading makes the list that long.
template <class Filer, class List>
void listSize(Filer& file, const QString& label, List& list, int most, int uncounted = 0) {
    int count = static_cast<int>(list.size()) - uncounted;
    if constexpr (!Filer::reading)
        if (count < 0 || count > most) throw FileError(Strings(10110).arg(label));  // Too many entries: %1
    file.bounded(label, count, 0, most);
    if constexpr (Filer::reading) list.resize(count + uncounted);
}

void scheduleRecord(FieldWriter& file, const QStringList& lines) {
    for (const QString& line : lines) file.rawLine(line);
}

/// The record's length depends on its contents, so it is taken to reach up to the line that follows it.
void scheduleRecord(FieldReader& file, QStringList& lines) {
    lines.clear();
    while (file.nextLabel() != "PrimEnergySort") lines << file.rawLine();
}

template <class Filer>
void recentFiles(Filer& file, Filed<Filer, RecentFiles> recent) {
    int length = recent.ProjectFileMemoryNrMax();
    QStringList files = recent.files();
    int count = static_cast<int>(files.size());
    file.bounded("ProjectFileMemoryNrMax", length, 1, RecentFiles::longestList);
    file.bounded("ProjectFileMemoryNrAct", count, 0, RecentFiles::longestList);
    files.resize(std::min(count, length));
    for (int i = 0; i < files.size(); ++i) file(indexed("LProjectFileMemory", i + 1), files[i]);
    if constexpr (Filer::reading) {
        recent.setProjectFileMemoryNrMax(length);
        recent.setFiles(files);
    }
}

template <class Filer>
void opening(Filer& file, Filed<Filer, ProgramSettings> settings) {
    file.spare("ProgramSettings:", "QH5programsettings");
    for (const char* label : {"Name", "AnserString", "AnserString2", "AnserString3"})
        carry(file, settings.carried, label);
    carry(file, settings.carried, "AnserLogical", "0");
    scheduleRecord(file, settings.GS);
    file("PrimEnergySort", settings.results.PrimEnergySort);
    file.flag("DontUseReg", settings.DontUseReg);
    file.spare("ProgramVersion", QString::number(programVersionCode));
    file.flag("Pl_BalMem", settings.diagrams.Pl_BalMem);
    file.flag("Pl_RetMem", settings.diagrams.Pl_RetMem);
    file.flag("Pl_OutMem", settings.diagrams.Pl_OutMem);
    file("SKALA", settings.diagrams.SKALA);
    file("Pv_Enlarge", settings.diagrams.Pv_Enlarge);
    file.flag("Symetri", settings.diagrams.Symetri);
    record(file, settings.folders);
    file("FirstDate", settings.FirstDate);
    file("LatestDate", settings.LatestDate);
    recentFiles(file, settings.recent);
}

template <class Filer>
void options(Filer& file, Filed<Filer, ProgramSettings> settings) {
    auto& diagrams = settings.diagrams;
    carry(file, settings.carried, "Pver");
    carry(file, settings.carried, "Timbas", "5");
    carry(file, settings.carried, "Tidskonstant", "250");
    file.flag("toolbar", settings.toolbar);
    file.flag("AutoCalc", settings.AutoCalc, minusOne);
    file.flag("AutoView", settings.AutoView, minusOne);
    file.flag("CheckChange", settings.CheckChange, minusOne);
    file.flag("ColorMeny", diagrams.ColorMeny, minusOne);
    record(file, settings.prints);
    file.flag("Raster", diagrams.Raster, minusOne);
    carry(file, settings.carried, "SelHoleCoke", "0");
    file.flag("ManuelScale", diagrams.ManuelScale);
    carry(file, settings.carried, "MScale", "40");
    file.flag("ResPer_m2", settings.results.ResPer_m2, minusOne);
    file.flag("ResPer_m2Co", settings.results.ResPer_m2Co);
    file("ResDecimals", settings.results.ResDecimals);
    carry(file, settings.carried, "ResPrefix", "0");
    file("ResPrefixCo", settings.results.ResPrefixCo);
    carry(file, settings.carried, "ResTArea", "0");
    file("Temptyp", diagrams.Temptyp);
    file("FixTyp", diagrams.FixTyp);
    for (const int i : Range<1, 5>{})
        for (const int kind : Range<1, 2>{})
            file(indexed("LLimitValue", i, kind), diagrams.LimitValue(i, kind));
    for (const int i : Range<0, 3>{})
        for (const int j : Range<0, 3>{}) carry(file, settings.carried, indexed("lPs_directory", i, j));
    file.flag("NewStart", settings.NewStart, minusOne);
    for (const int i : Range<0, 10>{})
        file.flag(indexed("LDiagOption_m2", i), diagrams.DiagOption_m2(i), minusOne);
}

template <class Filer>
void windows(Filer& file, Filed<Filer, ProgramSettings> settings) {
    auto& window = settings.window;
    file("Grunden_Top", window.Grunden_Top);
    file("Grunden_Left", window.Grunden_Left);
    file("Grunden_Height", window.Grunden_Height);
    file("Grunden_Width", window.Grunden_Width);
    file("Grunden_WindowState", window.Grunden_WindowState);
    file("Grunden_WindowStateOld", window.Grunden_WindowStateOld);
    file("OptionTap", settings.OptionTap);
    for (const int i : Range<0, 10>{})
        for (const int j : Range<0, 10>{})
            file(indexed("LLineColor", i, j), settings.diagrams.LineColor(i, j));
    for (const int i : Range<0, 5>{}) file(indexed("LPartdesk", i), settings.diagrams.Partdesk(i));
    file("HourScale", settings.diagrams.HourScale);
    file.flag("SelectedPrinter", settings.SelectedPrinter);
    file("Batch_minne", settings.coRun.Batch_minne);
    file("Batch_andel_0", settings.coRun.Batch_andel_0);
    file("Batch_andel_1", settings.coRun.Batch_andel_1);
    file("Batch_file_0", settings.coRun.Batch_file_0);
    file("Batch_file_1", settings.coRun.Batch_file_1);
    file.spare("ProgramSettings:", "LanguageClass");
    file("DefinedLanguage:", settings.DefinedLanguage);
    for (const int i : Range<0, 20>{}) file(indexed("LCount_Form_Max", i), settings.Count_Form_Max(i));
    file("EkonomiMode", settings.EkonomiMode);
    file("EkonomiFärg", settings.EkonomiFärg);
    carry(file, settings.carried, "isa", "0");
    file("ClimatInputMode", settings.ClimatInputMode);
}

template <class Filer>
void barAxes(Filer& file, Filed<Filer, BarChartSettings> bars, Filed<Filer, QMap<QString, QString>> carried) {
    file("StaplesPropEMax", bars.StaplesPropEMax);
    file("StaplesPropEMin", bars.StaplesPropEMin);
    carry(file, carried, "StaplesPropENrSi", "1");
    file("StaplesPropPMax", bars.StaplesPropPMax);
    file("StaplesPropPTic", bars.StaplesPropPTic);
    file("StaplesPropELab", bars.StaplesPropELab);
    file("StaplesPropETic", bars.StaplesPropETic);
    file("StaplesPropPLab", bars.StaplesPropPLab);
    file("StaplesPropPMin", bars.StaplesPropPMin);
    carry(file, carried, "StaplesPropPNrSi", "1");
    file.flag("StaplesPropEAuto", bars.StaplesPropEAuto);
    file.flag("StaplesPropPAuto", bars.StaplesPropPAuto);
    file.bounded("StaplesPropESort", bars.StaplesPropESort, 0, energyUnits.size - 1);
    file.bounded("StaplesPropPSort", bars.StaplesPropPSort, 0, powerUnits.size - 1);
}

template <class Filer>
void barsAndCosts(Filer& file, Filed<Filer, BarChartSettings> bars, Filed<Filer, CostSettings> costs) {
    file.flag("UseEnergyCost", costs.UseEnergyCost);
    file.flag("UsePowerCost", costs.UsePowerCost);
    file("EnergyCostSort", costs.EnergyCostSort);
    file("PowerCostSort", costs.PowerCostSort);
    file("EnergyCostHeat", costs.EnergyCostHeat);
    file("PowerCostHeat", costs.PowerCostHeat);
    file("EnergyCostElectr", costs.EnergyCostElectr);
    file("PowerCostElectr", costs.PowerCostElectr);
    file("EnergyCostCool", costs.EnergyCostCool);
    file("PowerCostCool", costs.PowerCostCool);
    file("StaplesPropMaxCol", bars.StaplesPropMaxCol);
    file("StaplesPropNrOfCol", bars.StaplesPropNrOfCol);
    file.flag("StaplesPropAutoStore", bars.StaplesPropAutoStore);
    file("StaplesPropAutoStoreInCol", bars.StaplesPropAutoStoreInCol);
    file("StaplesPropAutoStoreName", bars.StaplesPropAutoStoreName);
    file.spare("StaplesPropRefName");
    file.flag("StaplesPropShowInternalElec", bars.StaplesPropShowInternalElec);
    file.flag("StaplesPropCompare", bars.StaplesPropCompare);
    file.flag("CostSame", costs.CostSame);
    file.flag("UseEnergyCostTable", costs.UseEnergyCostTable);
    file.flag("UsePowerCostTable", costs.UsePowerCostTable);
    file("StaplesPropESortText", bars.StaplesPropESortText);
    file("StaplesPropPSortText", bars.StaplesPropPSortText);
    file("StaplesNrOfDecimals", bars.StaplesNrOfDecimals);
    file("StaplesDigs", bars.StaplesDigs);
    file("StaplesPropStacking", bars.StaplesPropStacking);
}

template <class Filer>
void copySize(Filer& file, const QString& prefix, Filed<Filer, CopySizeClass> size) {
    file(prefix + "Name", size.Name);
    file(prefix + "Fontsize", size.Fontsize);
    file(prefix + "FontName", size.FontName);
    file(prefix + "FontBold", size.FontBold);
    file(prefix + "FontItalic", size.FontItalic);
    file(prefix + "Height", size.Height);
    file(prefix + "Width", size.Width);
    file(prefix + "Legend", size.Legend);
    file(prefix + "BW", size.BW);
}

template <class Filer>
void presentation(Filer& file, Filed<Filer, ProgramSettings> settings) {
    auto& sizes = settings.bars.StapleSizeData;
    listSize(file, "stapleSizeDataNrOf", sizes, BarChartSettings::lastSizeSlot, 1);
    for (int i = 0; i < std::ssize(sizes); ++i) copySize(file, indexed("mvarstaplesizedata", i), sizes[i]);
    file("StaplesPropBW", settings.bars.StaplesPropBW);
    file("StaplesPropCool", settings.bars.StaplesPropCool);
    file("Precentation_Mode_G", settings.results.Precentation_Mode_G);
    file("Precentation_Mode_D", settings.results.Precentation_Mode_D);
    file("Precentation_Mode_PE", settings.results.Precentation_Mode_PE);
    file.flag("Precentation_Mode_Select", settings.Precentation_Mode_Select);
    file("Indata_Mode", settings.Indata_Mode);
    file("Indata_Mode", settings.Indata_Mode);  // The layout has it twice.
}

template <class Filer>
void formHeader(Filer& file, Filed<Filer, FormHeader> header) {
    for (const int i : IdentificationFields{}) file(indexed("BOriginal", i), header.BlanketOriginal(i));
    for (const int i : FormHeader::Rows{}) {
        auto& row = header.rows(i);
        file(indexed("BHeader", i), row.BlanketHeader);
        file.flag(indexed("BHeaderVisible", i), row.BlanketHeaderVisible);
        file(indexed("BHeaderIndex", i, 0), row.item);
        file(indexed("BHeaderIndex", i, 1), row.variable);
        file(indexed("BHeaderIndex", i, 2), row.subIndex);
        file.flag(indexed("BHeaderMLine", i), row.BlanketHeaderMLine);
    }
}

/// Each place is one text: a digit for each of the three boxes, then the list position.
template <class Filer>
void standardPrint(Filer& file, Filed<Filer, StandardPrint> set) {
    for (const int i : StandardPrint::Places{}) {
        QString packed =
            QString::asprintf("%d%d%d%d", set.StdPr1(i), set.StdPr2(i), set.StdPr2a(i), set.StdPr3(i));
        file(indexed("StandardPrint", i), packed);
        if constexpr (Filer::reading) {
            if (packed.isEmpty()) continue;  // a line without a value keeps the place as it was
            set.StdPr1(i) = packed.mid(0, 1).toInt() != 0;
            set.StdPr2(i) = packed.mid(1, 1).toInt() != 0;
            set.StdPr2a(i) = packed.mid(2, 1).toInt() != 0;
            set.StdPr3(i) = packed.mid(3).toShort();
        }
    }
}

template <class Filer>
void closing(Filer& file, Filed<Filer, ProgramSettings> settings) {
    for (const char* label : {"SortIndex_max", "SortIndex_low", "SortIndex_HygDay", "SortIndex_HygNight"})
        carry(file, settings.carried, label, "0");
    file("WorkingMode", settings.WorkingMode);
    for (const char* label : {"TypeStart1", "TypeStart2", "TypeStart3"}) carry(file, settings.carried, label);
    standardPrint(file, settings.standardPrint);
    file.flag("GetBBRZone", settings.GetBBRZone);
    listSize(file, "TotalAnalys_Fav_ant", settings.favourites, AnalysisFavourite::most);
    for (int i = 0; i < std::ssize(settings.favourites); ++i) {
        file(indexed("mTotalAnalys_Fav_Name", i), settings.favourites[i].TotalAnalys_Fav_Name);
        file(indexed("mTotalAnalys_Fav_File", i), settings.favourites[i].TotalAnalys_Fav_File);
    }
    file("CheckVersionStatus", settings.CheckVersionStatus);
    file("ExcelExportVersion", settings.ExcelExportVersion);
    // Only a 1 ends an export on the clipboard; any other number leaves it in the spreadsheet.
    int clipboard = settings.ExcelExportToClipboard;
    file("ExcelExportToClipboard", clipboard);
    if constexpr (Filer::reading) settings.ExcelExportToClipboard = clipboard == 1;
}

template <class Filer>
void filing(Filer& file, Filed<Filer, ProgramSettings> settings) {
    opening(file, settings);
    options(file, settings);
    windows(file, settings);
    barAxes(file, settings.bars, settings.carried);
    barsAndCosts(file, settings.bars, settings.costs);
    presentation(file, settings);
    formHeader(file, settings.header);
    closing(file, settings);
}

int versionOf(const QByteArray& bytes) {
    return bytes.size() < 2 ? 0 : BinaryReader(bytes).next<std::int16_t>();
}

}  // namespace

int settingsFileVersion(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? versionOf(file.read(2)) : 0;
}

ProgramSettings loadSettings(const QString& path, const std::function<bool()>& keepShortFile) {
    const QByteArray bytes = readFile(path, mostTextFileBytes);
    if (versionOf(bytes) < settingsVersion)
        throw FileError(Strings(10111));  // It is not a settings file of this version of QH5.
    FieldReader file(bytes);
    file.rawLine();
    // A version that adds a setting, or a line lost, must not cost the user the settings after it.
    file.followLabels();
    ProgramSettings settings;
    try {
        filing(file, settings);
    } catch (const FieldsEndEarly&) {
        if (!keepShortFile || !keepShortFile()) throw;
    }
    return settings;
}

void SaveIniFile(ProgramSettings& settings) {
    FieldWriter file;
    file.rawLine(ProgramVersionText(settingsVersion));
    filing(file, settings);
    writeFile(resolvePath(settings.folders(FileKind::Ini).Dir, settingsFileName), file.bytes());
}
