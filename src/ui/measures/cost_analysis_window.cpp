#include "ui/measures/cost_analysis_window.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/texts.h"
#include "printing/measures/cost_analysis_diagrams.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/widgets.h"

CostAnalysisWindow::CostAnalysisWindow(CostAnalysis analysis, QWidget* parent)
    : QDialog(parent), analysis_(std::make_shared<CostAnalysis>(std::move(analysis))), tabs_(new QTabWidget) {
    setWindowTitle(Strings(31871));  // Profitability of the measure package
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    // The diagrams write their rate levels and list position back into the analysis, as the next drawing
    // reads them.
    const auto add = [this](int caption, void (*draw)(const Canvas&, CostAnalysis&)) {
        auto shared = analysis_;
        tabs_->addTab(
            new CanvasView([shared, draw](const Canvas& canvas) { draw(canvas, *shared); }, {900, 520}),
            Strings(caption));
    };
    add(31873, DrawRateCurvesAccA);    // Rate curves, yearly capital cost
    add(31874, DrawRateCurvesAccN);    // Rate curves, present value and requirement
    add(31875, DrawRateCurveDiagram);  // Equal-rate curves
    auto shared = analysis_;
    tabs_->addTab(
        new CanvasView([shared](const Canvas& canvas) { DrawBeforeAfterBars(canvas, *shared); }, {900, 520}),
        Strings(31872));  // Energy before and after the measures
    // Equal-rate curves that the frame cannot hold are told once, beside the diagrams, not at every painting,
    // in the same Swedish words whatever the language.
    int problems = 0;
    equalRateCurves(*analysis_, &problems);
    if (problems > 0) layout->addWidget(new QLabel("Fel i kurvritning"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setText(Strings(10040));  // Close, in the user's language
    auto* copy = new QPushButton(Strings(31876));                       // Copy the diagram
    connect(copy, &QPushButton::clicked, this, [this] {
        const auto* view = static_cast<const CanvasView*>(tabs_->currentWidget());
        CopyDrawingToClipboard(view->drawing(), view->size());
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addLayout(footer({copy}, buttons));
}
