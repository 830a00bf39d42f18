#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <array>

#include "core/number_format.h"
#include "core/texts.h"
#include "engine/supply/carnot_model.h"
#include "printing/supply/heat_pump_sheet.h"
#include "project/library/energy_catalogue.h"
#include "project/supply/units/unit_editing.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/children_of_kind.h"
#include "ui/kit/print_command.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"
#include "ui/supply/editor/cycling_test_dialog.h"
#include "ui/supply/editor/heat_pump_trial_dialog.h"
#include "ui/supply/editor/pages.h"

bool captionsOfPower(EnergiTillforsel& editor) {
    const CopMode mode = editor.unit().heatPump.EfficencyMode;
    if (mode != CopMode::TemperatureAndPower) editor.scratch.copByPower = mode == CopMode::Power;
    return editor.scratch.copByPower;
}

namespace {

using Pump = HeatPumpData;

/// Whether the heat factor follows the temperatures, the power or both. One of the two always stays ticked.
void addDependence(Form group, EnergiTillforsel& editor) {
    const auto pump = editor.field(&PrimärEnergiUnits::heatPump);
    const auto dependsOn = [pump](CopMode other) {
        return Bound<bool>{[pump, other] { return pump().EfficencyMode != other; },
                           [pump, other](bool on) {
                               CopMode& mode = pump().EfficencyMode;
                               if (!on)
                                   mode = other;
                               else if (mode == other)
                                   mode = CopMode::TemperatureAndPower;
                           }};
    };
    // The boxes' captions are the page's own, the same in every language.
    QCheckBox* temperature = group.bindings().check(QString("Temp depending"), dependsOn(CopMode::Power));
    QCheckBox* power = group.bindings().check(QString("Power depending"), dependsOn(CopMode::Temperature));
    temperature->setObjectName("copTemperature");
    power->setObjectName("copPower");
    // The choice is taken at once and is not marked as an edit.
    unmarked(temperature);
    unmarked(power);
    group.line({temperature, power});
}

/// The table of heat factors: heat-carrier temperatures down, brine temperatures across, with the limits of
/// each around it. With both dependences the values at a cool carrier come between the rows, and those of the
/// middle column between the columns, each kind on its own colour.
void addCopTable(Form form, EnergiTillforsel& editor) {
    Bindings& bindings = form.bindings();
    const auto pump = editor.field(&PrimärEnergiUnits::heatPump);
    const Condition extended = [pump] { return pump().EfficencyMode == CopMode::TemperatureAndPower; };
    const Condition byPower = [&editor] { return captionsOfPower(editor); };
    auto* host = new QWidget;
    auto* grid = new QGridLayout(host);
    grid->setContentsMargins({});
    // Each row of the table has a row of the grid under it for a ruled line.
    const auto put = [grid](QWidget* widget, int row, int column, int span = 1) {
        grid->addWidget(widget, 2 * row, column, 1, span);
    };
    const auto caption = [&](LiveText text, int row, int column, Condition shown = {}, int span = 1) {
        QLabel* label = bindings.label(std::move(text));
        if (shown) bindings.showIf(label, std::move(shown));
        put(label, row, column, span);
    };
    // A figure of the table, tinted while the table is extended.
    const auto tinted = [&](NumberField* field, QColor tint) {
        bindings.watch(field, [field, tint, extended] {
            if (field->problem().isEmpty()) setFieldGround(field, extended() ? tint : QColor(Qt::white));
        });
    };
    const QColor paleRed(0xFF, 0xF0, 0xF0), paleBlue(0xF0, 0xF0, 0xFF);
    const auto value = [&](float Pump::*member, const QString& name, int row, int column) {
        NumberField* field = bindings.number(editor.field(member));
        field->setObjectName(name);
        markedAsRow(field, "HPtext");
        put(field, row, column);
        return field;
    };
    const auto cop = [&](float Pump::*member, const QString& name, int row, int column) {
        tinted(value(member, name, row, column), paleBlue);
    };
    const auto advanced = [&](int slot, int row, int column, QColor tint) {
        NumberField* field = bindings.number([pump, slot]() -> float& { return pump().AdvancedCOP(slot); });
        field->setObjectName(QString("AdvancedCOP%1").arg(slot));
        markedAsRow(field, "HPtext");
        bindings.showIf(field, extended);
        put(field, row, column);
        tinted(field, tint);
    };

    caption([byPower] { return Strings(byPower() ? 8000 : 5485); }, 0, 2);  // Heat output, Heat carrier
    caption(
        Strings(5489), 0, 3, [extended] { return !extended(); }, 3);        // Heat factor (COP)
    caption([byPower] { return Strings(byPower() ? 8001 : 1058); }, 1, 0);  // Highest power, temperature
    value(&Pump::HeatCircHighLimit, "HeatCircHighLimit", 1, 1);
    caption(Strings(5485), 2, 2, extended);  // Heat carrier
    // A heat-carrier temperature's block: the three red extra values of the row above it, then the
    // temperature, its COP at low and at high brine and the blue extra value between those two.
    const auto block = [&](int row, int redSlot, float Pump::*carrier, const QString& carrierName,
                           float Pump::*atLowBrine, int blueSlot, float Pump::*atHighBrine) {
        for (int k = 0; k < 3; ++k) advanced(redSlot + k, row, 3 + k, paleRed);
        value(carrier, carrierName, row + 1, 2);
        cop(atLowBrine, "COPBrineLow" + carrierName, row + 1, 3);
        advanced(blueSlot, row + 1, 4, paleBlue);
        cop(atHighBrine, "COPBrineHigh" + carrierName, row + 1, 5);
    };
    block(2, 1, &Pump::HeatCircHigh, "HeatCircHigh", &Pump::COPBrineLowHeatCircHigh, 7,
          &Pump::COPBrineHighHeatCircHigh);
    caption(Strings(5489), 4, 3, extended, 3);  // Heat factor (COP)
    block(5, 4, &Pump::HeatCircLow, "HeatCircLow", &Pump::COPBrineLowHeatCircLow, 8,
          &Pump::COPBrineHighHeatCircLow);
    // The lowest carrier, then the brine's row and its limits. The captions without a number are the
    // panel's own, the same in every language.
    caption([byPower] { return byPower() ? Strings(8002) : QString("Min temp"); }, 7, 0);  // Lowest power
    value(&Pump::HeatCircLowLimit, "HeatCircLowLimit", 7, 1);
    caption(Strings(5401), 7, 2);  // Brine
    value(&Pump::BrineLow, "BrineLow", 7, 3);
    value(&Pump::BrineHigh, "BrineHigh", 7, 5);
    caption(QString("Min temp"), 8, 1);
    value(&Pump::BrineLowLimit, "BrineLowLimit", 8, 2);
    caption(Strings(1058), 8, 5);  // Highest temperature
    value(&Pump::BrineHighLimit, "BrineHighLimit", 8, 6);
    // The rules across the figures: under the rows of both temperatures blue while the table is extended and
    // grey otherwise, and around the rows of the extra values only while those show.
    const auto rule = [&](const QString& name, int underRow, Condition shown) {
        auto* line = new QFrame;
        line->setObjectName(name);
        line->setFixedHeight(1);
        line->setAutoFillBackground(true);
        bindings.watch(line, [line, extended] {
            QPalette palette = line->palette();
            palette.setColor(QPalette::Window, extended() ? QColor(0, 0, 255) : QColor(0xC0, 0xC0, 0xC0));
            line->setPalette(palette);
        });
        if (shown) bindings.showIf(line, std::move(shown));
        grid->addWidget(line, 2 * underRow + 1, 3, 1, 3);
    };
    rule("Line20", 1, extended);
    rule("Line21", 2, extended);
    rule("Line11", 3, {});
    rule("Line22", 4, extended);
    rule("Line23", 5, extended);
    rule("Line27", 6, {});
    // The middle column keeps its place while it is empty.
    grid->setColumnMinimumWidth(4, childOfKind<NumberField>(host, "AdvancedCOP7")->sizeHint().width());
    grid->setColumnStretch(7, 1);
    form.add(host).named("copTable");
}

/// The note that a button shows over the unit panel while it is held. It goes when the button is let go, or
/// once the timer has ticked more than 100 times since the mouse last moved over the button; pressing again
/// does not start the count afresh.
class HeldNote : public QObject {
public:
    HeldNote(QPushButton* button, std::function<QString()> text) : QObject(button), button_(button) {
        button->setMouseTracking(true);
        button->installEventFilter(this);
        Timer1.setObjectName("Timer1");
        Timer1.setInterval(1);
        connect(&Timer1, &QTimer::timeout, this, [this] {
            if (++TestNoteTicks > 100) hide();
        });
        connect(button, &QPushButton::pressed, this, [this, text = std::move(text)] { show(text()); });
        connect(button, &QPushButton::released, this, [this] {
            if (Test2Mark_) Test2Mark_->hide();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) TestNoteTicks = 0;
        return QObject::eventFilter(watched, event);
    }

private:
    void show(const QString& text) {
        QWidget* panel = button_->window()->findChild<QTabWidget*>("tabs");
        if (!panel) return;
        if (!Test2Mark_) {
            Test2Mark_ = new QFrame(panel->parentWidget());
            Test2Mark_->setObjectName("Test2Mark");
            Test2Mark_->setFrameShape(QFrame::Box);
            Test2Mark_->setAutoFillBackground(true);
            Test2Label_ = new QLabel(Test2Mark_);
            Test2Label_->setObjectName("Test2Label");
            Test2Label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            (new QVBoxLayout(Test2Mark_))->addWidget(Test2Label_);
        }
        Test2Mark_->setGeometry(panel->geometry());
        Test2Label_->setText(text);
        Test2Mark_->show();
        Test2Mark_->raise();
        Timer1.start();
    }

    void hide() {
        if (Test2Mark_) Test2Mark_->hide();
        Timer1.stop();
    }

    QPushButton* button_;
    QFrame* Test2Mark_ = nullptr;
    QLabel* Test2Label_ = nullptr;
    QTimer Timer1{this};
    int TestNoteTicks = 0;
};

}  // namespace

QString carnotNote(const PrimärEnergiUnits& unit) {
    // The heaters of the catalogue by number: 0 the own type; 1, 6, 12 and 13 heat pumps, of which only the
    // ground-source one has a Carnot model to show.
    const int n = unit.Heater_Nr;
    if (n == 0) return Strings(5508);
    if (n != 1 && n != 6 && n != 12 && n != 13)
        return "Förstår ej detta SystemLista.ListIndex=" + numberText(n);
    const QString lineBreak = "\n\r";
    const CarnotModel model = CarnotModel::of(unit.curves);
    const bool computed = n == 1;
    const float P9 = unit.curves.POwerR(9), P10 = unit.curves.POwerR(10);
    const std::array<float, 5> T{P9 + 10, P9, P9 - 10, P10, P10 + 10};
    QString note = Strings(computed ? 5352 : 5406) + lineBreak +
                   "GetHeatPumpDft=" + numberText(model.GetHeatPumpDft()) +
                   lineBreak;  // The heat pump's Carnot model
    for (const float Tk : T) {
        // At the outdoor temperature …, the heat factor …
        note += Strings(5509) + numberText(computed ? Tk : 0.0F) + Strings(5510) +
                numberText(computed ? model.GetHeatPumpVF(Tk) : 0.0F) + lineBreak;
    }
    return note + "GetHeatPumpDft=" + numberText(model.GetHeatPumpDft());
}

namespace {

void addTestButtons(Form form, EnergiTillforsel& editor) {
    Bindings& bindings = form.bindings();
    QPushButton* onBuilding = bindings.button(Strings(20119), [&editor] {  // Test on the building
        if (!editor.bindings().confirmFields()) return;
        HeatPumpTrialDialog(
            [&editor] {
                const Run* run = editor.workspace().run();
                return run ? tryHeatPump(editor.unit(), *run) : tryHeatPump(editor.unit());
            },
            &editor)
            .exec();
    });
    onBuilding->setObjectName("tryOnBuilding");
    // A heat factor that follows the power alone has no test on the building.
    bindings.showIf(onBuilding, [&editor] { return !captionsOfPower(editor); });

    // The test of operation, under the name that the unit's data call it by.
    QPushButton* operation = bindings.button(QString("TestHp"), [&editor] {
        if (editor.bindings().confirmFields())
            HeatPumpTest(editor.unit(), editor.workspace().run(), &editor).exec();
    });
    operation->setObjectName("TestHP");
    bindings.showIf(operation, [&editor] { return editor.unit().TypeNr == ProductionType::LimitedPower; });

    // The developer's note on the Carnot model, for as long as the button is held.
    QPushButton* note = bindings.button(Strings(5453), [] {});  // Test
    note->setObjectName("Test2");
    bindings.showIf(note, [&editor] { return editor.scratch.carnotNote; });
    new HeldNote(note, [&editor] { return carnotNote(editor.unit()); });
    QPushButton* sheet = bindings.button(Strings(38), [&editor] {  // Print
        if (!editor.bindings().confirmFields()) return;
        print(&editor, editor.workspace(), [&editor](PrintJob& job) {
            printHeatPump(job, Strings(5291), editor.unit(), editor.place());  // Heat pump
        });
    });
    sheet->setObjectName("printHeatPump");
    form.line({onBuilding, operation, note, sheet});
}

}  // namespace

void fillCopPage(Form page, EnergiTillforsel& editor) {
    page.visibleIf([&editor] { return efficiencyModelOf(editor.unit()) == EfficiencyModel::CopTable; });
    const auto pump = editor.field(&PrimärEnergiUnits::heatPump);

    // The heat pump's set of heat factors, as its type has it.
    page.heading([&editor] { return entryName(editor.catalogue().COPs, editor.unit().COPMenyNr); });
    Form table = page;
    addDependence(table.group().visibleIf([&editor, pump] {
        return hasSourceInputs(editor.unit()) || pump().EfficencyMode != CopMode::Temperature;
    }),
                  editor);
    addCopTable(table, editor);
    // The extended table's own way into the test, which only ever switches it on.
    table.button(QString("Test"), [&editor] { editor.scratch.testMode = true; })
        .named("advancedTest")
        .visibleIf([pump] { return pump().EfficencyMode == CopMode::TemperatureAndPower; });
    addTestButtons(table, editor);
    addHeatPumpReadouts(page, editor, ReadoutPanel::HeatPump);
}
