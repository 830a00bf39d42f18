#include "ui/hvac/climate_control/air_handler_dialog.h"

#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "project/project.h"
#include "ui/hvac/commands.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/list_view.h"
#include "ui/kit/workspace.h"
#include "ui/loads/seasons/summer_season_dialog.h"

namespace {

QString typeCaption(int type) { return Strings(31521 + type); }  // CAV - Constant flow, … and the others

void colourBox(QLineEdit* box, bool typing) {
    QPalette colours = box->palette();
    colours.setColor(QPalette::Base, typing ? QColor(255, 255, 0) : QColor(255, 255, 255));
    box->setPalette(colours);
}

/// Enter in a name box takes the name and nothing more: the window's default button does not see it.
class EnterTakesTheName : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        emit static_cast<QLineEdit*>(watched)->returnPressed();
        return true;
    }
};

/// The list's own short name of a kind of unit, or nothing for a code that is none.
QString ShortTypeName(int type) {
    if (type < 0 || type >= airHandlerTypeCount) return {};
    return Strings(31528 + type);  // CAV, VAV, Water-borne cooling, …
}

}  // namespace

QString periodTitle(const QString& base, bool yearSplit, bool weekSplit, int year, int week) {
    const QString weekPart = Strings(week == 0 ? 31505 : 31506);   // Working day; Weekend
    const QString weekParts = Strings(week == 0 ? 31536 : 31537);  // Working days; Weekends
    const QString yearPart = Strings(year == 0 ? 31508 : 31509);   // Summer; Winter
    if (yearSplit && weekSplit) return base + " - " + weekPart + " - " + yearPart;
    if (weekSplit) return base + " - " + weekParts;
    if (yearSplit) return base + " - " + yearPart;
    return base;
}

EnterNameField::EnterNameField(Bindings& bindings, std::function<QString()> shown,
                               std::function<void(QString)> take)
    : box_(new QLineEdit), hint_(bindings.label(Strings(31513))) {  // Press Enter to take the text
    box_->installEventFilter(new EnterTakesTheName(box_));
    bindings.watch(box_, [this, shown] {
        if (!typing_) box_->setText(shown());
        colourBox(box_, typing_);
    });
    bindings.showIf(hint_, [this] { return typing_; });
    QObject::connect(box_, &QLineEdit::textEdited, box_,
                     [this, &bindings](const QString&) { bindings.edit(box_, [this] { typing_ = true; }); });
    QObject::connect(box_, &QLineEdit::returnPressed, box_, [this, &bindings, take] {
        bindings.edit(box_, [this, take] {
            take(box_->text());
            typing_ = false;
        });
    });
}

AirHandlerDialog::AirHandlerDialog(ClimateControlDraft draft, QWidget* parent,
                                   std::function<void(QWidget*)> editSeasons)
    : DraftDialog(Strings(31500), std::move(draft), parent),  // Air-handling units
      editSeasons_(std::move(editSeasons)) {
    QList<Form> sides = form().columns({1, 1});
    addList(sides[0]);
    addPeriods(sides[0]);
    addUnit(sides[1].group(Strings(31511)));                // Unit
    addLowestTemperatures(sides[1].group(Strings(31516)));  // Lowest temperature
    setCaptions(Strings(23226), Strings(23227));            // Ok, Avbryt, the same in every language
}

QString AirHandlerDialog::title() const {
    return periodTitle(Strings(31501), yearSplit_, weekSplit_, year_, week_);  // Climate-control system
}

Aggregate_One_Class& AirHandlerDialog::unit() {
    return draft().AirHandlerUnits.Aggregat(year_, week_, index_);
}

Aggregate_One_Class AirHandlerDialog::shownUnit() const {
    Aggregate_All_Class units = draft().AirHandlerUnits;
    return units.Aggregat(year_, week_, index_);
}

void AirHandlerDialog::choose(int index) {
    index_ = index;
    if (nameField_) nameField_->forget();
}

void AirHandlerDialog::addList(Form form) {
    QLabel* heading = bindings().label([this] { return title(); });
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    form.add(heading).named("ValAvPeriod_Text");
    form.add(bindings().label([this] { return QString::number(index_); })).named("ActIndex");
    const auto rows = [this] {
        Aggregate_All_Class units = draft().AirHandlerUnits;  // reading makes the units it shows
        QList<QStringList> entries;
        for (int index = 0; index <= units.NrOfAggregat; ++index) {
            const Aggregate_One_Class& unit = units.Aggregat(year_, week_, index);
            QString entry = unit.Name + " " + ShortTypeName(unit.AggregatTyp);
            if (unit.Enabled == 0) entry += " " + Strings(31535);  // (not in use!)
            entries.append({entry});
        }
        return entries;
    };
    QTreeWidget* list = boundList(bindings(), {{Strings(31511)}}, rows,  // Unit
                                  {[this] { return index_; }, [this](int index) { choose(index); }});
    list->setHeaderHidden(true);
    list->setMinimumHeight(12 * list->fontMetrics().lineSpacing());
    form.add(list, 1).named("AgregatSelection_List");
    form.button(Strings(31502),
                [this] {  // Add a unit
                    ++draft().AirHandlerUnits.NrOfAggregat;
                    choose(draft().AirHandlerUnits.NrOfAggregat);
                })
        .named("Add_Command")
        .enabledIf(
            [this] { return draft().AirHandlerUnits.NrOfAggregat < Aggregate_All_Class::unitCount - 1; });
}

void AirHandlerDialog::addPeriods(Form form) {
    // Unticking a split goes back to the first part, so that the list shows what the title says. The chosen
    // unit stays chosen in every part.
    form.check(Strings(31504), {[this] { return weekSplit_; },  // Separate values for working days and …
                                [this](bool on) {
                                    weekSplit_ = on;
                                    week_ = 0;
                                    choose(index_);
                                }})
        .named("WeekDevided_Check");
    const auto weekPart = [this](int week) {
        return [this, week] {
            week_ = week;
            choose(index_);
        };
    };
    QPushButton* workday = bindings().button(Strings(31505), weekPart(0));  // Working day
    QPushButton* weekend = bindings().button(Strings(31506), weekPart(1));  // Weekend
    form.line({workday, weekend}).named("WorkDay_Command").visibleIf([this] { return weekSplit_; });

    form.check(Strings(31507), {[this] { return yearSplit_; },  // Separate values for summer and winter
                                [this](bool on) {
                                    yearSplit_ = on;
                                    year_ = 0;
                                    choose(index_);
                                }})
        .named("YearDevided_Check");
    const auto yearPart = [this](int year) {
        return [this, year] {
            year_ = year;
            choose(index_);
        };
    };
    QPushButton* summer = bindings().button(Strings(31508), yearPart(0));  // Summer
    QPushButton* winter = bindings().button(Strings(31509), yearPart(1));  // Winter
    // The periods themselves are the project's seasons, which their own dialog commits.
    QPushButton* seasons = bindings().button(
        Strings(31510), [this] { editSeasons_(this); },
        [this] { return static_cast<bool>(editSeasons_); });  // Set the summer and winter periods
    form.line({summer, winter, seasons}).named("Summer_Command").visibleIf([this] { return yearSplit_; });
}

void AirHandlerDialog::addUnit(Form form) {
    nameField_ = std::make_unique<EnterNameField>(
        bindings(), [this] { return shownUnit().Name; }, [this](const QString& name) { unit().Name = name; });
    form.add(nameField_->box()).named("AgregatType_Text");
    form.add(nameField_->hint()).named("AgregatType_Info_1");
    form.heading(Strings(31512));  // Type
    const Bound<int> type{[this] { return shownUnit().AggregatTyp; },
                          [this](int code) { unit().AggregatTyp = static_cast<std::int16_t>(code); }};
    for (int code = 0; code < airHandlerTypeCount; ++code)
        form.add(bindings().radio({code, typeCaption(code)}, type))
            .named("AgregatType_Option" + QString::number(code));
    form.check(Strings(31514), {[this] { return shownUnit().Enabled != 0; },  // Use this unit
                                [this](bool on) { unit().Enabled = on ? 1 : 0; }})
        .named("AgregatType_Check");
    form.button(Strings(31515), [this] { editProperties(); }).named("AgregatType_Command");  // Properties
}

void AirHandlerDialog::addLowestTemperatures(Form form) {
    // No calculation takes the lowest temperatures of the units: the boxes take what is typed, and the button
    // does nothing.
    const NumberOptions celsius{.unit = "°C", .decimals = 1, .keepZeros = true};
    form.number(Strings(31517), lowestByDay_, celsius).named("MinTemp0");       // Lowest temperature by day
    form.number(Strings(31518), lowestAtNight_, celsius).named("MinTemp1");     // Lowest temperature at night
    form.check(Strings(31519), lowestSchedule_).named("MinTempScedule_Check");  // Daily schedule of it
    form.button(Strings(31520), [] {}).named("MinTempScedule_Command");         // Change
}

void AirHandlerDialog::editProperties() {
    // The editor stays open beside the list, which stays in use; its OK renames the unit that it was opened
    // for, whichever the list shows then.
    const QString caption = title().replace(Strings(31501), ShortTypeName(shownUnit().AggregatTyp));
    const auto make = [this, caption] { return new AirHandlerUnitDialog(shownUnit(), caption, this); };
    const auto take = [this, year = year_, week = week_, index = index_](AirHandlerUnitDialog& editor) {
        draft().AirHandlerUnits.Aggregat(year, week, index).CopyOf(editor.draft());
    };
    editBesideOpener<AirHandlerUnitDialog>(this, make, take);
}

AirHandlerUnitDialog::AirHandlerUnitDialog(Aggregate_One_Class unit, const QString& title, QWidget* parent)
    : DraftDialog(Strings(31538), std::move(unit), parent) {  // CAV settings
    setCaptions(Strings(23226), Strings(23227));              // Ok, Avbryt
    QLabel* heading = bindings().label(title);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    form().add(heading).named("ValAvPeriod_Text");
    name_ = std::make_unique<EnterNameField>(
        bindings(), [this] { return draft().Name; }, [this](const QString& name) { draft().Name = name; });
    form().add(name_->box()).named("AgregatType_Text");
    form().add(name_->hint()).named("AgregatType_Info_1");
}

void editAirHandlers(QWidget* parent, Workspace& workspace) {
    const auto make = [parent, &workspace] {
        return new AirHandlerDialog(draftOf(workspace.project()), parent,
                                    [&workspace](QWidget* over) { editSummerSeason(over, workspace); });
    };
    // The list stays open beside the main window. No calculation reads it, so its OK calculates nothing,
    // and it brings into the project as it stands then only a list that was changed in it.
    editProjectBeside<AirHandlerDialog>(
        parent, workspace, make,
        [](Project& project, const AirHandlerDialog& dialog) {
            project.AirHandlerUnits = dialog.draft().AirHandlerUnits;
        },
        {}, Taking::Amend);
}
