#pragma once

#include "project/loads/extra_electricity_input.h"
#include "ui/kit/dialog.h"

class Workspace;

/// The list of users of electricity that give no heat to the building.
class ExtraElDialog : public DraftDialog<std::vector<ExtraElUser>> {
public:
    ExtraElDialog(const std::vector<ExtraElUser>& users, Workspace& workspace, QWidget* parent);

private:
    void addList(Form form);
    void addFields(Form form);
    void append();
    void Tabort();
    ExtraElUser& current() { return draft().empty() ? nobody_ : draft()[row_]; }

    int row_ = 0;
    ExtraElUser nobody_;  ///< what the disabled fields show while the list is empty
};
