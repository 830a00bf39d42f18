#pragma once

#include "project/library/reference_lists.h"
#include "ui/kit/dialog.h"

class Workspace;

/// The heat that one person gives off, chosen by activity from the people library.
class PersonHeatDialog : public Dialog {
public:
    /// Where the day type in force has schedules, an empty box stands over the note at the foot.
    PersonHeatDialog(const QList<PeopleEntry>& people, QWidget* parent, bool schedulesAssigned = false);

    /// W per person, after OK.
    float heat() const { return heat_; }

protected:
    bool confirm() override;

private:
    QList<PeopleEntry> people_;
    int chosen_ = -1;
    float heat_ = 0;
};

/// The dialog from the menu; OK makes the heat the project's and recalculates.
void choosePersonHeat(QWidget* parent, Workspace& workspace);
