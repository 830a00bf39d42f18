#include "ui/facade/construction_dialog.h"

#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include "core/number_format.h"
#include "core/texts.h"
#include "ui/facade/facade_controls.h"
#include "ui/kit/canvas_view.h"

namespace {

/// The share of the view on each side of the section, where the panel of a held choice shows.
constexpr double sectionMargin = 0.04;

const QRectF outline(0, 0, 1, 1);

/// The section, which reports the box under the pointer.
class SectionView : public CanvasView {
public:
    explicit SectionView(ConstructionDialog& dialog) : CanvasView({}, {300, 320}), dialog_(dialog) {
        setMouseTracking(true);
    }

protected:
    void mouseMoveEvent(QMouseEvent* event) override { dialog_.point(boxAt(event->position())); }
    void mousePressEvent(QMouseEvent* event) override {
        // While a box is held, the grey panel around the section takes a click and does nothing with it.
        const int box = boxAt(event->position());
        if (box != -1 || !dialog_.holds()) dialog_.click(box);
    }

private:
    int boxAt(QPointF position) const {
        const QPointF inOutline((position.x() / width() - sectionMargin) / (1 - 2 * sectionMargin),
                                (position.y() / height() - sectionMargin) / (1 - 2 * sectionMargin));
        const std::vector<SectionBox> boxes = dialog_.boxes();
        for (int i = static_cast<int>(boxes.size()) - 1; i >= 0; --i)  // strips lie over their divided layer
            if (boxes[i].shown && boxes[i].rect.contains(inOutline)) return i;
        return outline.contains(inOutline) ? ConstructionDialog::outlineBox : -1;
    }

    ConstructionDialog& dialog_;
};

}  // namespace

// Construction description
ConstructionDialog::ConstructionDialog(W_Element_Construction construction, QWidget* parent,
                                       StdMaterial_Class materials)
    : DraftDialog(Strings(32467), std::move(construction), parent), materials_(std::move(materials)) {
    setObjectName("Construction_Description");
    setCaptions(Strings(23226), Strings(23227));  // "Ok", "Avbryt" in every language
    QMenu* file = addMenu(Strings(32747));        // File
    // No file holds a construction of its own: the entries stand without an action.
    addEntry(file, Strings(23965), [] {});  // Save construction
    addEntry(file, Strings(23966), [] {});  // Load construction
    form().figure({}, [this] { return QString::number(clicked_); }).named("ActIndex");
    // The section and the layer's fields stand in one frame, titled as the facade part.
    Form frame = form().group(Strings(25041) /* FasadDel */);
    frame.widget()->setObjectName("FasadType_Frame");
    QList<Form> sides = frame.columns({1, 1});
    auto* section = new SectionView(*this);
    section->setDrawing([this](const Canvas& canvas) {
        const Canvas view = canvas.scaled({.left = 0, .right = 1, .top = 0, .bottom = 1});
        // While a choice is held, the section stands on a light grey panel.
        if (fixed_) view.box({0, 0, 1, 1}, {QColor(206, 206, 206)});
        const double m = sectionMargin;
        const Canvas plane = view.part(QRectF(m, m, 1 - 2 * m, 1 - 2 * m))
                                 .scaled({.left = 0, .right = 1, .top = 0, .bottom = 1});
        drawSection(plane, outline, boxes(), emphasised_);
    });
    bindings().watch(section, [section] { section->update(); });
    sides[0].add(section, 1).named("Template");
    sides[0]
        .radios({},
                Bound<int>([this] { return ownColours_ ? 0 : 1; },
                           [this](int chosen) { ownColours_ = chosen == 0; }),
                {{0, Strings(30216)}, {1, Strings(30217)}})  // The template's colours, by insulating power
        .named("ShowOption");

    Form material = sides[1].group();
    QLabel* swatch = bindings().label("");
    swatch->setMinimumSize(24, 16);
    swatch->setAutoFillBackground(true);
    bindings().watch(swatch, [this, swatch] {
        const W_Layer* shown = layer();
        swatch->setStyleSheet(shown ? "background: " + treeColour(shown->color).name() : "");
    });
    // A press on the layer's name opens the list of standard materials under it.
    QPushButton* materialName =
        bindings().button([this] { return layer() ? layer()->Name : QString("Material_Label"); },
                          [this] { materialList_ = true; });
    materialName->setFlat(true);
    materialName->setObjectName("Material_Label");
    material.cells(Strings(32408) /* Material */, {materialName, swatch});
    // The list of standard materials opens over the layer's figures and commands, in their place.
    auto* pages = new QStackedWidget;
    auto* valuesPage = new QWidget;
    auto* listPage = new QWidget;
    pages->addWidget(valuesPage);
    pages->addWidget(listPage);
    material.add(pages);
    bindings().watch(pages, [this, pages] { pages->setCurrentIndex(materialList_ ? 1 : 0); });
    Form values(bindings(), valuesPage);
    addMaterialList(Form(bindings(), listPage));
    auto shown = [this](float W_Layer::*field) {
        return [this, field] { return layer() ? numberText(layer()->*field) : QString(); };
    };
    values
        .figure(Strings(30219),  // Lambda value
                shown(&W_Layer::Lambda))
        .named("Material_Description0");
    values
        .figure(Strings(32739) + ":",  // Air leakage
                shown(&W_Layer::AirLeakage))
        .named("Material_Description1");
    values
        .figure(Strings(30220),  // Density
                shown(&W_Layer::Density))
        .named("Material_Description2");
    values
        .figure(Strings(30221),  // Heat capacity
                shown(&W_Layer::HeatCapacivity))
        .named("Material_Description3");
    values
        .figure(Strings(30222),  // Thermal conductivity
                shown(&W_Layer::HeatConductivity))
        .named("Material_Description4");
    values
        // While no layer is chosen, the thickness, the share and the buttons for more layers and parts do
        // nothing.
        .number(Strings(32407),  // Thickness, mm
                Bound<double>([this] { return layer() ? layer()->Depth : 0.0F; },
                              [this](double depth) {
                                  if (W_Layer* edited = layer()) {
                                      edited->Depth = static_cast<float>(depth);
                                      emphasiseClicked();
                                  }
                              }),
                {})
        .named("Tjocklek");
    values
        .number(Strings(32470),  // Share of the area
                Bound<double>(
                    [this] {
                        const W_Element_Construction_Details* strip = stripOf(draft(), current_);
                        return strip ? strip->Part : 0.0F;
                    },
                    [this](double percent) {
                        if (!layer()) return;
                        setShare(percent);
                        emphasiseClicked();
                    }),
                {})
        .named("Procent");
    values
        .button(Strings(32468),  // Add a layer
                [this] { addLayer(); })
        .named("AddLayer");
    values.button(Strings(23962), [] {}).named("DeleteLayer");  // Merge layers
    values
        .button(Strings(32469),  // Add a part
                [this] { divideLayer(); })
        .named("AddDetail");
    values.button(Strings(23963), [] {}).named("DeleteDetail");        // Merge parts
    QPushButton* element = bindings().button(Strings(32517), [this] {  // Properties
        if (properties) properties();
    });
    element->setObjectName("FasadType_Command");
    bindings().showIf(element, [this] { return static_cast<bool>(properties); });
    material.add(element);

    auto* name = new EnterEndsTyping([this] {
        nameHint_ = false;
        refresh();
    });
    name->setObjectName("FasadType_Text");
    name->setText(name_);
    connect(name, &QLineEdit::textEdited, this, [this](const QString& text) {
        name_ = text;
        nameHint_ = true;
        refresh();
    });
    bindings().watch(name, [this, name] { name->setStyleSheet(nameBoxStyle(nameHint_)); });
    sides[1].add(name);
    sides[1].note(Strings(31513)).visibleIf([this] { return nameHint_; });  // Press Enter to take the text
    sides[1].check(Strings(32464), useThis_).named("FasadType_Check");      // Use this facade part
    // The construction's totals, while no layer is pointed at or held; the panel has no figures yet.
    Form totals = sides[1].group(Strings(23964));
    totals.widget()->setObjectName("AverageInfo_Pic");
    totals.widget()->setMinimumHeight(60);
    QSizePolicy keepsItsPlace = totals.widget()->sizePolicy();
    keepsItsPlace.setRetainSizeWhenHidden(true);
    totals.widget()->setSizePolicy(keepsItsPlace);
    totals.visibleIf([this] { return hovered_ < 0 && !fixed_; });
}

void ConstructionDialog::addMaterialList(Form list) {
    // Ten rows at a time of the standard materials: a swatch, the name, which takes the material into the
    // layer, and the conductivity. A row past the end shows a blank material.
    list.widget()->setObjectName("SelectMaterial_Frame");
    const int count = static_cast<int>(materials_.Material.size());
    const auto shownMaterial = [this](int row) {
        const int index = materialTop_ + row;
        return index < static_cast<int>(materials_.Material.size()) ? materials_.Material[index]
                                                                    : StdMaterialPart_Class{};
    };
    auto* scroll = new QScrollBar(Qt::Vertical);
    scroll->setObjectName("ListOfMaterial_Scroll");
    scroll->setRange(0, std::max(count - 10, 0));
    connect(scroll, &QScrollBar::valueChanged, this, [this](int top) {
        materialTop_ = top;
        refresh();
    });
    QList<Form> sides = list.columns({1, 0}, 0);
    for (int row = 0; row < 10; ++row) {
        QLabel* swatch = bindings().label("");
        swatch->setMinimumSize(16, 12);
        bindings().watch(swatch, [swatch, shownMaterial, row] {
            swatch->setStyleSheet("background: " + treeColour(shownMaterial(row).color).name());
        });
        QPushButton* name = bindings().button([shownMaterial, row] { return shownMaterial(row).Name; },
                                              [this, shownMaterial, row] {
                                                  if (W_Layer* edited = layer()) {
                                                      const StdMaterialPart_Class from = shownMaterial(row);
                                                      edited->Name = from.Name;
                                                      edited->Lambda = from.HeatConductivity;
                                                      edited->Density = from.Dencity;
                                                      edited->HeatCapacivity = from.HeatCapacity;
                                                  }
                                                  materialList_ = false;
                                              });
        name->setFlat(true);
        name->setObjectName(QString("ListOfMaterial_Name%1").arg(row));
        QLabel* conductivity = bindings().label(
            [shownMaterial, row] { return numberText(shownMaterial(row).HeatConductivity); });
        sides[0].line({swatch, name, conductivity});
    }
    sides[1].add(scroll, 1);
    list.button(Strings(25044) /* Change, add or remove */, [this] { materialList_ = false; })
        .named("EditList");
}

std::vector<SectionBox> ConstructionDialog::boxes() const {
    return sectionBoxes(draft(), outline, ownColours_);
}

W_Layer* ConstructionDialog::layer() { return layerAt(draft(), current_); }

void ConstructionDialog::point(int box) {
    // The outline shows no layer: pointing at it changes nothing.
    if (fixed_ || box == hovered_ || box == outlineBox) return;
    const std::vector<SectionBox> shown = boxes();
    if (box < 0 || box >= static_cast<int>(shown.size())) {
        hovered_ = -1;
    } else {
        hovered_ = box;
        current_ = shown[box].path;
    }
    emphasised_ = hovered_;
    refresh();
}

void ConstructionDialog::click(int box) {
    const std::vector<SectionBox> shown = boxes();
    if (box == outlineBox) {  // held with no layer of its own: the layer shown stays, every box hatched
        fixed_ = true;
        hovered_ = outlineBox;
        emphasised_ = static_cast<int>(shown.size());
        refresh();
        return;
    }
    if (box < 0 || box >= static_cast<int>(shown.size())) {  // beside the section: the choice is let go
        fixed_ = false;
        hovered_ = -1;
    } else {
        current_ = shown[box].path;
        fixed_ = true;
        hovered_ = box;
        clicked_ = box + 1;
    }
    emphasised_ = hovered_;
    refresh();
}

void ConstructionDialog::mousePressEvent(QMouseEvent* event) {
    click(-1);
    DraftDialog::mousePressEvent(event);
}

void ConstructionDialog::emphasiseClicked() {
    // The box last clicked stays plain; before any click, every box is hatched.
    emphasised_ = clicked_ > 0 ? clicked_ - 1 : static_cast<int>(boxes().size());
}

void ConstructionDialog::setShare(double percent) {
    W_Element_Construction_Details* strip = stripOf(draft(), current_);
    if (!strip) return;
    strip->Part = static_cast<float>(percent);
    const int index = current_.back().first;
    const LayerPath holderPath(current_.begin(), current_.end() - 1);
    W_Layer* holderLayer = holderPath.empty() ? nullptr : layerAt(draft(), holderPath);
    const std::int16_t strips = holderLayer ? holderLayer->DetailNrOf : draft().DetailNrOf;
    if (strips != 2 || index > 1) return;
    W_Element_Construction_Details& other =
        holderLayer ? holderLayer->Detail(1 - index) : draft().Detail(1 - index);
    other.Part = 100 - static_cast<float>(percent);
}

void ConstructionDialog::addLayer() {
    if (W_Element_Construction_Details* strip = stripOf(draft(), current_)) strip->NewLayer(-1);
}

void ConstructionDialog::divideLayer() {
    W_Layer* divided = layer();
    if (!divided || divided->DetailNrOf >= 2) return;
    const W_Layer whole = *divided;
    divided->DetailNrOf = 2;
    divided->NewDetail(1);
    divided->Detail(0).Part = 50;
    divided->Detail(1).Part = 50;
    divided->Detail(0).Layer(0).CopyOf(whole, false);
    divided->Detail(1).Layer(0).CopyOf(whole, false);
}
