#pragma once

#include "project/envelope/horizon/horizon_part.h"
#include "ui/kit/dialog.h"

struct AngleHelpValues;

/// One obstacle of a horizon. The base part, number 0, keeps its name and runs all the way round.
class HorizonPartDialog : public DraftDialog<ShadingFactorData> {
public:
    HorizonPartDialog(const QString& title, const ShadingFactorData& part, bool isBase,
                      AngleHelpValues& angleHelp, QWidget* parent);
};
