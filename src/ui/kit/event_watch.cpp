#include "ui/kit/event_watch.h"

namespace {

class EventWatch : public QObject {
public:
    EventWatch(QObject* watched, QEvent::Type type, std::function<void()> seen)
        : QObject(watched), type_(type), seen_(std::move(seen)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == type_) seen_();
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type type_;
    std::function<void()> seen_;
};

}  // namespace

void watchEvent(QObject* watched, QEvent::Type type, std::function<void()> seen) {
    watched->installEventFilter(new EventWatch(watched, type, std::move(seen)));
}
