/*
 * Leads the user through two panels of one stacked widget: first how to begin, then what to call
 * the result. Both ways of beginning meet in askName, which records the choice and turns to the
 * naming panel. OK there keeps the typed text and accepts; the caller then reads the name and the
 * source from the dialog while it still exists.
 */
#include "ui/loads/schedule/new_schedule_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/texts.h"
#include "project/hvac/schedule_editing.h"
#include "ui/loads/schedule/schedule_fields.h"

NewScheduleDialog::NewScheduleDialog(const std::vector<Shema>& templates, QWidget* parent)
    : Dialog(Strings(2259), parent, Buttons::Close), templates_(templates) {  // New schedule
    // The panels bring their own Cancel and OK, so the dialog's own buttons stay out of sight.
    buttonBox()->hide();
    panels_ = new QStackedWidget;

    auto* choice = new QWidget;
    auto* ways = new QVBoxLayout(choice);
    ways->setContentsMargins({});
    ways->addWidget(new QLabel(Strings(2223)));    // Choose how you want to create a new schedule!
    ways->addWidget(new QLabel(Strings(2222)));    // either
    auto* blank = new QPushButton(Strings(2220));  // Create a blank pattern
    blank->setObjectName("New_sced_frame_new");
    blank->setAutoDefault(false);
    ways->addWidget(blank, 0, Qt::AlignLeft);
    ways->addWidget(new QLabel(Strings(2221)));  // or a copy of an existing one
    auto* list = new QListWidget;
    list->setObjectName("New_sced_frame_lista");
    for (const Shema& schedule : templates) list->addItem(schedule.Namn);
    list->setMaximumHeight(8 * list->fontMetrics().lineSpacing());
    ways->addWidget(list);
    auto* cancel = new QPushButton(Strings(558));  // Cancel
    cancel->setObjectName("New_sced_frame_cancel");
    cancel->setAutoDefault(false);
    ways->addWidget(cancel, 0, Qt::AlignRight);
    panels_->addWidget(choice);

    auto* naming = new QWidget;
    auto* row = new QHBoxLayout(naming);
    row->setContentsMargins({});
    auto* name = new QLineEdit;
    name->setObjectName("New_sced_newname_in");
    auto* ok = new QPushButton(Strings(596));  // OK
    ok->setObjectName("New_sced_newname_ok");
    row->addWidget(name, 1);
    row->addWidget(ok);
    row->setAlignment(Qt::AlignTop);
    panels_->addWidget(naming);
    form().add(panels_, 1);

    connect(blank, &QPushButton::clicked, this, [this, name] { askName(-1, newScheduleName(name->text())); });
    // The list is filled in the order of the templates, so a row is also an index into templates_;
    // sorting the list would break that.
    connect(list, &QListWidget::itemClicked, this,
            [this, list](QListWidgetItem* item) { askName(list->row(item), item->text()); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, [this, name] {
        name_ = name->text();
        accept();
    });
    connect(name, &QLineEdit::returnPressed, ok, &QPushButton::click);
}

void NewScheduleDialog::askName(int source, const QString& proposal) {
    source_ = source;
    panels_->setCurrentIndex(1);
    // Found by its object name, which must match the one set in the constructor.
    auto* name = panels_->findChild<QLineEdit*>("New_sced_newname_in");
    name->setText(proposal);
    name->selectAll();
    name->setFocus();
}

// Points into the dialog's own copy, so it must not outlive the dialog. With three templates, 0 to
// 2 give one, while -1 gives null.
const Shema* NewScheduleDialog::source() const {
    return source_ >= 0 && source_ < std::ssize(templates_) ? &templates_[source_] : nullptr;
}

QString NewScheduleDialog::name() const { return uniqueName(name_, templates_); }
