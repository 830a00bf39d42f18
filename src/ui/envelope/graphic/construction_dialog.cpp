#include "ui/envelope/graphic/construction_dialog.h"

#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "project/envelope/graphic/model_members.h"
#include "project/envelope/window_types.h"
#include "project/library/libraries.h"
#include "ui/envelope/graphic/leakage_dialog.h"
#include "ui/envelope/ground/slab_calculator.h"
#include "ui/envelope/materials/layer_calculator.h"
#include "ui/envelope/windows/solar_protection_dialog.h"
#include "ui/envelope/windows/window_type_dialog.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"

namespace {

/// The title of the panel of a kind's fields, in the dialog's own Swedish whatever the language: "Tak",
/// "Vägg, Tak", "Bottenplatta", "Fönster", "Portar", "Avancerat".
QString panelTitle(ConstructionKind kind) { return Strings(32374 + static_cast<int>(kind)); }

}  // namespace

void setConstructionKind(ConstructData& construction, ConstructionKind kind) {
    construction.MenuType = kind;
    if (kind != ConstructionKind::Window && kind != ConstructionKind::Advanced) construction.GlasPart = 0;
}

ConstructSpecDialog::ConstructSpecDialog(const QH5ArchFile& model, int construction, QWidget* parent,
                                         Workspace* workspace, bool supervised)
    : DraftDialog(Strings(4300), model, parent), workspace_(workspace) {
    load(construction);
    // "Save these data and return" only for a surface description that asked, once a construction is shown;
    // from the plan, Cancel closes.
    setCaptions(Strings(20911));
    bindings().showIf(buttonBox()->button(QDialogButtonBox::Ok),
                      [this, supervised] { return supervised && shown_ > 0; });
    addButton(Strings(3999), [this] { save(); })->setObjectName("StorIt");  // Save
    using K = ConstructionKind;

    // The list of the constructions, and the name of the one shown beside the buttons that add and remove.
    Form list = form().group(Strings(4011));
    list.choice({}, {[this] { return shown_; }, [this](int chosen) { show(chosen); }},
                [this] {
                    Options names;
                    for (std::size_t i = 0; i < draft().Construct.size(); ++i)
                        names.append({static_cast<int>(i + 1), draft().Construct[i].Name});
                    return names;
                })
        .named("DataLista");
    list.line({bindings().button(Strings(4012), [this] { addConstruction(); }),
               bindings().button(Strings(4014), [this] {
                   Prompts asking(this, Strings(4050));  // Remove
                   removeConstruction(asking);
               })});
    marks_.text(list, Strings(4013), "Namn", [this]() -> QString& { return current().Name; });
    form().note(Strings(4301)).visibleIf([this] { return shown_ == 0; });

    Form edit = form().group();
    edit.visibleIf([this] { return shown_ > 0; });
    marks_.radios(edit, Strings(4302), "MenuType",
                  Bound<int>{[this] { return static_cast<int>(kind()); },
                             [this](int chosen) { setConstructionKind(current(), static_cast<K>(chosen)); }},
                  {{K::Roof, Strings(4037)},
                   {K::Wall, Strings(4038)},
                   {K::Base, Strings(4039)},
                   {K::Window, Strings(4017)},
                   {K::Door, Strings(4063)},
                   {K::Advanced, Strings(4040)}},
                  Qt::Horizontal);
    // The fields that the kind shows stand in a panel titled by the kind.
    Form panel = edit.group([this] { return panelTitle(kind()); });
    panel.widget()->setObjectName("Menu");
    marks_.number(panel, Strings(4303), "UVal", [this]() -> float& { return current().Uval; });
    if (workspace_) addUValueTools(panel);
    marks_
        .painted(
            panel.number(Strings(4304), marks_.marking<double>(
                                            "Thickness", [this]() -> float& { return current().Thickness; })),
            "Thickness")
        .visibleIf([this] {
            return kindIs({K::Roof, K::Wall, K::Door, K::Advanced});
        });
    const Bound<int> heaviness =
        marks_.marking<int>("heavyness", [this]() -> std::int16_t& { return current().heavyness; });
    // Light first, as the user goes from the lightest frame to the heaviest.
    marks_
        .painted(panel.radios(Strings(4311), heaviness,
                              {{0, Strings(1948)}, {1, Strings(1947)}, {2, Strings(1946)}}),
                 "heavyness")
        .visibleIf([this] {
            return kindIs({K::Roof, K::Wall, K::Advanced});
        });
    marks_
        .painted(panel.radios(Strings(4313), heaviness,
                              {{0, Strings(4314)}, {1, Strings(4315)}, {2, Strings(4316)}}),
                 "doorHeavyness", "heavyness")
        .visibleIf([this] { return kind() == K::Door; });
    const auto leaky = [this] { return kindIs({K::Roof, K::Wall, K::Door, K::Advanced}); };
    QPushButton* changeLeakage =
        bindings().button(Strings(32013), [this] { editLeakages(); });  // Change in the list
    changeLeakage->setObjectName("Change_Leakage");
    marks_
        .painted(panel.choice([this] { return Strings(kind() == K::Door ? 4317 : 4306); },
                              marks_.marking<int>("LeakageLista",
                                                  [this]() -> std::int16_t& { return current().LeakageRef; }),
                              [this] {
                                  Options names;
                                  for (std::size_t i = 0; i < draft().Leakage.size(); ++i)
                                      names.append({static_cast<int>(i), draft().Leakage[i].Name});
                                  return names;
                              }),
                 "LeakageLista")
        .append(changeLeakage)
        .visibleIf(leaky);

    const auto glazed = [this] { return kindIs({K::Window, K::Advanced}); };
    Row glass = marks_.painted(
        panel.number(Strings(4307),
                     marks_.marking<double>("GlasPart", [this]() -> float& { return current().GlasPart; })),
        "GlasPart");
    glass.control()->setToolTip(Strings(32592));  // If 10% of the window is frames, 0.9
    glass.visibleIf(glazed);
    Row solar = marks_.painted(
        panel.number(Strings(4308), marks_.marking<double>(
                                        "SolarFactor", [this]() -> float& { return current().SolarFactor; })),
        "SolarFactor");
    solar.control()->setToolTip(Strings(32593));  // The ratio of the sun let in to the sun on the glass
    solar.visibleIf(glazed);
    marks_
        .painted(panel.check(Strings(3425),
                             marks_.marking<bool>(
                                 "intshade", [this]() -> std::int16_t& { return current().InternalShades; })),
                 "intshade")
        .visibleIf(glazed);
    marks_
        .painted(
            panel.check(Strings(2504), marks_.marking<bool>(
                                           "skugg", [this]() -> std::int16_t& { return current().Shades; })),
            "skugg")
        .visibleIf(glazed);
    panel.button(Strings(2015), [this] { editSolarProtection(); }).named("skf").visibleIf(glazed);
}

ConstructionKind ConstructSpecDialog::kind() const {
    return shown_ > 0 ? work_.MenuType : ConstructionKind::Roof;
}

bool ConstructSpecDialog::kindIs(std::initializer_list<ConstructionKind> kinds) const {
    return shown_ > 0 && std::ranges::find(kinds, kind()) != kinds.end();
}

void ConstructSpecDialog::load(int construction) {
    if (construction < 1 || construction > static_cast<int>(draft().Construct.size())) return;
    shown_ = construction;
    work_ = draft().Construct.at(static_cast<std::size_t>(construction - 1));
    // Showing it chooses its kind, so a construction of a kind without glass is shown with no glass part.
    setConstructionKind(work_, work_.MenuType);
    marks_.clear();
}

bool ConstructSpecDialog::unsaved() const {
    return shown_ > 0 && !(work_ == draft().Construct.at(static_cast<std::size_t>(shown_ - 1)));
}

void ConstructSpecDialog::save() {
    if (shown_ == 0) return refresh();
    draft().Construct.at(static_cast<std::size_t>(shown_ - 1)) = work_;
    marks_.clear();
    refresh();
}

void ConstructSpecDialog::show(int construction) {
    if (construction < 1 || construction > static_cast<int>(draft().Construct.size())) return refresh();
    // The changes of the one shown go into it on Yes, not into the one chosen now.
    if (unsaved() && Prompts(this, Strings(4043)).withoutIcon().askYesNo(Strings(4131))) save();
    load(construction);
    refresh();
}

bool ConstructSpecDialog::confirm() {
    save();
    return true;
}

void ConstructSpecDialog::addConstruction() {
    if (const int added = ::addConstruction(draft())) show(added);
}

void ConstructSpecDialog::removeConstruction(Messages& messages) {
    if (shown_ == 0) return;
    if (constructionInUse(draft(), shown_)) {
        messages.warn(Strings(11560));
        return;
    }
    if (!messages.askYesNoPlainly(Strings(4064) + current().Name + Strings(4049))) return;
    // The last one left stays. Either way the one now in its place, or the first when the last was removed,
    // is shown afresh, and what was not saved is dropped.
    ::removeConstruction(draft(), shown_);
    load(shown_ <= static_cast<int>(draft().Construct.size()) ? shown_ : 1);
    refresh();
}

void ConstructSpecDialog::editLeakages() {
    if (shown_ == 0) return;
    // The construction being edited goes along at the end, so that its own choice counts as in use and is
    // renumbered with the others when a description is removed.
    QH5ArchFile model = draft();
    model.Construct.push_back(work_);
    LeakageDialog dialog(model, work_.LeakageRef + 1, this);
    std::optional<QH5ArchFile> edited = dialog.edit();
    if (!edited) edited = dialog.saved();  // what "Spara" stored stays after Cancel
    if (edited) {
        work_.LeakageRef = edited->Construct.back().LeakageRef;
        edited->Construct.pop_back();
        draft().Leakage = edited->Leakage;
        draft().Construct = edited->Construct;
    }
    refresh();
}

void ConstructSpecDialog::addUValueTools(Form& form) {
    using K = ConstructionKind;
    // A free construction may be either, so its layer button says which.
    QPushButton* layers = bindings().button(Strings(4310), [this] { calculateLayers(); });
    QPushButton* wallLayers = bindings().button(QStringLiteral(u"Beräkna U-värde för vägg"),  // fixed Swedish
                                                [this] { calculateLayers(); });
    QPushButton* slab = bindings().button(Strings(4320), [this] { calculateSlab(); });
    QPushButton* windows = bindings().button(Strings(4309), [this] { chooseWindowType(); });
    bindings().showIf(layers, [this] { return kindIs({K::Roof, K::Wall, K::Window}); });
    bindings().showIf(wallLayers, [this] { return kind() == K::Advanced; });
    bindings().showIf(slab, [this] { return kindIs({K::Base, K::Advanced}); });
    bindings().showIf(windows, [this] { return kindIs({K::Roof, K::Wall, K::Base, K::Window}); });
    form.line({layers, wallLayers, slab, windows}).visibleIf([this] { return kind() != K::Door; });
    layers->setObjectName("UvalCalc");
    wallLayers->setObjectName("UvalCalcWall");
    slab->setObjectName("UvalBaseCalc");
    windows->setObjectName("WindowList");
}

void ConstructSpecDialog::calculateLayers() {
    if (shown_ == 0) return;
    if (const std::optional<float> uValue = layeredUValue(*workspace_, this)) SetUVal(*uValue);
}

void ConstructSpecDialog::calculateSlab() {
    if (shown_ == 0) return;
    // The construction has no area of its own here, so the calculator keeps the floor area it last had.
    if (const std::optional<float> uValue = SlabCalculator(workspace_->settings().UvalBase, this).calculate())
        SetUVal(*uValue);
}

void ConstructSpecDialog::SetUVal(float uValue) {
    if (shown_ > 0) {
        current().Uval = uValue;
        marks_.mark("UVal");
    }
    refresh();
}

void ConstructSpecDialog::chooseWindowType() {
    if (shown_ == 0) return;
    if (const std::optional<WindowType> type =
            WindowTypeDialog(workspace_->libraries().WindowTypeList, this).chooseOne()) {
        applyWindowType(current().Uval, current().SolarFactor, *type);
        marks_.mark("UVal");
        marks_.mark("SolarFactor");
        // The type goes into the list of constructions, not into the building, so the results ask at their
        // next refresh which bar the run they show goes into.
        workspace_->requestStapleChoice();
    }
    refresh();
}

void ConstructSpecDialog::editSolarProtection() {
    if (shown_ == 0) return;
    ConstructData& c = current();
    const MovableShade shade{.Bv_ShadeOnTemp = {c.solarParTemp1, c.solarParTemp2},
                             .Bv_ShadeFaktorDir = {c.solarParDir1, c.solarParDir2},
                             .Bv_ShadeFaktorDiff = {c.solarParDiff1, c.solarParDiff2}};
    // Taken back as they come, unmarked.
    if (const std::optional<MovableShade> edited = SolarProtectionDialog::editSingle(shade, this)) {
        std::tie(c.solarParTemp1, c.solarParTemp2) =
            std::pair(edited->Bv_ShadeOnTemp.winter, edited->Bv_ShadeOnTemp.summer);
        std::tie(c.solarParDir1, c.solarParDir2) =
            std::pair(edited->Bv_ShadeFaktorDir.winter, edited->Bv_ShadeFaktorDir.summer);
        std::tie(c.solarParDiff1, c.solarParDiff2) =
            std::pair(edited->Bv_ShadeFaktorDiff.winter, edited->Bv_ShadeFaktorDiff.summer);
    }
    refresh();
}
