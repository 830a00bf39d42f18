#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "printing/charts/legend_templates.h"

class ChartView;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class Swatch;
class Graph;
struct ChartControl;

/// Edits the legend templates of a chart: each change goes into the present template at once and shows on the
/// chart; Ok keeps the edits and gives the chart that template, Cancel brings back the template as it was
/// shown.
class OptionLegend : public QDialog {
public:
    /// `redraw` draws the description on `chart` with the templates; `legendOn` is the chart's legend switch.
    OptionLegend(Legends& legends, Graph& graph, ChartControl& chart, bool legendOn,
                 std::function<void()> redraw, QWidget* parent);

    /// Fills the lists and shows the template chosen in the chart editor's list.
    void prepare(int chosen);

    void LegentList_Click(int position);
    void Addlegend_Click();
    void SubLegend_Click();
    void LegendStyleName_KeyUp(const QString& text);
    void LegendSet_Click();
    void LegendCancel_Click();

private:
    void ViewData();
    void ViewToEdit(int position);
    LegendEdit edited() const;
    void showEdit(const LegendEdit& edit);
    /// Asks whether a renamed template is to be kept, and keeps it or brings it back.
    void askToKeep();
    /// Takes the controls into a template, and names it on the chart when its legend is on.
    void keepEdits(int position);
    /// Writes one value into the present template and shows it on the chart.
    void change(const std::function<void(Legends&)>& write);
    void applyToChart();
    void chooseFont();

    Legends& legends_;
    Graph& graph_;
    ChartControl& chart_;
    bool legendOn_;
    std::function<void()> redraw_;

    QComboBox* LegentList = nullptr;
    QToolButton* Addlegend = nullptr;
    QToolButton* SubLegend = nullptr;
    QLineEdit* LegendStyleName = nullptr;
    QComboBox* LegendLocationType = nullptr;
    QComboBox* LegendHorzAlignment = nullptr;
    QComboBox* LegendOrientation = nullptr;
    QComboBox* LegendVertAlignment = nullptr;
    QCheckBox* LegendWordWrap = nullptr;
    QGroupBox* Legent_def = nullptr;
    std::array<QLineEdit*, 4> scal{};
    QCheckBox* Background = nullptr;
    Swatch* BackgroundColor = nullptr;
    Swatch* FontColour = nullptr;
    QLineEdit* LegendFontName = nullptr;
    QLineEdit* LegendFontsize = nullptr;
    QCheckBox* LegendFontBold = nullptr;
    QCheckBox* LegendFontItalic = nullptr;
    QCheckBox* LegendFontUnderline = nullptr;
    QCheckBox* LegendStrikethrue = nullptr;
    ChartView* preview_ = nullptr;
};
