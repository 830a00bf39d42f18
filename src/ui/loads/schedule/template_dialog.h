#pragma once

#include <functional>

#include "project/hvac/schedule_templates.h"
#include "ui/kit/dialog.h"

enum class TemplateAction { Load, StoreNew, StoreOver, Delete };

/// The list of schedule templates, opened for one action on it.
class TemplateDialog : public DraftDialog<ScheduleTemplates> {
public:
    /// `edited` is what the two storing actions store; with `current`, they store what it gives at OK, under
    /// the name typed here. OK starts enabled for storing a new one and disabled for storing over one;
    /// loading and deleting start it as `okEnabled`, the state the list was last left in.
    TemplateDialog(const ScheduleTemplates& templates, TemplateAction action, const Shema& edited,
                   QWidget* parent, std::function<Shema()> current = {}, bool okEnabled = false);

    /// Null while no template is picked.
    const Shema* picked() const;
    /// The name box as it was left, also by Cancel.
    QString typedName() const { return stored_.Namn; }
    /// Another command of the menu has been chosen while the list is open: OK then changes nothing, beeping
    /// when `beeps`, and closes.
    void supersede(bool beeps);
    bool superseded() const { return superseded_; }
    /// Whether OK is enabled: a pick enables it, and a completed OK disables it.
    bool okEnabled() const { return okEnabled_; }

private:
    bool confirm() override;
    /// What OK does; false where the list stays open.
    bool act();

    TemplateAction action_;
    Shema stored_;
    std::function<Shema()> current_;
    int row_ = -1;
    bool superseded_ = false;
    bool beeps_ = false;
    bool okEnabled_;
    QString exampleName_ = "-:-";  ///< over the example: the template last picked, or the name being typed
};
