#pragma once

// The two parameter-study windows: a quantity of the building, or a value of one supply unit, stepped over a
// range. Each step is a variant of the open project with the step's value, calculated side by side with the
// others; the open project, its supply units and its results stay as they were.

#include <QDialog>
#include <optional>
#include <vector>

#include "runs/parameter_studies.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class SeriesRunner;
class StudyChart;
class Workspace;

/// "Parameterstudier för byggnaden".
class BuildingStudyWindow : public QDialog {
public:
    BuildingStudyWindow(Workspace& workspace, QWidget* parent = nullptr);
    ~BuildingStudyWindow() override;

    /// Reads the limits and makes the table anew; a step that is not above 0 changes nothing.
    void RitaRutor();
    /// The sweep ("Rita").
    void draw();
    void exportTable();
    bool busy() const;
    /// kWh/år by step and series; nothing where a step has not run.
    const std::vector<std::vector<std::optional<double>>>& table() const { return table_; }
    void setRange(const QString& minimum, const QString& maximum, const QString& step);
    void setQuantity(StudyQuantity quantity);

private:
    void showChart();
    StudyDiagram diagram() const;

    Workspace& workspace_;
    QComboBox* quantity_;
    QLineEdit* minimum_;
    QLineEdit* maximum_;
    QLineEdit* step_;
    QComboBox* diagramChoice_;
    QComboBox* analysis_;
    QLabel* systemLabel_;
    QComboBox* systems_;
    QLabel* unit_;
    QLabel* current_;
    StudyChart* chart_;
    SeriesRunner* runner_;
    QPushButton* draw_;

    float min_ = 0, max_ = 10, stepValue_ = 1;
    std::vector<float> steps_;
    std::vector<std::vector<std::optional<double>>> table_;  ///< kWh/år by step and series
};

/// "Parameterstudier för uppvärmningsenheter".
class SupplyStudyWindow : public QDialog {
public:
    SupplyStudyWindow(Workspace& workspace, QWidget* parent = nullptr);
    ~SupplyStudyWindow() override;

    void RitaRutor();
    void draw();
    void exportTable();
    bool busy() const;
    /// kWh/år by step and ticked output; nothing where a step has not run.
    const std::vector<std::vector<std::optional<double>>>& table() const { return table_; }
    void setRange(const QString& minimum, const QString& maximum, const QString& step);
    /// The choices of the diagram list, which only a solar collector has.
    QStringList diagrams() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    /// The parameters of the chosen unit and, for a solar collector, its diagrams.
    void FillParameterList();
    void chooseParameter();
    void showChart();

    Workspace& workspace_;
    QComboBox* units_;
    QLabel* unitsLabel_;
    QLabel* selected_;
    QComboBox* parameters_;
    QLabel* current_;
    QLineEdit* value_;
    QLabel* valueUnit_;
    QLineEdit* minimum_;
    QLineEdit* maximum_;
    QLineEdit* step_;
    QLabel* count_;
    std::array<QCheckBox*, 4> outputs_{};
    QComboBox* diagramChoice_;
    StudyChart* chart_;
    QLabel* noStudy_;
    QWidget* noCollector_;
    SeriesRunner* runner_;
    QPushButton* draw_;

    float min_ = 0, max_ = 10, stepValue_ = 1;
    std::vector<float> steps_;
    std::vector<float> studySteps_;  ///< the range of the latest study, which the chart shows
    QString studyParameter_;
    QStringList columns_;
    std::vector<HeatConsumer> consumers_;
    std::vector<std::vector<std::optional<double>>> table_;
};
