#include "exchange/figure_exports.h"

#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "exchange/pasted_text.h"
#include "project/project.h"
#include "project/project_start.h"
#include "results/figures/bar_figures.h"
#include "results/figures/run_store.h"

namespace {

QString line(const QStringList& fields) { return fields.join('\t') + '\r'; }

QStringList titleFields(const Project& project, const QString& path, const ProjectStart& start) {
    return {Strings(2913) + projectFileLine(path),        // Project file:
            Strings(2914) + changeLine(project, start)};  // Changed:
}

/// A table of the clipboard text, with one column for each run.
class RunColumns {
public:
    using Figure = std::function<std::optional<float>(const StoredRun&)>;

    RunColumns(const QList<StoredRun>& runs, int title, QString unit) : runs_(runs), unit_(std::move(unit)) {
        QStringList names{""};
        for (const StoredRun& run : runs) names << pastedText(run.name);
        text = line({Strings(title)}) + line(names);
    }

    void add(const QString& label, const Figure& figure) {
        QStringList fields{pastedText(label)};
        for (const StoredRun& run : runs_) {
            const std::optional<float> value = figure(run);
            fields << (value ? numberText(*value) : QString());
        }
        text += line(fields << unit_);
    }

    QString text;

private:
    const QList<StoredRun>& runs_;
    QString unit_;
};

QString barTable(const QList<StoredRun>& runs, int title, const FigureScale& scale, bool byUse) {
    RunColumns table(runs, title, scale.unit());
    const auto add = [&](const QString& label, auto piece) {
        table.add(label, [&](const StoredRun& run) { return std::invoke(piece, barFiguresOf(run, scale)); });
    };
    add(Strings(7016), &BarFigures::heat);           // Heat
    add(Strings(7018), &BarFigures::boughtCooling);  // Cooling
    if (!byUse) {
        add(Strings(7017), &BarFigures::electricity);  // Electricity
        for (int unused = 0; unused < 3; ++unused) add({}, [](const BarFigures&) { return 0.0f; });
        return table.text;
    }
    add(Strings(7019), &BarFigures::chillers);  // Electricity for cooling
    add(Strings(7017),                          // Electricity
        [](const BarFigures& bars) {
            return bars.electricity - bars.chillers - bars.equipment - bars.lighting;
        });
    add(Strings(7029), &BarFigures::equipment);  // Equipment
    add(Strings(7030), &BarFigures::lighting);   // Lighting
    return table.text;
}

/// The stored runs' quantities from the heating coil on: the radiators' row, the first, is not among them.
/// The net needs follow under their heading.
QString termTable(const QList<StoredRun>& runs, int title, const FigureScale& scale, DayPart part) {
    RunColumns table(runs, title, scale.unit());
    const auto add = [&](const QList<FigureRow>& rows) {
        for (const FigureRow& row : rows)
            table.add(row.storedName(),
                      [&](const StoredRun& run) { return figureOf(run, row.quantity, part, scale); });
    };
    add(blockRows(FigureExports::Block::Figures).mid(1));
    table.text += line({nameOf(FigureGroup::NetNeed)});
    add(blockRows(FigureExports::Block::NetNeed));
    return table.text;
}

/// The heading in row `top`, the day parts in the next, and then one row for each of the block's rows. The
/// figures of heating, electricity and cooling carry their labels; the net needs, cooling first, none.
void addBlock(Sheet& sheet, int top, int heading, FigureExports::Block block, const QList<StoredRun>& runs,
              const FigureScale& scale) {
    const QList<FigureRow> rows = blockRows(block);
    const bool labelled = block == FigureExports::Block::Figures;
    sheet.setText(top, 1, Strings(heading) + " [" + scale.unit() + ']', true);
    if (labelled)
        for (int r = 0; r < rows.size(); ++r) sheet.setText(top + 2 + r, 1, rows[r].label());

    const QStringList parts = figureColumnHeadings();
    for (int index = 0; index < runs.size(); ++index) {
        const int left = 2 + 4 * index;
        if (runs.size() > 1) sheet.setText(top, left + 1, runs[index].name);
        for (int part = 0; part < parts.size(); ++part) {
            sheet.setText(top + 1, left + part, parts[part], labelled);
            for (int r = 0; r < rows.size(); ++r)
                if (const auto figure = figureOf(runs[index], rows[r].quantity, figureColumns[part], scale))
                    sheet.setNumber(top + 2 + r, left + part, *figure, "0.00");
        }
    }
}

}  // namespace

QString OUT_Text(const Run& run, const Project& project, const QString& projectPath,
                 const ProjectStart& start, const ProgramSettings& settings) {
    const StoredRun figures = snapshotOf(run);
    const FigureScale scale = plainScale(FigureKind::Power, settings);
    QString text = line(titleFields(project, projectPath, start));
    text += line({"", Strings(2875) + ' ' + scale.unit()});  // Peak power
    text += line(QStringList{""} + figureColumnHeadings());
    // The workbook's rows of electricity, then those of heating.
    const auto addRows = [&](FigureGroup group) {
        for (const FigureRow& row : blockRows(FigureExports::Block::Figures)) {
            if (row.group != group) continue;
            QStringList fields{row.label()};
            for (DayPart part : figureColumns)
                fields << figureText(figureOf(figures, row.quantity, part, scale), settings);
            text += line(fields << scale.unit());
        }
    };
    addRows(FigureGroup::Electricity);
    addRows(FigureGroup::Heating);
    const QString energyUnit = plainScale(FigureKind::Energy, settings).unit();
    return text + line({}) + line({"", Strings(2871) + ' ' + energyUnit});  // Energy
}

QString SetToString(const Project& project, const ProgramSettings& settings) {
    const QList<StoredRun> runs = shownRuns(project);
    const bool byUse = settings.bars.StaplesPropShowInternalElec;
    QString text = barTable(runs, 2786, chartScale(FigureKind::Energy, settings), byUse) +  // Energy
                   barTable(runs, 7023, chartScale(FigureKind::Power, settings), byUse);    // Power
    for (DayPart part : dayPartsAndWhole) {
        const int step = static_cast<int>(part);  // The titles run: whole day, day, night.
        text += termTable(runs, 7075 + step, plainScale(FigureKind::Energy, settings), part);
        text += termTable(runs, 7078 + step, plainScale(FigureKind::Power, settings), part);
    }
    return text;
}

Sheet figuresSheet(const Project& project, const QString& projectPath, const ProgramSettings& settings) {
    const QList<StoredRun> runs = shownRuns(project);
    const FigureScale power = plainScale(FigureKind::Power, settings);
    const FigureScale energy = plainScale(FigureKind::Energy, settings);
    Sheet sheet{.name = "Sheet1", .columnWidths = {{1, 15}}};           // a new workbook's first sheet
    sheet.setText(1, 1, Strings(2913) + projectFileLine(projectPath));  // Project file:
    // The stamp as the number it is (yymmddhhmmss), as the other figures go to the workbook.
    sheet.setText(1, 2, Strings(2914) + numberText(project.Pv_ChangeTime));  // Changed:
    const FigureBlockTops tops = figureBlockTops();
    using enum FigureExports::Block;
    addBlock(sheet, tops.power, 2875, Figures, runs, power);    // Peak power
    addBlock(sheet, tops.energy, 2871, Figures, runs, energy);  // Energy
    if (settings.results.ShowBuildingNetNeed) {
        addBlock(sheet, tops.netPower, 2917, NetNeed, runs, power);    // Net need, peak power
        addBlock(sheet, tops.netEnergy, 2918, NetNeed, runs, energy);  // Net need, energy
    }
    return sheet;
}

FigureBlockTops figureBlockTops() {
    // A heading and the day parts stand above each block's rows.
    const auto height = [](FigureExports::Block block) {
        return 2 + static_cast<int>(blockRows(block).size());
    };
    FigureBlockTops tops;
    tops.energy = tops.power + height(FigureExports::Block::Figures) + 1;  // a row between
    tops.netPower = tops.energy + height(FigureExports::Block::Figures);
    tops.netEnergy = tops.netPower + height(FigureExports::Block::NetNeed) + 1;
    return tops;
}

QString firstRunBlock(const Sheet& figures) {
    return figures.tabSeparated(figureBlockTops().netPower - 1, 4);
}
