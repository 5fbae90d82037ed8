#include "MainForm.h"

#include "AppFont.h"
#include "ApplicationTitle.h"
#include "ConvertFile.h"
#include "EditState.h"
#include "ErrorBox.h"
#include "FileListItem.h"
#include "FileMask.h"
#include "FilePaths.h"
#include "FolderBrowser.h"
#include "FormatLabels.h"
#include "ImageButton.h"
#include "LaunchCounter.h"
#include "MessageBox.h"
#include "ShellOpen.h"
#include "SpecialFolders.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QScreen>
#include <QTreeWidget>
#include <QUrl>

namespace quenbrook {
namespace {

const QString ApplicationTitleText = QStringLiteral("Quenbrook");
const QString RegistryKeyPrefix = QStringLiteral("Software\\Varnlee\\");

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
    CreateComponents();
    ConnectHandlers();
    SetTabOrder();
    RunHandler([this] { FormCreate(); });
}

TMainForm::~TMainForm()
{
    RunHandler([this] { FormDestroy(); });
}

TMainForm::CreationStepObserver& TMainForm::CreationStepHook()
{
    static CreationStepObserver hook;
    return hook;
}

void TMainForm::CreateComponents()
{
    LoadApplicationFonts();
    setFont(DesignFont());
    setWindowTitle(QStringLiteral("MainForm"));
    setWindowIcon(ApplicationIcon());
    setFixedSize(442, 416);

    lblFilesToConvert = new QLabel(QStringLiteral(" files to convert:"), this);
    lblFilesToConvert->setGeometry(8, 72, 79, 13);

    lstFilesToConvert = new QTreeWidget(this);
    lstFilesToConvert->setGeometry(8, 91, 329, 217);
    lstFilesToConvert->setColumnCount(2);
    lstFilesToConvert->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Location")});
    lstFilesToConvert->setColumnWidth(0, 170);
    lstFilesToConvert->setColumnWidth(1, 140);
    lstFilesToConvert->header()->setStretchLastSection(false);
    lstFilesToConvert->setRootIsDecorated(false);
    lstFilesToConvert->setItemsExpandable(false);
    lstFilesToConvert->setUniformRowHeights(true);
    lstFilesToConvert->setIconSize(QSize(ImageList.Width(), ImageList.Height()));
    lstFilesToConvert->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstFilesToConvert->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstFilesToConvert->setAllColumnsShowFocus(true);
    lstFilesToConvert->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstFilesToConvert->setContextMenuPolicy(Qt::CustomContextMenu);
    lstFilesToConvert->setAcceptDrops(false);

    btnConvert = new TImageButton(QStringLiteral("Convert to "), this);
    btnConvert->setGeometry(321, 381, 112, 25);
    btnConvert->setIcon(ImageList.Icon(imgConvert));
    btnConvert->setEnabled(false);

    btnAddFiles = new TImageButton(QStringLiteral("Add..."), this);
    btnAddFiles->setGeometry(343, 91, 90, 25);
    btnAddFiles->setIcon(ImageList.Icon(imgAdd));

    btnRemove = new TImageButton(QStringLiteral("Remove"), this);
    btnRemove->setGeometry(343, 122, 90, 25);
    btnRemove->setIcon(ImageList.Icon(imgRemove));
    btnRemove->setEnabled(false);

    // The note reads as part of the empty list: in front of it, in the list's own colour.
    lblAddFiles = new QLabel(QStringLiteral("Please add the files you want to convert"), this);
    lblAddFiles->setGeometry(24, 194, 297, 23);
    lblAddFiles->setAlignment(Qt::AlignCenter);
    lblAddFiles->setAutoFillBackground(true);
    QPalette notePalette = lblAddFiles->palette();
    notePalette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Base));
    lblAddFiles->setPalette(notePalette);
    lblAddFiles->setFocusPolicy(Qt::NoFocus);
    lblAddFiles->raise();

    PopupMenu = new QMenu(this);
    mniPlay = PopupMenu->addAction(QStringLiteral("Play"));
    QFont bold = mniPlay->font();
    bold.setBold(true);
    mniPlay->setFont(bold);
    PopupMenu->setDefaultAction(mniPlay);
    mniOpenFolder = PopupMenu->addAction(QStringLiteral("Open Containing Folder"));
    mniSeparator = PopupMenu->addSeparator();
    mniRemove = PopupMenu->addAction(QStringLiteral("Remove"));
    for (QAction* item : {mniPlay, mniOpenFolder, mniRemove})
        item->setEnabled(false);

    gbOutputFolder = new QGroupBox(QStringLiteral("Output folder"), this);
    gbOutputFolder->setGeometry(8, 314, 425, 61);
    rbSameFolder = new QRadioButton(QStringLiteral("Same"), gbOutputFolder);
    rbSameFolder->setGeometry(12, 24, 56, 17);
    rbSameFolder->setChecked(true);
    rbOtherFolder = new QRadioButton(QStringLiteral("Other:"), gbOutputFolder);
    rbOtherFolder->setGeometry(71, 24, 55, 17);
    edOutputFolder = new QLineEdit(gbOutputFolder);
    edOutputFolder->setGeometry(132, 22, 254, 21);
    // Files dropped on the edit belong to the list, not into its text.
    edOutputFolder->setAcceptDrops(false);
    SetEditEnabled(edOutputFolder, false);
    btnBrowse = new QPushButton(QStringLiteral("..."), gbOutputFolder);
    btnBrowse->setGeometry(392, 22, 18, 21);
    btnBrowse->setEnabled(false);

    btnAbout = new QPushButton(QStringLiteral("About"), this);
    btnAbout->setGeometry(343, 192, 90, 25);
    btnWebSite = new QPushButton(QString(), this);
    btnWebSite->setGeometry(343, 161, 90, 25);
    btnAdvanced = new TImageButton(QStringLiteral("Settings..."), this);
    btnAdvanced->setGeometry(343, 161, 90, 25);
    btnAdvanced->setIcon(ImageList.Icon(imgSettings));
    btnAdvanced->hide();

    pnlGetProfessionalVersion = new QFrame(this);
    pnlGetProfessionalVersion->setGeometry(8, 8, 425, 56);
    pnlGetProfessionalVersion->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlGetProfessionalVersion->setLineWidth(1);
    pnlGetProfessionalVersion->setAutoFillBackground(true);
    QPalette bannerPalette = pnlGetProfessionalVersion->palette();
    bannerPalette.setColor(QPalette::Window, BannerColour());
    pnlGetProfessionalVersion->setPalette(bannerPalette);
    imgGetProfessionalVersion = new QLabel(pnlGetProfessionalVersion);
    imgGetProfessionalVersion->setGeometry(1, 1, 423, 54);
    imgGetProfessionalVersion->setAlignment(Qt::AlignCenter);
    imgGetProfessionalVersion->setScaledContents(false);
    imgGetProfessionalVersion->setPixmap(BannerPixmap(devicePixelRatioF()));
    imgGetProfessionalVersion->setCursor(Qt::PointingHandCursor);
    imgGetProfessionalVersion->installEventFilter(this);
}

void TMainForm::ConnectHandlers()
{
    auto handle = [this](void (TMainForm::*handler)()) {
        return [this, handler] { RunHandler([this, handler] { (this->*handler)(); }); };
    };
    connect(btnConvert, &QPushButton::clicked, this, handle(&TMainForm::btnConvertClick));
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

void TMainForm::SetTabOrder()
{
    const QList<QWidget*> order = {btnAddFiles, btnRemove,    btnAdvanced,      btnWebSite,
                                   btnAbout,    rbSameFolder, rbOtherFolder,    edOutputFolder,
                                   btnBrowse,   btnConvert,   lstFilesToConvert};
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    gbOutputFolder->setFocusPolicy(Qt::NoFocus);
    pnlGetProfessionalVersion->setFocusPolicy(Qt::NoFocus);
    imgGetProfessionalVersion->setFocusPolicy(Qt::NoFocus);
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
    lblFilesToConvert->setText(FromUtf8(SourceFormatLabel) + lblFilesToConvert->text());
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
    AudioEngineInstance.Start(AppPath.toStdString());
    Step(QStringLiteral("WebSiteCaption"));
    btnWebSite->setText(tr("More Kestrava"));
    Step(QStringLiteral("OutputFolder"));
    const QString targetExtension = u'.' + FromUtf8(TargetFormatLabel);
    edOutputFolder->setText(
        GetSpecialFolderPath(IsAudioExtension(targetExtension.toStdString()) ? CsidlMyMusic : CsidlMyVideo));
    Step(QStringLiteral("ConvertCaption"));
    btnConvert->setText(btnConvert->text() + FromUtf8(TargetFormatLabel));
    Step(QStringLiteral("OpenDialogFilter"));
    OpenDialog.Filter = QStringLiteral("%1 Files (*.mid)|*.mid").arg(FromUtf8(SourceFormatLabel));
    Step(QStringLiteral("CommandLine"));
}

void TMainForm::FormDestroy()
{
    AudioEngineInstance.Shutdown();
    SaveUseCount();
    if (UseCount == 1)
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

void TMainForm::OpenExitWebPage() {}

bool TMainForm::ConvertFile(const QString& Source, const QString& Destination, TProgressProc ProgressProc)
{
    return quenbrook::ConvertFile(AudioEngineInstance, Source.toStdString(), Destination.toStdString(),
                                  ProgressProc);
}

void TMainForm::UpdateControlsOnListChange() {}

void TMainForm::DeleteItem(int index)
{
    delete lstFilesToConvert->topLevelItem(index);
}

void TMainForm::ForgetRows(int, int) {}

void TMainForm::AddFile(const QString&) {}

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
    }
    RunHandler([this] { FormShow(); });
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    QWidget::dragEnterEvent(event);
}
void TMainForm::dragMoveEvent(QDragMoveEvent* event)
{
    QWidget::dragMoveEvent(event);
}
void TMainForm::dropEvent(QDropEvent* event)
{
    QWidget::dropEvent(event);
}
QStringList TMainForm::DroppedPaths(const QDropEvent*) const
{
    return {};
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == imgGetProfessionalVersion && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        imgGetProfessionalVersion->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
        RunHandler([this] { imgGetProfessionalVersionClick(); });
    return QWidget::eventFilter(watched, event);
}

void TMainForm::FormShow() {}
void TMainForm::FormActivate() {}
void TMainForm::WMDropFiles(const QStringList&) {}
void TMainForm::lstFilesToConvertDblClick() {}
void TMainForm::lstFilesToConvertKeyDown(int) {}
void TMainForm::lstFilesToConvertSelectItem() {}
void TMainForm::btnAddFilesClick() {}
void TMainForm::btnRemoveClick() {}
void TMainForm::mniPlayClick() {}
void TMainForm::mniOpenFolderClick() {}

// The batch window takes the list; this command only opens it.
void TMainForm::btnConvertClick() {}

void TMainForm::btnAboutClick() {}
void TMainForm::btnWebSiteClick() {}
void TMainForm::imgGetProfessionalVersionClick() {}
QString TMainForm::AboutText() const
{
    return {};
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
    if (const auto chosen = FolderBrowserHook()(this, QStringLiteral("Output folder:"), proposed))
        edOutputFolder->setText(*chosen);
}

// The settings button is part of the design but never shown.
void TMainForm::btnAdvancedClick() {}

} // namespace quenbrook
