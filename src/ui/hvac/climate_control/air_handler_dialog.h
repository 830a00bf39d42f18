#pragma once

#include <functional>

#include "project/hvac/climate_control_draft.h"
#include "ui/kit/dialog.h"

class QLabel;
class QLineEdit;
class Workspace;

/// The period that the unit list shows, after `base`: the week part when the week is split, the year part
/// when the year is.
QString periodTitle(const QString& base, bool yearSplit, bool weekSplit, int year, int week);

/// A name box that takes its text only on Enter: while the user types it is yellow and says so.
class EnterNameField {
public:
    EnterNameField(Bindings& bindings, std::function<QString()> shown, std::function<void(QString)> take);
    QLineEdit* box() const { return box_; }
    QLabel* hint() const { return hint_; }
    /// Drops what was typed and not taken.
    void forget() { typing_ = false; }

private:
    QLineEdit* box_;
    QLabel* hint_;
    bool typing_ = false;
};

/// The air-handling units of each period, with their names, kinds and whether they are used.
class AirHandlerDialog : public DraftDialog<ClimateControlDraft> {
public:
    /// `editSeasons` opens the project's division of the year; without it its button stays grey.
    AirHandlerDialog(ClimateControlDraft draft, QWidget* parent,
                     std::function<void(QWidget*)> editSeasons = {});

    QString title() const;
    /// The unit chosen in the list, made where it was missing.
    Aggregate_One_Class& unit();
    /// The same without making it.
    Aggregate_One_Class shownUnit() const;

private:
    void addList(Form form);
    void addPeriods(Form form);
    void addUnit(Form form);
    void addLowestTemperatures(Form form);
    void editProperties();
    void choose(int index);

    int year_ = 0;
    int week_ = 0;
    int index_ = 0;
    bool yearSplit_ = false;
    bool weekSplit_ = false;
    std::unique_ptr<EnterNameField> nameField_;
    std::function<void(QWidget*)> editSeasons_;
    // Shown only; nothing reads them.
    double lowestByDay_ = 0;
    double lowestAtNight_ = 0;
    bool lowestSchedule_ = false;
};

/// The name of one unit; its title tells the kind and the period.
class AirHandlerUnitDialog : public DraftDialog<Aggregate_One_Class> {
public:
    AirHandlerUnitDialog(Aggregate_One_Class unit, const QString& title, QWidget* parent);

private:
    std::unique_ptr<EnterNameField> name_;
};

/// The climate-control menu while the unit list is the chosen input: its OK keeps the list in the project.
void editAirHandlers(QWidget* parent, Workspace& workspace);
