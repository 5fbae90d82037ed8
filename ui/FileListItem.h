#pragma once

#include <QString>
#include <Qt>

#include <cstdint>

class QTreeWidgetItem;

namespace quenbrook {

// A row of the file list: column 0 the name (`Caption`), column 1 the folder with its trailing delimiter
// (the first sub-item). The file's size, the image index and why its conversion failed live in column 0's
// data. Both columns show the full path as their tooltip, so that a name cut short can still be read.
inline constexpr int ItemDataRole = Qt::UserRole;
inline constexpr int ItemImageIndexRole = Qt::UserRole + 1;
inline constexpr int ItemFailureRole = Qt::UserRole + 2;

QTreeWidgetItem* NewFileListItem(const QString& path);

// The path as it was offered: folder followed by name.
QString GetItemFullPath(const QTreeWidgetItem* item);

int ItemImageIndex(const QTreeWidgetItem* item);
void SetItemImageIndex(QTreeWidgetItem* item, int index);

// Why the item's last conversion failed, for a person to read; empty when it has not failed. Setting it
// also puts it into the tooltip, under the path, and into the accessible description.
QString ItemFailure(const QTreeWidgetItem* item);
void SetItemFailure(QTreeWidgetItem* item, const QString& reason);

std::int32_t ItemData(const QTreeWidgetItem* item);
void SetItemData(QTreeWidgetItem* item, std::int32_t data);

} // namespace quenbrook
