#pragma once

#include "ImageList.h"

#include <QCoreApplication>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QWidget;

namespace quenbrook {

class TImageButton;

// The main window's controls: their places, sizes, texts, images and tab order, and nothing they do. The
// window derives from it, so that every control is reached by its own name; Build makes them.
class TMainFormLayout
{
    // The texts belong to the window: one context for them wherever they are set.
    Q_DECLARE_TR_FUNCTIONS(quenbrook::TMainForm)

  public:
    // Components, in the order of the window's design.
    QTreeWidget* lstFilesToConvert = nullptr;
    QLabel* lblFilesToConvert = nullptr;
    TImageButton* btnConvert = nullptr;
    TImageButton* btnAddFiles = nullptr;
    TImageButton* btnRemove = nullptr;
    TImageList ImageList;
    QLabel* lblAddFiles = nullptr;
    QMenu* PopupMenu = nullptr;
    QAction* mniRemove = nullptr;
    QAction* mniPlay = nullptr;
    QAction* mniOpenFolder = nullptr;
    QAction* mniSeparator = nullptr;
    QGroupBox* gbOutputFolder = nullptr;
    QRadioButton* rbSameFolder = nullptr;
    QRadioButton* rbOtherFolder = nullptr;
    QLineEdit* edOutputFolder = nullptr;
    QPushButton* btnBrowse = nullptr;
    QPushButton* btnAbout = nullptr;
    QPushButton* btnWebSite = nullptr;
    TImageButton* btnAdvanced = nullptr;
    QFrame* pnlGetProfessionalVersion = nullptr;
    QLabel* imgGetProfessionalVersion = nullptr;

  protected:
    // Makes the controls as children of `window` and gives the window its font, size and icon. The texts
    // known only once the window is created (the captions with the formats' names) are set by its creation.
    void Build(QWidget& window);
    // Widens the controls whose captions (in the user's language) do not fit their designed width, each
    // keeping the edge it lines up on; what lies beside them gives way. Nothing moves where every caption
    // fits, as the English ones do.
    void FitCaptions();

  private:
    void SetTabOrder();
};

} // namespace quenbrook
