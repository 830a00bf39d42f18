#include "ui/loads/schedule/schedule_editor.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QStackedWidget>
#include <QTimer>

#include "core/language.h"
#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "project/loads/load_names.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/widgets.h"
#include "ui/loads/schedule/change_dialog.h"
#include "ui/loads/schedule/copy_schedule_dialog.h"
#include "ui/loads/schedule/new_schedule_dialog.h"
#include "ui/loads/schedule/pattern_dialog.h"
#include "ui/loads/schedule/remove_change_dialog.h"
#include "ui/loads/schedule/scale_dialog.h"
#include "ui/loads/schedule/schedule_view.h"
#include "ui/loads/schedule/switch_point_table.h"

template <class Tool>
Action PowerSche::opening() {
    return [this] { Tool(draft(), subject_.quantity, this).editInto(draft()); };
}

PowerSche::PowerSche(const Shema& schedule, const ScheduleSubject& subject, ShemaGrupp others,
                     ProgramSettings& settings, QWidget* parent, EditorLook look)
    : DraftDialog(subject.title, schedule, parent),
      subject_(subject),
      look_(look),
      others_(std::move(others)),
      settings_(settings),
      templateBox_(schedule.Namn) {
    // A fan's axis runs to 1.2 whatever the schedule held, and its pattern starts on the hygiene flow and
    // goes to full speed.
    if (schedule.Vag) {
        draft().MaxEVärdeAuto = false;
        draft().MaxEVärde = 1.2f;
        lastPattern_.levels = {fanHygieneFlow, fanFullSpeed};
    }
    if (look.templates) {
        templates_ = *look.templates;
    } else {
        try {
            templates_ = scheduleTemplatesOf(settings);
        } catch (const Error& error) {
            Prompts(parent).warn(Strings(16055) + "\n" + error.message());  // The templates cannot be read.
        }
    }
    // With no templates to start from, the schedule is offered a name for a new one.
    if (templates_.GShema.empty()) draft().Namn = newScheduleName(draft().Namn);
    openScheduleOptions(draft(), options_, grid_);
    addArchiveMenu();
    addOtherMenus();

    form().heading(subject.description);
    if (look.ScheNr) form().note(QString::number(*look.ScheNr)).named("Nrl");  // schedules of the day type
    form().text(Strings(10051), draft().Namn).named("Namn");                   // Name
    QList<Form> side = form().columns({0, 1});
    addPoints(side[0]);
    addGraph(side[1]);
    buttonBox()->button(QDialogButtonBox::Ok)->setVisible(look.Show_Ok);
}

void PowerSche::addPoints(Form form) {
    auto* views = new QStackedWidget;
    views->addWidget(switchPointTable(bindings(), draft(), subject_.quantity));
    Form list(bindings(), new QWidget);
    list.widget()->layout()->setContentsMargins({});
    views->addWidget(list.widget());
    showChangeReadOut_ = skriv_lista(list, draft(), subject_.quantity, options_);
    bindings().watch(views, [this, views] { views->setCurrentIndex(listView_ ? 1 : 0); });
    form.add(views, 1);

    const Condition hasSwitches = [this] { return draft().Ntal() > 0; };
    QPushButton* append = bindings().button("+", [this] { appendPoint(draft()); });
    QPushButton* drop = bindings().button("-", [this] { removeLastPoint(draft()); });
    append->setToolTip(Strings(16074));                                                     // One change more
    drop->setToolTip(Strings(16075));                                                       // One change less
    QPushButton* add = bindings().button(Strings(2239), [this] { addChange(); });           // Add a change
    QPushButton* remove = bindings().button(Strings(2238), opening<RemoveChangeDialog>());  // Remove a change
    // "-" is there only while there is a last change to take away; the list of changes opens on none too.
    bindings().showIf(drop, hasSwitches);
    bindings().enableIf(remove, hasSwitches);

    for (QPushButton* button : {add, remove}) button->setMinimumWidth(fontMetrics().averageCharWidth() * 24);
    form.line({append, add});
    form.line({drop, remove});

    // Sorting is offered from two changes on; the panel and its mark turn red while they are out of order.
    auto* sorting = new QWidget;
    sorting->setObjectName("sorteraf");
    auto* row = new QHBoxLayout(sorting);
    QLabel* warning = bindings().label(Strings(16058));  // Unsorted!
    warning->setObjectName("sortl");
    warning->setStyleSheet("font-weight: bold");
    row->addWidget(warning);
    row->addWidget(bindings().button(Strings(16059), [this] { sortPoints(draft()); }));  // Sort
    bindings().watch(sorting, [this, sorting] {
        setColours(sorting, {}, isSorted(draft()) ? QColor(192, 192, 192) : QColor(255, 0, 0));
    });
    form.add(sorting).visibleIf([this] { return draft().Ntal() > 1; });
}

void PowerSche::addGraph(Form form) {
    auto* graph = new ScheduleView(bindings(), draft(), subject_.quantity, grid_);
    graph->editable = look_.mouseEdits;
    // Where the graph only shows, the modes are offered all the same and change no point. The mode chosen is
    // the red button, and the graph's mode label names Add and Remove.
    // The editor has no part selection and no entry of a point by its bare index: the panel of the one and
    // the boxes of the other lie where no user reaches them, and the entry would set the count of points and
    // a point by unchecked whole numbers, so that a count past the points would leave a schedule pointing
    // beyond its own points. Points are entered through the table, the lists and the tools.
    auto* modes = new QWidget;
    modes->setObjectName("Mode");
    auto* row = new QHBoxLayout(modes);
    row->setContentsMargins({});
    const std::pair<ScheduleTool, int> tools[] = {{ScheduleTool::Move, 16065},
                                                  {ScheduleTool::Add, 2320},
                                                  {ScheduleTool::Remove, 2319}};  // Normal, Add, Remove
    // The Swedish captions take their first letters as keys; a translation may need those letters for the
    // menus ("&Tööriistad" and "&Tavaline"), and goes without.
    const QString key = currentLanguage() == swedishLanguage ? "&" : "";
    mode_.label = Strings(468);  // Normal
    for (const auto& [tool, caption] : tools) {
        QPushButton* button = bindings().button(key + Strings(caption), [this, graph, tool] {
            chooseMode(tool);
            graph->tool = mode_.red;
        });
        button->setObjectName("Mode" + QString::number(static_cast<int>(tool)));
        bindings().watch(button, [this, button, tool] {
            QPalette palette;
            if (mode_.red == tool) palette.setColor(QPalette::Button, QColor(255, 0, 0));
            button->setPalette(palette);
        });
        row->addWidget(button);
    }
    QLabel* mode = bindings().label([this] { return mode_.label; });
    mode->setObjectName("Graph_mode");
    bindings().showIf(mode, [this] { return mode_.labelShown; });
    row->addWidget(mode);
    row->addStretch();
    form.add(modes);
    form.add(graph, 1).named("graf");

    const auto withUnit = [this](float value) {
        return formatFixed(value, 2) + " " + subject_.quantity.unit;
    };
    const auto mean = [this, withUnit](DayPart part) {
        Shema sorted = draft();
        sortPoints(sorted);
        return withUnit((sorted.Vag ? sorted.meanFlows() : sorted.meanLevels())(part));
    };
    // Mean by day, Mean by night
    form.note([mean] {
            return Strings(3169) + mean(DayPart::Day) + "      " + Strings(3170) + mean(DayPart::Night);
        })
        .named("means");
    if (!draft().Vag) return;
    // The flows at full and at half speed, as they were handed over.
    auto* full = new QLabel(numberText(draft().VagHel));
    full->setObjectName("Label12");
    auto* half = new QLabel(numberText(draft().VagHalv));
    half->setObjectName("Label13");
    form.line({full, half});
}

void PowerSche::addArchiveMenu() {
    QMenu* menu = addMenu(Strings(2258));   // File
    addEntry(menu, Strings(2259), [this] {  // New schedule
        supersedeTemplates(true);
        draft() = newSchedule(draft());
    });
    menu->addSeparator();

    QMenu* templates = menu->addMenu(Strings(2260));  // Templates
    const auto addTemplateCommand = [&](int caption, TemplateAction action) {
        QAction* entry = addEntry(templates, Strings(caption), [this, action] { useTemplates(action); });
        if (action != TemplateAction::StoreNew)
            bindings().watch(this, [this, entry] { entry->setEnabled(!templates_.GShema.empty()); });
    };
    addTemplateCommand(2261, TemplateAction::Load);
    addTemplateCommand(2262, TemplateAction::StoreNew);
    addTemplateCommand(2263, TemplateAction::StoreOver);
    addTemplateCommand(2264, TemplateAction::Delete);
    menu->addSeparator();

    addEntry(menu, Strings(2265), [this] {
        supersedeTemplates(false);
        copyFromProject();
    });
    menu->addSeparator();
    QMenu* files = menu->addMenu(Strings(2266));  // Template files
    addEntry(files, Strings(2267), [this] {
        supersedeTemplates(true);
        loadTemplateFile();
    });
    addEntry(files, Strings(2268), [this] {
        supersedeTemplates(true);
        storeTemplateFile();
    });
}

void PowerSche::supersedeTemplates(bool beeps) {
    // The list of templates stays open, and its OK now only ends it.
    if (auto* open = windowBeside<TemplateDialog>(this)) open->supersede(beeps);
}

template <class Tool, class Kept>
void PowerSche::openBeside(Kept& kept) {
    editBesideOpener<Tool>(
        this, [this, &kept] { return new Tool(draft(), subject_.quantity, this, &kept); },
        [this](Tool& tool) { tool.applyTo(draft()); });
}

void PowerSche::addChange() {
    // The window for adding a change leaves the editor in use; its OK adds the change to the schedule as it
    // stands then.
    openBeside<ChangeDialog>(lastChange_);
}

void PowerSche::openPattern() {
    // The pattern window leaves the editor and its menus in use; its OK writes the pattern into the schedule
    // as it stands then.
    openBeside<PatternDialog>(lastPattern_);
}

void PowerSche::chooseMode(ScheduleTool tool) {
    // Normal and Add change the buttons and the label's showing only in the graph view; in the list view they
    // reword the label alone. Remove acts alike in both views.
    const QString language = currentLanguage();
    const bool graphView = !listView_;
    switch (tool) {
        case ScheduleTool::Move:
            if (language == englishLanguage || language == swedishLanguage)
                mode_.label = Strings(468);  // Normal
            if (graphView) mode_ = {.red = tool, .label = mode_.label, .labelShown = false};
            break;
        case ScheduleTool::Add:
            if (language == englishLanguage) mode_.label = "Add an switch point";
            if (language == swedishLanguage || graphView) mode_.label = Strings(2320);  // Add
            if (graphView) {
                mode_ = {.red = tool, .label = mode_.label, .labelShown = true};
                showChangeReadOut_();
            }
            break;
        case ScheduleTool::Remove:
            mode_ = {.red = tool, .label = Strings(2319), .labelShown = true};  // Remove
            showChangeReadOut_();
            break;
    }
}

void PowerSche::addOtherMenus() {
    // The settings stay open over the editor, which stays in use meanwhile; one of them at a time.
    addEntry(addMenu(Strings(314)), Strings(314), [this] {  // Settings
        openBesideStoringItself<ScheduleOptionsDialog>(this, [this] {
            auto* settings = new ScheduleOptionsDialog(
                draft(), options_, grid_, subject_.quantity, [this] { refresh(); }, this);
            settings->setModal(false);
            return settings;
        });
    });

    QMenu* tools = addMenu(Strings(2269));  // Tools
    addEntry(tools, Strings(2270), [this] { openPattern(); });
    if (!draft().Vag) addEntry(tools, Strings(2271), opening<ScaleDialog>());

    QMenu* view = addMenu(Strings(2272));  // View
    // The lists take the table's place; the graph's entry has no action of its own, and only names the view
    // the editor opens in.
    for (const bool list : {false, true}) {
        QAction* entry = addEntry(view, Strings(list ? 2274 : 2273), [this, list] {  // List, Table
            if (list) listView_ = true;
        });
        entry->setCheckable(true);
        bindings().watch(this, [this, entry, list] { entry->setChecked(listView_ == list); });
    }
}

void PowerSche::useTemplates(TemplateAction action) {
    // The archive stays open beside the editor, for one command at a time: another takes its place. What it
    // stores is the schedule as it stands at its OK.
    if (auto* earlier = windowBeside<TemplateDialog>(this)) earlier->close();
    const auto sorted = [this] {
        Shema schedule = draft();
        sortPoints(schedule);
        return schedule;
    };
    if (action == TemplateAction::StoreNew) templateBox_ = draft().Namn;
    Shema shown = sorted();
    shown.Namn = templateBox_;
    ::openBeside<TemplateDialog>(
        this,
        [&] {
            auto* dialog = new TemplateDialog(templates_, action, shown, this, sorted, &templateList_);
            connect(dialog, &QDialog::finished, this, [this, dialog] { templateBox_ = dialog->typedName(); });
            return dialog;
        },
        [this, action](TemplateDialog& dialog) {
            if (dialog.superseded()) return;
            templates_ = dialog.draft();
            if (action == TemplateAction::Load) {
                takePoints(draft(), *dialog.picked());
                draft().Namn = draft().Namn + " (" + dialog.picked()->Namn + ")";
            } else if (look_.templates) {
                *look_.templates = templates_;
            } else {
                storeScheduleTemplates(settings_, templates_);
            }
            refresh();
        });
}

void PowerSche::copyFromProject() {
    const int startRoom = draft().Vag ? 0 : subject_.roomType;
    CopyScheduleDialog dialog(others_,
                              {subject_.dayType, subject_.roomType, subject_.differsOverYear, startRoom},
                              this, &lastLookup_);
    if (dialog.exec() != Accepted) return;
    // The schedule stays what it is, a fan's or a load's, and takes the levels that it can hold.
    takePoints(draft(), *dialog.picked());
    draft().Namn = dialog.picked()->Namn;
}

FileChoice PowerSche::templateFile(const QString& title) {
    // Schedules are read and saved from the authorities' folder, and the climate folder follows the folder
    // the user ended in.
    // Both take only a file that is there: a schedule is stored over one, once the user agrees.
    FileType type{Strings(2342), "bsm", FileKind::Authority};  // Schedules (*.bsm)
    type.follows = FileKind::Climate;
    type.existingOnly = true;
    return {this, settings_.folders, std::move(type), title};
}

void PowerSche::loadTemplateFile() {
    const auto load = [this](const QString& path) {
        const Shema read = readScheduleTemplate(path);
        takePoints(draft(), read);
        // The list selects the template of the file's name, the schedule keeps its own.
        templateList_.select(read.Namn);
        if (auto* open = windowBeside<TemplateDialog>(this)) open->refresh();
    };
    templateFile(Strings(2344)).load(load);  // Open a schedule
}

void PowerSche::storeTemplateFile() {
    // The file is named for the entry selected in the archive's list, empty where none is, not for the
    // schedule.
    const auto save = [this](const QString& path) {
        if (QFileInfo::exists(path) && !Prompts(this).askYesNo(Strings(2359))) return;  // Replace the file?
        Shema stored = draft();
        stored.Namn = templateList_.selectedName();
        writeScheduleTemplate(path, stored);
    };
    templateFile(Strings(2358)).save(save);  // Save the schedule
}

void PowerSche::startAfresh() {
    NewScheduleDialog dialog(templates_.GShema, this);
    if (dialog.exec() != Accepted) return;
    ::startAfresh(draft(), dialog.name(), dialog.source());
    refresh();
}

void PowerSche::showEvent(QShowEvent* event) {
    DraftDialog::showEvent(event);
    if (!look_.startsAfresh) return;
    look_.startsAfresh = false;
    QTimer::singleShot(0, this, [this] { startAfresh(); });
}

bool PowerSche::confirm() {
    if (!look_.Show_Ok) return false;
    Prompts messages(this, Strings(16060));  // Wrong order
    return acceptSchedule(draft(), messages);
}
