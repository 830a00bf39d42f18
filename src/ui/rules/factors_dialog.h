#pragma once

#include "project/supply/prices/primary_energy_factors.h"
#include "ui/kit/dialog.h"

/// The primary-energy factors of a project: those of the rules, or its own.
class PE_Faktor_Form : public DraftDialog<PE_Faktorer_Class> {
public:
    PE_Faktor_Form(const PE_Faktorer_Class& factors, QWidget* parent);

protected:
    bool confirm() override;
};
