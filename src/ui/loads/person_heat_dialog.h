#pragma once

#include <array>

#include "project/library/reference_lists.h"
#include "ui/kit/dialog.h"

class QScrollBar;
class QTreeWidget;
class Workspace;

/// The heat that one person gives off, chosen by activity from the people library.
class PersonHeatDialog : public Dialog {
public:
    /// Where the day type in force has schedules, an empty box stands over the note at the foot.
    PersonHeatDialog(const QList<PeopleEntry>& people, QWidget* parent, bool schedulesAssigned = false);

    /// Rows of the lists shown at a time.
    static constexpr int shownRows = 8;

    /// W per person, after OK.
    float heat() const { return heat_; }

protected:
    bool confirm() override;

private:
    /// The lists show the entries from `first` on.
    void fillFrom(int first);

    QList<PeopleEntry> people_;
    std::array<QTreeWidget*, 2> lists_{};
    QScrollBar* scroll_ = nullptr;
    bool clicked_ = false;
    int first_ = 0;  ///< the entry in the lists' first row
    int chosen_ = -1;
    float heat_ = 0;
};

/// The dialog from the menu; OK makes the heat the project's and recalculates.
void choosePersonHeat(QWidget* parent, Workspace& workspace);
