#pragma once

#include <QDialog>
#include <array>

#include "printing/canvas/canvas.h"
#include "results/energy_distribution.h"
#include "ui/kit/run_view.h"

class ChartView;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QRadioButton;
class QStackedWidget;
class QWidget;
class Workspace;

/// Where the latest run's heat goes: its losses over the building parts, as shares of the total or in Wh/m²,
/// with a stacked bar and a pie. It stays open beside the main window and changes nothing.
class EnergyDistributionWindow : public QDialog, public RunView {
public:
    EnergyDistributionWindow(Workspace& workspace, QWidget* parent);

    void showRun(ProjectChange) override { DrawAll(); }

    const LossTable& table() const { return table_; }
    const DistributionChoice& choice() const { return choice_; }

    // The commands of its buttons and menus.
    void PrintDistributionSheet();
    /// What the sheet is printed with: the view's choices, and the ventilation as the options stand now.
    DistributionChoice sheetChoice() const;
    void printGraph();
    void exportClasses();
    void copyText();
    void startCopyMode();
    void leaveCopyMode();
    void showCopyOptions();
    /// Copies the chart as the options say, and leaves the copy mode.
    void copyGraph();
    /// The rows that a click on a piece of the bars or the pie marks; empty for none.
    void markPart(std::optional<LossPart> part);
    void markPie(std::optional<int> row);
    bool isMarked(int row) const;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    /// How the chart is copied.
    enum class CopyKind { Bitmap = 0, Picture = 1, File = 2 };

    void build();
    QWidget* buildTopStrip();
    QWidget* buildSummaryTable();
    QWidget* buildDetailedTable();
    QWidget* buildOptions();
    /// "* = Wh/m²,year" under the summary (0) or the detailed table (1), shown with the energies.
    QLabel* unitNote(int table);
    void buildMenus();
    void addRow(class QGridLayout* grid, int line, int row, bool detailed);
    void DrawAll();
    void layOut();
    void clearMarks();
    void mark(std::initializer_list<int> rows);
    /// The copy's chart; a bitmap has no outlines, and one for a file has a frame.
    Drawing copyDrawing(CopyKind kind) const;
    QImage chartPicture(CopyKind kind) const;
    void fitHeight();

    Workspace& workspace_;
    DistributionChoice choice_;
    bool ventilationChoice_ = true;  ///< what the options say; it takes effect at the next redraw
    bool drainChoice_ = true;        ///< likewise, whether the drained hot water counts
    bool showLegend_ = true;
    int fontSize_ = 10;
    CopyKind copyKind_ = CopyKind::Bitmap;
    LossTable table_;
    QSize normalSize_, copySize_;
    bool copyMode_ = false;

    QMenuBar* menuBar_;
    QComboBox* kinds_;
    QCheckBox* detail_;
    QCheckBox* dayAndNight_;
    QCheckBox* energies_;
    QStackedWidget* pages_;
    QWidget* summary_;
    QWidget* detailed_;
    ChartView* bars_;
    ChartView* pie_;
    class CanvasView* copyChart_;
    QGroupBox* options_;
    QCheckBox* ventilation_;
    QLineEdit* fontSizes_;
    QList<QWidget*> dayHeads_, nightHeads_;
    std::array<QList<QLabel*>, lossRowCount> captions_;  ///< each row's name, one per table it stands in
    std::array<std::array<QList<QLabel*>, 3>, lossRowCount> values_;  ///< by day part: whole day, day, night
    std::array<QList<QWidget*>, lossRowCount> rowWidgets_;            ///< all that a row shows
    std::array<bool, lossRowCount> marked_{};
    QList<QLabel*> unitNotes_;
    QList<QAction*> normalMenus_, copyMenus_;
};

/// Opens the window beside the main window.
void showEnergyDistribution(QWidget* parent, Workspace& workspace);

/// Closes the distribution of the losses open beside `main`, as a co-run layout is saved or loaded.
void closeEnergyDistributions(const QWidget* main);
