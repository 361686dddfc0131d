#include "forms/placement.hpp"

#include <QFileInfo>
#include <QString>
#include <algorithm>

namespace forms {

TPoint DesktopCenterPosition(TSize desktop, TSize window) {
  return {std::max(0, (desktop.width - window.width) / 2),
          std::max(0, (desktop.height - window.height) / 2)};
}

std::string TaskbarText(std::string_view executablePath) {
  const QFileInfo file(
      QString::fromUtf8(executablePath.data(), static_cast<qsizetype>(executablePath.size())));
  // Only the last extension goes: "my.tool.exe" names "My.tool".
  const QString name = file.completeBaseName();
  if (name.isEmpty()) {
    return {};
  }
  // The first character may be a surrogate pair; keep it whole.
  const qsizetype firstLength = name.at(0).isHighSurrogate() && name.size() > 1 ? 2 : 1;
  const QString text = name.left(firstLength) + name.mid(firstLength).toLower();
  return text.toStdString();
}

}  // namespace forms
