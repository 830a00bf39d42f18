#include "ui/envelope/bridges/older_bridge_window.h"

#include <QHeaderView>
#include <QTabWidget>
#include <QTreeWidget>
#include <cmath>

#include "core/number_format.h"
#include "core/texts.h"
#include "ui/envelope/bridges/bridge_references.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/list_view.h"
#include "ui/kit/prompts.h"

namespace {

/// What the lists show for a row beyond the groups held.
const QString emptyValue = "EmpyValue";

}  // namespace

OlderBridgeWindow::OlderBridgeWindow(QWidget* parent) : Dialog("Um", parent) {
    setCaptions(Strings(24372), Strings(23222));  // ok, Cancel
    setModal(false);
    setObjectName("UM");
    setMinimumWidth(680);  // all four tabs in view
    QTabWidget* tabs = form().tabs();
    tabs->setObjectName("SSTab");
    // The lists and their count boxes go without captions: the tab says what they hold.
    const ListColumn name{QString()}, number{QString(), true}, value{QString(), true};
    const auto count = [](Form page, double& typed, const QString& objectName) {
        page.number({}, typed).named(objectName);
    };
    const auto inertButtons = [this](Form page, const QString& add, const QString& remove) {
        // Adding and removing belong to the thermal-bridge editor in use; here they do nothing.
        QPushButton* adding = bindings().button(Strings(24763), [] {});    // Add
        QPushButton* removing = bindings().button(Strings(24764), [] {});  // Delete
        adding->setObjectName(add);
        removing->setObjectName(remove);
        return page.line({adding, removing});
    };

    // The names take the width that the numbers leave.
    const auto named = [](QTreeWidget* list) {
        list->setHeaderHidden(true);
        list->header()->setStretchLastSection(false);
        list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
        return list;
    };

    // The window's Swedish captions stand in every language, as do its English buttons.
    Form points = form().page(tabs, Strings(21907));  // Point bridges
    count(points, pointCount_, "PK_Nr");
    points.add(named(boundList(
                   bindings(), {name, number, value},
                   [this] { return rows(BridgeKind::Point, groupsUpTo(pointCount_)); },
                   Bound<int>([] { return -1; }, [](int) {}))),
               1);
    inertButtons(points, "AddPoint", "DeletePoint");

    Form linear = form().page(tabs, Strings(21908));  // Linear bridges
    count(linear, linearCount_, "LK_Nr");
    linear.add(named(boundList(
                   bindings(), {name, number, value, value},
                   [this] { return rows(BridgeKind::Linear, groupsUpTo(linearCount_)); },
                   Bound<int>([] { return -1; }, [](int) {}))),
               1);
    inertButtons(linear, "Command1", "Command2");

    Form uValues = form().page(tabs, Strings(21909));  // U-values
    count(uValues, uValueCount_, "Uval_Nr");
    // Nothing fills these lists; a click on a row is remembered for "Edit".
    uValues.add(
        named(boundList(
            bindings(), {name, number, value, value}, [] { return QList<QStringList>(); },
            Bound<int>([this] { return uValueChosen_ - 1; }, [this](int row) { uValueChosen_ = row + 1; }))),
        1);
    Row commands = inertButtons(uValues, "Command3", "UvalDelete");
    QPushButton* edit = bindings().button(Strings(24765), [this] { editUValue(); });  // Edit
    edit->setObjectName("UvalEdit");
    commands.append(edit);

    Form areas = form().page(tabs, Strings(21901));  // Results and summed area
    count(areas, areaCount_, "Area_Nr");
    areas.add(
        named(boundList(
            bindings(), {name, number, value},
            // The lists follow the groups held, whatever number was typed. These bridges never hold an
            // area group, as Add does nothing here, so no row is ever there to have its area typed over.
            [this] {
                return rows(BridgeKind::Area, static_cast<int>(bridges_.groups(BridgeKind::Area).size()));
            },
            Bound<int>([] { return -1; }, [](int) {}))),
        1);
    inertButtons(areas, "Command5", "Command6");
    Form result = areas.group(Strings(21910));  // Result
    // The older summary's mean needs a summed area, which these bridges never get.
    result.figure(Strings(21902), [] { return QString("UNDEF"); }).named("Umres");
    result.check(Strings(21903), useAreas_).named("UseArea");  // Use the areas of the U-value list
    result.figure(
        Strings(21904), [] { return QString("0"); }, "m2");  // Summed area (see the U-values)

    // The definition of Um covers the tabs, until "Hide" puts it away.
    Form definition = form().group();
    definition.add(umDefinition(), 1);
    definition.visibleIf([this] { return describing_; });
    definition.widget()->setObjectName("Descript");
    bindings().showIf(tabs, [this] { return !describing_; });
    // The window's own buttons are English in every language.
    addButton(Strings(24766), [this] { describing_ = true; })->setObjectName("Description");
    QPushButton* hide = addButton(Strings(24762), [this] { describing_ = false; });
    hide->setObjectName("HideCom");
    bindings().showIf(hide, [this] { return describing_; });
}

int OlderBridgeWindow::groupsUpTo(double typed) {
    // Groups 1 to the typed number: a fraction counts only its whole groups, and a number below 1 none. At
    // most a million rows: the thousand million that the box takes would ask for more than memory holds.
    return typed < 1 ? 0 : static_cast<int>(std::min(std::floor(typed), 1e6));
}

QList<QStringList> OlderBridgeWindow::rows(BridgeKind kind, int typed) {
    std::vector<BridgeGroup>& groups = bridges_.groups(kind);
    // A point row up to the one entry that new bridges hold makes that group; rows beyond the groups held
    // are left out for points, and shown empty for the other kinds.
    if (kind == BridgeKind::Point && typed >= 1 && groups.empty()) bridges_.addGroup(BridgeKind::Point);
    QList<QStringList> lines;
    const int held = static_cast<int>(groups.size());
    const int shown = kind == BridgeKind::Point ? std::min(typed, held) : typed;
    for (int row = 1; row <= shown; ++row) {
        const bool kept = row <= held;
        const BridgeGroup group = kept ? groups[static_cast<std::size_t>(row - 1)] : BridgeGroup{};
        // Row 1 of new bridges is their first entry, with no name; later ones do not exist.
        const QString name = kept || row == 1 ? group.Name : emptyValue;
        // The number column stays empty: nothing fills it. An area group shows its area, no U-value.
        if (kind == BridgeKind::Area) {
            lines << QStringList{name, QString(), numberText(group.size)};
            continue;
        }
        QStringList line{name, QString(), numberText(group.Uvalue)};
        if (kind != BridgeKind::Point) line << numberText(group.size);
        lines << line;
    }
    return lines;
}

void OlderBridgeWindow::editUValue() {
    if (uValueChosen_ < 1) prompts().inform(Strings(4156));  // You must choose one to change
}

void showOlderBridgeWindow(QWidget* parent) {
    showBeside<OlderBridgeWindow>(parent, [parent] { return new OlderBridgeWindow(parent); });
}
