/*
 * Shows one entry of the internal loads in a dialog where it can be changed, beside a drawing of
 * its profile over the day. refresh() fills the widgets from the active entry, at construction, on
 * showing and when another entry is chosen. Choices, ticks and edited clock rows go into the entry
 * at once, while the number boxes are read by store() on OK; a refresh() before that replaces what
 * was typed in them. Cancel closes the dialog without taking back what was written at once. The
 * drawing holds an entry of its own, so a change appears there after redraw().
 */
#include "ui/loads/user2017/load_entry_editor.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/number_format.h"
#include "core/number_input.h"
#include "core/texts.h"
#include "project/loads/internal_loads_2017_year.h"
#include "ui/kit/number_field.h"
#include "ui/kit/widgets.h"

namespace {

// Sizes of the diagram: the wide one beside the standard times, the narrow one beside the clock lists.
constexpr int wideDiagram = 417;
// Narrower by 184 pixels, which is just over the width of the three clock lists of 60 pixels each
// that then stand beside it.
constexpr int narrowDiagram = 233;
// The clock lists take this height too, so that they end level with the diagram.
constexpr int diagramHeight = 145;

const QColor lightGrey(224, 224, 224);

QString shown(float value) { return numberText(value); }

// The box has no parent here; the layout that it is put into gives it one. The name is what finds
// the box from outside through Qt's object tree.
QLineEdit* numberBox(const QString& name) {
    auto* box = new QLineEdit("0");
    box->setObjectName(name);
    box->setMaximumWidth(80);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);  // as every number field
    return box;
}

}  // namespace

LoadEntryDiagram::LoadEntryDiagram(QWidget* parent) : QWidget(parent) {
    setObjectName("DIAGRAM");
    setFixedSize(wideDiagram, diagramHeight);
}

// Takes an argument and so hides QWidget::show() for calls on this class. The painting comes
// later, from the event loop, and draws the entry kept here, not whatever the caller's entry has
// become by then.
void LoadEntryDiagram::show(const InternalLoad_OneClass& entry) {
    entry_ = entry;
    update();
}

// Gives three texts for two means: the night lies on both sides of the day, so its mean is written
// twice. The order must match the hours that paintEvent() walks through: day, early night, late
// night.
QStringList LoadEntryDiagram::meanTexts(const InternalLoad_OneClass& entry) {
    // Worked out from the profile as it stands: the stored means are only set by a calculation that nothing
    // runs before the drawing, so they would read 0.00 under a profile of 1 and 2.
    const QString day = formatFixed(partMean(entry, 1), 2), night = formatFixed(partMean(entry, 2), 2);
    return {day, night, night};
}

// Draws in layers, where the later covers the earlier: background, grid, filled profile, outlines,
// ticks, and last the texts. All places are given as hours and values and turned into pixels by px
// and py.
void LoadEntryDiagram::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // The top of the scale sets every height below. With a top of 10 the picture reaches from 10.5
    // down to -1.5, a span of 12, so the axis lies at 10.5 / 12 = 0.875 of the height.
    const ProfileScale scale = profileScale(entry_);
    const float top = scale.top;
    // The hours −1 to 25 across; from 15 % of the top below the axis to 5 % above the top.
    const double yTop = 1.05 * top, yBottom = -0.15 * top;
    // A profile whose top is 0 has no span. The 1 avoids a division by zero, and py then puts
    // every value at 0.875 of the height, just where the axis lies for any other top.
    const double span = yTop - yBottom != 0 ? yTop - yBottom : 1;
    // 26 hours share the width, with one hour of margin at each side. At 417 pixels an hour is
    // about 16 wide, so hour 0 lies at 16 and hour 24 at 401.
    const auto px = [&](double hours) { return (hours + 1) / 26.0 * width(); };
    const auto py = [&](double value) {
        return yTop - yBottom != 0 ? (yTop - value) / span * height() : height() * 0.875;
    };
    const auto point = [&](double hours, double value) { return QPointF(px(hours), py(value)); };
    // Takes the lower and the upper value, while pixels count downwards. normalized() turns the
    // rectangle right way up when the value is below zero and its box hangs under the axis.
    const auto box = [&](double x0, double y0, double x1, double y1) {
        return QRectF(point(x0, y1), point(x1, y0)).normalized();
    };
    const auto line = [&](const QColor& colour, double x0, double y0, double x1, double y1, int width = 1) {
        painter.setPen(QPen(colour, width));
        painter.drawLine(point(x0, y0), point(x1, y1));
    };
    const QColor grey(128, 128, 128), silver(192, 192, 192), fill(0, 255, 0), outline(0, 238, 0);

    // The night grey, the day from 08 to 18 white.
    const double h = std::abs(top) < 0.001 ? 0.000999 : 0.999 * top;
    painter.fillRect(box(0, 0, 8, h), lightGrey);
    painter.fillRect(box(8, 0, 18, h), Qt::white);
    painter.fillRect(box(18, 0, 24, h), lightGrey);
    line(Qt::black, 0, 0, 24, 0);
    line(Qt::black, 0, 0, 0, h);
    // The scale's code chooses the division: code 2 gives eighths, with lines at 0.125 to 0.875 of
    // the top, codes 1 and 5 give tenths, and other codes no lines across. The limit 0.999 leaves
    // out the line at the top itself.
    if (scale.code == 1 || scale.code == 2 || scale.code == 5) {
        const double step = scale.code == 2 ? 0.125 : 0.1;
        for (int i = 1; i * step < 0.999; ++i) line(grey, 0, i * step * top, 24, i * step * top);
    }
    // Every hour gets a silver line first; each third hour is then drawn over in grey, and noon in
    // thick black. In another order the finer lines would cover the stronger ones.
    for (int hour = 1; hour <= 23; ++hour) line(silver, hour, 0, hour, top);
    for (int hour = 0; hour <= 24; hour += 3) line(grey, hour, 0, hour, top);
    line(Qt::black, 12, 0, 12, top, 3);

    // The steps below read value[i + 2] for i up to count - 1. With count held to points - 2 the
    // highest index is points - 1.
    const int count = std::min(entry_.pointCount(), InternalLoad_OneClass::points - 2);
    const auto& time = entry_.Klockslag;
    const auto& value = entry_.MatrisValue;
    // Value i holds from time i - 1 to time i, and value 0 belongs to no interval. With the times
    // 0, 8 and 24, value 1 fills 0 to 8 and value 2 fills 8 to 24.
    for (int i = 1; i < count; ++i) painter.fillRect(box(time[i - 1], 0, time[i], value[i]), fill);
    // The steps of the profile, and the value of every whole hour as a box of its own.
    for (int i = 0; i < count; ++i) {
        line(outline, time[i], value[i + 1], time[i + 1], value[i + 1]);
        line(outline, time[i + 1], value[i + 1], time[i + 1], value[i + 2]);
    }
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box(0, 0, 1, value[1]));
    float hourValue = 0;
    // The search does not stop at the first match, so at a border the later interval wins: with
    // the times 0, 8 and 24, hour 8 fits both intervals and takes the value that begins there. An
    // hour that no interval holds keeps the value of the hour before.
    for (int hour = 0; hour <= 23; ++hour) {
        for (int j = 0; j <= count && j + 1 < InternalLoad_OneClass::points - 1; ++j)
            if (time[j] <= hour && hour <= time[j + 1]) hourValue = value[j + 1];
        painter.drawRect(box(hour, 0, hour + 1, hourValue));
    }
    // The ticks where day and night meet reach to -0.25 of the top, beyond the lower edge at
    // -0.15, so they run right down to the border of the widget and are cut off there.
    line(Qt::black, 8, 0, 8, -0.25 * top);
    line(Qt::black, 18, 0, 18, -0.25 * top);

    QFont font = painter.font();
    font.setPointSizeF(7);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // On a thumbnail the means would run into each other and under the ticks at 8 and 18 and the noon line:
    // it carries none.
    if (height() < 100) return;
    // The means of the day and of the night, under the middle of each.
    const int textHeight = painter.fontMetrics().height();
    // The means stand just under the axis, moved up by 0.3 of a line; the hours' figures come one
    // line lower.
    const double labelTop = py(0) - 0.3 * textHeight;
    const QStringList means = meanTexts(entry_);
    // 13, 4 and 21 are the middles of 8 to 18, 0 to 8 and 18 to 24, in the order of meanTexts().
    // Each text is centred in a box of 60 pixels around its hour.
    for (int i = 0; const double hour : {13.0, 4.0, 21.0})
        painter.drawText(QRectF(px(hour) - 30, labelTop, 60, textHeight), Qt::AlignCenter, means[i++]);
    // The axes' figures: the hours where day and night meet, beside their ticks, and the top.
    for (int hour : {0, 8, 18, 24}) {
        const QString text = QString("%1").arg(hour, 2, 10, QChar('0'));
        // The figure 24 stands to the left of its place, set to the right: beyond hour 24 there is
        // one hour of margin, about 16 pixels in the wide diagram, and the box of 30 would not
        // fit.
        const QRectF place = hour == 24 ? QRectF(px(hour) - 32, labelTop + textHeight, 30, textHeight)
                                        : QRectF(px(hour) + 2, labelTop + textHeight, 30, textHeight);
        painter.drawText(place, (hour == 24 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, text);
    }
    painter.drawText(QRectF(px(0) + 2, 0, 80, textHeight), Qt::AlignLeft, SignificantText(top, 4));
}

LoadEntryEditor::LoadEntryEditor(InternalLoad_All_Class& working, LoadEntryContext context, QWidget* parent)
    : QDialog(parent), working_(working), context_(std::move(context)) {
    setObjectName("user_2017_edit");
    setWindowTitle(Strings(31643));  // Edit internal loads, lighting, tenant electricity
    auto* layout = new QVBoxLayout(this);
    ThisMeny = new QLabel(Strings(31644));  // Values in kWh/m²
    ThisMeny->setObjectName("ThisMeny");
    QFont bold = ThisMeny->font();
    bold.setBold(true);
    ThisMeny->setFont(bold);
    layout->addWidget(ThisMeny);
    auto* page = new QWidget;
    auto* columns = new QHBoxLayout(page);
    columns->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    // Both calls add to the page's layout and cast it to QHBoxLayout, so that layout must exist by
    // now and be of that type. Their order puts the choices to the left of the inputs.
    addChoices(page);
    addInputs(page);
    auto* sveby = new QPushButton(Strings(31645));  // Use the Sveby input template
    sveby->setObjectName("Command1");
    // It has no command of its own, and is left in use as the window was made.
    auto* buttons = new QDialogButtonBox;
    auto* ok = buttons->addButton(Strings(32479), QDialogButtonBox::AcceptRole);  // OK
    ok->setObjectName("OK_knapp");
    auto* cancel = buttons->addButton(Strings(32480), QDialogButtonBox::RejectRole);  // Cancel
    cancel->setObjectName("cancel_knapp");
    // OK goes to store() and not straight to accept(), so that the dialog stays open when a box
    // holds something that is not taken.
    connect(ok, &QPushButton::clicked, this, &LoadEntryEditor::store);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addLayout(footer({sveby}, buttons));
    // Needs the widgets of both columns, so it comes after they are made.
    refresh();
}

void LoadEntryEditor::addChoices(QWidget* page) {
    auto* column = new QVBoxLayout;
    static_cast<QHBoxLayout*>(page->layout())->addLayout(column);
    Option_Simple = new QButtonGroup(this);
    // Values of its own; the same as working days, summer, another source or another zone; a share of
    // lighting
    const QStringList captions = numberedTexts(31648, 31653);
    // The button's number is what the entry stores as Option_Simple, and chooseSource() tests the
    // same numbers. A new choice in the middle would change the meaning of entries already stored.
    for (int i = 0; i < 6; ++i) {
        auto* button = new QRadioButton(captions[i]);
        button->setObjectName(QString("Option_Simple_%1").arg(i));
        Option_Simple->addButton(button, i);
        if (i == 3) {
            auto* row = new QHBoxLayout;
            row->addWidget(button);
            NrSourcesComboSource = new QComboBox;
            NrSourcesComboSource->setObjectName("NrSourcesComboSource");
            row->addWidget(NrSourcesComboSource);
            column->addLayout(row);
        } else if (i == 4) {
            auto* row = new QHBoxLayout;
            row->addWidget(button);
            ZonCombo = new QComboBox;
            ZonCombo->setObjectName("ZonCombo");
            row->addWidget(ZonCombo);
            column->addLayout(row);
        } else if (i == 5) {
            auto* row = new QHBoxLayout;
            row->addWidget(button);
            AndelBrukarEl = numberBox("AndelBrukarEl");
            row->addWidget(AndelBrukarEl);
            AndelBrukarEl_Sort = new QLabel("%");
            row->addWidget(AndelBrukarEl_Sort);
            row->addStretch();
            column->addLayout(row);
        } else {
            column->addWidget(button);
        }
    }
    // idClicked comes from a user's click and not from setChecked(), so refresh() can set the
    // button without setting this off, and has to call chooseSource() itself.
    connect(Option_Simple, &QButtonGroup::idClicked, this, &LoadEntryEditor::chooseSource);
    connect(NrSourcesComboSource, &QComboBox::activated, this,
            [this](int index) { entry().NrSourcesComboSource = static_cast<std::int16_t>(index); });
    connect(ZonCombo, &QComboBox::activated, this,
            [this](int index) { entry().ZonCombo = static_cast<std::int16_t>(index); });
    column->addSpacing(12);
    column->addWidget(new QLabel(Strings(31654)));  // Number of internal heat sources
    NrSourcesCombo = new QComboBox;
    NrSourcesCombo->setObjectName("NrSourcesCombo");
    column->addWidget(NrSourcesCombo);
    connect(NrSourcesCombo, &QComboBox::activated, this, &LoadEntryEditor::chooseEntry);
    auto* addHeats = new QPushButton(Strings(31655));  // More or fewer sources
    addHeats->setObjectName("AddHeats");
    connect(addHeats, &QPushButton::clicked, this, &LoadEntryEditor::addEntry);
    column->addWidget(addHeats);
    Remove = new QPushButton(Strings(32471));  // Remove
    Remove->setObjectName("Remove");
    // Starts hidden: addEntry() shows it, and removeEntry() hides it again when fewer than two
    // entries are left.
    Remove->hide();
    connect(Remove, &QPushButton::clicked, this, [this] { removeEntry(NrSourcesCombo->currentIndex()); });
    column->addWidget(Remove);
    column->addStretch();
}

void LoadEntryEditor::addInputs(QWidget* page) {
    IndataFrame = new QFrame;
    IndataFrame->setObjectName("IndataFrame");
    IndataFrame->setFrameShape(QFrame::StyledPanel);
    // The stretch of 1 gives the frame the width that the choices do not need.
    static_cast<QHBoxLayout*>(page->layout())->addWidget(IndataFrame, 1);
    auto* frame = new QVBoxLayout(IndataFrame);
    auto* title = new QLabel(Strings(31656));  // Data
    title->setStyleSheet("font-weight: bold");
    frame->addWidget(title);
    sort = new QLabel(Strings(31644));  // Values in kWh/m²
    sort->setObjectName("sort");
    frame->addWidget(sort);
    Option_Type = new QButtonGroup(this);
    auto* standard = new QRadioButton(Strings(31657));  // Use standard times
    auto* own = new QRadioButton(Strings(31658));       // Enter own times
    standard->setObjectName("Option_Type_0");
    own->setObjectName("Option_Type_1");
    Option_Type->addButton(standard, 0);
    Option_Type->addButton(own, 1);
    frame->addWidget(standard);
    frame->addWidget(own);
    connect(Option_Type, &QButtonGroup::idClicked, this, &LoadEntryEditor::chooseType);

    auto* grid = new QGridLayout;
    frame->addLayout(grid);
    for (int part = 0; part < 2; ++part) {
        auto* head = new QLabel(Strings(part == 0 ? 32473 : 32474));  // DAY, NIGHT
        head->setObjectName(QString("tex_%1").arg(part));
        head->setAlignment(Qt::AlignCenter);
        // Without this the label would not paint its background, and the grey set in the palette
        // below would not be seen.
        head->setAutoFillBackground(true);
        QPalette palette = head->palette();
        palette.setColor(QPalette::Window, lightGrey);
        head->setPalette(palette);
        grid->addWidget(head, 0, part + 1);
    }
    // Makes one row of the grid: a caption and a box each for day and night. The caption and the
    // boxes are handed back through references to the members, which other methods use to show,
    // fill and read them.
    const auto addPair = [&](int row, const QString& caption, const QString& name, QLabel*& head,
                             QLineEdit*(&boxes)[2]) {
        head = new QLabel(caption);
        head->setObjectName(name + "_Head");
        grid->addWidget(head, row, 0);
        for (int part = 0; part < 2; ++part) {
            boxes[part] = numberBox(QString("%1_%2").arg(name).arg(part));
            grid->addWidget(boxes[part], row, part + 1);
        }
    };
    // Mean power, coincidence for energy and for power
    addPair(1, Strings(31661), "Power_Average", Power_Average_Head, Power_Average);
    addPair(2, Strings(32476), "Sammanlagring_Energy", Sammanlagring_Energy_Head, Sammanlagring_Energy);
    addPair(3, Strings(32475), "Sammanlagring_Power", Sammanlagring_Power_Head, Sammanlagring_Power);
    grid->setColumnStretch(3, 1);

    // Coincidence factors for energy and power, persons, values that vary with the indoor or outdoor
    // temperature, a summer period of its own
    const int ticks[] = {31662, 31663, 32478, 31664, 31665, 31666};
    auto* tickGrid = new QGridLayout;
    frame->addLayout(tickGrid);
    // The index is the same in the captions, the grid rows, the entry's Options and showTicks().
    // Moving a tick box therefore means changing all four.
    for (int i = 0; i < 6; ++i) {
        Options[i] = new QCheckBox(Strings(ticks[i]));
        Options[i]->setObjectName(QString("Options_%1").arg(i));
        tickGrid->addWidget(Options[i], i, 0);
        connect(Options[i], &QCheckBox::clicked, this, [this, i] { tick(i); });
    }
    Parameter_IndoorTemp = new QPushButton(Strings(31667));  // Set parameters
    Parameter_IndoorTemp->setObjectName("Parameter_IndoorTemp");
    // The two have no command of their own, and are left in use as the window was made.
    Parameter_OutdoorTemp = new QPushButton(Strings(31667));
    Parameter_OutdoorTemp->setObjectName("Parameter_OutdoorTemp");
    SummerDef = new QPushButton(Strings(31668));  // Set the summer/winter period
    SummerDef->setObjectName("SummerDef");
    // The buttons take rows 3, 4 and 5 so that each stands beside the tick with that index, which
    // also shows and hides it.
    tickGrid->addWidget(Parameter_IndoorTemp, 3, 1);
    tickGrid->addWidget(Parameter_OutdoorTemp, 4, 1);
    tickGrid->addWidget(SummerDef, 5, 1);
    connect(SummerDef, &QPushButton::clicked, this, [this] {
        // The action is optional; when the context holds none, a press does nothing.
        if (context_.summerPeriod) context_.summerPeriod();
    });

    // A widget of its own around the row, so that showTicks() can show or hide caption, box and
    // unit in one call.
    personHeat = new QWidget;
    auto* person = new QHBoxLayout(personHeat);
    person->setContentsMargins(0, 0, 0, 0);
    person->addWidget(new QLabel(Strings(32477)));  // Heat from one person
    LPersonVärmeVal = numberBox("LPersonVärmeVal");
    person->addWidget(LPersonVärmeVal);
    person->addWidget(new QLabel("W"));
    person->addStretch();
    frame->addWidget(personHeat);
    auto* share = new QHBoxLayout;
    share->addWidget(new QLabel(Strings(31669)));  // Share that heats the zone
    Andelsomvärmzon_value = numberBox("Andelsomvärmzon_value");
    share->addWidget(Andelsomvärmzon_value);
    share->addWidget(new QLabel("%"));
    share->addStretch();
    frame->addLayout(share);

    auto* profile = new QHBoxLayout;
    frame->addLayout(profile);
    clockLists = new QWidget;
    auto* lists = new QGridLayout(clockLists);
    lists->setContentsMargins(0, 0, 0, 0);
    lists->addWidget(new QLabel(Strings(31670)), 0, 0, 1, 2);  // Time
    lists->addWidget(new QLabel(Strings(31671)), 0, 2);        // Value
    for (int k = 0; k < 2; ++k) {
        Kl_List[k] = new QListWidget;
        Kl_List[k]->setObjectName(QString("Kl_List_%1").arg(k));
        lists->addWidget(Kl_List[k], 1, k);
    }
    Value_List = new QListWidget;
    Value_List->setObjectName("Value_List");
    lists->addWidget(Value_List, 1, 2);
    for (QListWidget* list : {Kl_List[0], Kl_List[1], Value_List}) {
        list->setFixedSize(60, diagramHeight);
        // The three lists act as one table: choosing a row in one chooses it in the others. Each
        // setCurrentRow() sends this signal again from the other list; the comparison ends that
        // round once all three stand on the same row.
        connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
            for (QListWidget* other : {Kl_List[0], Kl_List[1], Value_List})
                if (other->currentRow() != row) other->setCurrentRow(row);
        });
    }
    // A press on an end time or a value types it over its row.
    connect(Kl_List[1], &QListWidget::itemPressed, this,
            [this](QListWidgetItem* item) { openInput(0, Kl_List[1]->row(item)); });
    // The first list has no such command, since a start time is the end time of the row above and
    // follows when that is changed.
    connect(Value_List, &QListWidget::itemPressed, this,
            [this](QListWidgetItem* item) { openInput(1, Value_List->row(item)); });
    auto* add = new QPushButton(Strings(32472));  // Add
    add->setObjectName("Add");
    connect(add, &QPushButton::clicked, this, &LoadEntryEditor::addInterval);
    auto* del = new QPushButton(Strings(32471));  // Remove
    del->setObjectName("Del");
    connect(del, &QPushButton::clicked, this, [this] { removeInterval(Value_List->currentRow()); });
    lists->addWidget(add, 2, 0, 1, 2);
    lists->addWidget(del, 2, 2);
    profile->addWidget(clockLists);
    DIAGRAM = new LoadEntryDiagram;
    profile->addWidget(DIAGRAM, 0, Qt::AlignTop);
    profile->addStretch();

    // The typed time or value of a row; the data frame waits while it is open.
    Sched_Input = new QFrame(this);
    // A child of the dialog and not of IndataFrame, because it must stay usable while that frame
    // is disabled. It is in no layout, so openInput() can lay it over any row.
    Sched_Input->setObjectName("Sched_Input");
    Sched_Input->setFrameShape(QFrame::Box);
    auto* input = new QHBoxLayout(Sched_Input);
    InputValue = new QLineEdit("0.0");
    InputValue->setObjectName("InputValue");
    auto* inputOk = new QPushButton(Strings(23226));  // OK
    inputOk->setObjectName("Sceduele_Ok");
    auto* inputCancel = new QPushButton(Strings(31647));  // Cancel
    inputCancel->setObjectName("Sceduele_Cancel");
    input->addWidget(InputValue);
    input->addWidget(inputOk);
    input->addWidget(inputCancel);
    connect(inputOk, &QPushButton::clicked, this, [this] { acceptInput(InputValue->text()); });
    connect(InputValue, &QLineEdit::returnPressed, inputOk, &QPushButton::click);
    connect(inputCancel, &QPushButton::clicked, this, [this] {
        // Whatever closes the input must also enable the data frame again, as here and in
        // acceptInput(); otherwise the inputs stay locked.
        Sched_Input->hide();
        IndataFrame->setEnabled(true);
    });
    Sched_Input->hide();
}

// Fills the widgets again on showing, since the entry may have changed after the dialog was made.
void LoadEntryEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    refresh();
}

// Brings every widget in line with the active entry, using the same methods as the user's clicks.
// Those write their choice back to the entry, so each widget must be set before its method is
// called.
void LoadEntryEditor::refresh() {
    InternalLoad_OneClass& shownEntry = entry();
    if (!context_.heading.isEmpty() || !context_.selected.isEmpty())
        ThisMeny->setText(context_.heading + "\n" + context_.selected);
    // A choice is offered when there is something to take the values from: another source needs
    // more than one entry, another zone more than one zone.
    Option_Simple->button(1)->setVisible(working_.Weekpart == 1);
    Option_Simple->button(2)->setVisible(working_.YearPart == 1);
    const bool several = working_.TempHeatsNr > 1;
    Option_Simple->button(3)->setVisible(several);
    Option_Simple->button(4)->setVisible(working_.NrOfZone > 1);
    NrSourcesCombo->setVisible(several);
    NrSourcesComboSource->setVisible(several);
    ZonCombo->setVisible(working_.NrOfZone > 1);
    Option_Simple->button(5)->setVisible(shownEntry.EnergyType == 1 || shownEntry.EnergyType == 4);
    // Keeps the number within the six buttons, as button() gives null for an unknown one. A stored
    // 7 is shown as 5 and a stored -1 as 0, and chooseSource() writes that number back to the
    // entry.
    const int source = std::clamp(static_cast<int>(shownEntry.Option_Simple), 0, 5);
    Option_Simple->button(source)->setChecked(true);
    // Comes after the visibility set above and has the last word on the two lists: each stays
    // visible only with its own choice.
    chooseSource(source);
    AndelBrukarEl->setText(shown(shownEntry.AndelBrukarEl));
    ZonCombo->setCurrentIndex(ZonCombo->count() > 0 ? shownEntry.ZonCombo : -1);
    // Any stored value but 1 counts as standard times.
    const int type = shownEntry.Option_Type == 1 ? 1 : 0;
    Option_Type->button(type)->setChecked(true);
    // This already calls showTicks(), while the tick boxes may still show the entry before. That
    // reads the boxes without changing the entry, and the loop over Options below puts the display
    // right.
    chooseType(type);
    // The entry keeps the day at index 1 and the night at 2, while the boxes count from 0. store()
    // uses the same shift.
    for (int part = 0; part < 2; ++part) {
        Power_Average[part]->setText(shown(shownEntry.Power_Average[part + 1]));
        Sammanlagring_Energy[part]->setText(shown(shownEntry.Sammanlagring_Energy[part + 1]));
        Sammanlagring_Power[part]->setText(shown(shownEntry.Sammanlagring_Power[part + 1]));
    }
    // PersonAntal is the field behind the box for the heat from one person, in W.
    LPersonVärmeVal->setText(shown(shownEntry.PersonAntal));
    Andelsomvärmzon_value->setText(shown(shownEntry.Andelsomvärmzon));
    for (int k = 0; k < 6; ++k) {
        // The box must be set before tick(), which copies the box into the entry. The other way
        // round, the tick of the entry shown before would be written into this one.
        Options[k]->setChecked(shownEntry.Options[k] != 0);
        tick(k);
    }
    fillClock();
    redraw();
}

// Writes the choice into the entry at once. The data frame belongs to choice 0, the entry's own
// values; with the others it is hidden, and the dialog is fitted to what is left.
void LoadEntryEditor::chooseSource(int index) {
    entry().Option_Simple = static_cast<LoadValueSource>(index);
    IndataFrame->setVisible(index == 0);
    sort->setVisible(index == 0);
    // Each list with its own choice, also for an entry stored with a choice that is no longer offered.
    NrSourcesComboSource->setVisible(index == 3);
    ZonCombo->setVisible(index == 4);
    AndelBrukarEl->setVisible(index == 5);
    AndelBrukarEl_Sort->setVisible(index == 5);
    adjustSize();
}

// Switches between a mean power for day and night and the clock lists. The values of the form that
// is hidden stay in the entry, so switching back finds them.
void LoadEntryEditor::chooseType(int index) {
    entry().Option_Type = static_cast<std::int16_t>(index);
    const bool standard = index == 0;
    Power_Average_Head->setVisible(standard);
    for (QLineEdit* box : Power_Average) box->setVisible(standard);
    clockLists->setVisible(!standard);
    if (Options[0]) showTicks();
    DIAGRAM->setFixedWidth(standard ? wideDiagram : narrowDiagram);
    redraw();
}

void LoadEntryEditor::tick(int index) {
    entry().Options[index] = Options[index]->isChecked() ? 1 : 0;
    showTicks();
}

// Goes by the tick boxes and not by the entry, and changes no data, so it can be called at any
// time once the inputs are made.
void LoadEntryEditor::showTicks() {
    const bool energy = Options[0]->isChecked(), power = Options[1]->isChecked();
    Sammanlagring_Energy_Head->setVisible(energy);
    for (QLineEdit* box : Sammanlagring_Energy) box->setVisible(energy);
    Sammanlagring_Power_Head->setVisible(power);
    for (QLineEdit* box : Sammanlagring_Power) box->setVisible(power);
    const bool persons = Options[2]->isChecked();
    sort->setText(Strings(persons ? 31672 : 31673));  // Values as persons in the zone, in W/m²
    personHeat->setVisible(persons);
    Parameter_IndoorTemp->setVisible(Options[3]->isChecked());
    Parameter_OutdoorTemp->setVisible(Options[4]->isChecked());
    SummerDef->setVisible(Options[5]->isChecked());
}

// Row r shows interval r + 1: from Klockslag[r] to Klockslag[r + 1], with MatrisValue[r + 1].
// Three points, 0, 8 and 24, give two rows. Clearing the lists loses the chosen row, so a caller
// that needs it must set it again.
void LoadEntryEditor::fillClock() {
    for (QListWidget* list : {Kl_List[0], Kl_List[1], Value_List}) list->clear();
    const InternalLoad_OneClass& shownEntry = entry();
    for (int i = 1; i < shownEntry.pointCount() && i < InternalLoad_OneClass::points; ++i) {
        Kl_List[0]->addItem(PCloc(shownEntry.Klockslag[i - 1]));
        Kl_List[1]->addItem(PCloc(shownEntry.Klockslag[i]));
        Value_List->addItem(shown(shownEntry.MatrisValue[i]));
    }
}

void LoadEntryEditor::redraw() {
    if (DIAGRAM) DIAGRAM->show(entry());
}

bool LoadEntryEditor::openInput(int column, int row) {
    const int points = entry().pointCount();
    // The last row's end time cannot be typed, but its value can. With 3 points there are rows 0
    // and 1: a value may be typed in both, an end time in row 0.
    if (row < 0 || row >= (column == 0 ? points - 2 : points - 1)) return false;
    column_ = column;
    row_ = row;
    InputValue->setText((column == 0 ? Kl_List[1] : Value_List)->item(row)->text());
    QListWidget* list = column == 0 ? Kl_List[1] : Value_List;
    const QPoint place = list->mapTo(this, list->visualItemRect(list->item(row)).topLeft());
    // No layout gives this frame a size, so it has to fit itself to its contents.
    Sched_Input->adjustSize();
    Sched_Input->move(place);
    Sched_Input->show();
    Sched_Input->raise();
    // While the frame is disabled the lists cannot be used, so row_ keeps pointing at the row that
    // was pressed until the input is closed.
    IndataFrame->setEnabled(false);
    for (QListWidget* each : {Kl_List[0], Kl_List[1], Value_List}) each->setCurrentRow(row);
    InputValue->setFocus();
    InputValue->selectAll();
    return true;
}

// Puts the typed text into the row that openInput() noted in column_ and row_. When it is refused,
// false is returned and the input stays open for another try.
bool LoadEntryEditor::acceptInput(const QString& text) {
    if (column_ == 1) {
        // takeTyped() works on the box and not on a text, so a text that came from elsewhere is
        // put into the box first.
        if (InputValue->text() != text) InputValue->setText(text);
        if (!takeTyped(*InputValue, entry().MatrisValue[row_ + 1])) return false;
    } else if (!entry().setEndTime(row_, Cloc(text))) {
        QApplication::beep();  // a time outside the day
        return false;
    }
    fillClock();
    redraw();
    Sched_Input->hide();
    IndataFrame->setEnabled(true);
    return true;
}

void LoadEntryEditor::addInterval() {
    // At 255 points a press on the button does nothing.
    if (entry().pointCount() >= 255) return;
    entry().addInterval();
    fillClock();
    // The last row is chosen: there is one row fewer than points, and rows count from 0, so 4
    // points make it row 2.
    row_ = entry().pointCount() - 2;
    for (QListWidget* list : {Kl_List[0], Kl_List[1], Value_List}) list->setCurrentRow(row_);
}

void LoadEntryEditor::removeInterval(int row) {
    if (!entry().removeInterval(row)) return;
    fillClock();
    redraw();
    // The choice stays at the same place, or moves up when the last row went: of rows 0 to 2,
    // removing row 2 leaves 3 points, and min(2, 1) chooses row 1.
    row = std::min(row, entry().pointCount() - 2);
    for (QListWidget* list : {Kl_List[0], Kl_List[1], Value_List}) list->setCurrentRow(row);
}

void LoadEntryEditor::fillEntries() {
    NrSourcesCombo->clear();
    // Entries are numbered from 1 for the user, while the list's index and TempHeatsActiveNr count
    // from 0.
    for (int i = 1; i <= working_.TempHeatsNr; ++i)
        NrSourcesCombo->addItem(Strings(31674).arg(i));  // Entry no. %1
}

void LoadEntryEditor::addEntry() {
    working_.AddTempHeats();
    Remove->show();
    NrSourcesCombo->show();
    fillEntries();
    NrSourcesCombo->setCurrentIndex(NrSourcesCombo->count() - 1);
    // setCurrentIndex() does not send activated, so the entry has to be chosen by a call of its
    // own.
    chooseEntry(NrSourcesCombo->count() - 1);
}

void LoadEntryEditor::removeEntry(int index) {
    // The list's index is -1 when nothing is chosen in it, and then there is nothing to remove.
    if (index < 0) return;
    working_.SubTempHeats(index);
    if (working_.TempHeatsNr < 2) {
        NrSourcesCombo->hide();
        Remove->hide();
        // A single entry needs no list: number 0 becomes the active one before refresh() loads it.
        working_.TempHeatsActiveNr = 0;
        refresh();
        NrSourcesCombo->hide();
        return;
    }
    fillEntries();
    // After a removal the last entry is chosen, wherever the removed one stood.
    NrSourcesCombo->setCurrentIndex(NrSourcesCombo->count() - 1);
    chooseEntry(NrSourcesCombo->count() - 1);
}

void LoadEntryEditor::chooseEntry(int index) {
    if (index < 0) return;
    working_.TempHeatsActiveNr = static_cast<std::int16_t>(index);
    refresh();
    // Brings the list in line when the call came from code; after a user's choice the index is
    // already right.
    if (NrSourcesCombo->currentIndex() != index) NrSourcesCombo->setCurrentIndex(index);
}

void LoadEntryEditor::store() {
    InternalLoad_OneClass& stored = entry();
    // Every box must hold a number that it takes; those in red tell why not.
    bool taken = true;
    // takeTyped() stands before taken, so that every box is tried even after one has failed. The
    // other way round, && would skip the rest, and a second wrong box would not be marked.
    const auto take = [&](QLineEdit* box, float& value) { taken = takeTyped(*box, value) && taken; };
    // checkedId() is -1 when no button is checked; the entry then gets 0, values of its own.
    stored.Option_Simple = static_cast<LoadValueSource>(std::max(0, Option_Simple->checkedId()));
    take(AndelBrukarEl, stored.AndelBrukarEl);
    stored.ZonCombo = static_cast<std::int16_t>(ZonCombo->currentIndex());
    for (int k = 0; k < 6; ++k) stored.Options[k] = Options[k]->isChecked() ? 1 : 0;
    stored.Option_Type = Option_Type->checkedId() == 1 ? 1 : 0;
    for (int part = 0; part < 2; ++part) {
        take(Power_Average[part], stored.Power_Average[part + 1]);
        take(Sammanlagring_Energy[part], stored.Sammanlagring_Energy[part + 1]);
        take(Sammanlagring_Power[part], stored.Sammanlagring_Power[part + 1]);
    }
    const int rows = std::min(Kl_List[1]->count(), InternalLoad_OneClass::points - 2);
    // The points are one more than the rows, since the start of the first row counts too: 2 rows
    // give 3. The loop below begins at Klockslag[1], because no list row can change that start.
    stored.NrOfTimes = static_cast<float>(rows + 1);
    for (int r = 0; r < rows; ++r) {
        // Times and values are read back from the texts of the rows, so the entry gets them as the
        // lists show them.
        stored.Klockslag[r + 1] = Cloc(Kl_List[1]->item(r)->text());
        stored.MatrisValue[r + 1] = static_cast<float>(TextToValue(Value_List->item(r)->text()));
    }
    take(LPersonVärmeVal, stored.PersonAntal);
    take(Andelsomvärmzon_value, stored.Andelsomvärmzon);
    // With a box refused the dialog stays open, but the numbers that were taken are in the entry
    // already.
    if (taken) accept();
}
