#pragma once

// Conversions between the form layer's types and Qt's; used only inside
// the form layer.

#include <QColor>
#include <QFont>
#include <QString>
#include <string>

#include "forms/colors.hpp"
#include "forms/font.hpp"

namespace forms {

QColor ToQColor(TColor color);
QFont ToQFont(const TFont& font);

inline QString ToQString(const std::string& text) { return QString::fromStdString(text); }
inline std::string FromQString(const QString& text) { return text.toStdString(); }

}  // namespace forms
