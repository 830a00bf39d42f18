/*
 * Compares alternatives by energy use, cost and investment, in a table beside a chart. The window
 * works on `Calk_`, taken from the project's comparison: an entry goes into `Calk_`, `calculate()`
 * turns that into `results_`, and `SetForm()` brings the widgets in line with both, so a change to
 * `Calk_` needs the two calls in that order. `SetForm()` does its work through `showers_`, the
 * closures that `addRows()` and `input()` leave behind while the table is built. OK hands the
 * comparison to the project through `store()`, while the central prices belong to the workspace's
 * settings and are read and changed there directly. The free functions at the end open the window
 * and keep it in step with the window of the central prices.
 */
#include "ui/economy/alternatives_window.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QToolButton>
#include <functional>

#include "core/number_input.h"
#include "core/rounding.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "printing/canvas/canvas.h"
#include "printing/economy/alternatives_sheet.h"
#include "printing/economy/economy_sheet.h"
#include "project/project.h"
#include "project/supply/units/unit_editing.h"
#include "results/run.h"
#include "ui/kit/beside_windows.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/number_field.h"
#include "ui/kit/print_command.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"

/// The table of the alternatives, with coloured bands behind groups of its rows.
class AlternativesWindow::BandedTable : public QWidget {
public:
    // One coloured stretch, `first` and `last` both included. An empty `shown` means that the band
    // is painted at all times.
    struct Band {
        int first, last;  ///< rows of the grid
        QColor colour;
        std::function<bool()> shown;
    };
    // `setLayout` hands the grid to this widget, so `grid_` lives as long as the table.
    // `addRows()` goes on filling it afterwards.
    explicit BandedTable(QGridLayout* grid) : grid_(grid) { setLayout(grid); }
    void add(Band band) { bands_ << std::move(band); }

protected:
    // Fills the bands on the table itself; the captions and boxes are its children and are painted
    // after it, so they stand on top. The rectangles come from the grid at each painting and thus
    // follow the current row heights.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // From the captions to the units, with a little of the gaps between the rows.
        const int lastColumn = grid_->columnCount() - 2;
        // Painted in the order of adding: where two bands meet, the later one covers the margin of
        // the earlier.
        for (const Band& band : bands_)
            if (!band.shown || band.shown())
                painter.fillRect(grid_->cellRect(band.first, 0)
                                     .united(grid_->cellRect(band.last, lastColumn))
                                     .adjusted(-3, -1, 3, 1),
                                 band.colour);
    }

private:
    QGridLayout* grid_;
    QList<Band> bands_;
};

namespace {

// The ground of a box that shows the model's number, and of one whose text still waits for Enter.
const QColor confirmedColour(255, 255, 255), pendingColour(192, 255, 192);

// Changes a copy of the box's own palette, so that its other colours stay. `Base` is the ground
// behind the text of an entry field.
void colour(QLineEdit* box, const QColor& ground) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, ground);
    box->setPalette(palette);
}

/// A box in which Enter confirms the value and does not close the window.
class EntryBox : public QLineEdit {
public:
    /// Runs when any key but Enter is let go in the box, whether or not it changed the text.
    std::function<void()> otherKeyReleased;

protected:
    // The base class goes first, as it sends `returnPressed`, on which the number boxes confirm.
    // It leaves Enter unaccepted, and the key would then travel on to the dialog and press its
    // default button; accepting it here ends that.
    void keyPressEvent(QKeyEvent* event) override {
        QLineEdit::keyPressEvent(event);
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) event->accept();
    }
    void keyReleaseEvent(QKeyEvent* event) override {
        QLineEdit::keyReleaseEvent(event);
        // The description boxes set no handler, and calling an empty `std::function` throws.
        if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter && otherKeyReleased)
            otherKeyReleased();
    }
};

/// A number in the user's form; a text that is none keeps the value as it was.
/// The unit's fuel is counted in Wh, kWh, MWh or GWh.
bool countedInEnergy(const PrimärEnergiUnits& unit) { return kwhPerEnergyUnit(unit.sort).has_value(); }

}  // namespace

// Edits a draft of the whole comparison, of which `AlternativesWindow::editOptions()` takes back
// only the settings offered here. `centralPrices` tells whether the program's central prices are
// in force.
AlternativesOptions::AlternativesOptions(const MultiCalkyl& model, bool centralPrices, QWidget* parent)
    : DraftDialog(Strings(5592), model, parent) {  // Settings of the economy function
    // Kept apart from the count, because it decides whether the list of counts is shown.
    several = model.NrCol > 1;
    // With the central prices every alternative has the same prices: the option stands ticked and fixed.
    if (centralPrices) draft().EqualEnergyprice = 1;
    addHelp(Strings(3655));
    Form analysis = form().group(Strings(5605));  // Type of analysis
    analysis
        .radios({},
                {[this] { return several ? 1 : 0; },
                 [this](int choice) {
                     several = choice == 1;
                     // Choosing several starts at two, whatever the count was before: from 4
                     // alternatives, a click on the single analysis gives 1 and a click back gives
                     // 2.
                     draft().NrCol = several ? 2 : 1;
                 }},
                {{0, Strings(5606)}, {1, Strings(5607)}})
        .named("AnalyseType")
        .help(Strings(3648));
    analysis
        .choice(Strings(5608), {[this] { return int(draft().NrCol); }, [this](int n) { draft().NrCol = n; }},
                {{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}})
        .named("NrOfSim")
        .visibleIf([this] { return several; });
    // Each option of these two groups has a "?" of its own.
    const auto optionsWithHelp = [this](const QString& name, Bound<int> value,
                                        const QList<std::pair<Option, int>>& options) {
        // One row for each option, with the radio button in column 0 and its "?" in column 1. The
        // buttons share one bound value, so that choosing one releases the others.
        auto* box = new QWidget;
        box->setObjectName(name);
        auto* grid = new QGridLayout(box);
        grid->setContentsMargins({});
        for (int line = 0; line < options.size(); ++line) {
            QRadioButton* button = bindings().radio(options[line].first, value);
            // The name carries the row and not the value: "DiagraphOption3" stands for the value
            // 0, as that option comes last in its list.
            button->setObjectName(name + QString::number(line));
            grid->addWidget(button, line, 0);
            grid->addWidget(helpButton(Strings(options[line].second)), line, 1);
        }
        // The empty third column takes the spare width, which keeps each "?" close to its button.
        grid->setColumnStretch(2, 1);
        return box;
    };
    form()
        .group(Strings(5602))
        .add(optionsWithHelp(  // Fetch data
            "FetchShoice",
            {[this] { return int(draft().FetchOption); }, [this](int c) { draft().FetchOption = c; }},
            {{{0, Strings(5603)}, 3649}, {{1, Strings(5604)}, 3650}}));
    form()
        .group(Strings(5597))
        .add(optionsWithHelp(  // Chart
            "DiagraphOption",
            {[this] { return int(draft().ShowGraph); }, [this](int c) { draft().ShowGraph = c; }},
            {{{1, Strings(5598)}, 3651},
             {{2, Strings(5599)}, 3652},
             {{3, Strings(5600)}, 3653},
             {{0, Strings(5601)}, 3654}}));
    // Joins a check box to a switch that the model keeps as a float. Anything but 0 reads as on,
    // and on is written as exactly 1, the value that `SetData()` compares with.
    const auto option = [this](float MultiCalkyl::*member) {
        return Bound<bool>([this, member] { return draft().*member != 0; },
                           [this, member](bool on) { draft().*member = on ? 1 : 0; });
    };
    // The condition holds `centralPrices` by value, since it is asked long after the constructor's
    // argument is gone.
    form()
        .check(Strings(5596), option(&MultiCalkyl::EqualEnergyprice))
        .named("EqualEnergyprice")
        .enabledIf([centralPrices] { return !centralPrices; });
    form()
        .check(Strings(5595), option(&MultiCalkyl::EqualRealPriceAlternation))
        .named("EqualRealPriceAlternation");
    form().check(Strings(5594), option(&MultiCalkyl::EqualPeriod)).named("EqualPeriod");
    form().check(Strings(5593), option(&MultiCalkyl::EqualRänta)).named("EqualRent");
}

// The order matters: `Calk_` is filled before the rows are built, the rows leave their closures in
// `showers_`, and only then do `calculate()` and `SetForm()` fill them. The comparison in
// `opening_` is set last, when `SetForm()` may already have put the central prices in.
AlternativesWindow::AlternativesWindow(Workspace& workspace, QWidget* parent)
    : Dialog(Strings(701), parent),
      workspace_(workspace),
      opening_(openingOf(workspace)) {  // Comparison of alternatives
    Calk_.SetEqual(workspace.project().economy.MultiCalc);

    QMenu* file = addMenu(Strings(30));                         // File
    named("MNUFilePrint", addEntry(file, Strings(29), [this] {  // Print
              // The printed chart stays on the clipboard, at the size that the page gives it.
              if (print(this, workspace_, alternativesSheet(Calk_, results_)))
                  QGuiApplication::clipboard()->setImage(
                      renderImage(alternativesChartDrawing(Calk_, results_), {665, 265}));
          }));
    file->addSeparator();
    addEntry(file, Strings(286), [this] { accept(); });
    addEntry(file, Strings(287), [this] { reject(); });
    named("MnuEgenskaper", addEntry(Strings(5591), [this] { editOptions(); }));  // Properties

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(1);
    // The table has to exist before `addRows()`, which registers the bands while it counts the
    // rows.
    auto* table = new BandedTable(grid);
    addRows(grid, *table);
    MSChart_ = new ChartView({460, 420});
    MSChart_->setObjectName("MSChart");
    auto* body = new QWidget;
    auto* columns = new QHBoxLayout(body);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->addWidget(table);
    columns->addWidget(MSChart_, 1);
    form().add(body, 1);
    Minihelp_ = plainLabel(Strings(5610));  // Press Enter to accept
    Minihelp_->setObjectName("Minihelp");
    mayHide(Minihelp_);
    form().add(Minihelp_);
    // The "?" under the chart says again what the last "?" of the table said. Before any, it gives the
    // window's own help: an empty panel would tell nothing.
    lastHelp_ = Strings(7115);
    addHelp(LiveText([this] { return lastHelp_; }));

    // A description counts as it is typed, so that an OK straight after keeps it; the timer only shows it.
    Descripttimer_.setSingleShot(true);
    // Each typed letter starts the second anew, so the window is refreshed once the typing has
    // paused and not at every key.
    Descripttimer_.setInterval(1000);
    connect(&Descripttimer_, &QTimer::timeout, this, [this] { SetForm(); });
    Descripttimer_.start();
    takeAtOk([this] { return store(); });
    // `SetForm()` reads `results_` for the figures and the chart, so there must be results before
    // the first showing.
    calculate();
    SetForm();
    // What the window works out as it opens is no edit: its OK takes only what changes from here.
    opening_.project.economy.MultiCalc.SetEqual(Calk_);
}

// Makes the box for one number of alternative `i` and ties it to the model both ways: Enter leads
// to `confirm()`, and a closure in `showers_` writes the model's value back. The member pointer
// lets one function serve all the number rows.
QLineEdit* AlternativesWindow::input(int i, float Alternative::*member) {
    auto* box = new EntryBox;
    box->setMinimumWidth(60);
    box->setMaximumWidth(90);
    box->setAlignment(Qt::AlignRight);
    // What is typed counts only on Enter, as the hint says; from any other key on the box shows that it
    // waits.
    box->otherKeyReleased = [this, box] {
        colour(box, pendingColour);
        Minihelp_->show();
    };
    connect(box, &QLineEdit::returnPressed, this, [this, box, i, member] { confirm(i, member, *box); });
    // Runs at each `SetForm()` and replaces whatever stands in the box, so a text that was not
    // confirmed with Enter gives way to the model's value, and the box turns white again.
    showers_ << [this, box, i, member] {
        box->setText(typedText(Calk_.alternatives(i).*member));
        colour(box, confirmedColour);
    };
    return box;
}

// Takes a number confirmed with Enter into alternative `i`, then recalculates and shows everything
// anew. A text that yields no number returns early: the model stays as it was, and the box and the
// hint go on showing that an entry waits.
void AlternativesWindow::confirm(int i, float Alternative::*member, QLineEdit& box) {
    using A = Alternative;
    // Energies, prices and the heat's price change take the number that the text begins with, 0 where there
    // is none, once the box has told what it could not read; the other boxes keep their value.
    const bool leadingNumber = member == &A::energivh || member == &A::energivE || member == &A::energivC ||
                               member == &A::EnergyCostH || member == &A::EnergyCostE ||
                               member == &A::EnergyCostC || member == &A::EnergiprisökningH;
    std::optional<double> typed = typedNumber(box);
    // For example "12 abc" in an energy box counts as 12 and "abc" as 0, while the same text in
    // the box for the investment changes nothing.
    if (!typed && leadingNumber) typed = TextToValue(box.text());
    if (!typed) return;
    const auto value = static_cast<float>(*typed);
    Alternative& a = Calk_.alternatives(i);
    // A typed yearly cost takes the place of the energy that it would otherwise follow from, so
    // these three members need more than an assignment.
    if (member == &A::kostnadh)
        typeCost(i, &A::energivh, member, value);
    else if (member == &A::kostnadE)
        typeCost(i, &A::energivE, member, value);
    else if (member == &A::kostnadC)
        typeCost(i, &A::energivC, member, value);
    else {
        a.*member = value;
        if (member == &A::EnergyCostH || member == &A::EnergyCostE || member == &A::EnergyCostC) {
            // With equal prices only the first alternative still shows price boxes, so the price
            // to be spread normally comes from `i` = 0.
            if (Calk_.EqualEnergyprice != 0) Calk_.SetSameEnergyCost(i);
        }
        if (member == &A::EnergiprisökningH || member == &A::EnergiprisökningE ||
            member == &A::EnergiprisökningC || member == &A::EnergiprisökningF)
            Calk_.SetSameEqualRealPriceAlternation(i);
    }
    // One number can move the sums of its own column and the comparisons of the others, so the
    // whole window is worked out and shown again.
    calculate();
    SetForm();
    Minihelp_->hide();
}

// Switches one energy kind of alternative `i` to a typed cost. The energy field then holds the
// marker `typedCost` instead of an amount; the rows read that marker to hide the energy and its
// price and to offer the button that leads to `back()`.
void AlternativesWindow::typeCost(int i, float Alternative::*energy, float Alternative::*cost, float value) {
    Alternative& a = Calk_.alternatives(i);
    const int kind = energy == &Alternative::energivh ? 0 : energy == &Alternative::energivE ? 1 : 2;
    // Only a real amount is put aside. With an energy of 120, typing the cost 5000 saves 120 and
    // sets the marker; typing 6000 next finds the marker and leaves the 120 alone. Without the
    // test the marker itself would be saved and `back()` could not restore the amount.
    if (a.*energy != typedCost) BackEnergy(i)[kind] = a.*energy;
    a.*energy = typedCost;
    a.*cost = value;
}

// Undoes `typeCost()`: the energy put aside returns in place of the marker, and with it the energy
// and price boxes.
void AlternativesWindow::back(int i, float Alternative::*energy) {
    // The same numbering as in `typeCost()`, heat 0, electricity 1 and cooling 2; the two must
    // agree, or an amount returns to the wrong kind.
    const int kind = energy == &Alternative::energivh ? 0 : energy == &Alternative::energivE ? 1 : 2;
    Calk_.alternatives(i).*energy = BackEnergy(i)[kind];
    calculate();
    SetForm();
}

// Builds the table from top to bottom, once. Column 0 holds the captions, then comes one column
// for each possible alternative, then the units and last the "?" buttons. Widgets are made for all
// `alternativeCount` alternatives, and the closures in `showers_` hide those not in use, so
// changing the number of alternatives rebuilds nothing.
void AlternativesWindow::addRows(QGridLayout* grid, BandedTable& table) {
    using A = Alternative;
    using R = AlternativeResult;
    // The grid row being filled. The helpers below place their widgets on it, so a row must be
    // complete before `++line`. Helpers that hold it by reference may be used only within this
    // function; closures kept in `showers_` copy what they need.
    int line = 0;
    const auto label = [&](const QString& text) {
        QLabel* caption = plainLabel(text);
        grid->addWidget(caption, line, 0);
        return caption;
    };
    const auto unit = [&](const QString& text) {
        QLabel* caption = plainLabel(text);
        grid->addWidget(caption, line, 1 + alternativeCount);
        return caption;
    };
    const auto help = [&](const LiveText& text) {
        // Giving the text also records it in `lastHelp_`, from which the "?" under the chart takes
        // its own.
        const auto shown = [this, text] { return lastHelp_ = text(); };
        grid->addWidget(helpButton(LiveText(shown)), line, 2 + alternativeCount);
    };
    const auto column = [this](QWidget* widget, int i, std::function<bool()> shown = {}) {
        mayHide(widget);
        // `shown` is asked only for the alternatives in use: with `NrCol` = 2 columns 0 and 1 can
        // appear, and the rest stay hidden whatever the condition says.
        showers_ << [this, widget, i, shown] { widget->setVisible(i < Calk_.NrCol && (!shown || shown())); };
    };
    const auto sameOption = [this](float MultiCalkyl::*option, int i) {
        // When the option makes a value the same for all alternatives, only the first column keeps
        // its box.
        return [this, option, i] { return i == 0 || Calk_.*option == 0; };
    };

    // Fetch and describe
    for (int i = 0; i < alternativeCount; ++i) {
        // Enter data. Its own number: 7546 is the dialogs' "Ställ in…".
        QPushButton* fetch = named("SetData" + QString::number(i), new QPushButton(Strings(7124)));
        connect(fetch, &QPushButton::clicked, this, [this, i] { SetData(i); });
        grid->addWidget(fetch, line, 1 + i);
        column(fetch, i);
    }
    help(Strings(7115));
    ++line;
    for (int i = 0; i < alternativeCount; ++i) {
        auto* box = named("Descript" + QString::number(i), new EntryBox);
        box->setMaximumWidth(150);
        // `textEdited` comes from the user's typing alone. The `setText` in the closure below does
        // not send it, so a refresh cannot start the timer again.
        connect(box, &QLineEdit::textEdited, this, [this, box, i] {
            Calk_.alternatives(i).Descript = box->text();
            Descripttimer_.start();
        });
        showers_ << [this, box, i] {
            // Setting a text moves the cursor to the end and clears the undo steps, so it is left
            // out while the user's own text already stands there.
            if (box->text() != Calk_.alternatives(i).Descript) box->setText(Calk_.alternatives(i).Descript);
        };
        grid->addWidget(box, line, 1 + i);
        column(box, i);
    }
    ++line;

    // The energy kinds: energy, price, real change and yearly cost
    struct Kind {
        // The number of the caption's text, which also goes into the object names: the heat's
        // first energy box is "energy722_0".
        int caption;
        float A::*energy;
        float A::*price;
        float A::*change;
        float A::*cost;
    };
    // The order fixes the colour of the bands and follows the numbering 0, 1, 2 in `typeCost()`
    // and `back()`.
    const Kind kinds[]{{722, &A::energivh, &A::EnergyCostH, &A::EnergiprisökningH, &A::kostnadh},
                       {715, &A::energivE, &A::EnergyCostE, &A::EnergiprisökningE, &A::kostnadE},
                       {713, &A::energivC, &A::EnergyCostC, &A::EnergiprisökningC, &A::kostnadC}};
    for (const Kind& kind : kinds) {
        // Four rows for each kind. After the two rows of buttons and descriptions, heat takes rows
        // 2 to 5, electricity 6 to 9 and cooling 10 to 13.
        table.add({line, line + 3, alternativeBands().at(static_cast<int>(&kind - kinds))});
        // Heat alone has a second price field, `EnergyCostHPrim`, which also tells what `energivh`
        // means: 0 for an ordinary energy, above 0 for an amount in the fuel's own unit at that
        // price, and -1 for a yearly cost of the whole heat plant.
        const bool heat = kind.energy == &A::energivh;
        const QString suffix = QString::number(kind.caption);
        label(Strings(kind.caption));  // on the energy's row
        for (int i = 0; i < alternativeCount; ++i) {
            // The energy box and the button back share one cell and are never shown together. For
            // a heat plant's yearly cost both are hidden, as there is neither an amount to edit
            // nor one to return to.
            auto* cell = new QWidget;
            auto* both = new QHBoxLayout(cell);
            both->setContentsMargins(0, 0, 0, 0);
            QLineEdit* energy = named("energy" + suffix + "_" + QString::number(i), input(i, kind.energy));
            QPushButton* backButton =
                named("back" + suffix + "_" + QString::number(i), new QPushButton(Strings(7110)));
            connect(backButton, &QPushButton::clicked, this, [this, i, e = kind.energy] { back(i, e); });
            both->addWidget(energy);
            both->addWidget(backButton);
            mayHide(energy), mayHide(backButton);
            // `kind` refers to an array that ends with this function, so the closure takes a copy
            // of the member pointer.
            showers_ << [this, energy, backButton, i, e = kind.energy, heat] {
                const Alternative& a = Calk_.alternatives(i);
                energy->setVisible(a.*e != typedCost && !(heat && a.EnergyCostHPrim == -1));
                backButton->setVisible(a.*e == typedCost);
            };
            grid->addWidget(cell, line, 1 + i);
            column(cell, i);
        }
        QLabel* energyUnit = unit("MWh");
        if (heat) {
            help([this] { return Strings(7117) + heatUnit("MWh"); });
            showers_ << [this, energyUnit] { energyUnit->setText(heatUnit("MWh")); };
        }
        ++line;
        label(Strings(717));  // Energy price
        for (int i = 0; i < alternativeCount; ++i) {
            QLineEdit* price = named("price" + suffix + "_" + QString::number(i), input(i, kind.price));
            // Has to come after `input()`, whose closure has just written `EnergyCostH` into the
            // box; closures run in the order of adding, and the later text stands.
            if (heat)
                showers_ << [this, price, i] {
                    const Alternative& a = Calk_.alternatives(i);
                    if (a.EnergyCostHPrim > 0) price->setText(typedText(a.EnergyCostHPrim));
                };
            // Under the central prices `SetForm()` puts those back over any price typed here, so
            // the first alternative's box is closed.
            showers_ <<
                [this, price, i] { price->setEnabled(!(workspace_.settings().costs.CostSame && i == 0)); };
            grid->addWidget(price, line, 1 + i);
            // Without an energy, as where the cost is typed or holds the heat plant's yearly cost, no price.
            column(price, i,
                   [this, i, e = kind.energy, same = sameOption(&MultiCalkyl::EqualEnergyprice, i)] {
                       const Alternative& a = Calk_.alternatives(i);
                       return same() && a.*e != typedCost && !(e == &A::energivh && a.EnergyCostHPrim == -1);
                   });
        }
        QLabel* priceUnit = unit(Strings(-6));
        if (heat) {
            help([this] { return Strings(7119) + heatUnit(Strings(-6)); });
            showers_ << [this, priceUnit] { priceUnit->setText(heatUnit(Strings(-6))); };
        }
        ++line;
        label(Strings(786));  // Real change
        for (int i = 0; i < alternativeCount; ++i) {
            QLineEdit* change = named("change" + suffix + "_" + QString::number(i), input(i, kind.change));
            grid->addWidget(change, line, 1 + i);
            column(change, i, sameOption(&MultiCalkyl::EqualRealPriceAlternation, i));
        }
        unit("%");
        if (heat) help(Strings(7118));
        ++line;
        label(Strings(716));  // Cost
        for (int i = 0; i < alternativeCount; ++i) {
            QLineEdit* cost = named("cost" + suffix + "_" + QString::number(i), input(i, kind.cost));
            grid->addWidget(cost, line, 1 + i);
            // Shown without a condition, as the cost is where a typed sum is entered and where a
            // calculated one appears.
            column(cost, i);
        }
        unit(Strings(-7) + Strings(711));
        if (heat) help(Strings(7120) + Strings(-7) + Strings(711) + Strings(7121));
        ++line;
    }
    // Rows 14 and 15, with the fourth band colour.
    table.add({line, line + 1, alternativeBands().at(3)});  // the other maintenance
    label(Strings(786));
    for (int i = 0; i < alternativeCount; ++i) {
        QLineEdit* change = named("change712_" + QString::number(i), input(i, &A::EnergiprisökningF));
        grid->addWidget(change, line, 1 + i);
        column(change, i, sameOption(&MultiCalkyl::EqualRealPriceAlternation, i));
    }
    unit("%");
    ++line;
    label(Strings(712));  // Other maintenance
    for (int i = 0; i < alternativeCount; ++i) {
        QLineEdit* cost = named("kostnadt" + QString::number(i), input(i, &A::kostnadt));
        grid->addWidget(cost, line, 1 + i);
        column(cost, i);
    }
    unit(Strings(-7) + Strings(711));
    help(Strings(7120) + Strings(-7) + Strings(711) + Strings(7121));
    ++line;

    // Fills a row with calculated figures. With `comparison` set, a figure appears only when there
    // are several alternatives and not in the reference's own column, where the difference would
    // be with itself. The payback time is formatted from the whole result, the others from a
    // single number.
    const auto result = [&](const QString& name, float R::*member, bool comparison = false) {
        for (int i = 0; i < alternativeCount; ++i) {
            QLabel* figure = named(name + QString::number(i), plainLabel());
            figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            showers_ << [this, figure, i, member, comparison] {
                figure->setText(member == &R::PayOff ? payOffText(results_(i))
                                                     : resultText(results_(i).*member));
            };
            grid->addWidget(figure, line, 1 + i);
            column(figure, i,
                   comparison
                       ? std::function<bool()>([this, i] { return Calk_.NrCol > 1 && i != Calk_.Reference; })
                       : std::function<bool()>());
        }
    };
    // A row of typed values. The interest rate and the period can each be held equal for all
    // alternatives and then keep only the first box; the investment has a box for each alternative
    // in use.
    const auto finance = [&](const QString& name, float A::*member) {
        for (int i = 0; i < alternativeCount; ++i) {
            QLineEdit* box = named(name + QString::number(i), input(i, member));
            grid->addWidget(box, line, 1 + i);
            column(box, i,
                   member == &A::Kalkylränta    ? sameOption(&MultiCalkyl::EqualRänta, i)
                   : member == &A::Kalkylperiod ? sameOption(&MultiCalkyl::EqualPeriod, i)
                                                : std::function<bool()>());
        }
    };
    // In these six rows the commas run from left to right, so caption, boxes and unit land on the
    // same row before `++line` moves on.
    label(Strings(709)), result("summakostnad", &R::summakostnad), unit(Strings(-7) + Strings(711)), ++line;
    label(Strings(720)), finance("Kalkylränta", &A::Kalkylränta), unit("%"), ++line;
    label(Strings(719)), finance("Kalkylperiod", &A::Kalkylperiod), unit(Strings(718)), ++line;
    label(Strings(710)), result("nuvärde", &R::nuvärde), unit(Strings(-5)), ++line;
    label(Strings(721)), finance("InvestCost", &A::InvestCost), unit(Strings(-5)), ++line;
    label(Strings(707)), result("NuvärdeTotalt", &R::NuvärdeTotalt), unit(Strings(-5)), ++line;

    // Against the reference alternative
    QList<QWidget*> comparisonLabels;
    for (int i = 0; i < alternativeCount; ++i) {
        QPushButton* choose = named("SetReference" + QString::number(i), new QPushButton);
        connect(choose, &QPushButton::clicked, this, [this, i] {
            Calk_.Reference = static_cast<std::int16_t>(i);
            // Each difference is taken against the reference, so a new one calls for a new
            // calculation and not just another caption.
            calculate();
            SetForm();
        });
        showers_ << [this, choose, i] {
            choose->setText(i == Calk_.Reference ? alternativeLetter(i) + " (" + Strings(7122) + ")"
                                                 : alternativeLetter(i));
        };
        grid->addWidget(choose, line, 1 + i);
        column(choose, i, [this] { return Calk_.NrCol > 1; });
    }
    help(Strings(749));
    ++line;
    // Remembered for the band, which can be added only when the last row of the comparison is
    // known.
    const int firstComparison = line;
    comparisonLabels << label(Strings(731));  // Difference in ....
    for (int i = 0; i < alternativeCount; ++i) {
        QLabel* pair = named("Destcsk" + QString::number(i), plainLabel());
        pair->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        showers_ << [this, pair, i] {
            pair->setText(i == Calk_.Reference
                              ? Strings(7122)
                              : alternativeLetter(i) + " - " + alternativeLetter(Calk_.Reference));
        };
        grid->addWidget(pair, line, 1 + i);
        column(pair, i, [this] { return Calk_.NrCol > 1; });
    }
    ++line;
    // Captions and units belong to no alternative, so `column()` does not govern them. They are
    // gathered in `comparisonLabels`, to be hidden together when there is nothing to compare.
    const auto comparisonRow = [&](int caption, const QString& name, float R::*member,
                                   const QString& unitText, const QString& unitName) {
        comparisonLabels << label(Strings(caption));
        result(name, member, true);
        comparisonLabels << unit(unitText);
        // Names the unit's label, which must therefore be the one appended last.
        comparisonLabels.last()->setObjectName(unitName);
        ++line;
    };
    // The differences are in the settings' currency, as every other sum of the window.
    comparisonRow(734, "RefkostnadDrift", &R::RefkostnadDrift, Strings(-7) + Strings(711), "refkl10");
    comparisonRow(733, "RefkostnadNuDrift", &R::RefkostnadNuDrift, Strings(-5), "refkl9");
    comparisonRow(721, "RefkostnadInvest", &R::RefkostnadInvest, Strings(-5), "refkl8");
    comparisonRow(707, "Refkostnad", &R::Refkostnad, Strings(-5), "refkl7");
    comparisonRow(736, "PayOff", &R::PayOff, Strings(735), "årl");
    // `line` already stands one past the last row: the band covers the row of pairs and the five
    // differences, rows 23 to 28.
    table.add({firstComparison, line - 1, alternativeComparisonBand, [this] { return Calk_.NrCol > 1; }});
    for (QWidget* caption : comparisonLabels) {
        mayHide(caption);
        showers_ << [this, caption] { caption->setVisible(Calk_.NrCol > 1); };
    }
}

// Gives the unit for the heat's rows, or an empty text. Only the alternatives in use count. With
// `EnergyCostHPrim` of -1 and 0 the unit is shown, as one alternative still has an ordinary
// energy; with -1 and -1, or with 0 and 12.5, it is not.
QString AlternativesWindow::heatUnit(const QString& unit) const {
    // Where every heat is a yearly cost already, or one is counted in its fuel's own unit, no unit fits all.
    bool allCosts = true, anyFuel = false;
    for (int i = 0; i < Calk_.NrCol; ++i) {
        allCosts = allCosts && Calk_.alternatives(i).EnergyCostHPrim == -1;
        anyFuel = anyFuel || Calk_.alternatives(i).EnergyCostHPrim > 0;
    }
    return allCosts || anyFuel ? QString() : unit;
}

void AlternativesWindow::calculate() {
    try {
        // If `Calc` throws, the assignment does not take place: `results_` keeps the figures of
        // the last calculation that succeeded, and the user gets the message.
        results_ = Calc(Calk_);
    } catch (const Error& error) {
        prompts().warn(error.message());
    }
}

// Brings the whole window in line with `Calk_`, `results_` and the central prices. It can change
// the model too: while the central prices are in force they replace the prices of all
// alternatives, those not shown included.
void AlternativesWindow::SetForm() {
    // The window has no boxes to load or save a comparison, no switch of its inputs and no export of its
    // own: the model keeps whether inputs are open and the export's folder and name.
    const CostSettings& central = workspace_.settings().costs;
    if (central.CostSame) {
        // Compared afterwards, so that a refresh which changes no price does not calculate again.
        const auto before = Calk_.alternatives;
        for (int i = 0; i < alternativeCount; ++i) {
            Alternative& a = Calk_.alternatives(i);
            // Clearing `EnergyCostHPrim` makes the heat an ordinary energy again. `SetData()`
            // therefore switches the central prices off before it keeps a fuel's own price or a
            // plant's yearly cost.
            a.EnergyCostH = central.EnergyCostHeat, a.EnergyCostHPrim = 0;
            a.EnergyCostE = central.EnergyCostElectr, a.EnergyCostC = central.EnergyCostCool;
        }
        // The costs shown are those of the prices shown.
        if (Calk_.alternatives != before) calculate();
    }
    // In the order of adding, on which closures that touch the same widget rely. The prices must
    // be settled by now, as the boxes read them here.
    for (const auto& show : showers_) show();
    // The chart shown is read from the comparison each time: the window keeps no copy of the choice apart
    // from it, which nothing would read.
    MSChart_->setVisible(Calk_.ShowGraph >= 1);
    // The value 0 means no chart, and then none is prepared.
    if (Calk_.ShowGraph >= 1)
        MSChart_->setChart(alternativesChart(Calk_, results_, Strings(721)));  // Investment
}

void AlternativesWindow::showEvent(QShowEvent* event) {
    Dialog::showEvent(event);
    // A spontaneous event comes from the window system, as when a minimised window returns; the
    // hint then stays as it was.
    if (!event->spontaneous()) Minihelp_->hide();  // until a box is typed in
    SetForm();
}

// Fills alternative `i` from the last calculation: electricity, cooling and heat, the last in the
// form that `FetchOption` asks for. Investment, maintenance and the description are left as typed.
void AlternativesWindow::SetData(int i) {
    const Run* run = workspace_.run();
    // Without a run there is nothing to take: zeros would replace what was typed.
    if (!run) return;
    // Area and heating units come from the inputs that the run was made with, so that they fit its
    // results even if the project has been edited since.
    const Project& project = *run->inputs;
    const double area = project.building.Bv_Totalyta;
    // Adds day and night of the given terms, scales by the floor area and rounds down to whole kWh
    // before turning to MWh. An area of 100 and a sum of 45678.9 give 4567890 Wh, 4567 whole kWh
    // and so 4.567 MWh.
    const auto mwh = [&](std::initializer_list<Term> terms) {
        double wh = 0;
        for (Term term : terms)
            wh += double(run->RunResult[term].Ene(DayPart::Day)) + run->RunResult[term].Ene(DayPart::Night);
        return static_cast<float>(std::floor(area * wh / 1000) / 1000);
    };
    // A reference into the workspace's settings: what is changed through it counts at once and
    // does not wait for this window's OK.
    CostSettings& central = workspace_.settings().costs;
    Alternative& a = Calk_.alternatives(i);
    // Starts from an ordinary energy, so that a marker from an earlier fetch does not outlive it;
    // the branches below set it again where needed.
    a.EnergyCostHPrim = 0;
    if (Calk_.EqualEnergyprice == 1)
        a.EnergyCostH = Calk_.alternatives(i == 4 ? 0 : 4).EnergyCostH;
    else if (central.CostSame)
        a.EnergyCostH = central.EnergyCostHeat;
    a.energivE = mwh({Term::ElTotal});
    a.energivC = mwh({Term::CoolMachDi, Term::CoolMachWaterDi});
    const std::vector<PrimärEnergiUnits>& units = project.HeatingSystem.units;
    // Option 0 takes the building's heat as calculated. Option 1 takes what the heating plant
    // buys: an amount for a single unit, a yearly cost for two or more, whose fuels may have no
    // unit in common. Without any unit, option 1 leaves `energivh` as it was.
    if (Calk_.FetchOption == 0) {
        a.energivh = mwh({Term::TotalHeat});
    } else if (Calk_.FetchOption == 1 && units.size() == 1 && !run->supply.units.empty()) {
        const float bought = run->supply.units[0].yearly(EnergyStep::Bought);
        // A fuel counted in energy is priced per kWh like the rest; any other keeps its own amount and price.
        if (countedInEnergy(units[0]))
            a.energivh = units[0].boughtKwh(bought) / 1000;
        else {
            // The amount stays in the fuel's own unit. The price above 0 beside it tells the rows
            // to show that price and `heatUnit()` to leave the unit out.
            a.energivh = bought;
            a.EnergyCostHPrim = units[0].Price.Value;
            // This price fits one alternative's fuel only, so it cannot be held equal for all.
            Calk_.EqualEnergyprice = 0;
            // Needed before `SetForm()` below, which under the central prices would set
            // `EnergyCostHPrim` back to 0 and lose the fuel's price.
            central.CostSame = false;
        }
        central.EnergyCostHeat = a.EnergyCostH;
    } else if (Calk_.FetchOption == 1 && units.size() >= 2) {
        float cost = 0;
        // Bounded by both lists, as a unit needs its price from the project and its bought amount
        // from the run.
        for (std::size_t u = 0; u < units.size() && u < run->supply.units.size(); ++u)
            cost += run->supply.units[u].yearly(EnergyStep::Bought) * units[u].Price.Value;
        // From here `energivh` holds money and not energy: 2000 bought at 0.9 and 500 at 3.2 make
        // 1800 + 1600 = 3400. The price of 1 goes with it, and -1 marks the heat as a yearly cost.
        a.energivh = static_cast<float>(roundToInt(cost));
        a.EnergyCostH = 1;
        a.EnergyCostHPrim = -1;
        Calk_.EqualEnergyprice = 0;
        // As for a single fuel: otherwise `SetForm()` would clear the -1 and treat the sum as an
        // energy.
        central.CostSame = false;
    }
    calculate();
    SetForm();
}

// Copies the settings one by one, so that the alternatives in `Calk_` are not touched by the
// dialog's draft. Cancel leaves everything as it was.
void AlternativesWindow::editOptions() {
    AlternativesOptions options(Calk_, workspace_.settings().costs.CostSame, this);
    if (options.exec() != QDialog::Accepted) return;
    const MultiCalkyl& chosen = options.draft();
    Calk_.EqualEnergyprice = chosen.EqualEnergyprice;
    Calk_.EqualRealPriceAlternation = chosen.EqualRealPriceAlternation;
    Calk_.EqualPeriod = chosen.EqualPeriod;
    Calk_.EqualRänta = chosen.EqualRänta;
    // Keeps the count within the columns that `addRows()` built and at one or more.
    Calk_.NrCol = std::clamp<std::int16_t>(chosen.NrCol, 1, alternativeCount);
    // The reference must be an alternative in use: if it was index 3 and the count drops to 2, the
    // first one takes over.
    if (Calk_.Reference >= Calk_.NrCol) Calk_.Reference = 0;
    Calk_.ShowGraph = chosen.ShowGraph;
    Calk_.FetchOption = chosen.FetchOption;
    calculate();
    SetForm();
}

// Called when the central prices have changed while this window is open. It writes them to all
// alternatives, hidden ones too, so that a column added later starts with the same prices.
void AlternativesWindow::takeCentralPrices() {
    const CostSettings& central = workspace_.settings().costs;
    for (int i = 0; i < alternativeCount; ++i) {
        Alternative& a = Calk_.alternatives(i);
        a.EnergyCostH = central.EnergyCostHeat, a.EnergyCostE = central.EnergyCostElectr;
        a.EnergyCostC = central.EnergyCostCool;
    }
    calculate();
    SetForm();
}

// Starts from the project as it was at opening and replaces only the comparison, so that
// `opening_` and `edited` differ in nothing else when `takeEdits` gets both.
bool AlternativesWindow::store() {
    Project edited = opening_.project;
    edited.economy.MultiCalc.SetEqual(Calk_);
    return takeEdits(workspace_, opening_, edited, windowTitle(), this, Taking::Amend);
}

void showAlternativesWindow(Workspace& workspace, QWidget* parent) {
    // A fresh copy of the model each time it opens; asked for while open, it comes to the front.
    AlternativesWindow* window = openBesideStoringItself<AlternativesWindow>(
        parent, [&] { return new AlternativesWindow(workspace, parent); });
    holdsEditsOf(window, [](AlternativesWindow& open) { return open.Calk(); });
}

void passCentralPricesToAlternatives(const QWidget* main) {
    // With no such window open there is nothing to do: the next one reads the central prices in
    // its own `SetForm()` if they are in force.
    if (AlternativesWindow* open = windowBeside<AlternativesWindow>(main)) open->takeCentralPrices();
}

// Closes the comparison to input while the window `prices` exists, so that prices are not edited
// in two places at a time. Nothing happens if either window is absent.
void holdAlternativesWhile(const QWidget* main, QWidget* prices) {
    AlternativesWindow* open = windowBeside<AlternativesWindow>(main);
    if (!prices || !open) return;
    open->setEnabled(false);
    // `open` is also the context of the connection, so Qt drops it if the comparison is destroyed
    // first and the closure never meets a dead window.
    QObject::connect(prices, &QObject::destroyed, open, [open] {
        open->setEnabled(true);
        bringForward(open);
    });
}
