#pragma once

#include <vector>

#include "project/measures/measure_package.h"
#include "ui/kit/dialog.h"

class Workspace;

/// Puts chosen measures of the project's package, or of a package file, into the building as one change.
class TemplateMeasuresDialog : public Dialog {
public:
    TemplateMeasuresDialog(Workspace& workspace, QWidget* parent);

    void choosePackage();
    void implement();
    const TotalAnalysClass& package() const { return package_; }
    std::vector<bool>& ticked() { return ticked_; }

private:
    void fillRows();

    Workspace& workspace_;
    TotalAnalysClass package_;
    std::vector<bool> ticked_;
    QWidget* rows_ = nullptr;
};
