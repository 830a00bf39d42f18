/*
 * Shows the sun's contribution found by the last calculation as a graph and prints chosen pages of
 * it. The lists, the ticks and the print panel are bound to choice_, pages_ and printPanel_, which
 * the drawing and the conditions read back. The run is fetched at each drawing and printing
 * instead of being kept, because there may be none.
 */
#include "ui/climate/solar_graph_window.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QResizeEvent>

#include "core/texts.h"
#include "project/project.h"
#include "results/run.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/print_command.h"
#include "ui/kit/workspace.h"

SolarGraphWindow::SolarGraphWindow(Workspace& workspace, QWidget* parent)
    // The window keeps its own Swedish words in every language.
    : Dialog("Solinstrålning vid olika utetemperaturer", parent, Buttons::Close), workspace_(workspace) {
    // Read once and copied into the drawing and the print action, which run after this constructor
    // has returned: an area changed while the window is open does not reach them.
    const float area = workspace.project().building.Bv_Totalyta;
    form().add(boundDrawing(bindings(),
                            [this, area](const Canvas& canvas) {
                                if (const Run* run = workspace_.run())
                                    drawSolarGraph(canvas, *run, area, choice_);
                            },
                            {620, 340}),
               1);
    QList<Form> side = form().columns({1, 1}, 0);
    Options surfaces;
    for (int surface : Range<0, 5>{}) surfaces << Option(surface, solarSurfaceName(surface));
    side[0].choice(QString("Väderstreck"), choice_.surface, surfaces).named("Vstr");
    side[0]
        .choice(QString("Väderstreck"), choice_.kind,
                {{SolarGraphChoice::Heat, "Värme i huset"},
                 {SolarGraphChoice::Total, "Total instrålning"},
                 {SolarGraphChoice::Direct, "Direkt instrålning"},
                 {SolarGraphChoice::Diffuse, "Diffus instrålning"}})
        .named("TypSolar");
    side[0]
        .choice(QString("Sort"), choice_.perArea,
                {{0, "Medeleffekt på dygnbasis [W]"}, {1, "Medeleffekt på dygnbasis per A-Temp [W/m²]"}})
        .named("sort")
        .visibleIf([this] { return choice_.kind == SolarGraphChoice::Heat; });

    // The pages to print, on a panel that the print button opens.
    Form panel = side[1].group();
    // The order is that of the page numbers handed to solarGraphPrintout(): the fourth box, the
    // facade to the east, is page 3.
    const char* const pageNames[6] = {
        "Alla väderstreck direkt och diffus strålning", "Direkt och diffus strålning mot horisontalplanet",
        "Direkt och diffus strålning mot söder fasad",  "Direkt och diffus strålning mot  öster fasad",
        "Direkt och diffus strålning mot väster fasad", "Direkt och diffus strålning mot norr fasad"};
    for (int page : Range<0, 5>{})
        panel.check(QString(pageNames[page]), pages_(page)).named(QString("PrintVal%1").arg(page));
    QPushButton* printDo = bindings().button(QString("Skriv ut"), [this, area] {
        if (const Run* run = workspace_.run())
            print(this, workspace_, solarGraphPrintout(*run, area, pages(), [] { QApplication::beep(); }));
        // The panel closes whether or not there was a run to print; the ticks stay for the next
        // time.
        printPanel_ = false;
    });
    printDo->setObjectName("PrintDo");
    bindings().enableIf(printDo, [this] { return !pages().isEmpty() && workspace_.run(); });
    QPushButton* printCancel = bindings().button(QString("Avbryt"), [this] { printPanel_ = false; });
    printCancel->setObjectName("PrintCancel");
    panel.line({printDo, printCancel});
    panel.visibleIf([this] { return printPanel_; });
    addButton(QString("Skriv ut"), [this] { printPanel_ = true; })->setObjectName("Print");
    // This one closes the window, while the panel's button of the same name just hides the panel.
    buttonBox()->button(QDialogButtonBox::Close)->setText("Avbryt");
}

void SolarGraphWindow::resizeEvent(QResizeEvent* event) {
    Dialog::resizeEvent(event);
    // Qt also sends a resize event when the window is first shown, so a choice set through
    // choice() before that is lost. The ticked pages and an open panel are kept.
    choice_ = {};
    refresh();
}

QList<int> SolarGraphWindow::pages() const {
    QList<int> ticked;
    // Gives the pages in rising order, however they were ticked; an empty list disables the
    // panel's print button.
    for (int page : Range<0, 5>{})
        if (pages_(page)) ticked << page;
    return ticked;
}
