#pragma once

#include <optional>

#include "project/hvac/schedule_set.h"
#include "ui/kit/dialog.h"
#include "ui/kit/file_choice.h"
#include "ui/loads/schedule/change_dialog.h"
#include "ui/loads/schedule/copy_schedule_dialog.h"
#include "ui/loads/schedule/schedule_fields.h"
#include "ui/loads/schedule/schedule_options_dialog.h"
#include "ui/loads/schedule/schedule_view.h"
#include "ui/loads/schedule/template_dialog.h"

struct ProgramSettings;

/// What the edited schedule is for.
struct ScheduleSubject {
    QString title;
    QString description;
    LevelQuantity quantity;
    DayType dayType = DayType::Workday;
    int roomType = 1;  ///< of a load's schedule; a fan schedule's is 1
    /// Whether a load of a room type has a schedule for each season; none: no load has.
    std::function<bool(ScheduleKind, int roomType)> differsOverYear;
};

/// How the editor is offered. Opened from the list of all schedules, it shows a schedule without its OK, so
/// that whatever is done in it is left with Cancel, and with a graph that only shows.
struct EditorLook {
    bool Show_Ok = true;
    bool mouseEdits = true;  ///< the graph can be drawn on; otherwise the schedule is edited through numbers
    std::optional<int> ScheNr;  ///< of the day type, to be shown
    bool startsAfresh = false;  ///< it opens by asking how the schedule is to begin again
    /// The archive of templates that the editor works on, kept by whoever opened it until that one is closed;
    /// none: the settings' own, stored as soon as they change.
    ScheduleTemplates* templates = nullptr;
};

/// The schedule editor. Templates belong to the settings, and are stored there as soon as they change.
class PowerSche : public DraftDialog<Shema> {
public:
    /// `others` are the schedules that can be copied.
    PowerSche(const Shema& schedule, const ScheduleSubject& subject, ShemaGrupp others,
              ProgramSettings& settings, QWidget* parent, EditorLook look = {});

    /// Begins the schedule again, blank or as a copy of a template, under a name that no template has.
    void startAfresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool confirm() override;

    void addPoints(Form form);
    void addGraph(Form form);
    void chooseMode(ScheduleTool tool);
    void addArchiveMenu();
    void addOtherMenus();
    /// Opens a tool beside the editor, which stays in use; the tool's OK writes into the schedule as it
    /// stands then. The tool holds its inputs in `kept` from one opening to the next.
    template <class Tool, class Kept>
    void openBeside(Kept& kept);
    void addChange();
    void openPattern();
    template <class Tool>
    Action opening();

    void useTemplates(TemplateAction action);
    /// Another command of the archive menu: the list of templates, if open, no longer acts at its OK.
    void supersedeTemplates(bool beeps);
    void copyFromProject();
    FileChoice templateFile(const QString& title);
    void loadTemplateFile();
    void storeTemplateFile();

    ScheduleSubject subject_;
    EditorLook look_;
    ShemaGrupp others_;
    ProgramSettings& settings_;
    ScheduleTemplates templates_;
    bool listView_ = false;
    /// The edit mode as the buttons and the graph's label show it; the graph edits in the red button's mode.
    struct ModeShown {
        ScheduleTool red = ScheduleTool::Move;
        QString label;
        bool labelShown = false;
    } mode_;
    Action showChangeReadOut_;  ///< of the lists, in place of the interval's
    ScheduleOptions options_;
    LookupChoice lastLookup_;
    ChangeInputs lastChange_;
    SchedulePattern lastPattern_;
    ScheduleGrid grid_;
    /// The archive's list as it was last left; a template file is named for its selected entry.
    TemplateList templateList_;
    /// What the name box of the archive last held: the schedule's name on opening and whenever storing as a
    /// new template begins, else what was typed there. Storing over a template starts from it.
    QString templateBox_;
};
