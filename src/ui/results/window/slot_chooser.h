#pragma once

#include <QFrame>
#include <memory>
#include <optional>

class Bindings;
class Workspace;
struct Project;

/// A strip that asks which bar a new run shall go into, when runs are not stored automatically. While it
/// waits, the program's menus and the results window's views, list of runs and rows' help wait with it.
class SlotChooser : public QFrame {
public:
    /// `chosenSlot` is set to the slot that a new run goes into.
    SlotChooser(Bindings& bindings, Workspace& workspace, int& chosenSlot);

    /// Looks whether the workspace has a new run, or a window asked that the user choose its bar.
    void followRun();
    /// The next run is not put where the last one went without asking.
    void forgetChoice() { Pl_LastStapleNr_.reset(); }
    /// Puts the question away unanswered: the new run goes into no bar and stays the latest alone.
    void putAway() { waiting_ = requested_ = false; }
    /// The question stands and waits for a bar.
    bool waiting() const { return waiting_; }

private:
    void choose(int slot);
    void store(int slot);

    Workspace& workspace_;
    int& chosenSlot_;
    std::shared_ptr<const Project> latestInputs_;  ///< tells one run from the next
    std::optional<int> Pl_LastStapleNr_;
    bool waiting_ = false;
    bool requested_ = false;  ///< the question was asked for, and is not answered yet
};
