// The Add dialog's filter: every letter case of its masks is shown, and the description reads as written.
// GTK's native dialog is tested under Xvfb by test_gtk_open_dialog.cpp.

#include "SongFolder.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(CaseInsensitiveMask, EveryLetterOutsideASetMatchesBothCases)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {"*.mid", "*.[mM][iI][dD]"},
        {"song[0-9]?.MID", "[sS][oO][nN][gG][0-9]?.[mM][iI][dD]"},
        {"[ab]x", "[ab][xX]"},
        {"*", "*"},
    };
    for (const auto& [mask, expected] : cases)
        EXPECT_EQ(quenbrook::CaseInsensitiveMask(mask), expected) << mask.toStdString();
}

TEST(AddDialog, QtDialogShowsEveryLetterCaseUnderTheDescription)
{
    SongFolder songs;
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    quenbrook::ConfigureFileDialog(dialog, SongFolder::Design());
    dialog.setDirectory(songs.Path());
    dialog.show();

    const auto* filters = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(filters, nullptr);
    EXPECT_EQ(filters->currentText(), "MIDI Files (*.mid)");
    EXPECT_EQ(filters->count(), 1);

    auto* model = dialog.findChild<QFileSystemModel*>();
    ASSERT_NE(model, nullptr);
    QSet<QString> shown;
    // The folder is read in the background; the shown files are those the filter lets through enabled.
    const auto listed = [&] {
        shown.clear();
        const QModelIndex folder = model->index(songs.Path());
        for (int row = 0; row < model->rowCount(folder); ++row) {
            const QModelIndex entry = model->index(row, 0, folder);
            if (model->flags(entry) & Qt::ItemIsEnabled)
                shown << model->fileName(entry);
        }
        return shown == SongFolder::Songs();
    };
    EXPECT_TRUE(QTest::qWaitFor(listed, 10000)) << QStringList(shown.values()).join(' ').toStdString();
    dialog.reject();
}

} // namespace
