#include "ui/climate/climate_data_window.h"

#include <QEvent>
#include <QLabel>
#include <QTabWidget>

#include "core/texts.h"

QString climateDataHelp() {
    return QStringList{Strings(531), Strings(532), Strings(533), Strings(534)}.join("\n\n");
}

ClimateDataWindow::ClimateDataWindow(const ClimateClass& climate, const ClimateLibClass& libraries,
                                     QWidget* parent)
    : Dialog(Strings(536) + climate.Name + ')', parent, Buttons::Close),
      climate_(climate),
      sheet_(climate_, libraries) {
    setCaptions({}, Strings(15));  // Cancel
    QTabWidget* tabs = form().tabs();
    Form file = form().page(tabs, Strings(484));  // The present climate file
    sheet_.addClimateFile(file);
    sheet_.addDegreeHours(file.group(Strings(482)), degreeHours_);  // Degree hours of the measured data
    sheet_.addDesignStations(form().page(tabs, Strings(483)));      // Power dimensioning
    sheet_.addEnergyStations(form().page(tabs, Strings(487)));      // Energy calculation
    tabs->setTabVisible(1, sheet_.hasDesignStations());
    tabs->setCornerWidget(new QLabel(Strings(485)), Qt::TopLeftCorner);  // Show reference data for
    const QString title = windowTitle();
    connect(tabs, &QTabWidget::currentChanged, this,
            [this, title](int page) { setWindowTitle(page == 0 ? title : Strings(page == 1 ? 535 : 537)); });
    addHelp(climateDataHelp());
    tabs_ = tabs;
}

bool ClimateDataWindow::event(QEvent* event) {
    // Each time the window becomes active again it shows the present climate file.
    if (event->type() == QEvent::WindowActivate && tabs_) tabs_->setCurrentIndex(0);
    return Dialog::event(event);
}
