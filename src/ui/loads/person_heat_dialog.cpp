#include "ui/loads/person_heat_dialog.h"

#include <algorithm>
#include <array>

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTreeWidget>

#include "core/number_input.h"
#include "core/texts.h"
#include "project/library/libraries.h"
#include "project/project.h"
#include "ui/kit/workspace.h"

namespace {

constexpr int mostEntries = 100;

}  // namespace

PersonHeatDialog::PersonHeatDialog(const QList<PeopleEntry>& people, QWidget* parent, bool schedulesAssigned)
    : Dialog(Strings(2169), parent), people_(people.mid(0, mostEntries)) {  // Heat given off by persons
    form().note(Strings(30552));  // People give off different amounts of heat …
    // The activities and their heat stand in two lists that go row for row, under one scroll bar.
    auto* table = new QWidget;
    auto* grid = new QGridLayout(table);
    grid->setContentsMargins({});
    grid->setVerticalSpacing(2);
    grid->addWidget(new QLabel(Strings(2174)), 0, 0);  // Activity
    grid->addWidget(new QLabel(Strings(2175)), 0, 1);  // Approximate heat given off
    grid->addWidget(new QLabel("[W]"), 1, 1);
    for (int column = 0; column < 2; ++column) {
        auto* list = new QTreeWidget;
        list->setObjectName("List" + QString::number(column));
        list->setHeaderHidden(true);
        list->setRootIsDecorated(false);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->addWidget(list, 2, column);
        lists_[column] = list;
        // A row chosen by the mouse or the keys, not the row that the focus alone marks
        connect(list, &QTreeWidget::itemSelectionChanged, this, [this, list] {
            const QList<QTreeWidgetItem*> selected = list->selectedItems();
            if (selected.isEmpty()) return;
            const int row = list->indexOfTopLevelItem(selected.first());
            for (QTreeWidget* each : lists_) {
                const QSignalBlocker blocked(each);
                each->setCurrentItem(each->topLevelItem(row));
            }
            chosen_ = first_ + row;
            clicked_ = true;
            refresh();
        });
    }
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    const auto count = static_cast<int>(people_.size());
    scroll_ = new QScrollBar(Qt::Vertical);
    scroll_->setObjectName("Scroll");
    // From the eighth entry on the bar steps through them; with fewer it stands at their end, out of sight.
    scroll_->setRange(0, count > shownRows - 1 ? count - (shownRows - 1) : count);
    scroll_->setValue(count > shownRows - 1 ? 0 : count);
    scroll_->setVisible(count > shownRows - 1);
    grid->addWidget(scroll_, 2, 2);
    fillFrom(0);
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int first) { fillFrom(first); });
    // Eight rows at a time, once the lists hold their rows
    bindings().watch(table, [this] {
        for (QTreeWidget* list : lists_)
            if (const int row = list->sizeHintForRow(0); row > 0)
                list->setFixedHeight(shownRows * row + 2 * list->frameWidth());
    });
    form().add(table);
    QWidget* dash = form().note("-").control();
    // This counts only where the heat from persons is given as their number …
    QWidget* note = form().note(Strings(30551)).control();
    auto* schedulesBox = new QFrame;
    schedulesBox->setObjectName("Shema");
    schedulesBox->setFrameShape(QFrame::Box);
    form().add(schedulesBox);
    // The box holds nothing; where it is shown, it takes the place of the dash and the note.
    dash->setVisible(!schedulesAssigned);
    note->setVisible(!schedulesAssigned);
    schedulesBox->setVisible(schedulesAssigned);
    schedulesBox->setMinimumHeight(schedulesAssigned ? note->sizeHint().height() : 0);
    QPushButton* ok = buttonBox()->button(QDialogButtonBox::Ok);
    ok->setText(Strings(30550));  // Use the value
    // Once a row has been chosen; a row scrolled away is no longer chosen.
    bindings().enableIf(ok, [this] { return clicked_; });
}

void PersonHeatDialog::fillFrom(int first) {
    first_ = first;
    chosen_ = -1;
    for (int column = 0; column < 2; ++column) {
        QTreeWidget* list = lists_[column];
        const QSignalBlocker blocked(list);
        list->clear();
        for (int entry = first; entry < std::min(first + shownRows, static_cast<int>(people_.size()));
             ++entry) {
            const PeopleEntry& person = people_[entry];
            list->addTopLevelItem(new QTreeWidgetItem({column == 0 ? person.Name : person.HeatText}));
        }
    }
}

bool PersonHeatDialog::confirm() {
    // A float holds no more than about 3.4e38, and a larger double would not become one.
    heat_ =
        chosen_ >= 0 ? static_cast<float>(std::clamp(TextToValue(people_[chosen_].HeatText), -1e9, 1e9)) : 0;
    if (heat_ > 0) return true;
    prompts().withoutIcon().warn(Strings(30553));  // The value 0 cannot be used
    return false;
}

void choosePersonHeat(QWidget* parent, Workspace& workspace) {
    const QList<PeopleEntry>& people = workspace.libraries().PeopleList;
    if (people.isEmpty()) return;  // nothing to choose from
    // Any schedule of the fan or a load kind on the day type in force
    bool schedulesAssigned = false;
    for (const auto& [key, schedule] : workspace.project().schedules.all())
        schedulesAssigned |= key.dayType == DayType::Workday && key.kind != ScheduleKind::ExtraLoad;
    PersonHeatDialog dialog(people, parent, schedulesAssigned);
    if (dialog.exec() != QDialog::Accepted) return;
    Project project = workspace.project();
    project.loads.Lv_PersonVärmeValue = dialog.heat();
    // The results window asks which bar the run goes into.
    workspace.requestStapleChoice();
    workspace.commit(project, Strings(23040));  // List of heat from persons
}
