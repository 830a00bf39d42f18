#include "ui/facade/facade_element_dialog.h"

#include <QLabel>
#include <QMouseEvent>
#include <memory>

#include "core/texts.h"
#include "ui/facade/construction_dialog.h"
#include "ui/facade/facade_controls.h"
#include "ui/facade/facade_drawings.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/list_view.h"

namespace {

/// The element's figure, which tells where it is pressed, in twips of its column.
class ElementFigureView : public CanvasView {
public:
    explicit ElementFigureView(Drawing drawing) : CanvasView(std::move(drawing), {65, 145}) {}

    std::function<void(QPointF)> pressed;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        const QPointF at = event->position();
        if (pressed)
            pressed({figureColumn.left() + at.x() / width() * figureColumn.width(),
                     figureColumn.top() + at.y() / height() * figureColumn.height()});
    }
};

}  // namespace

// An element does not point back to the facade that holds it, so the facade it is opened from stands for
// that facade: the facade's name where it has only this element, else the element's own name.
QString elementTitle(const W_Facade& facade, int index) {
    const W_Element* element = facade.findElement(index);
    if (facade.ElementNrOf == 1) return facade.Name;
    return element ? element->Name : QString();
}

void addElementFields(Dialog& dialog, Form form, const std::function<W_Element&()>& element,
                      const std::function<QString()>& title, const StdMaterial_Class& materials) {
    Bindings& bindings = dialog.bindings();
    QLabel* heading = bindings.label([element, title] {
        const QString fault = elementFault(element());
        return fault.isEmpty() ? title() : fault;
    });
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->setAutoFillBackground(true);
    bindings.watch(heading, [element, heading] {
        heading->setStyleSheet(elementFault(element()).isEmpty() ? "" : "background: rgb(255, 0, 0)");
    });
    form.add(heading).named("Element_Text");
    form.text({}, [element]() -> QString& { return element().Name; }).named("Element_InputText");

    QList<Form> sides = form.columns({0, 1});
    // The wall takes the element's colour when the figure is first coloured and keeps it after, also
    // while the figure is not coloured; until then it shows the figure's background.
    auto coloured = std::make_shared<bool>(false);
    auto* figure = new ElementFigureView([](const Canvas&) {});
    figure->setDrawing([element, coloured, figure](const Canvas& canvas) {
        const ElementFigure shown = elementFigure(element());
        drawElementFigure(canvas, shown,
                          *coloured || shown.coloured ? treeColour(elementWallColour)
                                                      : figure->palette().color(QPalette::Button));
    });
    bindings.watch(figure, [figure, element, coloured] {
        *coloured = *coloured || elementFigure(element()).coloured;
        figure->update();
    });
    sides[0].add(figure).named("WallFig");
    Form table = sides[1].group();
    table.headings({Strings(32519), Strings(32122), Strings(32739)});  // Area, U-value, air leakage
    auto value = [element](float W_ElementValues::*field) {
        return Bound<double>([element, field]() -> float& { return element().values.*field; });
    };
    using V = W_ElementValues;
    table
        .numbers(Strings(32127) /* Facade element */,
                 {value(&V::Area), value(&V::Uval), value(&V::AirLeakage)})
        .named("Row0");
    table
        .numbers(Strings(32405) /* Doors */,
                 {value(&V::PortArea), value(&V::PortUVal), value(&V::PortAirLeakage)})
        .named("Row1");
    table
        .numbers(Strings(32406) /* Windows */,
                 {value(&V::FönsterArea), value(&V::FönsterUVal), value(&V::FönsterAirLeakage)})
        .named("Row2");
    table.number(Strings(32123) /* g-value */, value(&V::FönsterGVal)).named("Gval_S");
    table.number(Strings(1863) /* Glass share */, value(&V::FönsterGlasPart)).named("GlasPart_S");
    // The thermal mass is chosen by its place in a list that names no choices yet, so none can be made.
    table.choice(Strings(25040) /* Thermal mass */, Bound<int>([] { return -1; }, [](int) {}), Options{})
        .named("Tyngd_S");

    const auto openWall = [&dialog, element, materials] {
        W_Element& edited = element();
        W_Element_Construction opening = edited.Construction(0);
        if (opening.DetailNrOf == 0)
            opening.CopyOf(edited.Construction(0));  // a new wall starts as the standard one
        // The wall stands beside this dialog, which stays in use; its OK brings back only the
        // wall.
        editBesideOpener<ConstructionDialog>(
            &dialog,
            [&] {
                auto* construction = new ConstructionDialog(opening, &dialog, materials);
                // The element's own window is this dialog: its properties bring it forward.
                construction->properties = [&dialog] {
                    dialog.raise();
                    dialog.activateWindow();
                };
                return construction;
            },
            [element](const ConstructionDialog& construction) {
                element().Construction(0) = construction.draft();
            });
    };
    Form details = sides[1].group();
    details.button(Strings(32124) /* Detailed input of the facade material */, openWall)
        .named("WallMaterial_Command");
    details
        .button(Strings(32125) /* Detailed input of the doors */,
                [&dialog] { dialog.prompts().withoutIcon().inform(Strings(30229)); })
        .named("Ports_Command");
    details
        .button(Strings(32126) /* Detailed input of the windows */,
                [&dialog] { dialog.prompts().withoutIcon().inform(Strings(30230)); })
        .named("Windows_Command");
    // A press on the figure leads where its buttons do: the windows, the doors or the wall's layers.
    figure->pressed = [&dialog, element, openWall](QPointF twips) {
        switch (figurePartAt(elementFigure(element()), twips)) {
            case FigurePart::Windows: dialog.prompts().withoutIcon().inform(Strings(30230)); break;
            case FigurePart::Doors: dialog.prompts().withoutIcon().inform(Strings(30229)); break;
            case FigurePart::Wall: openWall(); break;
            case FigurePart::None: break;
        }
    };
}

FacadeElementDialog::FacadeElementDialog(W_Element element, const QString& title, Drawing facade,
                                         QWidget* parent, StdMaterial_Class materials)
    : DraftDialog(Strings(32127) /* Facade element */, std::move(element), parent) {
    setObjectName("Element");
    setCaptions(Strings(23226), Strings(23227));  // "Ok", "Avbryt" in every language
    if (facade) form().add(boundDrawing(bindings(), facade, {130, 70})).named("SegmentPlace");
    addElementFields(
        *this, form(), [this]() -> W_Element& { return draft(); }, [title] { return title; }, materials);
}

FacadePartsDialog::FacadePartsDialog(const W_Facades& facades, QWidget* parent, StdMaterial_Class materials)
    : DraftDialog(Strings(18056) /* Facade parts */, {.facades = facades}, parent) {
    setObjectName("Element");
    setCaptions(Strings(23226), Strings(23227));  // "Ok", "Avbryt" in every language
    auto current = [this]() -> W_Element& {
        return draft().facades.Facade(draft().facade).Element(draft().element);
    };
    QList<Form> lists = form().columns({1, 1}, 0);
    const Bound<int> facade{[this] { return draft().facade; },
                            [this](int chosen) {
                                draft().facade = std::max(chosen, 0);
                                draft().element = 0;
                            }};
    lists[0]
        .add(Strings(32128) /* Choose a facade */,
             listBox(boundList(
                 bindings(), {{}},
                 [this] {
                     QList<QStringList> rows;
                     for (int f = 0; f < draft().facades.FacadeNrOf; ++f)
                         rows.append(
                             {Strings(32142).arg(f + 1).arg(draft().facades.Facade(f).Name)});  // Facade %1%2
                     return rows;
                 },
                 facade)))
        .named("Fasad_Lista");
    const Bound<int> element{[this] { return draft().element; },
                             [this](int chosen) { draft().element = std::max(chosen, 0); }};
    lists[1]
        .add(Strings(32129) /* Choose a facade part */, listBox(boundList(
                                                            bindings(), {{}},
                                                            [this] {
                                                                QList<QStringList> rows;
                                                                W_Facade& chosen =
                                                                    draft().facades.Facade(draft().facade);
                                                                for (int e = 0; e < chosen.ElementNrOf; ++e)
                                                                    rows.append({chosen.Element(e).Name});
                                                                return rows;
                                                            },
                                                            element)))
        .named("FasadDel_Lista");
    addElementFields(
        *this, form(), current,
        [this] { return elementTitle(draft().facades.Facade(draft().facade), draft().element); }, materials);
}
