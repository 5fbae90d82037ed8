#include "FileListItem.h"

#include "FilePaths.h"
#include "Pictures.h"

#include <QTreeWidgetItem>

#include <array>

namespace quenbrook {
namespace {

// Drawn once and shared by every item: a drop of thousands of files must not paint thousands of icons.
const QIcon& SharedIcon(int index)
{
    static std::array<QIcon, ImageCount> icons;
    if (index < 0 || index >= ImageCount) {
        static const QIcon none;
        return none;
    }
    if (icons[index].isNull())
        icons[index] = ImageIcon(index);
    return icons[index];
}

} // namespace

QTreeWidgetItem* NewFileListItem(const QString& path)
{
    const std::string offered = path.toStdString();
    auto* item = new QTreeWidgetItem;
    item->setText(0, QString::fromStdString(ExtractFileName(offered)));
    item->setText(1, QString::fromStdString(ExtractFilePath(offered)));
    // Every song suffix the list takes counts as audio, not only the ones the shared test knows.
    const QString extension = QString::fromStdString(ExtractFileExt(offered)).toLower();
    const bool song = extension == QStringLiteral(".midi") || extension == QStringLiteral(".kar") ||
                      extension == QStringLiteral(".rmi");
    SetItemImageIndex(item, song || IsAudioExtension(extension.toStdString()) ? imgAudioFile : imgOtherFile);
    SetItemData(item, 0);
    SetItemFailure(item, QString());
    return item;
}

QString GetItemFullPath(const QTreeWidgetItem* item)
{
    return QString::fromStdString(GetItemFullPath(item->text(1).toStdString(), item->text(0).toStdString()));
}

int ItemImageIndex(const QTreeWidgetItem* item)
{
    return item->data(0, ItemImageIndexRole).toInt();
}

void SetItemImageIndex(QTreeWidgetItem* item, int index)
{
    item->setData(0, ItemImageIndexRole, index);
    item->setIcon(0, SharedIcon(index));
}

QString ItemFailure(const QTreeWidgetItem* item)
{
    return item->data(0, ItemFailureRole).toString();
}

void SetItemFailure(QTreeWidgetItem* item, const QString& reason)
{
    item->setData(0, ItemFailureRole, reason);
    const QString path = GetItemFullPath(item);
    const QString tip = reason.isEmpty() ? path : path + u'\n' + reason;
    for (int column = 0; column < 2; ++column) {
        item->setToolTip(column, tip);
        item->setData(column, Qt::AccessibleDescriptionRole, reason);
    }
}

std::int32_t ItemData(const QTreeWidgetItem* item)
{
    return item->data(0, ItemDataRole).toInt();
}

void SetItemData(QTreeWidgetItem* item, std::int32_t data)
{
    item->setData(0, ItemDataRole, data);
}

} // namespace quenbrook
