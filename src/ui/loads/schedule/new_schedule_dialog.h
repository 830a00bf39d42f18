#pragma once

#include <QString>
#include <vector>

#include "project/hvac/schedule.h"
#include "ui/kit/dialog.h"

class QStackedWidget;

/// How the edited schedule is begun again: first blank or as a copy of a template, then under a name that no
/// template has.
class NewScheduleDialog : public Dialog {
public:
    NewScheduleDialog(const std::vector<Shema>& templates, QWidget* parent);

    /// The template to copy; null for a blank day.
    const Shema* source() const;
    /// The name typed, made unique among the templates.
    QString name() const;

private:
    void askName(int source, const QString& proposal);

    std::vector<Shema> templates_;
    int source_ = -1;
    QString name_;
    QStackedWidget* panels_ = nullptr;
};
