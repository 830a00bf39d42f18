#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <atomic>
#include <memory>
#include <type_traits>

#include "core/messages.h"
#include "ui/kit/prompts.h"

/// Tells the window's user from the analysis's thread, and waits for the answer. Once the user has asked
/// the run to stop, what it still has to tell is not shown: it would only say that it stopped.
class ForwardedMessages : public Messages {
public:
    ForwardedMessages(QWidget* window, std::shared_ptr<std::atomic<bool>> stop)
        : window_(window), stop_(std::move(stop)) {}

    void inform(const QString& text) override {
        if (stop_->load()) return;
        onWindow([&](Prompts prompts) {
            prompts.inform(text);
            return 0;
        });
    }
    void warn(const QString& text) override {
        if (stop_->load()) return;
        onWindow([&](Prompts prompts) {
            prompts.warn(text);
            return 0;
        });
    }
    void informPlainly(const QString& text) override {
        if (stop_->load()) return;
        onWindow([&](Prompts prompts) {
            prompts.withoutIcon().inform(text);
            return 0;
        });
    }
    bool askYesNo(const QString& question) override {
        return onWindow([&](Prompts prompts) { return prompts.askYesNo(question); });
    }
    bool askYesNoPlainly(const QString& question) override {
        return onWindow([&](Prompts prompts) { return prompts.withoutIcon().askYesNo(question); });
    }
    Answer askYesNoCancel(const QString& question) override {
        return onWindow([&](Prompts prompts) { return prompts.askYesNoCancel(question); }, Answer::Cancel);
    }
    std::optional<int> choose(const QString& question, const QStringList& answers, int preselected) override {
        return onWindow([&](Prompts prompts) { return prompts.choose(question, answers, preselected); });
    }
    std::optional<int> choosePlainly(const QString& question, const QStringList& answers,
                                     int preselected) override {
        return onWindow(
            [&](Prompts prompts) { return prompts.withoutIcon().choose(question, answers, preselected); });
    }
    void setTitle(const QString& title) override { title_ = title; }

private:
    /// A window that is gone gets no question, and the answer is `otherwise`.
    template <class Ask, class Result = std::invoke_result_t<Ask, Prompts>>
    Result onWindow(Ask ask, Result otherwise = {}) {
        Result result = otherwise;
        if (QWidget* window = window_.data())
            QMetaObject::invokeMethod(
                window, [&] { result = ask(Prompts(window, title_)); }, Qt::BlockingQueuedConnection);
        return result;
    }
    QPointer<QWidget> window_;
    std::shared_ptr<std::atomic<bool>> stop_;
    QString title_;  ///< of the boxes that follow; empty: the program's
};
