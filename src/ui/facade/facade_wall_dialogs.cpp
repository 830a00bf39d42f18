#include "ui/facade/facade_wall_dialogs.h"

#include "core/number_format.h"
#include "project/project.h"
#include "results/run.h"
#include "ui/envelope/windows/solar_protection_dialog.h"
#include "ui/facade/thermal_bridge_dialogs.h"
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
    Options options{{0, "Unikt värde"}};
    for (int i = 1; i <= walls.NrOfWall; ++i)
        options.append({i, "Samma som fasad " + QString::number(i) + ": " + walls.Wall(i).Name});
    return options;
}

}  // namespace

void chooseSameAs(SingleFacadeDraft& draft, int part, int source) {
    FacadeWallRecord& record = draft.wall.Wall_Simple;
    if (source == draft.WallIndex || source < 0) source = 0;
    sameAs(record, part) = static_cast<std::int16_t>(source);
    if (source == 0) return;  // the values shown become the wall's own
    for (int each = 1; each <= 3; ++each) {
        if (part != 0 && each != part) continue;
        sameAs(record, each) = static_cast<std::int16_t>(source);
        copyPart(record, draft.walls.Wall(source).Wall_Simple, each);
    }
}

SingleFacadeDialog::SingleFacadeDialog(SingleFacadeDraft opening, const Workspace& workspace, QWidget* parent)
    : DraftDialog("Vägg", std::move(opening), parent), siteLimits_(siteLimitsOf(workspace.run())) {
    setObjectName("Wall_Simple");
    FacadeWallRecord& record = draft().wall.Wall_Simple;
    const Options walls = sameAsOptions(draft().walls);
    const auto choice = [this](int part) {
        return Bound<int>([this, part] { return sameAs(draft().wall.Wall_Simple, part); },
                          [this, part](int source) { chooseSameAs(draft(), part, source); });
    };
    const auto own = [this](int part) {
        return [this, part] {
            const FacadeWallRecord& r = draft().wall.Wall_Simple;
            return sameAsOf(r, part) == 0 && r.SameAs_A == 0;
        };
    };
    form().text("Namn", draft().wall.Name).named("Namn_Text");
    form().choice({}, choice(0), walls).named("AllData_Combo");
    const auto partsFree = [this] { return draft().wall.Wall_Simple.SameAs_A == 0; };

    QList<Form> columns = form().columns({1, 1});
    Form facade = columns[0].group("Fasad");
    facade.choice({}, choice(1), walls).enabledIf(partsFree).named("FasadData_Combo");
    Form facadeValues = facade.group();
    facadeValues.number("Hela fasadens area", record.WallArea, {.unit = "m²"}).named("Area_Text");
    facadeValues.number("Fasadens tyngd", record.WallHeavyIndex, {.unit = "1=Lätt 2=Medeltung 3=Tung"})
        .help("1=Lätt Byggnad(träbyggnad, regelverk) 2=Medeltung byggnad 3=Tung byggnad (betong byggnad)")
        .named("Intertia_Text");
    facadeValues.number("Fasadens U-värde", record.WallUval, {.unit = "W/m²·°C"}).named("UVal_Text");
    facadeValues.enabledIf(own(1));

    Form doors = columns[0].group("Portar");
    doors.choice({}, choice(3), walls).enabledIf(partsFree).named("PortData_Combo");
    Form doorValues = doors.group();
    doorValues.number("Portars area", record.PortArea, {.unit = "m²"}).named("PortArea_Text");
    doorValues.number("Portars U-värde", record.PortUVal, {.unit = "W/m²·°C"}).named("PortUVal_Text");
    doorValues.enabledIf(own(3));
    columns[0].button("Köldbryggor", [this] { ThermalBridgeListDialog(this).exec(); }).named("ThermalBridge");

    Form windows = columns[1].group("Fönster");
    windows.choice({}, choice(2), walls).enabledIf(partsFree).named("WindowData_Combo");
    Form windowValues = windows.group();
    windowValues.number("Fönsters area", record.WindowArea, {.unit = "m²"}).named("WindowArea_Text");
    windowValues.number("Glasandel", record.WindowGlasArea, {.unit = "%"}).named("WindowGlasPart_Text");
    windowValues.number("Solfaktor", record.WindowSolarfactor, {.unit = "0=Tät 1=Ingen dämpning av sol"})
        .named("WindowSolarFactor_Text");
    windowValues.number("Fönster U-värde", record.WindowUval, {.unit = "W/m²·°C"}).named("WindowUVal_Text");
    windowValues
        .number("Fördragna invändiga gardiner", record.WindowIndCur,
                {.unit = "0=Tät 1=Ingen dämpning av sol"})
        .named("WindowCurtain_Text");
    windowValues.check("Yttre avskuggning", record.WindowShade).named("WindowSheild_Check");
    windowValues
        .radios({}, record.WindowProp,
                {{0, "ingen Reflektion"},
                 {1, "Reflektion som vanligt glas"},
                 {2, "Reflektion som glas med solskydd"}})
        .named("WindowRefFak_Option");
    windowValues
        .button("Detaljerade parametrar för solskyddens användande",
                [this, &workspace] {
                    SolarProtectionDialog(draft().shading, static_cast<EnvelopeSurface>(draft().WallIndex),
                                          workspace, this)
                        .editInto(draft().shading);
                })
        .named("Windowskf_Button");
    windowValues.enabledIf(own(2));

    Form protection = columns[1].group("Solskydd");
    const Bound<int> picker{[this] { return draft().picked ? static_cast<int>(*draft().picked) : -1; },
                            [this](int chosen) {
                                const auto standard = static_cast<ShadeStandard>(chosen);
                                const auto facing = static_cast<Facade>(draft().WallIndex - 1);
                                SetStdSel(draft().shading.facade(facing), standard, facing, siteLimits_);
                                draft().picked = standard;
                            }};
    protection
        .radios({}, picker,
                {{0, "Inget solskydd"},
                 {1, "Solskyddsfilm"},
                 {2, "Fast homogent solskydd"},
                 {3, "Fast glest solskydd"},
                 {4, "Uppfällbar markis"},
                 {5, "Egna"}})
        .named("StdSel1");
    const auto shade = [this]() -> const MovableShade& {
        return draft().shading.facade(static_cast<Facade>(draft().WallIndex - 1));
    };
    Form grid = protection.group();
    grid.headings({"Vinter", "Vinter gräns", "Sommar gräns", "Sommar"});
    grid.figures("Direkt",
                 {[shade] { return numberText(shade().Bv_ShadeFaktorDir.winter); }, [] { return QString(); },
                  [] { return QString(); }, [shade] { return numberText(shade().Bv_ShadeFaktorDir.summer); }})
        .named("TA_Direct");
    grid.figures("Diffus", {[shade] { return numberText(shade().Bv_ShadeFaktorDiff.winter); },
                            [shade] { return numberText(shade().Bv_ShadeOnTemp.winter); },
                            [shade] { return numberText(shade().Bv_ShadeOnTemp.summer); },
                            [shade] { return numberText(shade().Bv_ShadeFaktorDiff.summer); }})
        .named("TA_Diffuse");
    grid.visibleIf([this] { return draft().picked.has_value(); });
}

FacadeListDialog::FacadeListDialog(const Workspace& workspace, QWidget* parent)
    : Dialog("Väggar", parent, Buttons::Close),
      workspace_(workspace),
      walls_(facadeWallsOf(workspace.project().building)),
      shading_(workspace.project().building.shading) {
    setObjectName("Walls");
    form()
        .add(boundList(
            bindings(), {{"Fasad"}},
            [this] {
                QList<QStringList> rows;
                for (int i = 1; i <= walls_.NrOfWall; ++i)
                    rows.append({"Fasad nr " + QString::number(i) + ": " + walls_.Wall(i).Name});
                return rows;
            },
            selected_, [this] { editSelected(); }))
        .named("Facade_List");
    form().figure("Antal fasader", [this] { return QString::number(walls_.NrOfWall); }).named("NrOfFacades");
    form()
        .button("Ändra", [this] { editSelected(); })
        .visibleIf([this] { return selected_ >= 0; })
        .named("Facade_Edit");
}

void FacadeListDialog::editSelected() {
    if (selected_ < 0) return;
    const int number = selected_ + 1;
    SingleFacadeDraft opening{
        .walls = walls_, .WallIndex = number, .wall = walls_.Wall(number), .shading = shading_};
    if (const auto edited = SingleFacadeDialog(opening, workspace_, this).edit()) {
        walls_.Wall(number) = edited->wall;
        shading_ = edited->shading;
    }
    refresh();
}
