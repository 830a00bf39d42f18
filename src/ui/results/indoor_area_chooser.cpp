#include "ui/results/indoor_area_chooser.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/settings/presentation_settings.h"
#include "core/texts.h"

IndoorAreaChooser::IndoorAreaChooser(DurationDiagramSettings& settings, std::function<void()> redraw,
                                     QWidget* parent)
    : QDialog(parent), settings_(settings), redraw_(std::move(redraw)) {
    setObjectName("ShowEnergy");
    setWindowTitle("DELYTOR");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(Strings(26621)));  // Choose an area of the diagram
    auto* group = new QButtonGroup(this);
    // Recovered energy, reheating in the heating coil, cooling in the cooling coil, reheating by radiators,
    // cooling of the building by the supply air
    for (int area = 0; area < 5; ++area) {
        auto* option = new QRadioButton(Strings(17810 + area));
        option->setObjectName(QString("Selection%1").arg(area));
        group->addButton(option, area);
        layout->addWidget(option);
    }
    connect(group, &QButtonGroup::idClicked, this, [this](int area) {
        settings_.Pl_MarkedArea = static_cast<std::int16_t>(area);
        redraw_();
    });
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(plainText(Strings(287)), QDialogButtonBox::RejectRole)
        ->setObjectName("OK_knapp");  // Cancel
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void IndoorAreaChooser::done(int result) {
    settings_.Pl_MarkedArea = -1;
    redraw_();
    QDialog::done(result);
}
