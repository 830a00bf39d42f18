/*
 * Offers five areas of a diagram as radio buttons and writes the choice straight into settings
 * that the caller owns. A click stores the button's index and calls the redraw callback while the
 * dialog stays open. Closing goes through done(), which stores -1 and redraws once more, so the
 * mark lasts no longer than the dialog.
 */
#include "ui/results/indoor/indoor_area_chooser.h"

#include <array>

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
    // The window's own words, the same in every language
    layout->addWidget(new QLabel("Välj delyta i diagrammet"));
    auto* group = new QButtonGroup(this);
    const std::array<QString, 5> areas{
        "Återvunnen energi", "Eftervärmning av tilluft i värmebatteri ", "Kylning av tilluft i kylbatteri",
        "Eftervärmning av tilluft i byggnaden mha radiator", "Kyleffekt på byggnad mha tilluft"};
    for (int area = 0; area < 5; ++area) {
        auto* option = new QRadioButton(areas[area]);
        option->setObjectName(QString("Selection%1").arg(area));
        // The id is the place in the list, so the order of the texts decides the number stored:
        // the third button stores 2.
        group->addButton(option, area);
        layout->addWidget(option);
    }
    connect(group, &QButtonGroup::idClicked, this, [this](int area) {
        settings_.Pl_MarkedArea = static_cast<std::int16_t>(area);
        redraw_();
    });
    auto* buttons = new QDialogButtonBox;
    buttons->addButton("&Avbryt", QDialogButtonBox::RejectRole)->setObjectName("OK_knapp");
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// QDialog's accept() and reject() both end here, so Cancel and Escape clear the mark too.
void IndoorAreaChooser::done(int result) {
    settings_.Pl_MarkedArea = -1;
    redraw_();
    QDialog::done(result);
}
