#pragma once

#include "project/envelope/horizon/horizon_part.h"
#include "ui/kit/dialog.h"

struct AngleHelpValues;

/// One obstacle of a horizon, under a description of what is done to it. The base part, number 0, keeps its
/// name, runs all the way round and goes without the description.
class HorizonPartDialog : public DraftDialog<ShadingFactorData> {
public:
    HorizonPartDialog(const QString& description, const ShadingFactorData& part, bool isBase,
                      AngleHelpValues& angleHelp, QWidget* parent);
};
