#include "exchange/variant_workbook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <mutex>
#include <set>

#include "core/texts.h"
#include "core/units.h"
#include "exchange/workbook_editor.h"
#include "exchange/workbook_reader.h"
#include "platform/error.h"
#include "project/project.h"
#include "results/figures/run_store.h"
#include "results/run.h"
#include "results/term_names.h"
#include "runs/variant_runs.h"

namespace {

/// The sixteen terms of an output sheet, in the order of its rows, and whether their power is bold.
struct OutputTerm {
    StoredQuantity quantity;
    Term term;
    bool bold = false;
};
constexpr OutputTerm outputTerms[]{
    {StoredQuantity::HeatRad, Term::HeatRad},
    {StoredQuantity::HeatBatt, Term::HeatBatt},
    {StoredQuantity::HotWater, Term::HotWater},
    {StoredQuantity::TotalHeat, Term::TotalHeat, true},
    {StoredQuantity::HeatHX, Term::HeatHX, true},
    {StoredQuantity::CoolMachWaterEl, Term::CoolMachWaterEl},
    {StoredQuantity::CoolMachEl, Term::CoolMachEl},
    {StoredQuantity::LightPart, Term::LightPart},
    {StoredQuantity::AuxPart, Term::AuxPart},
    {StoredQuantity::FanPart, Term::FanPart},
    {StoredQuantity::ExtraEl, Term::ExtraEl},
    {StoredQuantity::ElTotal, Term::ElTotal, true},
    {StoredQuantity::CoolMachWater, Term::CoolMachWater},
    {StoredQuantity::CoolBatt, Term::CoolBatt},
    {StoredQuantity::CoolTotal, Term::CoolTotal, true},
    {StoredQuantity::CoolHX, Term::CoolHX},
};

DayPart partOf(OutputKind kind) {
    return kind == OutputKind::Day     ? DayPart::Day
           : kind == OutputKind::Night ? DayPart::Night
                                       : DayPart::WholeDay;
}

/// The sheet as it was read, as cells to write again.

void writeInputRow(WorkbookEditor& workbook, const InputRow& row) {
    workbook.setText(inputSheetName, row.row, 1, row.label);
    if (row.row == 125) return;  // "END" closes the layout; the rest of the row is the user's
    if (const float* number = std::get_if<float>(&row.value))
        workbook.setNumber(inputSheetName, row.row, 2, *number);  // its exact single-precision value
    else if (const std::int16_t* whole = std::get_if<std::int16_t>(&row.value))
        workbook.setNumber(inputSheetName, row.row, 2, *whole);
    else if (const bool* truth = std::get_if<bool>(&row.value))
        workbook.setTruth(inputSheetName, row.row, 2, *truth);
    else if (const QString* text = std::get_if<QString>(&row.value))
        workbook.setText(inputSheetName, row.row, 2, *text);
    else
        workbook.clearCell(inputSheetName, row.row, 2);
    if (row.row != 124) workbook.setText(inputSheetName, row.row, 3, row.unit);
}

/// The heat-supply file is only looked for and opened; what it holds is not read.
HeatFile heatFileAt(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).isFile()) return HeatFile::Missing;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? HeatFile::Readable : HeatFile::Unreadable;
}

}  // namespace

QString outputSheetName(OutputKind kind) {
    switch (kind) {
        case OutputKind::Day: return "Output Day";
        case OutputKind::Night: return "Output Night";
        case OutputKind::Total: return "Output Total";
    }
    return {};
}

void prepareVariantWorkbook(const QString& path, const Project& project, DayType day) {
    // Create fills in a workbook that exists, and makes none: the system's own "No such file" would say
    // neither that nor what to do.
    if (!QFileInfo(path).isFile())
        throw Error(Strings(20501).arg(QDir::toNativeSeparators(path)));  // The workbook %1 does not exist
    WorkbookEditor workbook(path);
    const auto has = [&](const QString& name) {
        return workbook.sheetNames().contains(name, Qt::CaseInsensitive);
    };
    // A sheet that still bears a spreadsheet's default name becomes the input sheet or the total sheet; the
    // others are added.
    const auto takeDefaultSheet = [&](const QString& name) {
        static const QStringList defaults{"Sheet1", "Sheet2", "Sheet3", "Sheet4", "Sheet5",
                                          "Blad1",  "Blad2",  "Blad3",  "Blad4",  "Blad5"};
        for (const QString& candidate : defaults)
            if (has(candidate) && workbook.renameSheet(candidate, name)) return;
        workbook.putSheet(Sheet{.name = name});
    };
    if (!has(inputSheetName)) takeDefaultSheet(inputSheetName);
    for (const InputRow& row : inputRows(project, day)) writeInputRow(workbook, row);
    // The labels stand to the right, the values in the middle of their columns, each column as wide as
    // it needs; the units are left as they are. Column B is left selected.
    workbook.formatColumn(inputSheetName, 1, WorkbookEditor::Alignment::Right);
    workbook.formatColumn(inputSheetName, 2, WorkbookEditor::Alignment::Centre, true);
    if (!has(outputSheetName(OutputKind::Total))) takeDefaultSheet(outputSheetName(OutputKind::Total));
    for (const OutputKind kind : {OutputKind::Day, OutputKind::Night})
        if (!has(outputSheetName(kind))) workbook.putSheet(Sheet{.name = outputSheetName(kind)});
    // The head that the sheet made last carries.
    const QString last = outputSheetName(OutputKind::Night);
    for (int column = 1; column <= 3; ++column) workbook.setText(last, 1, column, "");
    workbook.setText(last, 2, 1, Strings(837) + "kjgk");
    workbook.setText(last, 2, 2, "värsxdfvgdfsde");
    workbook.setText(last, 2, 3, "sofxdfvgds rt");
    workbook.save(path);
}

InputCell inputCell(const ReadSheet& sheet, int row, int column) {
    const CellValue value = sheet.at(row, column);
    if (const double* number = std::get_if<double>(&value))
        return {.kind = InputCell::Kind::Number, .number = *number};
    if (const QString* text = std::get_if<QString>(&value))
        return {.kind = InputCell::Kind::Text, .text = *text};
    if (const bool* truth = std::get_if<bool>(&value))
        return {.kind = InputCell::Kind::Truth, .truth = *truth};
    if (const CellError* error = std::get_if<CellError>(&value))
        return {.kind = InputCell::Kind::Error, .text = error->code};
    return {};
}

void writeOutputColumn(Sheet& sheet, OutputKind kind, int column, const Run& run,
                       const BarChartSettings& units) {
    for (int row = 1; row <= 55; ++row) sheet.cells.erase({row, column});
    const StoredRun stored = snapshotOf(run);
    const float area = run.inputs ? run.inputs->building.Bv_Totalyta : 0;
    const DayPart part = partOf(kind);
    const auto label = [&](int row, const QString& text, bool bold = false) {
        sheet.setText(row, 1, text, bold);
    };
    label(2, Strings(2875) + " [" + PowerUnitText(units.StaplesPropPSort) + "]");  // Peak power
    for (int i = 0; i < 16; ++i) {
        const OutputTerm& term = outputTerms[i];
        label(4 + i, Namn(term.term));
        const float power = PowerInPresentationUnit(stored.StoredDataMem(term.quantity).MaxEff(part),
                                                    units.StaplesPropPSort, area);
        sheet.setNumber(4 + i, column, power, "0.00", term.bold);
    }
    label(21, Strings(2871) + " [" + EnergyUnitText(units.StaplesPropESort) + "]", true);  // Energy
    for (int i = 0; i < 16; ++i) {
        const OutputTerm& term = outputTerms[i];
        label(23 + i, Namn(term.term));
        const float energy = EnergyInPresentationUnit(stored.StoredDataMem(term.quantity).Ene(part),
                                                      units.StaplesPropESort, area);
        sheet.setNumber(23 + i, column, energy, "0.00");
    }
    // What the heating system produced and bought over the whole day, on every sheet.
    label(40, Strings(7329));  // Energy supply
    constexpr HeatConsumer consumers[]{HeatConsumer::Radiators, HeatConsumer::Ventilation,
                                       HeatConsumer::HotWater, HeatConsumer::All};
    for (int c = 0; c < 4; ++c) {
        float produced = 0;
        for (const UnitResults& unit : run.supply.units)
            produced += unit.Energy(DayPart::WholeDay, consumers[c], EnergyStep::Produced);
        // In kWh, each fuel by its energy content: cubic metres of oil and kWh of electricity do not add up.
        const float bought = run.supply.Combined.all(DayPart::WholeDay, consumers[c], EnergyStep::Bought);
        const QString consumer = "  " + Strings(4346 + c) + " kWh";
        sheet.setNumber(42 + c, column, produced);
        sheet.setNumber(47 + c, column, bought);
        // The bought rows say so: under the produced rows' label they would pass for a second copy of them.
        label(42 + c, Strings(4330) + consumer);  // Produced heat
        label(47 + c, Strings(4341) + consumer);  // Fuel bought for heat production
    }
    sheet.columnWidths[1] = 15;
}

VariantWorkbookOutcome runVariantWorkbook(const VariantWorkbookRun& request, const Project& project,
                                          const ClimateClass& climate) {
    VariantWorkbookOutcome outcome;
    QStringList wanted{inputSheetName};
    for (const OutputKind kind : request.outputs) wanted << outputSheetName(kind);
    const ReadWorkbook read = readWorkbook(request.path, wanted);
    const ReadSheet* input = read.sheet(inputSheetName);
    if (!input) throw FileError(Strings(32411).arg(QFileInfo(request.path).fileName(), inputSheetName));
    const int first = columnNumber(request.firstColumn.trimmed());
    int last = columnNumber(request.lastColumn.trimmed());
    if (first < 1 || last < 1) return outcome;
    // A ticked output sheet that the workbook lacks ends the run in its first variant, once the sheets before
    // it in the order of writing have that variant's column; the user is told which sheet is missing.
    QList<OutputKind> outputs = request.outputs;
    for (qsizetype k = 0; k < outputs.size(); ++k)
        if (!read.sheet(outputSheetName(outputs[k]))) {
            outcome.notes << Strings(32411).arg(QFileInfo(request.path).fileName(),
                                                outputSheetName(outputs[k]));
            outputs = outputs.first(k);
            last = std::min(last, first);
            break;
        }

    std::vector<Variant> variants;
    std::vector<int> columns;
    Project variant = project;
    for (int column = first; column <= last; ++column) {
        const VariantReading reading = readVariantColumn(
            variant, request.day, [&](int row) { return inputCell(*input, row, column); },
            [&](const QString& file) { return heatFileAt(file); });
        const QString letters = columnLetters(column);
        if (reading.failedRow)
            outcome.notes << Strings(32412).arg(cellReference(reading.failedRow, column));  // not read past
        if (reading.heatFileMissing) outcome.notes << letters + ": Cant find heat file!";
        variants.push_back({variant, {}, letters});
        columns.push_back(column);
    }
    const std::vector<VariantResult> results = runVariants(
        variants, climate, {.threads = request.threads, .progress = request.progress, .stop = request.stop});

    for (std::size_t i = 0; i < results.size(); ++i) {
        if (results[i].stopped)
            outcome.stopped = true;
        else if (!results[i].run)
            outcome.notes << variants[i].label + ": " + results[i].failure;
        else
            ++outcome.variants;
    }
    // A stopped run changes nothing: neither the workbook nor the project takes any of it.
    if (outcome.stopped) {
        outcome.variants = 0;
        return outcome;
    }
    if (!variants.empty()) outcome.lastVariant = std::make_shared<const Project>(variants.back().project);
    if (outcome.variants == 0) return outcome;
    for (const OutputKind kind : outputs) {
        Sheet sheet{.name = outputSheetName(kind)};
        for (std::size_t i = 0; i < results.size(); ++i)
            if (results[i].run) writeOutputColumn(sheet, kind, columns[i], *results[i].run, request.units);
        outcome.results.push_back(std::move(sheet));
    }
    if (outcome.results.empty()) return outcome;
    try {
        saveVariantResults(request.path, outcome.results, request.path);
    } catch (const FileError& error) {
        outcome.unsaved = error.message();
    }
    return outcome;
}

namespace {

/// An output sheet as the file holds it. A file keeps the figures but not how they were shown, so the figures
/// of the power and energy rows are shown again as a variant's column shows them, whichever run wrote them.
Sheet outputSheetAsItStands(const ReadSheet* read, const QString& name) {
    Sheet sheet{.name = name};
    if (!read) return sheet;
    for (const auto& [place, value] : read->cells) {
        const auto [row, column] = place;
        if (const double* number = std::get_if<double>(&value)) {
            const bool power = row >= 4 && row < 4 + 16, energy = row >= 23 && row < 23 + 16;
            if (column > 1 && (power || energy))
                sheet.setNumber(row, column, *number, "0.00", power && outputTerms[row - 4].bold);
            else
                sheet.setNumber(row, column, *number);
        } else if (!std::holds_alternative<std::monostate>(value)) {
            sheet.setText(row, column, read->text(row, column));
        }
    }
    return sheet;
}

}  // namespace

void saveVariantResults(const QString& workbookPath, const std::vector<Sheet>& results,
                        const QString& target) {
    // One run writes at a time, and each merges its columns into what the file holds by then, so that two
    // runs on one workbook keep each other's columns.
    static std::mutex writing;
    const std::scoped_lock held(writing);
    QStringList names;
    for (const Sheet& result : results) names << result.name;
    const ReadWorkbook read = readWorkbook(workbookPath, names);
    WorkbookEditor workbook(workbookPath);
    for (const Sheet& result : results) {
        Sheet sheet = outputSheetAsItStands(read.sheet(result.name), result.name);
        std::set<int> columns;
        for (const auto& [place, cell] : result.cells)
            if (place.second != 1) columns.insert(place.second);
        for (const int column : columns)
            for (int row = 1; row <= 55; ++row) sheet.cells.erase({row, column});
        for (const auto& [place, cell] : result.cells) sheet.cells[place] = cell;
        for (const auto& [column, width] : result.columnWidths) sheet.columnWidths[column] = width;
        workbook.putSheet(sheet);
    }
    workbook.save(target);
}
