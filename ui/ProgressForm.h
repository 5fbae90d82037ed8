#pragma once

#include "BatchDetails.h"
#include "ProgressProc.h"

#include <QDialog>
#include <QStringList>

#include <cstdint>
#include <type_traits>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace quenbrook {

class TEllipsisLabel;
class TMainForm;

// The modal window of one Convert command. Its first activation runs the whole batch over the main
// window's list on this thread; UpdateProgress, called after every decoded block, moves the bars and
// pumps the event queue, which keeps both windows painted and lets Cancel through. Once the batch is
// over, the next tick of Timer closes the window. It cannot be closed any other way while the batch runs.
class TProgressForm : public QDialog
{
    Q_OBJECT

  public:
    // `owner` is the main window: its list is the batch, and the window is centred over it.
    explicit TProgressForm(TMainForm& owner);
    ~TProgressForm() override;

    QProgressBar* pbCurFile;
    QProgressBar* pbOverall;
    QPushButton* btnCancel;
    QLabel* lblCurFilePercentage;
    QLabel* lblOverallPercentage;
    TEllipsisLabel* lblCurFile;
    QLabel* lblOverall;
    QTimer* Timer;

    // The user pressed Cancel (or Esc). Never reset.
    bool Cancel = false;

    // Songs of this batch that converted although the engine had something to say about them.
    QList<TWarnedSong> Warned;

    // The batch has ended; the next timer tick closes the window.
    bool Finished() const { return Done; }

    void FormCreate();
    void FormActivate();
    void TimerTimer();
    void btnCancelClick();

  protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  public slots:
    // Esc lands here: it presses Cancel and never closes the window.
    void reject() override;

  private:
    friend void UpdateProgress(std::int64_t Position, std::int64_t Size, bool& Cancel);

    void CreateComponents();
    void RunBatch();
    void SetPercentage(QLabel* label, const QString& text);
    // Puts a byte count of the batch on pbOverall, scaled like its maximum.
    void SetOverallBytes(std::int64_t bytes);

    TMainForm& Owner;
    // Kept in 64 bits so that batches beyond 2 GiB still add up; the bar gets them scaled down.
    std::int64_t ProcessedFilesSize = 0;
    std::int32_t CurFileSize = 0;
    bool Done = false;
    bool Started = false;
    // pbOverall counts bytes shifted right by this much, so that its maximum fits the bar's int range.
    int OverallShift = 0;
};

// The window of the running Convert command, or null. Set and cleared by the Convert command only.
extern TProgressForm* ProgressForm;

// The progress callback of every conversion of a batch: draws the current file's and the batch's progress
// on ProgressForm, handles the pending events, then hands the window's Cancel back to the conversion.
void UpdateProgress(std::int64_t Position, std::int64_t Size, bool& Cancel);

static_assert(std::is_same_v<decltype(&UpdateProgress), TProgressProc>);

} // namespace quenbrook
