#include "ui/results/window/run_names.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/texts.h"
#include "project/project.h"
#include "ui/kit/children_of_kind.h"
#include "ui/kit/workspace.h"

QString runCaption(const StoredRuns& runs, int slot) { return runs.slot(slot).name; }

Options runOptions(const StoredRuns& runs) {
    Options options;
    for (int slot = 1; slot <= runs.StaplesPropNrOfCol; ++slot)
        options << Option(slot, runCaption(runs, slot));
    return options;
}

void addNameFields(Form form, StoredRuns& runs, const std::function<bool(int slot)>& isNamedByProgram) {
    for (int slot : StoredRunSlots{})
        form.text(Strings(17205).arg(slot), runs.slot(slot).name)  // Bar %1
            .named("name" + QString::number(slot))
            .enabledIf([=] { return !isNamedByProgram || !isNamedByProgram(slot); })
            .visibleIf([&runs, slot] { return slot <= runs.StaplesPropNrOfCol; });
}

namespace {

/// Where the panel of names begins below the top of the window it covers: under the views' buttons.
constexpr int belowTheViews = 31;

/// The names of the shown slots over the whole window below its views. What is typed goes into the list
/// alone; Ok names the runs by it, Cancel leaves them as they were.
class RunNamesPanel : public QFrame {
public:
    RunNamesPanel(QWidget& host, Workspace& workspace, int chosen)
        : QFrame(&host), host_(host), workspace_(workspace), runs_(workspace.project().storedRuns) {
        setObjectName("EditNameBase");
        setFrameShape(QFrame::Box);
        setAutoFillBackground(true);
        auto* layout = new QVBoxLayout(this);
        auto* caption = new QLabel("-");
        caption->setObjectName("EditName_Desc");
        auto* name = new QLineEdit;
        name->setObjectName("EditName_Text");
        auto* list = new QListWidget;
        list->setObjectName("EditName_List");
        for (int slot = 1; slot <= runs_.StaplesPropNrOfCol; ++slot) list->addItem(runs_.slot(slot).name);
        // Choosing an entry only shows it; what the user types goes into the entry chosen.
        connect(list, &QListWidget::currentRowChanged, this, [this, caption, name](int row) {
            caption->setText("Ändra namn på stapel nr " + QString::number(row + 1));
            name->setText(row >= 0 ? runs_.slot(row + 1).name : QString());
        });
        connect(name, &QLineEdit::textEdited, this, [this, list](const QString& text) {
            const int row = list->currentRow();
            if (row < 0) return;
            runs_.slot(row + 1).name = text;
            list->item(row)->setText(text);
        });
        auto* ok = new QPushButton(Strings(23226));  // Ok
        ok->setObjectName("EditName_Ok");
        connect(ok, &QPushButton::clicked, this, [this] {
            Project project = workspace_.project();
            for (int slot = 1; slot <= runs_.StaplesPropNrOfCol; ++slot)
                project.storedRuns.slot(slot).name = runs_.slot(slot).name;
            close();
            workspace_.amend(project);
        });
        auto* cancel = new QPushButton(Strings(23222));  // Cancel
        cancel->setObjectName("EditName_Cancel");
        connect(cancel, &QPushButton::clicked, this, &QWidget::close);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        layout->addWidget(caption);
        layout->addWidget(name);
        layout->addWidget(list, 1);
        layout->addLayout(buttons);
        setAttribute(Qt::WA_DeleteOnClose);
        host.installEventFilter(this);
        fit();
        list->setCurrentRow(std::clamp<int>(chosen, 1, std::max<int>(1, runs_.StaplesPropNrOfCol)) - 1);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &host_ && event->type() == QEvent::Resize) fit();
        return QFrame::eventFilter(watched, event);
    }

private:
    void fit() { setGeometry(0, belowTheViews, host_.width(), std::max(0, host_.height() - belowTheViews)); }

    QWidget& host_;
    Workspace& workspace_;
    StoredRuns runs_;  ///< the names as they are typed
};

}  // namespace

void renameRuns(QWidget* within, Workspace& workspace, int chosen) {
    // One panel at a time: a second right click brings the one open to the front.
    if (auto* open = childOfKind<RunNamesPanel>(within, QString(), Qt::FindDirectChildrenOnly))
        return open->raise();
    auto* panel = new RunNamesPanel(*within, workspace, chosen);
    panel->show();
    panel->raise();
}
