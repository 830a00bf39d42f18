/*
 * Keeps a comparison's alternatives in a map from place to entry, fills their figures from a
 * calculation, and writes and reads them as a binary file or as tagged text. Measures and
 * CheckMeasure make an entry where a place is empty, while place and hasEntry only look, so the
 * const writers put a default entry in a gap. MeasureCount, not the size of the map, says how many
 * alternatives count. Save and load go through the same fields in the same order and must be
 * changed together. load only hands the building files back; restoreEmbeddedFiles puts them in the
 * folder.
 */
#include "results/measures/comparison.h"

#include <QFile>
#include <QRegularExpression>

#include "core/binary_filing.h"
#include "core/number_input.h"
#include "core/stored_string.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "results/result_set.h"
#include "results/supply_results.h"

namespace {

// Shared by Save and restoreEmbeddedFiles, so opening a comparison replaces the same kind of files
// that saving gathers.
const QString embeddedPattern = "File_*.qh5";

QString tagged(const QString& tag, const QString& value) { return "<" + tag + ">" + value + "</>\n"; }
/// The text form is read in whatever language it was written in, so its numbers have a point for their
/// decimal sign and no separators between groups of digits.
QString number(double value) { return QString::number(value, 'g', 9); }
float localNumber(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? static_cast<float>(value) : static_cast<float>(TextToValue(text));
}

/// A line of the tagged text form as its tag and its value, the value up to its first ";". Empty for a line
/// without a tag. The value is all that follows the tag's ">", so a description such as "U > 0.3" comes back
/// whole.
std::optional<std::pair<QString, QString>> parseLine(QString line) {
    // The ending has to go before the loose "<", or "/>" would stay on the value. "<Cost>1000</>"
    // becomes "Cost>1000", and the ">" at position 4 splits it into "Cost" and "1000".
    line.remove("</>");
    line.remove('<');
    const qsizetype end = line.indexOf('>');
    if (end < 0) return std::nullopt;
    return std::pair{line.left(end), line.mid(end + 1).section(';', 0, 0)};
}

/// "Measure_" and three digits: the section of entry i.
std::optional<int> entrySection(const QString& tag) {
    // "Measure_007" gives 7. Three digits reach 999, so the caller still has to hold the number
    // against lastPlace.
    static const QRegularExpression pattern("^Measure_(\\d{3})$");
    const auto match = pattern.match(tag);
    if (!match.hasMatch()) return std::nullopt;
    return match.captured(1).toInt();
}

}  // namespace

// These starting values differ from those in the struct's declaration: the cost is 1000 here and
// 100 there. The constructor and CheckMeasure come this way, an entry made by Measures does not.
// Rent, Nuvalue and CalcData are left as they were.
void TotalAnalyse_Simple_Measure_Class::SetNewIndex(int level, int number) {
    Name = "Ny åtgärd nr " + QString::number(number);
    Index = static_cast<std::int16_t>(number);
    Stage = static_cast<std::int16_t>(level);
    FileName = FilenameDir = "odef";
    Description.clear();
    Cost = 1000;
    Maintenance = 0;
    LifeTime = 50;
    CalcylTime = 50;
    Saving = 100;
    SavingEnergy = 0;
    ReinvestRent = 0;
    UseReinvestRent = UseReinvest = UseRestvalue = 0;
}

// Stage, Saving and CalcData stay the target's own, so its figures belong to the earlier inputs
// until GetResult fills them again.
void TotalAnalyse_Simple_Measure_Class::CopyOf(const TotalAnalyse_Simple_Measure_Class& other) {
    Name = other.Name;
    Index = other.Index;
    FileName = other.FileName;
    FilenameDir = other.FilenameDir;
    Description = other.Description;
    Cost = other.Cost;
    Maintenance = other.Maintenance;
    LifeTime = other.LifeTime;
    SavingEnergy = other.SavingEnergy;
    ReinvestRent = other.ReinvestRent;
    UseReinvestRent = other.UseReinvestRent;
    UseReinvest = other.UseReinvest;
    UseRestvalue = other.UseRestvalue;
    CalcylTime = other.CalcylTime;
}

MeasureEconomy TotalAnalyse_Simple_Measure_Class::economy() const {
    // The initialisers must stand in the order in which MeasureEconomy declares its members; C++
    // accepts no other.
    return {.Cost = Cost,
            .CalcylTime = CalcylTime,
            .LifeTime = LifeTime,
            .ReinvestRent = ReinvestRent,
            .UseReinvestRent = UseReinvestRent,
            .UseReinvest = UseReinvest,
            .UseRestvalue = UseRestvalue};
}

// The same eight fields as the binary record. The calculation period and the reinvestment choices
// are not written, so the entry that reads this keeps its own. Nine significant digits bring a
// float back unchanged.
QString TotalAnalyse_Simple_Measure_Class::SaveTextFile() const {
    return tagged("Name", Name) + tagged("Index", QString::number(Index)) + tagged("Filename", FileName) +
           tagged("FilenameDir", FilenameDir) + tagged("Description", Description) +
           tagged("Cost", number(Cost)) + tagged("Maintenance", number(Maintenance)) +
           tagged("LifeTime", number(LifeTime));
}

// Starts after the section's heading and moves the caller's cursor, which ends on the next heading
// or past the last line.
void TotalAnalyse_Simple_Measure_Class::LoadTextFile(const QStringList& lines, qsizetype* line) {
    for (; *line < lines.size(); ++*line) {
        const auto parsed = parseLine(lines[*line]);
        if (!parsed) continue;
        const auto& [tag, value] = *parsed;
        // The next entry's section is that entry's.
        if (entrySection(tag)) return;
        // A tag outside this chain is passed over, and a field whose tag is missing keeps its
        // value.
        if (tag == "Name")
            Name = value;
        else if (tag == "Filename")
            FileName = value;
        else if (tag == "FilenameDir")
            FilenameDir = value;
        else if (tag == "Description")
            Description = value;
        else if (tag == "Index")
            Index = static_cast<std::int16_t>(localNumber(value));
        else if (tag == "Cost")
            Cost = localNumber(value);
        else if (tag == "Maintenance")
            Maintenance = localNumber(value);
        else if (tag == "LifeTime")
            LifeTime = localNumber(value);
    }
}

// MeasureCount stays 0 although place 1 is filled, so both writers put out place 0 alone until the
// count is raised.
TotalAnalyse_Simple_Class::TotalAnalyse_Simple_Class() {
    for (const int index : {-1, 0, 1}) {
        MeasureTable[index].SetNewIndex(index < 0 ? -1 : Stage, index);
    }
}

TotalAnalyse_Simple_Measure_Class* TotalAnalyse_Simple_Class::Measures(int index) {
    if (index < firstPlace || index > lastPlace) return nullptr;
    // The map's operator[] adds the missing entry, so ask hasEntry when the question is only
    // whether a place is filled. Adding other entries does not move this one, so the pointer stays
    // good until its own entry is taken away.
    return &MeasureTable[index];
}

bool TotalAnalyse_Simple_Class::hasEntry(int index) const { return place(index) != nullptr; }

void TotalAnalyse_Simple_Class::setMeasure(int index, const TotalAnalyse_Simple_Measure_Class& entry) {
    // The spare at -1 cannot be set this way. Neither the count nor the Index inside `entry` is
    // adjusted to the place.
    if (index < 0 || index > lastPlace) return;
    MeasureTable[index] = entry;
}

void TotalAnalyse_Simple_Class::setMeasures_NrOf(int n) {
    if (n < 0 || n > lastPlace) return;
    // Called only to make the entries. Those above n stay in the map when the count falls, and
    // count again when it rises.
    for (int i = 0; i <= n; ++i) Measures(i);
    MeasureCount = n;
}

// A place outside the table is left alone, here and in SwitchItem, not an error: the window asks for place
// 256 when a 256th alternative is confirmed (and then finds no entry there to fill), where an error would end
// the program.
void TotalAnalyse_Simple_Class::CheckMeasure(int number) {
    if (number < firstPlace || number > lastPlace) return;
    if (!place(number)) MeasureTable[number].SetNewIndex(Stage, number);
}

void TotalAnalyse_Simple_Class::CopyOf(const TotalAnalyse_Simple_Class& other) {
    Name = other.Name;
    // Setting the count first makes every place that the loop writes to. A gap in `other` arrives
    // as a default entry; its spare, its CalcData and its entries above the count are not copied.
    setMeasures_NrOf(other.Measures_NrOf());
    for (int i = 0; i <= other.Measures_NrOf(); ++i)
        Measures(i)->CopyOf(other.hasEntry(i) ? *other.place(i) : TotalAnalyse_Simple_Measure_Class{});
}

// With four measures, removing 2 moves 3 to 2 and 4 to 3 and leaves a count of 3. Place 0, the
// starting building, cannot be removed. The moved entries keep the Index they had.
void TotalAnalyse_Simple_Class::RemoveItem(int number) {
    if (number < 1 || number > MeasureCount) return;
    for (int i = number; i < MeasureCount; ++i) {
        if (auto next = MeasureTable.extract(i + 1)) {
            next.key() = i;
            MeasureTable.insert_or_assign(i, std::move(next.mapped()));
        } else {
            // A gap moves down like an entry; without this the old entry i would survive in its
            // place.
            MeasureTable.erase(i);
        }
    }
    // Needed when the last entry is the one removed, as the loop then does not run. Otherwise the
    // loop has already emptied this place.
    MeasureTable.erase(MeasureCount);
    --MeasureCount;
}

void TotalAnalyse_Simple_Class::SwitchItem(int first, int second) {
    if (first < firstPlace || first > lastPlace || second < firstPlace || second > lastPlace) return;
    // Both come out before either goes back, as insert does nothing when the key is taken. If one
    // place is empty, the other entry simply moves there.
    auto one = MeasureTable.extract(first);
    auto other = MeasureTable.extract(second);
    if (one) {
        one.key() = second;
        MeasureTable.insert(std::move(one));
    }
    if (other) {
        other.key() = first;
        MeasureTable.insert(std::move(other));
    }
}

void TotalAnalyse_Simple_Class::GetResult(const ResultatClass& year, const SupplyResults& supply,
                                          float Bv_Totalyta, TotalAnalyse_Simple_Measure_Class* Before,
                                          TotalAnalyse_Simple_Measure_Class* After) {
    // Without `After` nothing happens at all, and `Before` is not reset either.
    if (!After) return;
    if (Before) {
        Before->Rent = 0;
        Before->Nuvalue = 0;
    }
    // The supply figures are for the whole building; the tree holds them per m², as the run holds its own.
    const auto perM2 = [&](float whole) { return Bv_Totalyta > 0 ? whole * 1000 / Bv_Totalyta : 0.0F; };
    Total_Status_0_Class& after = After->CalcData;
    for (const DayPart part : {DayPart::Day, DayPart::Night}) {
        const auto inPart = [part](Total_Status_1_Class& group) -> Total_Status_3_Class& {
            return part == DayPart::Day ? group.ActValue.Day : group.ActValue.Night;
        };
        // Goes into the comparison's own CalcData, not into `After`, so each call overwrites it.
        // These terms are already per m² and skip perM2.
        inPart(CalcData.BuildingElectic).Energy_m2 = year[Term::CoolMachWaterEl].Ene(part) +
                                                     year[Term::CoolMachEl].Ene(part) +
                                                     year[Term::FanPart].Ene(part);
        // Bought energy is in kWh for every group of units, whatever the fuel: the fuel's energy content has
        // weighted it already. Radiators and ventilation heat the building; the rest is hot water.
        const auto figure = [&](const EnergyTable& table, bool heating, EnergyStep step) {
            return heating ? table(part, HeatConsumer::Radiators, step) +
                                 table(part, HeatConsumer::Ventilation, step)
                           : table(part, HeatConsumer::HotWater, step);
        };
        // All energy less the electricity: 12000 kWh in all with 5000 kWh of electricity leaves
        // 7000. Costs are split the same way.
        const auto other = [&](bool heating, EnergyStep step) {
            return figure(supply.Combined.all, heating, step) -
                   figure(supply.Combined.electricity, heating, step);
        };
        // perM2 multiplies by 1000 before it divides: 20000 kWh over 200 m² is held as 100000,
        // that is in Wh per m², and costs are scaled alike. An area of 0 gives 0.
        const auto fill = [&](Total_Status_1_Class& group, float energy, float cost) {
            inPart(group).Energy_m2 = perM2(energy);
            inPart(group).EnergyCost_m2 = perM2(cost);
        };
        fill(after.HeatingElectic, figure(supply.Combined.electricity, true, EnergyStep::Bought),
             figure(supply.Combined.electricity, true, EnergyStep::Cost));
        fill(after.HotwaterElectic, figure(supply.Combined.electricity, false, EnergyStep::Bought),
             figure(supply.Combined.electricity, false, EnergyStep::Cost));
        fill(after.HeatingEnergy, other(true, EnergyStep::Bought), other(true, EnergyStep::Cost));
        fill(after.HotWaterEnergy, other(false, EnergyStep::Bought), other(false, EnergyStep::Cost));
    }
    // The totals wait until both day and night are filled. CalcDiff takes the figures of `Before`
    // as they stand, so that entry must have been filled by an earlier call.
    after.Sum();
    after.SumEnergyTotals();
    if (Before) after.CalcDiff(Before->CalcData, After->economy());
}

void TotalAnalyse_Simple_Class::SetGround(const ResultatClass& year, const SupplyResults& supply,
                                          float Bv_Totalyta) {
    TotalAnalyse_Simple_Measure_Class& ground = GroundTable[MeasureLevel] = {};
    GetResult(year, supply, Bv_Totalyta, &ground, nullptr);
}

QByteArray TotalAnalyse_Simple_Class::Save(std::int32_t version, const ComparisonFolder& folder) const {
    BinaryWriter file;
    file(version, formatVersion);
    WriteCodedString(file, Name);
    file(static_cast<std::int16_t>(MeasureCount));
    const TotalAnalyse_Simple_Measure_Class fresh;
    // Place 0 is written too, so the file holds one record more than the count says.
    for (int i = 0; i <= MeasureCount; ++i) {
        const TotalAnalyse_Simple_Measure_Class& entry = place(i) ? *place(i) : fresh;
        file(formatVersion);
        WriteCodedString(file, entry.Name);
        file(entry.Index);
        WriteCodedString(file, entry.FileName);
        WriteCodedString(file, entry.FilenameDir);
        WriteCodedString(file, entry.Description);
        file(entry.Cost, entry.Maintenance, entry.LifeTime);
    }
    file(formatVersion);
    // An empty path carries no files, but the count of 0 is still written, as load expects it.
    const QStringList names = folder.path.isEmpty() ? QStringList{} : listFiles(folder.path, embeddedPattern);
    file(static_cast<std::int16_t>(names.size()));
    for (std::int16_t j = 1; const QString& name : names) {
        const QByteArray contents = readFile(folder.path + "/" + name);
        file(j++);
        WriteCodedString(file, name);
        // load finds the next file by this length alone; the running number and the two versions
        // are only read past.
        file(formatVersion, formatVersion, static_cast<std::int32_t>(contents.size()));
        file.raw(contents);
    }
    file(formatVersion, formatVersion);
    return file.bytes();
}

TotalAnalyse_Simple_Class::Loaded TotalAnalyse_Simple_Class::load(const QByteArray& bytes) {
    BinaryReader file(bytes);
    Loaded loaded;
    TotalAnalyse_Simple_Class& comparison = loaded.comparison;
    // Neither leading version is tested; the one handed back comes from the entry records.
    file.next<std::int32_t>();  // the caller's version
    file.next<std::int32_t>();  // the layout's
    comparison.Name = ReadCodedString(file);
    std::int16_t count = 0;
    // The bound keeps the count inside the table, so Measures(i) below cannot be null.
    file.bounded(count, 0, lastPlace, "number of measures");
    comparison.MeasureCount = count;
    loaded.version = windowVersion;
    for (int i = 0; i <= count; ++i) {
        TotalAnalyse_Simple_Measure_Class& entry = *comparison.Measures(i);
        file(loaded.version);
        entry.Name = ReadCodedString(file);
        file(entry.Index);
        entry.FileName = ReadCodedString(file);
        entry.FilenameDir = ReadCodedString(file);
        entry.Description = ReadCodedString(file);
        file(entry.Cost, entry.Maintenance, entry.LifeTime);
    }
    file.next<std::int32_t>();  // separator
    std::int16_t files = 0;
    file.bounded(files, 0, 32767, "number of files");
    for (int j = 0; j < files; ++j) {
        file.next<std::int16_t>();
        EmbeddedFile embedded{.name = ReadCodedString(file)};
        if (!isPlainFileName(embedded.name)) file.fail("not a plain file name: " + embedded.name);
        file.next<std::int32_t>();
        file.next<std::int32_t>();
        std::int32_t length = 0;
        // Bounded by the bytes left, so a damaged length fails here before the contents are read.
        file.bounded(length, 0, static_cast<double>(file.remaining()), "file length");
        embedded.contents = file.raw(length).toByteArray();
        loaded.files.push_back(std::move(embedded));
    }
    file.next<std::int32_t>();
    file.next<std::int32_t>();
    return loaded;
}

bool isPlainFileName(const QString& name) {
    // Both slashes are refused on every platform. The colon covers a drive such as "C:", and a
    // null character would end the name early in a system call. "File_1.qh5" passes,
    // "../File_1.qh5" does not.
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\') &&
           !name.contains(':') && !name.contains(QChar(0));
}

void restoreEmbeddedFiles(const ComparisonFolder& folder, const std::vector<EmbeddedFile>& files) {
    for (const EmbeddedFile& file : files)
        if (!isPlainFileName(file.name)) throw FileError("not a plain file name: " + file.name);
    makeFolder(folder.path);
    // A file left over from before would be gathered by the next Save. An empty list therefore
    // still clears the matching files.
    for (const QString& name : listFiles(folder.path, embeddedPattern))
        QFile::remove(folder.path + "/" + name);
    for (const EmbeddedFile& file : files) writeFile(folder.path + "/" + file.name, file.contents);
}

QString TotalAnalyse_Simple_Class::SaveTextFile() const {
    QString text = tagged("Name", Name) + tagged("Measures_NrOf_", QString::number(MeasureCount));
    const TotalAnalyse_Simple_Measure_Class fresh;
    for (int i = 0; i <= MeasureCount; ++i) {
        // Padded to the three digits that entrySection demands: 7 gives "Measure_007".
        text += "<Measure_" + QString::number(i).rightJustified(3, '0') + "></>\n";
        text += (place(i) ? *place(i) : fresh).SaveTextFile();
    }
    return text;
}

// Reads into the comparison as it stands, so what the text does not mention is kept. "Name" ahead
// of the sections is the comparison's; inside one it is the entry's.
void TotalAnalyse_Simple_Class::LoadTextFile(const QString& text) {
    const QStringList lines = text.split('\n');
    for (qsizetype line = 0; line < lines.size();) {
        const auto parsed = parseLine(lines[line]);
        // Moved on before the line is used, so that an entry starts reading below its heading.
        ++line;
        if (!parsed) continue;
        const auto& [tag, value] = *parsed;
        // The writer tags the count "Measures_NrOf_"; both spellings are the count.
        if (tag == "Name")
            Name = value;
        else if (tag == "Measures_NrOf" || tag == "Measures_NrOf_")
            setMeasures_NrOf(static_cast<int>(TextToValue(value)));
        else if (const auto i = entrySection(tag); i && *i <= lastPlace)
            Measures(*i)->LoadTextFile(lines, &line);
    }
}
