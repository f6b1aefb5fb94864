#pragma once
// The dialog font: the template's face and size, or AR PL UMing CN in its
// place where no font of that name is installed.

#include <QFont>

#include "platform/DialogUnits.h"

QFont DialogFont(const QString& family, int points);
BaseUnits FontBaseUnits(const QFont& font);
