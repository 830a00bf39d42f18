#include "ui/climate/solar_graph_window.h"

#include "core/texts.h"
#include "project/project.h"
#include "results/run.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/print_command.h"
#include "ui/kit/workspace.h"

SolarGraphWindow::SolarGraphWindow(Workspace& workspace, QWidget* parent)
    : Dialog(Strings(27700), parent, Buttons::Close), workspace_(workspace) {
    const float area = workspace.project().building.Bv_Totalyta;
    form().add(boundDrawing(bindings(),
                            [this, area](const Canvas& canvas) {
                                if (const Run* run = workspace_.run())
                                    drawSolarGraph(canvas, *run, area, choice_);
                            },
                            {620, 340}),
               1);
    if (!workspace.run()) form().note(Strings(27689));
    QList<Form> side = form().columns({1, 1}, 0);
    side[0]
        .choice(Strings(27701), choice_.surface,
                {{0, Strings(27690)},
                 {1, Strings(620)},
                 {2, Strings(618)},
                 {3, Strings(619)},
                 {4, Strings(617)},
                 {5, Strings(27691)}})  // Direction
        .named("surface");
    side[0]
        .choice(Strings(27702), choice_.kind,
                {{SolarGraphChoice::Heat, Strings(27703)},
                 {SolarGraphChoice::Total, Strings(27704)},
                 {SolarGraphChoice::Direct, Strings(27705)},
                 {SolarGraphChoice::Diffuse, Strings(27706)}})
        .named("kind");
    side[0]
        .choice(Strings(27707), choice_.perArea, {{0, Strings(27708)}, {1, Strings(27709)}})  // Unit
        .named("unit")
        .visibleIf([this] { return choice_.kind == SolarGraphChoice::Heat; });
    Form print = side[1].group(Strings(27710));  // Pages to print
    for (int page : Range<0, 5>{})
        print.check(Strings(27711 + page), pages_(page)).named(QString("page%1").arg(page));
    QPushButton* button = addPrintButton(*this, workspace, [this, area](PrintJob& job) {
        if (const Run* run = workspace_.run()) solarGraphPrintout(*run, area, pages())(job);
    });
    bindings().enableIf(button, [this] { return !pages().isEmpty() && workspace_.run(); });
}

QList<int> SolarGraphWindow::pages() const {
    QList<int> ticked;
    for (int page : Range<0, 5>{})
        if (pages_(page)) ticked << page;
    return ticked;
}
