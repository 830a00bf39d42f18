#pragma once

#include "ui/kit/dialog.h"

/// Shows which earlier versions of the program have left settings, removes those of one version after asking,
/// and shows and sets the icon of the project files where the system allows it.
class RegistryCleanupDialog : public Dialog {
public:
    explicit RegistryCleanupDialog(QWidget* parent);

private:
    void remove(int year);

    QString icon_;
};
