#pragma once

#include "project/envelope/bridges/thermal_bridges.h"
#include "ui/kit/dialog.h"

class QTabWidget;
class Workspace;
struct Building;
struct EnvelopeDraft;

/// The groups of point, linear and area bridges, and the U-value summary that they give.
class ThermalBridgeDialog : public DraftDialog<UmClass> {
public:
    /// `envelope` must outlive the dialog. The columns of the `marked` surfaces are highlighted.
    ThermalBridgeDialog(const EnvelopeDraft& envelope, const PerSurface<bool>& marked, Workspace& workspace,
                        QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
    /// Coming back from another window shows the whole editor again, on its summary.
    bool event(QEvent* event) override;

private:
    bool confirm() override;
    /// Tells when a surface's windows, doors and bridges with area are larger than the surface.
    void checkAreas();

    void addGroupPage(Form page, BridgeKind kind);
    QList<QStringList> rowsOf(BridgeKind kind) const;
    void addGroup(BridgeKind kind);
    void editGroup(BridgeKind kind);
    void deleteGroup(BridgeKind kind);
    void printInput();

    const Building& building_;
    const PerSurface<bool> marked_;
    Workspace& workspace_;
    Array<int, BridgeKinds> selected_;  ///< index of the chosen group; -1 for none
    bool boxOnly_ = false;              ///< the user ticked the box: the groups are in the U-values
    bool shownBefore_ = false;
    bool awayInOwnWindow_ = false;  ///< left for one of its own panels or messages, which is no return
    QTabWidget* tabs_ = nullptr;
};

/// Shows the dialog beside `opener`, whose draft `envelope` is, and after OK stores the bridges in it.
void editThermalBridges(Dialog& opener, Workspace& workspace, EnvelopeDraft& envelope,
                        const PerSurface<bool>& marked = {});

/// "Change", shown when `opener` opens with U-values that leave the thermal bridges out: opens them beside
/// it.
void addBridgeButton(Dialog& opener, Form form, Workspace& workspace, EnvelopeDraft& envelope,
                     const PerSurface<bool>& marked);

/// Says under a U-value of `opener` whether it includes the thermal bridges, with a button to them where it
/// does not. Without `noted` only the button is shown; `caption` words the button where it is not the usual.
void addBridgeNote(Dialog& opener, Form form, Workspace& workspace, EnvelopeDraft& envelope,
                   const PerSurface<bool>& marked, bool noted = true, const QString& caption = {});
