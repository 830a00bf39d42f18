#include "ui/shell/welcome_panel.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "results/figures/result_view.h"
#include "ui/shell/main_window.h"

namespace {

constexpr double twipsPerPixel = 15;
constexpr QSizeF choicesSize{9525, 6645};   // twips
constexpr QSizeF pictureArea{11760, 5775};  // twips

double placed(double panel, double frame, double kept) {
    if (frame + kept < panel) return kept + (panel - kept - frame) / 2;
    return panel > frame ? panel - frame : 0;
}

}  // namespace

Presentation presentationOf(const ResultSettings& settings) {
    const bool duration = viewOf(settings) == ResultView::Duration;
    if (figuresShown(settings))
        return duration ? Presentation::FiguresAndDuration : Presentation::FiguresAndBars;
    return duration ? Presentation::Duration : Presentation::Bars;
}

void setPresentation(ResultSettings& settings, Presentation presentation) {
    using enum Presentation;
    const bool duration = presentation == Duration || presentation == FiguresAndDuration;
    const bool powerBars = viewOf(settings) == ResultView::PowerBars;
    setView(settings, duration    ? ResultView::Duration
                      : powerBars ? ResultView::PowerBars
                                  : ResultView::EnergyBars);
    setFiguresShown(settings, presentation == FiguresAndDuration || presentation == FiguresAndBars);
}

QPointF welcomeFramePlace(QSizeF panel, QSizeF frame) {
    return {placed(panel.width(), frame.width(), pictureArea.width()),
            placed(panel.height(), frame.height(), pictureArea.height())};
}

WelcomePanel::WelcomePanel(QMainWindow& window, ProgramSettings& settings, std::function<void()> relayout)
    : QWidget(&window),
      window_(window),
      menus_(window.menuBar()),
      settings_(settings),
      relayout_(std::move(relayout)),
      frame_(new QWidget(this)) {
    setObjectName("welcome");
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    frame_->setObjectName("FR");
    frame_->setAutoFillBackground(true);
    frame_->setPalette(QPalette(QColor(255, 224, 192)));
    frame_->setFixedSize((choicesSize / twipsPerPixel).toSize());

    auto* column = new QVBoxLayout(frame_);
    auto* heading = new QLabel(Strings(1278), frame_);  // Choose how results are to be presented
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSize(12);
    heading->setFont(bold);
    heading->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    column->addWidget(heading);
    auto* grid = new QGridLayout;
    const int captions[] = {5209, 5210, 7035, 7036};  // Duration, bars, and each with figures
    for (int place = 0; place < 4; ++place) {
        auto* button = new QPushButton(Strings(captions[place]), frame_);
        button->setObjectName(QString("PrecentationMode%1").arg(place));
        button->setMinimumHeight(140);
        QFont large = button->font();
        large.setPointSize(12);
        button->setFont(large);
        connect(button, &QPushButton::clicked, this, [this, place] { choose(Presentation(place)); });
        grid->addWidget(button, place / 2, place % 2);
        choices_ << button;
    }
    column->addLayout(grid, 1);
    keep_ = new QCheckBox(Strings(7034), frame_);  // Use this at the next start
    keep_->setObjectName("Precentation_Mode_Select");
    keep_->setStyleSheet("color: rgb(128, 64, 0)");
    keep_->setChecked(settings.Precentation_Mode_Select);
    column->addWidget(keep_);

    showChoice(presentationOf(settings.results));
    menus_->setEnabled(false);
    window.installEventFilter(this);
    fitWindow();
}

WelcomePanel::~WelcomePanel() {
    if (menus_) menus_->setEnabled(true);
}

void WelcomePanel::choose(Presentation presentation) {
    showChoice(presentation);
    setPresentation(settings_.results, presentation);
    settings_.Precentation_Mode_Select = keep_->isChecked();
    menus_->setEnabled(true);
    relayout_();
    close();
    deleteLater();
}

bool WelcomePanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Resize) fitWindow();
    return QWidget::eventFilter(watched, event);
}

void WelcomePanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QPointF place = welcomeFramePlace(QSizeF(size()) * twipsPerPixel, choicesSize) / twipsPerPixel;
    frame_->move(place.toPoint());
}

void WelcomePanel::fitWindow() {
    const QWidget* inner = window_.centralWidget();
    setGeometry(inner ? inner->geometry() : window_.rect());
    raise();
}

void WelcomePanel::showChoice(Presentation presentation) {
    for (QPushButton* button : choices_)
        button->setStyleSheet(button == choices_[int(presentation)] ? "border: 6px solid rgb(255, 128, 128)"
                                                                    : "");
}

WelcomePanel* showWelcomePanel(MainWindow& window, ProgramSettings& settings) {
    if (settings.Precentation_Mode_Select) {  // the stored choice stands as it is
        window.refresh();
        return nullptr;
    }
    return openWelcomePanel(window, settings);
}

WelcomePanel* openWelcomePanel(MainWindow& window, ProgramSettings& settings) {
    auto* panel = new WelcomePanel(window, settings, [&window] { window.refresh(); });
    panel->show();
    return panel;
}
