#include "ProgressForm.h"

#include "AppFont.h"
#include "BatchWarnings.h"
#include "CaptionFit.h"
#include "DestinationClaim.h"
#include "EllipsisLabel.h"
#include "ErrorBox.h"
#include "FailureReason.h"
#include "FileListItem.h"
#include "MainForm.h"
#include "Pictures.h"
#include "SongMessages.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <climits>
#include <cmath>

namespace quenbrook {

TProgressForm* ProgressForm = nullptr;

namespace {

// The percentage labels grow to the left: their right edge stays here whatever they read.
constexpr int PercentageRight = 377;

// The nearest integer, halves to the even neighbour (the default rounding mode). Values beyond any bar's
// range are clamped first so that the conversion to an integer is always defined.
std::int64_t Nearest(long double value)
{
    constexpr long double limit = 4.0e18L;
    return static_cast<std::int64_t>(std::nearbyint(std::clamp(value, -limit, limit)));
}

// A bar's position as it stands, as a percentage of its own maximum.
QString BarPercentage(const QProgressBar* bar)
{
    const int maximum = bar->maximum();
    const std::int64_t percent =
        maximum == 0 ? 0 : Nearest(static_cast<long double>(bar->value()) / maximum * 100.0L);
    return QString::number(percent) + u'%';
}

// Out-of-range positions are ignored by QProgressBar; clamp them as a native bar would.
void SetBarPosition(QProgressBar* bar, std::int64_t position)
{
    bar->setValue(static_cast<int>(std::clamp<std::int64_t>(position, bar->minimum(), bar->maximum())));
}

// Range 0..0 is Qt's indeterminate (moving block) bar. Setting the range it already has does nothing.
void SetMarquee(QProgressBar* bar, bool marquee)
{
    bar->setRange(0, marquee ? 0 : 100);
}

QLabel* NewLabel(QWidget* parent, const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QProgressBar* NewBar(QWidget* parent, const QRect& geometry)
{
    auto* bar = new QProgressBar(parent);
    bar->setGeometry(geometry);
    bar->setTextVisible(false);
    bar->setRange(0, 100);
    bar->setValue(0);
    return bar;
}

} // namespace

TProgressForm::TProgressForm(TMainForm& owner)
    : QDialog(&owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), Owner(owner)
{
    CreateComponents();
    connect(btnCancel, &QPushButton::clicked, this, [this] { RunHandler([this] { btnCancelClick(); }); });
    connect(Timer, &QTimer::timeout, this, [this] { RunHandler([this] { TimerTimer(); }); });
    FormCreate();
    Timer->start();
}

TProgressForm::~TProgressForm() = default;

void TProgressForm::CreateComponents()
{
    setFont(DesignFont());
    setWindowTitle(tr("Converting"));
    setFixedSize(385, 135);
    setModal(true);

    pbCurFile = NewBar(this, QRect(8, 27, 369, 16));
    pbOverall = NewBar(this, QRect(8, 74, 369, 16));
    pbCurFile->setAccessibleName(tr("Progress of the current file"));
    pbOverall->setAccessibleName(tr("Overall progress"));
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setGeometry(296, 99, 81, 25);
    btnCancel->setDefault(true);
    lblCurFilePercentage = NewLabel(this, {}, QRect(360, 8, 17, 13));
    lblCurFilePercentage->setAlignment(Qt::AlignRight | Qt::AlignTop);
    SetPercentage(lblCurFilePercentage, QStringLiteral("0%"));
    lblOverallPercentage = NewLabel(this, {}, QRect(360, 55, 17, 13));
    lblOverallPercentage->setAlignment(Qt::AlignRight | Qt::AlignTop);
    SetPercentage(lblOverallPercentage, QStringLiteral("0%"));
    lblCurFile = new TEllipsisLabel(QStringLiteral("lblCurFile"), this);
    lblCurFile->setGeometry(8, 8, 337, 13);
    lblCurFile->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblOverall = NewLabel(this, tr("Overall progress:"), QRect(8, 55, 83, 13));
    // A longer caption than the English one grows into the free space before the percentage.
    WidenToCaption(*lblOverall);
    WidenLeftToCaption(*btnCancel);
    Timer = new QTimer(this);
    Timer->setInterval(100);

    // Cancel is the only control that takes the keyboard.
    btnCancel->setFocus();
}

void TProgressForm::SetPercentage(QLabel* label, const QString& text)
{
    label->setText(text);
    const int width = label->fontMetrics().horizontalAdvance(text);
    label->setGeometry(PercentageRight - width, label->y(), width, label->height());
}

void TProgressForm::SetOverallBytes(std::int64_t bytes)
{
    SetBarPosition(pbOverall, std::max<std::int64_t>(bytes, 0) >> OverallShift);
}

void TProgressForm::FormCreate()
{
    Done = false;
    Cancel = false;
}

void TProgressForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Showing happens before exec() runs its loop; the batch must run inside that loop, so it is posted.
    // Where the platform activates the window first, the activation starts it instead; either way once.
    if (!Started)
        QTimer::singleShot(0, this, [this] { RunHandler([this] { FormActivate(); }); });
}

bool TProgressForm::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate)
        RunHandler([this] { FormActivate(); });
    return handled;
}

void TProgressForm::closeEvent(QCloseEvent* event)
{
    // While the batch runs the window stays; afterwards a close ends it just as the timer would.
    if (Done)
        event->accept();
    else
        event->ignore();
}

void TProgressForm::reject()
{
    RunHandler([this] { btnCancelClick(); });
}

void TProgressForm::btnCancelClick()
{
    Cancel = true;
}

void TProgressForm::TimerTimer()
{
    if (!Done)
        return;
    Timer->stop();
    accept();
}

void TProgressForm::FormActivate()
{
    if (Started)
        return;
    Started = true;
    // However the batch ends, also by an error, the window must be able to close: it has no other way out.
    struct EndOfBatch
    {
        bool& done;
        ~EndOfBatch() { done = true; }
    } endOfBatch{Done};
    // The window is painted before anything heavy runs, and stays responsive (Cancel included) while the
    // SoundFont finishes loading behind it.
    QCoreApplication::processEvents();
    repaint();
    TEngineHost& host = Owner.EngineHost();
    host.LoadSoundFontInBackground();
    if (!host.SoundFontLoaded()) {
        lblCurFile->SetElidedText(tr("Loading the SoundFont..."), QString());
        SetMarquee(pbCurFile, true);
        host.WaitForSoundFont();
        SetMarquee(pbCurFile, false);
    }
    host.WaitForSoundFont();
    RunBatch();
}

void TProgressForm::RunBatch()
{
    QTreeWidget* list = Owner.lstFilesToConvert;
    TEngineHost& host = Owner.EngineHost();

    ProcessedFilesSize = 0;
    std::int64_t totalSize = 0;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        totalSize += ItemData(list->topLevelItem(row));
    OverallShift = 0;
    while ((totalSize >> OverallShift) > INT_MAX)
        ++OverallShift;
    // A batch of empty files would give the bar a maximum of 0, which Qt shows as busy: it gets an empty
    // bar of 0..1 instead, so its label reads 0% throughout.
    pbOverall->setRange(0, static_cast<int>(std::max<std::int64_t>(totalSize >> OverallShift, 1)));
    pbOverall->setValue(0);

    BatchWarnings batchWarnings;
    int index = 0;
    int counter = 1;
    const int total = list->topLevelItemCount();
    while (index < list->topLevelItemCount() && !Cancel) {
        QTreeWidgetItem* item = list->topLevelItem(index);
        const QString caption = item->text(0);
        const QString source = GetItemFullPath(item);
        // Created on disk now, so another window or a command-line run cannot take the same name meanwhile.
        const std::string candidate =
            DestinationCandidate(source.toStdString(), caption.toStdString(), Owner.rbSameFolder->isChecked(),
                                 Owner.edOutputFolder->text().toStdString(), HostDelimiters,
                                 FormatExtension(host.Settings().Format));
        const ClaimedDestination claim = ClaimUniqueFileName(candidate);
        const QString destination = QString::fromStdString(claim.path);
        CurFileSize = ItemData(item);
        // A long name gives way in its middle; the counter after it stays in sight.
        lblCurFile->SetElidedText(caption, tr(" (%1 of %n):", nullptr, total).arg(counter));

        if (!claim.path.empty() && host.ConvertFile(source, destination, UpdateProgress, claim.file.Get())) {
            QStringList warnings;
            for (const QString& warning : host.LastConversionWarnings()) {
                if (batchWarnings.Tell(warning.toStdString()))
                    warnings << QString::fromStdString(SongMessageForPerson(warning.toStdString()));
            }
            if (!warnings.isEmpty())
                Warned.append({source, warnings});
            Owner.DeleteItem(index);
            Owner.UpdateControlsOnListChange();
        } else {
            ReleaseUnwrittenClaim(claim);
            QTreeWidgetItem* failed = list->topLevelItem(index);
            SetItemImageIndex(failed, imgFailed);
            SetItemFailure(failed, FailureReason(source, QString::fromStdString(candidate),
                                                 claim.path.empty() ? QString::fromStdString(claim.error)
                                                                    : host.LastConversionError(),
                                                 Cancel));
            ++index;
        }
        ProcessedFilesSize += CurFileSize;
        ++counter;
    }
}

void UpdateProgress(std::int64_t Position, std::int64_t Size, bool& Cancel)
{
    TProgressForm* form = ProgressForm;
    if (form == nullptr)
        return;

    if (Size != 0) {
        SetMarquee(form->pbCurFile, false);
        const long double done = static_cast<long double>(Position) / Size;
        SetBarPosition(form->pbCurFile, Nearest(done * 100.0L));
        form->SetOverallBytes(Nearest(done * form->CurFileSize) + form->ProcessedFilesSize);
        form->SetPercentage(form->lblCurFilePercentage, BarPercentage(form->pbCurFile));
    } else {
        SetMarquee(form->pbCurFile, true);
        form->SetOverallBytes(form->ProcessedFilesSize);
        form->SetPercentage(form->lblCurFilePercentage, QString());
    }
    form->SetPercentage(form->lblOverallPercentage, BarPercentage(form->pbOverall));

    // Painting, the Cancel button and the timer are handled here: there is no other thread.
    QCoreApplication::processEvents();

    if (ProgressForm != nullptr)
        Cancel = ProgressForm->Cancel;
}

} // namespace quenbrook
