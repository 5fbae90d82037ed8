#pragma once

#include "EngineHost.h"
#include "MainFormLayout.h"
#include "OpenDialog.h"
#include "UserSettings.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>

class QTreeWidgetItem;

namespace quenbrook {

// The program's main window: the list of files to convert, the output-folder choice and the links to
// the maker. Its creation and destruction run the program's start-up and shutdown steps. Its controls are
// laid out by TMainFormLayout; the engine it converts with is kept by a TEngineHost.
class TMainForm : public QWidget, public TMainFormLayout
{
    Q_OBJECT

  public:
    // `commandLine`: the paths offered to the list at the end of creation (the program's arguments
    // without the program itself, unless given).
    explicit TMainForm(QWidget* parent = nullptr);
    explicit TMainForm(const QStringList& commandLine, QWidget* parent = nullptr);
    ~TMainForm() override;

    TOpenDialog OpenDialog;

    // The first-run offer in this run: 0 not answered, 1 declined, 2 accepted.
    int Tag = 0;

    // The engine the batch converts with, its SoundFont and what it said about the last song.
    TEngineHost& EngineHost() { return Host; }
    // The engine the conversions use; null (the default) is the started audio engine. Lets tests script one.
    void SetConversionEngine(ConversionEngine* engine) { Host.SetConversionEngine(engine); }
    // Puts the empty-list note and the Convert button in step with the list's content.
    void UpdateControlsOnListChange();
    // The user's settings as they stand; ApplySettings stores new ones and restarts the engine with them.
    const TUserSettings& Settings() const { return Host.Settings(); }
    void ApplySettings(const TUserSettings& settings);
    // Whether the SoundFont is in: it loads in the background once the window is idle, and Convert waits
    // for it.
    bool SoundFontLoaded() const { return Host.SoundFontLoaded(); }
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
    const AudioEngine& Engine() const { return Host.Engine(); }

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
    void ConnectHandlers();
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
    // The two halves of OfferPaths: adding, which returns the skipped paths, and the one message, a notice
    // over the window that leaves it usable (a newer one takes the place of one still open).
    QList<TSkippedPath> AddPaths(const QStringList& paths);
    void ReportSkipped(const QList<TSkippedPath>& skipped);
    void PlaceBelowList(QWidget& notice) const;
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

    QString AppPath;
    QString RegistryKey;
    std::int32_t UseCount = 0;
    bool UseCountStoredAsText = false;
    TEngineHost Host;
    QStringList CommandLine;
    // What the command line offered but the list could not take: told once the window is on screen with
    // the rest listed, rather than in a box without a window before it.
    QList<TSkippedPath> SkippedAtStart;
    QPointer<QWidget> SkippedNotice;
    // The lower-cased full paths of the listed items, so that a duplicate is found without a scan.
    QSet<QString> ListedPaths;
    // The list's current row while the focus is elsewhere: a current row counts as focused for assistive
    // technology, so it is put aside while another control has the focus and given back afterwards.
    QPersistentModelIndex CurrentWhileAway;
    bool Centred = false;
    bool OfferOpen = false;
};

} // namespace quenbrook
