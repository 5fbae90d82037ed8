// The main window's list under a large drop: 10,000 files dropped at once, then all of them removed; and
// Remove of 4,000 of 5,000 rows selected in different ways, against removing all 5,000 in the same run.
// Run headless: QT_QPA_PLATFORM=offscreen ./file_list_benchmarks

#include "ErrorBox.h"
#include "MainForm.h"
#include "ShellOpen.h"

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUrl>

#include <benchmark/benchmark.h>

namespace {

// The number of files each drop carries, and the row count the list must reach after one drop.
constexpr int DroppedFiles = 10000;

// Writes DroppedFiles small files starting with "MThd" into a temporary folder and keeps their
// URLs both as a list and as drag data; the files go away with the folder.
struct SampleFolder
{
    SampleFolder()
    {
        for (int i = 0; i < DroppedFiles; ++i) {
            QFile file(folder.path() + QStringLiteral("/song%1.mid").arg(i));
            if (file.open(QIODevice::WriteOnly))
                file.write("MThd");
            urls << QUrl::fromLocalFile(file.fileName());
        }
        data.setUrls(urls);
    }
    QTemporaryDir folder;
    QList<QUrl> urls;
    QMimeData data;
};

// Sends a drag-enter and then the drop, synchronously and in the order a real drag delivers them,
// at the same point of the target.
void Drop(QWidget* target, const QMimeData* data)
{
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

void BM_DropThenRemoveAll(benchmark::State& state)
{
    // Static, so the 10,000 files are written once and reused on later runs of this benchmark.
    static SampleFolder samples;
    QTemporaryDir settings;
    // Settings go to a throwaway folder so the user's own settings stay untouched.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    // Any request to open a file or folder reports success without starting a program.
    quenbrook::ShellExecuteHook() = [](const QString&, const QString&) { return true; };
    // An error box becomes a failed benchmark with its text, instead of a dialog waiting for a
    // click.
    quenbrook::ErrorBoxHook() = [&state](const QString&, const QString& text) {
        state.SkipWithError(qPrintable(text));
    };
    quenbrook::TMainForm form(QStringList{});
    form.show();
    for (auto _ : state) {
        Drop(&form, &samples.data);
        // Remove must have emptied the list on the previous iteration, or this count would be
        // wrong.
        if (form.lstFilesToConvert->topLevelItemCount() != DroppedFiles)
            state.SkipWithError("not every dropped file was listed");
        // Selecting is kept out of the timing: the time covers only the drop and the removal.
        state.PauseTiming();
        form.lstFilesToConvert->selectAll();
        state.ResumeTiming();
        form.btnRemoveClick();
    }
    state.SetItemsProcessed(state.iterations() * DroppedFiles);
}
BENCHMARK(BM_DropThenRemoveAll)->Unit(benchmark::kMillisecond);

// How the rows to remove were selected.
enum Selection : int { AllRows, OneRange, EveryRowByItself, FourOfEveryFive };

void BM_RemoveSelection(benchmark::State& state)
{
    constexpr int Listed = 5000;
    static SampleFolder samples;
    // Filled only on the first call, with the first 5000 of the 10,000 URLs.
    static QMimeData five;
    if (five.urls().isEmpty())
        five.setUrls(samples.urls.mid(0, Listed));
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    quenbrook::ErrorBoxHook() = [&state](const QString&, const QString& text) {
        state.SkipWithError(qPrintable(text));
    };
    quenbrook::TMainForm form(QStringList{});
    form.show();
    QTreeWidget* list = form.lstFilesToConvert;
    int removed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration starts from the same 5000 rows, refilled outside the timing.
        list->clear();
        Drop(&form, &five);
        QItemSelectionModel* selection = list->selectionModel();
        const auto select = [&](int row) {
            selection->select(list->model()->index(row, 0),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
        };
        // Every case except AllRows selects 4000 rows: OneRange takes rows 500 to 4499 as one
        // range; EveryRowByItself takes rows 0 to 3999, one range each; FourOfEveryFive skips rows
        // 0, 5, 10 and so on, leaving 1000 runs of four.
        switch (state.range(0)) {
        case AllRows:
            list->selectAll();
            break;
        case OneRange:
            selection->select(QItemSelection(list->model()->index(500, 0), list->model()->index(4499, 1)),
                              QItemSelectionModel::Select);
            break;
        case EveryRowByItself: // as Ctrl+click selects: one range per row
            for (int row = 0; row < 4000; ++row)
                select(row);
            break;
        case FourOfEveryFive:
            for (int row = 0; row < Listed; ++row) {
                if (row % 5 != 0)
                    select(row);
            }
            break;
        }
        // The row counts are read outside the timing; `removed` reports the last iteration, to
        // show the selection removed what was meant (4000 or 5000).
        const int before = list->topLevelItemCount();
        state.ResumeTiming();
        form.btnRemoveClick();
        state.PauseTiming();
        removed = before - list->topLevelItemCount();
        state.ResumeTiming();
    }
    state.counters["removed"] = removed;
}
BENCHMARK(BM_RemoveSelection)
    ->Arg(AllRows)
    ->Arg(OneRange)
    ->Arg(EveryRowByItself)
    ->Arg(FourOfEveryFive)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Without a display the run would fail, so the offscreen platform is the default unless one is
    // set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application must exist before any benchmark builds a window.
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
