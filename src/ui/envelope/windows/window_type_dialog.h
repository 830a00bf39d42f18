#pragma once

#include "project/envelope/building.h"
#include "project/library/reference_lists.h"
#include "ui/kit/dialog.h"

/// The library of window types. OK gives the ticked facades the chosen type's U-value and solar factor.
class WindowTypeDialog : public DraftDialog<Windows> {
public:
    WindowTypeDialog(const Windows& windows, QList<WindowType> types, QWidget* parent);

private:
    bool confirm() override;

    const QList<WindowType> types_;
    int chosen_ = -1;  ///< index in `types_`
    PerFacade<bool> ticked_;
};
