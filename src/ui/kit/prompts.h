#pragma once

#include <QStringList>
#include <cstdint>
#include <optional>

#include "core/messages.h"

class QWidget;

/// Message boxes, questions and file dialogs over a window.
class Prompts : public Messages {
public:
    explicit Prompts(QWidget* parent = nullptr, QString title = {})
        : parent_(parent), title_(std::move(title)) {}

    void inform(const QString& text) override;
    void warn(const QString& text) override;
    /// A refusal of input that cannot be, with the stop sign.
    void stop(const QString& text);
    bool askYesNo(const QString& question) override;
    void informPlainly(const QString& text) override { Prompts(*this).withoutIcon().inform(text); }
    bool askYesNoPlainly(const QString& question) override {
        return Prompts(*this).withoutIcon().askYesNo(question);
    }
    std::optional<int> choosePlainly(const QString& question, const QStringList& answers,
                                     int preselected = 0) override {
        return Prompts(*this).withoutIcon().choose(question, answers, preselected);
    }
    Answer askYesNoCancel(const QString& question) override;
    /// Return takes `preselected`.
    Answer askYesNoCancel(const QString& question, Answer preselected);

    /// A question with a button for each answer, Return taking the one at `preselected`. Gives the answer's
    /// index, or nothing for Escape and the close box.
    std::optional<int> choose(const QString& question, const QStringList& answers,
                              int preselected = 0) override;
    void setTitle(const QString& title) override { title_ = title; }
    void beep() override;
    /// The sign a box can carry beside its text.
    enum class Icon : std::int8_t { Own, None, Information, Warning, Stop, Question };
    /// Boxes with this sign in place of the one their kind carries.
    Prompts& withIcon(Icon icon) {
        icon_ = icon;
        return *this;
    }
    /// Boxes with no icon, as most messages have.
    Prompts& withoutIcon() { return withIcon(Icon::None); }

    /// The answers of the question box that guards a doubtful input.
    enum class Check { Yes = -1, No = 0, NoMoreChecks = 12 };
    /// Asks on a red-framed box whether to go on: "&JA ", "&NEJ (Återgå)" and, where the caller offers it,
    /// "&Ingen mer kontroll !". Escape answers No, as a box closed without its buttons does. No caller words
    /// the third button otherwise or offers it greyed, so it takes neither.
    Check askToGoOn(const QString& question, bool offerNoMoreChecks = false);
    /// A notice on a light-yellow panel in a white frame, without a title bar: `text`, then `info` in red,
    /// until "&Avbryt". Its only answer is No, so it gives none.
    void notice(const QString& text, const QString& info);
    /// A notice that its caller waits for until "&Ok" is pressed, or `goOnAfter` milliseconds have passed.
    void informAndGoOn(const QString& text, int goOnAfter = 20000) override;

    /// These give an empty text when the user cancels. A filter reads "Projects (*.qh5);;All files (*)".
    QString fileToOpen(const QString& folder, const QString& filter);
    /// A name without an ending gets `suffix`, before the question about replacing a file, where it is asked.
    /// With `existingOnly` only a file that is already there is taken.
    QString fileToSave(const QString& proposal, const QString& filter, const QString& suffix,
                       bool askBeforeReplacing = true, bool existingOnly = false);
    QString folder(const QString& start);

private:
    QString title() const;

    QWidget* parent_;
    QString title_;
    Icon icon_ = Icon::Own;
};

/// Opens a file or web address with the desktop's own program, and says so when that fails.
void openWithDesktop(QWidget* parent, const QString& pathOrUrl);
