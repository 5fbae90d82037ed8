#pragma once

#include <QString>
#include <Qt>

#include <cstdint>

class QTreeWidgetItem;

namespace quenbrook {

// A row of the file list: column 0 the name (`Caption`), column 1 the folder with its trailing delimiter
// (the first sub-item). The file's size and the image index live in column 0's data.
inline constexpr int ItemDataRole = Qt::UserRole;
inline constexpr int ItemImageIndexRole = Qt::UserRole + 1;

QTreeWidgetItem* NewFileListItem(const QString& path);

// The path as it was offered: folder followed by name.
QString GetItemFullPath(const QTreeWidgetItem* item);

int ItemImageIndex(const QTreeWidgetItem* item);
void SetItemImageIndex(QTreeWidgetItem* item, int index);

std::int32_t ItemData(const QTreeWidgetItem* item);
void SetItemData(QTreeWidgetItem* item, std::int32_t data);

} // namespace quenbrook
