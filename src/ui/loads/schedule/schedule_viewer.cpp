#include "ui/loads/schedule/schedule_viewer.h"

#include <QTreeWidget>
#include <algorithm>

#include "core/texts.h"
#include "project/project.h"
#include "ui/kit/beside_windows.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/list_view.h"
#include "ui/kit/prompts.h"
#include "ui/kit/workspace.h"
#include "ui/loads/schedule/edit_schedule.h"

namespace {

QString kindText(ScheduleKind kind) {
    switch (kind) {
        case ScheduleKind::ExtraLoad: return Strings(32320);  // Minus one
        case ScheduleKind::Fan: return Strings(32321);        // Fan
        case ScheduleKind::Lighting: return Strings(32322);   // Lighting
        case ScheduleKind::Persons: return Strings(32323);    // Persons
        case ScheduleKind::Machines: break;
    }
    return Strings(32324);  // Machines
}

QString dayText(const ScheduleKey& key, const ScheduleListing& listing) {
    const bool split =
        key.kind == ScheduleKind::Fan ? listing.fanWeekSplit : static_cast<bool>(listing.loads.USERDAY);
    if (key.dayType == DayType::Workday) return split ? Strings(32325) : QString();  // " Weekday "
    return split ? Strings(32326) : Strings(32327);  // " Weekend "; " ERROR weekend not set"
}

QString seasonText(const ScheduleKey& key, const ScheduleListing& listing) {
    if (key.kind == ScheduleKind::Fan || key.kind == ScheduleKind::ExtraLoad) return {};
    if (key.season == Season::Winter) return Strings(32329);  // ",Winter "
    const int rooms = listing.loads.Ll_Max_rumstyper();
    const bool differs = key.roomType >= 1 && key.roomType <= rooms &&
                         listing.loads.roomType(key.roomType)
                             .load(key.dayType, static_cast<LoadKind>(key.kind))
                             .LI_Different_in_Year;
    return differs ? Strings(32328) : QString();  // ",Summer "
}

QString lineText(const ScheduleKey& key, const ScheduleListing& listing) {
    QString text = kindText(key.kind) + dayText(key, listing) + seasonText(key, listing);
    if (listing.loads.Ll_Max_rumstyper() > 1) text += Strings(32330).arg(key.roomType);  // ",Room %1 "
    return text;
}

}  // namespace

FanScheduleFlows viewedFanFlows(SystemType systemType) {
    // With water-borne cooling, full speed is the level that stands for the day's hygiene flow.
    const float full = systemType == SystemType::WaterBorneCooling ? 1 : 50;
    return {.fullSpeed = full, .halfSpeed = 10, .hygieneDay = 1, .hygieneNight = 1, .unit = "l/s"};
}

std::vector<ScheduleLine> scheduleLines(const ShemaGrupp& schedules, const ScheduleListing& listing) {
    std::vector<ScheduleLine> lines;
    // Every key of the set holds its schedule, so no line is marked as an error.
    for (const auto& entry : schedules.all()) lines.push_back({entry.first, lineText(entry.first, listing)});
    std::ranges::stable_sort(lines, {}, [](const ScheduleLine& line) {
        return std::tuple(line.key.roomType, line.key.season, line.key.kind, line.key.dayType);
    });
    return lines;
}

Schema_Viewer::Schema_Viewer(const ShemaGrupp& schedules, ScheduleListing listing, Workspace& workspace,
                             QWidget* parent)
    : DraftDialog(Strings(32331), schedules, parent),
      opened_(schedules),
      listing_(std::move(listing)),
      workspace_(workspace) {
    setModal(false);
    setCaptions(Strings(23226), Strings(15));  // Ok, Avbryt
    try {
        templates_ = openedTemplates_ = scheduleTemplatesOf(workspace.settings());
    } catch (const Error& error) {
        Prompts(parent).warn(Strings(16055) + "\n" + error.message());  // The templates cannot be read.
    }
    const auto rows = [this] {
        QList<QStringList> rows;
        for (const ScheduleLine& line : scheduleLines(draft(), listing_)) rows.append({line.text});
        return rows;
    };
    const Bound<int> current{[this] { return current_; },
                             [this](int row) {
                                 current_ = row;
                                 offered_ = row >= 0;
                             }};
    QTreeWidget* list = boundList(bindings(), {{}}, rows, current, [this] { view(); });
    list->setMinimumSize(360, 300);
    form().heading(Strings(32335));  // Schedules in use
    form().add(list, 1).named("SchemaLista");
    QPushButton* show = bindings().button(Strings(32336), [this] { view(); });            // Show
    QPushButton* remove = bindings().button(Strings(32337), [this] { this->remove(); });  // Remove
    QPushButton* all = bindings().button(Strings(32338), [this] { removeAll(); });        // Remove all
    show->setObjectName("View_");
    remove->setObjectName("Delete_");
    all->setObjectName("Command3");
    for (QPushButton* button : {show, remove}) bindings().showIf(button, [this] { return offered_; });
    form().line({show, remove, all});
}

ShemaGrupp Schema_Viewer::removedFrom(const ShemaGrupp& schedules) const {
    if (removedAll_) return draft();
    ShemaGrupp kept = schedules;
    for (const auto& entry : opened_.all())
        if (!draft().ExistShema(entry.first)) kept.RemoveShema(entry.first);
    return kept;
}

void Schema_Viewer::view() {
    const std::vector<ScheduleLine> lines = scheduleLines(draft(), listing_);
    if (current_ < 0 || current_ >= std::ssize(lines)) return;
    const ScheduleKey key = lines[current_].key;
    // The editor opens to be looked at: without its OK, nothing that is done in it is kept.
    ShemaGrupp shown = draft();
    // The editor opens over the viewer and is closed before the viewer goes on. It stores templates into the
    // viewer's archive, which the viewer's OK hands on or its Cancel drops: left open beside a viewer already
    // closed, a template stored in it would be told stored and be lost.
    // The count is of the schedules as the viewer found them; the templates stay the viewer's until its OK.
    const EditorLook look{.Show_Ok = false,
                          .mouseEdits = false,
                          .ScheNr = opened_.L_Antal(key.dayType),
                          .templates = &templates_};
    const bool isLoad = key.kind == ScheduleKind::Lighting || key.kind == ScheduleKind::Persons ||
                        key.kind == ScheduleKind::Machines;
    // Any other entry, a local cooling unit's too, is shown as the day type's fan schedule.
    if (!isLoad)
        editFanSchedule(this, workspace_, shown, key.dayType, viewedFanFlows(listing_.systemType), look,
                        &listing_.loads);
    else if (key.roomType >= 1 && key.roomType <= listing_.loads.Ll_Max_rumstyper())
        editLoadSchedule(this, workspace_, shown, key, listing_.loads, look);
}

void Schema_Viewer::remove() {
    const std::vector<ScheduleLine> lines = scheduleLines(draft(), listing_);
    if (current_ < 0 || current_ >= std::ssize(lines)) return;
    if (!prompts().withoutIcon().askYesNo(Strings(3136))) return;  // Do you want to remove the schedule?
    draft().RemoveShema(lines[current_].key);
    current_ = -1;
}

void Schema_Viewer::removeAll() {
    if (!prompts().withoutIcon().askYesNo(Strings(32339))) return;  // Do you want to remove all schedules?
    draft() = ShemaGrupp();
    current_ = -1;
    removedAll_ = true;
}

void viewSchedules(QWidget* parent, Workspace& workspace) {
    // Beside the main window, one of its kind. Its OK takes out of the schedules as they stand then those
    // removed in it, and keeps those that another window added or changed meanwhile.
    Schema_Viewer* viewer = openBeside<Schema_Viewer>(
        parent,
        [&] {
            const Project& project = workspace.project();
            return new Schema_Viewer(
                project.schedules,
                {project.loads, project.HVACDAY, project.control(DayType::Workday).Bv_Systemval}, workspace,
                parent);
        },
        [&workspace](Schema_Viewer& viewer) {
            if (viewer.templatesChanged()) storeScheduleTemplates(workspace.settings(), viewer.templates());
            Project edited = workspace.project();
            edited.schedules = viewer.removedFrom(edited.schedules);
            if (edited.schedules != workspace.project().schedules)
                workspace.commit(edited, Strings(32331));  // Schedules
        });
    if (tellsOfEdits(viewer)) return;
    holdsEdits(viewer, [viewer, &workspace] {
        return viewer->templatesChanged() ||
               viewer->removedFrom(workspace.project().schedules) != workspace.project().schedules;
    });
}
