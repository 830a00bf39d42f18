#include "ui/envelope/layer_table_dialog.h"

#include <QEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <memory>

#include "core/number_format.h"
#include "core/number_input.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "printing/canvas/style.h"
#include "ui/kit/widgets.h"

namespace {

Options kindOptions() {
    // Layer without studs, with studs, of known U-value; air gap
    const QStringList layerKinds{Strings(30174), Strings(30175), Strings(30176), Strings(675)};
    Options options;
    for (int i = 0; i < layerKinds.size(); ++i) options << Option(i, layerKinds[i]);
    return options;
}

constexpr int countWidth = 60;  ///< pixels: a count box holds two digits

QString cellText(float value) { return QString::number(value).replace('.', decimalSign()); }

/// Reports each click into a cell, also into the cell that has the focus already; a cell reached by the
/// keyboard is not clicked.
class CellClicks : public QObject {
public:
    CellClicks(QObject* parent, std::function<void()> clicked)
        : QObject(parent), clicked_(std::move(clicked)) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            clicked_();
        return false;
    }

private:
    std::function<void()> clicked_;
};

}  // namespace

LayerTableDialog::LayerTableDialog(const UValLayerSet& layers, QWidget* parent)
    : DraftDialog("UvalueMenu", layers, parent) {
    setCaptions(Strings(23226), Strings(23227));  // Ok, Avbryt
    setCount(QString::number(roundToInt(draft().UVal_Layer_Nr)));
    QMenu* file = addMenu(Strings(30177));                                                       // File
    addEntry(file, Strings(30178), [this] { prompts().withoutIcon().inform(Strings(30178)); });  // Save
    addEntry(file, Strings(30179), [this] { prompts().withoutIcon().inform(Strings(30179)); });  // Load
    file->addSeparator();
    addEntry(file, Strings(30180), [this] {  // Exit: do you want to exit?
        if (Prompts(this, Strings(23071)).withoutIcon().askYesNoCancel(Strings(30181)) == Answer::Yes)
            reject();
    });

    Form table = form().group({});
    addHeadings(table, Strings(30185));  // Stud lambda
    for (int row = 1; row <= UValLayerSet::maxLayers; ++row) addRow(table, row);
    addCommands(form());
    addThermalBridgeTable(form().group({}));
    // The window shrinks and grows with the rows shown, so that OK stays just below them.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void LayerTableDialog::addHeadings(Form form, const QString& studLambda) {
    // Name and kind of layer, thickness, lambda, stud share, stud lambda, Ri, U-value
    Row headings = form.headings({Strings(30182),
                                  Strings(30183),
                                  Strings(659),
                                  Strings(3215),
                                  Strings(30184),
                                  studLambda,
                                  "Ri",
                                  Strings(23070),
                                  {}});
    Row units = form.cells(
        {}, {nullptr, nullptr, bindings().label("mm"), bindings().label("W/m K"), bindings().label("0-1"),
             bindings().label("W/m K"), bindings().label("m²K/W"), bindings().label("W/m²K"), nullptr});
    // The heading band is light blue across both lines.
    for (QWidget* band : {headings.control(), units.control()}) setColours(band, {}, QColor(128, 255, 255));
}

Bound<QString> LayerTableDialog::cell(int row, float UValLayer::*value, std::int16_t UValLayer::*fromList,
                                      QString UValLayer::*listName) {
    // What was typed stays as typed while it still gives the layer's value, so that "0," is not shown as "0".
    // A lambda marked neither as its own nor as from the list leaves the cell as it was.
    auto typed = std::make_shared<QString>();
    auto shown = std::make_shared<QString>();
    return {[this, row, value, fromList, listName, typed, shown] {
                const UValLayer& layer = draft().UVal_Layer(row);
                if (fromList && layer.*fromList != 0 && layer.*fromList != 1) return *shown;
                if (fromList && layer.*fromList == 1) return *shown = layer.*listName;
                if (!typed->isEmpty() && NumVal_S(*typed) == layer.*value) return *shown = *typed;
                return *shown = cellText(layer.*value);
            },
            [this, row, value, fromList, typed](const QString& text) {
                UValLayer& layer = draft().UVal_Layer(row);
                *typed = text;
                if (!fromList || layer.*fromList == 0) layer.*value = NumVal_S(text);
                layer.Calc();
            }};
}

void LayerTableDialog::addRow(Form form, int row) {
    UValLayer& layer = draft().UVal_Layer(row);
    QList<QWidget*> cells;
    QLineEdit* name = bindings().text({[&layer] { return layer.Name; },
                                       [&layer](const QString& text) {
                                           layer.Name = text;
                                           layer.Calc();
                                       }});
    cells << name
          << bindings().choice({[&layer] { return int(layer.TypeOfLayer); },
                                [&layer](int kind) {
                                    layer.TypeOfLayer = static_cast<std::int16_t>(kind);
                                    layer.Calc();
                                }},
                               kindOptions());
    const struct {
        float UValLayer::*value;
        std::int16_t UValLayer::*fromList;
        QString UValLayer::*listName;
    } columns[] = {{&UValLayer::Thickness, nullptr, nullptr},
                   {&UValLayer::Lambda, &UValLayer::Lambda_M, &UValLayer::Lambda_Str},
                   {&UValLayer::Regelandel, nullptr, nullptr},
                   {&UValLayer::RegelLambda, &UValLayer::RegelLambda_M, &UValLayer::RegelLambda_Str},
                   {&UValLayer::ri, nullptr, nullptr},
                   {&UValLayer::U_Value, nullptr, nullptr}};
    int column = 2;
    for (const auto& [value, fromList, listName] : columns) {
        QLineEdit* box = bindings().text(cell(row, value, fromList, listName));
        box->setObjectName(QString("TextBox_%1%2").arg(row, 2, 10, QChar('0')).arg(column));
        box->installEventFilter(new CellClicks(box, [this, column, row] { ClickTextbox(column, row); }));
        cells << box;
        ++column;
    }
    QCheckBox* tick = bindings().check(QString::number(row), {[&layer] { return layer.Chk == 1; },
                                                              [&layer](bool on) { layer.Chk = on ? 1 : 0; }});
    tick->setObjectName(QString("CheckRow_%1").arg(row));
    cells << tick;
    name->setObjectName(QString("TextBox_%1%2").arg(row, 2, 10, QChar('0')).arg(1));
    // A click into a later row's name hides the list buttons; the first row's name has no click of its own.
    if (row > 1) name->installEventFilter(new CellClicks(name, [this, row] { ClickTextbox(1, row); }));
    // The number of the layer, which moves with it.
    Row shown = form.cells([&layer] { return QString::number(layer.nr); }, cells);
    shown.visibleIf([this, row] { return row <= rows_; });
    // Behind each row a band from blue in the first to red in the last; the cells keep their own ground.
    bindings().watch(shown.control(), [this, row, shown] {
        const QColor band = colourFromNumber(FindRGB(static_cast<float>(row / (rows_ + 1.0))));
        for (QWidget* part : {shown.control(), shown.caption()})
            if (part) setColours(part, {}, band);
    });
}

QPushButton* LayerTableDialog::command(const QString& caption, const QString& name, Action action) {
    QPushButton* made = bindings().button(caption, std::move(action));
    made->setObjectName(name);
    return made;
}

int LayerTableDialog::rowsOfCount(const QString& text, int step) {
    return std::clamp(roundToInt(leadingNumber(text) + step), 1, UValLayerSet::maxLayers);
}

void LayerTableDialog::addCommands(Form form) {
    // Both pairs of arrows move the ticked layers of the layer table.
    form.line({command("+", "AddRow0", [this] { setCount(QString::number(rowsOfCount(count_, 1))); }),
               command("-", "SubRow0", [this] { setCount(QString::number(rowsOfCount(count_, -1))); }),
               command("^", "MoveUp0", [this] { moveTicked(-1); }),
               command("v", "MoveDown0", [this] { moveTicked(1); })});
    form.text(Strings(30187), {[this] { return count_; }, [this](const QString& text) { setCount(text); }})
        .named("NrOfLayer")  // Number of layers
        .control()
        ->setMaximumWidth(countWidth);
    QPushButton* lambda = command(Strings(30188), "Set_Lambda0", [this] { takeFromList(0); });
    QPushButton* studs = command(Strings(30188), "Set_Lambda1", [this] { takeFromList(1); });
    bindings().showIf(lambda, [this] { return listColumn_ == 3; });
    bindings().showIf(studs, [this] { return listColumn_ == 5; });
    form.line({lambda, studs});
    form.check(Strings(3604), thermalBridges_).named("Thermalbridge_Check");  // Thermal bridges
}

void LayerTableDialog::addThermalBridgeTable(Form form) {
    // The row is never filled from its layer: its boxes hold the texts they are laid out with until typed in.
    UValLayer& layer = draft().thermalBridge;
    const auto laidOut = [&layer](const QString& design, float UValLayer::*value, QString UValLayer::*text) {
        auto typed = std::make_shared<QString>();
        auto edited = std::make_shared<bool>(false);
        return Bound<QString>{[&layer, design, value, text, typed, edited] {
                                  if (!*edited) return design;
                                  if (text) return layer.*text;
                                  return NumVal_S(*typed) == layer.*value ? *typed : cellText(layer.*value);
                              },
                              [&layer, value, text, typed, edited](const QString& typedText) {
                                  *edited = true;
                                  *typed = typedText;
                                  if (text)
                                      layer.*text = typedText;
                                  else
                                      layer.*value = NumVal_S(typedText);
                              }};
    };
    QList<QWidget*> cells;
    cells << bindings().text(laidOut("Namn_U", nullptr, &UValLayer::Name))
          << bindings().choice({[&layer] { return int(layer.TypeOfLayer); },
                                [&layer](int kind) { layer.TypeOfLayer = static_cast<std::int16_t>(kind); }},
                               kindOptions());
    const std::pair<const char*, float UValLayer::*> columns[] = {{"Tjocklek", &UValLayer::Thickness},
                                                                  {"Lambdavärde", &UValLayer::Lambda},
                                                                  {"Andel regel", &UValLayer::Regelandel},
                                                                  {"Lambdavärde", &UValLayer::RegelLambda},
                                                                  {"Ri", &UValLayer::ri},
                                                                  {"U-Värde", &UValLayer::U_Value}};
    for (const auto& [design, value] : columns) cells << bindings().text(laidOut(design, value, nullptr));
    cells.back()->setObjectName("U_Värde_TB_1");
    QCheckBox* tick = bindings().check(
        "Check1", {[&layer] { return layer.Chk == 1; }, [&layer](bool on) { layer.Chk = on ? 1 : 0; }});
    tick->setObjectName("CheckRow_TB_1");
    cells << tick;
    addHeadings(form, Strings(3215));  // the stud lambda's column is headed Lambda here
    form.cells("SkiktNr", cells);
    // Its own count box only holds what is typed or stepped: the table has the one row.
    const auto step = [this](int by) { bridgeCount_ = QString::number(rowsOfCount(bridgeCount_, by)); };
    QLineEdit* count = bindings().text(bridgeCount_);
    count->setObjectName("NrOfLayer_TB");
    count->setMaximumWidth(countWidth);
    form.line({command("+", "AddRow1", [step] { step(1); }), command("-", "SubRow1", [step] { step(-1); }),
               command("^", "MoveUp1", [this] { moveTicked(-1); }),
               command("v", "MoveDown1", [this] { moveTicked(1); }), bindings().label(Strings(30187)),
               count});  // Number of layers
    form.visibleIf([this] { return thermalBridges_; });
}

void LayerTableDialog::ClickTextbox(int column, int row) {
    listColumn_ = column == 3 || column == 5 ? column : 0;
    UValLayer& layer = draft().UVal_Layer(row);
    std::int16_t* mark = column == 3 ? &layer.Lambda_M : column == 5 ? &layer.RegelLambda_M : nullptr;
    // Change to a lambda value of your own?
    if (mark && *mark == 1 && Prompts(this, Strings(4015)).withoutIcon().askYesNo(Strings(30189))) *mark = 0;
    refresh();
}

void LayerTableDialog::setCount(const QString& text) {
    count_ = text;
    rows_ = rowsOfCount(text);
}

void LayerTableDialog::moveTicked(int direction) {
    UValLayerSet& layers = draft();
    if (direction > 0) {
        for (int i = rows_ - 1; i >= 1; --i)
            if (layers.UVal_Layer(i).Chk == 1) layers.ChangeRow(i, i + 1);
    } else {
        for (int i = 2; i <= rows_; ++i)
            if (layers.UVal_Layer(i).Chk == 1) layers.ChangeRow(i, i - 1);
    }
}

void LayerTableDialog::takeFromList(int index) {
    UValLayer& first = draft().UVal_Layer(1);
    if (index == 0) {
        first.Lambda_Str = "Lösull (0.03)";
        first.Lambda = 0.03F;
        first.Lambda_M = 1;
    } else {
        first.RegelLambda_Str = "Lösull (0.03)";
        first.RegelLambda = 0.03F;
        first.RegelLambda_M = 1;
    }
    first.Calc();
}
