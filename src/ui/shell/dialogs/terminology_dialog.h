#pragma once

#include "core/terminology.h"
#include "ui/kit/dialog.h"

/// The user's own names for the result items. OK switches them on, and another button off.
class TerminologyDialog : public DraftDialog<BenämningarClass> {
public:
    TerminologyDialog(const BenämningarClass& terminology, QWidget* parent);

private:
    bool confirm() override;
    void addItems(Form page, const QList<int>& positions);
    void addFreeWords(Form page);
};
