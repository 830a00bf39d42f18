#pragma once

#include <QDialog>
#include <array>
#include <memory>
#include <vector>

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

/// The variants of one stock parameter, 0 to 5 of them: each one's share of the stock and change factor.
class ScenarioVariantPanel : public QDialog {
public:
    ScenarioVariantPanel(int parameter, int variants, QWidget* parent = nullptr);
    /// "Standard värde": the usual shares and factors, not yet stored.
    void standardValues();
    /// Ok: the typed values of two to five variants go into the table.
    void store(ScenarioTable& table) const;
    /// Ok closes the panel only when every box holds a number.
    void accept() override;

private:
    int parameter_;
    int variants_;
    std::vector<std::pair<QLineEdit*, QLineEdit*>> pairs_;
};

/// The split of the primary heating systems, a column of four fields per system. Nothing of it is stored.
class ScenarioSupplyPanel : public QDialog {
public:
    ScenarioSupplyPanel(int columns, QWidget* parent = nullptr);
};

/// The grid of climates and building types; for the building stock with their products as a start.
class ScenarioStockPanel : public QDialog {
public:
    ScenarioStockPanel(int climates, int types, bool stock, QWidget* parent = nullptr);
};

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
    void nextBuildingType();
    void finish(bool stopped);
    void showBuildingGrid(bool stock);

    Workspace& workspace_;
    std::array<QLineEdit*, 12> counts_{};
    ScenarioCounts taken_ = defaultScenarioCounts;  ///< each box's last text that was a number, as a number
    std::array<QPushButton*, 9> variantButtons_{};
    std::array<QRadioButton*, 3> quality_{};
    QLabel* perType_;
    QLabel* whole_;
    QWidget* settings_;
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
