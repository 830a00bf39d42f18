#include "ui/hvac/climate_control/airing_table_dialog.h"

#include <algorithm>

#include "core/texts.h"
#include "project/project.h"
#include "ui/kit/workspace.h"

namespace {

constexpr float lowest = -100;  ///< %
constexpr int shownRows = 6;    ///< rows 0 to 5 of the table

}  // namespace

AiringTableDialog::AiringTableDialog(AiringTable table, QWidget* parent)
    : DraftDialog(Strings(30570), std::move(table), parent) {  // Window airing
    // Window openings; switched off above 25 °C indoors
    const QList<std::pair<int, QList<int>>> groups{{30571, {30573, 30574, 30575}},
                                                   {30572, {30576, 30577, 30578}}};
    int row = 0;
    for (const auto& [title, captions] : groups) {
        Form group = form().group(Strings(title));
        group.headings({Strings(32484), Strings(32485)});  // Dag; Natt, the same in every language
        for (const int caption : captions) {
            group.numbers(Strings(caption), {draft()(DayPart::Day, row), draft()(DayPart::Night, row)})
                .named(QString("row%1_").arg(row));
            ++row;
        }
    }
    form().alignGroups();
    // The increase of the infiltration given, and the shares switched off, in %.
    addHelp(Strings(1117));
}

bool AiringTableDialog::confirm() {
    // The rows that the window shows; the last row of the table is not among them.
    for (const DayPart part : dayParts)
        for (int row = 0; row < shownRows; ++row)
            if (draft()(part, row) < lowest) {
                prompts().withoutIcon().warn(Strings(1118));  // No value may lie below -100 %.
                return false;
            }
    return true;
}

void editAiringTable(QWidget* parent, Workspace& workspace, DayType dayType) {
    Project project = workspace.project();
    if (AiringTableDialog(project.control(dayType).Lv_extrem, parent)
            .editInto(project.control(dayType).Lv_extrem))
        workspace.commit(project, Strings(30570));
}
