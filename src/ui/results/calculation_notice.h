#pragma once

#include <QWidget>

class QLabel;

/// A small window of its own that tells that a calculation is under way, with a bar that grows over the
/// temperature classes of the climate as they are done. A calculation itself shows it nowhere: a run opens no
/// window and lets no event through before it ends, so the notice is stepped by whoever shows it.
class CalculationNotice : public QWidget {
public:
    explicit CalculationNotice(QWidget* parent = nullptr);

    /// The class `done` of those from `lowest` to `highest` is done; before the first the bar is empty.
    void showClass(int done, int lowest, int highest);
    /// The bar's width, twips: 3735 for the last class.
    static double barWidth(int done, int lowest, int highest);

private:
    QWidget* bar_;
};
