#include "ui/facade/thermal_bridge_dialogs.h"

#include "ui/kit/list_view.h"

QStringList bridgeSizeKinds(int kind) {
    const QStringList counts{"Ange antal för hela väggarean", "Ange antal per m² för väggarean"};
    switch (kind) {
        case 1: return counts;
        case 2:
            return counts + QStringList{"Ange antal m köldbrygga för hela väggarean",
                                        "Ange antal m köldbrygga per m² för väggarean"};
        case 3:
            return counts + QStringList{"Ange antal m² köldbryggearea för hela väggarean",
                                        "Ange antal m² köldbryggearea per m² för väggarean"};
        default: return {};
    }
}

ThermalBridgeTypeDialog::ThermalBridgeTypeDialog(ThermalBridgeType_Class type, QWidget* parent)
    : DraftDialog("Typdefinition av köldbrygga", std::move(type), parent) {
    setObjectName("ThermalBridge_Types_Form");
    form().text("Namn", draft().BridgeName).named("BridgeName");
    form()
        .choice("Typ av köldbrygga",
                Bound<int>([this] { return draft().BridgeType; },
                           [this](int kind) {
                               if (kind != draft().BridgeType) draft().IndataType = 0;
                               draft().BridgeType = static_cast<std::int16_t>(kind);
                           }),
                {{1, "Punktformig köldbrygga"}, {2, "Linjeformig köldbrygga"}, {3, "Köldbrygga med area"}})
        .named("BridgeType");
    form()
        .choice("Typ av storleksangivelse", draft().IndataType,
                [this] {
                    Options sizes;
                    const QStringList kinds = bridgeSizeKinds(draft().BridgeType);
                    for (int i = 0; i < kinds.size(); ++i) sizes.append({i + 1, kinds[i]});
                    return sizes;
                })
        .enabledIf([this] { return draft().BridgeType != 0; })
        .named("SizeType");
    form()
        .number("Termisk resistans för köldbrygga", draft().ThermalRes)
        .visibleIf([this] { return draft().BridgeType != 0 && draft().IndataType != 0; })
        .named("Parameter_1_0");
}

SingleThermalBridgeDialog::SingleThermalBridgeDialog(ThermalBridge_Class bridge, ThermalBridges_Class& set,
                                                     QWidget* parent)
    : DraftDialog("Köldbrygga", std::move(bridge), parent) {
    setObjectName("ThermalBridge_One_Form");
    form().text("Namn", draft().BridgeName).named("BridgeName");
    form()
        .add("Typer av köldbryggor", fixedTable(bindings(), {{"Typ av köldbrygga"}},
                                                [&set] {
                                                    QList<QStringList> rows;
                                                    for (int i = 1; i <= set.NrOfBridgeType(); ++i)
                                                        rows.append({set.BridgeType(i).BridgeName});
                                                    return rows;
                                                }))
        .named("Combo1");
    form()
        .button("Lägg till",
                [this, &set] {
                    if (const auto type = ThermalBridgeTypeDialog({}, this).edit()) {
                        set.setNrOfBridgeType(set.NrOfBridgeType() + 1);
                        set.BridgeType(set.NrOfBridgeType()).CopyOf(*type);
                    }
                })
        .named("TB_AddCommand");
}

ThermalBridgeListDialog::ThermalBridgeListDialog(QWidget* parent)
    : Dialog("Köldbryggor för fasaddel", parent, Buttons::Close) {
    setObjectName("ThermalBridge_Wall_Form");
    form()
        .add("Köldbryggor", fixedTable(bindings(), {{"Köldbrygga"}},
                                       [this] {
                                           QList<QStringList> rows;
                                           for (int i = 1; i <= WallBridges.NrOfBridge(); ++i)
                                               rows.append({WallBridges.Bridge(i).BridgeName});
                                           return rows;
                                       }))
        .named("TB_List");
    form().button("Lägg till", [this] { addBridge(); }).named("TB_AddCommand");
}

void ThermalBridgeListDialog::addBridge() {
    ThermalBridge_Class bridge;
    bridge.BridgeName = "Ny köldbrygga";
    bridge.Bridge.BridgeType = 1;
    WallBridges.setNrOfBridge(WallBridges.NrOfBridge() + 1);
    ThermalBridge_Class& added = WallBridges.Bridge(WallBridges.NrOfBridge());
    added = bridge;
    if (const auto edited = SingleThermalBridgeDialog(bridge, WallBridges, this).edit()) {
        added.CopyOf(*edited);
        added.Active = -1;  // confirmed, so it is kept
    }
    WallBridges.removeInactive();
    WallBridges.CalcAll();
}
