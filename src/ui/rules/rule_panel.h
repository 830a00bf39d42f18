#pragma once

#include <QFrame>
#include <array>

#include "results/rules/rule_check.h"

class QLabel;
class Workspace;

/// The outcome of the building-rule check at a glance, for the results window.
class RulePanel : public QFrame {
public:
    explicit RulePanel(Workspace& workspace, QWidget* parent = nullptr);

    /// Shows the check of the workspace's run, and follows the setting for hover help. Clicking the version,
    /// the building type, the zone or a marker does the same.
    void refresh();

protected:
    /// The pointer on a figure shows its help in a box at the row's top, while help is asked for; on a
    /// calculated figure without a check it says that no rule version is set.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Line {
        QLabel* name = nullptr;
        QLabel* limit = nullptr;
        QLabel* actual = nullptr;
    };

    void showLine(Requirement requirement, const RuleCheck& check);
    void showNoCheck();

    Workspace& workspace_;
    QLabel* version_;
    QLabel* building_;
    QLabel* siteHead_;
    QLabel* site_;
    QLabel* electric_;
    QLabel* size_;
    Array<Line, Requirements> lines_;
    Array<std::array<QString, 2>, Requirements> helps_;  ///< of the requirement and of the figure
    QLabel* help_;
};
