#include "MainForm.h"

#include "ApplicationTitle.h"
#include "BatchDetails.h"
#include "DialogOwner.h"
#include "EditState.h"
#include "EnterPressesButton.h"
#include "Error.h"
#include "ErrorBox.h"
#include "FileListItem.h"
#include "FilePaths.h"
#include "FileSize.h"
#include "FirstRunOffer.h"
#include "FolderBrowser.h"
#include "FolderSongs.h"
#include "FormatLabels.h"
#include "ImageButton.h"
#include "LaunchCounter.h"
#include "MessageBox.h"
#include "ProgressForm.h"
#include "SettingsForm.h"
#include "ShellFolders.h"
#include "ShellOpen.h"
#include "SoundFontChoice.h"
#include "WebLinks.h"
#include "WindowAccessibility.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace quenbrook {
namespace {

const QString ApplicationTitleText = QStringLiteral("Quenbrook");
const QString RegistryKeyPrefix = QStringLiteral("Software\\Varnlee\\");
// Every suffix the converter takes, in any letter case; the menu entry promises them all.
const QString SongMasks = QStringLiteral("*.mid;*.midi;*.kar;*.rmi");
// The message about skipped files names this many, then counts the rest.
constexpr int SkippedNamesShown = 15;

QString FromUtf8(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

TMainForm::TMainForm(QWidget* parent) : TMainForm(QCoreApplication::arguments().mid(1), parent) {}

TMainForm::TMainForm(const QStringList& commandLine, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      CommandLine(commandLine)
{
    SetMainWindow(this);
    RegisterWindowAccessibility();
    Build(*this);
    ConnectHandlers();
    LetEnterPressButtons(this);
    // Placed before creation runs, so that an error box during creation is centred where the window
    // will appear; the first showing centres it again with its frame.
    if (const QScreen* display = screen())
        move(display->availableGeometry().center() - rect().center());
    RunHandler([this] { FormCreate(); });
}

TMainForm::~TMainForm()
{
    RunHandler([this] { FormDestroy(); });
    if (MainWindow() == this)
        SetMainWindow(nullptr);
    // The controls outlive this object's fields while QWidget deletes them; their signals must not reach
    // the handlers any more.
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
}

TMainForm::CreationStepObserver& TMainForm::CreationStepHook()
{
    static CreationStepObserver hook;
    return hook;
}

void TMainForm::ConnectHandlers()
{
    auto handle = [this](void (TMainForm::*handler)()) {
        return [this, handler] { RunHandler([this, handler] { (this->*handler)(); }); };
    };
    connect(btnConvert, &QPushButton::clicked, this, handle(&TMainForm::btnConvertClick));
    connect(btnAddFiles, &QPushButton::clicked, this, handle(&TMainForm::btnAddFilesClick));
    connect(btnRemove, &QPushButton::clicked, this, handle(&TMainForm::btnRemoveClick));
    connect(mniRemove, &QAction::triggered, this, handle(&TMainForm::btnRemoveClick));
    connect(mniPlay, &QAction::triggered, this, handle(&TMainForm::mniPlayClick));
    connect(mniOpenFolder, &QAction::triggered, this, handle(&TMainForm::mniOpenFolderClick));
    connect(lstFilesToConvert, &QTreeWidget::itemSelectionChanged, this,
            handle(&TMainForm::lstFilesToConvertSelectItem));
    connect(lstFilesToConvert, &QTreeWidget::currentItemChanged, this, [this] { ShowCurrentFailure(); });
    connect(lstFilesToConvert, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        PopupMenu->popup(lstFilesToConvert->viewport()->mapToGlobal(position));
    });
    // However items leave the list (Remove, the batch), their paths leave the duplicate index with them.
    connect(lstFilesToConvert->model(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex& parent, int first, int last) {
                if (!parent.isValid())
                    ForgetRows(first, last);
            });
    connect(lstFilesToConvert->model(), &QAbstractItemModel::modelAboutToBeReset, this,
            [this] { ListedPaths.clear(); });
    lstFilesToConvert->installEventFilter(this);
    lstFilesToConvert->viewport()->installEventFilter(this);
    lblAddFiles->installEventFilter(this);
    imgGetProfessionalVersion->installEventFilter(this);
    connect(btnAbout, &QPushButton::clicked, this, handle(&TMainForm::btnAboutClick));
    connect(btnWebSite, &QPushButton::clicked, this, handle(&TMainForm::btnWebSiteClick));
    connect(btnAdvanced, &QPushButton::clicked, this, handle(&TMainForm::btnAdvancedClick));
    connect(btnBrowse, &QPushButton::clicked, this, handle(&TMainForm::btnBrowseClick));
    for (QRadioButton* button : {rbSameFolder, rbOtherFolder}) {
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                RunHandler([this] { rbOutputFolderClick(); });
        });
    }
}

void TMainForm::Step(const QString& name)
{
    if (CreationStepHook())
        CreationStepHook()(*this, name);
}

void TMainForm::FormCreate()
{
    Step(QStringLiteral("ApplicationTitle"));
    SetApplicationTitle(ApplicationTitleText);
    Step(QStringLiteral("FilesLabel"));
    // One sentence for translators; in English the format label goes in front of the designed caption.
    lblFilesToConvert->setText(tr("%1 files to convert:").arg(FromUtf8(SourceFormatLabel)));
    lblFilesToConvert->adjustSize();
    Step(QStringLiteral("Caption"));
    setWindowTitle(ApplicationTitle());
    Step(QStringLiteral("RegistryKey"));
    RegistryKey = RegistryKeyPrefix + ApplicationTitle();
    Step(QStringLiteral("LoadUseCount"));
    LoadUseCount();
    Step(QStringLiteral("AppPath"));
    AppPath = QString::fromStdString(
        ExtractFilePath(QDir::toNativeSeparators(QCoreApplication::applicationFilePath()).toStdString()));
    Step(QStringLiteral("EngineStart"));
    Host.Start(ReadUserSettings(RegistryKey), AppPath);
    Step(QStringLiteral("WebSiteCaption"));
    btnWebSite->setText(tr("More Kestrava"));
    Step(QStringLiteral("OutputFolder"));
    const QString targetExtension = u'.' + FromUtf8(TargetFormatLabel);
    edOutputFolder->setText(
        GetSpecialFolderPath(IsAudioExtension(targetExtension.toStdString()) ? CsidlMyMusic : CsidlMyVideo));
    Step(QStringLiteral("ConvertCaption"));
    btnConvert->setText(tr("Convert to %1").arg(FromUtf8(TargetFormatLabel)));
    FitCaptions();
    Step(QStringLiteral("OpenDialogFilter"));
    OpenDialog.Filter = tr("%1 Files (*.mid)").arg(FromUtf8(SourceFormatLabel)) + QStringLiteral("|*.mid|") +
                        tr("%1 Songs (*.mid, *.midi, *.kar, *.rmi)").arg(FromUtf8(SourceFormatLabel)) + u'|' +
                        SongMasks;
    OpenDialog.FilterIndex = 2;
    Step(QStringLiteral("CommandLine"));
    SkippedAtStart = AddPaths(CommandLine);
}

void TMainForm::FormDestroy()
{
    Host.Shutdown();
    SaveUseCount();
    if (FirstRunOffer && UseCount == 1)
        OpenExitWebPage();
}

void TMainForm::LoadUseCount()
{
    const TLaunchCount stored = ReadLaunchCount(RegistryKey);
    UseCountStoredAsText = stored.StoredAsText;
    UseCount = stored.Value < INT32_MAX ? stored.Value + 1 : stored.Value;
}

void TMainForm::SaveUseCount()
{
    WriteLaunchCount(RegistryKey, TLaunchCount{UseCount, UseCountStoredAsText});
}

void TMainForm::OpenExitWebPage()
{
    // After an accepted offer the user has seen the edition's page; otherwise it is shown now.
    OpenWithShell(Tag == 2 ? HomePageUrl() : ProEditionUrl());
}

void TMainForm::UpdateControlsOnListChange()
{
    lblAddFiles->setVisible(lstFilesToConvert->topLevelItemCount() == 0);
    btnConvert->setEnabled(lblAddFiles->isHidden());
}

void TMainForm::DeleteItem(int index)
{
    delete lstFilesToConvert->takeTopLevelItem(index);
}

void TMainForm::ForgetRows(int first, int last)
{
    for (int row = first; row <= last; ++row) {
        if (const QTreeWidgetItem* item = lstFilesToConvert->topLevelItem(row))
            ListedPaths.remove(GetItemFullPath(item).toLower());
    }
}

void TMainForm::OfferPaths(const QStringList& paths)
{
    ReportSkipped(AddPaths(paths));
}

QList<TMainForm::TSkippedPath> TMainForm::AddPaths(const QStringList& paths)
{
    QList<TSkippedPath> skipped;
    const auto add = [&](const QString& song) {
        if (const QString problem = AddFile(song); !problem.isEmpty())
            skipped.push_back({QDir::toNativeSeparators(song), problem});
    };
    for (const QString& path : paths) {
        if (path.isEmpty())
            continue;
        if (QFileInfo(path).isDir()) {
            for (const TFolderEntry& entry : SongsInFolder(path)) {
                if (entry.Problem.isEmpty())
                    add(entry.Path);
                else
                    skipped.push_back({entry.Path, entry.Problem});
            }
        } else if (IsSongPath(path)) {
            add(path);
        } else {
            skipped.push_back({QDir::toNativeSeparators(path), {}});
        }
    }
    return skipped;
}

void TMainForm::ReportSkipped(const QList<TSkippedPath>& skipped)
{
    if (skipped.isEmpty())
        return;
    // Songs that cannot be read are named with their reasons; files that are no songs need none.
    const bool unreadable =
        std::ranges::any_of(skipped, [](const TSkippedPath& path) { return !path.Reason.isEmpty(); });
    QStringList lines;
    for (const TSkippedPath& path : skipped.mid(0, SkippedNamesShown))
        lines << (!unreadable             ? path.Path
                  : path.Reason.isEmpty() ? tr("%1: not a MIDI song or a folder").arg(path.Path)
                                          : QStringLiteral("%1: %2").arg(path.Path, path.Reason));
    QString names = lines.join(u'\r');
    if (skipped.size() > SkippedNamesShown)
        names += u'\r' + tr("and %n more", nullptr, static_cast<int>(skipped.size() - SkippedNamesShown));
    const int count = static_cast<int>(skipped.size());
    if (SkippedNotice)
        SkippedNotice->close();
    const QString text =
        unreadable
            ? tr("Not everything could be added. Skipped:", nullptr, count) + u'\r' + names
            : tr("Only MIDI songs (.mid, .midi, .kar, .rmi) and folders can be added. Skipped:", nullptr,
                 count) +
                  u'\r' + names;
    SkippedNotice = ShowNotice(text, unreadable ? mtWarning : mtInformation, this);
    if (SkippedNotice)
        PlaceBelowList(*SkippedNotice);
}

void TMainForm::PlaceBelowList(QWidget& notice) const
{
    // Over the window, centred across it, from the middle of the list down: the first songs taken stay in
    // sight beside the names that were not.
    const QRect list(lstFilesToConvert->mapToGlobal(QPoint(0, 0)), lstFilesToConvert->size());
    QRect place(QPoint(0, 0), notice.frameGeometry().size());
    place.moveCenter(QPoint(mapToGlobal(rect().center()).x(), 0));
    place.moveTop(list.center().y());
    if (const QScreen* display = screen()) {
        const QRect room = display->availableGeometry();
        place.moveBottom(std::min(place.bottom(), room.bottom()));
        place.moveLeft(std::max(place.left(), room.left()));
    }
    notice.move(place.topLeft());
}

QString TMainForm::AddFile(const QString& path)
{
    const QString key = path.toLower();
    if (ListedPaths.contains(key))
        return {};
    // A song that cannot be opened is not listed: it could only fail.
    const TFileSize measured = MeasureFileSize(path);
    if (!measured.Error.isEmpty())
        return measured.Error;
    QTreeWidgetItem* item = NewFileListItem(path);
    lstFilesToConvert->addTopLevelItem(item);
    ListedPaths.insert(key);
    SetItemData(item, measured.Size);
    UpdateControlsOnListChange();
    return {};
}

void TMainForm::ShowCurrentFailure()
{
    const QTreeWidgetItem* item = lstFilesToConvert->currentItem();
    if (item == nullptr || !lstFilesToConvert->hasFocus() || ItemFailure(item).isEmpty())
        return;
    const QRect row = lstFilesToConvert->visualItemRect(item);
    QToolTip::showText(lstFilesToConvert->viewport()->mapToGlobal(row.bottomLeft()), item->toolTip(0),
                       lstFilesToConvert->viewport(), row);
}

QTreeWidgetItem* TMainForm::FirstSelectedItem() const
{
    for (int row = 0; row < lstFilesToConvert->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = lstFilesToConvert->topLevelItem(row);
        if (item->isSelected())
            return item;
    }
    return nullptr;
}

bool TMainForm::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        RunHandler([this] { FormActivate(); });
    return QWidget::event(event);
}

void TMainForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!Centred) {
        Centred = true;
        if (const QScreen* display = screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(display->availableGeometry().center());
            move(frame.topLeft());
        }
        // Once the window has painted and nothing else waits, the SoundFont is loaded behind it.
        QTimer::singleShot(0, this, [this] { Host.LoadSoundFontInBackground(); });
        QTimer::singleShot(
            0, this, [this] { RunHandler([this] { ReportSkipped(std::exchange(SkippedAtStart, {})); }); });
    }
    RunHandler([this] { FormShow(); });
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls() || event->mimeData()->hasText())
        event->acceptProposedAction();
}

void TMainForm::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasUrls() || event->mimeData()->hasText())
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event)
{
    const QStringList paths = DroppedPaths(event);
    event->acceptProposedAction();
    RunHandler([this, &paths] { WMDropFiles(paths); });
}

QStringList TMainForm::DroppedPaths(const QDropEvent* event) const
{
    // File managers send file URLs; some send the paths as text, one per line.
    const QMimeData* data = event->mimeData();
    QList<QUrl> urls = data->urls();
    if (urls.isEmpty() && data->hasText()) {
        for (const QString& line : data->text().split(u'\n', Qt::SkipEmptyParts)) {
            const QString entry = line.trimmed();
            urls << (entry.startsWith(QStringLiteral("file:")) ? QUrl(entry) : QUrl::fromLocalFile(entry));
        }
    }
    QStringList paths;
    for (const QUrl& url : urls) {
        if (url.isLocalFile())
            paths << QDir::toNativeSeparators(url.toLocalFile());
    }
    return paths;
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == imgGetProfessionalVersion && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        imgGetProfessionalVersion->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
        RunHandler([this] { imgGetProfessionalVersionClick(); });
    if (watched == lstFilesToConvert && event->type() == QEvent::FocusOut) {
        CurrentWhileAway = lstFilesToConvert->currentIndex();
        lstFilesToConvert->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    if (watched == lstFilesToConvert && event->type() == QEvent::FocusIn) {
        if (CurrentWhileAway.isValid() && !lstFilesToConvert->currentIndex().isValid())
            lstFilesToConvert->selectionModel()->setCurrentIndex(CurrentWhileAway,
                                                                 QItemSelectionModel::NoUpdate);
        CurrentWhileAway = QPersistentModelIndex();
        // After the list's own handling, which may only now make a row current.
        QTimer::singleShot(0, this, [this] { ShowCurrentFailure(); });
    }
    // The list's own handling of keys and clicks goes on afterwards.
    if (watched == lstFilesToConvert && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        RunHandler([this, key] { lstFilesToConvertKeyDown(key); });
    }
    if ((watched == lstFilesToConvert->viewport() || watched == lblAddFiles) &&
        event->type() == QEvent::MouseButtonDblClick)
        RunHandler([this] { lstFilesToConvertDblClick(); });
    return QWidget::eventFilter(watched, event);
}

void TMainForm::FormShow()
{
    setAcceptDrops(true);
}

void TMainForm::FormActivate()
{
    // The offer's own box takes the activation away and gives it back; that must not offer again.
    if (!FirstRunOffer || Tag != 0 || UseCount != 1 || OfferOpen)
        return;
    OfferOpen = true;
    const QString offer = tr("The professional version of this converter offers an extremely high quality of "
                             "conversion and other great features. You can upgrade to this version for only "
                             "$9.95.\r\rWould you like to learn more about the professional version?");
    const int answer = ShowMessageBox(offer, mtInformation, mbYes | mbNo);
    OfferOpen = false;
    if (answer == MessageBoxResult::Yes) {
        OpenWithShell(ProEditionUrl());
        Tag = 2;
    } else {
        Tag = 1;
    }
}

void TMainForm::WMDropFiles(const QStringList& paths)
{
    // A SoundFont among them is offered for use once the songs are on the list.
    QString soundFont;
    QStringList songs;
    for (const QString& path : paths) {
        if (IsSoundFontName(path) && soundFont.isEmpty() && !QFileInfo(path).isDir())
            soundFont = path;
        else
            songs << path;
    }
    const QList<TSkippedPath> skipped = AddPaths(songs);
    if (!soundFont.isEmpty())
        OfferSoundFont(soundFont);
    ReportSkipped(skipped);
}

void TMainForm::lstFilesToConvertDblClick()
{
    if (!lblAddFiles->isHidden())
        btnAddFilesClick();
    else
        mniPlay->trigger();
}

void TMainForm::lstFilesToConvertKeyDown(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        mniPlay->trigger();
    else if (key == Qt::Key_Delete)
        btnRemoveClick();
}

void TMainForm::lstFilesToConvertSelectItem()
{
    const bool selected = lstFilesToConvert->selectionModel()->hasSelection();
    btnRemove->setEnabled(selected);
    mniRemove->setEnabled(btnRemove->isEnabled());
    mniPlay->setEnabled(selected);
    mniOpenFolder->setEnabled(mniPlay->isEnabled());
}

void TMainForm::btnAddFilesClick()
{
    const std::optional<QStringList> chosen = OpenDialogHook()(this, OpenDialog);
    if (!chosen)
        return;
    OfferPaths(*chosen);
}

void TMainForm::btnRemoveClick()
{
    // One update of the list: the selection change is reported once, after the last deletion, rather
    // than once per deleted item. Taking rows out one by one costs a shift of every row after each of them;
    // the list is taken apart and the rows kept are put back in one piece instead, so removing costs the
    // same however the selection was made.
    {
        const QSignalBlocker quiet(lstFilesToConvert);
        lstFilesToConvert->setUpdatesEnabled(false);
        const int count = lstFilesToConvert->topLevelItemCount();
        std::vector<bool> selected(static_cast<std::size_t>(count), false);
        // Read from the ranges themselves: asking row by row costs a pass over every range per row, and
        // a selection made row by row has one range per row.
        for (const QItemSelectionRange& range : lstFilesToConvert->selectionModel()->selection()) {
            if (range.parent().isValid())
                continue;
            for (int row = range.top(); row <= range.bottom(); ++row)
                selected[static_cast<std::size_t>(row)] = true;
        }
        // The selection goes first, so that taking the rows out has no ranges to update.
        lstFilesToConvert->selectionModel()->clearSelection();
        const QList<QTreeWidgetItem*> items = lstFilesToConvert->invisibleRootItem()->takeChildren();
        QList<QTreeWidgetItem*> kept;
        for (qsizetype row = 0; row < items.size(); ++row) {
            if (selected[static_cast<std::size_t>(row)]) {
                delete items[row];
            } else {
                kept << items[row];
                ListedPaths.insert(GetItemFullPath(items[row]).toLower());
            }
        }
        lstFilesToConvert->addTopLevelItems(kept);
        lstFilesToConvert->setUpdatesEnabled(true);
    }
    lstFilesToConvertSelectItem();
    UpdateControlsOnListChange();
}

void TMainForm::mniPlayClick()
{
    const QTreeWidgetItem* item = FirstSelectedItem();
    if (item == nullptr)
        return;
    const QString path = GetItemFullPath(item);
    if (!OpenWithShell(path))
        throw TError(tr("%1 cannot be played: the desktop has no program for MIDI files, or it could not be "
                        "started")
                         .arg(path));
}

void TMainForm::mniOpenFolderClick()
{
    const QTreeWidgetItem* item = FirstSelectedItem();
    if (item == nullptr)
        return;
    const QString folder = item->text(1);
    if (!ExploreWithShell(folder))
        throw TError(tr("The folder %1 cannot be opened: the desktop has no file manager for it, or it could "
                        "not be started")
                         .arg(folder.isEmpty() ? QDir::currentPath() : folder));
}

// The batch runs inside the progress window; this command opens it and reports the outcome.
void TMainForm::btnConvertClick()
{
    // The window and the reference to it go together on every way out, also after an error.
    struct OpenProgressForm
    {
        std::unique_ptr<TProgressForm> form;
        ~OpenProgressForm() { ProgressForm = nullptr; }
    } open{std::make_unique<TProgressForm>(*this)};
    ProgressForm = open.form.get();

    open.form->exec();
    if (open.form->Cancel)
        return;
    QString message = tr("The conversion is finished.");
    if (lstFilesToConvert->topLevelItemCount() != 0)
        message = JoinSentences(message, tr("Some files were not converted."));
    QList<TFailedSong> failed;
    for (int row = 0; row < lstFilesToConvert->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = lstFilesToConvert->topLevelItem(row);
        failed.append({GetItemFullPath(item), ItemFailure(item)});
    }
    ShowMessageBox(message, mtInformation, mbOK, BatchDetails(failed, open.form->Warned));
}

void TMainForm::btnAboutClick()
{
    ShowMessageBox(AboutText(), mtInformation, mbOK);
}

void TMainForm::btnWebSiteClick()
{
    OpenWebPage(HomePageUrl());
}

void TMainForm::imgGetProfessionalVersionClick()
{
    OpenWebPage(ProEditionUrl());
}

void TMainForm::OpenWebPage(const QString& url)
{
    if (!OpenWithShell(url))
        throw TError(
            tr("The web page %1 cannot be opened: the desktop has no web browser, or it could not be "
               "started")
                .arg(url));
}

QString TMainForm::AboutText() const
{
    return windowTitle() + QStringLiteral(" 1.0") + u'\r' + QStringLiteral("Copyright \u00A9 2026 Varnlee");
}

void TMainForm::rbOutputFolderClick()
{
    SetEditEnabled(edOutputFolder, rbOtherFolder->isChecked());
    btnBrowse->setEnabled(edOutputFolder->isEnabled());
}

void TMainForm::btnBrowseClick()
{
    const QString typed = edOutputFolder->text();
    const QString proposed = !typed.isEmpty() && QFileInfo(typed).isDir() ? typed : QString();
    if (const auto chosen = FolderBrowserHook()(this, tr("Output folder:"), proposed))
        edOutputFolder->setText(*chosen);
}

void TMainForm::btnAdvancedClick()
{
    TSettingsForm form(this, Settings(), AppPath);
    if (form.exec() == QDialog::Accepted)
        ApplySettings(form.Chosen());
}

void TMainForm::ApplySettings(const TUserSettings& settings)
{
    // Stored first: when that fails, nothing has changed.
    WriteUserSettings(RegistryKey, settings);
    if (Host.ApplySettings(settings) && isVisible())
        QTimer::singleShot(0, this, [this] { Host.LoadSoundFontInBackground(); });
}

void TMainForm::OfferSoundFont(const QString& path)
{
    const QString question = tr("Use the SoundFont %1 for the conversions?").arg(QFileInfo(path).fileName());
    if (ShowMessageBox(question, mtConfirmation, mbYes | mbNo) != MessageBoxResult::Yes)
        return;
    try {
        CheckSoundFont(path);
    } catch (const TError& error) {
        throw TError(tr("%1 cannot be used, the SoundFont stays as it was: %2")
                         .arg(QFileInfo(path).fileName(), error.Message()));
    }
    TUserSettings settings = Settings();
    settings.SoundFont = path;
    ApplySettings(settings);
}

} // namespace quenbrook
