#pragma once

#include <optional>

#include "ui/kit/dialog.h"

class QFrame;
class QLabel;

/// The three pictures that explain the program's energy concepts: bought energy and heat production, the same
/// for heating only, and the system boundaries drawn about the building.
enum class Concept { Energy, Heat, Building };

/// A picture of one topic. Each question mark on it opens an explanation in a panel over the picture.
class EnergyConcepts : public Dialog {
public:
    EnergyConcepts(Concept topic, QWidget* parent);

    /// The window that the buttons asked to show once this one has closed.
    std::optional<Concept> next() const { return next_; }

private:
    void explain(int question);
    void addNavigation();
    /// Closes this window, and shows `topic` from a window of its own.
    void goTo(Concept topic);

    Concept topic_;
    std::optional<Concept> next_;
    QFrame* panel_ = nullptr;
    QLabel* explainHeader_ = nullptr;
    QList<QLabel*> headings_;  ///< above the texts below, 1 to 4
    QList<QLabel*> texts_;
};

/// Shows the window of `topic`, and those that its buttons lead on to.
void showConcept(Concept topic, QWidget* parent);
