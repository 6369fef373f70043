#include "shell/qt/recent_file_menu.h"

#include <QAction>
#include <QMenu>

namespace shell::qt {

RecentFileMenu::RecentFileMenu(QMenu& file_menu, std::function<void(std::int16_t)> on_click) {
  items_[0] = file_menu.addSeparator();
  for (std::int16_t i = 1; i < kRecentFileItemCount; ++i) {
    QAction* item = file_menu.addAction(QStringLiteral("RecentFile%1").arg(i));
    QObject::connect(item, &QAction::triggered, item, [on_click, i] {
      if (on_click) on_click(i);
    });
    items_[static_cast<std::size_t>(i)] = item;
  }
  for (std::size_t i = 0; i < items_.size(); ++i) {
    items_[i]->setObjectName(QStringLiteral("mnuRecentFile%1").arg(i));
    items_[i]->setVisible(false);
  }
}

// A menu takes "&" as the mark of its access key ("R&D" would show as
// "RD"); a path shows every "&" it has, so each is doubled in the item's
// text and undoubled when the caption is read back.
std::string RecentFileMenu::Caption(std::int16_t index) {
  return Item(index)->text().replace(QStringLiteral("&&"), QStringLiteral("&")).toStdString();
}

void RecentFileMenu::SetCaption(std::int16_t index, const std::string& caption) {
  Item(index)->setText(QString::fromStdString(caption).replace(QChar('&'), QStringLiteral("&&")));
}

void RecentFileMenu::SetVisible(std::int16_t index, bool visible) {
  Item(index)->setVisible(visible);
}

}  // namespace shell::qt
