#include "ui/results/window/figures_panel.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "platform/error.h"
#include "printing/results/result_charts.h"
#include "project/project.h"
#include "results/figures/figure_table.h"
#include "results/figures/run_store.h"
#include "results/run.h"
#include "ui/kit/children_of_kind.h"
#include "ui/kit/form.h"
#include "ui/kit/prompts.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"
#include "ui/results/window/figure_grid.h"
#include "ui/results/window/results_window.h"
#include "ui/results/window/run_names.h"

namespace {

/// The figure with three decimals; when stored runs are compared, under a figure for the whole building the
/// same per m², a cost as a cost per m². The heat of the solar collectors and district cooling have none:
/// an empty pop-up shows nothing, whatever its colour.
QString tipOf(const StoredRun& run, const FigureRow& row, DayPart part, const FigureScale& scale,
              bool compared) {
    if (row.term == Term::PrimEnergy_SolarCollector || row.term == Term::CoolDistrict) return {};
    const auto text = [&](const FigureScale& shownAs) {
        const std::optional<float> figure = figureOf(run, row.quantity, part, shownAs);
        return figure ? formatFixed(*figure, 3) + ' ' + shownAs.unit() : QString();
    };
    const bool perArea =
        scale.kind == FigureKind::Energy ? isPerArea(scale.energyUnit) : isPerArea(scale.powerUnit);
    if (perArea || !compared) return text(scale);
    FigureScale perM2 = scale;
    perM2.energyUnit = EnergyUnit::kWh_m2;
    // Power is priced per kW.
    perM2.powerUnit = scale.prices ? PowerUnit::kW_m2 : PowerUnit::W_m2;
    if (scale.prices) perM2.currency = scale.currency + "/m²";
    return (text(scale) + '\n' + text(perM2)).trimmed();
}

GridRow::Style styleOf(const FigureRow& row) {
    if (row.role == FigureRow::Role::Total) return GridRow::Style::Total;
    const bool aside = row.role == FigureRow::Role::Aside || row.term == Term::PrimEnergy_SolarCollector;
    return aside ? GridRow::Style::Aside : GridRow::Style::Plain;
}

/// The colour of a group's frame, which its heading carries.
QColor frameOf(FigureGroup group) {
    switch (group) {
        case FigureGroup::Heating: return QColor(0xFF, 0xB0, 0xB0);
        case FigureGroup::Electricity: return QColor(0x80, 0xFF, 0x80);
        case FigureGroup::Cooling:
        case FigureGroup::DistrictCooling: return QColor(0xB0, 0xB0, 0xFF);
        case FigureGroup::FreeHeat: return QColor(0xFF, 0xFF, 0x00);
        case FigureGroup::BoughtHeat: return QColor(0x80, 0xFF, 0xFF);
        case FigureGroup::NetNeed: break;
    }
    return tintOf(group);
}

/// The ground of a row: each group's parts in one colour and its total lighter; the solar cells as the free
/// heat, and the solar collectors' heat red.
QColor groundOf(const FigureRow& row) {
    if (row.term == Term::PrimEnergy_SolarCollector) return QColor(0xFF, 0x00, 0x00);
    if (row.term == Term::SolCellPart) return QColor(0xFF, 0xFF, 0x80);
    const bool total = row.role == FigureRow::Role::Total;
    switch (row.group) {
        case FigureGroup::Heating: return total ? QColor(0xFF, 0xE0, 0xE0) : QColor(0xFF, 0xC0, 0xC0);
        case FigureGroup::Electricity: return total ? QColor(0xE0, 0xFF, 0xE0) : QColor(0xB0, 0xFF, 0xB0);
        case FigureGroup::Cooling: return total ? QColor(0xE0, 0xE0, 0xFF) : QColor(0xC0, 0xC0, 0xFF);
        case FigureGroup::BoughtHeat: return total ? QColor(0xE0, 0xFF, 0xFF) : QColor(0xC0, 0xFF, 0xFF);
        case FigureGroup::FreeHeat: return QColor(0xFF, 0xFF, 0x80);
        case FigureGroup::DistrictCooling: return QColor(0xE0, 0xE0, 0xFF);
        case FigureGroup::NetNeed: break;
    }
    return Qt::white;
}

/// The heating rows with the solar collectors' heat before the total, where it belongs among the heat.
QList<FigureRow> inTableOrder(QList<FigureRow> rows) {
    const auto collector = std::ranges::find(rows, Term::PrimEnergy_SolarCollector, &FigureRow::term);
    const auto total = std::ranges::find(rows, FigureRow::Role::Total, &FigureRow::role);
    if (collector != rows.end() && total < collector) std::rotate(total, collector, collector + 1);
    return rows;
}

/// Once a run has had solar cells, their row stays in the table for as long as the program runs.
bool solarCellsFound = false;

/// The building-rule figures have no row here: they stand in the rule panel, below the figures.
QList<GridRow> gridRows(const StoredRun& run, FigureKind kind, const ProgramSettings& settings, bool compared,
                        bool netNeedOnly = false) {
    QList<GridRow> rows;
    for (const FigureSection& section : figureSections(run, kind, settings, solarCellsFound)) {
        if (netNeedOnly && section.group != FigureGroup::NetNeed) continue;
        const FigureScale scale = section.group == FigureGroup::NetNeed
                                      ? plainScale(netNeedKindOf(settings.results), settings)
                                      : section.scale;
        QString heading = captionOf(section.group);
        if (scale.unit() != tableScale(kind, settings).unit())
            heading = (heading + " [" + scale.unit() + ']').trimmed();
        rows << GridRow{{heading}, GridRow::Style::Heading, frameOf(section.group)};
        for (const FigureRow& row : inTableOrder(section.rows)) {
            GridRow line{.cells = {row.label()},
                         .style = styleOf(row),
                         .ground = groundOf(row),
                         .ink = row.term == Term::PrimEnergy_SolarCollector ? QColor(Qt::white) : QColor(),
                         .tips = {""},
                         .help = row.help(),
                         // The net needs' help shows where the last row's help was put.
                         .helpStaysPut = row.group == FigureGroup::NetNeed};
            for (DayPart part : figureColumns) {
                const std::optional<float> figure = figureOf(run, row.quantity, part, scale);
                // The building's net needs are whole numbers, whatever the decimals of the other figures.
                line.cells << (row.group == FigureGroup::NetNeed
                                   ? (figure ? FormatWithPrecision(0, *figure, 0, byDecimalsMode) : QString())
                                   : figureText(figure, settings));
                if (settings.results.Pl_TableHelpBox) line.tips << tipOf(run, row, part, scale, compared);
            }
            rows << line;
        }
    }
    return rows;
}

/// The explanation of a row of figures, in a panel at the bottom of the results window, with the short line
/// of every row's help under it. A click on the panel or on its Cancel puts it away.
class RowHelpPanel : public QFrame {
public:
    explicit RowHelpPanel(QWidget* window) : QFrame(window) {
        setObjectName("HelpMenu");
        setFrameShape(QFrame::Box);
        setAutoFillBackground(true);
        auto* layout = new QVBoxLayout(this);
        for (QLabel*& label : lines_) {
            label = new QLabel;
            label->setWordWrap(true);
            label->setTextFormat(Qt::PlainText);
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            layout->addWidget(label);
        }
        lines_[0]->setObjectName("HelpText0");
        lines_[1]->setObjectName("HelpText1");
        auto* cancel = new QPushButton(Strings(287));  // Cancel
        cancel->setObjectName("HelpCancel");
        connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
        layout->addWidget(cancel, 0, Qt::AlignRight);
    }

    void show(const GridRow& row, QWidget& grid) {
        lines_[0]->setText(row.help);
        lines_[1]->setText(Strings(7046));  // Help
        const int width = std::min(parentWidget()->width(), 420);
        resize(width, heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height());
        // Below the window's middle, its lower edge half its height above the window's bottom.
        if (!placed_ || !row.helpStaysPut)
            move(grid.mapTo(parentWidget(), QPoint(0, 0)).x(), parentWidget()->height() - height() * 3 / 2);
        placed_ = true;
        raise();
        QFrame::show();
    }

protected:
    void mousePressEvent(QMouseEvent*) override { hide(); }

private:
    std::array<QLabel*, 2> lines_{};
    bool placed_ = false;
};

/// The grid's help goes into the panel of the results window that holds it.
void helpInPanel(FigureGrid& grid) {
    grid.onHelp = [&grid](const GridRow& row) {
        QWidget* window = &grid;
        while (window->parentWidget() && !dynamic_cast<ResultsWindow*>(window))
            window = window->parentWidget();
        auto* panel = childOfKind<RowHelpPanel>(window, "HelpMenu", Qt::FindDirectChildrenOnly);
        if (!panel) panel = new RowHelpPanel(window);
        panel->show(row, grid);
    };
}

/// A padlock: the design power is locked.
QPixmap padlock() {
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(96, 96, 96), 2));
    painter.drawArc(QRectF(4.5, 1.5, 7, 9), 0, 180 * 16);
    painter.drawLine(QPointF(4.5, 6), QPointF(4.5, 8));
    painter.drawLine(QPointF(11.5, 6), QPointF(11.5, 8));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 150, 40));
    painter.drawRoundedRect(QRectF(2, 7.5, 12, 8), 1.5, 1.5);
    return picture;
}

class FiguresPanel : public QWidget {
public:
    FiguresPanel(Bindings& bindings, Workspace& workspace, int& chosenSlot, QWidget* underTable)
        : workspace_(workspace), settings_(workspace.settings()), chosenSlot_(chosenSlot) {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins({});
        layout->addWidget(runChoice(bindings));
        layout->addWidget(kindChoice(bindings));

        QLabel* lock = plainLabel({});
        lock->setObjectName("Lockp");
        lock->setPixmap(padlock());
        bindings.showIf(lock, [this] { return workspace_.project().EffDim.Fixed; });
        layout->addWidget(lock, 0, Qt::AlignRight);

        auto* grid = new FigureGrid(58);
        grid->setObjectName("figures");
        helpInPanel(*grid);
        grid->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        grid->showWhole();  // the figures scroll with the panel
        layout->addWidget(grid, 1);
        QLabel* remark = noteLabel();
        remark->setObjectName("remark");
        remark->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        layout->addWidget(remark);
        bindings.watch(grid, [=, this] { fill(*grid, *remark); });
        // What stands under the table does so directly, at its left edge; the room left over goes below all.
        if (underTable) layout->addWidget(underTable, 0, Qt::AlignLeft);
        layout->addWidget(storedHeatChoice(bindings));
        layout->addStretch(1);
    }

private:
    bool comparesRuns() const {
        return showsBars(viewOf(settings_.results)) && workspace_.project().storedRuns.StaplesPropNrOfCol > 1;
    }

    QWidget* runChoice(Bindings& bindings) {
        auto* runs = new QListWidget;
        runs->setObjectName("SERIE");  // shown in the bar views alone, so a choice always has a table to fill
        runs->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        bindings.watch(runs, [this, runs] {
            const Options options = runOptions(workspace_.project().storedRuns);
            const QSignalBlocker quiet(runs);
            QStringList captions;
            for (const Option& option : options) captions << option.caption;
            QStringList listed;
            for (int row = 0; row < runs->count(); ++row) listed << runs->item(row)->text();
            if (listed != captions) {
                runs->clear();
                runs->addItems(captions);
            }
            const auto chosen = std::ranges::find(options, chosenSlot_, &Option::code);
            runs->setCurrentRow(chosen == options.end() ? -1 : static_cast<int>(chosen - options.begin()));
            // Up to six names at a time; more scroll.
            const int shown = std::clamp(static_cast<int>(options.size()), 1, 6);
            runs->setFixedHeight(shown * runs->sizeHintForRow(0) + 2 * runs->frameWidth());
        });
        connect(runs, &QListWidget::currentRowChanged, this, [this, &bindings, runs](int row) {
            const Options options = runOptions(workspace_.project().storedRuns);
            if (row < 0 || row >= options.size()) return;
            bindings.edit(runs, [this, code = options[row].code] { chosenSlot_ = code; });
        });
        // A right click on the list renames the stored runs.
        runs->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(runs, &QWidget::customContextMenuRequested, this, [this] {
            // The names cover the results window below its views.
            QWidget* window = this;
            while (window->parentWidget() && !dynamic_cast<ResultsWindow*>(window))
                window = window->parentWidget();
            renameRuns(window, workspace_, chosenSlot_);
        });
        bindings.showIf(runs, [this] { return comparesRuns(); });
        return runs;
    }

    /// Two buttons: each shows its kind of figures and leaves the view as it is.
    QWidget* kindChoice(Bindings& bindings) {
        auto* row = new QWidget;
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 2, 0, 2);
        for (const auto& [kind, caption, name] :
             {std::tuple{FigureKind::Energy, 7024, "ViewEnergy"}, {FigureKind::Power, 7023, "ViewPower"}}) {
            QPushButton* button =  // Energy, Power
                bindings.button(Strings(caption), [this, kind] { setFigureKind(settings_.results, kind); });
            button->setObjectName(name);
            layout->addWidget(button);
        }
        layout->addStretch();
        bindings.showIf(row, [this] { return viewOf(settings_.results) == ResultView::Duration; });
        return row;
    }

    QWidget* storedHeatChoice(Bindings& bindings) {
        const Bound<bool> storedHeat{[this] { return settings_.results.Pl_ShowStoredHeat; },
                                     [this](bool on) {
                                         settings_.results.Pl_ShowStoredHeat = on;
                                         workspace_.commit(Project(workspace_.project()), "Res");
                                     }};
        QCheckBox* box = bindings.check(Strings(17202), storedHeat);  // Show stored heat
        box->setObjectName("ViewInput");
        return box;
    }

    std::optional<StoredRun> shownRun() const {
        if (comparesRuns()) return shownRuns(workspace_.project()).value(chosenSlot_ - 1);
        const Run* run = workspace_.run();
        return run ? std::optional(snapshotOf(*run)) : std::nullopt;
    }

    QString remarkOn(const StoredRun& run) const {
        if (isEmpty(run)) return Strings(17107);   // No run is stored here
        if (!run.complete) return Strings(17106);  // The file holds key figures only
        return {};
    }

    void fill(FigureGrid& grid, QLabel& remark) const {
        const FigureKind kind = figureKindOf(settings_.results);
        if (const Run* latest = workspace_.run(); latest && latest->solarCells) solarCellsFound = true;
        const std::optional<StoredRun> run = shownRun();
        try {
            grid.setRows(QStringList{tableScale(kind, settings_).tableHeading()} + figureColumnHeadings(),
                         run ? gridRows(*run, kind, settings_, comparesRuns()) : QList<GridRow>());
        } catch (const Error& error) {
            // The table keeps the figures it had.
            Prompts(grid.window(), "ResSiff-dataval").inform(Strings(1307) + error.message());
        }
        const QString text = run ? remarkOn(*run) : QString();
        remark.setText(text);
        remark.setVisible(!text.isEmpty());
    }

    Workspace& workspace_;
    ProgramSettings& settings_;
    int& chosenSlot_;
};

}  // namespace

QString captionOf(FigureGroup group) {
    switch (group) {
        case FigureGroup::Heating: return {};
        case FigureGroup::Electricity: return "E L";
        case FigureGroup::Cooling: return "K Y L A";
        case FigureGroup::FreeHeat: return "F R I";
        case FigureGroup::DistrictCooling: return "Fjärrkyla";
        case FigureGroup::BoughtHeat: return "Primärenergi värme";
        case FigureGroup::NetNeed: break;
    }
    return "Byggnadens nettobehov";
}

QWidget* figuresPanel(Bindings& bindings, Workspace& workspace, int& chosenSlot, QWidget* underTable) {
    return new FiguresPanel(bindings, workspace, chosenSlot, underTable);
}

QWidget* netNeedFigures(Bindings& bindings, Workspace& workspace) {
    auto* grid = new FigureGrid(58);
    grid->setObjectName("BuildingNetNeed");
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    helpInPanel(*grid);
    bindings.watch(grid, [grid, &workspace] {
        const ProgramSettings& settings = workspace.settings();
        const FigureKind kind = figureKindOf(settings.results);
        const Run* run = workspace.run();
        const QList<GridRow> rows =
            run ? gridRows(snapshotOf(*run), kind, settings, false, true) : QList<GridRow>();
        grid->setRows(QStringList{tableScale(kind, settings).tableHeading()} + figureColumnHeadings(), rows);
        grid->setFixedHeight(grid->verticalHeader()->length() + grid->horizontalHeader()->height() +
                             2 * grid->frameWidth());
        grid->setVisible(!rows.isEmpty());
    });
    return grid;
}
