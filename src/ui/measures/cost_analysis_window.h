#pragma once

#include <QDialog>
#include <memory>

#include "printing/measures/cost_analysis.h"

class QTabWidget;

/// The profitability diagrams of an analysed measure package, one on each tab.
class CostAnalysisWindow : public QDialog {
public:
    explicit CostAnalysisWindow(CostAnalysis analysis, QWidget* parent);

private:
    std::shared_ptr<CostAnalysis> analysis_;
    QTabWidget* tabs_;
};
