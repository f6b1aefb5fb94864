#pragma once
// The text of a dialog window or control, whatever widget shows it.

#include <QString>

class QWidget;

namespace widgettext {

QString Get(const QWidget* widget);
void Set(QWidget* widget, const QString& text);

}  // namespace widgettext
