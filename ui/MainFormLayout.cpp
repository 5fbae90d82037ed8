/*
 * Makes the main window's controls at fixed pixel places, then adjusts them for translated
 * captions. Build creates every control as a child of the window, sets its design state (texts,
 * icons, disabled buttons, palettes), links the tab order and calls FitCaptions last, once every
 * control exists. FitCaptions only widens or shifts what Build placed, so the designed geometry is
 * its starting point. Every control pointer stays null until Build has run.
 */
#include "MainFormLayout.h"

#include "AppFont.h"
#include "CaptionFit.h"
#include "EditState.h"
#include "FormatLabels.h"
#include "ImageButton.h"
#include "Pictures.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include <algorithm>

namespace quenbrook {

void TMainFormLayout::Build(QWidget& window)
{
    LoadApplicationFonts();
    window.setFont(DesignFont());
    window.setWindowTitle(QStringLiteral("MainForm"));
    window.setWindowIcon(ApplicationIcon());
    // The window cannot be resized, so every control below is placed by absolute coordinates
    // inside this 442 by 416 area.
    window.setFixedSize(442, 416);

    lblFilesToConvert = new QLabel(tr(" files to convert:"), &window);
    lblFilesToConvert->setGeometry(8, 72, 79, 13);

    lstFilesToConvert = new QTreeWidget(&window);
    lstFilesToConvert->setGeometry(8, 91, 329, 217);
    lstFilesToConvert->setColumnCount(2);
    lstFilesToConvert->setHeaderLabels({tr("Name"), tr("Location")});
    // The two columns together (310) are narrower than the list (329), and with stretching turned
    // off the last column does not fill the rest.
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
    // A long name keeps its start and its extension; the tooltip has the whole path.
    lstFilesToConvert->setTextElideMode(Qt::ElideMiddle);
    lstFilesToConvert->setAccessibleName(tr("%1 files to convert").arg(QString::fromUtf8(SourceFormatLabel)));

    // Convert starts disabled because the list starts empty; the window's list-change handling is
    // what turns it on.
    btnConvert = new TImageButton(tr("Convert to "), &window);
    btnConvert->setGeometry(321, 381, 112, 25);
    btnConvert->setIcon(ImageList.Icon(imgConvert));
    btnConvert->setEnabled(false);

    btnAddFiles = new TImageButton(tr("Add..."), &window);
    btnAddFiles->setGeometry(343, 91, 90, 25);
    btnAddFiles->setIcon(ImageList.Icon(imgAdd));

    btnRemove = new TImageButton(tr("Remove"), &window);
    btnRemove->setGeometry(343, 122, 90, 25);
    btnRemove->setIcon(ImageList.Icon(imgRemove));
    btnRemove->setEnabled(false);

    // The note reads as part of the empty list: in front of it, in the list's own colour.
    lblAddFiles = new QLabel(tr("Please add the files you want to convert"), &window);
    // These coordinates put the note inside the list's area, 16 pixels in from its left edge, so
    // it covers the middle of the empty list.
    lblAddFiles->setGeometry(24, 194, 297, 23);
    lblAddFiles->setAlignment(Qt::AlignCenter);
    lblAddFiles->setAutoFillBackground(true);
    QPalette notePalette = lblAddFiles->palette();
    notePalette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Base));
    lblAddFiles->setPalette(notePalette);
    lblAddFiles->setFocusPolicy(Qt::NoFocus);
    // Raising it keeps the note above the list, which would otherwise be drawn over it.
    lblAddFiles->raise();

    PopupMenu = new QMenu(&window);
    mniPlay = PopupMenu->addAction(tr("Play"));
    QFont bold = mniPlay->font();
    bold.setBold(true);
    mniPlay->setFont(bold);
    PopupMenu->setDefaultAction(mniPlay);
    mniOpenFolder = PopupMenu->addAction(tr("Open Containing Folder"));
    mniSeparator = PopupMenu->addSeparator();
    mniRemove = PopupMenu->addAction(tr("Remove"));
    // The menu's commands start disabled, as there is no selection yet.
    for (QAction* item : {mniPlay, mniOpenFolder, mniRemove})
        item->setEnabled(false);

    gbOutputFolder = new QGroupBox(tr("Output folder"), &window);
    gbOutputFolder->setGeometry(8, 314, 425, 61);
    rbSameFolder = new QRadioButton(tr("Same"), gbOutputFolder);
    rbSameFolder->setGeometry(12, 24, 56, 17);
    // "Same" is the initial choice, so the edit and the browse button start disabled to match it.
    rbSameFolder->setChecked(true);
    rbOtherFolder = new QRadioButton(tr("Other:"), gbOutputFolder);
    rbOtherFolder->setGeometry(71, 24, 55, 17);
    edOutputFolder = new QLineEdit(gbOutputFolder);
    edOutputFolder->setGeometry(132, 22, 254, 21);
    // Files dropped on the edit belong to the list, not into its text.
    edOutputFolder->setAcceptDrops(false);
    SetEditEnabled(edOutputFolder, false);
    btnBrowse = new QPushButton(QStringLiteral("..."), gbOutputFolder);
    btnBrowse->setGeometry(392, 22, 18, 21);
    btnBrowse->setEnabled(false);
    btnBrowse->setAccessibleName(tr("Browse for the output folder"));

    btnAbout = new QPushButton(tr("About"), &window);
    btnAbout->setGeometry(343, 192, 90, 25);
    // The web-site button is made without a caption; its text is set later, during the window's
    // creation.
    btnWebSite = new QPushButton(QString(), &window);
    btnWebSite->setGeometry(343, 161, 90, 25);
    btnAdvanced = new TImageButton(tr("Settings..."), &window);
    // In the free space of the right-hand column, under About; the web-site button keeps its place.
    btnAdvanced->setGeometry(343, 223, 90, 25);
    btnAdvanced->setIcon(ImageList.Icon(imgSettings));

    pnlGetProfessionalVersion = new QFrame(&window);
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
    // Without scaling, the pixmap keeps its own size and is centred in the label; it is drawn for
    // the window's device pixel ratio.
    imgGetProfessionalVersion->setScaledContents(false);
    imgGetProfessionalVersion->setPixmap(
        BannerPixmap(window.devicePixelRatioF(), tr("Get the Professional Version!")));
    imgGetProfessionalVersion->setCursor(Qt::PointingHandCursor);
    imgGetProfessionalVersion->setAccessibleName(tr("Get the Professional Version"));
    imgGetProfessionalVersion->setAccessibleDescription(tr("Opens the web page of the professional version"));

    // Tab order comes before FitCaptions, which only changes geometry.
    SetTabOrder();
    FitCaptions();
}

void TMainFormLayout::FitCaptions()
{
    // The right-hand column keeps one width and its right edge; the list beside it gives way.
    const QList<QWidget*> column = {btnAddFiles, btnRemove, btnWebSite, btnAbout, btnAdvanced};
    // Starting from the designed width means the column can only widen, never shrink.
    int columnWidth = btnAddFiles->width();
    for (const QWidget* button : column)
        columnWidth = std::max(columnWidth, CaptionWidth(*button));
    // The right edge is 343 + 90 = 433. If the widest caption needs 100, every button moves to x =
    // 333 with width 100.
    const int columnRight = btnAddFiles->x() + btnAddFiles->width();
    for (QWidget* button : column)
        button->setGeometry(columnRight - columnWidth, button->y(), columnWidth, button->height());
    constexpr int ColumnGap = 6;
    // With a column of 100, the list becomes min(329, 433 - 100 - 6 - 8) = 319. With the designed
    // 90 it stays min(329, 329) = 329, so nothing moves.
    const int listWidth =
        std::min(lstFilesToConvert->width(), columnRight - columnWidth - ColumnGap - lstFilesToConvert->x());
    lstFilesToConvert->resize(listWidth, lstFilesToConvert->height());
    // The note stays centred across the list, as far from its sides as designed.
    const int noteInset = lblAddFiles->x() - lstFilesToConvert->x();
    lblAddFiles->resize(listWidth - 2 * noteInset, lblAddFiles->height());

    WidenLeftToCaption(*btnConvert);

    // The output-folder row: each radio button grows to the right and pushes what follows; the edit keeps
    // its right edge beside "...".
    constexpr int RadioGap = 3;
    constexpr int EditGap = 6;
    WidenToCaption(*rbSameFolder);
    // "Other:" only moves right when "Same" grows past it. If "Same" widens to 60, it moves to
    // max(71, 12 + 60 + 3) = 75.
    rbOtherFolder->move(std::max(rbOtherFolder->x(), rbSameFolder->x() + rbSameFolder->width() + RadioGap),
                        rbOtherFolder->y());
    WidenToCaption(*rbOtherFolder);
    const int editRight = edOutputFolder->x() + edOutputFolder->width();
    // In the design, 71 + 55 + 6 = 132 is exactly the edit's left edge, so only a wider "Other:"
    // shrinks the edit from the left. Its right edge stays at 386.
    const int editLeft = std::max(edOutputFolder->x(), rbOtherFolder->x() + rbOtherFolder->width() + EditGap);
    edOutputFolder->setGeometry(editLeft, edOutputFolder->y(), editRight - editLeft,
                                edOutputFolder->height());
}

void TMainFormLayout::SetTabOrder()
{
    // Settings... comes where it stands, after About.
    const QList<QWidget*> order = {btnAddFiles, btnRemove,    btnWebSite,       btnAbout,
                                   btnAdvanced, rbSameFolder, rbOtherFolder,    edOutputFolder,
                                   btnBrowse,   btnConvert,   lstFilesToConvert};
    // Each control is linked to the next, giving 10 links for the 11 controls, with the list last.
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
    // The first tab stop has the focus when the window opens.
    btnAddFiles->setFocus();
    // These containers and the banner take no focus, so Tab passes over them.
    gbOutputFolder->setFocusPolicy(Qt::NoFocus);
    pnlGetProfessionalVersion->setFocusPolicy(Qt::NoFocus);
    imgGetProfessionalVersion->setFocusPolicy(Qt::NoFocus);
}

} // namespace quenbrook
