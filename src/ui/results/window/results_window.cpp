#include "ui/results/window/results_window.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>

#include "climate/climate.h"
#include "core/language.h"
#include "core/rounding.h"
#include "core/settings/program_settings.h"
#include "exchange/figure_exports.h"
#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "printing/results/result_charts.h"
#include "printing/results/result_sheets.h"
#include "printing/selection/sheets.h"
#include "project/project.h"
#include "project/project_start.h"
#include "results/figures/figure_table.h"
#include "results/figures/run_store.h"
#include "ui/kit/children_of_kind.h"
#include "ui/kit/print_command.h"
#include "ui/kit/prompts.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workbook_command.h"
#include "ui/kit/workspace.h"
#include "ui/results/window/bar_view.h"
#include "ui/results/window/copy_panel.h"
#include "ui/results/window/duration_panel.h"
#include "ui/results/window/figure_grid.h"
#include "ui/results/window/figures_panel.h"
#include "ui/results/window/result_options_dialog.h"
#include "ui/results/window/run_names.h"
#include "ui/results/window/slot_chooser.h"
#include "ui/results/window/supply_panel.h"
#include "ui/results/window/supply_power_diagram.h"
#include "ui/rules/rule_panel.h"

namespace {

constexpr std::array views{ResultView::EnergyBars, ResultView::PowerBars, ResultView::Duration,
                           ResultView::Supply};
/// The button of the duration diagrams.
int durationTab() { return static_cast<int>(std::ranges::find(views, ResultView::Duration) - views.begin()); }

/// Which project the results are of.
QWidget* factsBox(Bindings& bindings, Workspace& workspace) {
    auto* box = new QGroupBox(Strings(833));  // Project
    Form form(bindings, box);
    const auto add = [&](int label, const QString& name, const LiveText& text) {
        QLabel* value = bindings.label(text);
        value->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        form.add(Strings(label), value).named(name);
    };
    // Project file: its name, since a whole path would not fit. Under a co-run's figures it is the zone file
    // that the co-run left open.
    add(2469, "projectFile", [&workspace] { return projectFileLine(namePart(workspace.projectPath())); });
    add(17207, "changed", [&workspace] {  // Last changed
        return changeLine(workspace.project(), workspace.start());
    });
    return box;
}

/// A column that scrolls up and down, as wide as what it holds is at any time.
class FiguresScroll : public QScrollArea {
public:
    explicit FiguresScroll(QWidget* column) {
        setObjectName("VScroll");
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWidget(column);
    }
    QSize sizeHint() const override { return {neededWidth(), QScrollArea::sizeHint().height()}; }
    QSize minimumSizeHint() const override {
        return {neededWidth(), QScrollArea::minimumSizeHint().height()};
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget() && event->type() == QEvent::LayoutRequest) updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }

private:
    int neededWidth() const {
        return widget()->sizeHint().width() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
    }
};

}  // namespace

/// All the controls, in one language.
class ResultsWindow::Content : public QWidget {
public:
    Content(ResultsWindow& window, Workspace& workspace) : workspace(workspace), window_(window) {
        bindings_.watch(this, [this] { showPartsOfView(); });
        auto* layout = new QVBoxLayout(this);
        // The view buttons keep their own gap to the top, and the figures reach down to the window's foot.
        const QMargins sides = layout->contentsMargins();
        layout->setContentsMargins(sides.left(), 0, sides.right(), 0);
        layout->addWidget(topBar());
        QLabel* failure = warningNotice(Strings(17209));  // The calculation failed
        failure->setObjectName("failure");
        bindings_.showIf(failure, [this] { return !this->workspace.run(); });
        layout->addWidget(failure);
        layout->addWidget(chooser = new SlotChooser(bindings_, workspace, chosenSlot_));

        auto* charts = new QVBoxLayout;
        charts->addWidget(shownIn(barChart(), showsBars), 1);
        charts->addWidget(shownIn(durationPanel(bindings_, workspace), is(ResultView::Duration)), 1);
        charts->addWidget(shownIn(supplyChartPanel(bindings_, workspace), is(ResultView::Supply)), 1);
        charts->addWidget(shownIn(bottomStrip(), withFigures()));
        charts->addWidget(supplyPowerDiagramView(bindings_, workspace));

        // The figures, and under them the climate that they are of, scrolling as one where the window is too
        // short for them.
        const ViewTest anyFigures = [this](ResultView view) {
            return view == ResultView::Supply || withFigures()(view);
        };
        auto* column = new QWidget;
        auto* figures = new QVBoxLayout(column);
        figures->setContentsMargins({});
        figures->addWidget(shownIn(figuresColumn(), withFigures()), 1);
        figures->addWidget(shownIn(supplyFiguresPanel(bindings_, workspace), is(ResultView::Supply)), 1);
        figures->addWidget(shownIn(siteLine(), anyFigures));
        auto* scroll = new FiguresScroll(column);
        auto* body = new QHBoxLayout;
        body->setSpacing(10);
        body->addWidget(shownIn(scroll, anyFigures));
        body->addLayout(charts, 1);
        // Beside the energy supply with no quantity stored, the figures take the width of the chart.
        bindings_.watch(this, [this, body, scroll, charts] {
            const bool wide =
                viewOf(settings()) == ResultView::Supply && settings().Precentation_Mode_PE == 0;
            body->setStretchFactor(scroll, wide ? 1 : 0);
            body->setStretchFactor(charts, wide ? 0 : 1);
        });
        layout->addLayout(body, 1);

        // The choice of duration diagrams drops down over the view's button, above whatever is shown.
        QWidget* choices = durationChoices(bindings_, workspace, [this](DiagramKind kind, DayType dayType) {
            window_.chooseDuration(kind, dayType);
        });
        choices->setParent(this);
        choices_ = choices;
        for (QPushButton* button : viewButtons_) {
            button->installEventFilter(this);
            button->setMouseTracking(true);
        }
        viewRow_->installEventFilter(this);
        viewRow_->setMouseTracking(true);
        if (auto* figures = findChild<QAbstractScrollArea*>("figures")) {
            figures->viewport()->setMouseTracking(true);
            figures->viewport()->installEventFilter(this);
        }
        for (const char* chart : {"ChartEP", "supplyChart"})
            if (auto* view = findChild<QWidget*>(chart)) {
                view->setMouseTracking(true);
                view->installEventFilter(this);
            }
        bindings_.watch(choices, [this] {
            choices_->setVisible(durationChoicesShown);
            placeChoices();
        });
        bindings_.watch(chooser, [this] { waitForTheBar(chooser->waiting()); });
        bindings_.watch(this, [this] {
            if (window_.onRefreshed) window_.onRefreshed();
        });
    }

    /// While the question of the bar stands, it alone can be answered: the program's menus, the views, the
    /// list of runs and the rows' help wait for it.
    void waitForTheBar(bool waiting) {
        if (auto* main = qobject_cast<QMainWindow*>(window()); main && main->menuWidget())
            main->menuWidget()->setEnabled(!waiting);
        viewRow_->setEnabled(!waiting);
        if (auto* runs = findChild<QWidget*>("SERIE")) runs->setEnabled(!waiting);
        for (FigureGrid* grid : childrenOfKind<FigureGrid>(this)) grid->helpOffered = !waiting;
    }

    void refresh() {
        try {
            chooser->followRun();
            chosenSlot_ = std::clamp<int>(chosenSlot_, 1, workspace.project().storedRuns.StaplesPropNrOfCol);
            bindings_.refresh();
        } catch (const Error& error) {
            // What was shown before the failure stays.
            Prompts(this, "ResSiff-FormLoad").inform(Strings(1307) + error.message());
        }
    }

    Workspace& workspace;
    SlotChooser* chooser;
    const QString language = currentLanguage();
    /// The duration view's button shows the choice of kind and day type; a choice, or another view, hides it.
    bool durationChoicesShown = false;

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        placeChoices();
    }
    /// The choices follow their button wherever the layout puts it, once the bar has placed its tabs.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            QMetaObject::invokeMethod(
                this, [this] { placeChoices(); }, Qt::QueuedConnection);
        if (event->type() == QEvent::MouseMove) pointerOver(watched);
        return QWidget::eventFilter(watched, event);
    }

private:
    std::array<QPushButton*, views.size()> viewButtons_{};
    QWidget* viewRow_ = nullptr;
    QPointer<QFrame> moveBox_;  ///< the bars to copy a run into, while offered
    QWidget* choices_ = nullptr;

    /// The pointer on the duration button offers the kinds as a press does; on the power bars' button, the
    /// figures or the bar chart it puts them away. Over another button or the row they stay.
    void pointerOver(QObject* watched) {
        bool shown = durationChoicesShown;
        if (watched == viewButtons_.at(durationTab()))
            shown = true;
        else if (watched == viewButtons_.at(1))  // the power bars
            shown = false;
        else if (std::ranges::find(viewButtons_, watched) == viewButtons_.end() && watched != viewRow_)
            shown = false;  // the figures, the bar chart
        if (shown == durationChoicesShown) return;
        durationChoicesShown = shown;
        window_.refresh();
    }

    /// Over the duration button, from its top left corner: as wide as the button, or as the captions need
    /// where they are wider, and as tall as the five choices stand.
    void placeChoices() {
        if (!choices_ || !durationChoicesShown) return;
        const QPushButton* button = viewButtons_.at(durationTab());
        constexpr int height = 2700 / 15;  // twips
        const QSize size = choices_->sizeHint();
        choices_->setGeometry(
            QRect(button->mapTo(this, QPoint()),
                  QSize(std::max(button->width(), size.width()), std::max(height, size.height()))));
        choices_->raise();
    }

public:
private:
    using ViewTest = std::function<bool(ResultView)>;

    ResultSettings& settings() const { return workspace.settings().results; }

    static ViewTest is(ResultView wanted) {
        return [wanted](ResultView view) { return view == wanted; };
    }
    ViewTest withFigures() const {
        return [this](ResultView view) { return view != ResultView::Supply && figuresShown(settings()); };
    }
    QWidget* shownIn(QWidget* widget, const ViewTest& test) {
        parts_.emplace_back(widget, test);
        return widget;
    }
    /// Hides before it shows, or the window would be widened for good to hold two views at once.
    void showPartsOfView() {
        for (const bool shown : {false, true})
            for (const auto& [widget, test] : parts_)
                if (test(viewOf(settings())) == shown) widget->setVisible(shown);
    }

    /// The four views' buttons along the top, as wide as each other, the current view's in bold.
    QWidget* topBar() {
        auto* bar = new QWidget;
        viewRow_ = bar;
        bar->setObjectName("views");
        auto* layout = new QHBoxLayout(bar);
        constexpr int gap = 45 / 15;  // twips
        layout->setContentsMargins(gap, gap, gap, gap);
        layout->setSpacing(gap);
        constexpr std::array names{"ViewEnergyStapleSelect", "ViewPowerStapleSelect", "ViewDurationSelect",
                                   "ViewSystemSelect"};
        for (std::size_t index = 0; index < views.size(); ++index) {
            const ResultView view = views.at(index);
            // The four views. The duration diagrams' button offers their kinds and leaves the view as it is;
            // a kind chosen shows them.
            QPushButton* button = bindings_.button(Strings(7326 + static_cast<int>(index)), [this, view] {
                if (view != ResultView::Duration) return window_.showView(view);
                durationChoicesShown = true;
                window_.refresh();
            });
            button->setObjectName(names.at(index));
            bindings_.watch(button, [this, button, view] {
                QFont face = button->font();
                face.setBold(view == viewOf(settings()));
                button->setFont(face);
            });
            layout->addWidget(button, 1);
            viewButtons_.at(index) = button;
        }
        bindings_.showIf(bar, [this] { return settings().ShowButton; });
        return bar;
    }

    QWidget* barChart() {
        auto* view = new BarView;
        view->setObjectName("ChartEP");
        // Beside the energy supply this chart is hidden, and the supply's own opens no options.
        view->onRightClick = [this] { window_.editOptions(); };
        view->onBarClicked = [this](int category, QPoint) { offerCopies(category + 1); };
        bindings_.watch(view, [this, view] {
            const ProgramSettings& all = workspace.settings();
            const FigureKind kind = figureKindOf(all.results);
            view->showBars(
                runsChart(shownRuns(workspace.project()), kind, all),
                [&all](double sum) { return figureText(static_cast<float>(sum), all); },
                chartScale(kind, all).unit(), all.results.Pl_ChartHelpBox);
        });
        return view;
    }

    /// A box with a button for each bar, the clicked one's grey, for copying its run into another. Unused,
    /// the box goes by itself after five seconds.
    void offerCopies(int from) {
        const Options runs = runOptions(workspace.project().storedRuns);
        if (runs.size() < 2) return;
        delete moveBox_;
        auto* box = new QFrame(this);
        box->setObjectName("Flyttaruta");
        box->setFrameShape(QFrame::Box);
        box->setAutoFillBackground(true);
        auto* layout = new QVBoxLayout(box);
        for (const Option& target : runs) {
            auto* button = new QPushButton(literalCaption(target.caption));
            button->setObjectName("Flytta" + QString::number(target.code - 1));
            button->setEnabled(target.code != from);
            connect(button, &QPushButton::clicked, this, [this, box, from, to = target.code] {
                box->deleteLater();
                Project project = workspace.project();
                copyStoredRun(project.storedRuns, from, to);
                workspace.amend(project);
                refresh();
            });
            layout->addWidget(button);
        }
        box->adjustSize();
        // Over the right of the chart, below the views.
        box->move(std::max(0, std::min(672, width() - box->width())), 128);
        box->show();
        box->raise();
        QTimer::singleShot(5000, box, &QObject::deleteLater);
        moveBox_ = box;
    }

    /// The figures with the building-rule panel directly under their table, at its left edge, so that the
    /// verdict is seen whole on the smallest screen.
    QWidget* figuresColumn() {
        auto* column = new QWidget;
        auto* layout = new QVBoxLayout(column);
        layout->setContentsMargins({});
        auto* rules = new RulePanel(workspace);
        bindings_.watch(rules, [rules] { rules->refresh(); });
        bindings_.showIf(rules, [this] { return window_.rulesReady(); });
        layout->addWidget(figuresPanel(bindings_, workspace, chosenSlot_, rules), 1);
        return column;
    }

    QWidget* siteLine() {
        QLabel* line =
            bindings_.label([this] { return "Klimatfil" + QString('\n') + workspace.climate().Name; });
        line->setObjectName("SiteShowLabel");
        line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        return line;
    }

    QWidget* bottomStrip() {
        auto* strip = new QWidget;
        auto* layout = new QHBoxLayout(strip);
        layout->setContentsMargins({});
        layout->addWidget(factsBox(bindings_, workspace), 1);
        return strip;
    }

    ResultsWindow& window_;
    Bindings bindings_;
    std::vector<std::pair<QWidget*, ViewTest>> parts_;  ///< each with the views that it belongs to
    int chosenSlot_ = 1;                                ///< the stored run that the table shows
};

namespace {

constexpr int twipsPerPixel = 15;
/// The progress frame on the cover, 480 twips from its left and 360 from its top.
constexpr QRect progressFrame{480 / twipsPerPixel, 360 / twipsPerPixel, 3495 / twipsPerPixel,
                              495 / twipsPerPixel};

}  // namespace

ResultsWindow::ResultsWindow(Workspace& workspace, QWidget* parent)
    : QWidget(parent), content_(std::make_unique<Content>(*this, workspace)), cover_(new QWidget(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(content_.get());

    cover_->setObjectName("HIDECALC");
    cover_->setAutoFillBackground(true);
    auto* frame = new QFrame(cover_);
    frame->setObjectName("CAVW");
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setGeometry(progressFrame);
    progress_ = progressBar("CAVWP", frame);
    // Once the first run is shown the cover is hidden, and later runs leave it so: where it would lie over
    // the head of the figures no one sees it.
    cover_->setGeometry(rect());
    cover_->raise();
    showProgress();

    refresh();
    QTimer::singleShot(refreshDelay, this, [this] { showCalculated(); });
    QTimer::singleShot(rulesDelay, this, [this] {
        rulesReady_ = true;
        refresh();
    });
}

ResultsWindow::~ResultsWindow() = default;

void ResultsWindow::refresh() {
    if (content_->language != currentLanguage()) {
        content_ = std::make_unique<Content>(*this, content_->workspace);
        layout()->addWidget(content_.get());
        cover_->raise();
    }
    content_->refresh();
    if (firstRunPending_)
        showProgress();
    else
        content_->workspace.clearRunCount();
}

void ResultsWindow::showCalculated() {
    firstRunPending_ = false;
    refresh();
    cover_->hide();
}

void ResultsWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (firstRunPending_) cover_->setGeometry(rect());
}

/// Half the frame for each run, less four twips: the two runs of a project's opening fill it.
void ResultsWindow::showProgress() {
    const int inside = 2 / twipsPerPixel;
    const double width = content_->workspace.runCount() / 2.0 * (progressFrame.width() * twipsPerPixel) - 4;
    progress_->setGeometry(inside, inside, std::max(0, roundToInt(width / twipsPerPixel)),
                           progressFrame.height() - 2 * inside);
}

void ResultsWindow::projectReplaced() { content_->chooser->forgetChoice(); }

void ResultsWindow::showView(ResultView view) {
    setView(content_->workspace.settings().results, view);
    if (view != ResultView::Duration) content_->durationChoicesShown = false;
    refresh();
}

void ResultsWindow::chooseDuration(DiagramKind kind, DayType dayType) {
    DurationDiagramSettings& chosen = content_->workspace.settings().duration;
    chosen.Pl_DiagramKind = kind;
    chosen.Pl_DiagramDayType = dayType;
    content_->durationChoicesShown = false;
    showView(ResultView::Duration);
}

void ResultsWindow::showDiagram(DiagramKind kind) {
    // The kind is drawn at once, and the choice of kind and day type stands open beside it.
    content_->workspace.settings().duration.Pl_DiagramKind = kind;
    content_->durationChoicesShown = true;
    showView(ResultView::Duration);
}

void ResultsWindow::editOptions() {
    const auto refresh = [window = QPointer(this)] {
        if (window) window->refresh();
    };
    // The options' OK lays the window out anew, and a question of the bar that stood is put away with it.
    const auto confirmed = [window = QPointer(this)] {
        if (!window) return;
        window->content_->chooser->putAway();
        window->refresh();
    };
    showResultOptions(window(), content_->workspace, confirmed, refresh);
}

void ResultsWindow::exportText() {
    Workspace& workspace = content_->workspace;
    Prompts prompts(this);
    if (!workspace.run()) return prompts.warn(Strings(17209));  // The calculation failed
    // A save dialog, which asks before it replaces a file, though it presets nothing.
    const QString path = prompts.fileToSave({}, {}, {});
    if (path.isEmpty()) return;
    workspace.settings().folders.remember(FileKind::Project, path);
    try {
        const QString text = OUT_Text(*workspace.run(), workspace.project(), workspace.projectPath(),
                                      workspace.start(), workspace.settings());
        writeFile(path, toAnsi(text + "\r\n"));
    } catch (const Error& error) {
        prompts.warn(error.message());
    }
}

void ResultsWindow::exportWorkbook() {
    Workspace& workspace = content_->workspace;
    const RedResultsWindow red(this);  // while the figures go out
    const Sheet sheet = figuresSheet(workspace.project(), workspace.projectPath(), workspace.settings());
    if (!workspace.settings().ExcelExportToClipboard) return ::exportWorkbook(this, workspace, {sheet});
    QApplication::clipboard()->setText(firstRunBlock(sheet));
}

void ResultsWindow::printTables() {
    Workspace& workspace = content_->workspace;
    // The first result table of the print selection: the run last chosen there, or every shown run, in the
    // units of this window's bar charts.
    const int chosen = workspace.settings().bars.StaplesprintX.at(0);
    const auto shown = static_cast<int>(shownRuns(workspace.project()).size());
    const SheetSources sources{workspace.project(),
                               workspace.run(),
                               workspace.climate(),
                               workspace.settings(),
                               &workspace.libraries(),
                               {ResultTableChoice{chosen >= 0 && chosen <= shown ? chosen : 0}},
                               workspace.rememberedRun(RememberedCurve::Balance),
                               workspace.rememberedRun(RememberedCurve::Room),
                               workspace.rememberedRun(RememberedCurve::FreeHeat)};
    // Printing in progress, over the window while the tables go out
    const OverlayPanel busy(this, "vsk", Strings(2757));
    // Each stored run's table is a document of its own, unless the print selection keeps all pages in one.
    const SheetChoice table{PrintedSheet::ResultTable, DayType::Workday, 0};
    if (workspace.windowChoices().Pl_Allsides) {
        print(this, workspace, selectionPrintout(sources, {table}));
        return;
    }
    for (const auto& tables : tablesApart(sources, table)) {
        SheetSources one = sources;
        one.tables = tables;
        if (!print(this, workspace, selectionPrintout(one, {table}))) return;
    }
}

RedResultsWindow::RedResultsWindow(const QWidget& mainWindow)
    : RedResultsWindow(childOfKind<ResultsWindow>(&mainWindow)) {}

RedResultsWindow::RedResultsWindow(ResultsWindow* results) : results_(results) {
    if (!results_) return;
    normal_ = results_->palette();
    filled_ = results_->autoFillBackground();
    QPalette red = normal_;
    red.setColor(QPalette::Window, QColor(255, 0, 0));
    results_->setPalette(red);
    results_->setAutoFillBackground(true);
    results_->repaint();
}

RedResultsWindow::~RedResultsWindow() {
    if (!results_) return;
    results_->setPalette(normal_);
    results_->setAutoFillBackground(filled_);
}
