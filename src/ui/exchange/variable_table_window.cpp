/*
 * Shows a scrolling cut of a run's values, four classes by six variables, and writes the variable
 * table to a text file. The two scroll bars and the constructor go through showClasses, which
 * stores the cut's corner and refills the grid from the session's current run. The file is built
 * from the run directly, so the scroll position has no effect on it.
 */
#include "ui/exchange/variable_table_window.h"

#include "core/texts.h"
#include "ui/kit/widgets.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include "core/number_format.h"
#include "exchange/variable_table.h"
#include "platform/paths.h"
#include "platform/text_files.h"
#include "results/class_variables.h"
#include "results/run.h"
#include "ui/exchange/exchange_session.h"
#include "ui/kit/workspace.h"

VariableTableWindow::VariableTableWindow(ExchangeSession& session, QWidget* parent)
    : Dialog(Strings(800), parent, Buttons::Ok), session_(session), grid_(new QTableWidget(5, 7)) {
    setModal(false);
    grid_->horizontalHeader()->setVisible(false);
    grid_->verticalHeader()->setVisible(false);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setWordWrap(true);
    auto* classes = named("VS", new QScrollBar(Qt::Vertical));
    // The bar gives the first of four classes, so its end at 46 brings classes 46 to 49 into view.
    classes->setRange(-50, 46);
    auto* variables = named("HS", new QScrollBar(Qt::Horizontal));
    // Six variables show from the bar's value on: at 35 they are 35 to 40. Setting the range also
    // lifts the bar from 0 to 1, where firstVariable_ starts.
    variables->setRange(1, 35);
    // Without a run the site's coldest class is the 0 that no run has set.
    const Run* run = session.workspace().run();
    // A coldest class of -60 would start the grid at -50, one of 48 at 46.
    firstClass_ = run ? std::clamp(run->statistics.classes().low, -50, 46) : 0;
    // Set before the signals are connected, so the grid is first filled by the explicit call
    // below.
    classes->setValue(firstClass_);
    classes->setMinimumHeight(150);
    auto* area = new QWidget;
    auto* layout = new QGridLayout(area);
    layout->setContentsMargins({});
    layout->addWidget(grid_, 0, 0);
    layout->addWidget(classes, 0, 1);
    layout->addWidget(variables, 1, 0);
    form().add(area, 1);
    // Each bar passes on the other's stored position, so moving one keeps the other axis in place.
    connect(classes, &QScrollBar::valueChanged, this,
            [this](int value) { showClasses(value, firstVariable_); });
    connect(variables, &QScrollBar::valueChanged, this,
            [this](int value) { showClasses(firstClass_, value); });
    addButton(Strings(801), [this] { toFile(); })->setObjectName("File");  // To a file
    addButton(Strings(48), [] {})->setObjectName("Copy");                  // Copy, which has no command
    setCaptions(Strings(286));                                             // OK closes the window
    showClasses(firstClass_, firstVariable_);
    grid_->setMinimumSize(900, 200);
}

void VariableTableWindow::showClasses(int firstClass, int firstVariable) {
    firstClass_ = std::min(firstClass, 46);
    firstVariable_ = firstVariable;
    // Fetched anew at each call, as the window is not modal and the run may change while it is
    // open. It can be null.
    const Run* run = session_.workspace().run();
    const auto put = [this](int row, int column, const QString& text) {
        // The table owns its items and deletes the one replaced.
        grid_->setItem(row, column, new QTableWidgetItem(text));
    };
    put(0, 0, Strings(811));  // Outdoors
    for (int j = 0; j < 6; ++j) put(0, j + 1, variableName(firstVariable_ + j, run));
    for (int n = 1; n <= 4; ++n) {
        const int c = firstClass_ + n - 1;
        // Classes are half degrees: class -49 reads -24.5, which an integer division would cut to
        // -24.
        put(n, 0, numberText(c / 2.0F));
        for (int j = 0; j < 6; ++j) put(n, j + 1, numberText(variableValue(firstVariable_ + j, c, run)));
    }
}

void VariableTableWindow::toFile() {
    const QString path = ProgramTempFolder() + "/QH5_VAR.TXT";
    writeLines(path, variableTableLines(session_.workspace().run()));
}
