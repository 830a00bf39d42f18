#pragma once

#include <QDialog>
#include <array>
#include <memory>

#include "runs/scenarios.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QWidget;
class ScenarioChart;
class SeriesRunner;
class Workspace;

/// The variant table of the scenarios, kept while the program runs.
ScenarioTable& scenarioTable();

/// "Scenario": the counts and variants of a building stock, the quality of the calculations, and the run of
/// all their combinations with its progress, chart and result list.
class ScenarioWindow : public QDialog {
public:
    ScenarioWindow(Workspace& workspace, QWidget* parent = nullptr);
    ~ScenarioWindow() override;

    ScenarioCounts counts() const;
    void setCount(int index, const QString& text);
    /// 0, 1 or 2, as the option buttons choose it.
    void setQuality(int quality);
    /// "Calc".
    void calc();
    /// "Avbryt beräkning".
    void cancelCalc();
    /// Opens the variant panel of parameter 2..10, as "Primärförändring" does.
    void openVariants(int parameter);
    bool busy() const;
    QListWidget* results() const { return list_; }

private:
    void countChanged();
    void nextClimate();
    void finish(bool stopped);
    void showBuildingGrid(bool stock);

    Workspace& workspace_;
    std::array<QLineEdit*, 12> counts_{};
    std::array<QPushButton*, 9> variantButtons_{};
    std::array<QRadioButton*, 3> quality_{};
    QLabel* perType_;
    QLabel* whole_;
    QWidget* resultView_;
    QLabel* progressText_;
    QLabel* waiting_;
    QProgressBar* typeBar_;
    QProgressBar* totalBar_;
    ScenarioChart* chart_;
    QListWidget* list_;
    SeriesRunner* runner_;
    QPushButton* calc_;

    struct Run;
    std::unique_ptr<Run> run_;
};
