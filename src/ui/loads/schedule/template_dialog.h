#pragma once

#include <functional>

#include "project/hvac/schedule_templates.h"
#include "ui/kit/dialog.h"

enum class TemplateAction { Load, StoreNew, StoreOver, Delete };

/// What the list of templates keeps while it is closed and from one opening to the next.
struct TemplateList {
    QStringList names;            ///< as the list was last filled
    int row = -1;                 ///< the entry selected, -1 for none
    int number = 0;               ///< the number of the template last clicked
    QString exampleName = "-:-";  ///< over the example: the template last clicked, or the name being typed
    bool okEnabled = false;       ///< a pick enables OK, and a completed OK disables it

    /// Empty while no entry is selected.
    QString selectedName() const { return row >= 0 && row < names.size() ? names[row] : QString(); }
    /// Selects the entry of this name, or none where no entry has it.
    void select(const QString& name) { row = static_cast<int>(names.indexOf(name)); }
};

/// The list of schedule templates, opened for one action on it.
class TemplateDialog : public DraftDialog<ScheduleTemplates> {
public:
    /// `edited` is what the two storing actions store; with `current`, they store what it gives at OK, under
    /// the name typed here. The list is filled anew into `list`, which keeps the rest as it was left: OK
    /// starts enabled for storing a new one and disabled for storing over one, and loading and deleting start
    /// it as it was.
    TemplateDialog(const ScheduleTemplates& templates, TemplateAction action, const Shema& edited,
                   QWidget* parent, std::function<Shema()> current = {}, TemplateList* list = nullptr);

    /// Null while no template is picked.
    const Shema* picked() const;
    /// The name box as it was left, also by Cancel.
    QString typedName() const { return stored_.Namn; }
    /// Another command of the menu has been chosen while the list is open: OK then changes nothing, beeping
    /// when `beeps`, and closes.
    void supersede(bool beeps);
    bool superseded() const { return superseded_; }

private:
    bool confirm() override;
    /// What OK does; false where the list stays open.
    bool act();

    TemplateAction action_;
    Shema stored_;
    std::function<Shema()> current_;
    TemplateList own_;
    TemplateList& list_;
    bool superseded_ = false;
    bool beeps_ = false;
};
