#include "ui/envelope/materials/layer_calculator.h"

#include <QTreeWidget>

#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "platform/error.h"
#include "platform/files.h"
#include "printing/envelope/u_value_table.h"
#include "project/envelope/envelope_draft.h"
#include "project/envelope/layers/construction_file.h"
#include "project/library/libraries.h"
#include "project/project.h"
#include "ui/envelope/materials/material_editor.h"
#include "ui/kit/file_choice.h"
#include "ui/kit/list_view.h"
#include "ui/kit/workspace.h"

namespace {

constexpr int shortNameLength = 22;

bool knownKind(MaterialKind kind) {
    return kind >= MaterialKind::BuiltInAirGap && kind <= MaterialKind::FixedResistance;
}

/// The boxes of the parts that take the U-value: roof, the four facades, ground slab.
constexpr int targetCaptions[] = {3474, 3475, 3013, 3012, 3492, 3477};

/// The file dialog is titled as the command that opens it, and begins in the folder of materials.
FileChoice constructionFile(QWidget* parent, Workspace& workspace, int command) {
    // construction (*.qhm), all files (*.*), in the same words in every language
    const QString filter = Strings(24927) + " (*.qhm);;" + Strings(25166) + " (*.*)";
    return {parent, workspace.settings().folders, {filter, "qhm", FileKind::Material}, Strings(command)};
}

}  // namespace

LayerCalculator::LayerCalculator(EnvelopeDraft& envelope, const PerSurface<bool>& ticked,
                                 Workspace& workspace, QWidget* parent)
    : LayerCalculator(envelope, ticked, workspace, parent, false) {}

LayerCalculator::LayerCalculator(EnvelopeDraft& envelope, Workspace& workspace, QWidget* parent)
    : LayerCalculator(envelope, {}, workspace, parent, true) {}

LayerCalculator::LayerCalculator(EnvelopeDraft& envelope, const PerSurface<bool>& ticked,
                                 Workspace& workspace, QWidget* parent, bool forConstruction)
    : Dialog(Strings(3207), parent),  // Calculate U-value
      envelope_(envelope),
      workspace_(workspace),
      layers_(envelope.layerMaterials),
      ticked_(ticked),
      forConstruction_(forConstruction) {
    QList<Form> column = form().columns({1, 0});
    addLayerList(column[0].group(Strings(21400), 1));                     // Construction
    addLayerFields(column[1].group(Strings(21401)));                      // Chosen layer
    addResult(column[1].group(Strings(21104), forConstruction ? 1 : 0));  // Result
    if (!forConstruction) {
        Form targets = column[1].group(Strings(3217), 1);  // Change the building's U-value for
        for (EnvelopeSurface surface : envelopeSurfaces) {
            asking_(surface) =
                ticked(surface) && (surface == EnvelopeSurface::Roof || surface == EnvelopeSurface::Base);
            targets.check(Strings(targetCaptions[static_cast<int>(surface)]), ticked_(surface))
                .named("Var" + QString::number(static_cast<int>(surface)));
        }
    }
    column[1].alignGroups();

    QMenu* file = addMenu(Strings(24926));                                          // File
    addEntry(file, Strings(21402), [this] { load(); })->setObjectName("MNULoad");   // Open construction
    addEntry(file, Strings(21403), [this] { save(); })->setObjectName("MNUSave");   // Save construction
    addButton(Strings(3216), [this] { editMaterials(); })->setObjectName("edits");  // Edit the materials
}

const Material& LayerCalculator::library() const { return workspace_.libraries().MaterialLibrary; }

const MaterialSpec* LayerCalculator::materialOf(const LagerMaterialTyp& layer) const {
    return layer.Exist && library().contains(layer.nr) ? &library().Lists(layer.nr) : nullptr;
}

std::optional<float> LayerCalculator::uValue() const {
    return ComputeUValue(layers_, library(), airConductivity_);
}

void LayerCalculator::addLayerList(Form form) {
    form.heading(Strings(3218));  // Outdoors
    addSurface(form, LayerMaterials::outerSurface, 3473, "Ry");
    // Until a row is clicked none is chosen, while the layer fields edit the outermost one.
    QTreeWidget* list =
        boundList(bindings(), {{Strings(983)}, {Strings(659) + " [mm]", true}}, [this] { return rows(); },
                  {[this] { return rowChosen_ ? place_ : -1; },
                   [this](int row) {
                       if (row < 0) return;
                       // A row that is clicked shows its name as the list's column holds
                       // it: 22 characters.
                       place_ = row;
                       rowChosen_ = true;
                       shortened_(row) = true;
                       showFieldsFor(layer());
                   }});  // description; thickness
    list->setMinimumSize(400, (fontMetrics().height() + 7) * 13);
    form.add(list, 1).named("layers");
    addSurface(form, LayerMaterials::innerSurface, 3472, "Ri");
    form.heading(Strings(2755));  // Indoors

    QPushButton* insert = bindings().button(Strings(21404), [this] {
        if (rowChosen_) insertLayer(layers_, place_);
    });
    QPushButton* remove = bindings().button(Strings(3209), [this] { removeLayer(layers_, place_); });
    QPushButton* removeAll = bindings().button(Strings(3208), [this] { removeAllLayers(layers_); });
    form.line({insert, remove, removeAll});
    insert->setObjectName("insert");
    remove->setObjectName("clearone");
    removeAll->setObjectName("clearall");
}

void LayerCalculator::addSurface(Form form, int position, int caption, const QString& name) {
    LagerMaterialTyp& surface = layers_.LagerMaterial(position);
    // An untick leaves no resistance in the construction; the box keeps its figure for the next tick.
    float& held = heldResistance_(position == LayerMaterials::outerSurface ? 0 : 1);
    held = surface.Tjocklek;
    QCheckBox* included = bindings().check(Strings(caption), {[&surface] { return surface.Exist; },
                                                              [&surface, &held](bool ticked) {
                                                                  if (ticked == surface.Exist) return;
                                                                  if (!ticked) held = surface.Tjocklek;
                                                                  surface.Tjocklek = ticked ? held : 0;
                                                                  surface.Exist = ticked;
                                                              }});
    NumberField* resistance = bindings().number(surface.Tjocklek, {.min = 0});
    bindings().showIf(resistance, [&surface] { return surface.Exist; });
    included->setMinimumWidth(fontMetrics().averageCharWidth() * 36);
    resistance->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    resistance->setAccessibleName(Strings(caption));
    form.line({included, resistance});
    included->setObjectName(name + "_chk");
    resistance->setObjectName(name + "_value");
}

QList<QStringList> LayerCalculator::rows() const {
    QList<QStringList> lines;
    for (int place : LayerMaterials::layerPlaces) {
        const LagerMaterialTyp& layer = layers_.LagerMaterial(place);
        const MaterialSpec* material = materialOf(layer);
        QString name = material ? material->Name : Strings(21405);  // Not in the material list
        if (shortened_(place)) name = name.left(shortNameLength);
        lines << QStringList{layer.Exist ? name : "-", layer.Exist ? numberText(layer.Tjocklek) : "-"};
    }
    return lines;
}

Options LayerCalculator::materialOptions() const {
    Options options;
    for (int index = Material::airGapIndex; index < library().NrOfMaterial(); ++index)
        options << Option(index, library().Lists(index).Name);
    return options;
}

void LayerCalculator::tellUnknownKind() {
    if (const MaterialSpec* material = materialOf(layer()); material && !knownKind(material->Types))
        prompts().withoutIcon().inform("Unknown index " + QString::number(static_cast<int>(material->Types)));
}

void LayerCalculator::showFieldsFor(const LagerMaterialTyp& layer) {
    const MaterialSpec* material = materialOf(layer);
    if (!material) return;
    switch (material->Types) {
        case MaterialKind::Conducting:
            fields_ = {
                .lambdaShown = true, .lambdaCaption = 685, .thicknessShown = true, .thicknessCaption = 3220};
            break;
        case MaterialKind::AirGap:
            fields_.lambdaShown = false;
            fields_.thicknessShown = true;
            fields_.thicknessCaption = 3220;
            break;
        case MaterialKind::FixedResistance:
            fields_.lambdaShown = true;
            fields_.lambdaCaption = 676;
            fields_.thicknessShown = false;
            break;
        default:  // the built-in air gap and a kind the calculation does not know leave the fields as they
                  // are
            break;
    }
}

void LayerCalculator::addLayerFields(Form form) {
    const auto isFixed = [this] {
        const MaterialSpec* material = materialOf(layer());
        return material && material->Types == MaterialKind::FixedResistance;
    };

    // A row without a material of the list shows the first entry, the air gap.
    const Bound<int> material{
        [this] { return library().contains(layer().nr) ? layer().nr : Material::airGapIndex; },
        [this](int index) {
            chooseMaterial(layer(), library(), index);
            if (LayerMaterials::layerPlaces.contains(place_)) shortened_(place_) = false;
            showFieldsFor(layer());
            tellUnknownKind();
        }};
    form.choice(Strings(3212), material, [this] { return materialOptions(); })
        .named("MaterialLista");  // Material
    // The fields show what the last material of a known kind asks for: the built-in air gap, a kind the
    // calculation does not know and an empty row leave them as they were.
    form.figure([this] { return Strings(fields_.lambdaCaption); },  // Resistance; property; lambda
                [this] { return materialOf(layer()) ? numberText(materialOf(layer())->Lambda) : "-"; },
                [=] { return QString(isFixed() ? "" : "[W/m,°C]"); })
        .named("Aktuell_Lambda")
        .visibleIf([this] { return fields_.lambdaShown; });
    form.note(Strings(675)).visibleIf([this] { return !fields_.lambdaShown; });  // Air gap
    // Typing a thickness puts a layer in the row.
    form.number([this] { return Strings(fields_.thicknessCaption); },  // Thickness
                {[this] { return double(layer().Tjocklek); },
                 [this](double thickness) {
                     layer().Exist = true;
                     layer().Tjocklek = static_cast<float>(thickness);
                 }},
                {.unit = "mm", .min = 0})
        .named("Aktuell_Tjocklek")
        .visibleIf([this] { return fields_.thicknessShown; });
    form.check(Strings(3471), [this]() -> bool& { return layer().Editerad; })  // Fix the thickness
        .named("Editerad");
}

void LayerCalculator::addResult(Form form) {
    form.number(Strings(21408), airConductivity_, {.unit = "W/mK", .min = 0.001})  // Conductivity of air
        .named("AirCondo");
    form.figure(
            Strings(3214), [this] { return uValue() ? numberText(*uValue()) : "-*-"; },
            "W/m²·°C")  // Total U-value
        .named("resultat")
        .control()
        ->setStyleSheet("font-weight: bold");
}

void LayerCalculator::editMaterials() {
    MaterialEditor(workspace_, this, [this](const MaterialTable& table) {
        Libraries& libraries = workspace_.libraries();
        libraries.MaterialLibrary.materials = table.materials();
        libraries.MaterialListChanged = true;

        // The library stays changed even if this dialog is cancelled, so the stored layers follow it too.
        table.renumber(layers_);
        table.renumber(envelope_.layerMaterials);
        Project project = workspace_.project();
        table.renumber(project.layerMaterials);
        if (project.layerMaterials != workspace_.project().layerMaterials) workspace_.amend(project);
        storeMaterials(libraries, workspace_.settings().folders);
        refresh();
    }).exec();
}

void LayerCalculator::load() {
    constructionFile(this, workspace_, 21402).load([this](const QString& path) {
        const LoadedConstruction loaded = parseConstruction(readFile(path), library());
        layers_ = loaded.layers;
        heldResistance_(0) = layers_.LagerMaterial(LayerMaterials::outerSurface).Tjocklek;
        heldResistance_(1) = layers_.LagerMaterial(LayerMaterials::innerSurface).Tjocklek;
        if (!loaded.missingMaterials.isEmpty())  // These layers are left out
            prompts().warn(Strings(21410) + '\n' + loaded.missingMaterials.join('\n'));
    });
}

void LayerCalculator::save() {
    if (!bindings().confirmFields()) return;
    constructionFile(this, workspace_, 21403).save([this](const QString& path) {
        writeFile(path, constructionBytes(layers_, library()));
    });
}

bool LayerCalculator::confirm() {
    if (forConstruction_) {
        given_ = uValue();
        if (given_.value_or(0) <= 0) throw Error(Strings(21411));  // The construction gives no U-value.
    } else if (handedTo() != PerSurface<bool>{}) {
        if (uValue().value_or(0) <= 0) throw Error(Strings(21411));  // The construction gives no U-value.
    }
    // With no part of the building to take the value, the results ask at their next refresh which bar the
    // run they show goes into.
    if (ticked_ == PerSurface<bool>{}) workspace_.requestStapleChoice();
    storeIn(envelope_);
    return true;
}

PerSurface<bool> LayerCalculator::handedTo() const {
    PerSurface<bool> parts = ticked_;
    for (EnvelopeSurface surface : envelopeSurfaces) parts(surface) = parts(surface) || asking_(surface);
    return parts;
}

bool LayerCalculator::storeIn(EnvelopeDraft& envelope) const {
    const bool handsOn = !forConstruction_ && handedTo() != PerSurface<bool>{};
    if (handsOn) transferUValue(envelope, handedTo(), uValue().value_or(0), taker_);
    envelope.layerMaterials = layers_;
    return handsOn;
}

std::optional<float> layeredUValue(Workspace& workspace, QWidget* parent) {
    EnvelopeDraft envelope = envelopeOf(workspace.project());
    LayerCalculator calculator(envelope, workspace, parent);
    if (calculator.exec() != QDialog::Accepted) return std::nullopt;
    Project project = workspace.project();
    project.layerMaterials = envelope.layerMaterials;
    if (project != workspace.project()) workspace.amend(project);
    return calculator.given();
}

QPushButton* layerCalculatorButton(Form form, Workspace& workspace, EnvelopeDraft& envelope,
                                   std::function<PerSurface<bool>()> ticked, UValueTaker taker) {
    QPushButton* button = form.bindings().button(
        Strings(21412), [&workspace, &envelope, ticked, taker, host = form.widget()] {  // U-value from layers
            LayerCalculator calculator(envelope, ticked(), workspace, host->window());
            calculator.handTo(taker);
            if (calculator.exec() != QDialog::Accepted) return;
            // The layers become the project's at once, whatever becomes of the dialog that asked.
            Project project = workspace.project();
            project.layerMaterials = envelope.layerMaterials;
            if (project != workspace.project()) workspace.amend(project);
        });
    button->setObjectName("Ucalc");
    return button;
}
