#include "ui/envelope/layer_editor.h"

#include <QColorDialog>
#include <QLabel>
#include <QMouseEvent>

#include "core/number_format.h"
#include "core/number_input.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "printing/envelope/layer_drawings.h"
#include "project/library/libraries.h"
#include "project/library/material_library.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/children_of_kind.h"
#include "ui/kit/edit_beside.h"

namespace {

Options patternOptions() {
    // Solid, transparent, horizontal and vertical lines, upward and downward diagonals, cross, diagonal cross
    const QStringList patternNames = numberedTexts(30152, 30159);
    Options options;
    for (int i = 0; i < patternNames.size(); ++i) options << Option(i, patternNames[i]);
    return options;
}

/// The section, in which a click picks a layer.
class SectionView : public CanvasView {
public:
    SectionView(LayerEditor& editor, Drawing drawing, std::function<Scale()> scale)
        : CanvasView(std::move(drawing), {360, 320}), editor_(editor), scale_(std::move(scale)) {
        setMouseTracking(true);
    }

protected:
    /// Near a layer's edge, or with the right button held, the pointer offers to move the edge.
    void mouseMoveEvent(QMouseEvent* event) override {
        const Mapping mapping(QRectF(rect()), scale_());
        const bool resizing = event->buttons() == Qt::RightButton ||
                              editor_.nearLayerEdge(mapping.toUser(event->position()).x());
        if (resizing)
            setCursor(Qt::SizeHorCursor);
        else
            unsetCursor();
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return;
        const Mapping mapping(QRectF(rect()), scale_());
        if (const auto layer = editor_.layerAt(mapping.toUser(event->position())))
            editor_.ShowSegment(*layer);
    }

private:
    LayerEditor& editor_;
    std::function<Scale()> scale_;
};

/// A button that shows a colour and lets the user choose another.
QPushButton* colourButton(Bindings& bindings, std::int32_t& colour, const QString& name) {
    QPushButton* button = bindings.button({}, [&colour, &bindings] {
        const QColor chosen = QColorDialog::getColor(colourFromNumber(colour));
        if (chosen.isValid()) colour = numberOfColour(chosen);
    });
    button->setObjectName(name);
    button->setMinimumWidth(120);
    bindings.watch(button, [button, &colour] {
        button->setStyleSheet(QString("background-color: %1").arg(colourFromNumber(colour).name()));
    });
    return button;
}

/// A material of the library with its look, to be taken into a layer.
class MaterialChoice : public DraftDialog<DrawnLayer> {
public:
    MaterialChoice(const DrawnLayer& layer, const Material& library, QWidget* parent)
        : DraftDialog(Strings(30160), layer, parent), library_(library) {  // Choose material
        setCaptions(Strings(23226), Strings(23227));                       // Ok, Avbryt
        // Only Ok ends the choice. Change, remove and add do nothing, as the panel edits no library, and
        // Avbryt does nothing either.
        QPushButton* cancel = buttonBox()->button(QDialogButtonBox::Cancel);
        cancel->setObjectName("MaterialValCommand4");
        disconnect(buttonBox(), &QDialogButtonBox::rejected, this, nullptr);
        for (const auto& [caption, name] : {std::pair{4015, "MaterialValCommand0"},
                                            {4014, "MaterialValCommand1"},
                                            {4012, "MaterialValCommand2"}})
            addButton(Strings(caption), [] {})->setObjectName(name);
        Options materials;
        for (int m = Material::airGapIndex; m < library.NrOfMaterial(); ++m)
            materials << Option(m, library.Lists(m).Name);
        DrawnLayer& chosen = draft();
        const Bound<int> material{
            [&chosen] { return int(chosen.LayerStdNr == UValue_Class::noMaterial ? -1 : chosen.LayerStdNr); },
            [this, &chosen](int m) { take(chosen, m); }};
        form().choice(Strings(30160), material, materials).named("MatLista");
        // The number may be typed too: OK takes the whole number nearest to the number the text begins with.
        // What is typed stays as typed while it gives that number.
        const auto numberOf = [](const QString& text) {
            return static_cast<std::int16_t>(roundToInt(std::clamp(leadingNumber(text), -32768.0, 32767.0)));
        };
        form()
            .text(Strings(30161), {[this, &chosen, numberOf] {
                                       return numberOf(typedNumber_) == chosen.LayerStdNr &&
                                                      !typedNumber_.isEmpty()
                                                  ? typedNumber_
                                                  : QString::number(chosen.LayerStdNr);
                                   },
                                   [this, &chosen, numberOf](const QString& text) {
                                       typedNumber_ = text;
                                       chosen.LayerStdNr = numberOf(text);
                                   }})
            .named("MatData0");
        form().text(Strings(30245), chosen.LayerName).named("MatData1");
        form().number(Strings(30162), chosen.LayerThickness, {.min = 0}).named("MatData2");
        form().number(Strings(30247), chosen.LayerLambda, {.min = 0}).named("MatData3");
        form().choice(Strings(30163), chosen.LayerPattern, patternOptions()).named("Mönsterval_STD");
        form().add(Strings(30164), colourButton(bindings(), chosen.LayerBaseColor, "MatData5"));
        form().add(Strings(24920),
                   colourButton(bindings(), chosen.LayerFrontColor, "MatData6"));  // Pattern colour
        form().add(boundDrawing(bindings(),
                                [&chosen](const Canvas& canvas) {
                                    canvas.box(canvas.area(),
                                               fillOfStyle(chosen.LayerPattern,
                                                           colourFromNumber(chosen.LayerFrontColor),
                                                           colourFromNumber(chosen.LayerBaseColor)),
                                               {Qt::black, 1});
                                },
                                {80, 60}));
        // It opens on the material that the layer came from, the first of the list for a layer of its own.
        const int from = chosen.LayerStdNr;
        take(chosen,
             from != UValue_Class::noMaterial && library.contains(from) ? from : Material::airGapIndex);
    }

private:
    void take(DrawnLayer& layer, int m) { layer = materialLayer(library_, m); }

    const Material& library_;
    QString typedNumber_;  ///< in the number box
};

}  // namespace

LayerEditor::LayerEditor(const UValue_Class& layers, const Material& library, QWidget* parent)
    : DraftDialog(Strings(30249), layers, parent, Buttons::Ok), library_(library) {  // Calculate U-value
    setCaptions(Strings(23226));                                                     // Ok
    setAreaCount(1);
    setLayerCount(8);
    QList<Form> columns = form().columns({1, 0, 0});
    auto* section = new SectionView(
        *this,
        [this](const Canvas& canvas) {
            // The band under the section keeps the height it had when the window opened.
            if (startHeight_ <= 0) startHeight_ = height();
            drawWallSection(canvas, draft(), currentPart_, height() / startHeight_);
        },
        [this] { return wallSectionScale(draft(), currentPart_); });
    section->setObjectName("WallPic");
    bindings().watch(section, [section] { section->update(); });
    columns[0].add(section, 1);

    Form description = columns[1].group(Strings(30248), 1);  // Description
    description
        .number(Strings(30166),  // Number of areas
                {[this] { return double(draft().NrOfPart); }, [this](double count) { setAreaCount(count); }},
                {.min = 1, .max = UValue_Class::maxAreas, .applyOnLeave = true})
        .named("AntOmr");
    description
        .choice(Strings(30167), currentPart_,  // Area
                [this] {
                    Options areas;
                    for (int area = 0; area < draft().NrOfPart; ++area)
                        areas << Option(area, draft().PartName(area));
                    return areas;
                })
        .named("Delval")
        .visibleIf([this] { return draft().NrOfPart > 1; });
    description
        .number(Strings(30168),  // Number of layers
                {[this] { return double(draft().NrOfLayer(currentPart_)); },
                 [this](double count) { setLayerCount(count); }},
                {.min = 1, .max = UValue_Class::maxLayers, .applyOnLeave = true})
        .named("AntLag");
    // One line for each layer of the area: its number and name.
    QLabel* names = bindings().label([this] {
        QStringList lines;
        for (int i = 0; i < draft().NrOfLayer(currentPart_); ++i)
            lines << Strings(30170).arg(i + 1).arg(draft().layer(currentPart_, i).LayerName);
        return lines.join('\n');
    });
    names->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    names->setObjectName("SkiktBeskrivning");
    description.add(names, 1);
    // Adding and removing a layer is done with the count above; these two do nothing.
    QPushButton* addLayer = bindings().button(Strings(24923), [] {});
    QPushButton* removeLayer = bindings().button(Strings(24924), [] {});
    addLayer->setObjectName("ADD_2");
    removeLayer->setObjectName("DEl_2");
    description.line({addLayer, removeLayer});
    // The layer panel, while it is open, takes the whole window: the section and the window's buttons come
    // back with its OK or Cancel.
    Form panel = columns[2].group(Strings(30169), 1);
    panel.visibleIf([this] { return panelShown_; });
    addLayerPanel(panel);
    const auto covered = [this] { return !panelShown_; };
    columns[0].visibleIf(covered);
    columns[1].visibleIf(covered);
    bindings().showIf(buttonBox(), covered);
    ShowSegment(0);
}

void LayerEditor::setAreaCount(double count) {
    const int areas = std::clamp(roundToInt(count), 1, UValue_Class::maxAreas);
    UValue_Class& layers = draft();
    layers.NrOfPart = static_cast<std::int16_t>(areas);
    for (int area = 1; area < areas; ++area)
        if (layers.PartName(area).isEmpty())
            layers.setPartName(area, "FasadDel " + QString::number(area + 1));
    // An area beyond the count is no part of the construction: what is edited there would be lost.
    if (areas == 1 || currentPart_ >= areas) currentPart_ = 0;
}

void LayerEditor::setLayerCount(double count) {
    draft().setNrOfLayer(
        currentPart_, static_cast<std::int16_t>(std::clamp(roundToInt(count), 1, UValue_Class::maxLayers)));
}

void LayerEditor::ShowSegment(int layer) {
    currentLayer_ = layer;
    panelShown_ = true;
    panel_ = draft().layer(currentPart_, layer);
    refresh();
}

std::optional<int> LayerEditor::layerAt(QPointF point) const {
    const UValue_Class& layers = draft();
    const int n = layers.NrOfLayer(currentPart_);
    if (point.y() >= 20) {
        double left = 0;
        for (int i = 0; i < n; ++i) {
            const double width = layers.layer(currentPart_, i).LayerThickness;
            if (left <= point.x() && point.x() <= left + width) return i;
            left += width;
        }
        return std::nullopt;
    }
    if (point.y() > 10 || n <= 0) return std::nullopt;
    double total = 0;
    for (int i = 0; i < n; ++i) total += layers.layer(currentPart_, i).LayerThickness;
    const double cell = (total > 0 ? total : 1) / n;
    for (int i = 0; i < n; ++i)
        if (i * cell <= point.x() && point.x() <= (i + 1) * cell) return i;
    return std::nullopt;
}

bool LayerEditor::nearLayerEdge(double x) const {
    double left = 0;
    for (int i = 0; i < draft().NrOfLayer(currentPart_); ++i) {
        if (std::abs(x - left) < 10) return true;
        left += draft().layer(currentPart_, i).LayerThickness;
    }
    return false;
}

void LayerEditor::addLayerPanel(Form form) {
    form.heading([this] { return Strings(30171).arg(currentLayer_ + 1); })  // Layer no. %1
        .named("SkiktDescript");
    form.text({}, nameBox_).named("Namn");  // a box of its own: the layer's name is set by its material
    form.add(Strings(30164), colourButton(bindings(), panel_.LayerBaseColor, "Colur0"));
    form.add(Strings(30165), colourButton(bindings(), panel_.LayerFrontColor, "Colur1"));
    form.choice(Strings(30163), panel_.LayerPattern, patternOptions()).named("Mönsterval");
    form.add(boundDrawing(bindings(),
                          [this](const Canvas& canvas) {
                              canvas.box(
                                  canvas.area(),
                                  fillOfStyle(panel_.LayerPattern, colourFromNumber(panel_.LayerFrontColor),
                                              colourFromNumber(panel_.LayerBaseColor)),
                                  {Qt::black, 1});
                          },
                          {80, 60}));
    form.number(Strings(30246), panel_.LayerThickness, {.unit = "[mm]", .min = 0}).named("DataIn0");
    form.number(Strings(30247), panel_.LayerLambda, {.unit = "[W/m,°C]", .min = 0}).named("DataIn1");
    form.figure({},
                [this] {
                    // The layer's U-value is %1 W/m²·°C
                    return Strings(30172).arg(
                        formatFixed(layerConductance(panel_.LayerLambda, panel_.LayerThickness), 3));
                })
        .named("Skiktresultat");
    form.button(Strings(30160), [this] { chooseMaterial(); }).named("MaterialCom");
    // Both put the panel away until a layer is picked again.
    QPushButton* take = bindings().button(Strings(23226), [this] {  // Ok
        draft().layer(currentPart_, currentLayer_) = panel_;
        panelShown_ = false;
    });
    take->setObjectName("SkiktOk0");
    QPushButton* drop = bindings().button(Strings(30173), [this] {  // Cancel
        panel_ = draft().layer(currentPart_, currentLayer_);
        panelShown_ = false;
    });
    drop->setObjectName("SkiktOk1");
    form.line({take, drop});
}

void LayerEditor::chooseMaterial() {
    const auto chosen = MaterialChoice(draft().layer(currentPart_, currentLayer_), library_, this).edit();
    if (!chosen) return;
    draft().layer(currentPart_, currentLayer_) = *chosen;
    ShowSegment(currentLayer_);
}

void editConstructionLayers(QWidget* parent, Libraries& libraries) {
    // The working copy outlives the window, however it is closed; each opening takes in what was confirmed,
    // as far as its counts reach.
    bool made = false;
    LayerEditor* editor = openBeside<LayerEditor>(
        parent,
        [&] {
            made = true;
            UValue_Class working = libraries.EditLayers;
            working.CopyOf(libraries.ConstructionLayers);
            return new LayerEditor(working, libraries.MaterialLibrary, parent);
        },
        [&libraries](const LayerEditor& editor) { libraries.ConstructionLayers.CopyOf(editor.draft()); });
    if (made)
        QObject::connect(editor, &QDialog::finished, editor,
                         [editor, &libraries] { libraries.EditLayers = editor->draft(); });
}
