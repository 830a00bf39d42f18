/*
 * Edits a draft list of electricity users through five fixed rows of controls, where row i shows
 * the user at the scroll position plus i. The controls hold no user of their own: they read and
 * write through entry(), so moving the bar changes what they show without rebuilding them. Focus
 * or typing in a row goes through enterRow(), which sets the current row and may lengthen the
 * list, after which placeScroll(), renewShownPowers() and highlight() bring the bar, the powers
 * and the colours into line. Both ways of deleting also end in placeScroll() and
 * renewShownPowers(), because the bar's range and the users in the rows depend on the list's
 * length.
 */
#include "ui/loads/extra_electricity_dialog.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include "core/number_format.h"
#include "core/texts.h"
#include "printing/loads/extra_electricity_sheet.h"
#include "ui/kit/event_watch.h"
#include "ui/kit/number_field.h"
#include "ui/kit/print_command.h"

namespace {

// The colours are set on the widget's own palette, so they stay until the next call; highlight()
// therefore repaints the rows that are no longer current as well.
void paint(QWidget* widget, const QColor& ground, const QColor& text) {
    // A number that cannot be taken keeps the colours that say so.
    if (auto* field = dynamic_cast<NumberField*>(widget); field && !field->problem().isEmpty()) return;
    QPalette colours = widget->palette();
    // A list's box is drawn as a button.
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Button}) colours.setColor(role, ground);
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText})
        colours.setColor(role, text);
    widget->setPalette(colours);
}

QLabel* caption(QLabel* label, int tip) {
    label->setToolTip(Strings(tip));
    return label;
}

}  // namespace

ExtraElDialog::ExtraElDialog(const std::vector<ExtraElUser>& users, Workspace& workspace, QWidget* parent)
    : DraftDialog(Strings(817), users, parent) {  // Extra electrical users
    setCaptions(Strings(286), Strings(287));      // &OK, &Avbryt
    // Runs before the scroll bar exists, so it works out the first five users; scrollPosition()
    // answers 0 until then.
    renewShownPowers();
    bindings().afterEdit([this] { renewShownPowers(); });

    auto* list = new QWidget;
    auto* beside = new QHBoxLayout(list);
    beside->setContentsMargins(0, 0, 0, 0);
    // One grid for all rows, so that their columns stand under each other.
    auto* rows = new QWidget;
    auto* grid = new QGridLayout(rows);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnStretch(11, 1);  // the spare width after the figures
    for (int i = 0; i < shownRows; ++i) addRow(grid, i);
    grid->setRowStretch(3 * shownRows, 1);
    auto* blocks = new QVBoxLayout;
    blocks->addWidget(rows);
    beside->addLayout(blocks, 1);
    scroll_ = new QScrollBar(Qt::Vertical);
    scroll_->setObjectName("Scroll");
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int position) { scrolled(position); });
    beside->addWidget(scroll_);
    form().add(list, 1);

    // The scroll position, the number in the list and the totals
    auto* position = new QLineEdit;
    position->setObjectName("scv");
    position->setReadOnly(true);
    position->setMaximumWidth(40);
    bindings().watch(position, [this, position] { position->setText(QString::number(scrollPosition())); });
    QLabel* count = bindings().label([this] { return QString::number(draft().size()) + Strings(1099); });
    count->setObjectName("Antnamn");
    QLabel* totals = bindings().label([this] { return extraElTotalsText(draft()); });
    totals->setObjectName("totstr");
    totals->setToolTip(Strings(1093));
    form().line({position, count, totals});

    remov_ = addButton(Strings(1079), [this] { remov_Click(); });  // &Remove
    remov_->setObjectName("remov");
    // While the remove button has the focus, entering the last row adds no user.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this,
                          [this](QWidget*, QWidget* now) { actRemove_ = now == remov_; });
    addPrintButton(
        *this, workspace, [this](PrintJob& job) { PrintExtraElSheet(job, draft(), PageHead::Layout::Plain); },
        Strings(1080));  // &Print
    auto* deletion = new QShortcut(Qt::CTRL | Qt::Key_Y, this);
    connect(deletion, &QShortcut::activated, this,
            [this] { bindings().edit(this, [this] { Tabort_Click(); }); });
    bindings().watch(this, [this] { highlight(); });
    // Comes last because it needs both the scroll bar and the remove button.
    placeScroll();
}

// The row number i is fixed for the controls' lifetime, while the user behind it is looked up at
// each read or write. At scroll position 3, row 2 shows the user at index 5.
void ExtraElDialog::addRow(QGridLayout* grid, int i) {
    using enum ExtraElInput;
    const QString suffix = "_" + QString::number(i);
    // Every input of the row makes it the current one; a value changed in it belongs to its user.
    const auto enter = [this, i] {
        // Skipped when the row is already current, still stands for the same user and that user
        // exists, so further typing does not enter it again. With two users, the first value typed
        // in row 2 finds no user there and enterRow() adds one; the next value finds the row
        // current and in the list.
        if (actIndex_ != i || actRad_ != scrollPosition() + i || !inList(i)) enterRow(i, true);
    };
    const auto field = [this, i, enter](float ExtraElUser::*member) {
        return Bound<double>([this, i, member] { return entry(i).*member; },
                             [this, i, member, enter](double value) {
                                 // Must come before entry(i): entering may add a user, and until
                                 // then entry(i) is the spare, where the value would be lost.
                                 // Adding can also move the vector's elements, so no reference may
                                 // be held across this call.
                                 enter();
                                 entry(i).*member = static_cast<float>(value);
                             });
    };
    const auto is = [this, i](ExtraElInput input) {
        return static_cast<ExtraElInput>(entry(i).typ) == input;
    };
    // A code that is none of the three kinds hides all three data fields and their captions.
    const auto known = [is] { return is(Power) || is(PowerAndFactor) || is(Fan); };

    QLabel* index = bindings().label([this, i] { return QString::number(scrollPosition() + i); });
    index->setObjectName("Label0" + suffix);
    QLineEdit* description = bindings().text({[this, i] { return entry(i).Beskriv; },
                                              [this, i, enter](const QString& text) {
                                                  enter();
                                                  entry(i).Beskriv = text;
                                              }});
    description->setObjectName("Text1" + suffix);
    description->setMinimumWidth(200);
    NumberField* count = bindings().number(field(&ExtraElUser::Antal));
    count->setObjectName("Text2" + suffix);
    NumberField* hours = bindings().number(field(&ExtraElUser::Drifttid));
    hours->setObjectName("Text3" + suffix);
    // Power, Power and load factor, Fan: pressure and flow
    QComboBox* kind =
        bindings().choice({[this, i] { return entry(i).typ; },
                           [this, i, enter](int code) {
                               enter();
                               entry(i).typ = static_cast<std::int16_t>(code);
                           }},
                          {{Power, Strings(1108)}, {PowerAndFactor, Strings(1109)}, {Fan, Strings(1110)}});
    kind->setObjectName("Combo1" + suffix);
    NumberField* data1 = bindings().number(field(&ExtraElUser::Data_1));
    data1->setObjectName("Text4" + suffix);
    NumberField* data2 = bindings().number(field(&ExtraElUser::Data_2));
    data2->setObjectName("Text5" + suffix);
    NumberField* data3 = bindings().number(field(&ExtraElUser::Data_3));
    data3->setObjectName("Text6" + suffix);
    const auto result = [this](const QString& name, std::function<QString()> text) {
        auto* box = new QLineEdit;
        box->setObjectName(name);
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->setMaximumWidth(90);
        bindings().watch(box, [box, text] { box->setText(text()); });
        return box;
    };
    QLineEdit* power = result("Text7" + suffix, [this, i] { return numberText(entry(i).Effekt); });
    QLineEdit* energy = result("Text8" + suffix, [this, i] { return numberText(yearlyEnergy(entry(i))); });

    // Pressure rise or Power per unit; Air flow or Load factor; Efficiency
    QLabel* caption1 = caption(bindings().label([is] { return Strings(is(Fan) ? 1102 : 1100); }), 1098);
    QLabel* caption2 = caption(bindings().label([is] { return Strings(is(Fan) ? 1103 : 1101); }), 1097);
    QLabel* caption3 = caption(bindings().label(Strings(1104)), 1092);
    // Power uses the first data field alone, power with load factor the first two, and a fan all
    // three.
    const Condition second = [is] { return is(PowerAndFactor) || is(Fan); };
    const Condition third = [is] { return is(Fan); };
    const Condition shown = [this, i] { return offered(i); };
    // Each row takes two lines and a line between it and the next.
    const int top = 3 * i;
    const auto place = [&](QWidget* widget, int line, int column, int span = 1, const Condition& also = {}) {
        grid->addWidget(widget, top + line, column, 1, span);
        bindings().showIf(widget, also ? Condition([shown, also] { return shown() && also(); }) : shown);
    };
    // Description, Number, Operating time [h/year], Type of input
    place(index, 0, 0);
    place(caption(bindings().label(Strings(983)), 983), 0, 1);
    place(description, 0, 2, 3);
    place(caption(bindings().label(Strings(984)), 984), 0, 5);
    place(count, 0, 6);
    place(caption(bindings().label(Strings(1094)), 1094), 0, 7);
    place(hours, 0, 8);
    place(caption(bindings().label(Strings(1095)), 1095), 0, 9);
    place(kind, 0, 10);
    place(caption1, 1, 1, 1, known);
    place(data1, 1, 2, 1, known);
    place(caption2, 1, 3, 1, second);
    place(data2, 1, 4, 1, second);
    place(caption3, 1, 5, 1, third);
    place(data3, 1, 6, 1, third);
    // Power [kW], Energy [MWh]
    place(caption(bindings().label(Strings(1091)), 1091), 1, 7);
    place(power, 1, 8);
    place(caption(bindings().label(Strings(1090)), 1090), 1, 9);
    place(energy, 1, 10);
    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    place(rule, 2, 0, 12);

    // highlight() paints from these lists, so a new control of the row must be added here to be
    // coloured, and among the inputs to make its row current on focus.
    rows_[static_cast<std::size_t>(i)] = {{description, count, hours, kind, data1, data2, data3},
                                          {power, energy}};
    for (QWidget* input : rows_[static_cast<std::size_t>(i)].inputs)
        // Entering one of a row's inputs makes it the current row.
        watchEvent(input, QEvent::FocusIn, [this, i] { bindings().edit(this, [this, i] { enterRow(i); }); });
}

int ExtraElDialog::scrollPosition() const { return scroll_ ? scroll_->value() : 0; }

bool ExtraElDialog::inList(int i) const { return scrollPosition() + i < std::ssize(draft()); }

// The equality lets in one free row after the list: two users show rows 0 to 2, and an empty list
// shows row 0. From five users on, all rows hold users and no free one is seen.
bool ExtraElDialog::offered(int i) const { return scrollPosition() + i <= std::ssize(draft()); }

ExtraElUser& ExtraElDialog::entry(int i) {
    if (inList(i)) return draft()[static_cast<std::size_t>(scrollPosition() + i)];
    // Cleared at each call, so nothing written to the spare shows up in another free row or at a
    // later read.
    spare_ = {};
    return spare_;
}

// The result is stored in the user's Effekt, and users outside the rows keep the value they have.
// It must run again whenever the list or the scroll position changes, as other users then come
// into the rows.
void ExtraElDialog::renewShownPowers() {
    for (int i = 0; i < shownRows; ++i)
        if (inList(i)) entry(i).Effekt = powerFromData(entry(i));
}

void ExtraElDialog::placeScroll() {
    const int count = static_cast<int>(draft().size());
    const bool longList = count > shownRows;
    // Lowering the maximum can pull the bar's value down and so call scrolled(), which would take
    // it for a move by the user and shift the current row.
    placing_ = true;
    // Seven users give a maximum of 2, where the rows show indexes 2 to 6.
    scroll_->setMaximum(longList ? count - shownRows : 0);
    if (!longList) scroll_->setValue(0);
    placing_ = false;
    scroll_->setVisible(longList);
    remov_->setVisible(longList);
    oldScroll_ = scroll_->value();
}

void ExtraElDialog::pradd(int k) {
    enterRow(k);
    refresh();
}

void ExtraElDialog::enterRow(int k, bool typing) {
    actIndex_ = k;
    actRad_ = k + scrollPosition();
    const int count = static_cast<int>(draft().size());
    // The last row at the end of the list brings a new user, and so does typing in the free place after a
    // short one.
    const bool atEnd = k == shownRows - 1 && scrollPosition() == scroll_->maximum();
    // With five users, entering row 4 adds a sixth and the maximum becomes 1 while the position
    // stays 0. The row is then no longer at the end, so entering it again adds nothing until the
    // bar is moved down.
    if ((atEnd || (typing && actRad_ >= count)) && count < ExtraElUser::maxCount && !actRemove_)
        draft().emplace_back();
    placeScroll();
    renewShownPowers();
    highlight();
}

void ExtraElDialog::highlight() {
    // Taken from the dialog, as the inputs' own palettes may hold the current row's colours.
    const QColor window = palette().color(QPalette::Base);
    for (int i = 0; i < shownRows; ++i) {
        const bool current = i == actIndex_;
        for (QWidget* input : rows_[static_cast<std::size_t>(i)].inputs)
            paint(input, current ? QColor(0, 0, 128) : window, current ? Qt::white : Qt::black);
        for (QLineEdit* result : rows_[static_cast<std::size_t>(i)].results)
            paint(result, current ? QColor(255, 255, 0) : QColor(192, 192, 192), Qt::black);
    }
}

void ExtraElDialog::scrolled(int position) {
    if (placing_) return;
    // Moving the bar from 4 to 3 takes the user at index 6 from row 2 to row 3, hence one row more
    // when the position falls. At the top or bottom row the current row stays put and takes the
    // neighbouring user instead.
    bindings().edit(scroll_, [this, position] {
        // The current row follows its user while the bar moves it by a row.
        if (actIndex_ >= 0)
            pradd(position < oldScroll_ ? std::min(actIndex_ + 1, shownRows - 1)
                                        : std::max(actIndex_ - 1, 0));
        // Needed when no row is current, as pradd() is then not called to store the position.
        oldScroll_ = scroll_->value();
        renewShownPowers();
    });
}

void ExtraElDialog::remov_Click() {
    const int count = static_cast<int>(draft().size());
    // Unlike Tabort_Click(), needs a row that has been entered and a list longer than the five
    // rows.
    if (actIndex_ < 0 || count <= shownRows) return;
    // Worked out afresh, since the stored place may date from before the list or the bar changed.
    actRad_ = scrollPosition() + actIndex_;
    if (actRad_ < count) draft().erase(draft().begin() + actRad_);
    placeScroll();
    renewShownPowers();
}

void ExtraElDialog::Tabort_Click() {
    if (draft().empty()) return;  // nothing to delete
    const int last = static_cast<int>(draft().size()) - 1;
    // The stored place can lie past the end after an earlier deletion. With three users and place
    // 2, the first call erases index 2; a second finds last at 1 and erases index 1.
    draft().erase(draft().begin() + std::min(actRad_, last));
    // The remove button stays as it was: only its own click and the entering of a row show or hide it.
    const bool removeShown = !remov_->isHidden();
    placeScroll();
    remov_->setVisible(removeShown);
    renewShownPowers();
    refresh();
}
