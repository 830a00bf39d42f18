#pragma once

class QLabel;
class QString;

/// A red strip with a text that must not be overlooked.
QLabel* warningNotice(const QString& text);
