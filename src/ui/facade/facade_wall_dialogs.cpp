#include "ui/facade/facade_wall_dialogs.h"

#include <QPushButton>

#include "core/number_format.h"
#include "core/texts.h"
#include "project/project.h"
#include "results/run.h"
#include "ui/envelope/windows/solar_protection_dialog.h"
#include "ui/facade/facade_controls.h"
#include "ui/facade/thermal_bridge_dialogs.h"
#include "ui/kit/beside_windows.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/list_view.h"
#include "ui/kit/workspace.h"

namespace {

std::int16_t& sameAs(FacadeWallRecord& record, int part) {
    switch (part) {
        case 1: return record.SameAs_F;
        case 2: return record.SameAs_W;
        case 3: return record.SameAs_P;
        default: return record.SameAs_A;
    }
}

std::int16_t sameAsOf(const FacadeWallRecord& record, int part) {
    return sameAs(const_cast<FacadeWallRecord&>(record), part);
}

void copyPart(FacadeWallRecord& to, const FacadeWallRecord& from, int part) {
    if (part == 1) {
        to.WallArea = from.WallArea;
        to.WallHeavyIndex = from.WallHeavyIndex;
        to.WallUval = from.WallUval;
    } else if (part == 2) {
        to.WindowArea = from.WindowArea;
        to.WindowGlasArea = from.WindowGlasArea;
        to.WindowSolarfactor = from.WindowSolarfactor;
        to.WindowUval = from.WindowUval;
        to.WindowIndCur = from.WindowIndCur;
        to.WindowShade = from.WindowShade;
        to.WindowProp = from.WindowProp;
    } else if (part == 3) {
        to.PortArea = from.PortArea;
        to.PortUVal = from.PortUVal;
    }
}

Options sameAsOptions(const XX_Walls_Class& walls) {
    Options options{{0, Strings(32518)}};  // Separate values
    for (int i = 1; i <= walls.NrOfWall; ++i)
        options.append({i, Strings(32272).arg(i).arg(walls.Wall(i).Name)});  // Same as facade %1: %2
    return options;
}

}  // namespace

void chooseSameAs(SingleFacadeDraft& draft, int part, int source) {
    FacadeWallRecord& record = draft.wall.Wall_Simple;
    if (source == draft.WallIndex || source < 0) source = 0;
    sameAs(record, part) = static_cast<std::int16_t>(source);
    // The whole wall's own values again open the facade's values only; the parts keep their choices.
    if (part == 0 || part == 1) draft.facadeOpened = part == 0 && source == 0;
    if (source == 0) return;  // the values shown become the wall's own
    for (int each = 1; each <= 3; ++each) {
        if (part != 0 && each != part) continue;
        sameAs(record, each) = static_cast<std::int16_t>(source);
        copyPart(record, draft.walls.Wall(source).Wall_Simple, each);
    }
}

SingleFacadeDialog::SingleFacadeDialog(SingleFacadeDraft opening, const Workspace& workspace, QWidget* parent)
    : DraftDialog(Strings(32496) /* Wall */, std::move(opening), parent),
      siteLimits_(siteLimitsOf(workspace.run())) {
    setObjectName("Wall_Simple");
    setCaptions(Strings(23226), Strings(23227));  // Ok, Avbryt
    FacadeWallRecord& record = draft().wall.Wall_Simple;
    // A part that takes another wall's values opens with what that wall holds now.
    for (int part = 1; part <= 3; ++part)
        if (const int source = sameAs(record, part); source > 0 && source != draft().WallIndex)
            copyPart(record, draft().walls.Wall(source).Wall_Simple, part);
    const Options walls = sameAsOptions(draft().walls);
    const auto choice = [this](int part) {
        return Bound<int>([this, part] { return sameAs(draft().wall.Wall_Simple, part); },
                          [this, part](int source) { chooseSameAs(draft(), part, source); });
    };
    const auto own = [this](int part) {
        return [this, part] {
            const FacadeWallRecord& r = draft().wall.Wall_Simple;
            return (sameAsOf(r, part) == 0 && r.SameAs_A == 0) || (part == 1 && draft().facadeOpened);
        };
    };
    form().text(Strings(32516) /* Name */, draft().wall.Name).named("Namn_Text");
    form().choice({}, choice(0), walls).named("AllData_Combo");
    const auto partsFree = [this] { return draft().wall.Wall_Simple.SameAs_A == 0; };

    QList<Form> columns = form().columns({1, 1});
    Form facade = columns[0].group(Strings(23229));  // Facade
    facade.choice({}, choice(1), walls).enabledIf(partsFree).named("FasadData_Combo");
    Form facadeValues = facade.group();
    facadeValues.number(Strings(32255) /* Area of the whole facade */, record.WallArea, {.unit = "[m²]"})
        .named("Area_Text");
    facadeValues
        .number(Strings(32256), record.WallHeavyIndex, {.unit = Strings(32257)})  // Weight: light to heavy
        .named("Intertia_Text")
        .control()
        ->setToolTip(Strings(32258));  // Light, medium-heavy and heavy building
    facadeValues.number(Strings(32259) /* U-value of the facade */, record.WallUval, {.unit = "[W/m²·°C]"})
        .named("UVal_Text");
    facadeValues.enabledIf(own(1));

    Form doors = columns[0].group(Strings(32405));  // Doors
    doors.choice({}, choice(3), walls).enabledIf(partsFree).named("PortData_Combo");
    Form doorValues = doors.group();
    doorValues.number(Strings(32260) /* Area of doors */, record.PortArea, {.unit = "[m²]"})
        .named("PortArea_Text");
    doorValues.number(Strings(32261) /* U-value of doors */, record.PortUVal, {.unit = "[W/m²·°C]"})
        .named("PortUVal_Text");
    doorValues.enabledIf(own(3));
    columns[0]
        .button(Strings(32494) /* Thermal bridges */,
                [this] {
                    showBeside<ThermalBridgeListDialog>(this,
                                                        [this] { return new ThermalBridgeListDialog(this); });
                })
        .named("ThermalBridge");
    // A wall described by parts has no window yet.
    columns[0].button(Strings(25043) /* Change to a complex wall */, [] {}).named("ComplexWall");

    Form windows = columns[1].group(Strings(32406));  // Windows
    windows.choice({}, choice(2), walls).enabledIf(partsFree).named("WindowData_Combo");
    Form windowValues = windows.group();
    windowValues.number(Strings(32262) /* Area of windows */, record.WindowArea, {.unit = "[m²]"})
        .named("WindowArea_Text");
    windowValues.number(Strings(32744) /* Glass share */, record.WindowGlasArea, {.unit = "[%]"})
        .named("WindowGlasPart_Text");
    windowValues
        .number(Strings(32743), record.WindowSolarfactor, {.unit = Strings(32263)})  // Solar factor, 0 to 1
        .named("WindowSolarFactor_Text");
    windowValues.number(Strings(32264) /* U-value of windows */, record.WindowUval, {.unit = "[W/m²·°C]"})
        .named("WindowUVal_Text");
    windowValues
        .number(Strings(32493), record.WindowIndCur, {.unit = Strings(32263)})  // Drawn internal curtains
        .named("WindowCurtain_Text");
    windowValues.check(Strings(32409) /* External shading */, record.WindowShade).named("WindowSheild_Check");
    windowValues
        .radios({}, record.WindowProp,
                {{0, Strings(32265)},  // no reflection, as ordinary glass, as solar-control glass
                 {1, Strings(32497)},
                 {2, Strings(32498)}})
        .named("WindowRefFak_Option");
    windowValues
        .button(Strings(32266) /* Detailed settings of the solar protection */,
                [this, &workspace] {
                    SolarProtectionDialog(draft().shading, static_cast<EnvelopeSurface>(draft().WallIndex),
                                          workspace, this)
                        .editInto(draft().shading);
                })
        .named("Windowskf_Button");
    windowValues.enabledIf(own(2));

    Form protection = columns[1].group();  // the solar protection
    const Bound<int> picker{[this] { return draft().picked ? static_cast<int>(*draft().picked) : -1; },
                            [this](int chosen) {
                                const auto standard = static_cast<ShadeStandard>(chosen);
                                const auto facing = static_cast<Facade>(draft().WallIndex - 1);
                                // The pick gives the limits and factors only: the kind stored for the
                                // solar-protection dialog stays as it was, "Egna" changing nothing.
                                MovableShade& shade = draft().shading.facade(facing);
                                const int kind = shade.Bv_ShadeStandard;
                                SetStdSel(shade, standard, facing, siteLimits_);
                                shade.Bv_ShadeStandard = kind;
                                draft().picked = standard;
                            }};
    protection
        .radios({}, picker,
                // None, film, fixed homogeneous, fixed sparse, fold-up awning, own
                {{0, Strings(15240)},
                 {1, Strings(15241)},
                 {2, Strings(32267)},
                 {3, Strings(32268)},
                 {4, Strings(15244)},
                 {5, Strings(15245)}})
        .named("StdSel1");
    const auto shade = [this]() -> const MovableShade& {
        return draft().shading.facade(static_cast<Facade>(draft().WallIndex - 1));
    };
    Form grid = protection.group();
    grid.headings(
        {Strings(32515), Strings(32269), Strings(32270), Strings(32499)});  // Winter, its limit, summer
    // The rows are headed on both sides.
    grid.figures(Strings(32745) /* Direct */,
                 {[shade] { return numberText(shade().Bv_ShadeFaktorDir.winter); }, [] { return QString(); },
                  [] { return QString(); }, [shade] { return numberText(shade().Bv_ShadeFaktorDir.summer); }},
                 Strings(32745))
        .named("TA_Direct");
    grid.figures(Strings(32746) /* Diffuse */,
                 {[shade] { return numberText(shade().Bv_ShadeFaktorDiff.winter); },
                  [shade] { return numberText(shade().Bv_ShadeOnTemp.winter); },
                  [shade] { return numberText(shade().Bv_ShadeOnTemp.summer); },
                  [shade] { return numberText(shade().Bv_ShadeFaktorDiff.summer); }},
                 Strings(32746))
        .named("TA_Diffuse");
    grid.visibleIf([this] { return draft().picked.has_value(); });
}

WallPartsDialog::WallPartsDialog(QWidget* parent)
    : Dialog(Strings(32291) /* Wall parts */, parent, Buttons::None) {
    setObjectName("WallParts");
    form().text(Strings(32516), name_).named("Namn_Text");         // Name
    form().text(Strings(32292), parts_).named("NrOfFacadeParts");  // Number of parts
    form().add(listBox(boundList(bindings(), {{}}, QList<QStringList>{}, chosen_))).named("Facade_List");
    form().text(Strings(32293), angle_).named("Text1");  // Angle
    for (const auto& [caption, name] : {std::pair{Strings(32495), "FacadePart_Add"},
                                        {Strings(32471), "FacadePart_Remove"},
                                        {Strings(32741), "FacadePart_Edit"},
                                        {Strings(32294), "ComplexWall"},
                                        {Strings(23226), "Ok"},
                                        {Strings(23227), "Cancel"}})
        addButton(caption, [] {})->setObjectName(name);  // Add, Remove, Change, To a simple wall, Ok, Cancel
}

FacadeListDialog::FacadeListDialog(Workspace& workspace, QWidget* parent)
    : Dialog(Strings(32271) /* Walls */, parent, Buttons::None),
      workspace_(workspace),
      opening_(workspace.whichProject().opening),
      walls_(workspace.facadeWalls() ? *workspace.facadeWalls()
                                     : facadeWallsOf(workspace.project().building)),
      shading_(workspace.project().building.shading) {
    setObjectName("Walls");
    // The list is a view of the walls: adding, removing, Ok and Cancel have no command, and the window is
    // closed by its close box.
    for (const auto& [caption, name] : {std::pair{Strings(32495), "Facade_Add"},
                                        {Strings(32471), "Facade_Remove"},
                                        {Strings(23226), "Ok"},
                                        {Strings(23227), "Cancel"}}) {
        QPushButton* button = addButton(caption, [] {});  // Add, Remove, Ok, Cancel
        button->setObjectName(name);
        if (QString(name) == "Facade_Remove") bindings().showIf(button, [this] { return selected_ >= 0; });
    }
    // The names as they were when the list was opened: a wall renamed meanwhile keeps its old entry.
    QList<QStringList> names;
    for (int i = 1; i <= walls_.NrOfWall; ++i)
        names.append({Strings(32273).arg(i).arg(walls_.Wall(i).Name)});  // Facade no. %1: %2
    form()
        .add(listBox(boundList(bindings(), {{}}, names, selected_)))  // a choice only: "Ändra" opens it
        .named("Facade_List");
    count_ = QString::number(walls_.NrOfWall);
    form().text(Strings(32274) /* Number of facades */, count_).named("NrOfFacades");
    form()
        .button(Strings(32741), [this] { editSelected(); })  // Change
        .visibleIf([this] { return selected_ >= 0; })
        .named("Facade_Edit");
}

void FacadeListDialog::editSelected() {
    if (selected_ < 0) return;
    const int number = selected_ + 1;
    // A wall described by parts opens the window of its parts. The walls of the list are all described by
    // their figures (SetFromOldData), so Change opens the single facade window.
    if (!walls_.Wall(number).SimpleData) {
        showBeside<WallPartsDialog>(
            this,
            [this, number] {
                auto* parts = new WallPartsDialog(this);
                parts->wallNumber = number;
                return parts;
            },
            [number](const WallPartsDialog& open) { return open.wallNumber == number; });
        return;
    }
    // Beside this list, which stays in use; the one open is brought forward as it stands. It opens on the
    // solar protection as this list holds it.
    auto opening = std::make_shared<Opening>(openingOf(workspace_));
    opening->project.building.shading = shading_;
    editBesideOpener<SingleFacadeDialog>(
        this,
        [this, number] {
            SingleFacadeDraft draft{
                .walls = walls_, .WallIndex = number, .wall = walls_.Wall(number), .shading = shading_};
            return new SingleFacadeDialog(draft, workspace_, this);
        },
        [this, opening](const SingleFacadeDialog& dialog) {
            walls_.Wall(dialog.draft().WallIndex) = dialog.draft().wall;
            // The wall stays as it is left until another project is read or made.
            if (XX_Walls_Class* kept = workspace_.facadeWalls();
                kept && workspace_.whichProject().opening == opening_)
                kept->Wall(dialog.draft().WallIndex) = dialog.draft().wall;
            shading_ = dialog.draft().shading;
            // The solar protection picked is the envelope's, as the building dialog would have taken it: what
            // was changed in it, and no more, so that what another window changed meanwhile stays.
            Project edited = opening->project;
            edited.building.shading = shading_;
            takeEdits(workspace_, *opening, edited, Strings(32266),
                      this);  // Detailed settings of the solar protection
        });
}
