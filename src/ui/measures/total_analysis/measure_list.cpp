/*
 * Shows the working package's measures as rows and lets the user add, change, copy, remove, count
 * and reorder them. Outside sort mode the rows are derived from the package by show(), which the
 * constructor registers with the bindings. In sort mode two vectors of places hold what each list
 * shows, and the package keeps its order until endSorting() applies the new one. Rows are
 * therefore never edited in the widgets: a change goes to the package or the vectors, and show()
 * brings the lists in step.
 */
#include "ui/measures/total_analysis/measure_list.h"

#include <QApplication>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <numeric>

#include "core/texts.h"
#include "project/measures/package_maintenance.h"
#include "ui/kit/prompts.h"
#include "ui/kit/widgets.h"

// Serves as both lists. A drag carries only text, and a drop only hands that text to its callback;
// the widget itself moves no row.
class MeasureList::SortList : public QListWidget {
public:
    explicit SortList(std::function<void(const QString& text)> dropped) : dropped_(std::move(dropped)) {
        setSelectionMode(ExtendedSelection);
        setDragEnabled(true);
        setAcceptDrops(true);
        setDragDropMode(DragDrop);
        setDefaultDropAction(Qt::MoveAction);
    }

protected:
    /// Coming into focus chooses no row: a row is chosen by the user, with the mouse or the arrow keys.
    void focusInEvent(QFocusEvent* event) override {
        // Without a current row the base class would make the first one current. The blocker keeps
        // currentRowChanged from being emitted for that, which would show the row buttons, and
        // afterwards the current row is taken away again.
        if (currentRow() >= 0) return QListWidget::focusInEvent(event);
        const QSignalBlocker quiet(this);
        QListWidget::focusInEvent(event);
        selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
    }
    QStringList mimeTypes() const override { return {"text/plain"}; }
    // Takes the text of the current row even when several rows are selected, so one drag stands
    // for one row.
    QMimeData* mimeData(const QList<QListWidgetItem*>&) const override {
        auto* data = new QMimeData;
        if (currentItem()) data->setText(currentItem()->text());
        return data;
    }
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    void dragEnterEvent(QDragEnterEvent* event) override { event->acceptProposedAction(); }
    void dragMoveEvent(QDragMoveEvent* event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent* event) override {
        // If the drop were reported as a move, the view the drag started from would delete its
        // selected rows, behind the back of the place vectors.
        event->setDropAction(Qt::IgnoreAction);  // The list moves the row itself.
        event->accept();
        // A drop without text passes an empty string, which MeasureList::dropped() refuses.
        dropped_(event->mimeData()->hasText() ? event->mimeData()->text() : QString());
    }

private:
    std::function<void(const QString& text)> dropped_;
};

// Keeps references to the package and the bindings, so both must outlive the widget.
MeasureList::MeasureList(TotalAnalysClass& package, Bindings& bindings, Actions actions, QWidget* parent)
    : QWidget(parent), package_(package), bindings_(bindings), actions_(std::move(actions)) {
    // The callback reads rows_ when a drop comes, not now, while the member is still being set.
    rows_ = named("MeasureList", new SortList([this](const QString& text) { dropped(rows_, text); }));
    newRows_ =
        named("ÅtgärderList_To", new SortList([this](const QString& text) { dropped(newRows_, text); }));
    rows_->setMinimumWidth(fontMetrics().averageCharWidth() * 75);
    newRows_->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    count_ = named("AntalÅtgärder", new QLineEdit);
    count_->setMaximumWidth(fontMetrics().averageCharWidth() * 8);
    count_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);  // as every number field
    // textEdited is emitted for the user's typing and not for setText(), so show() can rewrite the
    // box without coming back here. The flag is set before the edit, so that a refresh during it
    // already leaves the half-typed text alone.
    connect(count_, &QLineEdit::textEdited, this, [this](const QString& text) {
        typingCount_ = true;
        bindings_.edit(count_, [&] { applyCount(text); });
    });
    // With the typing over, the refresh puts the plain count in place of what was typed.
    connect(count_, &QLineEdit::editingFinished, this, [this] {
        typingCount_ = false;
        bindings_.refresh();
    });
    connect(rows_, &QListWidget::itemDoubleClicked, this, [this] {
        if (!sorting_ && actions_.edit && current() > 0) actions_.edit(current(), false);
    });
    // Choosing a row shows the buttons that act on it, and choosing none hides them; a refill of the list
    // leaves them as they are, though it leaves no row chosen.
    connect(rows_, &QListWidget::currentRowChanged, this, [this](int row) {
        // showRows() blocks the list's signals while it refills, which is why a refill does not
        // get here.
        editShown_ = rowButtonsShown_ = row >= 0;
        bindings_.refresh();
    });
    auto* add = bindings.button(
        Strings(28511),
        [this] {  // Add
            // A new measure gets the place after the last: with 4 measures the editor is opened
            // for place 5.
            actions_.edit(package_.AntalÅtgärder() + 1, true);
        },
        [this] { return actions_.edit && package_.AntalÅtgärder() < TotalAnalysClass::maxMeasures; });
    auto* remove = bindings.button(Strings(28512), [this] { this->remove(); });  // Remove
    auto* sort = bindings.button(Strings(28513), [this] { startSorting(); });    // Sort
    auto* edit = bindings.button(
        Strings(28514),
        [this] {  // Change
            // The button can be visible with no row chosen, after a refill or after sorting, and a
            // click then does nothing.
            if (current() > 0) actions_.edit(current(), false);
        },
        [this] { return bool(actions_.edit); });
    auto* clone = bindings.button(
        Strings(28515), [this] { copy(); }, [this] {  // Make a copy
            return package_.AntalÅtgärder() < TotalAnalysClass::maxMeasures;
        });
    auto* putIn = bindings.button(
        Strings(28516),
        [this] {  // Put this one into the building
            actions_.putIntoBuilding(current());
        },
        [this] { return bool(actions_.putIntoBuilding); });
    for (auto [button, name] : {std::pair{add, "Add"},
                                {remove, "Delete"},
                                {sort, "sort"},
                                {edit, "Edit"},
                                {clone, "Clone_Command"},
                                {putIn, "PotIn"}})
        named(name, button);
    for (QWidget* hideable : {add, remove, sort, edit, clone, putIn}) mayHide(hideable);
    bindings.showIf(add, [this] { return !sorting_; });
    bindings.showIf(remove, [this] { return !sorting_; });
    bindings.showIf(sort, [this] { return !sorting_; });
    // "Change" has a flag of its own because endSorting() turns on that button alone; the copy and
    // put-in buttons follow the choice of a row.
    bindings.showIf(edit, [this] { return !sorting_ && editShown_; });
    for (QWidget* rowButton : {clone, putIn})
        bindings.showIf(rowButton, [this] { return !sorting_ && rowButtonsShown_; });
    bindings.watch(sort, [this, sort] {
        QFont font = sort->font();
        font.setBold(sorting_);
        sort->setFont(font);
    });

    auto* useAll = named("UseAllMeasures", new QCheckBox(Strings(28518)));  // Take all measures
    connect(useAll, &QCheckBox::clicked, this,
            [this](bool ticked) { package_.UseAllMeasure = ticked ? 1 : 0; });

    auto* sortFrame = named("SortFrame", new QWidget);
    mayHide(sortFrame);
    bindings.showIf(sortFrame, [this] { return sorting_; });
    auto* toNew = named("CommandMove0", new QPushButton(">"));
    auto* back = named("CommandMove1", new QPushButton("<"));
    // Row r of a list shows entry r of its vector, so the list and the vector given as the source
    // must belong together. The other button passes the opposite pair.
    connect(toNew, &QPushButton::clicked, this,
            [this] { bindings_.edit(this, [this] { move(currentPlaces_, rows_, newPlaces_); }); });
    connect(back, &QPushButton::clicked, this,
            [this] { bindings_.edit(this, [this] { move(newPlaces_, newRows_, currentPlaces_); }); });
    auto* sortOk = named("SortOk", bindings.button(Strings(16), [this] { endSorting(true); }));  // OK
    auto* sortCancel =
        named("CommandCancel", bindings.button(Strings(23227), [this] { endSorting(false); }));  // Avbryt
    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(toNew);
    arrows->addWidget(back);
    arrows->addStretch();
    auto* sortLayout = new QGridLayout(sortFrame);
    sortLayout->setContentsMargins({});
    sortLayout->addLayout(arrows, 1, 0);
    sortLayout->addWidget(headingLabel(Strings(28519)), 0, 1);  // New order
    sortLayout->addWidget(newRows_, 1, 1);
    auto* sortButtons = new QHBoxLayout;
    sortButtons->addStretch();
    sortButtons->addWidget(sortOk);
    sortButtons->addWidget(sortCancel);
    sortLayout->addLayout(sortButtons, 2, 1);

    auto* heading = headingLabel(Strings(28510));   // Measures
    auto* countLabel = new QLabel(Strings(28517));  // Number
    countLabel->setBuddy(count_);
    auto* buttons = new QVBoxLayout;
    for (QWidget* button : {add, edit, clone, remove, sort, putIn}) buttons->addWidget(button);
    buttons->addStretch();
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(countLabel);
    countRow->addWidget(count_);
    countRow->addSpacing(20);
    countRow->addWidget(useAll);
    countRow->addStretch();

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(heading, 0, 0);
    layout->addWidget(rows_, 1, 0);
    layout->addLayout(buttons, 1, 1);
    layout->addWidget(sortFrame, 1, 2);
    layout->addLayout(countRow, 2, 0, 1, 3);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(2, 1);

    // Registered after the lists and the count box have been made, as show() uses them all.
    bindings.watch(this, [this] { show(); });
}

// The place of the chosen row, counted from 1: row 0 gives 1, and no row, which Qt reports as -1,
// gives 0. In sort mode it is 0 as well, because a row there is an index into currentPlaces_ and
// not a place in the package.
int MeasureList::current() const { return sorting_ ? 0 : rows_->currentRow() + 1; }

void MeasureList::show() {
    forgetCoveredMeasures(package_);
    if (sorting_) {
        showRows(rows_, currentPlaces_);
        showRows(newRows_, newPlaces_);
    } else {
        // Outside sort mode row and place go together: three measures give 1, 2, 3.
        std::vector<int> places(package_.AntalÅtgärder());
        std::iota(places.begin(), places.end(), 1);
        showRows(rows_, places);
    }
    // A typed number above the maximum also stays until the box is left, since typedMeasureCount()
    // limits it just as it did when the count was applied.
    const QString count = QString::number(package_.AntalÅtgärder());
    // What the user is typing stays while it means the count: "7," on the way to "7,6".
    if (!typingCount_ || typedMeasureCount(count_->text()) != package_.AntalÅtgärder())
        count_->setText(count);
    // The place vectors cover the measures there were when sorting began, so the count must not
    // change before it ends.
    count_->setEnabled(!sorting_);
}

void MeasureList::showRows(QListWidget* list, const std::vector<int>& places) {
    QStringList texts;
    for (const int place : places) texts << measureRowText(package_, place);
    QStringList shown;
    for (int row = 0; row < list->count(); ++row) shown << list->item(row)->text();
    // An unchanged list is left alone, as refilling it would lose the selection and the current
    // row at every refresh.
    if (shown == texts) return;
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(texts);
}

// Runs at each keystroke, so the count passes through values the user does not mean. Going from 10
// measures to "12", the "1" cuts the package to one measure; the "2" then brings back measures 2
// to 10 from those setMeasureCount() kept, and adds new ones at 11 and 12.
void MeasureList::applyCount(const QString& text) {
    setMeasureCount(package_, typedMeasureCount(text));
    if (actions_.countChanged) actions_.countChanged();
}

void MeasureList::remove() {
    // Read once, before the question, so the measure removed is the one the question names.
    const int place = current();
    if (place < 1) return;
    Prompts prompts(this, Strings(28521));  // Remove!
    // Do you want to remove measure no. %1 (%2)
    if (prompts.withoutIcon().askYesNo(Strings(28522).arg(place).arg(package_.Åtgärd(place).Namn)))
        Deldata(package_, place);
}

void MeasureList::copy() {
    // As in remove(), the place is settled before the question. That there is room for one more
    // measure is seen to by the button, which is disabled at maxMeasures.
    const int place = current();
    if (place < 1) return;
    Prompts prompts(this, Strings(28523));  // Copy!
    // Do you want to make a copy of measure no. %1 (%2)
    if (prompts.withoutIcon().askYesNo(Strings(28524).arg(place).arg(package_.Åtgärd(place).Namn)))
        Clone(package_, place);
}

// All measures start in the first list, in their present order, and the new order starts empty.
// Between them the two vectors hold each place exactly once; move() and dropped() take a place
// from one as they put it in the other, and endSorting() relies on that.
void MeasureList::startSorting() {
    currentPlaces_.resize(package_.AntalÅtgärder());
    std::iota(currentPlaces_.begin(), currentPlaces_.end(), 1);
    newPlaces_.clear();
    sorting_ = true;
    if (actions_.sortMode) actions_.sortMode(true);
}

/// The selected rows go, in their order from the top, to the end of the other list.
void MeasureList::move(std::vector<int>& from, QListWidget* source, std::vector<int>& to) {
    // With from {1, 2, 3, 4}, the first and third rows selected and to {5}, the result is to {5,
    // 1, 3} and from {2, 4}. An entry for which the list has no row stays where it is.
    std::vector<int> staying;
    for (int row = 0; row < std::ssize(from); ++row)
        (source->item(row) && source->item(row)->isSelected() ? to : staying).push_back(from[row]);
    from = std::move(staying);
    source->clearSelection();
}

/// A drop moves the other list's current row here, whatever was dragged, unless it brings no text or the
/// text of this list's own current row, as a row dragged within the list does.
void MeasureList::dropped(QListWidget* target, const QString& text) {
    QListWidget* other = target == rows_ ? newRows_ : rows_;
    // A row's text begins with its place, so the same text in both lists would mean the same
    // measure; equal texts show that the row was dragged within this list. For example, "3 -
    // Windows" can be only measure 3.
    if (text.isEmpty() || (target->currentItem() && text == target->currentItem()->text())) {
        if (target == rows_) QApplication::beep();
        return;
    }
    // Text dropped from another program while the other list has no current row has nothing to move.
    if (other->currentRow() < 0) return;
    bindings_.edit(this, [&] {
        std::vector<int>& from = other == rows_ ? currentPlaces_ : newPlaces_;
        std::vector<int>& to = other == rows_ ? newPlaces_ : currentPlaces_;
        const int row = other->currentRow();
        if (row >= std::ssize(from)) return;
        // The row goes to the end of the target, wherever in the list it was dropped. It is added
        // before the erase, which shifts the later entries.
        to.push_back(from[row]);
        from.erase(from.begin() + row);
    });
}

void MeasureList::endSorting(bool apply) {
    if (apply) {
        // Measures the user never moved follow the new order in the sequence they have: with {4,
        // 2} moved and {1, 3, 5} left, the package becomes 4, 2, 1, 3, 5. With nothing moved it
        // keeps its order.
        std::vector<int> order = newPlaces_;
        order.insert(order.end(), currentPlaces_.begin(), currentPlaces_.end());
        reorderMeasures(package_, order);
    }
    // Cleared before the callbacks, so that isSorting() answers false if the window asks from
    // within them. Both callbacks run after a cancel too.
    sorting_ = false;
    editShown_ = true;  // it comes back with the other buttons that edit the list
    if (actions_.sortMode) actions_.sortMode(false);
    if (actions_.countChanged) actions_.countChanged();
}
