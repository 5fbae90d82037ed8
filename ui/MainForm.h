#pragma once

#include "AudioEngine.h"
#include "ImageList.h"
#include "OpenDialog.h"
#include "ProgressProc.h"
#include "SoundFontLoader.h"
#include "UserSettings.h"

#include <QPersistentModelIndex>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace quenbrook {

class TImageButton;

// The program's main window: the list of files to convert, the output-folder choice and the links to
// the maker. Its creation and destruction run the program's start-up and shutdown steps.
class TMainForm : public QWidget
{
    Q_OBJECT

  public:
    // `commandLine`: the paths offered to the list at the end of creation (the program's arguments
    // without the program itself, unless given).
    explicit TMainForm(QWidget* parent = nullptr);
    explicit TMainForm(const QStringList& commandLine, QWidget* parent = nullptr);
    ~TMainForm() override;

    // Components, in the order of the window's design.
    QTreeWidget* lstFilesToConvert;
    QLabel* lblFilesToConvert;
    TImageButton* btnConvert;
    TImageButton* btnAddFiles;
    TImageButton* btnRemove;
    TOpenDialog OpenDialog;
    TImageList ImageList;
    QLabel* lblAddFiles;
    QMenu* PopupMenu;
    QAction* mniRemove;
    QAction* mniPlay;
    QAction* mniOpenFolder;
    QAction* mniSeparator;
    QGroupBox* gbOutputFolder;
    QRadioButton* rbSameFolder;
    QRadioButton* rbOtherFolder;
    QLineEdit* edOutputFolder;
    QPushButton* btnBrowse;
    QPushButton* btnAbout;
    QPushButton* btnWebSite;
    TImageButton* btnAdvanced;
    QFrame* pnlGetProfessionalVersion;
    QLabel* imgGetProfessionalVersion;

    // The first-run offer in this run: 0 not answered, 1 declined, 2 accepted.
    int Tag = 0;

    // Converts one MIDI file into one MP3 file with the started audio engine; false when it failed.
    // DestinationFd: the claimed destination, open; the encoder writes through it rather than by name.
    bool ConvertFile(const QString& Source, const QString& Destination, TProgressProc ProgressProc,
                     int DestinationFd = -1);
    // Why the last ConvertFile failed, as the engine tells it; empty when the engine gave no reason.
    QString LastConversionError() const;
    // What the engine had to say about the last song although it converted.
    QStringList LastConversionWarnings() const;
    // The engine ConvertFile uses; null (the default) is the started audio engine. Lets tests script one.
    void SetConversionEngine(ConversionEngine* engine) { ConversionEngineOverride = engine; }
    // Puts the empty-list note and the Convert button in step with the list's content.
    void UpdateControlsOnListChange();
    // The user's settings as they stand; ApplySettings stores new ones and restarts the engine with them.
    const TUserSettings& Settings() const { return Preferences; }
    void ApplySettings(const TUserSettings& settings);
    // Loads the SoundFont in the background unless that has begun already; WaitForSoundFont keeps the
    // windows responsive until it is loaded. Called once the window is idle, and by the Convert command.
    void LoadSoundFontInBackground();
    void WaitForSoundFont();
    bool SoundFontLoaded() const { return Loader.Finished(); }
    // Removes one list item; the index of listed paths follows.
    void DeleteItem(int index);

    // Event handlers. They may throw; the window runs them through the error box.
    void FormCreate();
    void FormDestroy();
    void FormShow();
    void FormActivate();
    void WMDropFiles(const QStringList& paths);
    void lstFilesToConvertDblClick();
    void lstFilesToConvertKeyDown(int key);
    void lstFilesToConvertSelectItem();
    void btnAddFilesClick();
    void btnRemoveClick();
    void mniPlayClick();
    void mniOpenFolderClick();
    void btnConvertClick();
    void btnAboutClick();
    void btnWebSiteClick();
    void imgGetProfessionalVersionClick();
    void rbOutputFolderClick();
    void btnBrowseClick();
    void btnAdvancedClick();

    // The About box's text: the caption, the version and the copyright notice on a second line.
    QString AboutText() const;

    // Read access for the shell's state.
    std::int32_t GetUseCount() const { return UseCount; }
    QString GetAppPath() const { return AppPath; }
    QString GetRegistryKey() const { return RegistryKey; }
    const AudioEngine& Engine() const { return AudioEngineInstance; }

    // Called with the name of each creation step just before it runs; a step that throws here fails.
    // Lets tests watch the order of creation and make a step fail.
    using CreationStepObserver = std::function<void(TMainForm& form, const QString& step)>;
    static CreationStepObserver& CreationStepHook();

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateComponents();
    void ConnectHandlers();
    void SetTabOrder();
    void Step(const QString& name);
    // Lists one song; when it cannot be opened, lists nothing and says why.
    QString AddFile(const QString& path);
    // Offers paths to the list as the command line, the Add dialog and drops give them: a folder gives its
    // songs, recursively; every song that can be read is taken, and whatever was skipped (no song, or
    // unreadable) is named in one message at the end.
    void OfferPaths(const QStringList& paths);
    // A path not taken, and why; no reason for a file that is no song.
    struct TSkippedPath
    {
        QString Path;
        QString Reason;
    };
    // The two halves of OfferPaths: adding, which returns the skipped paths, and the one message.
    QList<TSkippedPath> AddPaths(const QStringList& paths);
    void ReportSkipped(const QList<TSkippedPath>& skipped);
    void LoadUseCount();
    void SaveUseCount();
    void OpenExitWebPage();
    void OfferSoundFont(const QString& path);
    // Opens a page the user asked for; says so when nothing on the desktop can show it.
    void OpenWebPage(const QString& url);
    // Shows the current row's failure reason to a keyboard user, as hovering shows it to a mouse user.
    void ShowCurrentFailure();
    QStringList DroppedPaths(const QDropEvent* event) const;
    void ForgetRows(int first, int last);
    QTreeWidgetItem* FirstSelectedItem() const;
    ConversionEngine& CurrentEngine();
    const ConversionEngine& CurrentEngine() const;

    QString AppPath;
    QString RegistryKey;
    std::int32_t UseCount = 0;
    bool UseCountStoredAsText = false;
    AudioEngine AudioEngineInstance;
    TUserSettings Preferences;
    // Declared after the engine, so that a running load ends before the engine goes.
    TSoundFontLoader Loader;
    ConversionEngine* ConversionEngineOverride = nullptr;
    QStringList CommandLine;
    // The lower-cased full paths of the listed items, so that a duplicate is found without a scan.
    QSet<QString> ListedPaths;
    // The list's current row while the focus is elsewhere: a current row counts as focused for assistive
    // technology, so it is put aside while another control has the focus and given back afterwards.
    QPersistentModelIndex CurrentWhileAway;
    bool Centred = false;
    bool OfferOpen = false;
};

} // namespace quenbrook
