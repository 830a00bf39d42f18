#pragma once

#include "project/envelope/building.h"
#include "project/library/reference_lists.h"
#include "ui/kit/dialog.h"

/// The library of window types. OK gives the ticked facades the chosen type's U-value and solar factor.
class WindowTypeDialog : public DraftDialog<Windows> {
public:
    WindowTypeDialog(const Windows& windows, QList<WindowType> types, QWidget* parent);
    /// For one construction, which takes the chosen type's values itself: no facades are asked for.
    WindowTypeDialog(QList<WindowType> types, QWidget* parent);

    /// Shows the list for one construction, and gives the type that the user takes.
    std::optional<WindowType> chooseOne();
    void choose(int type) { chosen_ = type; }

private:
    WindowTypeDialog(const Windows& windows, QList<WindowType> types, QWidget* parent, bool forFacades);
    bool confirm() override;

    const QList<WindowType> types_;
    const bool forFacades_ = true;
    int chosen_ = -1;  ///< index in `types_`
    PerFacade<bool> ticked_;
};
