#pragma once

#include <array>

#include "project/loads/extra_electricity_input.h"
#include "ui/kit/dialog.h"
#include "ui/kit/window_connection.h"

class QLineEdit;
class QScrollBar;
class Workspace;

/// The list of users of electricity that give no heat to the building, five at a time in rows of their own
/// under a scroll bar. The row being edited is the current one; entering the last row at the end of the list
/// adds a new user after it.
class ExtraElDialog : public DraftDialog<std::vector<ExtraElUser>> {
public:
    static constexpr int shownRows = 5;

    ExtraElDialog(const std::vector<ExtraElUser>& users, Workspace& workspace, QWidget* parent);

    /// Deletes the current user, whatever the length of the list; Ctrl+Y.
    void Tabort_Click();
    /// Makes row `k` (0..4) the current one.
    void pradd(int k);

    int Act_Index() const { return actIndex_; }
    int scrollPosition() const;

private:
    /// What entering row `k` does to the list, without showing it yet. A value typed into the free row after
    /// a short list makes the user there.
    void enterRow(int k, bool typing = false);
    void addRow(QGridLayout* grid, int i);
    void remov_Click();
    /// The scroll bar and the remove button as the length of the list has them.
    void placeScroll();
    void highlight();
    /// The powers of the users in the rows: only the shown rows are worked out anew.
    void renewShownPowers();
    void scrolled(int position);

    /// The slot of the list that row `i` shows; past its end, what a new user would hold.
    ExtraElUser& entry(int i);
    bool inList(int i) const;
    /// Row `i` is shown: a user of the list, or the first place after its end.
    bool offered(int i) const;

    struct RowControls {
        QList<QWidget*> inputs;
        QList<QLineEdit*> results;
    };
    std::array<RowControls, shownRows> rows_;
    QScrollBar* scroll_ = nullptr;
    QPushButton* remov_ = nullptr;
    int actIndex_ = -1;       ///< the current row, -1 until one is entered
    int actRad_ = 0;          ///< the current user's place in the list
    int oldScroll_ = 0;       ///< the scroll position after the last move of the scroll bar
    bool actRemove_ = false;  ///< the remove button has the focus
    bool placing_ = false;    ///< the scroll bar is being set, not moved by the user
    ExtraElUser spare_;
    WindowConnection focusWatch_;  ///< last, so that it is cut first
};
