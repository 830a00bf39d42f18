#pragma once

#include "exchange/curve_export.h"
#include "ui/kit/dialog.h"

class ExchangeSession;

/// Per-class results of the last run as curves, to the clipboard, a text file or a workbook, with a preview
/// of one scope as a diagram.
class CurveExportDialog : public Dialog {
public:
    CurveExportDialog(ExchangeSession& session, QWidget* parent);

private:
    void addColumns(Form form);
    void addScopes(Form form);
    void addSeparators(Form form);
    void exportTo(int output);
    void preview(int scope);
    QString separator() const;
    bool split() const;
    bool exportable() const;

    ExchangeSession& session_;
    CurveChoice choice_;
    QStringList catalogue_;
    int separator_ = 0;
    int referenceWeek_ = 0;  ///< the remembered one, shown only: the reference has no week of its own
    QString ownSeparator_ = "+";
    bool allMonths_ = false;
};

class Form;
/// Without the split into working days and weekends a week list stays empty and closed, and says so.
void addClosedWeekList(Form& group, const QString& name);

class ShowDetailedDay;
/// Hands the curves of a preview of `scope` (0 the year by temperature, 1 by day, 2 to 13 a month) to the
/// detailed day window.
void fillWithCurves(ShowDetailedDay& window, const CurvePreview& curves, int scope);
