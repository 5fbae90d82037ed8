#pragma once

// Drives Qt's own file dialog as a user does, with the mouse and the keyboard, once the folder shown has
// been read (the dialog reads folders in the background).

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

class FileDialogDriver
{
  public:
    // Makes the dialog the active window, as it is for a user, so that the name field takes the focus.
    explicit FileDialogDriver(QFileDialog& dialog) : dialog(dialog)
    {
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    // The view the dialog shows (list or details, as the user left it last time); both share the selection.
    QAbstractItemView* View() const
    {
        for (const char* name : {"listView", "treeView"}) {
            auto* view = dialog.findChild<QAbstractItemView*>(QString::fromLatin1(name));
            if (view != nullptr && view->isVisible())
                return view;
        }
        return nullptr;
    }

    // Where the entry of the folder shown called `name` is, once it is listed; a null rectangle otherwise.
    QRect Entry(const QString& name) const
    {
        auto* model = dialog.findChild<QFileSystemModel*>();
        QAbstractItemView* view = View();
        if (model == nullptr || view == nullptr)
            return {};
        const QModelIndex index = model->index(dialog.directory().filePath(name));
        return index.parent() == view->rootIndex() ? view->visualRect(index) : QRect();
    }

    // Waits until the entries are listed and the folder shown is sorted (folders first, then by name), which
    // the dialog does a moment after it has read the folder.
    bool WaitForEntries(const QStringList& names) const
    {
        return QTest::qWaitFor(
            [&] {
                return std::all_of(names.begin(), names.end(),
                                   [&](const QString& name) { return !Entry(name).isEmpty(); }) &&
                       Sorted();
            },
            10000);
    }

    bool Sorted() const
    {
        auto* model = dialog.findChild<QFileSystemModel*>();
        const QModelIndex folder = View()->rootIndex();
        for (int row = 1; row < model->rowCount(folder); ++row) {
            const QModelIndex before = model->index(row - 1, 0, folder);
            const QModelIndex after = model->index(row, 0, folder);
            if (model->isDir(before) != model->isDir(after)) {
                if (model->isDir(after))
                    return false;
            } else if (model->fileName(before).compare(model->fileName(after), Qt::CaseInsensitive) > 0) {
                return false;
            }
        }
        return true;
    }

    // A click on the first entry, Ctrl+click on each further one.
    void Select(const QStringList& names) const
    {
        ASSERT_TRUE(WaitForEntries(names)) << names.join(' ').toStdString();
        for (qsizetype i = 0; i < names.size(); ++i)
            QTest::mouseClick(View()->viewport(), Qt::LeftButton,
                              i == 0 ? Qt::NoModifier : Qt::ControlModifier, Entry(names[i]).center());
    }

    void DoubleClick(const QString& name) const
    {
        ASSERT_TRUE(WaitForEntries({name})) << name.toStdString();
        // The second press of a double-click comes as a double-click event, after a first click.
        const QPoint where = Entry(name).center();
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, Qt::NoModifier, where);
        QTest::mouseDClick(View()->viewport(), Qt::LeftButton, Qt::NoModifier, where);
    }

    void Type(const QString& text) const
    {
        auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(field, nullptr);
        // The dialog lets go of the entries selected before only while the field has the focus, which a
        // loaded machine grants later than it is asked for.
        dialog.activateWindow();
        field->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([field] { return field->hasFocus(); }, 10000));
        field->clear();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    void ClickOpen() const
    {
        auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        ASSERT_NE(buttons, nullptr);
        QPushButton* open = buttons->button(QDialogButtonBox::Open);
        ASSERT_NE(open, nullptr);
        ASSERT_TRUE(open->isEnabled());
        QTest::mouseClick(open, Qt::LeftButton);
    }

  private:
    QFileDialog& dialog;
};
