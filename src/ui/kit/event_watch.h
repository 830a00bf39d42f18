#pragma once

#include <QEvent>
#include <QObject>
#include <functional>

/// Calls `seen` whenever `watched` receives an event of `type`, and lets the event go on. The watch lives as
/// long as `watched`.
void watchEvent(QObject* watched, QEvent::Type type, std::function<void()> seen);
