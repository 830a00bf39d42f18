#pragma once

#include "core/settings/program_versions.h"
#include "ui/kit/dialog.h"
#include "ui/kit/prompts.h"

/// Shows which earlier versions of the program have left settings, removes those of one version after asking,
/// and shows and sets the icon of the project files where the system allows it.
class RegistryCleanupDialog : public Dialog {
public:
    explicit RegistryCleanupDialog(QWidget* parent);
    void setVisible(bool visible) override;

private:
    /// Removes the version at that place of the year list.
    void remove(int row);

    Prompts prompts_;
    QH5_Enviroment versions_;
    QString icon_;
};
