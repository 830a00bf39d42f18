#pragma once

#include "exchange/older_curve_export.h"
#include "ui/kit/dialog.h"

class Workspace;
struct CurveChoice;

/// The older curve export: the reference and six quantities per class, for the day and the night, to the
/// clipboard or a text file, with a panel that shows the values at one outdoor temperature. With `remembered`
/// it starts from the curve export's remembered choices and leaves its own there after an export.
class OlderCurveDialog : public Dialog {
public:
    OlderCurveDialog(Workspace& workspace, QWidget* parent, CurveChoice* remembered = nullptr);

private:
    void exportTo(bool file);
    QString separator() const;
    QString panelValue(int column, int part) const;

    Workspace& workspace_;
    CurveChoice* remembered_;
    OlderCurveChoice choice_;
    int separator_ = 0;
    int referenceWeek_ =
        0;  ///< remembered with the other choices; the reference's values do not depend on it
    QString ownSeparator_ = "+";
    bool testPanel_ = false;
    double testTemperature_ = 0;
};
