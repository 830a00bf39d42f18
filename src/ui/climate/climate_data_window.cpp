#include "ui/climate/climate_data_window.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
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
    // Three views, each with a bar of buttons that shows the other two; without design stations the file's
    // view does not offer that view, while the energy view still leads to its empty page.
    QTabWidget* tabs = form().tabs();
    tabs->tabBar()->hide();
    // The buttons are numbered as the views' buttons always were: 0 and 2 on the file's view, 3 and 1 on the
    // design view, 4 and 5 on the energy view.
    const auto bar = [this, tabs](Form page, std::pair<int, int> first, std::pair<int, int> second) {
        QList<QWidget*> items{new QLabel(Strings(485))};  // Show reference data for
        // The present climate file, Power dimensioning, Energy calculation
        constexpr int captions[] = {484, 483, 487};
        for (const auto& [number, view] : {first, second}) {
            auto* button = new QPushButton(Strings(captions[view]));
            button->setObjectName("Mode" + QString::number(number));
            button->setVisible(number != 0 || sheet_.hasDesignStations());
            connect(button, &QPushButton::clicked, tabs,
                    [tabs, view = view] { tabs->setCurrentIndex(view); });
            items << button;
        }
        page.line(items);
    };
    Form file = form().page(tabs, Strings(484));
    bar(file, {0, 1}, {2, 2});
    sheet_.addClimateFile(file);
    sheet_.addDegreeHours(file.group(Strings(482)), degreeHours_);  // Degree hours of the measured data
    Form design = form().page(tabs, Strings(483));
    bar(design, {3, 2}, {1, 0});
    sheet_.addDesignStations(design);
    Form energy = form().page(tabs, Strings(487));
    bar(energy, {4, 0}, {5, 1});
    sheet_.addEnergyStations(energy);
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
