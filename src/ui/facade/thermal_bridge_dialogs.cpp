#include "ui/facade/thermal_bridge_dialogs.h"

#include <QComboBox>

#include "core/texts.h"
#include "ui/facade/facade_controls.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/list_view.h"

namespace {

/// "Ändra" and "Ta bort", which have nothing to change or remove yet.
void addInertEditAndRemove(Form form) {
    form.button(Strings(32741) /* Change */, [] {}).named("TB_EditCommand");
    form.button(Strings(32471) /* Remove */, [] {}).named("TB_SubCommand");
}

}  // namespace

QStringList bridgeSizeKinds(int kind) {
    // A number, metres or square metres of thermal bridge, for the whole wall area or per m² of it
    const QStringList counts{Strings(32275), Strings(32276)};
    switch (kind) {
        case 1: return counts;
        case 2: return counts + QStringList{Strings(32277), Strings(32278)};
        case 3: return counts + QStringList{Strings(32279), Strings(32280)};
        default: return {};
    }
}

ThermalBridgeTypeDialog::ThermalBridgeTypeDialog(ThermalBridgeType_Class type, QWidget* parent)
    : DraftDialog(Strings(32281) /* Thermal bridge type */, std::move(type), parent) {
    setObjectName("ThermalBridge_Types_Form");
    setCaptions(Strings(23226), Strings(23227));             // Ok, Avbryt
    form().text(Strings(32516), name_).named("BridgeName");  // Name, kept by nothing
    form()
        .choice(
            Strings(32282) /* Kind of thermal bridge */,
            Bound<int>([this] { return draft().BridgeType; },
                       [this](int kind) {
                           if (kind != draft().BridgeType) draft().IndataType = 0;
                           draft().BridgeType = static_cast<std::int16_t>(kind);
                       }),
            {{1, Strings(32283)}, {2, Strings(32284)}, {3, Strings(32285)}})  // point, linear, with an area
        .named("BridgeType");
    // Every size of every kind is given by the one thermal resistance: once a size is chosen the first
    // parameter shows it and the other two are hidden, and so they stay whatever is chosen after.
    const auto sizeChosen = [this] {
        return draft().IndataType >= 1 && draft().IndataType <= bridgeSizeKinds(draft().BridgeType).size();
    };
    resistanceShown_ = sizeChosen();
    form()
        .choice(Strings(32286) /* How the size is given */,
                Bound<int>([this] { return draft().IndataType; },
                           [this, sizeChosen](int size) {
                               draft().IndataType = static_cast<std::int16_t>(size);
                               resistanceShown_ = resistanceShown_ || sizeChosen();
                           }),
                [this] {
                    Options sizes;
                    const QStringList kinds = bridgeSizeKinds(draft().BridgeType);
                    for (int i = 0; i < kinds.size(); ++i) sizes.append({i + 1, kinds[i]});
                    return sizes;
                })
        .named("SizeType");  // empty until a kind is chosen
    form()
        .number(Strings(32287) /* Thermal resistance */, draft().ThermalRes)
        .visibleIf([this] { return resistanceShown_; })
        .named("Parameter_1_0");
    // The three parameters' places as they stand until a size is chosen, kept by nothing.
    for (int k = 0; k <= 2; ++k)
        form()
            .text(QString("Parameter_1_Label"), parameters_[k])
            .visibleIf([this] { return !resistanceShown_; })
            .named(QString("Parameter_1_Design%1").arg(k));
}

SingleThermalBridgeDialog::SingleThermalBridgeDialog(ThermalBridge_Class bridge, ThermalBridges_Class& set,
                                                     QWidget* parent)
    : DraftDialog(Strings(32288) /* Thermal bridge */, std::move(bridge), parent) {
    setObjectName("ThermalBridge_One_Form");
    setCaptions(Strings(23226), Strings(23227));                          // Ok, Avbryt
    form().text(Strings(32516), draft().BridgeName).named("BridgeName");  // Name
    // The kind of bridge, the size and the number are shown without a use for them yet: nothing fills the
    // kinds, and what is typed is kept by nothing.
    auto* kinds = new QComboBox;
    kinds->setEditable(true);
    kinds->setEditText("Combo1");
    form().add(Strings(32282) /* Kind of thermal bridge */, kinds).named("Combo1");
    form()
        .add(Strings(25042) /* Size */, listBox(boundList(bindings(), {{}}, QList<QStringList>{},
                                                          Bound<int>([] { return -1; }, [](int) {}))))
        .named("List1");
    form().text(Strings(28517) /* Number */, count_).named("NrOf");
    form()
        .button(
            Strings(32495) /* Add */,
            [this, &set] {
                // The set takes a new type at once, which its window, beside this one, shows; that
                // window's OK brings back what was typed, and Avbryt leaves the new type as it came.
                set.setNrOfBridgeType(set.NrOfBridgeType() + 1);
                const int added = set.NrOfBridgeType();
                editBesideOpener<ThermalBridgeTypeDialog>(
                    this,
                    [this, &set, added] { return new ThermalBridgeTypeDialog(set.BridgeType(added), this); },
                    [&set, added](const ThermalBridgeTypeDialog& dialog) {
                        if (added <= set.NrOfBridgeType()) set.BridgeType(added).CopyOf(dialog.draft());
                    });
            })
        .named("TB_AddCommand");
    addInertEditAndRemove(form());
}

ThermalBridgeListDialog::ThermalBridgeListDialog(QWidget* parent)
    : Dialog(Strings(32290) /* Thermal bridges of the facade part */, parent) {
    setObjectName("ThermalBridge_Wall_Form");
    setCaptions(Strings(23226),
                Strings(23227));  // Ok, Avbryt: both close it, and the list's bridges go with it
    form().text(Strings(32516) /* Name */, name_).named("Text1");  // kept by nothing
    form()
        .add(Strings(32494) /* Thermal bridges */,
             listBox(fixedTable(bindings(), {{}},
                                [this] {
                                    QList<QStringList> rows;
                                    for (int i = 1; i <= WallBridges.NrOfBridge(); ++i)
                                        rows.append({WallBridges.Bridge(i).BridgeName});
                                    return rows;
                                })))
        .named("TB_List");
    form().button(Strings(32495) /* Add */, [this] { addBridge(); }).named("TB_AddCommand");
    addInertEditAndRemove(form());
    // Three places for the sums of the bridges' resistances, which nothing fills yet.
    for (int k : {0, 3, 4}) form().note(QString("SumRes_1_Label")).named(QString("SumRes_1_Label%1").arg(k));
}

void ThermalBridgeListDialog::addBridge() {
    ThermalBridge_Class bridge;
    bridge.BridgeName = Strings(30228);  // New thermal bridge
    bridge.Bridge.BridgeType = 1;
    // Beside this list, which stays in use; a confirmed bridge joins it.
    editBesideOpener<SingleThermalBridgeDialog>(
        this, [this, bridge] { return new SingleThermalBridgeDialog(bridge, WallBridges, this); },
        [this, bridge](const SingleThermalBridgeDialog& dialog) {
            WallBridges.setNrOfBridge(WallBridges.NrOfBridge() + 1);
            ThermalBridge_Class& added = WallBridges.Bridge(WallBridges.NrOfBridge());
            added = bridge;
            added.CopyOf(dialog.draft());
            added.Active = -1;  // confirmed, so it is kept
            WallBridges.removeInactive();
            WallBridges.CalcAll();
        });
}
