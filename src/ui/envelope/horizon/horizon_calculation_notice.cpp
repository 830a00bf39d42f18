/*
 * Builds a small progress window, moves the progress display of a window that has the same
 * controls, and brings a project's outdated horizon factors up to date before a calculation.
 * SetAct finds its controls by object name, so the names given in the constructor are what ties
 * the two together. workOutHorizons shows one notice per outdated horizon and does not move the
 * bar.
 */
#include "ui/envelope/horizon/horizon_calculation_notice.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/number_format.h"

#include "engine/prepare/derived_inputs.h"
#include "engine/prepare/shading_factors.h"
#include "project/project.h"

namespace {

// Hands back the pointer with its own type, so that a widget can be created, named and placed in
// one expression.
template <class Widget>
Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

}  // namespace

HorizonCalculationNotice::HorizonCalculationNotice(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("ShowShadinCalculation");
    setWindowTitle("Form2");
    auto* layout = new QVBoxLayout(this);
    NameLabel = named(new QLabel("Name"), "NameLabel");
    layout->addWidget(NameLabel);

    auto* progress = named(new QFrame, "Actvate");
    auto* progressLayout = new QHBoxLayout(progress);
    progressLayout->setContentsMargins({});
    progressLayout->addWidget(named(new QLabel("-"), "ActV"));
    auto* base = named(new QFrame, "ActvBase");
    base->setFrameStyle(QFrame::Box | QFrame::Plain);
    base->setMinimumSize(160, 16);
    // The bar is a child of the base but in no layout, so its width can be set freely. Its height
    // of 14 leaves one pixel above and below within the base's minimum of 16.
    auto* bar = named(new QFrame(base), "ActvC");
    bar->setGeometry(1, 1, 0, 14);  // nothing is worked out yet
    progressLayout->addWidget(base, 1);
    progressLayout->addWidget(named(new QPushButton(QString::fromUtf8("Stopp")), "Stop"));
    layout->addWidget(progress);

    auto* manualMode = named(new QWidget, "ManualMode");
    auto* manualLayout = new QVBoxLayout(manualMode);
    manualLayout->setContentsMargins({});
    manualLayout->addWidget(
        named(new QCheckBox(QString::fromUtf8("Manuell inmatning av solfaktorer")), "Manual"));
    manualLayout->addWidget(named(new QCheckBox(QString::fromUtf8("Högupplöst beräkning")), "HighDef"));
    layout->addWidget(manualMode);
}

void SetAct(QWidget& window, float position, std::int16_t& ActSteps) {
    // A control that is not found is null, and its part of the update is skipped.
    auto* display = window.findChild<QWidget*>("Actvate");
    auto* step = window.findChild<QLabel*>("ActV");
    auto* base = window.findChild<QWidget*>("ActvBase");
    auto* bar = window.findChild<QWidget*>("ActvC");
    if (position <= 0) {
        // The negated position is the number of steps: -10 stores 10, while 0 stores 0 and makes
        // each later step fill the bar.
        ActSteps = static_cast<std::int16_t>(std::nearbyint(-position));
        if (display) display->setVisible(true);
        if (bar) bar->resize(0, bar->height());
    } else if (position == 256) {
        if (display) display->setVisible(false);
    } else {
        if (step) step->setText(formatNumber(position, u"0.000"));
        if (bar && base) {
            // The check avoids a division by zero. With 10 steps, position 4 gives 0.4, which is
            // 64 pixels of a base 160 wide.
            const float share = ActSteps == 0 ? 1.0f : position / static_cast<float>(ActSteps);
            bar->resize(static_cast<int>(std::lround(base->width() * share)), bar->height());
        }
    }
    // Handlers of the user's clicks and keys can run in here, before the caller goes on.
    QCoreApplication::processEvents();
}

void workOutHorizons(Project& project, float latitude, QWidget* parent) {
    // Both answers are taken before either horizon is changed.
    const StaleHorizons stale = staleHorizons(project, latitude);
    const auto workOut = [&](ShadingFactor& horizon, const char* text) {
        HorizonCalculationNotice notice(parent);
        notice.NameLabel->setText(QString::fromUtf8(text));
        notice.show();
        // Painted now: the factors are worked out before any event is let through.
        QCoreApplication::sendPostedEvents(&notice);
        notice.repaint();
        // Changes the project's horizon in place and blocks until done; the notice then closes as
        // it leaves scope.
        updateShadingFactors(horizon, latitude);
    };
    if (stale.building) workOut(project.buildingHorizon, "Beräkning av horisontskuggning");
    if (stale.collectors) workOut(project.collectorHorizon, "Beräkning av horisontskuggning för solfångare");
}
