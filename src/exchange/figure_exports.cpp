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

using enum StoredQuantity;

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

/// The label of a quantity in the clipboard's tables of stored runs: the store's own names, in which each
/// group's total reads "Totalt". The two net needs are named by what they hold: the building's cooling need,
/// then its heat need.
QString storedQuantityName(StoredQuantity quantity) {
    switch (quantity) {
        case StoredQuantity::HeatRad: return Strings(2892);   // Radiator
        case StoredQuantity::HeatBatt: return Strings(2889);  // Heating coil
        case StoredQuantity::HotWater: return Strings(1542);  // Hot water
        case StoredQuantity::HeatHX:                          // Recovery
        case StoredQuantity::CoolHX: return Strings(2891);    //
        case StoredQuantity::CoolMachWaterEl:  // the store names these two by texts that hold no words,
        case StoredQuantity::CoolMachEl:       // so they keep the names of their rows
            return figureRow(quantity).label();
        case StoredQuantity::LightPart: return Strings(879);       // Lighting
        case StoredQuantity::AuxPart: return Strings(881);         // Equipment
        case StoredQuantity::FanPart: return Strings(1476);        // Fans
        case StoredQuantity::ExtraEl: return Strings(1545);        // Extra
        case StoredQuantity::CoolMachWater: return Strings(2883);  // Water circuit
        case StoredQuantity::CoolBatt: return Strings(2890);       // Cooling coil
        case StoredQuantity::BuildingCool: return Strings(1497);   // Cooling need of the building
        case StoredQuantity::BuildingHeat: return Strings(1500);   // Heat need of the building
        default: return Strings(2872);                             // Total
    }
}

QString termTable(const QList<StoredRun>& runs, int title, const FigureScale& scale, DayPart part) {
    RunColumns table(runs, title, scale.unit());
    for (StoredQuantity quantity : Range<HeatBatt, BuildingHeat>{}) {
        if (quantity == NetNeedQuantities::first) table.text += line({nameOf(FigureGroup::NetNeed)});
        table.add(storedQuantityName(quantity),
                  [&](const StoredRun& run) { return figureOf(run, quantity, part, scale); });
    }
    return table.text;
}

/// The heading in row `top`, the day parts in the next, and then one row for each quantity.
template <class Quantities>
void addBlock(Sheet& sheet, int top, int heading, const QList<StoredRun>& runs, const FigureScale& scale) {
    sheet.setText(top, 1, Strings(heading) + " [" + scale.unit() + ']', true);
    const auto rowOf = [&](StoredQuantity quantity) {
        return top + 2 + static_cast<int>(Quantities::offset(quantity));
    };
    // The net needs go by the order of their rows, cooling first, and carry no labels.
    if constexpr (std::same_as<Quantities, MainQuantities>)
        for (StoredQuantity quantity : Quantities{})
            sheet.setText(rowOf(quantity), 1, figureRow(quantity).label());

    const QStringList parts = figureColumnHeadings();
    for (int index = 0; index < runs.size(); ++index) {
        const int left = 2 + 4 * index;
        if (runs.size() > 1) sheet.setText(top, left + 1, runs[index].name);
        for (int part = 0; part < parts.size(); ++part) {
            sheet.setText(top + 1, left + part, parts[part], std::same_as<Quantities, MainQuantities>);
            for (StoredQuantity quantity : Quantities{})
                if (const auto figure = figureOf(runs[index], quantity, figureColumns[part], scale))
                    sheet.setNumber(rowOf(quantity), left + part, *figure, "0.00");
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
    const auto addRows = [&](auto quantities) {
        for (StoredQuantity quantity : quantities) {
            QStringList fields{figureRow(quantity).label()};
            for (DayPart part : figureColumns)
                fields << figureText(figureOf(figures, quantity, part, scale), settings);
            text += line(fields << scale.unit());
        }
    };
    addRows(Range<CoolMachWaterEl, ElTotal>{});
    addRows(Range<HeatRad, HeatHX>{});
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
    addBlock<MainQuantities>(sheet, 2, 2875, runs, power);                   // Peak power
    addBlock<MainQuantities>(sheet, 21, 2871, runs, energy);                 // Energy
    if (settings.results.ShowBuildingNetNeed) {
        addBlock<NetNeedQuantities>(sheet, 39, 2917, runs, power);   // Net need, peak power
        addBlock<NetNeedQuantities>(sheet, 44, 2918, runs, energy);  // Net need, energy
    }
    return sheet;
}

QString firstRunBlock(const Sheet& figures) { return figures.tabSeparated(38, 4); }
