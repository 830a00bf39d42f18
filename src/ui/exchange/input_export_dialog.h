#pragma once

#include "exchange/input_data_export.h"
#include "ui/kit/dialog.h"

class ExchangeSession;

/// The project's input data as text, to a file or the clipboard, with the sections the user picks.
class InputExportDialog : public Dialog {
public:
    InputExportDialog(ExchangeSession& session, QWidget* parent);

    QString text() const;

private:
    void toClipboard();
    void toFile();

    ExchangeSession& session_;
    int identity_ = 0, construction_ = 0, internalHeat_ = 0, climateControl_ = 0;  ///< 0: complete
    bool coincidence_ = true, roomSplit_ = true;
    /// The complete layout enables the two boxes, the split ones disable them, and no export of the loads
    /// leaves them as they were.
    bool boxesEnabled_ = true;
    bool designPower_ = false, hotWater_ = false, extraElectricity_ = false;
};
