#include "ui/envelope/bridges/thermal_bridge_dialog.h"

#include <memory>

#include <QApplication>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

#include "core/number_format.h"
#include "core/texts.h"
#include "printing/envelope/bridge_texts.h"
#include "printing/envelope/envelope_sheets.h"
#include "printing/envelope/u_value_table.h"
#include "project/envelope/bridges/surface_parts.h"
#include "project/envelope/envelope_draft.h"
#include "ui/envelope/bridges/bridge_group_dialog.h"
#include "ui/envelope/bridges/bridge_references.h"
#include "ui/envelope/summary_dialog.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/event_watch.h"
#include "ui/kit/list_view.h"
#include "ui/kit/print_command.h"
#include "ui/kit/prompts.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"

namespace {

int lastIndex(const std::vector<BridgeGroup>& groups) { return static_cast<int>(groups.size()) - 1; }

/// Whether `window` is one that `owner` opened: a panel, a message or a print dialog of its own.
bool isOwnedBy(const QWidget* window, const QWidget* owner) {
    if (window == owner) return false;
    for (; window; window = window->parentWidget())
        if (window == owner) return true;
    return false;
}

QList<ListColumn> columnsOf(BridgeKind kind) {
    const BridgeTexts texts = textsOf(kind);
    QList<ListColumn> columns{
        {QString(), true}, {Strings(4141)}, {texts.coefficient, true}};  // the numbering, then the name
    if (kind != BridgeKind::Point) columns << ListColumn{texts.sizeHeading, true};
    for (EnvelopeSurface surface : envelopeSurfaces) columns << ListColumn{nameOf(surface), true};
    return columns;
}

/// Numbers per m² of linear and area bridges are followed by the number of bridges that they give. No
/// bridges, or a negative number of them, leave the cell blank.
QString numberCell(const BridgeGroup& group, BridgeKind kind, EnvelopeSurface surface, float opaqueArea) {
    if (group.NumberPerDirection(surface) <= 0) return " ";
    const QString number = numberText(group.NumberPerDirection(surface));
    if (group.Meas == BridgeMeasure::Count || kind == BridgeKind::Point) return number;
    return number + '(' + formatFixed(group.NumberPerDirectionC(surface, opaqueArea), 0) + ')';
}

/// The caption beside the number of groups of a kind.
QString countCaption(BridgeKind kind) {
    switch (kind) {
        case BridgeKind::Point: return Strings(4140);   // Number of groups of point bridges
        case BridgeKind::Linear: return Strings(4197);  // Number of groups of linear bridges
        case BridgeKind::Area: break;
    }
    return Strings(4201);  // Number of groups of bridges with area
}

void highlightColumns(QTreeWidget& list, const PerSurface<bool>& marked) {
    int column = list.columnCount() - 1 - static_cast<int>(marked.size());
    for (bool isMarked : marked) {
        for (int row = 0; isMarked && row < list.topLevelItemCount(); ++row)
            list.topLevelItem(row)->setBackground(column, markedSurfaceColour);
        ++column;
    }
}

/// The coefficient's heading is long: the window widens so that the six surfaces stay in sight.
void fitColumns(QTreeWidget& list) {
    int width = 2 * list.frameWidth() + list.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int column = 0; column < list.columnCount(); ++column)
        width += std::max(static_cast<const QAbstractItemView&>(list).sizeHintForColumn(column),
                          list.header()->sectionSizeHint(column));
    list.setMinimumWidth(width);
}

}  // namespace

void ThermalBridgeDialog::checkAreas() {
    informOfAreaError(this, SummariseUValues(draft(), surfacePartsOf(building_)), AreaMessage::Translated);
}

bool ThermalBridgeDialog::event(QEvent* event) {
    // The window that takes over is already the active one when this one is told that it is left.
    if (event->type() == QEvent::WindowDeactivate)
        awayInOwnWindow_ = isOwnedBy(QApplication::activeWindow(), this);
    if (event->type() == QEvent::WindowActivate && !std::exchange(awayInOwnWindow_, false)) {
        boxOnly_ = false;
        // The summary is worked out on the way; its message on areas came at the opening and comes with each
        // tab the user chooses, not with every return.
        const QSignalBlocker quiet(tabs_);
        tabs_->setCurrentIndex(tabs_->count() - 1);
        refresh();
    }
    return DraftDialog::event(event);
}

void ThermalBridgeDialog::showEvent(QShowEvent* event) {
    DraftDialog::showEvent(event);
    // The opening works the summary out once the window shows, whether it waits or stands beside: once as the
    // window is filled, then once for each tab that its first showing passes on its way to the summary. Each
    // time tells of areas that do not add up.
    if (!shownBefore_)
        QTimer::singleShot(0, this, [this] {
            for (int time = 0; time <= tabs_->count(); ++time) checkAreas();
        });
    shownBefore_ = true;
}

ThermalBridgeDialog::ThermalBridgeDialog(const EnvelopeDraft& envelope, const PerSurface<bool>& marked,
                                         Workspace& workspace, QWidget* parent)
    // The window is captioned with what its box says: the U-values include the bridges.
    : DraftDialog(Strings(4132), envelope.thermalBridges, parent),
      building_(envelope.building),
      marked_(marked),
      workspace_(workspace) {
    // The window opens with its tabs whatever the box says; ticking the box leaves only the box.
    form()
        .check(Strings(4132), {[this] { return draft().BridgesIncluded; },
                               [this](bool included) {
                                   draft().BridgesIncluded = included;
                                   boxOnly_ = included;
                               }})
        .named("Exist");  // The U-values include the bridges

    QTabWidget* tabs = tabs_ = form().tabs();
    for (BridgeKind kind : bridgeKinds) addGroupPage(form().page(tabs, textsOf(kind).title), kind);
    Form summary = form().page(tabs, Strings(4137));  // Summary
    addSummaryTable(summary, [this] { return SummariseUValues(draft(), surfacePartsOf(building_)); });
    summary
        .button(Strings(4386),
                [this] {  // Print summary
                    print(this, workspace_, [this](PrintJob& job) {
                        // The title on the upper line, over an empty second one.
                        printUValueSummary(job, building_, draft(), {Strings(4393), QString()});
                    });
                })
        .help(Strings(24769));  // What the summary shows
    tabs->setCurrentWidget(summary.widget());
    // Every change of tab works the summary out again, and tells when its areas do not add up.
    connect(tabs, &QTabWidget::currentChanged, this, [this] { checkAreas(); });

    const Condition withTabs = [this] { return !boxOnly_; };
    bindings().showIf(tabs, withTabs);
    const auto frameButton = [&](QPushButton* button, const char* name) {
        button->setObjectName(name);
        bindings().showIf(button, withTabs);
    };
    frameButton(addButton(Strings(4385), [this] { printInput(); }), "PrinHole");  // Print input
    // These two captions are the same in every language.
    frameButton(addButton("Vanliga värden på köldbryggor", [this] { TypicalBridgesDialog(this).exec(); }),
                "Hints1");
    frameButton(addButton(Strings(4133), [this] { UmDefinitionDialog(this, Strings(23227)).exec(); }),
                "DescriptionV");  // Description; Avbryt
    frameButton(addButton("Administrera", [this] { BridgeAdministrationDialog(this).exec(); }),
                "Administera");
}

void ThermalBridgeDialog::addGroupPage(Form page, BridgeKind kind) {
    // The list shows 17 rows at once, and the opening selects the last of them that holds a group.
    selected_(kind) = std::min(lastIndex(draft().groups(kind)), 16);
    const QString suffix = QString::number(static_cast<int>(kind));
    QPushButton* add = bindings().button(Strings(4176), [=, this] { addGroup(kind); });        // Add
    QPushButton* edit = bindings().button(Strings(4178), [=, this] { editGroup(kind); });      // Edit
    QPushButton* remove = bindings().button(Strings(4179), [=, this] { deleteGroup(kind); });  // Delete
    // Without a chosen group the linear and area pages offer only Add; the point page keeps all three.
    if (kind != BridgeKind::Point) {
        const Condition chosen = [=, this] { return selected_(kind) >= 0; };
        bindings().showIf(edit, chosen);
        bindings().showIf(remove, chosen);
    }
    page.line({bindings().label(countCaption(kind)),
               bindings().label([=, this] { return QString::number(draft().groups(kind).size()); }),
               named("add" + suffix, add), named("delete" + suffix, remove), named("edit" + suffix, edit)});
    // Over the six surfaces: a point group's numbers are per m², the others' per surface.
    page.note(Strings(kind == BridgeKind::Point ? 4186 : 4187));
    QTreeWidget* list = boundList(
        bindings(), columnsOf(kind), [=, this] { return rowsOf(kind); }, selected_(kind),
        [=, this] { editGroup(kind); });
    // Filled anew with more point groups than a page holds, the list shows its end once it is laid out: at
    // once when it is in sight, else when its page is next shown.
    const auto endDue = std::make_shared<bool>(false);
    const auto showEnd = [list, endDue] {
        if (std::exchange(*endDue, false)) QTimer::singleShot(0, list, &QTreeWidget::scrollToBottom);
    };
    bindings().watch(list, [this, list, kind, endDue, showEnd, rowsBefore = -1]() mutable {
        highlightColumns(*list, marked_);
        fitColumns(*list);
        const int rows = list->topLevelItemCount();
        if (kind == BridgeKind::Point && rows != std::exchange(rowsBefore, rows) && rows > 17) *endDue = true;
        if (list->isVisible()) showEnd();
    });
    watchEvent(list, QEvent::Show, showEnd);
    page.add(list, 1).named("groups" + suffix);
}

QList<QStringList> ThermalBridgeDialog::rowsOf(BridgeKind kind) const {
    const PerSurface<SurfaceParts> surfaces = surfacePartsOf(building_);
    // Every group has its row, also beyond a thousand, so that each can be chosen, edited and deleted.
    QList<QStringList> rows;
    for (const BridgeGroup& group : draft().groups(kind)) {
        QStringList cells{QString::number(rows.size() + 1), group.Name, numberText(group.Uvalue)};
        if (kind != BridgeKind::Point) cells << numberText(group.size);
        for (EnvelopeSurface surface : envelopeSurfaces)
            cells << numberCell(group, kind, surface, surfaces(surface).opaqueArea());
        rows << cells;
    }
    return rows;
}

void ThermalBridgeDialog::addGroup(BridgeKind kind) {
    UmClass extended = draft();
    BridgeGroup& group = extended.addGroup(kind);
    group.Uvalue = 1;
    group.size = kind == BridgeKind::Point ? 0 : 1;
    group.NumberPerDirection.fill(0);
    if (!BridgeGroupDialog(group, kind, marked_, this).editInto(group)) return;
    draft() = extended;
    selected_(kind) = -1;  // the list is filled again, with no group chosen
}

void ThermalBridgeDialog::editGroup(BridgeKind kind) {
    if (selected_(kind) < 0) {
        // With no group chosen the panel opens empty, and its OK stores nothing.
        BridgeGroup none;
        if (BridgeGroupDialog(none, kind, marked_, this).edit())
            prompts().inform(Strings(4156));  // You must choose one to change
        return;
    }
    BridgeGroup& group = draft().groups(kind).at(selected_(kind));
    // The list is filled again; on the linear and area pages with no group chosen, as after Add. The point
    // page keeps its group, and with it its Delete and Edit.
    if (BridgeGroupDialog(group, kind, marked_, this).editInto(group) && kind != BridgeKind::Point)
        selected_(kind) = -1;
}

void ThermalBridgeDialog::deleteGroup(BridgeKind kind) {
    std::vector<BridgeGroup>& groups = draft().groups(kind);
    int& index = selected_(kind);
    if (index < 0 || index > lastIndex(groups)) return prompts().inform(Strings(4154));  // Choose one first
    // Do you want to remove group no. … with the input …
    const QString question = Strings(4153) + ' ' + QString::number(index + 1) + ' ' + Strings(4189) + ' ';
    if (!prompts().withIcon(Prompts::Icon::Information).askYesNo(question + groups.at(index).Name)) return;
    groups.erase(groups.begin() + index);
    index = -1;  // the list is filled again, with no group chosen
}

void ThermalBridgeDialog::printInput() {
    // No bridges. Print anyway?
    if (draft().TotalNrBridge() == 0 && !Prompts(this, Strings(4390)).withoutIcon().askYesNo(Strings(4389)))
        return;
    print(this, workspace_, [this](PrintJob& job) {
        // The title on the upper line, over an empty second one.
        printThermalBridges(job, building_, draft(), WithoutBridges::FrameOnly, {Strings(4388), QString()});
    });
}

bool ThermalBridgeDialog::confirm() {
    draft().CheckData();
    return true;
}

void editThermalBridges(Dialog& opener, Workspace& workspace, EnvelopeDraft& envelope,
                        const PerSurface<bool>& marked) {
    // Beside its opener, which stays in use; its OK brings back only the bridges.
    editBesideOpener<ThermalBridgeDialog>(
        &opener, [&] { return new ThermalBridgeDialog(envelope, marked, workspace, &opener); },
        [&envelope](const ThermalBridgeDialog& bridges) { envelope.thermalBridges = bridges.draft(); });
}

void addBridgeButton(Dialog& opener, Form form, Workspace& workspace, EnvelopeDraft& envelope,
                     const PerSurface<bool>& marked) {
    form.button(Strings(3625),
                [&opener, &workspace, &envelope, marked] {  // Change
                    editThermalBridges(opener, workspace, envelope, marked);
                })
        .named("CooldbrigeChange")
        .visibleIf([shown = !envelope.thermalBridges.BridgesIncluded] { return shown; });  // as it opened
}

void addBridgeNote(Dialog& opener, Form form, Workspace& workspace, EnvelopeDraft& envelope,
                   const PerSurface<bool>& marked, bool noted, const QString& caption) {
    const auto included = [&envelope] { return envelope.thermalBridges.BridgesIncluded; };
    if (noted) form.note(Strings(3626));  // Any thermal bridges come on top, whichever way they are given
    form.button(caption.isEmpty() ? Strings(15138) : caption,
                [&opener, &workspace, &envelope, marked] {  // Edit thermal bridges
                    editThermalBridges(opener, workspace, envelope, marked);
                })
        .named("CooldbrigeChange")
        .visibleIf(std::not_fn(included));
}
